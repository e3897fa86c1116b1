// Arguments passed in registers and short-direct bytes: noauto callees and register-declared
// parameters (_@KREG12-15, built in _@NRAT00-03 while the caller's own parameters live
// there), norec and mxcall callees (A/AX, E/DE, _@NRARG0-3) and flashf callees (A or AX).
#include "compiler/codegen/calls.h"

#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

#include <algorithm>
#include <vector>

namespace q3v::cg {

using namespace core;
using namespace op;

namespace {

// Slot codes of kregslot.
constexpr std::uint32_t kSlotNone = 0, kSlotRefused = 127, kSlotHlWord = 3, kSlotHlByte = 22,
                        kSlotWord12 = 54, kSlotWord14 = 55, kSlotLong = 150;
// Slot codes of nrslot besides the registers and the _@NRARG words.
constexpr std::int32_t kNrNone = -1, kNrRefused = 127;

std::uint32_t code_bits() {
    return blk().code_bits;
}

bool struct_kind(std::uint32_t k) {
    return k == kTyStruct || k == kTyUnion;
}

bool address_kind(std::uint32_t k) {
    return k == kTyPointer || k == kTyArray || k == kTyFunc;
}

void to_int(ENode* arg) {
    if (!address_kind(cg_basename(arg))) conv2int(arg);
}

void to_char(ENode* arg) {
    const std::uint32_t k = cg_basename(arg);
    if (k != kTyChar && k != kTyUchar) conv2char(arg);
}

// The type a slot is chosen for: the prototype's entry, else the argument's own.
std::uint32_t slot_type(std::uint32_t ptype, ENode* arg) {
    if (ptype == 0) return n_type(arg);
    const std::uint32_t k = type_kind(ptype);
    return k == kTyEtc || k == kTyVoid ? n_type(arg) : ptype;
}

// Converts to the parameter type unless it is "..." or void, or an array given a pointer.
void cast_to_param(ENode* arg, std::uint32_t ptype) {
    if (ptype == 0) return;
    const std::uint32_t pk = type_kind(ptype);
    if (pk == kTyEtc || pk == kTyVoid) return;
    if (pk == kTyArray && type_kind(n_type(arg)) == kTyPointer) return;
    if (!same_shape(ptype, arg)) cg_cast(arg, ptype, 0);
}

// Without a prototype a bit or bit-field travels as char, an unsigned bit-field as int.
void default_promotion(ENode* arg) {
    const std::uint32_t k = cg_basename(arg);
    if (k == kTyBit || k == kTyField) conv2char(arg);
    if (k == kTyUfield) conv2int(arg);
}

bool has_prototype_entry(std::uint32_t ptype) {
    if (ptype == 0) return false;
    const std::uint32_t k = type_kind(ptype);
    return k != kTyEtc && k != kTyVoid;
}

bool four_bytes(ENode* arg) {
    const std::uint32_t k = cg_basename(arg);
    return k == kTyLong || k == kTyUlong || (k >= kTyFloat && k <= kTyLdouble) ||
           (k == kTyPointer && is_bank_ptr(n_type(arg)));
}

bool is_byte(ENode* arg) {
    const std::uint32_t k = cg_basename(arg);
    return k == kTyChar || k == kTyUchar;
}

// The short-direct bytes saved around an argument that contains a call: (word, code) items.
struct Save {
    bool word;
    std::uint32_t code;
};
std::vector<Save> saves_above(std::uint32_t slot, int build) {
    const std::uint32_t d = build == 1 ? kNrat00 - kKreg12 : 0;
    switch (slot) {
    case kSlotHlWord:
    case kSlotHlByte:
        return {{true, kKreg12 + d}, {true, kKreg14 + d}};
    case kKreg12:
        return {{false, kKreg13 + d}, {true, kKreg14 + d}};
    case kKreg13:
    case kSlotWord12:
        return {{true, kKreg14 + d}};
    case kKreg14:
        return {{false, kKreg15 + d}};
    default:
        return {};
    }
}

void save(const std::vector<Save>& items) {
    for (const Save& s : items) {
        if (s.word)
            cemit5(kMovw, 4, AX, 0, s.code);
        else
            cemit5(kMov, 5, A, 0, s.code);
        cemit3(kPush, 1, AX);
    }
}

void restore(const std::vector<Save>& items) {
    for (std::size_t i = items.size(); i-- > 0;) {
        cemit3(kPop, 1, AX);
        if (items[i].word)
            cemit5(kMovw, 9, AX, 0, items[i].code);
        else
            cemit5(kMov, 12, A, 0, items[i].code);
    }
}

std::uint32_t pushed_size(ENode* arg) {
    const std::uint32_t k = cg_basename(arg);
    if (arg->w[0] == kOpStr || k == kTyArray || k == kTyFunc) return 2;
    return (typesize(n_type(arg)) + 1) & ~1u;
}

void naparam_at(ENode* elem, std::uint32_t n, std::uint32_t plist, RegArgState& st) {
    if (elem == nullptr || st.refused) return;
    ENode* arg = arg_expr(elem);
    const std::uint32_t ptype = param_type(plist, n);
    const std::uint32_t slot = kregslot(slot_type(ptype, arg), st, true);
    if (slot == kSlotNone || slot == kSlotRefused) {
        cg_error(slot == kSlotNone ? 705 : 723);
        st.refused = true;
        return;
    }
    if (ENode* next = arg_next(elem)) {
        if (st.pair[0] == 0) st.pair[0] = 2;
        naparam_at(next, n + 1, plist, st);
    }
    std::vector<Save> saved;
    if (hascall(elem->w[3]) && !(code_bits() & 0x200)) saved = saves_above(slot, st.build);
    save(saved);
    cg_exp(arg);
    fold_offset(arg, "naparam: Illegal offset");
    cast_to_param(arg, ptype);
    kregload(slot, arg, st.build);
    restore(saved);
    if (slot == kSlotHlWord || slot == kSlotHlByte) st.hl_slot = true;
}

std::uint32_t param_at(ENode* elem, std::uint32_t n, std::uint32_t plist, RegArgState& st) {
    ENode* arg = arg_expr(elem);
    const std::uint32_t ptype = param_type(plist, n);
    std::uint32_t slot = kSlotNone;
    if (ptype != 0) {
        std::uint32_t p = plist;
        for (std::uint32_t i = 0; p != 0 && i < n; ++i)
            p = para_load(p).next();
        if ((para_load(p).storage() & kStRegister) && (code_bits() & 0x10))
            slot = kregslot(ptype, st, false);
    }
    if (slot == kSlotRefused) slot = kSlotNone;
    ENode* next = arg_next(elem);
    std::uint32_t empty = next != nullptr ? param_at(next, n + 1, plist, st) : 0;
    std::vector<Save> saved;
    if (slot != kSlotNone && hascall(elem->w[3])) saved = saves_above(slot, 1);
    save(saved);
    cg_exp(arg);
    fold_offset(arg, "param: Illegal offset");
    const bool prototyped = convert_arg(arg, ptype, st.flash);
    if (slot == kSlotNone) st.pushed += pushed_size(arg);
    if (next == nullptr) empty = cemit2(kEmpty, 0);
    if (slot != kSlotNone) {
        kregload(slot, arg, st.build);
        restore(saved);
    } else {
        cg_push(arg, prototyped ? 1 : 0);
        freenode(arg);
    }
    return empty;
}

// Loads for the BC/C slot that reaches HL/L just before the call.
void load_hl_word(ENode* arg) {
    to_int(arg);
    const std::uint32_t s = arg->w[0];
    if (is_icon(s)) {
        use_reg(BC, arg, kWord);
        cemit4(kMovw, 1, BC, n_sym(arg) & 0xFFFF);
    } else if (s == kAddrConst) {
        use_reg(BC, arg, kWord);
        cemit5(kMovw, 16, BC, n_sym(arg), n_ofs(arg));
    } else {
        load_into_pair(arg, BC);
    }
    arg->w[0] = kInReg;
    n_reg(arg) = BC;
}

void load_hl_byte(ENode* arg, std::uint32_t reg) {
    to_char(arg);
    if (is_icon(arg->w[0])) {
        use_reg(reg, arg, kByte);
        cemit4(kMov, 2, reg, n_sym(arg) & 0xFF);
        arg->w[0] = kInReg;
        n_reg(arg) = reg;
        return;
    }
    cg_cregload(reg, arg);
}

void store_byte(ENode* arg, std::uint32_t area) {
    to_char(arg);
    if (is_icon(arg->w[0])) {
        cemit5(kMov, 3, 0, area, n_sym(arg) & 0xFF);
        return;
    }
    cg_cregload(A, arg);
    cemit5(kMov, 12, A, 0, area);
    freereg(A);
}

void store_word(ENode* arg, std::uint32_t area) {
    to_int(arg);
    if (is_icon(arg->w[0])) {
        cemit5(kMovw, 2, 0, area, n_sym(arg) & 0xFFFF);
        return;
    }
    load_into_pair(arg, AX);
    cemit5(kMovw, 9, AX, 0, area);
    freereg(AX);
}

void store_long(ENode* arg, std::uint32_t lo, std::uint32_t hi) {
    if (is_icon(arg->w[0])) {
        cemit5(kMovw, 2, 0, lo, n_sym(arg) & 0xFFFF);
        cemit5(kMovw, 2, 0, hi, n_sym(arg) >> 16);
        return;
    }
    cg_lregload(AXBC, arg);
    cemit5(kMovw, 9, AX, 0, lo);
    cemit4(kMovw, 29, AX, BC);
    cemit5(kMovw, 9, AX, 0, hi);
    freereg(AXBC);
}

// One collected norec argument.
struct NrArg {
    ENode* expr = nullptr;
    std::uint32_t elem_pos = 0, ptype = 0;
    std::int32_t slot = kNrNone;
};

bool is_nrarg(std::int32_t slot) {
    return slot >= static_cast<std::int32_t>(kNrarg0) && slot < kNrRefused;
}

} // namespace

std::uint32_t kregslot(std::uint32_t type, RegArgState& st, bool noauto) {
    const std::uint32_t k = type_kind(type);
    if (k == kTyEtc) return kSlotNone;
    if (struct_kind(k)) return noauto ? kSlotRefused : kSlotNone;
    const std::uint32_t size = k == kTyArray ? 2 : typesize(type);
    if (noauto && st.pair[0] == 0 && (size == 1 || size == 2)) {
        st.pair[0] = 1;
        return size == 1 ? kSlotHlByte : kSlotHlWord;
    }
    if ((noauto && (code_bits() & 0x200)) || (!noauto && !(code_bits() & 0x10))) return kSlotNone;
    std::uint8_t* m = st.slots;
    switch (size) {
    case 1:
        for (std::uint32_t i = 0; i < 4; ++i)
            if (!m[i]) {
                m[i] = 1;
                return kKreg12 + i;
            }
        return kSlotNone;
    case 2:
        for (std::uint32_t i = 0; i < 4; i += 2)
            if (!m[i] && !m[i + 1]) {
                m[i] = m[i + 1] = 1;
                return i == 0 ? kSlotWord12 : kSlotWord14;
            }
        return kSlotNone;
    case 4:
        if (m[0] || m[1] || m[2] || m[3]) return kSlotNone;
        m[0] = m[1] = m[2] = m[3] = 1;
        return kSlotLong;
    default:
        return kSlotNone;
    }
}

void kregload(std::uint32_t slot, ENode* arg, int build) {
    const std::uint32_t d = build == 1 ? kNrat00 - kKreg12 : 0;
    switch (slot) {
    case kSlotHlWord:
        load_hl_word(arg);
        return;
    case kSlotHlByte:
    case kSlotHlByte + 1:
        load_hl_byte(arg, slot == kSlotHlByte ? C : B);
        return;
    case kKreg12:
    case kKreg13:
    case kKreg14:
    case kKreg15:
        store_byte(arg, slot + d);
        return;
    case kSlotWord12:
    case kSlotWord14:
        store_word(arg, (slot == kSlotWord12 ? kKreg12 : kKreg14) + d);
        return;
    case kSlotLong:
        store_long(arg, kKreg12 + d, kKreg14 + d);
        return;
    default:
        cg_check("cg_call", "illegal register parameter");
    }
}

void naparam(ENode* elem, std::uint32_t plist, RegArgState& st) {
    naparam_at(elem, 0, plist, st);
}

std::uint32_t param(ENode* elem, std::uint32_t plist, RegArgState& st) {
    return elem != nullptr ? param_at(elem, 0, plist, st) : 0;
}

std::int32_t nrslot(std::uint32_t type, std::uint8_t* slots, std::uint8_t* pair, int kind) {
    const std::uint32_t k = type_kind(type);
    if (k == kTyEtc || struct_kind(k)) return kNrRefused;
    if (kind == 4 && (k == kTyLong || k == kTyUlong || (k == kTyPointer && is_bank_ptr(type))))
        return kNrRefused;
    const std::uint32_t size = k == kTyArray ? 2 : typesize(type);
    if (size == 1 || size == 2) {
        for (int i = 0; i < 2; ++i)
            if (!pair[i]) {
                pair[i] = 1;
                if (size == 1) return i == 0 ? A : E;
                return i == 0 ? AX : DE;
            }
    }
    if (kind != 1 || (code_bits() & 0x200)) return kNrNone;
    if (size == 1 || size == 2) {
        for (int i = 0; i < 4; ++i)
            if (!slots[i]) {
                slots[i] = 1;
                return static_cast<std::int32_t>(kNrarg0) + 2 * i;
            }
    } else if (size == 4) {
        for (int i = 0; i < 3; ++i)
            if (!slots[i] && !slots[i + 1]) {
                slots[i] = slots[i + 1] = 1;
                return static_cast<std::int32_t>(kNrarg0) + 2 * i;
            }
    }
    return kNrNone;
}

void nrload(std::int32_t slot, ENode* arg, std::uint32_t& pushde) {
    if (is_nrarg(slot)) {
        const std::uint32_t w = static_cast<std::uint32_t>(slot);
        if (four_bytes(arg))
            store_long(arg, w, w + 2);
        else if (is_byte(arg))
            store_byte(arg, w);
        else
            store_word(arg, w);
        return;
    }
    switch (slot) {
    case AX:
    case DE:
        to_int(arg);
        load_into_pair(arg, static_cast<std::uint32_t>(slot));
        break;
    case A:
    case E:
        load_hl_byte(arg, static_cast<std::uint32_t>(slot));
        break;
    default:
        cg_check("cg_call", "illegal register parameter");
        return;
    }
    if (slot == DE || slot == E) pushde = cemit3(kPush, 1, DE);
    freereg(n_reg(arg));
}

void nrparam(ENode* elem, std::uint32_t plist, int kind) {
    std::vector<NrArg> list;
    std::uint8_t slots[4] = {}, pair[2] = {};
    std::uint32_t n = 0;
    for (ENode* el = elem; el != nullptr && list.size() < 7; el = arg_next(el), ++n) {
        NrArg a;
        a.expr = arg_expr(el);
        a.elem_pos = el->w[3];
        a.ptype = param_type(plist, n);
        const bool proto = has_prototype_entry(a.ptype);
        const std::uint32_t type = proto ? a.ptype : n_type(a.expr);
        a.slot = nrslot(type, slots, pair, kind);
        out_param(0, a.slot, 0, proto ? type_kind(a.ptype) : typeclass(n_type(a.expr)));
        if (a.slot == kNrNone) {
            cg_error(705);
            break;
        }
        if (a.slot == kNrRefused) {
            cg_error(723);
            return;
        }
        list.push_back(a);
    }
    // Register arguments first, the argument words after them in ascending order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (is_nrarg(list[i].slot) && list[i].slot > list[i + 1].slot) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
    }
    std::uint32_t pushde = 0;
    std::vector<std::int32_t> loaded; // _@NRARG words written so far
    for (std::size_t i = list.size(); i-- > 0;) {
        NrArg& a = list[i];
        std::vector<std::uint32_t> words;
        if (i + 1 != list.size() && hascall(a.elem_pos)) {
            std::int32_t above = -1;
            if (is_nrarg(a.slot)) above = a.slot + (four_bytes(a.expr) ? 2 : 0);
            for (std::int32_t w : loaded)
                if (w > above) words.push_back(static_cast<std::uint32_t>(w));
            std::sort(words.begin(), words.end());
            for (std::uint32_t w : words) {
                cemit5(kMovw, 4, AX, 0, w);
                cemit3(kPush, 1, AX);
            }
        }
        cg_exp(a.expr);
        fold_offset(a.expr, "nrparam: Illegal offset");
        if (has_prototype_entry(a.ptype))
            cast_to_param(a.expr, a.ptype);
        else
            default_promotion(a.expr);
        const bool wide = four_bytes(a.expr);
        nrload(a.slot, a.expr, pushde);
        if (!words.empty()) {
            const bool de = a.slot == DE || a.slot == E;
            if (de) cemit3(kPop, 1, DE);
            if (a.slot == A) cemit5(kMov, 12, A, 0, kRtArg6);
            if (a.slot == AX) cemit5(kMovw, 9, AX, 0, kRtArgW6);
            for (std::size_t j = words.size(); j-- > 0;) {
                cemit3(kPop, 1, AX);
                cemit5(kMovw, 9, AX, 0, words[j]);
            }
            if (a.slot == A) cemit5(kMov, 5, A, 0, kRtArg6);
            if (a.slot == AX) cemit5(kMovw, 4, AX, 0, kRtArgW6);
            if (de) pushde = cemit3(kPush, 1, DE);
        }
        if (is_nrarg(a.slot)) {
            loaded.push_back(a.slot);
            if (wide) loaded.push_back(a.slot + 2);
        }
    }
    if (pushde != 0) {
        const std::uint32_t pop = cemit3(kPop, 1, DE);
        if (chkpushpop(DE, pushde, pop) == 0) {
            cmodify(pushde, 0, 0, 0, 0, 0);
            cmodify(pop, 0, 0, 0, 0, 0);
        }
    }
}

