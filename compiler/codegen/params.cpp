// Where each parameter of the function being translated lives, its information record, and
// the parameter placeholders the output pass expands into the prologue's moves.
#include "compiler/codegen/gen.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"

#include <utility>
#include <vector>

namespace q3v::cg {

using namespace q3v::core;

namespace {

constexpr std::uint8_t kPlaceholder = 219;
constexpr std::int32_t kOnStack = -1;

struct Param {
    std::uint32_t sym = 0;
    std::uint32_t kind = 0;  // type kind
    std::uint32_t size = 0;  // as passed
    std::uint32_t stack = 0; // on the stack, even
};

std::vector<Param> params_of(std::uint32_t plist) {
    std::vector<Param> out;
    for (std::uint32_t d = plist; d != 0; d = snode_load(d).next()) {
        Param p;
        p.sym = snode_load(d).a();
        if (p.sym == 0) continue;
        const std::uint32_t type = sym_load(p.sym).type();
        p.kind = type_kind(type);
        p.size =
            p.kind == kTyArray ? 2 : (p.kind == kTyVoid || p.kind == kTyEtc ? 0 : typesize(type));
        p.stack = (p.size + 1) & ~1u;
        out.push_back(p);
    }
    return out;
}

std::uint32_t base_offset() {
    return fs.cur_qual & kFnBanked ? 10 : 4;
}

struct Placer {
    std::uint32_t ofs = 0, info = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> queue; // (code, stack offset)
    Placer() : ofs(base_offset()), info(base_offset() - 2) {}
};

// The records every parameter starts with; false for void and "..." (not placed).
bool begin_param(const Param& p, Placer& pl) {
    mark_placed(p.sym);
    if (p.kind == kTyVoid) {
        out_param(0, kOnStack, 0, 0);
        return false;
    }
    if (p.kind == kTyEtc) {
        out_param(0, kOnStack, pl.info, kTyEtc);
        return false;
    }
    cemit5(206, 0, p.sym, 0, p.size);
    return true;
}

void info(const Param& p, std::int32_t reg, std::uint32_t offset) {
    out_param(sym_load(p.sym).name(), reg, offset, p.kind);
}

void set_storage(std::uint32_t sym, std::uint32_t add, std::uint32_t clear, std::uint32_t value) {
    SymRec s = sym_load(sym);
    s.set_storage((s.storage() & ~clear) | add);
    s.set_value(value);
    sym_write(sym, s);
}

// The code recorded for a short-direct slot: byte slots as they are, word slots 48-55 and
// the four-byte slot as the even byte code of their first byte.
std::uint32_t slot_record(std::int32_t c) {
    if (c >= 48 && c <= 55) return static_cast<std::uint32_t>(32 + 2 * (c - 48));
    if (c == 150) return 44;
    return static_cast<std::uint32_t>(c);
}
bool four_byte(std::int32_t c) {
    return c >= 144 && c <= 151;
}
bool word_slot(std::int32_t c) {
    return c >= 48 && c <= 55;
}

// A parameter placed in a short-direct slot: the first arrives in a register, later ones
// are copied from the stack.
void slot_param(const Param& p, std::int32_t c, bool first, Placer& pl) {
    const std::uint32_t code = slot_record(c);
    set_storage(p.sym, kStRegister | kStSreg, 0, code);
    if (first) {
        fs.paracode[0].op1 = four_byte(c) ? 6 : word_slot(c) ? 5 : 4;
        info(p, four_byte(c) ? AXBC : word_slot(c) ? AX : X, 0);
    } else {
        pl.queue.emplace_back(static_cast<std::uint32_t>(c), pl.ofs);
        if (four_byte(c))
            fs.kvar |= 0xC0;
        else
            fs.kvar |= 1u << ((code - 32) / 2);
        if (c == 45 && fs.paracode[0].op1 == 4 && pl.queue.size() == 1) fs.paracode[0].op1 = 5;
        const std::uint32_t n = four_byte(c) ? 4 : 2;
        fs.parastacksize += n;
        info(p, kOnStack, pl.info);
        pl.info += n;
    }
    pl.ofs += four_byte(c) ? 4 : 2;
}

// Copy placeholders from slot 1 on.
std::uint32_t write_copies(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& q,
                           std::uint32_t from) {
    std::uint32_t i = from;
    auto put = [&](std::uint8_t mode, std::uint32_t a, std::uint32_t b) {
        if (i < 11) fs.paracode[i] = OpRec{kPlaceholder, mode, a, b, 0, 0};
        ++i;
    };
    for (const auto& [c, ofs] : q) {
        const auto code = static_cast<std::int32_t>(c);
        if (c == L)
            put(6, ofs, 0);
        else if (c == H)
            put(7, ofs, 0);
        else if (c == HL)
            put(8, ofs, ofs + 1);
        else if (four_byte(code))
            put(5, 44, ofs), put(5, 46, ofs + 2);
        else if (word_slot(code))
            put(5, slot_record(code), ofs);
        else
            put(4, c, ofs);
    }
    return i;
}

std::uint32_t defparam_noauto(const std::vector<Param>& ps) {
    std::uint32_t n = 0, chars = 0, words = 0, fours = 0;
    std::vector<std::uint32_t> shape;
    for (const Param& p : ps) {
        if (p.kind == kTyVoid || p.kind == kTyEtc) continue;
        ++n;
        chars += p.size == 1;
        words += p.size == 2;
        fours += p.size == 4;
        shape.push_back(p.size);
    }
    int flag = (n == 1 || fours != 0 || (n == 2 && chars == 2)) ? 1 : 0;
    const bool ccw = shape.size() >= 3 && shape.size() <= 4 && shape[0] == 1 && shape[1] == 1 &&
                     shape[2] == 2 && (shape.size() == 3 || shape[3] == 2);
    fs.paracode[0] = OpRec{kPlaceholder, 1, 1, 0, 0, 0};
    Placer pl;
    bool first = true;
    std::uint32_t index = 0;
    for (const Param& p : ps) {
        if (p.kind == kTyEtc) cg_error(723);
        if (!begin_param(p, pl)) continue;
        const int use = ccw && index < 2 ? 0 : flag;
        std::int32_t c = noaalloc(p.sym, use);
        if (c == 0) {
            cg_error(705);
            set_storage(p.sym, kStRegister | kStSreg, 0, 32);
        } else if (c == -1) {
            cg_error(723);
        } else if (c == L || c == H || c == HL) {
            set_storage(p.sym, kStRegister, 0, static_cast<std::uint32_t>(c));
            if (first) {
                fs.paracode[0].op1 = n == 1 ? 7 : 2;
                info(p, c == HL ? AX : X, 0);
            } else {
                pl.queue.emplace_back(static_cast<std::uint32_t>(c), pl.ofs);
                fs.parastacksize += 2;
                info(p, kOnStack, pl.info);
                pl.info += 2;
            }
            pl.ofs += 2;
        } else {
            slot_param(p, c, first, pl);
            first = false;
            flag = 1;
            ++index;
            continue;
        }
        if (c == 0 || c == -1) pl.ofs += p.size == 4 ? 4 : 2;
        first = false;
        flag = 1;
        ++index;
    }
    auto& q = pl.queue;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < q.size(); ++i)
            if (q[i].first < 32 && q[i].first < q[i + 1].first) {
                std::swap(q[i], q[i + 1]);
                swapped = true;
            }
    }
    const std::uint32_t end = write_copies(q, 1);
    if (end >= 3 && end <= 11) {
        OpRec& h = fs.paracode[end - 2];
        OpRec& l = fs.paracode[end - 1];
        if (h.mode == 7 && l.mode == 6) {
            h.mode = 8;
            h.op2 = h.op1;
            h.op1 = l.op1;
            l.mode = 0;
        }
    }
    fs.paracode[0].op2 = n;
    return 0;
}

