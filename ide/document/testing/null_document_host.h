// A document host with nothing behind it, for tests, fuzzers, benches and the staged
// command-line reader: no workspace, no project, no other open document, no auto-save
// store, dialogs cancelled and questions answered Yes. Tests derive from it and record or
// script only the calls they look at.
#pragma once

#include "ide/document/auto_layer.h"
#include "ide/document/document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/testing/null_document_close_host.h"

namespace q3v::ide {

class NullDocumentHost : public DocumentHost {
  public:
    std::string GetAutoSaveRecord(const std::string&) override { return {}; }
    void DeleteAutoSaveRecord(const std::string&) override {}
    void RefreshFunctionInfo(const std::string&) override {}
    bool CurPrjHasSourceFile(const std::string&) override { return false; }
    bool CurPrjHasIncludeFile(const std::string&) override { return false; }
    bool CurPrjHasRelatedFile(const std::string&) override { return false; }
    std::vector<CQuilloDoc*> OpenDocuments() override { return {}; }
    void AddRecentName(const std::string&) override {}
    bool IsWorkspaceDocument(CQuilloDoc&) override { return false; }
    void RebuildCompletionCandidates() override {}
    bool ProjectWindowOpen() override { return false; }
    bool SuppressProjectRefresh() override { return false; }
    void RefreshProjectView() override {}
    void SetAutoSaveRecord(const std::string&, const std::string&) override {}
    std::string MakeTempFile() override { return {}; }
    // Answers the state before the call, as the program's host does.
    bool SetDiskCheck(bool on) override {
        const bool was = diskCheck_;
        diskCheck_ = on;
        return was;
    }
    int AskSaveAs(SaveAsChoice&) override { return 2; }
    bool DisplayFullPath() override { return false; }
    bool IsOutputWindow(const CQuilloDoc*) override { return false; }
    void ForgetOutputWindow(const CQuilloDoc*) override {}
    void TitleChanged(CQuilloDoc&) override {}
    std::vector<SourceRename> PendingSourceRenames(CQuilloDoc&) override { return {}; }
    int RenameSourceOnSave(CQuilloDoc&) override { return 2; }
    void ClearSourceRenameLists(CQuilloDoc&) override {}
    NativeViewSettings GetNativeViewSettings(CQuilloDoc&) override { return {}; }
    void ApplyNativeViewSettings(CQuilloDoc&, const NativeViewSettings&) override {}
    std::string KeywordFilePath() override { return {}; }
    int KeywordMode() override { return 0; }
    bool WorkspaceOpen() override { return false; }
    bool FileInAnyProject(const std::string&) override { return false; }
    std::vector<std::string> OldSourcesToDelete(CQuilloDoc&) override { return {}; }
    int AskNewerMemberSource(const std::string&, bool& applyToAll) override {
        applyToAll = false;
        return 10; // Yes
    }
    // The layering is the document's own, by the rules in its settings.
    bool AutoLayerInsertedLines(CQuilloDoc& doc) override {
        return AutoLayerByStoredRules(doc, nullptr, false, true);
    }
    DocumentCloseHost& CloseServices() override { return close_; }

    bool DiskCheck() const { return diskCheck_; }

  private:
    bool diskCheck_ = true;
    NullDocumentCloseHost close_;
};

} // namespace q3v::ide
