// Where the parameters and block variables of a static-model function live, and the eleven
// parameter-move images that replace the placeholders after the procedure's entry.
#include "compiler/codegen_static/areas.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/stores.h"

#include "compiler/core/messages.h"

#include <vector>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

// Arrival registers of the first three parameters, indexed by position and not by how many bytes
// or words came before: a byte in second place arrives in B even if the first was a word in AX.
constexpr std::int32_t kInByte[3] = {kA, kB, kH};
constexpr std::int32_t kInWord[3] = {kAX, kBC, kHL};

// What the first pass of paramalloc learns about a parameter and the second pass acts on. Skipped
// and refused parameters keep their entry, so the index of the later ones still names their
// arrival register.
struct Param {
    std::uint32_t sym = 0;
    Shape shape;
    bool skipped = false;  // 781 / 782: made static, no home
    bool refused = false;  // 784: made static
    std::int32_t work = 0; // fourth and later: the work bytes they arrive in
};

// Size in bytes as parameter passing counts it: 1 for the char kinds, the real size for a struct
// or union, and 2 for everything else.
std::uint32_t size_class(const Shape& v) {
    if (v.kind == kTyChar || v.kind == kTyUchar) return 1;
    if (v.kind == kTyStruct || v.kind == kTyUnion) return v.size;
    return 2;
}

// Bits are cleared before others are set, so a bit named in both masks ends up set. The record is
// loaded afresh, which keeps changes that other helpers have written meanwhile.
void set_storage(std::uint32_t sym, std::uint32_t set, std::uint32_t clear) {
    SymRec s = sym_load(sym);
    s.set_storage((s.storage() & ~clear) | set);
    sym_write(sym, s);
}

// Storage byte 1: a static variable from now on.
void make_static_byte(std::uint32_t sym) {
    // Replaces the whole low storage byte and keeps the higher bits; unlike param_to_static it
    // assigns no label.
    SymRec s = sym_load(sym);
    s.set_storage((s.storage() & ~0xFFu) | kStStatic);
    sym_write(sym, s);
}

// A parameter that found no home: a static variable with a label of its own.
void param_to_static(std::uint32_t sym) {
    SymRec s = sym_load(sym);
    // Dropping the register bit matters, since later tests take that bit to mean a register or
    // area home.
    s.set_storage((s.storage() | 0x01) & ~kStRegister);
    s.set_done2(getlabel());
    s.set_value(0);
    s.set_init(0);
    s.set_level(1);
    sym_write(sym, s);
}

// The 0x30 bits mark the symbol as living in an area, and its value then holds the location code
// that workalloc, commonalloc or the flash allocators returned.
void place(std::uint32_t sym, std::int32_t loc) {
    SymRec s = sym_load(sym);
    s.set_storage((s.storage() | 0x30) & ~kStTempArea);
    s.set_value(static_cast<std::uint32_t>(loc));
    sym_write(sym, s);
}

// Fills one placeholder image. The mode selects the kind of move and whether a byte or a word
// goes; a target of 0 is used where the symbol itself, or the mode, tells the destination.
void set_move(int i, std::uint8_t mode, std::int32_t from, std::uint32_t sym, std::int32_t to) {
    sf.paracode[i] =
        OpRec{219, mode, static_cast<std::uint32_t>(from), sym, static_cast<std::uint32_t>(to), 0};
}

// Records common bytes in use, one bit of kvar for each: two bytes at kCommon0 + 3 set bits 3 and
// 4, which is 0x18. The location must lie in the common area, or the shift count is wrong.
void common_bit(std::int32_t loc, std::uint32_t size) {
    for (std::uint32_t b = 0; b < size; ++b)
        sf.kvar |= 1u << (loc - kCommon0 + b);
}

// Returns the position of the definition record so that static_local can rewrite it once the
// initial data is known.
std::uint32_t define(std::uint32_t sym, std::uint32_t size) {
    const std::uint32_t pos = cemit5(206, 0, sym, 0, size);
    mark_placed(sym);
    return pos;
}

