// Conversions of the static model between its widths (bit, byte, word), by source and by
// target, and the cast to a given type. Where it can, a conversion only relabels where the
// value already lies.
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

// Rewrites an operand node in place so that it describes its value at another width, emitting
// instructions where relabelling is not enough. cg_cast folds a pending register offset, reduces
// the target type to a kind and calls conv2char, conv2int or conv2bit. Those load bit fields, look
// at the source kind and hand over to the routine for that pair of widths. Two globals steer
// diagnostic 401 in int2char: CastCalc at 3 range-checks constants, and W401 at 0 reports each
// non-constant narrowing.
std::uint32_t CastCalc = 3, W401 = 1;

namespace {

constexpr std::uint8_t kMovw = 1, kAddw = 3, kSubw = 4, kMov = 10, kXch = 11, kSubc = 15, kAnd = 16,
                       kRolc = 33, kPush = 60, kPop = 61, kRtcall = 200;
constexpr std::uint32_t kRtCtoi = 128;
constexpr std::uint32_t kLibraryCalls = 0x20;

// Clears the offset too, so an offset that still counts must be added to the value beforehand.
void in_reg(ENode* n, std::uint32_t r) {
    n->w[0] = kDInReg;
    d_reg(n) = r;
    d_ofs(n) = 0;
}

// A byte at [HL + index] read while AX and DE are both in use: through A with AX pushed, the
// result in BC. `widen` writes the high byte from the value in A.
void indexed_to_bc(ENode* n, void (*widen)()) {
    cemit3(kPush, 1, kAX);
    ENode* idx = aux_node(n);
    // The index lies in B or C, and B is assumed when there is no index node. The other half of BC
    // is claimed.
    const bool index_b = idx == nullptr || idx->w[8] == kB;
    assreg(index_b ? kC : kB, nullptr, kTagByte);
    cemit2(kMov, index_b ? 24 : 25);
    // The byte is already in A, so widen may overwrite the index register. The pop that follows
    // restores AX, so both result bytes must be in BC by then.
    widen();
    cemit3(kPop, 1, kAX);
    freereg(kHL);
    freereg(kC);
    freereg(kB);
    assreg(kBC, n, kTagWord);
    in_reg(n, kBC);
    settype(n, kTyInt);
}

bool ax_and_de_busy() {
    return isreg(kAX) != kStFree && isreg(kDE) != kStFree;
}

// The low register of a pair's word, claimed.
void to_low_byte(ENode* n, bool swapped) {
    const std::uint32_t p = d_reg(n);
    freereg(p);
    // No code is emitted; the other half of the pair just becomes free. A swapped AX has its low
    // byte in A, so there the high register is the one kept.
    const std::uint32_t r = swapped ? high_of(p) : low_of(p);
    assreg(r, n, kTagByte);
    in_reg(n, r);
}

std::uint32_t field_kind(std::uint32_t type) {
    return field_value_kind(typ_load(type));
}

// A field is loaded first; the kind of what it then is.
std::uint32_t loaded_kind(ENode* n) {
    std::uint32_t k = cg_basename(n);
    if (k == kTyField || k == kTyUfield) {
        cg_bfload(n);
        k = cg_basename(n);
    }
    return k;
}

} // namespace

void char2int(ENode* n) {
    if (is_icon(n->w[0])) {
        // Sign-extends within 16 bits: 0x80 becomes -128 and is stored as 0xFF80.
        d_val(n) = static_cast<std::uint32_t>(
                       static_cast<std::int32_t>(static_cast<std::int8_t>(d_val(n) & 0xFF))) &
                   0xFFFF;
        settype(n, kTyInt);
        return;
    }
    if (n->w[0] == kDIndexed) {
        isindex(n);
        if (ax_and_de_busy()) {
            indexed_to_bc(n, [] {
                cemitf(kMov, 18, kC, kA, 0);
                cemitf(kRolc, 4, kA, 1, 0);
                cemitf(kSubc, 0, kA, kA, 0);
                cemitf(kMov, 18, kB, kA, 0);
            });
            return;
        }
    }
    cg_cload(n);
    const std::uint32_t r = d_reg(n);
    if (r != kA) {
        use_reg(kAX, n, kTagWord);
        if (r == kX)
            cemit4(kXch, 0, kA, kX);
        else
            byte_move(kA, r);
        // X is not released because it is half of the AX claimed below.
        if (r != kX) freereg(r);
    } else {
        // X is written: whatever it holds moves first.
        use_reg(kAX, n, kTagWord);
    }
    assreg(kAX, n, kTagWord);
    if (blk().code_bits & kLibraryCalls) {
        cemit4(kRtcall, 1, kRtCtoi, 0);
    } else {
        // The low byte must reach X before A is destroyed. The rotate then puts the sign bit in
        // carry, and subtracting A from itself with borrow leaves 0x00 or 0xFF: A = 0x80 gives AX
        // = 0xFF80.
        cemitf(kMov, 18, kX, kA, 0);
        cemitf(kRolc, 4, kA, 1, 0);
        cemitf(kSubc, 0, kA, kA, 0);
    }
    in_reg(n, kAX);
    settype(n, kTyInt);
}

