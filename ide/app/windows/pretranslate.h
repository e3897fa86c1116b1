// The shortcut keys in the running program: every key press passes KeyPreTranslator before
// the focused widget sees it; its commands are posted to the command route as key commands,
// its prompt goes to the frame's status bar. The main window's own accelerator table comes
// after it, for the keys the user did not assign.
#pragma once

#include "ide/app/key_pretranslate.h"

#include <functional>
#include <vector>

namespace q3v::ui {
class WinApp;
}

namespace q3v::ide::app {

class CMainFrame;

class ShortcutKeyHook : public PreTranslateHost {
public:
    ShortcutKeyHook(ui::WinApp& app, CMainFrame& frame);
    ~ShortcutKeyHook() override;
    KeyPreTranslator& translator() { return translator_; }

    // The print preview is a modal window here: HasModalDialog keeps its keys.
    bool IsPrintPreview() override { return false; }
    bool IsMacroPlaying() override { return macroPlaying && macroPlaying(); }
    std::function<bool()> macroPlaying;
    // The hook lives with the main frame.
    bool HasMainWindow() override { return true; }
    bool HasModalDialog() override;
    // The completion pop-ups of the active editor view.
    bool IsCompletionListShown() override;
    bool IsArgumentHintShown() override;
    void CloseCompletionList() override;
    void CloseArgumentHint() override;
    // A find dialog's own keys reach it as key events after the hook; none is taken here.
    bool FindDialogTakesMessage(const AppMessage&) override { return false; }
    // The common message dialog is modal here and keeps its keys (HasModalDialog); no
    // search key is handed to it.
    bool IsMessageDialogShown() override { return false; }
    void PostToMessageDialog(unsigned) override {}
    // The menu-key flag belongs to a platform menu loop this toolkit does not have.
    void ClearMenuFlag() override {}
    // The frame's find and replace dialogs: one of them active and enabled; the flag of the
    // repeat-search key, which the repeated search reads and clears.
    bool IsFindDialogActive() override { return findDialogActive && findDialogActive(); }
    void SetSearchKeyFlag() override {
        if (setSearchKeyFlag) setSearchKeyFlag();
    }
    std::function<bool()> findDialogActive;
    std::function<void()> setSearchKeyFlag;
    void PostCommand(unsigned command) override;
    void SetStatusText(const std::string& text) override;
    void ShowHelpPrompt() override;

private:
    ui::WinApp& app_;
    CMainFrame& frame_;
    KeyPreTranslator translator_{*this};
    int token_ = 0;
};

// The main window's accelerator table: keys bound to commands for every window of the frame
// outside a modal dialog. A field, list or tree with the focus keeps the keys it pages with.
class FrameAccelerators {
public:
    struct Entry {
        unsigned vk;
        unsigned mods;
        unsigned command;
    };
    static const std::vector<Entry>& Table();
    // The command of a key, 0 for none.
    static unsigned CommandFor(unsigned vk, unsigned mods);

    // Installs the table's key handler after those already there.
    explicit FrameAccelerators(ui::WinApp& app);
    ~FrameAccelerators();
    FrameAccelerators(const FrameAccelerators&) = delete;
    FrameAccelerators& operator=(const FrameAccelerators&) = delete;

private:
    ui::WinApp& app_;
    int token_ = 0;
};

} // namespace q3v::ide::app
