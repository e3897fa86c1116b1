// The static model's emitter: records checked against the instruction table, word accesses
// that may be odd split into bytes, each record stamped with the tracker's flag word, then
// queued or written through the local peephole.
#include "compiler/codegen_static/emitter.h"

#include "compiler/codegen/record/optable.h"
#include "compiler/codegen/record/symbols.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

namespace q3v::cgs {

using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

// Set while cemitp writes a call argument's load.
bool g_argument = false;

// A word between AX and memory as two byte moves through A and X: the load (mode 4 or 11)
// takes the low byte first, the store (9 or 12) the high byte first and swaps back.
struct WordSplit {
    std::uint8_t word_mode, byte_mode;
    bool store;
};
constexpr WordSplit kWordSplits[] = {
    {4, 5, false},
    {11, 16, false},
    {9, 12, true},
    {12, 17, true},
};

std::uint32_t split_word(const WordSplit& s, std::uint32_t sym, std::uint32_t ofs) {
    if (!s.store) {
        emit(kMov, s.byte_mode, kA, sym, ofs);
        emit(kXch, 0, kA, kX, 0);
        return emit(kMov, s.byte_mode, kA, sym, ofs + 1);
    }
    emit(kMov, s.byte_mode, kA, sym, ofs + 1);
    emit(kXch, 0, kA, kX, 0);
    emit(kMov, s.byte_mode, kA, sym, ofs);
    return emit(kXch, 0, kA, kX, 0);
}

} // namespace

int isbyteobj(std::uint32_t sym, std::uint32_t offset) {
    if (sym == 0) return 0;
    const SymbolDecl* s = symbol_at(sym);
    if (s == nullptr) return 0;
    if (s->storage & kStorageFixed) return static_cast<int>((s->address + offset) & 1);
    const std::uint16_t cls = s->storage & kStorageClassMask;
    if ((s->storage & kStorageShort) && (cls == kStorageAuto || cls == kStorageParam)) return 0;
    if (s->size == 1) return 1;
    if (s->type_kind == 20 && (s->elem_kind == 1 || s->elem_kind == 2)) return 1;
    return static_cast<int>(offset & 1);
}

std::uint32_t regstateword() {
    std::uint32_t f = 0;
    for (std::uint32_t n = 0; n < 8; ++n)
        if (isreg(kX + n) != kStFree) f |= 1u << n;
    if (isreg(kDE) == kStRegVar || isreg(kE) == kStRegVar || isreg(kD) == kStRegVar)
        f |= kFlagRegVarDE;
    if (aryoptflag == 0) f |= kFlagNoArrayOpt;
    if (t_questflag == 0) f |= kFlagNoQuest;
    if (g_argument) f |= kFlagArgument;
    return f;
}

std::uint32_t emit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                   std::uint32_t op3) {
    if (op != 0 && !has_mode(op, mode)) {
        cg_check("emitter",
                 op_info(op) == nullptr ? "cemit: unknown opcode" : "cemit: unknown mode");
        return 0;
    }
    if (op == kMovw) {
        for (const WordSplit& s : kWordSplits)
            if (mode == s.word_mode && op2 != 0 && isbyteobj(op2, op3) == 1)
                return split_word(s, op2, op3);
        if (mode == 2 && op1 != 0 && isbyteobj(op1, op2) == 1) {
            emit(kMov, 3, op1, op2, op3 & 0xFF);
            return emit(kMov, 3, op1, op2 + 1, (op3 >> 8) & 0xFF);
        }
    }
    std::uint32_t flags = regstateword() | (shortok == 0 ? kFlagNoShort : 0u);
    // The result is freed once it is in its register, before the jump to the return label:
    // the jump and the label still carry it, or the peephole pass takes it for free there.
    if (sf.retlabel != 0 && op1 == sf.retlabel && ((op == kBr && mode == 5) || op == kLabel))
        flags |= result_flags();
    const OpRec rec{op, mode, op1, op2, op3, flags};
    return emit_or_queue(rec, shortok, putrec);
}

ArgumentLoads::ArgumentLoads() : outer_(g_argument) {
    g_argument = true;
}
ArgumentLoads::~ArgumentLoads() {
    g_argument = outer_;
}

std::uint32_t cemitp(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3) {
    const ArgumentLoads mark;
    return cemit5(op, mode, op1, op2, op3);
}

} // namespace q3v::cgs
