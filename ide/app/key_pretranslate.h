// The user's shortcut keys before any window sees a key: one- and two-stroke keys, the
// search keys while a find dialog or the message dialog has the keyboard, and the closing of
// the editor's completion pop-ups when a menu command arrives. The window layer feeds it
// key events and command messages; what it does shows through PreTranslateHost.
#pragma once

#include "ide/macro/shortcut_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace q3v::ide::app {

// One message of the user-interface thread, as far as pre-translation reads it.
struct AppMessage {
    enum class Kind { key_down, sys_key_down, key_up, command, other };
    Kind kind = Kind::other;
    unsigned code = 0;  // the virtual-key code, or the command id
    uint8_t mods = 0;   // Ctrl 0x01, Shift 0x02, Alt 0x04 held with the key
    bool from_menu = true; // a command from a menu or an accelerator (no control sent it)
};

class PreTranslateHost {
public:
    virtual ~PreTranslateHost() = default;
    virtual bool IsPrintPreview() = 0;
    virtual bool IsMacroPlaying() = 0;
    virtual bool HasMainWindow() = 0;
    virtual bool HasModalDialog() = 0;
    // The active document's completion pop-ups.
    virtual bool IsCompletionListShown() = 0;
    virtual bool IsArgumentHintShown() = 0;
    virtual void CloseCompletionList() = 0;
    virtual void CloseArgumentHint() = 0;
    // A modeless find dialog is active and enabled; its own key handling (true: it took it).
    virtual bool IsFindDialogActive() = 0;
    virtual bool FindDialogTakesMessage(const AppMessage& message) = 0;
    virtual bool IsMessageDialogShown() = 0;
    virtual void PostCommand(unsigned command) = 0;
    virtual void PostToMessageDialog(unsigned command) = 0;
    // The repeat-search commands read and clear it.
    virtual void SetSearchKeyFlag() = 0;
    virtual void ClearMenuFlag() = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void ShowHelpPrompt() = 0;
};

// The status text while the second stroke is awaited.
inline constexpr char kTwoStrokePrompt[] = "2ｽﾄﾛｰｸ･ｷｰの入力中 : ";

class KeyPreTranslator {
public:
    explicit KeyPreTranslator(PreTranslateHost& host) : host_(host) {}

    // The table the keys are looked up in (the application's; null: none).
    void SetTable(const macro::ShortcutTable* table) {
        table_ = table;
        BuildSearchShortcutCache();
    }
    // True when the message was consumed.
    bool PreTranslateMessage(const AppMessage& message);
    bool HandleTwoStrokeKey(const AppMessage& message);
    bool HandleSearchShortcut(const AppMessage& message, bool message_dialog);
    void BuildSearchShortcutCache();
    static unsigned KeyCodeFromMessage(const AppMessage& message);

    bool pending() const { return state_.pending; }

private:
    struct TwoStrokeState {
        bool pending = false;
        size_t index = 0;
        unsigned key1 = 0;
        uint8_t bits = 0;
    };
    void Dispatch(unsigned command, bool message_dialog);

    PreTranslateHost& host_;
    const macro::ShortcutTable* table_ = nullptr;
    std::array<macro::SHORTCUTREC, 8> cache_{};
    TwoStrokeState state_;
};

} // namespace q3v::ide::app
