// Memory access of the static model: the records that read and write an operand in memory
// (by symbol, by numeric address, through a pointer or [HL + index]), and the preparation of
// the pointer register that indirect access needs.
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

// Turns the load or store of an operand node into records, choosing the form by the node's kind.
// emit_load and emit_store try the symbol forms first, then the numeric ones, and hand pointer
// operands to emit_regi and emit_sregi. Those two rely on isindex to bring the address into a
// usable register and to rewrite the node's register and offset to match the records emitted. A
// word travels in AX with its high byte in A; a bytewise store can leave the halves exchanged,
// which kDSwapped records on the source node. t_flag is set outside these functions, steers one
// word store through DE and is cleared when emit_sregi returns.
std::uint32_t regi_offset = 0, t_flag = 0;

namespace {

constexpr std::uint8_t kMovw = 1, kXchw = 2, kAddw = 3, kMov = 10, kXch = 11, kIncw = 22,
                       kDecw = 23, kPush = 60, kPop = 61;
// Pointer selectors of the indirect records: the first operand of mode 8 (read) and mode 9
// (write).
constexpr std::uint32_t kAtDe = 4, kAtHl = 16;

void check(const char* text) {
    cg_check("access", text);
}

std::uint32_t put(bool noshort, std::uint8_t op, std::uint8_t mode, std::uint32_t a,
                  std::uint32_t b = 0, std::uint32_t c = 0) {
    return noshort ? cemitf(op, mode, a, b, c) : cemit5(op, mode, a, b, c);
}

// Accesses by symbol: the modes of a word read and write and of a byte read and write.
struct SymForm {
    std::uint32_t kind;
    std::uint8_t word_load, word_store, byte_load, byte_store;
};
constexpr SymForm kSymForms[] = {
    {kDStatic, 11, 12, 16, 17},
    {kDArea, 4, 9, 5, 12},
    {kDSaddr, 4, 9, 5, 12},
    {kDSfr, 5, 10, 6, 13},
};
// Null means that the kind is not reached by symbol; the callers then go on to the numeric and
// pointer forms.
const SymForm* sym_form(std::uint32_t kind) {
    for (const SymForm& f : kSymForms)
        if (f.kind == kind) return &f;
    return nullptr;
}

// Accesses at a numeric address: the 16-bit form and the short-direct form, each with the
// modes of a word read and write (even address) and of a byte read and write, and the
// addresses from which the records carry the no-short-form flag.
struct NumForm {
    std::uint8_t word_load, word_store, byte_load, byte_store;
    std::uint32_t word_noshort, odd_noshort, byte_noshort;
};
// Addresses are masked to 16 bits, so the 0x10000 limits are never reached: a word in this form
// gets the flag only through abs_word_noshort.
constexpr NumForm kAbsForm{34, 35, 19, 20, 0x10000, 0x10000, 0xFF00};
// The odd limit is one lower than the even one because the second byte lies at a + 1: a word at
// FEFFH already touches FF00H.
constexpr NumForm kSaddrForm{36, 37, 21, 22, 0xFF00, 0xFEFF, 0xFF00};

// The form an absolute address takes: a word in the short direct area needs both bytes
// below FF20H.
const NumForm& num_form(std::uint32_t kind, std::uint32_t a, bool word) {
    // Only the low address byte is tested. For kind kDAbsSfr at FF1FH a byte still takes the short
    // form (1FH is not above 1FH), while a word takes the 16-bit form (1FH is above 1EH).
    if (kind == kDAbsLow) return kAbsForm;
    if (kind == kDAbsSfr && (a & 0xFF) > (word ? 0x1Eu : 0x1Fu)) return kAbsForm;
    return kSaddrForm;
}
// The 16-bit form reaches the SFR area only for kind 2005, whose every record then carries
// the flag.
bool abs_word_noshort(std::uint32_t kind, const NumForm& f) {
    // The form is recognised by its address, not its contents, so num_form must keep returning a
    // reference to the constant itself; a copy would never match.
    return &f == &kAbsForm && kind == kDAbsSfr;
}

// A word read or written byte by byte at an odd address: the high byte is written first.
void odd_word(bool store, const NumForm& f, std::uint32_t a, bool ns) {
    // A load reads the low byte at a, moves it to X and reads the high byte into A, so AX ends in
    // normal order. A store to FE21H writes A to FE22H, exchanges, then writes the low byte to
    // FE21H, leaving AX exchanged.
    const std::uint8_t m = store ? f.byte_store : f.byte_load;
    put(ns, kMov, m, kA, store ? a + 1 : a);
    put(ns, kXch, 0, kA, kX);
    put(ns, kMov, m, kA, store ? a : a + 1);
}

// `src` is the node whose value is stored, and null for a load; its kind is updated because the
// store form decides in which byte order AX is left.
void numeric(bool store, std::uint8_t op, std::uint32_t kind, std::uint32_t a, ENode* src) {
    a &= 0xFFFF;
    if (op == kMovw) {
        const NumForm& f = num_form(kind, a, true);
        if ((a & 1) == 0) {
            put(abs_word_noshort(kind, f) || a >= f.word_noshort, kMovw,
                store ? f.word_store : f.word_load, kAX, a);
            if (store && src != nullptr && &f == &kSaddrForm) src->w[0] = kDInReg;
            return;
        }
        odd_word(store, f, a, abs_word_noshort(kind, f) || a >= f.odd_noshort);
        // The single exchange in odd_word is not undone. The mark tells the next user of the value
        // to exchange first, as emit_store does.
        if (store && src != nullptr) src->w[0] = kDSwapped;
        return;
    }
    const NumForm& f = num_form(kind, a, false);
    put(a >= f.byte_noshort, op, store ? f.byte_store : f.byte_load, kA, a);
}

// Advances DE by n: up to `incs` increments, else an addition.
void advance_de(std::uint32_t n, std::uint32_t incs) {
    // DE itself moves, so the caller has to clear the node's offset afterwards or the distance
    // would be counted twice. Zero emits nothing.
    if (n <= incs) {
        for (std::uint32_t i = 0; i < n; ++i)
            cemit3(kIncw, 1, kDE);
    } else {
        fold_into(kDE, n);
    }
}

// Without an auxiliary node the index is taken to be in B, the register isindex brings indexes to.
std::uint32_t index_reg(ENode* n) {
    ENode* idx = aux_node(n);
    return idx == nullptr ? std::uint32_t{kB} : idx->w[8];
}

// The highest byte offset the coming access touches.
std::uint32_t access_width(ENode* n) {
    // A result of 1 means that a second byte is touched. A field at bit 3 of width 4 gives 0, one
    // at bit 6 of width 4 crosses into the next byte and gives 1, and a 6-byte structure gives 5.
    switch (cg_tname(n)) {
    case kTyChar:
    case kTyUchar:
        return 0;
    case kTyField:
    case kTyUfield: {
        const TypRec t = typ_load(cg_type(n));
        const std::uint32_t p = t.bitpos(), w = t.width();
        return (p < 8 && p + w > 8) || w > 8 || p >= 8 ? 1 : 0;
    }
    case kTyStruct:
    case kTyUnion: {
        const std::uint32_t s = cg_tsize(n);
        return s == 0 ? 0 : s - 1;
    }
    default:
        return 1;
    }
}

// The word byte by byte by symbol, as odd_word does by number: the high byte written first,
// the value left with its bytes exchanged.
void odd_sym_word(bool store, const SymForm& f, ENode* n, std::uint32_t a) {
    // The node is not marked here; after a store emit_store records the exchange on the source. A
    // load ends in normal order.
    const std::uint8_t m = store ? f.byte_store : f.byte_load;
    cemit5(kMov, m, kA, d_val(n), store ? a + 1 : a);
    cemit4(kXch, 0, kA, kX);
    cemit5(kMov, m, kA, d_val(n), store ? a : a + 1);
}

void regvar_word_move(std::uint32_t to, std::uint32_t from) {
    pair_move(to, from);
}

} // namespace

