/*
 * Messages pass through PreTranslateMessage in a fixed order: completion pop-ups are closed, then
 * a find or message dialog gets its search keys, then the whole shortcut table is tried. The
 * search step looks in cache_, a short copy of the table's search entries, which has to be rebuilt
 * when the table changes. Both lookups keep a half-typed two-stroke key in the same state_.
 * Commands are posted through the host, not run here.
 */
#include "ide/app/key_pretranslate.h"

#include "ui/core/keys.h"

#include <string_view>

namespace q3v::ide::app {

using macro::SHORTCUTREC;

namespace {

// Both ends of each range count. 59136 to 59142 lie between the last two ranges, so a menu command
// with such an id leaves the pop-ups open.
bool InCommandRanges(unsigned id) {
    return (id >= 30002 && id <= 35599) || (id >= 57600 && id <= 59135) || (id >= 59143 && id <= 59393);
}

bool IsSearchCommand(uint32_t command) {
    switch (command) {
    case 30108: case 30109: case 30110: case 30111:
    case 30119: case 30120: case 30310: case 30315:
        return true;
    default:
        return false;
    }
}

// The name the keyboard gives a key of the main block (US positions); the number pad's
// keys have names of more than one character.
std::string_view KeyNameText(unsigned vk) {
    // Indexed by the distance from the first code, so the order must follow the virtual-key codes:
    // kVkOemMinus is three after kVkOem1 and gives the minus sign.
    static const char kOem[][2] = {";", "=", ",", "-", ".", "/", "`"};
    static const char kBrackets[][2] = {"[", "\\", "]", "'"};
    // The second character stays zero and ends the string. The returned view shows this shared
    // buffer, so the next letter or digit overwrites it.
    static char single[2];
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        single[0] = static_cast<char>(vk);
        return single;
    }
    if (vk >= ui::kVkOem1 && vk <= ui::kVkOem3)
        return kOem[vk - ui::kVkOem1];
    if (vk >= ui::kVkOem4 && vk <= ui::kVkOem7)
        return kBrackets[vk - ui::kVkOem4];
    return {};
}

bool IsBareModifier(unsigned code) {
    return code == ui::kVkControl || code == ui::kVkShift || code == ui::kVkMenu;
}

} // namespace

// Goes from key to character to code, so that some keys of the main block match entries made for
// the number pad: kVkOemMinus gives the minus sign, then 109. A key without a one-character name,
// or with an unlisted character such as the comma, keeps its own code.
unsigned KeyPreTranslator::KeyCodeFromMessage(const AppMessage& message) {
    const std::string_view name = KeyNameText(message.code);
    if (name.size() != 1)
        return message.code;
    const char c = name[0];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
        return static_cast<unsigned char>(c);
    static const std::pair<char, unsigned> kMapped[] = {{'*', 106}, {'+', 107}, {'-', 109}, {'.', 110}, {'/', 111},
                                                        {';', 187}, {'[', 219}, {'\\', 220}, {']', 221}};
    for (const auto& [ch, code] : kMapped)
        if (ch == c)
            return code;
    return message.code;
}

void KeyPreTranslator::BuildSearchShortcutCache() {
    // Places left unfilled have command 0, which HandleSearchShortcut skips.
    cache_.fill({});
    if (!table_)
        return;
    size_t n = 0;
    for (const SHORTCUTREC& e : *table_) {
        // Table order decides which entries get in; a ninth search entry is not cached.
        if (n == cache_.size())
            break;
        if (IsSearchCommand(e.command) && e.key1 != 0)
            cache_[n++] = e;
    }
}

bool KeyPreTranslator::PreTranslateMessage(const AppMessage& message) {
    // 1. A menu command closes the completion pop-ups first, then goes on.
    const bool menu_command = message.kind == AppMessage::Kind::command && message.from_menu &&
                              InCommandRanges(message.code);
    if (host_.IsCompletionListShown()) {
        if (menu_command)
            host_.CloseCompletionList();
    } else if (host_.IsArgumentHintShown()) {
        const bool key = message.kind == AppMessage::Kind::key_down && InCommandRanges(message.code);
        if (menu_command || key)
            host_.CloseArgumentHint();
    }
    // 2. Modeless dialogs.
    if (host_.IsFindDialogActive()) {
        // Search keys are tried before the dialog's own handling, which may take any key it is
        // given.
        if (HandleSearchShortcut(message, false))
            return true;
        if (host_.FindDialogTakesMessage(message))
            return true;
    } else if (host_.IsMessageDialogShown()) {
        if (HandleSearchShortcut(message, true))
            return true;
    }
    // 3. The user's keys.
    if (!host_.HasModalDialog() && host_.HasMainWindow() && HandleTwoStrokeKey(message)) {
        host_.ClearMenuFlag();
        if (host_.IsCompletionListShown())
            host_.CloseCompletionList();
        if (host_.IsArgumentHintShown())
            host_.CloseArgumentHint();
        return true;
    }
    // A menu command that closed a pop-up ends here too, so it still runs.
    return false;
}

