// The character layer of the preprocessor: a push-back stack over the source file, trigraphs
// in strict mode, line splices, and the bookkeeping that tells macro text from file text.
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/front/front_state.h"
#include "compiler/front/preprocessor.h"

namespace q3v::front {

int pbb[kPbbSize];
int pbb_idx = 0;
int nonWhite = 0;
// Negative means not counting. From 0 up it counts the characters taken from the file while an
// expansion is active, less those pushed back.
int fgetc_count = -1;
int skipIfFlag = 0, macDefFlag = 0, asmSkipFlag = 0;
pp::LineCount cppline;

namespace {

int g_line_chars = 0; // characters read from the file on the current line
bool g_kanji_pair = false;

bool white(int c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r';
}

// One character from the push-back stack or the file; CR LF and a lone CR read as LF.
int rawgetc(std::FILE* f) {
    if (pbb_idx > 0) {
        int c = pbb[--pbb_idx];
        if (c == '\n' || c == -1)
            nonWhite = 0, g_line_chars = 0;
        else if (!white(c))
            ++nonWhite;
        return c;
    }
    int c = f != nullptr ? std::getc(f) : EOF;
    if (c == '\r') {
        int d = std::getc(f);
        if (d != '\n' && d != EOF) std::ungetc(d, f);
        c = '\n';
    }
    if (macExpIdx > 0 && fgetc_count >= 0) ++fgetc_count;
    // Tested for equality so that an overlong line reports once, at its 2050th character;
    // characters from the push-back stack do not add to the count.
    if (++g_line_chars == 2050) pp_error(602);
    if (c == '\n' || c == EOF)
        nonWhite = 0, g_line_chars = 0;
    else if (!white(c))
        ++nonWhite;
    return c == EOF ? -1 : c;
}

int trigetc(std::FILE* f) {
    int c = rawgetc(f);
    if (c != '?' || commdata.portability == 0) return c;
    int c2 = rawgetc(f);
    if (c2 != '?') {
        unngetc(c2);
        return c;
    }
    int c3 = rawgetc(f);
    if (const char t = pp::trigraph(c3)) {
        pp_error(203);
        // Three characters were counted but only one is returned.
        nonWhite -= 2;
        return t;
    }
    unngetc(c3);
    unngetc('?');
    return '?';
}

} // namespace

void set_kanji_pair(bool on) {
    g_kanji_pair = on;
}

int ngetc(std::FILE* f) {
    for (;;) {
        int c = trigetc(f);
        if (c != '\\' || g_kanji_pair) return c;
        int n = trigetc(f);
        // The pair vanishes from the text, but its line must still be counted.
        if (n == '\n') {
            inclno();
            continue;
        }
        unngetc(n);
        return '\\';
    }
}

int unngetc(int c) {
    // A full stack is emptied, which drops the pending input, and 106 is reported.
    if (pbb_idx > kPbbSize - 1) {
        pbb_idx = 0;
        pp_error(106, "pbb");
    }
    pbb[pbb_idx++] = c;
    // depth is the stack height at which a replacement starts. A file character going back is not
    // macro text, so that height rises by one for each active expansion: depth 0 becomes 1, and a
    // fgetc_count of 1 returns to 0.
    if (macExpIdx > 0 && fgetc_count >= 1) {
        for (int i = 0; i < macExpIdx; ++i)
            ++macExp[i].depth;
        --fgetc_count;
    }
    if (c != -1 && c != '\n' && !white(c)) --nonWhite;
    return c & 0xFF;
}

void inclno() {
    if (cppline.inclno()) {
        char buf[16];
        uprsrv("__LINE__", core::ltoas(static_cast<long>(cppline.lineno), buf));
    }
}

// Takes back a line end that gather read on its unexpanded pass, since the same text is pushed
// back and counted when read again.
void declno() {
    cppline.declno();
    char buf[16];
    uprsrv("__LINE__", core::ltoas(static_cast<long>(cppline.lineno), buf));
}

void pp_error(int number, core::MsgArg a1, core::MsgArg a2) {
    core::error(number, cppfilename, static_cast<int>(cppline.lineno), a1, a2);
}

// Silent while skip_group passes over lines that are not compiled.
void tok_error(int number, core::MsgArg a1, core::MsgArg a2) {
    if (skipIfFlag == 0) pp_error(number, a1, a2);
}

void chars_reset() {
    pbb_idx = 0;
    nonWhite = 0;
    fgetc_count = -1;
    skipIfFlag = macDefFlag = asmSkipFlag = 0;
    cppline = pp::LineCount{};
    g_line_chars = 0;
    g_kanji_pair = false;
}

} // namespace q3v::front
