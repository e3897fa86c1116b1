// The name after "#include": quoted, in angle brackets, or a macro that expands to one; then
// the search of the shared include search.
#include "compiler/core/helpers.h"
#include "compiler/front/front_state.h"
#include "compiler/front/preprocessor.h"

#include <cctype>
#include <cstring>
#include <string>

namespace q3v::front {
namespace {

// The top bit is masked off, so a byte such as 0xC1 passes as the letter A (0x41), whereas
// word_char accepts only bytes below 0x80 for the rest of the word.
bool word_start(int c) {
    return c >= 0 && (std::isalpha(c & 0x7F) || (c & 0x7F) == '_');
}
bool word_char(int c) {
    return c >= 0 && c < 0x80 && (std::isalnum(c) || c == '_');
}

// Reads the name; its classification (0: no valid name).
unsigned read_name(std::FILE* f, std::string& name) {
    int c;
    for (;;) {
        c = ngetc(f);
        if (c == '"' || c == '<') break;
        if (c == '\n' || c == -1) {
            unngetc(c);
            return 0;
        }
        if (!word_start(c)) continue;
        char word[kTokTextMax + 1];
        std::size_t n = 0;
        word[n++] = static_cast<char>(c);
        while (word_char(c = ngetc(f)))
            if (n < kTokTextMax) word[n++] = static_cast<char>(c);
        unngetc(c);
        word[n] = '\0';
        char out[kTokTextMax + 8];
        if ((word[0] & kMark) != 0 || !lookup(word, f, out, 1)) return 0;
        // The expansion is read back by the same loop, so one macro may lead to another before a
        // quote or an angle bracket turns up.
        push_expansion(out);
    }
    unsigned cls = c == '<' ? (pp::kIncAngle | pp::kIncValid) : pp::kIncValid;
    const int close = c == '<' ? '>' : '"';
    for (;;) {
        c = ngetc(f);
        // Either closing character ends the name whatever opened it; the comparison with close
        // further down then refuses a mixed pair such as <a.h".
        if (c == '"' || c == '>' || c == '\n' || c == -1) break;
        if (name.size() >= pp::kPathMax) {
            pp_error(811, name.c_str());
            while (c != '"' && c != '>' && c != '\n' && c != -1)
                c = ngetc(f);
            if (c == -1) pp_error(202);
            if (c == '\n' || c == -1) unngetc(c);
            return 0;
        }
        // The second byte of a two-byte character is added unexamined, so a byte equal to a
        // backslash, slash, colon or quote neither sets a flag nor ends the name.
        if (core::isq3vkanji(c & 0xFF)) {
            name += static_cast<char>(c);
            set_kanji_pair(true);
            int n = ngetc(f);
            set_kanji_pair(false);
            if (n == '\n' || n == -1) {
                c = n;
                break;
            }
            name += static_cast<char>(n);
            continue;
        }
        if (c == '\\' || c == '/') {
            cls |= pp::kIncFolder;
            if (name.empty()) cls |= pp::kIncAbsolute;
        }
        // A colon is accepted only as the second character: "c:x.h" is absolute, "ab:x.h" is no
        // valid name.
        if (c == ':') {
            if (name.size() != 1) return 0;
            cls |= pp::kIncAbsolute;
        }
        name += static_cast<char>(c);
    }
    if (c == '\n' || c == -1 || name.empty()) {
        if (!name.empty() || c == '\n' || c == -1) unngetc(c);
        return 0;
    }
    if (c != close) return 0;
    skipToTail(f, "#include");
    return cls;
}

} // namespace

// The path is emptied first, so each early return leaves an empty string, which include_file takes
// as nothing to open.
void getincfn(std::FILE* f, char* path, std::size_t size) {
    path[0] = '\0';
    std::string name;
    unsigned cls = read_name(f, name);
    if (cls == 0) {
        pp_error(812);
        return;
    }
    std::string found = pp::search_include(
        name, cls, commdata, [](int n, const std::string& text) { pp_error(n, text.c_str()); });
    // The terminator needs a byte too, so the longest path that fits has size - 1 characters.
    if (found.size() >= size) {
        pp_error(811, found.substr(0, size - 1).c_str());
        return;
    }
    std::memcpy(path, found.c_str(), found.size() + 1);
}

} // namespace q3v::front