// addw AX,#n on a pointer in another pair, through an exchange with AX.
void fold_into(std::uint32_t pair, std::uint32_t n) {
    // AX keeps its value, which waits in the pair during the addition and returns with the second
    // exchange.
    cemit4(kXchw, 29, kAX, pair);
    cemit4(kAddw, 1, kAX, n);
    cemit4(kXchw, 29, kAX, pair);
}

// Oddness is known only for symbols with a fixed address; any other symbol answers false and gets
// the word form. With the symbol at FE21H, offset 0 is odd and offset 1 is even.
bool odd_placed(ENode* n, std::uint32_t a) {
    if (n->w[0] != kDStatic && n->w[0] != kDSaddr) return false;
    const SymRec s = sym_load(d_val(n));
    return (s.storage() & kStDirectMap) && ((s.absaddr() + a) & 1) != 0;
}

// The range test depends on the numeric order of the kinds: a new kind placed between kDArea and
// kDSfr would count as a symbol.
bool issymbol(std::uint32_t k) {
    return k == kDIdent || (k >= kDArea && k <= kDSfr) || k == kDBitVar || k == kDAddrConst ||
           k == kDStatic || is_abs(k);
}

// On success an indexed operand has its base in HL and any index in B. An indirect one is in HL
// with an offset whose last byte is still within 255, or in DE with offset 0. Records may be
// emitted and the node changed, so callers must read register and offset after this call, not
// before.
void isindex(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (k != kDInReg && k != kDIndirect && k != kDIndexed) {
        check("isindex: illegal node id");
        return;
    }
    const std::uint32_t w = access_width(n);
    if (k == kDIndexed) {
        const std::uint32_t base = d_reg(n);
        if (base != kHL) {
            // HL is claimed before the move and the old base freed after it, so the address stays
            // owned throughout.
            use_reg(kHL, n, kTagAddr);
            if (base == kAX)
                cemit4(kMovw, 30, kHL, kAX);
            else
                pair_move(kHL, base);
            freereg(base);
            d_reg(n) = kHL;
            assreg(kHL, n, kTagAddr);
        }
        ENode* idx = aux_node(n);
        if (idx != nullptr && idx->w[8] != kB) {
            const std::uint32_t from = idx->w[8];
            use_reg(kB, idx, kTagByte);
            byte_move(kB, from);
            freereg(from);
            idx->w[8] = kB;
            assreg(kB, idx, kTagByte);
        }
        return;
    }
    std::uint32_t p = d_reg(n);
    if (p == kAX || p == kBC) {
        // HL is preferred because it can keep an offset. DE is taken only when it alone is free;
        // with both occupied HL is claimed anyway.
        const std::uint32_t target = isreg(kHL) == kStFree   ? kHL
                                     : isreg(kDE) == kStFree ? kDE
                                                             : kHL;
        const std::uint32_t ofs = d_ofs(n);
        // For a word w is 1, so offset 254 stays in the HL form, but 255 is added to the pointer
        // because its second byte would need 256. DE takes no offset at all.
        if ((target == kHL && ofs > 255 - w) || (target == kDE && ofs != 0)) {
            // The sum must be formed in AX, which is occupied here: the first exchange parks its
            // value in BC and the last brings it back.
            if (p == kBC && isreg(kAX) != kStFree) {
                use_reg(target, n, kTagAddr);
                cemit4(kXchw, 29, kAX, kBC);
                cemit4(kAddw, 1, kAX, ofs);
                cemit4(kMovw, 30, target, kAX);
                cemit4(kXchw, 29, kAX, kBC);
                freereg(kBC);
                d_reg(n) = target;
                d_ofs(n) = 0;
                assreg(target, n, kTagAddr);
                return;
            }
            if (p == kBC) {
                // With AX free the pointer simply moves there and the common addition below does
                // the rest.
                use_reg(kAX, n, kTagAddr);
                cemit4(kMovw, 29, kAX, kBC);
                freereg(kBC);
                p = d_reg(n) = kAX;
            }
            cemit4(kAddw, 1, kAX, ofs);
            d_ofs(n) = 0;
        }
        use_reg(target, n, kTagAddr);
        pair_move(target, p);
        freereg(p);
        d_reg(n) = target;
        assreg(target, n, kTagAddr);
        return;
    }
    if (p == kDE) {
        // Stepping DE would change the variable itself. Only a single byte at offset 0 leaves it
        // alone; otherwise the pointer is copied to HL through the stack and the HL range check
        // below still applies.
        if (isreg(kDE) == kStRegVar) {
            if (w == 0 && d_ofs(n) == 0) return;
            use_reg(kHL, n, kTagAddr);
            cemitf(kPush, 1, kDE, 0, 0);
            cemitf(kPop, 1, kHL, 0, 0);
            p = d_reg(n) = kHL;
        } else {
            const std::uint32_t ofs = d_ofs(n);
            if (ofs >= 1 && ofs <= 4)
                advance_de(ofs, 4);
            else if (ofs != 0)
                fold_into(kDE, ofs);
            d_ofs(n) = 0;
            return;
        }
    }
    if (p == kHL) {
        if (d_ofs(n) > 255 - w) {
            fold_into(kHL, d_ofs(n));
            d_ofs(n) = 0;
        }
        return;
    }
    check("isindex: illegal register");
}