bool sreg(std::uint32_t sym) {
    return (sym_load(sym).storage() & kStSreg) != 0;
}

// The parameters of a list; the one void parameter of "(void)" is no parameter (placed as
// one, it took a home and an entry store of AX: in an interrupt function a common word).
std::vector<std::uint32_t> list_of(std::uint32_t plist) {
    std::vector<std::uint32_t> syms;
    for (std::uint32_t p = plist; p != 0; p = snode_load(p).next()) {
        const std::uint32_t sym = snode_load(p).a();
        if (sym == 0) continue;
        if (type_kind(sym_load(sym).type()) == kTyVoid) {
            // Marked as placed although it is dropped from the list, since no later step will see
            // it.
            mark_placed(sym);
            continue;
        }
        syms.push_back(sym);
    }
    return syms;
}

} // namespace

// The code that stores all register parameters at once, or 0: b byte and w word parameters
// among the first three, f free bytes at the top of the work area, s the -SM size.
std::uint32_t save_code_work(std::uint32_t b, std::uint32_t w, std::uint32_t f, std::uint32_t s,
                             bool common) {
    // Tests run from special to general, so their order matters: two bytes must be caught before
    // the test for any two parameters. A mix of three takes the code for three words and therefore
    // needs 6 free bytes, even if it holds fewer.
    const std::uint32_t n = b + w;
    if (b == 3 && f >= 3) return 175;
    if (w == 3 && f >= 6) return 177;
    if (b == 2 && w == 0 && f == 8) return 174;
    if (n == 2 && f == 8) return 176;
    if (n == 3 && f >= 6) return 177;
    // From here the parameters are split between the work area and the common area. Three words
    // need 6 bytes: with f = 4 two come from common, so s must be at least 2; with f = 2 four do,
    // so s must be at least 4.
    if (!common) return 0;
    if (s >= 1 && b == 3 && f == 2) return 232;
    if (s >= 2 && w == 3 && (f == 4 || f == 5)) return 233;
    if (s >= 4 && w == 3 && (f == 2 || f == 3)) return 234;
    if (s >= 2 && n == 3 && (f == 4 || f == 5)) return 233;
    if (s >= 4 && n == 3 && (f == 2 || f == 3)) return 234;
    return 0;
}

std::uint32_t save_code_common(std::uint32_t b, std::uint32_t w, std::uint32_t s) {
    // A mix is treated like words here too: one byte and one word with s = 3 would fill 3 bytes,
    // but code 182 asks for 4, so the result is 0 and the parameters are moved one by one.
    const std::uint32_t n = b + w;
    if (b == 3 && s >= 3) return 181;
    if (w == 3 && s >= 6) return 183;
    if (b == 2 && w == 0 && s >= 2) return 180;
    if (b == 0 && w == 2 && s >= 4) return 182;
    if (n == 2 && s >= 4) return 182;
    if (n == 3 && s >= 6) return 183;
    return 0;
}

