// Locals of a block (frame offsets, registers, short-direct slots, static locals), the
// initialisation of automatic aggregates, the absolute-address check and the procedure end.
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/datainit.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"

#include <cstdio>

namespace q3v::cg {

using namespace q3v::core;

namespace {

constexpr std::uint8_t kOpVar = 206;

bool in_kslot(std::int32_t c) {
    return (c >= 32 && c <= 47) || (c >= 144 && c <= 151) || (c >= 48 && c <= 55);
}

// Marks a short-direct slot in kvar and returns its stored code.
std::uint32_t kslot_code(std::int32_t c) {
    if (c >= 32 && c <= 47) {
        fs.kvar |= 1u << ((c - 32) / 2);
        return static_cast<std::uint32_t>(c);
    }
    if (c >= 144 && c <= 151) {
        fs.kvar |= (1u << (c - 144)) | (1u << (c - 143));
        return static_cast<std::uint32_t>(32 + 2 * (c - 144));
    }
    fs.kvar |= 1u << (c - 48);
    return static_cast<std::uint32_t>(32 + 2 * (c - 48));
}

void mark_rvar(std::int32_t c) {
    if (c >= 0 && c <= 3)
        fs.rvar |= 1u << c;
    else if (c >= 16 && c <= 23)
        fs.rvar |= 1u << ((c - 16) / 2);
}

void set_place(SymRec& s, std::uint32_t storage, std::uint32_t code) {
    s.set_storage(storage);
    s.set_value(code);
}

// Places one automatic variable of a block; false when it goes to the frame.
bool place_special(std::uint32_t sym, SymRec& s, std::uint32_t attr) {
    const std::uint32_t keep = s.storage() & ~(kStorageClassMask | kStRegister | kStSreg);
    // A short-direct place without the register bit keeps the automatic class: the operand
    // names the pseudo-register by its code only for an automatic variable or a parameter
    // (a bare 0x20 is a short-direct global of the variable's own name, which nothing
    // defines in that area).
    const std::uint32_t area = keep | kStAuto | kStSreg;
    if (attr & kFnFlashf) {
        std::int32_t c = fregalloc(sym);
        if (c == 0) cg_error(796), c = 132;
        if (c == -1) {
            cg_error(797);
            return true;
        }
        if (c == 139 || c == 140 || c == 141) c = 132 + 2 * (c - 139);
        set_place(s, area, static_cast<std::uint32_t>(c));
        return true;
    }
    if ((attr & kFnNoauto) && !(blk().code_bits & 0x400000)) {
        std::int32_t c = noaalloc(sym, 1);
        if (c == 0) {
            cg_error(717);
            set_place(s, keep | kStRegister | kStSreg, 44);
            return true;
        }
        if (c == -1) {
            cg_error(766);
            return true;
        }
        if (c == L || c == H || c == HL) {
            mark_rvar(c);
            set_place(s, keep | kStRegister, static_cast<std::uint32_t>(c));
        } else {
            set_place(s, keep | kStRegister | kStSreg, kslot_code(c));
        }
        return true;
    }
    if (attr & kFnNorec) {
        std::int32_t c = nregalloc(sym);
        if (c == 0) {
            cg_error(717);
            set_place(s, area, 80);
            return true;
        }
        if (c == -1) {
            cg_error(766);
            return true;
        }
        if (c == E || c == D || c == DE) {
            mark_rvar(c);
            set_place(s, keep | kStRegister, static_cast<std::uint32_t>(c));
        } else {
            if (c >= 80 && c <= 87) fs.nvar |= 1u << ((c - 80) / 2);
            set_place(s, area, static_cast<std::uint32_t>(c));
        }
        return true;
    }
    if (s.storage() & kStRegister) {
        std::int32_t c = regvar(sym, 1);
        if (c > 0) {
            mark_rvar(c);
            set_place(s, keep | kStRegister, static_cast<std::uint32_t>(c));
            return true;
        }
        if (blk().code_bits & 0x10) {
            c = kregalloc(sym, 0);
            if (c > 0) {
                if (!in_kslot(c)) cg_fatal("Illegal KREG.");
                set_place(s, keep | kStRegister | kStSreg, kslot_code(c));
                return true;
            }
        }
        cg_error(714);
        s.set_storage((s.storage() & ~kStRegister));
        return false;
    }
    return (s.storage() & kStSreg) || (s.storage() & kStSfrMask);
}

} // namespace

std::int32_t deflocal(std::uint32_t decls) {
    const std::int32_t start = fs.autoofs;
    const std::uint32_t attr = fs.cur_qual;
    std::uint64_t block_bytes = 0;
    for (std::uint32_t d = decls; d != 0; d = snode_load(d).next()) {
        const std::uint32_t sym = snode_load(d).a();
        if (sym == 0) continue;
        SymRec s = sym_load(sym);
        if (is_enum_constant(s)) continue; // a constant of the block, no variable
        const std::uint32_t size = typesize(s.type());
        s.set_done(kDoneMark);
        s.set_done2(0);
        const std::uint32_t cls = s.storage() & kStorageClassMask;
        const bool is_object = s.cls() == kClsObject && cls != kStExtern;
        if (is_object && cls == kStStatic) {
            // A static local: its own label, its initial value written at once as data.
            s.set_done2(getlabel());
            sym_write(sym, s);
            if (s.init() != 0)
                define_with_init(sym, s.init(), size);
            else
                cemit5(kOpVar, 0, sym, 0, size);
            chkabsadr(sym);
            continue;
        }
        cemit5(kOpVar, 0, sym, 0, size);
        if (is_object) {
            if (cls == kStAuto || cls == kStNone) {
                if (!place_special(sym, s, attr)) {
                    // A register variable left without a register lives in the frame.
                    s.set_storage(s.storage() | kStAuto);
                    fs.autoofs -= static_cast<std::int32_t>(size);
                    s.set_value(static_cast<std::uint32_t>(fs.autoofs));
                    block_bytes += size;
                    if (block_bytes >= 65535) cg_error(108);
                }
            } else if (s.level() != 0 || (s.storage() != 0 && s.storage() != kStDirectMap)) {
                sym_write(sym, s);
                cg_fatal("deflocal: illegal local variable class.");
            }
        }
        sym_write(sym, s);
        chkabsadr(sym);
    }
    if (fs.autoofs & 1) --fs.autoofs;
    if (fs.autoofs < fs.minautoofs) fs.minautoofs = fs.autoofs;
    for (std::uint32_t d = decls; d != 0; d = snode_load(d).next()) {
        const std::uint32_t sym = snode_load(d).a();
        if (sym == 0) continue;
        const SymRec s = sym_load(sym);
        const std::uint32_t cls = s.storage() & kStorageClassMask;
        if (s.cls() == kClsObject && (cls == kStAuto || cls == kStNone) && s.init() != 0 &&
            !is_enum_constant(s))
            localinit(sym, s.init());
    }
    return fs.autoofs - start;
}

void remlocal(std::int32_t change) {
    fs.autoofs -= change;
}

namespace {

constexpr std::uint8_t kMovw = 1, kMov = 10, kAddw = 3, kIncw = 22, kDecw = 23, kOr = 17,
                       kPush = 60, kPop = 61, kBnz = 74, kDbnz = 90, kBr = 70;
constexpr std::uint32_t kMemDE = 4, kMemHL = 5;

// The copy of an aggregate's initial value, placed as data inside the code.
void copy_initial_value(std::uint32_t sym, std::uint32_t init) {
    const SymRec s = sym_load(sym);
    const std::uint32_t size = typesize(s.type());
    const std::uint32_t data = getlabel(), end = getlabel();
    // The copy addresses the variable in the frame.
    atvaraccessf = 1;
    cemit5(kPush, 1, HL, 0, 0);
    cemit5(kMovw, 29, AX, HL, 0);
    cemit5(kAddw, 22, AX, s.value(), sym);
    cemit5(kMovw, 30, HL, AX, 0);
    cemit5(kMovw, 23, DE, 0, data);
    const std::uint32_t loop = getlabel();
    if (size >= 256) {
        cemit5(kMovw, 1, BC, size, 0);
        genlabelo(loop, 0);
        cemit5(kMov, 8, kMemDE, 0, 0);
        cemit5(kMov, 9, kMemHL, 0, 0);
        cemit5(kIncw, 1, DE, 0, 0);
        cemit5(kIncw, 1, HL, 0, 0);
        cemit5(kDecw, 1, BC, 0, 0);
        cemit5(kMov, 0, A, C, 0);
        cemit5(kOr, 0, A, B, 0);
        cemit5(kBnz, 5, loop, 0, 0);
    } else {
        cemit5(kMov, 2, C, size, 0);
        genlabelo(loop, 0);
        cemit5(kMov, 8, kMemDE, 0, 0);
        cemit5(kMov, 9, kMemHL, 0, 0);
        cemit5(kIncw, 1, DE, 0, 0);
        cemit5(kIncw, 1, HL, 0, 0);
        cemit5(kDbnz, 4, C, 0, loop);
    }
    cemit5(kPop, 1, HL, 0, 0);
    cemit5(kBr, 5, end, 0, 0);
    genlabelo(data, 0);
    fs.atvarinit = 1;
    const std::uint32_t saved = inum;
    inum = 0;
    if (datainit(sym, init) != 0) cg_error(750);
    inum = saved;
    fs.atvarinit = 0;
    genlabelo(end, 0);
}

} // namespace

void localinit(std::uint32_t sym, std::uint32_t init) {
    if (enode_load(init).op() != kOpValue) {
        cg_error(750);
        return;
    }
    const std::uint32_t k = type_kind(sym_load(sym).type());
    if ((k >= kTyChar && k <= kTyBit) || k == kTyEnum || k == kTyPointer) {
        localassign(sym, enode_load(init).left());
        return;
    }
    if (const std::uint32_t e = aggregate_expression(sym_load(sym).type(), init); e != 0) {
        localassign(sym, e);
        return;
    }
    if (k == kTyStruct || k == kTyUnion || k == kTyArray) {
        copy_initial_value(sym, init);
        return;
    }
    cg_fatal("localinit: Illegal variable type");
}

void procend(std::uint32_t, const ProcPos& pos, std::uint32_t frame, std::uint32_t params,
             std::uint32_t rvar, std::uint32_t kvar) {
    const std::uint32_t code = blk().code_bits;
    OpRec begin = get_op(oprfile, pos.begin);
    if (fs.asm_flag && (code & 0x40)) begin.mode = static_cast<std::uint8_t>(begin.mode + 0x20);
    if (atvaraccessf == 0) {
        if (code & 0x400000) {
            frame = params = 0;
        } else if (fs.paracode[0].mode == 2) {
            cmodify(fs.pararec[0], 219, 2, 1, fs.paracode[0].op2, fs.paracode[0].op3);
            for (int i = 1; i <= 6; ++i)
                cmodify(fs.pararec[i], 219, 0, 0, 0, 0);
            kvar &= ~0xC0u;
            frame = params = 0;
        }
    }
    begin.op2 = frame;
    begin.op3 = params;
    for (std::uint32_t at : fs.releases)
        cmodify(at, 168, 0, frame, 0, 0);
    begin.flags = 0; // the begin record carries no register liveness
    put_op(oprfile, pos.begin, begin);
    OpRec entry = get_op(oprfile, pos.label);
    entry.op2 = rvar | (frame != 0 || params != 0 ? 8u : 0u);
    entry.op3 = kvar;
    entry.flags = (atvaraccessf == 0 ? 0x100000u : 0u) | (bitretflag ? 0x10000u : 0u) |
                  (noepilogueflag ? 0x20000u : 0u);
    put_op(oprfile, pos.label, entry);
    const std::uint32_t end = cemit5(203, entry.mode, entry.op1, entry.op2, entry.op3);
    OpRec e = get_op(oprfile, end);
    e.flags = entry.flags;
    put_op(oprfile, end, e);
}

} // namespace q3v::cg