std::uint32_t defparam_reg(const std::vector<Param>& ps) {
    const std::uint32_t code = blk().code_bits;
    bool all_reg = true;
    std::uint32_t total = 0;
    for (const Param& p : ps) {
        if (p.kind == kTyVoid) continue;
        if (p.kind == kTyEtc || !(sym_load(p.sym).storage() & kStRegister)) {
            all_reg = false;
            break;
        }
        total += p.size;
    }
    if (all_reg && FLocal == 0 && (((code & 0x10) && total < 7) || total < 3)) {
        hl_regreset();
        return defparam_noauto(ps);
    }
    fs.paracode[0] = OpRec{kPlaceholder, 2, 1, 0, 0, 0};
    Placer pl;
    bool first = true;
    for (const Param& p : ps) {
        if (!begin_param(p, pl)) continue;
        std::int32_t c = 0;
        if ((sym_load(p.sym).storage() & kStRegister) && (code & 0x10)) c = kregalloc(p.sym, 12);
        if (c > 0) {
            slot_param(p, c, first, pl);
        } else {
            set_storage(p.sym, 0, kStRegister, pl.ofs);
            if (first && (p.stack == 2 || p.stack == 4)) {
                set_storage(p.sym, 0, 0, pl.ofs - base_offset());
                fs.paracode[0].op1 = p.stack == 2 ? 2 : 3;
                const bool byte = p.kind == kTyChar || p.kind == kTyUchar;
                info(p, p.stack == 4 ? AXBC : byte ? X : AX, 0);
            } else {
                fs.parastacksize += p.stack;
                info(p, kOnStack, pl.info);
                pl.info += p.stack;
            }
            pl.ofs += p.stack;
        }
        first = false;
    }
    std::uint32_t copies = 0;
    for (const auto& e : pl.queue)
        copies += four_byte(static_cast<std::int32_t>(e.first)) ? 2 : 1;
    fs.paracode[0].op2 = copies;
    write_copies(pl.queue, 1);
    return pl.ofs - base_offset();
}