// Works in two passes, because the choice of a joint save code needs the counts of byte and word
// parameters, and the free work bytes, before the first home is given out.
void paramalloc(std::uint32_t plist) {
    const std::vector<std::uint32_t> syms = list_of(plist);
    if (syms.empty()) {
        out_param(0, kNone, 0, 0);
        sf.smext_noparamf = 1;
        sf.paracode[0] = OpRec{219, 40, 0, 0, 0, 0};
        return;
    }
    std::vector<Param> ps;
    std::uint32_t nreg = 0, ntemp = 0, nb = 0, nw = 0, ntemp3 = 0;
    bool full = false;
    for (std::size_t i = 0; i < syms.size(); ++i) {
        Param p;
        p.sym = syms[i];
        p.shape = shape_of(p.sym);
        const SymRec s = sym_load(p.sym);
        if (s.storage() & kStRegister) ++nreg;
        if (s.storage() & kStTempArea) ++ntemp;
        const std::uint32_t k = p.shape.kind;
        // A struct or union is accepted only when it fits a byte or word register.
        if ((k == kTyStruct || k == kTyUnion) && p.shape.size != 1 && p.shape.size != 2) {
            cg_error(782, sym_name(p.sym).c_str());
            make_static_byte(p.sym);
            p.skipped = true;
        } else if (k == kTyEtc) {
            cg_error(781);
            make_static_byte(p.sym);
            p.skipped = true;
        } else {
            const std::uint32_t sz = size_class(p.shape);
            if (i == 0) (sz == 1 ? sf.smext_1staf : sf.smext_1staxf) = 1;
            // Only the first three arrive in registers, so only they count towards the save codes;
            // later ones have their arrival bytes in the work area reserved here.
            if (i < 3) {
                (sz == 1 ? nb : nw) += 1;
                if (s.storage() & kStTempArea) ++ntemp3;
            } else if (!full) {
                Shape w = p.shape;
                w.size = sz;
                p.work = workalloc(w, 9, 0);
                // The flag stays set: after the first parameter that finds no work bytes, all
                // later ones that reach this check are refused, even one small enough to fit.
                if (p.work == 0) full = true;
            }
            if (i >= 3 && full) {
                cg_error(784, sym_name(p.sym).c_str());
                make_static_byte(p.sym);
                p.refused = true;
            }
        }
        ps.push_back(p);
    }
    const bool zm = zm_level() != 0;
    std::uint32_t code = 0;
    // A joint save is possible only when no parameter asks for a register. The work area form also
    // needs the common area in use or each counted register parameter to be marked for the
    // temporary area.
    if (nreg == 0 && zm && zd_given() && (sf.commonuseflag || ntemp3 == nb + nw)) {
        // Measured after the first pass, so the bytes reserved for the fourth and later parameters
        // are already taken off.
        const std::uint32_t f = getfreeworksize();
        code = save_code_work(nb, nw, f, sm_size(), sf.commonuseflag != 0);
    } else if (nreg == 0 && ntemp == 0 && zd_given()) {
        code = save_code_common(nb, nw, sm_size());
    }
    // The second parameter arrives in B or BC and the third in H or HL, so those pairs no longer
    // count as free on entry.
    if (ps.size() == 2) sf.smext_bcfreef = 0;
    if (ps.size() >= 3) sf.smext_bcfreef = sf.smext_hlfreef = 0;

    const std::size_t n = ps.size() < 9 ? ps.size() : 9;
    for (std::size_t i = 0; i < n; ++i) {
        const Param& p = ps[i];
        const int slot = static_cast<int>(i);
        if (p.skipped) continue;
        const std::uint32_t sz = size_class(p.shape);
        define(p.sym, sz);
        const SymRec s = sym_load(p.sym);
        const std::uint32_t name = s.name(), kind = p.shape.kind;
        const bool word = sz != 1;
        std::int32_t loc = 0;
        if (i < 3) {
            const std::int32_t in = word ? kInWord[i] : kInByte[i];
            Shape v = p.shape;
            v.size = sz;
            std::int32_t r = 0;
            // A register home is tried first, then the work area, then the common area; a static
            // variable is the last resort.
            if ((s.storage() & kStRegister) && sz < 4) r = regvar(v, true);
            if (r != 0) {
                set_move(slot, r == kDE ? 21 : r == kD ? 22 : 23, in, p.sym, 0);
                // Loaded again instead of writing back s, which is a const copy from before the
                // allocation.
                SymRec t = sym_load(p.sym);
                t.set_value(static_cast<std::uint32_t>(r));
                t.set_storage(t.storage() & ~kStTempArea);
                sym_write(p.sym, t);
            } else if ((loc = workalloc(v, 18, code)) != 0) {
                mark_realwork(loc, sz);
                // With a joint save code, one record in slot 0 stands for the moves of all
                // register parameters. Each of them writes the same record again but still gets a
                // location of its own from place.
                if (code != 0)
                    sf.paracode[0] = OpRec{219, 57, code, 0, 0, 0};
                else
                    set_move(slot, word ? 19 : 20, in, p.sym, loc);
                place(p.sym, loc);
            } else if ((loc = commonalloc(v, true, code)) != 0) {
                if (code != 0)
                    sf.paracode[0] = OpRec{219, 57, code, 0, 0, 0};
                else
                    set_move(slot, word ? 19 : 20, in, p.sym, loc);
                // Common bytes are noted in kvar, whereas work bytes go through mark_realwork.
                common_bit(loc, sz);
                place(p.sym, loc);
            } else {
                const bool sd = sreg(p.sym);
                param_to_static(p.sym);
                // The target is 0 because the symbol now has its own label. Modes 16 and 17 serve
                // short-direct symbols and 11 and 12 the others, the word form first.
                set_move(slot, sd ? (word ? 16 : 17) : (word ? 11 : 12), in, p.sym, 0);
            }
            // Reports the register of arrival, not the home chosen above.
            out_param(name, in, 0, kind);
            continue;
        }
        // It had no arrival bytes, so there is nothing to move: it only gets a label.
        if (p.refused) {
            param_to_static(p.sym);
            continue;
        }
        Shape v = p.shape;
        v.size = sz;
        // Such a parameter stays in the work bytes it arrived in, so no move is written. Otherwise
        // it is copied out to the common area or, failing that, to a static variable.
        if (sf.commonuseflag || (s.storage() & kStTempArea)) {
            mark_realwork(p.work, sz);
            place(p.sym, p.work);
        } else if ((loc = commonalloc(v, true, 0)) != 0) {
            set_move(slot, word ? 55 : 56, p.work, p.sym, loc);
            common_bit(loc, sz);
            place(p.sym, loc);
        } else {
            const bool sd = sreg(p.sym);
            param_to_static(p.sym);
            set_move(slot, sd ? (word ? 53 : 54) : (word ? 50 : 51), p.work, p.sym, 0);
        }
        // Words are reported 32 above their work location, which tells them from bytes at the same
        // place.
        out_param(name, p.work + (word ? 32 : 0), 0, kind);
    }
    if (n < 11) sf.paracode[n] = OpRec{219, 40, 0, 0, 0, 0};
}

