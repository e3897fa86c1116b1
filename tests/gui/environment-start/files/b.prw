[Workspace]
