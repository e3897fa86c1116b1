/*
 * Defines the globals that the steps of the pass share and translates option letters into the bits
 * of optflag. reset_state puts back each global defined here, so a new one needs a line there too,
 * or its value carries over into the next run.
 */
#include "compiler/optimize/state.h"

#include <cctype>
#include <cstring>

namespace q3v::po {

std::uint32_t optflag = 0;
int vmasm = -1, vmsym = -1;
cg::OpRec op, nextop, mvo_work;
std::uint32_t pos = 0;
cg::OpRec mvo[kWindowSlots];
std::uint32_t mvp[kWindowSlots] = {};
std::uint32_t optcount = 0;
std::uint32_t hluseflag = 0, deuseflag = 0, lastbrflag = 0;
std::uint32_t procb = 0;
char nowFuncName[kNameMax + 1] = {};
core::SymRec funcsym;
core::TypRec functype;
Candidate candtbl[2];

namespace {

const struct {
    char letter;
    std::uint32_t bits;
} kLetters[] = {
    {'A', kOptNoArray},
    {'P', kOptNoPointer},
    {'B', kOptNoBranch},
    {'R', kOptNoTrack},
    {'C', kOptNoCarry},
    {'V', kOptNoProlog},
    {'N', kOptNoArray | kOptNoPointer | kOptNoBranch | kOptNoTrack | kOptNoWindow | kOptNoCarry |
              kOptNoProlog},
};

} // namespace

std::uint32_t optflag_from(const char* value) {
    std::uint32_t bits = 0;
    for (const char* p = value; p != nullptr && *p != '\0'; ++p) {
        // The cast matters because toupper is undefined for negative char values. The value "pb"
        // gives 0x02 | 0x04 = 0x06.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        for (const auto& l : kLetters)
            if (c == l.letter) bits |= l.bits;
    }
    return bits;
}

void reset_state() {
    optflag = 0;
    // Only forgets the two files, without closing them; record_at and load_rec take a negative
    // number as not open.
    vmasm = vmsym = -1;
    op = nextop = mvo_work = {};
    pos = 0;
    for (int i = 0; i < kWindowSlots; ++i) {
        mvo[i] = {};
        mvp[i] = 0;
    }
    optcount = hluseflag = deuseflag = lastbrflag = procb = 0;
    nowFuncName[0] = '\0';
    funcsym = {};
    functype = {};
    candtbl[0] = candtbl[1] = {};
}

} // namespace q3v::po
