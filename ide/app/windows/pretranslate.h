// The shortcut keys in the running program: every key press passes KeyPreTranslator before
// the focused widget sees it; its commands are posted to the command route as key commands,
// its prompt goes to the frame's status bar.
#pragma once

#include "ide/app/key_pretranslate.h"

#include <functional>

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

    bool HasModalDialog() override;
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

} // namespace q3v::ide::app