void flparam(ENode* elem, std::uint32_t plist) {
    if (elem == nullptr) return;
    if (arg_next(elem) != nullptr) {
        cg_error(794);
        return;
    }
    ENode* arg = arg_expr(elem);
    const std::uint32_t ptype = param_type(plist, 0);
    const bool proto = has_prototype_entry(ptype);
    const std::uint32_t type = proto ? ptype : n_type(arg);
    const std::uint32_t k = type_kind(type);
    if (struct_kind(k) || k == kTyLong || k == kTyUlong || (k == kTyPointer && is_bank_ptr(type))) {
        cg_error(795);
        return;
    }
    cg_exp(arg);
    fold_offset(arg, "flparam: Illegal offset");
    if (proto)
        cast_to_param(arg, ptype);
    else
        default_promotion(arg);
    if (is_byte(arg)) {
        load_hl_byte(arg, A);
        out_param(0, A, 0, k);
    } else {
        to_int(arg);
        load_into_pair(arg, AX);
        out_param(0, AX, 0, k);
    }
    freereg(n_reg(arg));
}

void kreg_presave(KregSave& ks, RegArgState& st, bool noauto, ENode* args, std::uint32_t plist) {
    bool early = noauto;
    if (!noauto && args != nullptr && arg_next(args) == nullptr && plist != 0 &&
        (code_bits() & 0x10)) {
        const ParaRec p = para_load(plist);
        const std::uint32_t k = type_kind(p.type());
        early = (p.storage() & kStRegister) && k != kTyEtc &&
                (k == kTyArray ? 2 : typesize(p.type())) <= 4;
    }
    if (!early || chkkregpara()) return;
    st.build = 0;
    ks.rec[0] = cemitf(kMovw, 4, AX, 0, kKreg12);
    ks.rec[1] = cemitf(kPush, 1, AX, 0, 0);
    ks.rec[2] = cemitf(kMovw, 4, AX, 0, kKreg14);
    ks.rec[3] = cemitf(kPush, 1, AX, 0, 0);
}