// This convention passes at most two parameters, the first in A or AX and the second in E or DE.
// Each ends up in a register or as a static variable; the work and common areas are not tried.
void mxparamalloc(std::uint32_t plist) {
    const std::vector<std::uint32_t> syms = list_of(plist);
    if (syms.empty()) {
        out_param(0, kNone, 0, 0);
        return;
    }
    for (std::size_t i = 0; i < syms.size(); ++i) {
        const std::uint32_t sym = syms[i];
        const Shape v = shape_of(sym);
        if (i >= 2) {
            cg_error(784, sym_name(sym).c_str());
            make_static_byte(sym);
            continue;
        }
        if (v.kind == kTyLong || v.kind == kTyUlong || v.kind == kTyStruct || v.kind == kTyUnion) {
            cg_error(782, sym_name(sym).c_str());
            make_static_byte(sym);
            continue;
        }
        if (v.kind == kTyEtc) {
            cg_error(781);
            make_static_byte(sym);
            continue;
        }
        const std::uint32_t sz = size_class(v);
        const bool word = sz != 1;
        // Comes after the refusals, so a refused parameter gets no definition record from here.
        define(sym, sz);
        const SymRec s = sym_load(sym);
        const std::int32_t in = i == 0 ? (word ? kAX : kA) : (word ? kDE : kE);
        const bool reg = (s.storage() & kStRegister) != 0;
        std::int32_t r = 0;
        std::int32_t shown = in;
        // Alone, the parameter can move freely into DE or E, as nothing else arrives there.
        if (reg && syms.size() == 1) {
            r = regvar(v, false);
            if (r != 0) set_move(0, word ? 21 : 23, in, 0, 0);
        } else if (reg && i == 0 && !word && size_class(shape_of(syms[1])) == 1) {
            r = regvar(v, true);
            if (r != 0) set_move(0, 24, kA, 0, 0);
        } else if (reg && i == 1) {
            // The second parameter is already where a register variable lives, so no move is
            // written and only the reported register changes.
            r = regvar(v, false);
            if (r != 0) shown = r;
        }
        if (r != 0) {
            SymRec t = sym_load(sym);
            t.set_value(static_cast<std::uint32_t>(r));
            sym_write(sym, t);
        } else {
            const bool sd = sreg(sym);
            param_to_static(sym);
            set_move(static_cast<int>(i), sd ? (word ? 16 : 17) : (word ? 11 : 12), in, sym, 0);
        }
        out_param(s.name(), shown, 0, v.kind);
    }
    // The closing mode 40 record goes behind the slots of the one or two parameters that were
    // passed.
    const std::size_t n = syms.size() < 2 ? syms.size() : 2;
    sf.paracode[n] = OpRec{219, 40, 0, 0, 0, 0};
}