void emit_regi(std::uint8_t op, ENode* n, std::uint32_t extra) {
    // A pointer in BC stays there when chkfreeidx returns 0; the branches below then borrow HL for
    // the access and restore it from the stack.
    if (!(d_reg(n) == kBC && n->w[0] == kDIndirect && chkfreeidx() == 0)) isindex(n);
    if (op == kMovw) {
        aryoptflag |= 0x08;
        const bool via_bc = n->w[0] == kDIndirect && d_reg(n) == kBC;
        if (via_bc) {
            cemit3(kPush, 1, kHL);
            cemit3(kPush, 1, kBC);
            cemit3(kPop, 1, kHL);
            d_reg(n) = kHL;
        }
        emit_regi(kMov, n, extra);
        cemit4(kXch, 0, kA, kX);
        // The first read already moved DE by offset and extra, so one more step reaches the high
        // byte. HL did not move: with extra 2 it needs 3 here, DE only 1.
        emit_regi(kMov, n, d_reg(n) == kDE ? 1 : extra + 1);
        if (via_bc) {
            cemit3(kPop, 1, kHL);
            d_reg(n) = kBC;
        }
        aryoptflag &= ~0x08u;
        return;
    }
    if (n->w[0] == kDIndexed) {
        cemit2(op, index_reg(n) == kB ? 24 : 25);
        return;
    }
    const std::uint32_t p = d_reg(n);
    // Matters for a pointer left in BC, whose offset isindex had no chance to reduce.
    if (d_ofs(n) > 255) {
        fold_into(p, d_ofs(n));
        d_ofs(n) = 0;
    }
    if (p == kDE) {
        // DE has no displacement form, so the pointer advances and stays advanced; the cleared
        // offset makes later accesses count from the new place.
        advance_de(d_ofs(n) + extra, 4);
        d_ofs(n) = 0;
        cemit4(op, 8, kAtDe, 0);
    } else if (p == kHL) {
        cemit4(op, 8, kAtHl, d_ofs(n) + extra);
    } else if (p == kBC) {
        cemit3(kPush, 1, kHL);
        cemit3(kPush, 1, kBC);
        cemit3(kPop, 1, kHL);
        cemit4(op, 8, kAtHl, d_ofs(n) + extra);
        cemit3(kPop, 1, kHL);
    } else {
        check("emit_regi: illegal register");
    }
}

