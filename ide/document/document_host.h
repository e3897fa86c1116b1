// What a document needs from the workspace, the main frame and the application: the
// auto-save records, function information, the project's file lists, the list of open
// documents and the refreshes after a save. The application implements it; tests use fakes.
#pragma once

#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDoc;

class DocumentHost {
  public:
    virtual ~DocumentHost() = default;
    // Registry section "Quillo_AutoSave": the record of an auto-save name ("" when none).
    virtual std::string GetAutoSaveRecord(const std::string&) { return {}; }
    virtual void DeleteAutoSaveRecord(const std::string&) {}
    // Rescan the functions of a source file just written, for every project holding it.
    virtual void RefreshFunctionInfo(const std::string&) {}
    // The current project's files (source, include, related input files).
    virtual bool CurPrjHasSourceFile(const std::string&) { return false; }
    virtual bool CurPrjHasIncludeFile(const std::string&) { return false; }
    virtual bool CurPrjHasRelatedFile(const std::string&) { return false; }
    virtual std::vector<CQuilloDoc*> OpenDocuments() { return {}; }
    virtual void AddRecentName(const std::string&) {}
    virtual void RebuildCompletionCandidates() {}
    virtual bool ProjectWindowOpen() { return false; }
    virtual bool SuppressProjectRefresh() { return false; }
    virtual void RefreshProjectView() {}
};

} // namespace q3v::ide