void flashparamalloc(std::uint32_t plist) {
    const std::vector<std::uint32_t> syms = list_of(plist);
    if (syms.empty()) out_param(0, kNone, 0, 0);
    for (const std::uint32_t sym : syms) {
        const Shape v = shape_of(sym);
        // Done before the checks, so that a refused parameter counts as placed too.
        mark_placed(sym);
        if (v.kind == kTyEtc) {
            cg_error(795, sym_name(sym).c_str());
            continue;
        }
        define(sym, size_class(v));
        const std::int32_t code = fargalloc(v);
        if (code < 0) {
            cg_error(795, sym_name(sym).c_str());
            continue;
        }
        // A result of 0 is reported, yet the symbol still gets location 46, so later code finds it
        // in an area.
        if (code == 0) {
            cg_error(794, sym_name(sym).c_str());
            place(sym, 46);
            continue;
        }
        // Location 46 is the one for a word, arriving in AX; any other positive code is a byte
        // arriving in A.
        const bool word = code == 46;
        set_move(0, word ? 19 : 20, word ? kAX : kA, sym, code);
        place(sym, code);
        out_param(sym_load(sym).name(), word ? kAX : kA, 0, v.kind);
    }
}

namespace {

// A block variable declared register carries no storage class of its own (nor does one the
// front end took the register bit from again): it is an automatic one.
bool block_variable(const SymRec& s) {
    const std::uint32_t sc = s.storage() & core::kStorageClassMask, st = s.storage();
    if (sc == kStAuto) return true;
    // With no storage class, a symbol at level 0 or one tied to a special function register or
    // direct map is not automatic.
    if (sc != kStNone || s.level() == 0 || (st & (kStSfrMask | kStDirectMap))) return false;
    // Placed in an area (0x30), or never a short-direct variable.
    return !(st & kStSreg) || (st & kStRegister);
}

// A static block variable: its label, and its initial value as data.
void static_local(std::uint32_t sym, std::uint32_t def, std::uint32_t size) {
    // The label is written before the data, so the symbol already has it when datainit runs.
    SymRec s = sym_load(sym);
    s.set_done2(getlabel());
    sym_write(sym, s);
    if (s.init() != 0) {
        // The counter starts at 0 for this variable; what it holds after datainit goes into the
        // definition record beside the size.
        inum = 0;
        if (datainit(sym, s.init()) != 0) cg_error(751);
        cmodify(def, 206, 0, sym, inum, size);
    }
}

// The second pass of a block: automatic variables left outside the areas become static;
// initialised ones get their values at run time.
void second_pass(std::uint32_t list, bool to_static) {
    for (std::uint32_t d = list; d != 0; d = snode_load(d).next()) {
        const std::uint32_t sym = snode_load(d).a();
        if (sym == 0) continue;
        SymRec s = sym_load(sym);
        if (s.cls() != kClsObject || !block_variable(s)) continue;
        // A variable with a register or area home carries the register bit, so only those left
        // without a home change class here.
        if (to_static && !(s.storage() & kStRegister)) {
            s.set_storage((s.storage() & ~0x02u) | 0x01);
            TypRec t = typ_load(s.type());
            t.set_kind(t.kind() & ~kTqConst);
            typ_write(s.type(), t);
        }
        const std::uint32_t init = s.init();
        // The initial value is taken off the symbol and written back before localinit runs, so it
        // is handled once, as run-time code.
        s.set_init(0);
        sym_write(sym, s);
        if (init != 0) localinit(sym, init);
    }
}

} // namespace

