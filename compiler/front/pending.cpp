// Stubs of the parts of the front end that are not there yet (see pending.h).
#include "compiler/front/pending.h"

#include "compiler/front/preprocessor.h"

namespace q3v::front {

namespace {
std::uint32_t g_type_spec_flag = 1;
} // namespace

std::uint32_t& type_spec_flag() {
    return g_type_spec_flag;
}
int yyparse() {
    return 0;
}
void makeINEXTnode(const char*, int, int, int, int, int, int, int, std::uint32_t) {}
void makeVECTnode() {}
int isbankptr(std::uint32_t) {
    return 0;
}
int constExpCalc(std::uint32_t) {
    return 0;
}
void refSet(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void w505off() {}

void makeFILEINFOnode() {}

// A "#pragma" line is skipped to its end; the line end is read next.
void ppragma(std::FILE* f) {
    for (;;) {
        PpToken* t = gettok(f);
        if (t->code == kTokNewline || t->code == kTokEof) {
            untok(*t);
            return;
        }
    }
}

// An asm block is skipped: "#asm" up to "#endasm", "__asm" with its parenthesised text.
int asmState(int code, std::FILE* f) {
    if (code == kTokAsm) {
        // Assembler text is no C: read it as a skipped group, without messages.
        skipIfFlag = 1;
        for (;;) {
            PpToken* t = gettok(f);
            if (t->code == kTokEndasm || t->code == kTokEof) {
                if (t->code == kTokEof) untok(*t);
                skipIfFlag = 0;
                return kTokEndasm;
            }
        }
    }
    PpToken* t = gettok_past(f, true);
    if (t->code != kTokLParen) {
        untok(*t);
        return kTokEndasm;
    }
    for (int depth = 1;;) {
        t = gettok(f);
        if (t->code == kTokEof) {
            untok(*t);
            return kTokEndasm;
        }
        if (t->code == kTokLParen) ++depth;
        if (t->code == kTokRParen && --depth <= 0) return kTokEndasm;
    }
}

} // namespace q3v::front
