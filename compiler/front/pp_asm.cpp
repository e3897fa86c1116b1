// Inline assembler text: "#asm" ... "#endasm" blocks and "__asm("...");" statements become a
// chain of 132-byte text blocks in "$11"; the pool gets the asm code, an integer token with the
// first block's position, and the end code.
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/ppcommon/escapes.h"
#include "compiler/front/front_state.h"
#include "compiler/front/preprocessor.h"

#include <cstring>
#include <string>

namespace q3v::front {
namespace {

using namespace core;

// Line lengths in characters before 835: a block line is reported at its 220th character, a
// statement line at its 219th.
constexpr int kBlockLineMax = 219;
constexpr int kStmtLineMax = 218;

// The block chain being filled.
struct AsmText {
    std::uint32_t pos = 0; // the current block
    AsmRec rec;
    std::uint32_t used = 0;
    bool any = false; // something besides white space

    // Must run before the first put. The first block is allocated before its text is known,
    // because common_start writes its position into the pool ahead of the text.
    void start() {
        pos = v_alloc(vmsym, kAsmBlockSize);
        rec = AsmRec{};
        used = 0;
    }
    // A new block is taken only when a character arrives and the current one is full, so text that
    // fills a block exactly gets no empty successor: 128 characters stay in one block, the 129th
    // opens a second.
    void put(int c) {
        if (used == kAsmTextSize) {
            const std::uint32_t next = v_alloc(vmsym, kAsmBlockSize);
            rec.set_next(next);
            vput(vmsym, pos, rec.data(), kAsmBlockSize);
            pos = next;
            rec = AsmRec{};
            used = 0;
        }
        rec.text()[used++] = static_cast<std::uint8_t>(c);
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') any = true;
    }
    // A full last block keeps no NUL and is written with next 0.
    void finish() {
        if (used < kAsmTextSize) rec.text()[used] = 0;
        // White space alone counts as empty, even the line end that statement_form adds; the block
        // is still written.
        if (!any) pp_error(836);
        vput(vmsym, pos, rec.data(), kAsmBlockSize);
    }
};

bool object_requested() {
    return (commdata.obj_kind & kOutFile) != 0;
}

void common_start(int code, std::FILE* f, AsmText& text) {
    putdata(code);
    if (code == kTokAsm) skipToTail(f, "#asm");
    // This test must precede switch_to_assembler_output, which clears obj_kind; after it 837 could
    // not be raised.
    if (object_requested()) pp_error(837);
    if (code == kTokAsmStmt && commdata.portability != 0 && commdata.warning_level == 2)
        pp_error(850);
    switch_to_assembler_output(0);
    text.start();
    char digits[16];
    ltoas(static_cast<long>(text.pos), digits);
    const int len = static_cast<int>(std::strlen(digits));
    // The position is stored as a length and its decimal digits: 4096 becomes kTokInt, 4, '4',
    // '0', '9', '6'.
    putdata(kTokInt);
    putdata(len);
    for (int i = 0; i < len; ++i)
        putdata(digits[i]);
}

bool is_space(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Reads characters rather than tokens, so comments and macro names in the block stay as text. Line
// splices and, in strict mode, trigraphs are still resolved by ngetc.
void block_form(std::FILE* f, AsmText& text) {
    int column = 0;
    bool text_on_line = false;
    for (;;) {
        int c = ngetc(f);
        if (c == EOF) {
            pp_error(834);
            return;
        }
        if (c == '#') {
            // At most six characters are read to compare with "endasm". White space or a line end
            // that cuts the word short goes back, so that the outer loop stores and counts it.
            char word[7] = {};
            int n = 0;
            for (; n < 6; ++n) {
                int d = ngetc(f);
                if (d == EOF || is_space(d) || d == '\n') {
                    if (d != EOF) unngetc(d);
                    break;
                }
                word[n] = static_cast<char>(d);
            }
            if (std::strcmp(word, "endasm") == 0) {
                if (text_on_line) pp_error(803);
                skipToTail(f, "#endasm");
                return;
            }
            // The push-back is a stack, so the word goes back last character first: after
            // "#define" the next read gives 'd'. The '#' itself is stored below.
            for (int i = n - 1; i >= 0; --i)
                unngetc(static_cast<unsigned char>(word[i]));
        }
        if (c == '\n') {
            inclno();
            column = 0;
            text_on_line = false;
        } else {
            if (++column > kBlockLineMax) {
                pp_error(835);
                column = 0;
            }
            if (!is_space(c)) text_on_line = true;
        }
        text.put(c);
    }
}

void report_escape(int number, MsgArg arg) {
    pp_error(number, arg);
}

// The next token past white space, comments and line ends, macros expanded.
PpToken* next_expanded(std::FILE* f) {
    for (;;) {
        PpToken* t = gettok_past(f, true);
        if (!pp_expand_token(t)) return t;
    }
}

void statement_form(std::FILE* f, AsmText& text) {
    PpToken* t = next_expanded(f);
    if (t->code == kTokEof) {
        pp_error(202);
        untok(*t);
        return;
    }
    if (t->code != kTokLParen) {
        pp_error(301);
        discard_line(f);
        return;
    }
    t = next_expanded(f);
    if (t->code != kTokString) {
        pp_error(t->code == kTokEof ? 202 : 301);
        if (t->code == kTokEof) {
            untok(*t);
            return;
        }
        discard_line(f);
        return;
    }
    int column = 0;
    bool reported = false, copied = false;
    // Adjacent literals join into one text, and column runs on across them until a line end is
    // produced.
    while (t->code == kTokString) {
        const auto* p = reinterpret_cast<const unsigned char*>(t->text);
        while (*p != 0) {
            unsigned c = *p++;
            // escape_value moves p past the escape. The mask keeps one byte, so \x41 and \101 both
            // store 'A'.
            if (c == '\\') c = pp::escape_value(p, report_escape) & 0xFF;
            copied = true;
            text.put(static_cast<int>(c));
            if (c == '\n') {
                column = 0;
            } else if (++column > kStmtLineMax && !reported) {
                pp_error(835);
                reported = true;
            }
        }
        t = next_expanded(f);
    }
    // Added before the closing tokens are checked, so text kept after a 301 is complete too. An
    // empty literal gets no line end.
    if (copied) text.put('\n');
    if (t->code != kTokRParen) {
        pp_error(301);
        untok(*t);
        discard_line(f);
        return;
    }
    t = next_expanded(f);
    if (t->code != kTokSemicolon) {
        pp_error(301);
        untok(*t);
    }
}

} // namespace

void switch_to_assembler_output(int second_flag) {
    if ((commdata.asm_kind & kOutFile) == 0 && object_requested()) {
        commdata.asm_kind |= kOutFile;
        commdata.asm_mode = static_cast<std::uint8_t>(second_flag);
        std::string name(field_text(commdata.obj_name));
        const std::size_t slash = name.find_last_of('/');
        const std::size_t dot = name.find_last_of('.');
        // A dot before the last slash belongs to a directory: "out/sub.d/unit" becomes
        // "out/sub.d/unit.asm", while "unit.rel" becomes "unit.asm".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            name.resize(dot);
        (void)set_field(commdata.asm_name, name + ".asm");
    }
    commdata.obj_kind = 0;
    commdata.obj_name[0] = '\0';
}

// The chain is finished and kTokEndasm added even after the text was malformed or cut off, so the
// pool still holds a complete group.
int asmState(int code, std::FILE* f) {
    AsmText text;
    common_start(code, f, text);
    if (code == kTokAsm)
        block_form(f, text);
    else
        statement_form(f, text);
    text.finish();
    putdata(kTokEndasm);
    return kTokEndasm;
}

} // namespace q3v::front