std::uint32_t defparam_flashf(const std::vector<Param>& ps) {
    Placer pl;
    for (const Param& p : ps) {
        if (p.kind == kTyEtc) cg_error(795);
        if (!begin_param(p, pl)) continue;
        std::int32_t c = fargalloc(p.sym);
        if (c == -1) {
            cg_error(795);
            continue;
        }
        if (c == 0) {
            cg_error(794);
            c = 132;
        }
        if (c == 132) fs.paracode[0] = OpRec{kPlaceholder, 25, 13, 0, 0, 0};
        if (c == 139) fs.paracode[0] = OpRec{kPlaceholder, 25, 12, 0, 0, 0};
        info(p, c == 139 ? AX : A, 0);
        set_storage(p.sym, kStSreg, kStRegister, 132);
    }
    return 0;
}

// Norec and mxcall functions, and every function while code-word bit 0x400000 is set.
std::uint32_t defparam_other(const std::vector<Param>& ps) {
    const std::uint32_t attr = fs.cur_qual, code = blk().code_bits;
    const int rk = attr & kFnNorec ? 1 : attr & kFnMxcall ? 4 : 0;
    const bool noauto = (attr & kFnNoauto) != 0;
    int several = 0;
    if (rk != 0) {
        int count = 0;
        for (const Param& p : ps)
            if ((p.kind >= kTyChar && p.kind <= kTyUint) || p.kind == kTyArray ||
                (p.kind == kTyPointer && !is_bank_ptr(sym_load(p.sym).type())))
                ++count;
        several = count > 1;
    }
    Placer pl;
    std::uint32_t extra = 0;
    bool any_stack = false, first = true;
    std::vector<std::uint32_t> on_stack;
    auto kslot = [&](const Param& p) {
        const std::int32_t c = kregalloc(p.sym, 12);
        if (c == 0) {
            cg_error(705);
            set_storage(p.sym, kStRegister | kStSreg, 0, 32);
        } else if (c == -1) {
            cg_error(723);
        } else {
            set_storage(p.sym, kStRegister | kStSreg, 0, slot_record(c));
            extra += four_byte(c) ? 4 : (word_slot(c) || (c % 2) == 0) ? 2 : 0;
            info(p, static_cast<std::int32_t>(slot_record(c)), 0);
        }
    };
    for (const Param& p : ps) {
        if (p.kind == kTyEtc && (rk != 0 || noauto)) cg_error(723);
        if (!begin_param(p, pl)) continue;
        if (rk != 0) {
            std::int32_t c = nargalloc(p.sym, several, rk);
            if (c == 0) {
                cg_error(705);
                c = 64;
            }
            if (c == -1) {
                cg_error(723);
            } else if (c == DE || c == E) {
                set_storage(p.sym, kStRegister, 0, static_cast<std::uint32_t>(c));
                if (!several) fs.norecpreg = static_cast<std::uint32_t>(c), fs.norecsymp = p.sym;
                info(p, c, 0);
            } else if (c == 141 || c == 136) {
                set_storage(p.sym, kStSreg, kStRegister, static_cast<std::uint32_t>(c));
                if (several) fs.norecpreg = static_cast<std::uint32_t>(c), fs.norecsymp = p.sym;
                info(p, c == 136 ? A : AX, 0);
            } else {
                if (c >= 64 && c <= 70) fs.pvar |= 1u << ((c - 64) / 2);
                set_storage(p.sym, kStSreg, kStRegister, static_cast<std::uint32_t>(c));
                info(p, c, 0);
            }
        } else if (noauto) {
            const std::int32_t r = regvar(p.sym, first ? 1 : 0);
            if (r > 0) {
                set_storage(p.sym, kStRegister, 0, static_cast<std::uint32_t>(r));
                fs.naparamhl = 1;
                extra += 2;
                info(p, r, 0);
            } else {
                kslot(p);
            }
        } else if ((sym_load(p.sym).storage() & kStRegister) && (code & 0x10)) {
            kslot(p);
        } else {
            set_storage(p.sym, 0, kStRegister, pl.ofs);
            on_stack.push_back(p.sym);
            info(p, kOnStack, pl.info);
            pl.info += p.stack;
            pl.ofs += p.stack;
            any_stack = true;
        }
        first = false;
    }
    for (std::uint32_t sym : on_stack) {
        SymRec s = sym_load(sym);
        s.set_value(s.value() + extra);
        sym_write(sym, s);
    }
    return any_stack ? pl.ofs + extra - base_offset() : 0;
}

} // namespace

std::uint32_t defparam(std::uint32_t plist) {
    const std::vector<Param> ps = params_of(plist);
    const std::uint32_t attr = fs.cur_qual;
    if (attr & kFnFlashf) return defparam_flashf(ps);
    if (!(blk().code_bits & 0x400000)) {
        if (attr & kFnNoauto) return defparam_noauto(ps);
        if (!(attr & (kFnNorec | kFnMxcall))) return defparam_reg(ps);
    }
    return defparam_other(ps);
}

} // namespace q3v::cg
