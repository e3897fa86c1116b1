// Where the editor's completion finds its candidates beyond the document's own text: for a
// source of the open workspace, the workspace's function information (prototypes read from
// the defining sources) and the current project's keyword records; for every document, the
// register names of the current project's device after the reserved words.
#pragma once

namespace q3v::ide::app {

class AppWorkspace;
class CEditorWindows;

void InstallCompletionSources(CEditorWindows& editors, AppWorkspace& workspace);
void RemoveCompletionSources();
// What the sources give may have changed (a workspace opened or closed, a source scanned).
void CompletionSourcesChanged();

} // namespace q3v::ide::app