// For a word, A holds the high byte on entry, so the order of writes and exchanges differs with
// the pointer.
void emit_sregi(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra) {
    isindex(dst);
    if (op == kMovw) {
        const std::uint32_t p = d_reg(dst), ofs = d_ofs(dst);
        if (dst->w[0] == kDIndirect && p == kHL) {
            cemit4(kMov, 9, kAtHl, ofs + extra + 1);
            cg_xchg(src);
            cemit4(kMov, 9, kAtHl, ofs + extra);
        } else if (dst->w[0] == kDIndirect && p == kDE && t_flag == 1) {
            // With t_flag 1 the high byte goes to where DE points and the low byte just below it,
            // so DE must already stand on the second byte, as a word read through DE leaves it.
            advance_de(ofs, 3);
            d_ofs(dst) = 0;
            cemit4(kMov, 9, kAtDe, 0);
            cg_xchg(src);
            cemit3(kDecw, 1, kDE);
            cemit4(kMov, 9, kAtDe, 0);
        } else if (dst->w[0] == kDIndirect && p == kDE) {
            // DE can only step upwards here, so the low byte is brought into A and written first.
            // The second exchange restores AX, and DE ends on the high byte.
            cg_xchg(src);
            advance_de(ofs + extra, 3);
            d_ofs(dst) = 0;
            cemit4(kMov, 9, kAtDe, 0);
            cg_xchg(src);
            cemit3(kIncw, 1, kDE);
            cemit4(kMov, 9, kAtDe, 0);
        } else {
            // Nothing could be written: the store would be lost.
            check("emit_sregi: illegal register");
        }
        t_flag = 0;
        return;
    }
    if (dst->w[0] == kDIndexed) {
        cemit2(kMov, index_reg(dst) == kB ? 26 : 27);
        t_flag = 0;
        return;
    }
    const std::uint32_t p = d_reg(dst);
    if (d_ofs(dst) > 255 && (p == kHL || p == kDE)) {
        fold_into(p, d_ofs(dst));
        d_ofs(dst) = 0;
    }
    if (p == kHL) {
        cemit4(op, 9, kAtHl, d_ofs(dst) + extra);
    } else if (p == kDE) {
        advance_de(d_ofs(dst) + extra, 3);
        d_ofs(dst) = 0;
        cemit4(op, 9, kAtDe, 0);
    } else {
        check("emit_sregi: illegal register");
    }
    t_flag = 0;
}

