// The project tree's operations that the workspace calls, by the tree's own names; the
// project window implements them. Nodes do not cross this seam: they are named by texts.
#pragma once

#include <string_view>

namespace q3v::ide {

class ProjectTreeEvents {
  public:
    virtual ~ProjectTreeEvents() = default;
    virtual void AddProjectNode(int projectIndex, bool notifyView) = 0;
    virtual void RemoveProjectNode(std::string_view groupName, std::string_view prjPath) = 0;
    // Removes the top-level group node of that text with its item (NotifyViewDelete and
    // DeleteNode of the group's node).
    virtual void DeleteSystemNode(std::string_view groupName) = 0;
    virtual void RenameSystemNode(std::string_view oldName, std::string_view newName) = 0;
    virtual void RenameProjectNode(std::string_view prjPath, std::string_view title) = 0;
    virtual void RemoveSourceNode(std::string_view prjPath, std::string_view sourcePath,
                                  bool functionsOnly) = 0;
    virtual void RemoveIncludeNode(std::string_view prjPath, std::string_view includePath) = 0;
    virtual void RemoveReferrerNode(std::string_view prjPath, std::string_view includePath,
                                    std::string_view referrerPath) = 0;
    virtual void UpdateFileNodes(std::string_view sourcePath) = 0;
    virtual void MarkCurProject(bool current) = 0;
    virtual void UpdateSelInActiveProject() = 0;
    virtual void SelectCurProjectNode() = 0;
    virtual void NotifyViewOwnOptionItems() = 0;
    // The related-file category of the current project rebuilt, its new include files
    // added, its own-option marks redrawn; the project view's related-file items refreshed.
    virtual void RefreshRelatedNodes() {}
    virtual void UpdateCurProjectIncludes() {}
    virtual void NotifyViewOwnOptionMarks() {}
    virtual void UpdateRelatedFileItems() {}
    // The real-time OS files of a project: shown with the OS mark, removed, or an include's
    // node turned back into an ordinary include.
    virtual void AddOsFileNode(std::string_view, std::string_view, bool /*include*/) {}
    virtual void RemoveOsFileNode(std::string_view, std::string_view, bool /*include*/) {}
    virtual void UnmarkOsFileNode(std::string_view, std::string_view) {}
};

// A tree that is not shown: every operation does nothing.
class NullProjectTree : public ProjectTreeEvents {
  public:
    void AddProjectNode(int, bool) override {}
    void RemoveProjectNode(std::string_view, std::string_view) override {}
    void DeleteSystemNode(std::string_view) override {}
    void RenameSystemNode(std::string_view, std::string_view) override {}
    void RenameProjectNode(std::string_view, std::string_view) override {}
    void RemoveSourceNode(std::string_view, std::string_view, bool) override {}
    void RemoveIncludeNode(std::string_view, std::string_view) override {}
    void RemoveReferrerNode(std::string_view, std::string_view, std::string_view) override {}
    void UpdateFileNodes(std::string_view) override {}
    void MarkCurProject(bool) override {}
    void UpdateSelInActiveProject() override {}
    void SelectCurProjectNode() override {}
    void NotifyViewOwnOptionItems() override {}
};

} // namespace q3v::ide