// Gives each variable of a block its home, trying a register if asked for, then the work area,
// then the common area, then static storage. It returns 0 in every case; failures are reported
// through messages.
std::int32_t deflocal(std::uint32_t list) {
    sf.block_static = 0;
    for (std::uint32_t d = list; d != 0; d = snode_load(d).next()) {
        const std::uint32_t sym = snode_load(d).a();
        if (sym == 0) continue;
        const Shape v = shape_of(sym);
        const std::uint32_t def = define(sym, v.size);
        SymRec s = sym_load(sym);
        std::uint32_t sc = s.storage() & core::kStorageClassMask;
        if (block_variable(s)) sc = kStAuto;
        if (s.cls() == kClsObject && sc != kStExtern) {
            if (s.storage() & kStRegister) {
                const std::int32_t r = regvar(v, false);
                if (r != 0) {
                    s.set_value(static_cast<std::uint32_t>(r));
                    // The temporary-area bit is cleared here because the continue skips the common
                    // clean-up at the end of the loop.
                    s.set_storage(s.storage() & ~kStTempArea);
                    sym_write(sym, s);
                    continue;
                }
            }
            if (sc == kStStatic) {
                static_local(sym, def, v.size);
            } else if (sc == kStAuto) {
                std::int32_t loc = workalloc(v, 20, 0);
                if (loc == 0) {
                    loc = commonalloc(v, false, 0);
                    if (loc != 0) common_bit(loc, v.size);
                }
                if (loc != 0) {
                    place(sym, loc);
                } else {
                    s.set_value(0);
                    s.set_done2(getlabel());
                    // Without the register bit, second_pass will recognise the variable as
                    // homeless and make it static.
                    s.set_storage(s.storage() & ~kStRegister);
                    sym_write(sym, s);
                    // Totals the static bytes of this block, checked after each addition: 65000
                    // and then 600 give 65600, which raises message 108.
                    sf.block_static += v.size;
                    if (sf.block_static >= 65535) cg_error(108);
                }
            } else if (!(s.storage() & (kStSreg | kStSfrMask)) &&
                       (s.level() != 0 || (s.storage() != 0 && s.storage() != 512))) {
                cg_check("placement", "deflocal: illegal local variable class.");
            }
        }
        // Works on a fresh copy of the symbol, since place and static_local may have changed the
        // record behind s.
        set_storage(sym, 0, kStTempArea);
        chkabsadr(sym);
    }
    // Runs only when the whole list has been through the loop, so initialising code is generated
    // against final locations.
    second_pass(list, true);
    return 0;
}

std::int32_t flashlocal(std::uint32_t list) {
    for (std::uint32_t d = list; d != 0; d = snode_load(d).next()) {
        const std::uint32_t sym = snode_load(d).a();
        if (sym == 0) continue;
        const Shape v = shape_of(sym);
        const std::uint32_t def = define(sym, v.size);
        const SymRec s = sym_load(sym);
        const bool object = s.cls() == kClsObject;
        if (object && (s.storage() & core::kStorageClassMask) == kStStatic) {
            static_local(sym, def, v.size);
        } else if (object && block_variable(s)) {
            // A register variable too: its register word would name a pair (0: AX).
            const std::int32_t code = fregalloc(v);
            // A negative code leaves the variable without a location. A code of 0 is reported as
            // well, but the comma expression then yields kFlash0 so that the symbol still gets a
            // place.
            if (code < 0)
                cg_error(797, sym_name(sym).c_str());
            else
                place(sym, code == 0 ? (cg_error(796, sym_name(sym).c_str()), kFlash0) : code);
        }
        set_storage(sym, 0, kStTempArea);
        chkabsadr(sym);
    }
    // False keeps the variables automatic; this pass then only generates their initialisation.
    second_pass(list, false);
    return 0;
}

// Homes handed out by deflocal and flashlocal are not taken back here.
void remlocal(std::int32_t) {}

} // namespace q3v::cgs
