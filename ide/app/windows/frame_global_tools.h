// The main frame's search across files and its file compare: the global search dialog and
// the searching dialog with the result document, the project search, and the file compare
// engine with its setup dialog and navigator on the application's document list.
#pragma once

#include "ide/tools/file_compare.h"
#include "ide/tools/global_replace_session.h"
#include "ide/tools/global_search.h"
#include "ide/tools/windows/global_search_dlg.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
class CWorkSpace;
}
namespace q3v::ide::tools {
class CFileCompareDlg;
}

namespace q3v::ide::app {

class CMainFrame;
class CEditorWindows;
class CFrameSearch;

// The current project's source files in their list order, then its include files (the
// real-time OS's files with them); none without a current project.
std::vector<std::string> ProjectSearchFiles(CWorkSpace& workspace);

class CFrameGlobalTools : public FileCompareHost, public tools::GlobalDialogHost,
                          public GlobalReplaceHost {
public:
    CFrameGlobalTools(CMainFrame& frame, CEditorWindows& editors, CFrameSearch& search);
    ~CFrameGlobalTools() override;

    // Command 30112: the dialog, then the search with its result document.
    void RunGlobalSearch();
    // Command 30128: the global replace dialog.
    void RunGlobalReplace();
    // Command 32932 with the frame's search word (CP932).
    void SearchProject(const std::string& word);
    // A played "grepfile" or "grepedit": the search with the played parameters.
    bool PlayGlobalSearch(uint16_t keyword);
    // Command 32903: the navigator starts over, else the setup dialog.
    void StartFileCompare();
    CFileCompare& FileCompare() { return *compare_; }

    // The current project's source files, then its include files (set by the program).
    std::function<std::vector<std::string>()> projectFiles;
    // The frame's search box text (UTF-8).
    std::function<std::string()> searchBoxText;

    // One search as the searching dialog runs it, and its result document (null when
    // nothing was found: the message was shown). Public for the window tests.
    CQuilloDoc* SearchAndShow(const std::function<bool()>& interrupted,
                              const std::function<void(const std::string&)>& progress,
                              bool projectSearch, const GlobalSearchOptions* played = nullptr);

    // tools::GlobalDialogHost
    std::string SearchBoxText() override;
    bool EditorViewActive() override;
    std::string CurrentFolder() override;
    std::string ChooseFolder(const std::string& folder) override;
    void Beep() override;

    // GlobalReplaceHost
    CQuilloDocCore* FindOpenDocument(const std::string& path) override;
    void ActivateDocument(CQuilloDocCore& doc) override;
    CQuilloDocCore* OpenFile(const std::string& path) override;
    bool SaveWithBackup(CQuilloDocCore& doc) override;
    void CloseDocument(CQuilloDocCore& doc) override;
    int ShowMessage(int id, const std::vector<std::string>& args) override;
    bool AskSourceBlock(const std::string& sourceName, bool* dontShow) override;
    void ShowHistory(const GlobalResultDocument& history) override;
    void SetProgress(const std::string& name) override;
    // A layered document with one generated source for the whole.
    bool KeepsSourceUndivided(CQuilloDocCore& doc) override;
    std::string UndividedSourceName(CQuilloDocCore& doc) override;

    // FileCompareHost
    std::vector<CompareDocId> OpenDocuments() override;
    CQuilloDocCore* Document(CompareDocId id) override;
    std::string DisplayName(CompareDocId id) override;
    int AskQuestion(int id, const std::string& fileName) override;
    void SetWaitCursor(bool on) override;
    void RunSetupDialog() override;
    void ShowNavigator() override;
    void RaiseNavigator() override;
    void InvalidateAllViews() override;
    void ActivateDocumentWindow(CompareDocId id) override;
    void PlaceCaretRow(CompareDocId id, LINENODE* line) override;
    void RepaintView(CompareDocId id, bool scrolled) override;
    bool LayoutRect(CompareRect* rect) override;
    void PlaceDocumentWindow(CompareDocId id, int x, int y, int w, int h) override;
    int GetCompareSetting(const std::string& name, int fallback) override;
    void SetCompareSetting(const std::string& name, int value) override;
    CompareDocId ActiveViewDocument() override;
    CompareDocId OpenCompareFile(const std::string& path, int readOnly, int encoding,
                                 int layering) override;
    bool GetCaretUnderline() override;
    void SetCaretUnderline(bool on) override;
    void DestroyNavigator() override;

private:
    CQuilloDoc* ShowResult(const GlobalSearchRun& run, const std::string& title,
                           const std::string& name, bool inEdit);

    CMainFrame& frame_;
    CEditorWindows& editors_;
    CFrameSearch& search_;
    std::unique_ptr<CFileCompare> compare_;
    QPointer<tools::CFileCompareDlg> navigator_;
    tools::CGlobalReplaceDlg* replaceDlg_ = nullptr;
    std::unique_ptr<GlobalReplaceSession> session_;
    uint64_t historyDoc_ = 0;
    int waitDepth_ = 0;
    // I3202/I3201 waits while the searching dialog is up.
    bool deferMessages_ = false;
    std::function<void()> notFound_;
    void ShowPendingMessage();
    int encoding_ = 0;
    bool underlineStored_ = false;
};

} // namespace q3v::ide::app