void uchar2int(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (is_icon(k)) {
        d_val(n) &= 0xFF;
        settype(n, kTyInt);
        return;
    }
    if (k == kDRegVar) {
        const std::uint32_t r = d_reg(n);
        use_reg(kAX, n, kTagWord);
        // A variable in a low register is copied with its whole pair and the copy's high byte is
        // cleared. The variable's own pair is never widened in place, since the neighbouring
        // register may hold something else.
        if (r == kC || r == kE || r == kL) {
            cemit4(kMovw, 29, kAX, pair_of(r));
            cemit4(kMov, 2, kA, 0);
            in_reg(n, kAX);
        } else {
            byte_move(kA, r);
            cemit4(kMov, 2, kX, 0);
            in_reg(n, kAX);
            // The byte stays in A with X zero, and the swapped mark says that A is the low half:
            // 0x9C in A reads as 0x009C, not 0x9C00.
            n->w[0] = kDSwapped;
        }
        settype(n, kTyInt);
        return;
    }
    if (k == kDIndexed) {
        isindex(n);
        if (ax_and_de_busy()) {
            indexed_to_bc(n, [] {
                cemit4(kMov, 18, kC, kA);
                cemit4(kMov, 2, kB, 0);
            });
            return;
        }
    }
    cg_cload(n);
    const std::uint32_t r = d_reg(n);
    if (r == kA) {
        // A stays n's: only X's occupant moves.
        use_reg(kAX, n, kTagWord);
        cemit4(kMov, 2, kX, 0);
        in_reg(n, kAX);
        n->w[0] = kDSwapped;
    } else if (r == kX || r == kC || r == kE || r == kL) {
        // The byte already sits in the low half of a pair, so clearing the high half widens it
        // without a move. It is released first because the whole pair is then claimed.
        freereg(r);
        const std::uint32_t p = pair_of(r);
        use_reg(p, n, kTagWord);
        cemit4(kMov, 2, high_of(p), 0);
        in_reg(n, p);
    } else {
        use_reg(kAX, n, kTagWord);
        byte_move(kA, r);
        // The exchange puts the byte in X before A is cleared: 0x41 in B ends as AX = 0x0041.
        cemit4(kXch, 0, kA, kX);
        cemit4(kMov, 2, kA, 0);
        freereg(r);
        assreg(kAX, n, kTagWord);
        in_reg(n, kAX);
    }
    settype(n, kTyInt);
}

void int2char(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (is_icon(k)) {
        const auto v = static_cast<std::int32_t>(d_val(n));
        // The accepted range covers signed and unsigned char together: 200 passes without a
        // diagnostic and is stored sign-extended as -56, while 256 is reported and becomes 0.
        if (CastCalc == 3 && (v < -128 || v > 255)) cg_error(401);
        d_val(n) = static_cast<std::uint32_t>(
            static_cast<std::int32_t>(static_cast<std::int8_t>(d_val(n) & 0xFF)));
        settype(n, kTyChar);
        return;
    }
    if (W401 == 0) cg_error(401);
    // These have to be loaded before they can be narrowed; the switch reads w[0] again to see
    // where the value went.
    if (k == kDSfr || k == kDAbsSfr || k == kDAddrConst || k == kDStr) cg_iload(n);
    switch (n->w[0]) {
    case kDInReg:
        if (is_pair(d_reg(n))) to_low_byte(n, false);
        break;
    case kDSwapped:
        to_low_byte(n, true);
        break;
    case kDRegVar:
        // Only the register name changes. Nothing is claimed or freed, because the variable goes
        // on owning its pair; a pair other than HL or DE is taken as BC.
        if (is_pair(d_reg(n))) d_reg(n) = d_reg(n) == kHL ? kL : d_reg(n) == kDE ? kE : kC;
        break;
    // Other operands stay where they are. For a word in memory this relies on the low byte coming
    // first.
    default:
        break;
    }
    settype(n, kTyChar);
}

void char2bit(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (is_icon(k)) {
        // Conversion to bit keeps bit 0 and is not a test for non-zero: 2 gives 0 and 3 gives 1.
        d_val(n) &= 1;
    } else if (k == kDRegVar) {
        n->w[0] = kDInReg;
    } else if (k != kDSaddr && k != kDArea) {
        cg_cload(n);
        d_ofs(n) = 0;
    }
    settype(n, kTyBit);
}

