// The workspace operations the build engine calls. The workspace (ide/project) implements
// them; ide/build never includes ide/project. Names are relative to the current project
// unless an index names another one. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// One build of a batch: the project file, the build mode to select and the checked flag.
struct BatchQueueEntry {
    std::string project; // absolute .prj path
    std::string mode;
    int checked = 1;
};

class WorkspaceServices {
  public:
    virtual ~WorkspaceServices() = default;

    virtual bool HasCurrentProject() const = 0;
    // The makefile name (absolute); setting it fails without a current project.
    virtual std::string GetCurPrjMakeFileName() const = 0;
    virtual bool SetCurPrjMakeFileName(std::string_view path) = 0;
    // The project folder and the .prj path; empty without a current project.
    virtual std::string GetCurPrjDir() const = 0;
    virtual std::string GetCurPrjFilePath() const = 0;
    // Write the project makefile, or one that builds only `source`, under the current
    // makefile name; false after a failure (already shown).
    virtual bool GenerateMakeFile(bool force) = 0;
    virtual bool GenerateFileMakeFile(std::string_view source) = 0;

    virtual std::string GetCurPrjSystemName() const = 0;
    virtual std::string GetCurPrjTitle() const = 0;
    virtual std::string GetCurPrjBuildMode() const = 0;
    virtual void SetCurPrjBuildMode(std::string_view mode) = 0;
    virtual int GetCurPrjToolCount() const = 0;

    // The sources in list order (as stored: relative to the project folder or absolute);
    // empty when out of range.
    virtual int GetCurPrjSourceCount() const = 0;
    virtual std::string GetCurPrjSourceFile(int i) const = 0;
    // The output file of a source as its plug-in names it (code 9); empty when none answers.
    virtual std::string GetSourceOutputFile(std::string_view source) = 0;
    // The plug-in that owns the program: 0 none, 1 a plug-in tool, 2 a plug-in's console
    // tool; `stage` gets the plug-in's stage (2 for none).
    virtual int FindCurPrjTool(std::string_view program, int* stage) = 0;
    // Deletes the outputs that the option changes made out of date.
    virtual void CheckToolOutputs() = 0;
    // A build starts: the state of its outputs is noted; the answer lists the outputs that
    // lie outside the project folder (full paths, for the build log).
    virtual std::vector<std::string> BeginBuildOutputs() = 0;
    // False, after F0129 naming it, when a plug-in of the current project could not start
    // (its tool was not found): a makefile without its steps would build short of the goal.
    virtual bool CurPrjToolsStarted() = 0;
    // The tools of the current project's plug-ins that lie outside the tool folder (full
    // paths, for the build log).
    virtual std::vector<std::string> ToolsOutsideToolFolder() = 0;
    // The build ended: the outputs it wrote are recorded as the project's own.
    virtual void EndBuildOutputs() = 0;
    // Deletes an output before a rebuild; false when it stays. Only a file that a build of
    // the project wrote is deleted.
    virtual bool RemoveBuildOutput(const std::string& path);

    // The batch queue: entry 0 the current project with its current mode, then every checked
    // entry of the workspace's batch list.
    virtual void MakeBatchBuildList(std::vector<BatchQueueEntry>& queue) = 0;
    // Makes the project of that .prj path current (a batch moves on: mode 1; it ends: 2).
    virtual bool SetCurrentProjectByPath(std::string_view prjPath, int mode) = 0;
};

} // namespace q3v::ide
