// Labels, line records, string literals, function-information records, procedure and
// vector records, the removal of a leading DI and a trailing EI call, section switches.
#include "compiler/codegen/shared/walk.h"

#include "compiler/codegen/record/oprec.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/core/messages.h"

#include <cstring>

namespace q3v::cg {

using namespace q3v::core;

std::uint32_t labelno = 1, datasize = 0, numcallt = 0, inum = 0, endlineno = 0;
char nowFuncName[256] = {};

namespace {
constexpr std::uint8_t kOpLabel = 207, kOpLine = 208, kOpConst = 210, kOpEntry = 211,
                       kOpVector = 213, kOpSection = 218;
} // namespace

void sym_write(std::uint32_t pos, const SymRec& r) {
    sym_store(pos, r);
    symbols_changed();
}

void typ_write(std::uint32_t pos, const TypRec& r) {
    typ_store(pos, r);
    symbols_changed();
}

std::string text_of(std::uint32_t pos) {
    char buf[257] = {};
    if (pos == 0 || current_vmsym() < 0) return {};
    const std::uint32_t end = vgetpos(current_vmsym());
    if (pos >= end) return {};
    const std::uint64_t avail = static_cast<std::uint64_t>(end - pos) * 4;
    const auto n = static_cast<std::uint32_t>(avail < 256 ? avail : 256);
    vget(current_vmsym(), pos, buf, n);
    return std::string(buf, ::strnlen(buf, n));
}

std::string sym_name(std::uint32_t sym) {
    return sym == 0 ? std::string() : text_of(sym_load(sym).name());
}

void mark_placed(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    s.set_done(kDoneMark);
    s.set_done2(0);
    sym_write(sym, s);
}

void initlabel() {
    labelno = 1;
}

std::uint32_t getlabel() {
    return labelno++;
}

namespace {
void place_label(std::uint32_t label, std::uint32_t sym, std::uint32_t inner) {
    cemit5(kOpLabel, 5, label, sym, inner);
    if (sym != 0) mark_placed(sym);
}
} // namespace

void genlabel(std::uint32_t label, std::uint32_t sym) {
    place_label(label, sym, 0);
}

void genlabelo(std::uint32_t label, std::uint32_t sym) {
    place_label(label, sym, 1);
}

void putlineno(std::uint32_t file, std::uint32_t line) {
    if (file == 0 || line == 0) return;
    if (file != cg_fileidx) {
        cg_fileidx = file;
        cg_lineno = static_cast<int>(line);
    } else if (static_cast<int>(line) > cg_lineno) {
        cg_lineno = static_cast<int>(line);
    } else {
        return;
    }
    cemit5(kOpLine, 0, file, line, 0);
}

std::uint32_t strgen(std::uint32_t node) {
    const EnodeRec n = enode_load(node);
    const std::uint32_t label = getlabel();
    cemit5(kOpConst, 10, label, n.extra(), n.value());
    return label;
}

void out_info(std::uint8_t kind, std::uint32_t a, std::uint32_t b, std::uint32_t c,
              std::uint32_t d) {
    append_info(infofile, InfoRec{kind, a, b, c, d});
}

void out_funcname(std::uint32_t name, std::uint32_t file, std::uint32_t line) {
    out_info(3, name, file, line);
}

void out_callname(std::uint32_t name, std::uint32_t file, std::uint32_t line) {
    out_info(4, name, file, line);
}

void out_returnreg(std::int32_t reg) {
    out_info(5, static_cast<std::uint32_t>(reg));
}

void out_param(std::uint32_t name, std::int32_t reg, std::uint32_t offset, std::uint32_t kind) {
    out_info(7, name, static_cast<std::uint32_t>(reg), offset, kind);
}

void out_paramend() {
    out_info(6);
}

std::uint32_t secgen(std::uint32_t node) {
    const SnodeRec n = snode_load(node);
    cemit5(kOpSection, 0, n.a(), 0, 0);
    return n.next();
}

ProcPos procbeg(std::uint32_t sym, std::uint8_t opcode, std::uint8_t flags, std::uint32_t label) {
    ProcPos p;
    p.begin = cemit5(opcode, flags, sym, 0, 0);
    p.label = cemit5(kOpEntry, 0, label, 0, 0);
    return p;
}

std::uint32_t vectCG(std::uint32_t sym, std::uint32_t address) {
    return cemit5(kOpVector, 0, sym, address & 0xFFFF, 0);
}

namespace {

// Whether the statement is a call of the built-in DI/EI function under one of two names.
bool is_builtin_call(std::uint32_t stmt, const char* name) {
    if (stmt == 0) return false;
    const SnodeRec s = snode_load(stmt);
    if (s.kind() != kSnExpr || s.a() == 0) return false;
    const EnodeRec call = enode_load(s.a());
    if (call.op() != kOpCall || call.left() == 0) return false;
    const EnodeRec fn = enode_load(call.left());
    if (fn.op() != kOpIdent || fn.value() == 0) return false;
    const SymRec sym = sym_load(fn.value());
    if (sym.type() == 0) return false;
    const TypRec t = typ_load(sym.type());
    if (t.kind_code() != kTyFunc || (t.attr() & kFnDiEi) == 0) return false;
    const std::string n = text_of(sym.name());
    return n == name || n == std::string("__") + name;
}

} // namespace

DiEiFlags modifyDIEIcall(std::uint32_t body) {
    DiEiFlags f;
    SnodeRec block = snode_load(body);
    if (block.kind() != kSnCompound) {
        cg_check("cg_main", "illegal 1st node id");
        return f;
    }
    if (is_builtin_call(block.b(), "DI")) {
        block.set_b(snode_load(block.b()).next());
        snode_store(body, block);
        f.di = true;
    }
    std::uint32_t prev = 0, cur = block.b();
    while (cur != 0 && snode_load(cur).next() != 0) {
        prev = cur;
        cur = snode_load(cur).next();
    }
    if (cur != 0 && is_builtin_call(cur, "EI")) {
        if (prev == 0) {
            block.set_b(0);
            snode_store(body, block);
        } else {
            SnodeRec p = snode_load(prev);
            p.set_next(0);
            snode_store(prev, p);
        }
        f.ei = true;
    }
    return f;
}

namespace {
constexpr std::uint32_t kCharArithBit = 0x08;
} // namespace

WholeValue::WholeValue(std::uint32_t op, std::uint32_t type) {
    const bool arithmetic = op == kOpAnd || op == kOpMul || op == kOpAdd || op == kOpSub ||
                            (op >= kOpDiv && op <= kOpShr) || op == kOpXor || op == kOpOr ||
                            op == kOpCompl || op == kOpNeg || op == kOpPlus;
    const std::uint32_t k = type_kind(type);
    CommData& b = *current_block();
    if ((b.code_bits & kCharArithBit) == 0 || !arithmetic || k < kTyShort || k > kTyLdouble)
        return;
    b.code_bits &= ~kCharArithBit;
    cleared_ = true;
}

WholeValue::~WholeValue() {
    if (cleared_) current_block()->code_bits |= kCharArithBit;
}

} // namespace q3v::cg
