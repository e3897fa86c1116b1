// The shortcut keys in the running program: every key press passes KeyPreTranslator before
// the focused widget sees it; its commands are posted to the command route as key commands,
// its prompt goes to the frame's status bar. The main window's own accelerator table comes
// after it, for the keys the user did not assign.
#pragma once

#include "ide/app/key_pretranslate.h"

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

    bool HasModalDialog() override;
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
