// The key capture of the hot-key edit: one- or two-stroke key combinations taken from key
// downs and ups and shown as text ("Ctrl+K", "Ctrl+K, Alt+X"). Plain C++; the edit control
// (ide/util/windows/qlw_hot_key_edit.h) feeds it its key events and shows its text.
#pragma once

#include <string>

namespace q3v::ide::util {

class HotKeyCapture {
public:
    // The key's name, and whether the table names it; the code may change (number-pad
    // digits, "-", ".", "/", F1, "\"). While an input-method composition is in progress the
    // code becomes 0 and no key is named. A key that is not named gets the character of
    // its code as its name.
    static bool GetKeyName(unsigned& vk, std::string& name);

    // Key down (and system key down, the same): false asks for the control's default
    // handling (the key is not taken); true when the event is consumed. An auto-repeat
    // (repeat count of 2 or more, or the key was already down) is consumed unseen.
    bool OnKeyDown(unsigned vk, int repeat_count, bool was_down);
    // Key up. A system key up (Alt held, or its own release) ends the frozen prefix only
    // when Alt is released.
    void OnKeyUp(unsigned vk);
    void OnSysKeyUp(unsigned vk);
    void OnKillFocus();
    // Forgets the combination; the text shows the modifiers still held.
    void Clear();

    // The control's text: the owner may set it, each handler reads and rewrites it.
    const std::string& text() const { return text_; }
    void set_text(std::string text);

    int stroke_count() const { return stroke_count_; }
    unsigned first_key() const { return first_key_; }
    unsigned second_key() const { return second_key_; }
    // 1 Ctrl, 2 Shift, 4 Alt with the first stroke; 0x10, 0x20, 0x40 with the second.
    unsigned char modifier_bits() const { return modifier_bits_; }
    bool key_held() const { return key_held_; }
    bool prefix_frozen() const { return prefix_frozen_; }

    static bool IsAssignableKey(unsigned vk);
    static bool IsPlainKey(char c);

private:
    void AddStroke(unsigned vk, const std::string& name);
    void UpdateModifierText();
    std::string GetModifierPrefix() const;
    unsigned char HeldBits(unsigned char ctrl, unsigned char shift, unsigned char alt) const;
    bool AnyModifierHeld() const { return ctrl_held_ || shift_held_ || alt_held_; }
    // Handles a modifier's release; true when `vk` was one.
    bool ReleaseModifier(unsigned vk);

    bool key_held_ = false;
    bool ctrl_held_ = false;
    bool shift_held_ = false;
    bool alt_held_ = false;
    bool prefix_frozen_ = false;
    int stroke_count_ = 0;
    unsigned first_key_ = 0;
    unsigned second_key_ = 0;
    unsigned char modifier_bits_ = 0;
    std::string text_;
};

} // namespace q3v::ide::util