// `reg` counts only for a register variable; the other forms deliver a word in AX and a byte in A.
void emit_load(std::uint8_t op, std::uint32_t reg, ENode* n, std::uint32_t extra) {
    const std::uint32_t k = n->w[0];
    const std::uint32_t a = d_ofs(n) + extra;
    if (const SymForm* f = sym_form(k)) {
        if (op == kMovw && odd_placed(n, a))
            odd_sym_word(false, *f, n, a);
        else if (op == kMovw)
            cemit5(kMovw, f->word_load, kAX, d_val(n), a);
        else
            cemit5(op, f->byte_load, kA, d_val(n), a);
        return;
    }
    if (is_abs(k)) {
        numeric(false, op, k, a, nullptr);
        return;
    }
    switch (k) {
    case kDIndirect:
        emit_regi(op, n, extra);
        return;
    case kDIndexed:
        // An indexed word ends in the check below: the indexed record takes no displacement that
        // could name the second byte.
        if (op != kMovw) {
            emit_regi(op, n, extra);
            return;
        }
        break;
    case kDRegVar:
        if (op == kMovw)
            regvar_word_move(reg, d_reg(n));
        else
            byte_move(reg, d_reg(n));
        return;
    default:
        break;
    }
    check("emit_load: illegal node id");
}

void emit_store(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra) {
    const std::uint32_t k = dst->w[0];
    const std::uint32_t a = d_ofs(dst) + extra;
    // Every word form below expects the high byte in A, so a value left exchanged by an earlier
    // store is put right first.
    if (op == kMovw && src->w[0] == kDSwapped) cg_xchg(src);
    if (const SymForm* f = sym_form(k)) {
        if (op == kMovw && odd_placed(dst, a)) {
            odd_sym_word(true, *f, dst, a);
            src->w[0] = kDSwapped;
        } else if (op == kMovw) {
            cemit5(kMovw, f->word_store, kAX, d_val(dst), a);
        } else {
            cemit5(op, f->byte_store, kA, d_val(dst), a);
        }
        return;
    }
    if (is_abs(k)) {
        numeric(true, op, k, a, src);
        return;
    }
    switch (k) {
    case kDIndirect:
        emit_sregi(op, src, dst, extra);
        return;
    case kDIndexed:
        if (op != kMovw) {
            emit_sregi(op, src, dst, extra);
            return;
        }
        break;
    case kDRegVar:
        // For a register variable `op` only selects a pair or a byte move, and the source may be
        // in whichever register its node names.
        if (op == kMovw)
            regvar_word_move(d_reg(dst), d_reg(src));
        else
            byte_move(d_reg(dst), d_reg(src));
        return;
    default:
        break;
    }
    check("emit_store: illegal node id");
}

} // namespace q3v::cgs
