// The marks of a tag-jump format.
#include "ide/app/quillo_app.h"

namespace q3v::ide::app {

namespace {

// The byte length of the UTF-8 character at `i`; a byte that starts no whole character
// counts as one of its own.
size_t CharLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t n = lead >= 0xF0 && lead <= 0xF4   ? 4
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xC2 && lead <= 0xDF ? 2
                                                    : 1;
    if (i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The position of the "$" of the last mark "$<letter>" (either case), -1 when none. The scan
// steps by characters, so a byte inside a longer character is never taken for a letter.
int LastMark(std::string_view text, char letter) {
    int found = -1;
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLength(text, i);
        if (text[i] == '$' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == letter || next == letter + ('a' - 'A')) found = static_cast<int>(i);
        }
        i += n;
    }
    return found;
}

} // namespace

bool CQuilloApp::FindTagJumpMarks(std::string_view format, int& filePos, int& linePos) {
    if (format.empty()) return false;
    filePos = -1;
    linePos = LastMark(format, 'L');
    if (linePos >= 0) filePos = LastMark(format, 'F');
    return filePos >= 0 && linePos >= 0;
}

} // namespace q3v::ide::app
