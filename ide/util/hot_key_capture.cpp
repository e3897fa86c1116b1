#include "ide/util/hot_key_capture.h"

#include "ide/util/ime_state.h"
#include "ui/core/keys.h"

#include <string_view>

namespace q3v::ide::util {

namespace {

using namespace q3v::ui;

// The control's text is read into 260 bytes.
constexpr size_t kTextLimit = 259;
constexpr std::string_view kPlainSymbols = "*+-./;";
constexpr std::string_view kStrokeSeparator = ", ";

enum class Taken { kClear, kIgnore, kModifier, kStroke };

Taken NamedKeyAction(unsigned received) {
    switch (received) {
    case kVkBack:
    case kVkDelete:
        return Taken::kClear;
    case kVkTab:
    case kVkPause:
    case kVkCapital:
    case kVkKana:
    case kVkEscape:
    case kVkSpace:
    case kVkSelect:
    case kVkExecute:
    case kVkInsert:
    case kVkHelp:
        return Taken::kIgnore;
    case kVkShift:
    case kVkControl:
    case kVkMenu:
        return Taken::kModifier;
    default:
        return Taken::kStroke;
    }
}

// A modifier prefix waits for its key. Only the modifier names count: a second stroke of
// "+" alone ("Ctrl+K, +") ends in a plus sign too, and taking it as a waiting prefix would
// glue the next key to it as a third stroke.
bool EndsWithWaitingPrefix(const std::string& text) {
    for (std::string_view prefix : {"Ctrl+", "Alt+", "Shift+"}) {
        if (text.ends_with(prefix)) return true;
    }
    return false;
}

} // namespace

bool HotKeyCapture::GetKeyName(unsigned& vk, std::string& name) {
    KeyLookup k = LookUpKey(vk);
    vk = k.vk;
    name = k.name;
    if (ImeComposing()) {
        vk = 0;
        k.named = false;
    }
    if (!k.named) name = std::string(1, static_cast<char>(vk));
    return k.named;
}

bool HotKeyCapture::IsAssignableKey(unsigned vk) {
    const int c = static_cast<signed char>(vk & 0xff);
    if ((c >= '0' && c <= '9') || (c >= 65 && c <= 93) || (c >= 96 && c <= 105)) return true;
    return c == 61 || c == 106 || c == 107 || c == 109 || c == 110 || c == 111;
}

bool HotKeyCapture::IsPlainKey(char c) {
    return kPlainSymbols.find(c) != std::string_view::npos ||
           IsAssignableKey(static_cast<unsigned char>(c));
}

void HotKeyCapture::set_text(std::string text) {
    if (text.size() > kTextLimit) text.resize(kTextLimit);
    text_ = std::move(text);
}

bool HotKeyCapture::OnKeyDown(unsigned vk, int repeat_count, bool was_down) {
    if (repeat_count >= 2 || was_down) return true;
    const unsigned received = vk;
    std::string name;
    if (GetKeyName(vk, name)) {
        switch (NamedKeyAction(received)) {
        case Taken::kClear:
            Clear();
            break;
        case Taken::kIgnore:
            break;
        case Taken::kModifier:
            if (received == kVkShift) shift_held_ = true;
            else if (received == kVkControl) ctrl_held_ = true;
            else alt_held_ = true;
            UpdateModifierText();
            break;
        case Taken::kStroke:
            AddStroke(vk, name);
            key_held_ = true;
            break;
        }
        return true;
    }
    if (!IsAssignableKey(vk)) return false;
    AddStroke(vk, name);
    key_held_ = true;
    return true;
}

bool HotKeyCapture::ReleaseModifier(unsigned vk) {
    bool* flag = vk == kVkShift ? &shift_held_ : vk == kVkControl ? &ctrl_held_
                 : vk == kVkMenu ? &alt_held_ : nullptr;
    if (!flag) return false;
    *flag = false;
    UpdateModifierText();
    return true;
}

void HotKeyCapture::OnKeyUp(unsigned vk) {
    std::string name;
    const unsigned received = vk;
    const bool named = GetKeyName(vk, name);
    key_held_ = false;
    if (!named) return;
    ReleaseModifier(received);
    if (!AnyModifierHeld()) prefix_frozen_ = false;
}

void HotKeyCapture::OnSysKeyUp(unsigned vk) {
    std::string name;
    const unsigned received = vk;
    const bool named = GetKeyName(vk, name);
    key_held_ = false;
    if (!named) return;
    ReleaseModifier(received);
    if (received == kVkMenu) prefix_frozen_ = false;
}

void HotKeyCapture::OnKillFocus() {
    if (stroke_count_ >= 2) return;
    ctrl_held_ = shift_held_ = alt_held_ = false;
    UpdateModifierText();
}

void HotKeyCapture::Clear() {
    stroke_count_ = 0;
    first_key_ = second_key_ = 0;
    modifier_bits_ = 0;
    text_.clear();
    prefix_frozen_ = false;
    UpdateModifierText();
}

std::string HotKeyCapture::GetModifierPrefix() const {
    return ModifierPrefix(HeldBits(kModCtrl, kModShift, kModAlt));
}

unsigned char HotKeyCapture::HeldBits(unsigned char ctrl, unsigned char shift,
                                      unsigned char alt) const {
    return static_cast<unsigned char>((ctrl_held_ ? ctrl : 0) | (shift_held_ ? shift : 0) |
                                      (alt_held_ ? alt : 0));
}

void HotKeyCapture::AddStroke(unsigned vk, const std::string& name) {
    bool needs_modifier = false;
    if (vk >= kVkLeft && vk <= kVkDown) needs_modifier = true;
    else if (name.size() == 1) needs_modifier = IsPlainKey(name[0]);

    std::string text = text_;
    if (vk == 0) return;
    if (text.empty() && needs_modifier) return;

    const unsigned char first_bits = HeldBits(kModCtrl, kModShift, kModAlt);
    const unsigned char second_bits = HeldBits(0x10, 0x20, 0x40);
    if (EndsWithWaitingPrefix(text)) {
        if (needs_modifier && text == "Shift+") return;
        text += name;
        if (++stroke_count_ == 1) {
            first_key_ = vk;
            modifier_bits_ |= first_bits;
        } else {
            second_key_ = vk;
            modifier_bits_ |= second_bits;
        }
    } else if (stroke_count_ == 1) {
        text += std::string(kStrokeSeparator) + GetModifierPrefix() + name;
        stroke_count_ = 2;
        second_key_ = vk;
        modifier_bits_ |= second_bits;
    } else if (stroke_count_ >= 2) {
        text = GetModifierPrefix();
        if (needs_modifier && (text == "Shift+" || text.empty())) return;
        text += name;
        stroke_count_ = 1;
        modifier_bits_ = first_bits;
        first_key_ = vk;
        second_key_ = 0;
    } else {
        stroke_count_ = 1;
        first_key_ = vk;
        modifier_bits_ |= first_bits;
        second_key_ = 0;
        text = name;
    }
    set_text(std::move(text));
    prefix_frozen_ = AnyModifierHeld();
}

void HotKeyCapture::UpdateModifierText() {
    if (prefix_frozen_) return;
    const std::string prefix = GetModifierPrefix();
    std::string text = text_;
    if (stroke_count_ >= 2) {
        stroke_count_ = 0;
        first_key_ = second_key_ = 0;
        modifier_bits_ = 0;
        text.clear();
    }
    if (text.empty() || stroke_count_ == 0) {
        text = prefix;
    } else {
        const size_t comma = text.rfind(',');
        if (comma == std::string::npos) {
            if (prefix.empty()) return;
            text += std::string(kStrokeSeparator) + prefix;
        } else if (prefix.empty()) {
            text.resize(comma);
        } else {
            text = text.substr(0, comma + kStrokeSeparator.size()) + prefix;
        }
    }
    set_text(std::move(text));
}

} // namespace q3v::ide::util