void kreg_before_call(KregSave& ks, RegArgState& st) {
    ks.used12 = st.slots[0] || st.slots[1];
    ks.used14 = st.slots[2] || st.slots[3];
    if (st.build == 1) {
        for (const auto& [used, kreg, nrat] :
             {std::tuple{ks.used12, kKreg12, kNrat00}, std::tuple{ks.used14, kKreg14, kNrat02}}) {
            if (!used) continue;
            cemit5(kMovw, 4, AX, 0, kreg);
            cemit3(kPush, 1, AX);
            cemit5(kMovw, 4, AX, 0, nrat);
            cemit5(kMovw, 9, AX, 0, kreg);
        }
    } else {
        if (!ks.used12) {
            cmodify(ks.rec[0], 0, 0, 0, 0, 0);
            cmodify(ks.rec[1], 0, 0, 0, 0, 0);
        }
        if (!ks.used14) {
            cmodify(ks.rec[2], 0, 0, 0, 0, 0);
            cmodify(ks.rec[3], 0, 0, 0, 0, 0);
        }
    }
    if (st.hl_slot) {
        cemit3(kPush, 1, HL);
        cemit3(kPush, 1, BC);
        cemit3(kPop, 1, HL);
        freereg(BC);
    }
}

void kreg_after_call(const KregSave& ks, const RegArgState& st) {
    if (st.hl_slot) cemit3(kPop, 1, HL);
    if (ks.used14) {
        cemit3(kPop, 1, AX);
        cemit5(kMovw, 9, AX, 0, kKreg14);
    }
    if (ks.used12) {
        cemit3(kPop, 1, AX);
        cemit5(kMovw, 9, AX, 0, kKreg12);
    }
}

} // namespace q3v::cg