bool KeyPreTranslator::HandleTwoStrokeKey(const AppMessage& message) {
    if (message.kind != AppMessage::Kind::key_down && message.kind != AppMessage::Kind::sys_key_down)
        return false;
    const unsigned code = KeyCodeFromMessage(message);
    // A key the keyboard has no name for is never a shortcut.
    const std::string name = ui::KeyName(code);
    const uint8_t mods = message.mods & 0x07;
    if (!state_.pending) {
        if (name.empty() || !table_)
            return false;
        // The first entry that fits wins, and the modifiers must be equal: Ctrl+Shift+O does not
        // trigger an entry for Ctrl+O.
        for (size_t i = 0; i < table_->size(); ++i) {
            const SHORTCUTREC& e = (*table_)[i];
            if (e.key1 != code || (e.flags & 0x0F) != mods)
                continue;
            if (e.key2 == 0) {
                // In print preview the key is still consumed; only its command is held back.
                if (!host_.IsPrintPreview())
                    host_.PostCommand(e.command);
                return true;
            }
            // No earlier entry has this first stroke, so the search for the second can begin at
            // this index.
            state_ = {true, i, e.key1, static_cast<uint8_t>(e.flags & 0x0F)};
            host_.SetStatusText(kTwoStrokePrompt + macro::StrokeText(e.key1, e.flags & 0x0F));
            return true;
        }
        return false;
    }
    // Ctrl, Shift and Alt alone (the keyboard names them) wait with the stroke.
    if (IsBareModifier(code))
        return true;
    host_.ShowHelpPrompt();
    // Unlike a named key that matches nothing, this one is passed on.
    if (name.empty()) {
        state_.pending = false;
        return false;
    }
    if (table_)
        for (size_t i = state_.index; i < table_->size(); ++i) {
            const SHORTCUTREC& e = (*table_)[i];
            // For Ctrl+K, Ctrl+B the flags are 0x11: the low nibble is compared with the kept
            // bits, and Ctrl held now gives 1 << 4 = 0x10 for the high one.
            if (e.key1 == state_.key1 && (e.flags & 0x0F) == state_.bits && e.key2 == code &&
                (e.flags & 0xF0) == (mods << 4)) {
                if (!host_.IsPrintPreview())
                    host_.PostCommand(e.command);
                break;
            }
        }
    state_.pending = false;
    // Consumed even without a match, so a wrong second stroke does not reach the window as input.
    return true;
}

// Follows the same two steps as HandleTwoStrokeKey, but over cache_ and without status text. An
// unmatched second stroke returns false, so the caller can still offer it to the dialog.
bool KeyPreTranslator::HandleSearchShortcut(const AppMessage& message, bool message_dialog) {
    if (message.kind != AppMessage::Kind::key_down)
        return false;
    const unsigned code = message.code;
    const uint8_t mods = message.mods & 0x07;
    if (!state_.pending) {
        for (size_t i = 0; i < cache_.size(); ++i) {
            const SHORTCUTREC& e = cache_[i];
            if (e.command == 0 || e.key1 == 0 || e.key1 != code || (e.flags & 0x07) != mods)
                continue;
            if (e.key2 != 0)
                state_ = {true, i, e.key1, static_cast<uint8_t>(e.flags & 0x0F)};
            else
                Dispatch(e.command, message_dialog);
            return true;
        }
        return false;
    }
    bool matched = false;
    for (size_t i = state_.index; i < cache_.size(); ++i) {
        const SHORTCUTREC& e = cache_[i];
        if (e.command != 0 && e.key1 == state_.key1 && (e.flags & 0x0F) == state_.bits && e.key2 == code &&
            ((e.flags >> 4) & 0x07) == mods) {
            Dispatch(e.command, message_dialog);
            matched = true;
            break;
        }
    }
    state_.pending = false;
    return matched;
}

// A message dialog gets the command even while a macro plays. Otherwise just the four commands
// below are posted; another one, such as 30119, has no effect although its key was consumed.
void KeyPreTranslator::Dispatch(unsigned command, bool message_dialog) {
    if (message_dialog) {
        host_.PostToMessageDialog(command);
        return;
    }
    if (host_.IsMacroPlaying())
        return;
    if (command == 30109 || command == 30110) {
        // Set before posting, so that the flag is in place when the command reads it.
        host_.SetSearchKeyFlag();
        host_.PostCommand(command);
    } else if (command == 30108 || command == 30111) {
        host_.PostCommand(command);
    }
}

} // namespace q3v::ide::app
