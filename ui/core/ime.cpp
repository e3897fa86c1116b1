/*
 * Turns input-method events into calls on a ViewHandler. Input passes the commit to Text, which
 * joins surrogate pairs into code points; Char then converts each one to CP932 and sends it byte
 * by byte. The only state between events is composing_, which keeps start and end calls paired.
 */
#include "ui/core/ime.h"

#include "platform/codepage.h"

#include <string>

namespace q3v::ui {

namespace {

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

void Char(ViewHandler& view, char32_t cp) {
    if (cp < 0x80) {
        view.OnChar(cp, 1);
        return;
    }
    // The conversion takes UTF-8, hence the detour through Utf8Of; U+65E5 becomes E6 97 A5 there
    // and reaches the view as 93, then FA.
    const auto bytes = platform::utf8_to_cp932(Utf8Of(cp));
    if (!bytes || bytes->empty()) {
        view.OnCharUnmappable();
        return;
    }
    // Without the cast a signed char such as 0x93 would be sign-extended into a huge unsigned
    // value.
    for (const char b : *bytes) view.OnChar(static_cast<unsigned char>(b), 1);
}

} // namespace

void Ime::Text(ViewHandler& view, std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            Char(view, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (IsHigh(u) || IsLow(u)) {
            view.OnCharUnmappable();
        } else {
            Char(view, u);
        }
    }
}

void Ime::Input(ViewHandler& view, std::u16string_view preedit, std::u16string_view commit) {
    // The commit is handled before the pre-edit, so an event carrying both ends the old
    // composition and then starts a new one.
    if (!commit.empty()) {
        Text(view, commit);
        if (composing_) {
            composing_ = false;
            view.OnImeEndComposition();
        }
    }
    if (!preedit.empty() && !composing_) {
        composing_ = true;
        view.OnImeStartComposition();
    } else if (preedit.empty() && composing_) {
        composing_ = false;
        view.OnImeEndComposition();
    }
}

} // namespace q3v::ui