void int2bit(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (is_icon(k)) {
        d_val(n) &= 1;
    } else if (k == kDInReg || k == kDSfr || k == kDAbsSfr || k == kDAddrConst || k == kDStr) {
        cg_iload(n);
        if (is_pair(d_reg(n))) to_low_byte(n, false);
    } else if (k == kDSwapped) {
        to_low_byte(n, true);
    } else if (k == kDRegVar) {
        n->w[0] = kDInReg;
        if (is_pair(d_reg(n))) d_reg(n) = low_of(d_reg(n));
    } else if (k != kDSaddr && k != kDArea) {
        // Bit 0 is in the low byte, so a byte load is enough even though the source is a word.
        cg_cload(n);
        d_ofs(n) = 0;
    }
    settype(n, kTyBit);
}

void conv2char(ENode* n) {
    const std::uint32_t k = loaded_kind(n);
    if (k == kTyChar || k == kTyUchar) return;
    if (k == kTyBit) {
        bit2char(n);
    } else if (k == kTyArray || k == kTyFunc) {
        // An array or function stands for its address, which is loaded as a word and then cut to
        // its low byte.
        cg_iload(n);
        int2char(n);
    } else if (word_kind(k)) {
        int2char(n);
    } else {
        cg_error(402);
    }
}

// Word operands pass through unchanged and keep their type, and an array or function is loaded
// only when it is indirect. A caller wanting a particular word type sets it afterwards, as cg_cast
// does.
void conv2int(ENode* n) {
    const std::uint32_t k = loaded_kind(n);
    if (k == kTyChar)
        char2int(n);
    else if (k == kTyUchar)
        uchar2int(n);
    else if (k == kTyBit)
        bit2int(n);
    else if ((k == kTyArray || k == kTyFunc) && n->w[0] == kDIndirect)
        cg_iload(n);
    else if (!word_kind(k) && k != kTyArray && k != kTyFunc)
        cg_error(402);
}

void conv2bit(ENode* n) {
    std::uint32_t k = cg_basename(n);
    // This has to precede loaded_kind, which would load the field. A field starting at bit 3 is
    // addressed as bit 3 in place, so a wider field contributes its lowest bit.
    if ((k == kTyField || k == kTyUfield) && (n->w[0] == kDSaddr || n->w[0] == kDArea)) {
        d_bit(n) = typ_load(cg_type(n)).bitpos();
        settype(n, kTyBit);
        return;
    }
    k = loaded_kind(n);
    if (k == kTyChar || k == kTyUchar) {
        char2bit(n);
    } else if (k == kTyArray) {
        if (n->w[0] == kDIndirect) cg_iload(n);
        int2bit(n);
    } else if (word_kind(k)) {
        int2bit(n);
    } else if (k != kTyBit) {
        cg_error(402);
    }
}

void cg_cast(ENode* n, std::uint32_t type) {
    if (type == 0) return;
    const std::uint32_t k = n->w[0];
    // The node means register plus offset. The sum is formed now because the conversions below can
    // clear the offset, which would lose it.
    if ((k == kDInReg || k == kDSwapped) && d_ofs(n) != 0) {
        if (is_pair(d_reg(n))) {
            if (d_reg(n) != kAX) {
                const std::uint32_t from = d_reg(n);
                use_reg(kAX, n, kTagWord);
                cemit4(kMovw, 29, kAX, from);
                freereg(from);
                d_reg(n) = kAX;
            }
            // The offset is stored unsigned but read as signed: 0xFFFFFFFC is -4 and is emitted as
            // a subtraction of 4.
            const auto ofs = static_cast<std::int32_t>(d_ofs(n));
            if (ofs < 0)
                cemit4(kSubw, 1, kAX, static_cast<std::uint32_t>(-ofs));
            else
                cemit4(kAddw, 1, kAX, d_ofs(n));
            d_ofs(n) = 0;
        } else {
            cg_check("conversions", "cg_cast: Illegal offset");
        }
    }
    std::uint32_t target = type_kind(type);
    const bool field = target == kTyField || target == kTyUfield;
    if (field) target = field_kind(type);
    if (target == kTyChar || target == kTyUchar) {
        conv2char(n);
    } else if (word_kind(target) || target == kTyArray || target == kTyFunc) {
        conv2int(n);
    } else if (target == kTyBit) {
        conv2bit(n);
    } else if (target != kTyVoid && target != kTyStruct && target != kTyUnion) {
        cg_check("conversions", "cg_cast: Unknown type");
        // The operand keeps its old type here, whereas void, struct and union targets skip
        // conversion but still receive the new type below.
        return;
    }
    // Converted to a field's type, the operand takes the kind the field's value is read as:
    // the char or int its conversion left would make an unsigned field's operation signed.
    if (field)
        settype(n, target);
    else
        d_type(n) = type;
}

} // namespace q3v::cgs
