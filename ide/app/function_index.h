// The main frame's index of the function definitions in the workspace's sources: scans a
// source (from its open document, else from disk) with the index scanner of ide/build and
// keeps the workspace's function information, its time stamps and the project tree in step.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class CWorkSpace;

class FunctionIndexHost {
  public:
    virtual ~FunctionIndexHost() = default;
    virtual bool HasMainWindow() = 0;
    // The current text of an editor document that shows the file (saved or not), its lines
    // ended by LF; false when no document shows it.
    virtual bool OpenDocumentText(const std::string& path, std::string& text) = 0;
    // The project tree's nodes of a source rebuilt; the project window rebuilt at its next
    // refresh; the editor's completion candidates read again.
    virtual void UpdateFileNodes(std::string_view path) = 0;
    virtual void SetProjectWindowRefresh() = 0;
    virtual void UpdateCompletionList() = 0;
    // The wait cursor around one scan.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

class FunctionIndex {
  public:
    FunctionIndex(CWorkSpace& ws, FunctionIndexHost& host) : ws_(ws), host_(host) {}

    // Scans one source of the project at that index: true when it was scanned.
    bool ScanSrcFileFunctions(int projectIndex, const std::string& path, bool updateTree,
                              bool keepOld);
    // The sources of one project (its real-time OS files included) whose time stamps
    // changed, or all of them while the workspace asks for a rescan of everything.
    void ScanProjectFunctions(std::string_view prjPath);
    // Only while the list is empty: every changed source of every project.
    void ScanAllProjectFunctions(bool updateTree);
    // The source in the first project that holds it, keeping the entries present.
    void RescanSrcFile(const std::string& path);
    // A source just written: its entries replaced by what it defines now, for every project
    // that holds it.
    void RefreshSrcFile(const std::string& path);
    void RemoveFncInfoOfSrcFile(std::string_view path);
    void ClearFncInfoList();
    void AddScannedSrcFile(const std::string& path);
    void ClearScannedSrcFiles() { scanned_.clear(); }
    const std::vector<std::string>& ScannedSrcFiles() const { return scanned_; }
    bool Empty() const;
    // The index of the first project that has the source, -1 when none has.
    int FindFileInProjects(const std::string& path) const;
    // Where the workspace's sources define a function: the first record of exactly that
    // name whose source is not `except` (compared without regard to case); false when none.
    bool FindDefinition(std::string_view name, std::string_view except, std::string& path,
                        int& line) const;

  private:

    CWorkSpace& ws_;
    FunctionIndexHost& host_;
    std::vector<std::string> scanned_;
};

} // namespace q3v::ide
