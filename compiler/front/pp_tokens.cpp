// The token layer of the preprocessor: groups the characters of the character layer into
// identifiers and reserved words, numbers, character constants, string literals, comments,
// punctuators, directive words, white space and line ends.
#include "compiler/core/helpers.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/preprocessor.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace q3v::front {
namespace {

// The one token of this layer. gettok returns its address and overwrites it on the next call, so
// callers copy the text before reading on.
PpToken g_tok;
int g_comment = 0;       // 0 none, 1 block comment, 2 line comment
int g_comment_depth = 0; // nesting depth of block comments

// Longer comments are handed out in pieces of about this size. g_comment stays set between them,
// and the next gettok continues the same comment.
constexpr int kCommentChunk = 2046;
constexpr int kStringWarn = 510;
constexpr int kStringMax = 2047;

// Ignores bit 0x80, so a first letter that carries the mark still starts a word. word_char does
// not, so a marked character ends the word before it.
bool alpha7(int c) {
    return c >= 0 && (std::isalpha(c & 0x7F) || (c & 0x7F) == '_');
}
bool word_char(int c) {
    return c >= 0 && c < 0x80 && (std::isalnum(c) || c == '_');
}
bool digit(int c) {
    return c >= '0' && c <= '9';
}
bool blank(int c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// The text of the token being built. Past the buffer the rest is dropped; `cut` says so.
struct Text {
    int len = 0;
    bool cut = false;
    void clear() {
        len = 0;
        cut = false;
        g_tok.buf[0] = '\0';
    }
    // Keeps the buffer terminated after each character, because tokenid and the messages read it
    // as a C string while it is still being built.
    void put(int c) {
        if (len >= kTokTextMax) {
            cut = true;
            return;
        }
        g_tok.buf[len++] = static_cast<char>(c);
        g_tok.buf[len] = '\0';
    }
    void put(const char* s) {
        while (*s != '\0')
            put(static_cast<unsigned char>(*s++));
    }
};
Text g_text;

std::int32_t give(std::int32_t code) {
    g_tok.code = code;
    g_tok.text = g_tok.buf;
    return code;
}

// Identifiers and numbers spliced over lines may outgrow the buffer.
void check_cut() {
    if (g_text.cut) tok_error(602);
}

std::int32_t read_word(std::FILE* f, int first) {
    g_text.put(first);
    int c;
    while (word_char(c = ngetc(f)))
        g_text.put(c);
    unngetc(c);
    check_cut();
    // A marked word is returned as an identifier without the reserved word lookup.
    if (first & kMark) return give(kTokIdent);
    std::int32_t code = tokenid(g_tok.buf);
    return give(code == kTokOther ? kTokIdent : code);
}

// Letters and digits that follow a constant are taken into its text.
bool take_tail(std::FILE* f) {
    bool any = false;
    int c;
    while (word_char(c = ngetc(f)))
        g_text.put(c), any = true;
    unngetc(c);
    return any;
}

// "u" optionally followed by "l", or "l" optionally followed by "u", either case.
void integer_suffix(std::FILE* f) {
    // Takes at most one letter of each kind: "UL" and "lu" are read whole. Of "uu" the second
    // letter is left, and take_tail then makes it an error.
    int c = ngetc(f);
    for (const char* pair : {"uUlL", "lLuU"}) {
        if (c != pair[0] && c != pair[1]) continue;
        g_text.put(c);
        int n = ngetc(f);
        if (n == pair[2] || n == pair[3])
            g_text.put(n);
        else
            unngetc(n);
        return;
    }
    unngetc(c);
}

// The integer digits, if there are any, must already be in the text, while c itself is not. So
// "1.5" arrives with "1" stored and ".5" arrives with nothing stored.
std::int32_t read_float(std::FILE* f, int c) {
    // c is the character after the integer digits: '.', 'e' or 'E'.
    if (c == '.') {
        g_text.put(c);
        while (digit(c = ngetc(f)))
            g_text.put(c);
    }
    if (c == 'e' || c == 'E') {
        g_text.put(c);
        c = ngetc(f);
        if (c == '+' || c == '-') g_text.put(c), c = ngetc(f);
        while (digit(c))
            g_text.put(c), c = ngetc(f);
    }
    if (c == 'l' || c == 'L' || c == 'f' || c == 'F')
        g_text.put(c);
    else
        unngetc(c);
    check_cut();
    return give(kTokFloat);
}

std::int32_t read_number(std::FILE* f, int first) {
    int c;
    if (first == '.') {
        c = ngetc(f);
        if (digit(c)) {
            unngetc(c);
            return read_float(f, '.');
        }
        if (c != '.') {
            unngetc(c);
            g_text.put('.');
            return give(kTokDot);
        }
        // Two dots without a third give 322, but the token is still an ellipsis, so parsing goes
        // on as if it had been complete.
        c = ngetc(f);
        if (c != '.') {
            unngetc(c);
            tok_error(322);
        }
        g_text.put("...");
        return give(kTokEllipsis);
    }
    g_text.put(first);
    int base = 10;
    int err = 311;
    if (first == '0') {
        c = ngetc(f);
        if (c == 'x' || c == 'X')
            base = 16, err = 313, g_text.put(c);
        else if (c == 'b' || c == 'B')
            base = 2, err = 326, g_text.put(c);
        else if (c == '.' || c == 'e' || c == 'E')
            return read_float(f, c);
        else
            base = 8, err = 312, unngetc(c);
    }
    // Marks where the digits start after a prefix: 2 for "0x1F", 1 for "017". The size tests below
    // count from here.
    const int digits_from = base == 10 ? 0 : g_text.len;
    for (;;) {
        c = ngetc(f);
        bool ok = base == 16  ? std::isxdigit(c) != 0
                  : base == 2 ? (c == '0' || c == '1')
                  : base == 8 ? (c >= '0' && c <= '7')
                              : digit(c);
        if (c < 0 || c >= 0x80 || !ok) break;
        g_text.put(c);
    }
    // Checked for base 10 alone, since 'e' is a digit in hexadecimal. A number such as 0.5 already
    // went to read_float at its leading zero.
    if (base == 10 && (c == '.' || c == 'e' || c == 'E')) return read_float(f, c);
    unngetc(c);
    const int ndigits = g_text.len - digits_from;
    const char* d = g_tok.buf + digits_from;
    bool big = false;
    // Finds values past 32 bits from the digits alone. Ten decimal digits are compared as text
    // with the largest value, which works because both have the same length: 4294967296 is too
    // big.
    if (base == 10)
        big = ndigits > 10 || (ndigits == 10 && std::strncmp(d, "4294967295", 10) > 0);
    else if (base == 8)
        big = g_text.len > 12 || (g_text.len == 12 && g_tok.buf[1] >= '4');
    else if (base == 16)
        big = ndigits > 8 && d[0] != '0';
    else
        big = ndigits > 32 && d[0] != '0';
    // The suffix is read after the size tests because it is added to the same text and would count
    // as digits.
    integer_suffix(f);
    std::int32_t code = kTokInt;
    // "12ab" gives 311 and stays an integer. "089" is octal, stops at the 8, gives 312 and becomes
    // kTokOther.
    if (take_tail(f)) {
        tok_error(err);
        if (base != 10) code = kTokOther;
    }
    if (big) tok_error(314);
    check_cut();
    return give(code);
}

// The text holds the characters between the quotes. untok and token_text put the quotes back.
std::int32_t read_char_const(std::FILE* f) {
    int c = ngetc(f);
    if (c == '\'') {
        tok_error(317);
        return give(kTokChar);
    }
    for (;; c = ngetc(f)) {
        if (c == -1 || g_text.len >= kTokTextMax - 1) {
            tok_error(304, g_tok.buf);
            if (c == -1) unngetc(c);
            return give(kTokOther);
        }
        if (c == '\n') {
            // The line end is consumed here and not returned as a token, so it has to be counted
            // here.
            inclno();
            return give(kTokOther);
        }
        if (c == '\'') return give(kTokChar);
        g_text.put(c);
        // An escaped quote or backslash is taken at once, so it cannot end the constant. Any other
        // character goes back, so the loop still sees a line end.
        if (c == '\\') {
            int n = ngetc(f);
            if (n == '\'' || n == '\\')
                g_text.put(n);
            else
                unngetc(n);
        }
    }
}

// The byte after a kanji lead byte, read so that it never starts a splice; a line end or the
// end of the file is pushed back and gives -2.
int kanji_second(std::FILE* f) {
    set_kanji_pair(true);
    int n = ngetc(f);
    set_kanji_pair(false);
    if (n == -1 || n == '\n') {
        unngetc(n);
        return -2;
    }
    return n;
}

std::int32_t read_string(std::FILE* f) {
    bool warned = false;
    // The 511th character brings the single 321 warning. Past kStringMax the characters are
    // dropped, but the scan continues, so the closing quote is still found.
    auto put = [&](int c) {
        if (g_text.len >= kStringWarn && !warned) {
            tok_error(321);
            warned = true;
        }
        if (g_text.len < kStringMax) g_text.put(c);
    };
    for (;;) {
        int c = ngetc(f);
        if (c == -1) {
            tok_error(318);
            return give(kTokEof);
        }
        if (c == '\n') {
            tok_error(318);
            inclno();
            return give(kTokOther);
        }
        if (c == '"') return give(kTokString);
        // The second byte of a pair can have the value of a quote or a backslash. It is stored
        // without being tested, or it could end the string too early.
        if (core::isq3vkanji(c & 0xFF)) {
            put(c);
            if (int n = kanji_second(f); n >= 0) put(n);
            continue;
        }
        put(c);
        if (c == '\\') {
            int n = ngetc(f);
            if (n == '"' || n == '\\')
                put(n);
            else
                unngetc(n);
        }
    }
}

// Continues the open comment; returns its code (441), or 440 at the end of the file.
std::int32_t read_comment(std::FILE* f) {
    const bool nested = (commdata.lang_ext & 2) != 0;
    for (;;) {
        // Returns with the comment still open. The next call starts with an empty text, so this
        // test passes and reading continues.
        if (g_text.len >= kCommentChunk) return give(kTokComment);
        int c = ngetc(f);
        if (c == -1) {
            g_comment = 0;
            pp_error(325);
            return give(kTokEof);
        }
        if (g_comment == 2) {
            // The line end is not part of a line comment. It goes back and becomes a newline token
            // of its own, which directives need to find their end.
            if (c == '\n') {
                unngetc(c);
                g_comment = 0;
                return give(kTokComment);
            }
            g_text.put(c);
            continue;
        }
        if (core::isq3vkanji(c & 0xFF)) {
            g_text.put(c);
            if (int n = kanji_second(f); n >= 0) g_text.put(n);
            continue;
        }
        if (c == '\n') {
            g_text.put(c);
            inclno();
            continue;
        }
        if (c == '*') {
            int n = ngetc(f);
            if (n == '/') {
                g_text.put("*/");
                if (--g_comment_depth <= 0) {
                    g_comment = 0;
                    return give(kTokComment);
                }
                continue;
            }
            unngetc(n);
            g_text.put(c);
            continue;
        }
        if (c == '/' && nested) {
            int n = ngetc(f);
            if (n == '*') {
                if (g_comment_depth >= 255) {
                    pp_error(329);
                    return give(kTokComment);
                }
                ++g_comment_depth;
                g_text.put("/*");
                continue;
            }
            unngetc(n);
        }
        g_text.put(c);
    }
}

// Finds the longest punctuator by reading up to three characters and shortening. For "+=-" the
// full text is no token, "+=" is, and the minus sign goes back.
std::int32_t read_punct(std::FILE* f, int first) {
    int chars[3] = {first, 0, 0};
    int n = 1;
    while (n < 3) {
        int c = ngetc(f);
        if (c < 0 || c >= 0x80 || !std::ispunct(c)) {
            unngetc(c);
            break;
        }
        chars[n++] = c;
    }
    for (int len = n; len >= 1; --len) {
        char word[4] = {static_cast<char>(first & 0x7F), static_cast<char>(chars[1]),
                        static_cast<char>(chars[2]), 0};
        word[len] = '\0';
        std::int32_t code = tokenid(word);
        if (code == kTokOther && len > 1) continue;
        // Pushed back last character first, so that they are read again in their old order.
        for (int i = n - 1; i >= len; --i)
            unngetc(chars[i]);
        g_text.put(word);
        // The lookup used the first character without its mark; the text gets the original back so
        // that the mark is not lost.
        g_tok.buf[0] = static_cast<char>(first);
        return give(code);
    }
    return give(kTokOther); // not reached: len 1 always returns
}

bool skip_ends_asm(std::int32_t code) {
    return code == kTokEndasm || code == kTokElif || code == kTokElse || code == kTokEndif;
}

std::int32_t read_directive(std::FILE* f) {
    if (nonWhite >= 2 && macDefFlag == 0 && asmSkipFlag == 0 && skipIfFlag == 0) pp_error(803);
    int c = ngetc(f);
    if (c == '#') {
        g_text.put("##");
        return give(kTokHashHash);
    }
    // Blanks after the '#' are dropped, so "#  define" is looked up as "#define".
    while (blank(c))
        c = ngetc(f);
    g_text.put('#');
    while (c >= 0 && c < 0x80 && std::isalpha(c)) {
        g_text.put(c);
        c = ngetc(f);
    }
    unngetc(c);
    std::int32_t code = tokenid(g_tok.buf);
    const bool directive =
        (code >= kTokHash && code <= kTokDefined) || code == kTokAsm || code == kTokEndasm;
    // An unknown word leaves a bare '#' and its letters go back to be read as a word. Inside a
    // macro definition this is normal, as in #x, so 801 is held back there.
    if (!directive) {
        if (macDefFlag == 0) tok_error(801);
        for (int i = g_text.len - 1; i >= 1; --i)
            unngetc(static_cast<unsigned char>(g_tok.buf[i]));
        g_text.clear();
        g_text.put('#');
        code = kTokHash;
    }
    // While a conditional group is skipped, an asm block inside it is tracked here, and the next
    // endasm, elif, else or endif clears the flag again.
    if (skipIfFlag != 0) {
        if (code == kTokAsm) asmSkipFlag = 1;
        if (skip_ends_asm(code)) asmSkipFlag = 0;
    }
    return give(code);
}

// Words are tested first because a marked letter must reach read_word before the other tests look
// at the raw value.
std::int32_t dispatch(std::FILE* f, int c) {
    if (c == -1) return give(kTokEof);
    if (alpha7(c)) return read_word(f, c);
    if (digit(c) || c == '.') return read_number(f, c);
    switch (c) {
    case '#':
        return read_directive(f);
    case '\'':
        return read_char_const(f);
    case '"':
        return read_string(f);
    case '\n':
        g_text.put('\n');
        inclno();
        return give(kTokNewline);
    case '/': {
        int n = ngetc(f);
        if (n == '*' || n == '/') {
            // Without the extension "//" is reported, yet it is still read as a comment, so its
            // text causes no further errors.
            if (n == '/' && (commdata.lang_ext & 1) == 0) tok_error(301);
            g_text.put('/');
            g_text.put(n);
            g_comment = n == '*' ? 1 : 2;
            g_comment_depth = 1;
            return read_comment(f);
        }
        unngetc(n);
        return read_punct(f, c);
    }
    case '*': {
        int n = ngetc(f);
        // A comment end outside a comment is kept together as one unknown token and not split into
        // a star and a slash.
        if (n == '/') {
            g_text.put("*/");
            return give(kTokOther);
        }
        unngetc(n);
        return read_punct(f, c);
    }
    default:
        break;
    }
    if (blank(c)) {
        g_text.put(c);
        return give(kTokWhite);
    }
    if (c > 0 && std::ispunct(c & 0x7F)) return read_punct(f, c);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x", c & 0xFF);
    g_text.put(hex);
    tok_error(201, hex);
    return give(kTokOther);
}

} // namespace

// The end of the file is not skipped, even with line_ends set, so the loop stops there and the
// caller must handle it.
PpToken* gettok_past(std::FILE* f, bool line_ends) {
    PpToken* t;
    do
        t = gettok(f);
    while (t->code == kTokWhite || t->code == kTokComment || (line_ends && t->code == kTokNewline));
    return t;
}

PpToken* gettok(std::FILE* f) {
    fgetc_count = 0;
    g_text.clear();
    if (g_comment != 0)
        read_comment(f);
    else
        dispatch(f, ngetc(f));
    // Once the pushed-back text of an expansion is used up, its entry is popped and its macrec
    // mark cleared. The newest entry is checked first, as inner expansions end before outer ones.
    while (macExpIdx > 0 && macExp[macExpIdx - 1].depth > pbb_idx) {
        --macExpIdx;
        macrec[macExp[macExpIdx].mac] = 0;
    }
    fgetc_count = -1;
    return &g_tok;
}

std::string token_text(const PpToken& t) {
    if (t.code == kTokString) return "\"" + std::string(t.text) + "\"";
    if (t.code == kTokChar) return "'" + std::string(t.text) + "'";
    return t.text;
}

// Returns the token to the character layer, from which it is read again. Tokens given back one
// after another must go in the reverse of their reading order.
void untok(const PpToken& t) {
    switch (t.code) {
    case kTokEof:
        unngetc(-1);
        return;
    case kTokNewline:
        unngetc('\n');
        // Reading the newline raised the line number and reading it again will do so once more, so
        // the count is taken back here.
        declno();
        return;
    case kTokString:
        // What is pushed back last is read first, so the closing quote goes in before the text and
        // the opening one after it.
        unngetc('"');
        pp::pushback(t.text, unngetc);
        unngetc('"');
        return;
    case kTokChar:
        unngetc('\'');
        pp::pushback(t.text, unngetc);
        unngetc('\'');
        return;
    default:
        pp::pushback(t.text, unngetc);
    }
}

// Also drops a comment that was still open; otherwise the next input would begin inside it.
void tokens_reset() {
    g_comment = g_comment_depth = 0;
    g_tok.code = 0;
    g_tok.buf[0] = '\0';
}

} // namespace q3v::front
