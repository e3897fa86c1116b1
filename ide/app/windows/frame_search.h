// The main frame's search: the one search engine with the four find and replace dialogs,
// wired to the active editor view, the settings block, the message boxes and the frame's
// commands (find, replace, repeat, word find and the tool bars' search box).
#pragma once

#include "ide/app/frame_commands.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/windows/find_dlg.h"

#include <functional>
#include <memory>


namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

class CMainFrame;
class CEditorWindows;

class CFrameSearch : public SearchHost, public tools::SearchDialogHost {
public:
    CFrameSearch(CMainFrame& frame, CEditorWindows& editors);
    ~CFrameSearch() override;

    CSearchEngine& Engine() { return *engine_; }
    tools::CFindDlg& FindDialog() { return *find_; }
    tools::CReplaceDlg& ReplaceDialog() { return *replace_; }
    tools::CFindMiniDlg& FindMiniDialog() { return *findMini_; }
    tools::CReplaceMiniDlg& ReplaceMiniDialog() { return *replaceMini_; }

    // The frame's commands.
    void ShowFindDialog();
    void ShowReplaceDialog();
    void SetSearchDirection(int down) { engine_->m_Direction = down ? 1 : 0; }
    bool PrepareSearchString() { return engine_->PrepareSearchString(false) != 0; }
    void DoFind();
    // A played `replace`: false when it found nothing to replace (the engine has said so).
    bool PlayReplace();
    // Told when a played find or replace failed, after the engine's message (the macro stops).
    std::function<void()> playedStepFailed;
    void FindWordAtCaret(int down);
    void FocusSmallDialogOk();
    // One of the four dialogs is the active window and enabled (it has the keyboard).
    bool DialogActive() const;
    // The four dialogs closed (the last editor document went).
    void CloseDialogs();
    // Set by a search key pressed in one of the dialogs; the repeated search reads it.
    void SetSearchKeyFlag() { searchKeyFlag_ = true; }
    bool SearchKeyFlag() const { return searchKeyFlag_; }
    void ClearSearchKeyFlag() { searchKeyFlag_ = false; }
    // The search box of the tool bars.
    void FindDirect(const std::string& utf8);

    // SearchHost
    int ShowMessage(int id, int detail, const std::vector<std::string>& args) override;
    int AskWithKey(int id, const std::string& keyText, int keyCommand) override;
    std::string GetShortcutText(int command) override;
    void Beep() override;
    int GetEnvInt(std::string_view key, int fallback) override;
    CQuilloDocCore* ActiveDocument() override;
    bool KeepsSourceDivided(CQuilloDocCore& doc) override;
    void SetWaitCursor(bool on) override;
    void KeepMatchVisible(CQuilloDocCore& doc) override;
    DialogRect DesktopRect() override;
    // Each search here has buffers of its own: none is shared to run out.
    bool BorrowWorkBuffer() override { return true; }
    void ReturnWorkBuffer() override {}

    // tools::SearchDialogHost
    int GetEnvInt(const std::string& key, int fallback) override;
    void SetEnvInt(const std::string& key, int value) override;
    void SendFrameCommand(int command) override;

    void LineReplaced(CQuilloDocCore& doc, LINENODE* line) override {
        if (lineReplaced) lineReplaced(doc, line);
    }
    // Told of each replacement (the replace across files logs the lines).
    std::function<void(CQuilloDocCore&, LINENODE*)> lineReplaced;

    // The shortcut text of a command, from the frame's key table.
    std::function<std::string(int)> shortcutText;

private:
    void RefreshActiveView();
    CQuilloDoc* ActiveQuilloDoc();

    CMainFrame& frame_;
    CEditorWindows& editors_;
    std::unique_ptr<CSearchEngine> engine_;
    tools::SearchDialogState state_;
    std::unique_ptr<tools::CFindDlg> find_;
    std::unique_ptr<tools::CReplaceDlg> replace_;
    std::unique_ptr<tools::CFindMiniDlg> findMini_;
    std::unique_ptr<tools::CReplaceMiniDlg> replaceMini_;
    bool searchKeyFlag_ = false;
};

} // namespace q3v::ide::app
