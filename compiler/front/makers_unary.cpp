// Constants, identifiers and the unary operators, with the rules of the address operator.
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/constants.h"
#include "compiler/front/fold.h"
#include "compiler/front/frame.h"
#include "compiler/front/front_state.h"
#include "compiler/front/lexer.h"
#include "compiler/front/makers.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/target_decls.h"
#include "compiler/front/types.h"
#include "compiler/front/use_checks.h"
#include "compiler/front/xref.h"

#include <string>

namespace q3v::front {
namespace {

using namespace core;

// With automatic register allocation, a register parameter keeps its register under this
// code-word bit even when its address is taken.
constexpr std::uint32_t kCodeRegParamKept = 0x400000;
constexpr std::uint32_t kEnumConstWord = kTyInt | kTqConst | kTqEnumConst;

std::uint32_t qualifiers(std::uint32_t type) {
    return typeIs(type) & ~kTyKindMask;
}

// The pointer type that `&` gives over an operand of that type.
std::uint32_t pointerTo(std::uint32_t type) {
    std::uint32_t p = newType(kTyPointer);
    TypRec t = typ_load(p);
    t.set_ref(typeCopy(type));
    typ_store(p, t);
    return p;
}

// A register variable whose address is taken: it leaves its register (and takes frame space
// when it is automatic) under automatic register allocation, else message 526.
void registerAddressTaken(std::uint32_t sym, std::uint32_t file, int line) {
    SymRec s = sym_load(sym);
    bool param = (s.storage() & kStorageClassMask) == kStParam;
    bool loses = (commdata.code_bits & kCodeAutoRegister) &&
                 !(param && (commdata.code_bits & kCodeRegParamKept));
    if (!loses) {
        error(526, file, line);
        return;
    }
    s.set_storage(s.storage() & ~kStRegister);
    sym_store(sym, s);
    if ((s.storage() & kStorageClassMask) == kStAuto && !frame.in_initialiser)
        frame_take_register(typsize(s.type()));
}

std::uint32_t addressOf(EnodeRec& n, std::uint32_t operand, const EnodeRec& o) {
    int ln = static_cast<int>(n.line());
    std::uint32_t file = n.file();
    if (o.op() == kOpIdent && o.value() != 0 && kindOf(sym_load(o.value()).type()) == kTyFunc) {
        error(528, file, ln);
        return operand;
    }
    EnodeRec bottom = o;
    for (;;) {
        std::uint32_t next = 0;
        if (bottom.op() == kOpDeref || bottom.op() == kOpAddr) next = bottom.left();
        if (bottom.op() == kOpCast) next = bottom.right();
        if (next == 0) break;
        bottom = enode_load(next);
    }
    std::uint32_t k = kindOf(o.type());
    if (isConstNode(bottom) && (isConstNode(o) || o.op() == kOpCast)) {
        error(524, file, ln);
    } else if (!isAddressable(operand)) {
        error(525, file, ln);
    } else if (k == kTyField || k == kTyUfield) {
        error(527, file, ln);
    } else if (k == kTyBit) {
        error(523, file, ln);
    } else if (o.op() == kOpIdent && o.value() != 0) {
        SymRec s = sym_load(o.value());
        s.set_addrof(1);
        sym_store(o.value(), s);
        if (s.storage() & kStRegister) registerAddressTaken(o.value(), file, ln);
    }
    // The indirection of a function pointer has the pointer's type already.
    if (o.op() == kOpDeref && o.right() == 1)
        n.set_type(typeCopy(o.type()));
    else
        n.set_type(pointerTo(o.type()));
    return 0;
}

bool isIncDec(std::uint32_t op) {
    return op == kOpPreInc || op == kOpPreDec || op == kOpPostInc || op == kOpPostDec;
}

} // namespace

std::uint32_t u_make(std::uint32_t code, std::uint32_t operand, Pos pos) {
    std::uint32_t file = pos->w;
    int line = static_cast<int>(pos->v);
    EnodeRec o = enode_load(operand);
    // An error node, or an operand that no maker typed, was reported where it arose.
    if (operand == 0 || o.op() == kOpError || o.type() == 0) return operand;
    bool folds = code == kOpCompl || code == kOpNot || code == kOpPlus || code == kOpNeg;
    // ! tests the whole value; a byte sum of 256 is not 0.
    if (code == kOpNot) {
        wholeValue(operand);
        o = enode_load(operand);
    }
    if (folds) {
        constExpCalc(operand);
        o = enode_load(operand);
    }
    std::uint32_t ot = o.type();
    std::uint32_t at = put_node({code, pos->v, file, operand, 0, 0, 0});
    EnodeRec n = enode_load(at);
    bool ca = charArithMode();
    bool is_bit = storageKind(ot) == kTyBit;
    bool constant = isConstNode(o);
    bool good = true;
    switch (code) {
    case kOpPlus:
    case kOpNeg:
    case kOpCompl: {
        bool ok = code == kOpCompl ? isInteger(ot) : isArithmetic(ot);
        if (is_bit) {
            n.set_type(newType(qualifiers(ot) | (ca && !constant ? kTyBit : kTyInt)));
        } else if (ok) {
            std::uint32_t kind = kindOf(ot);
            if (!(ca && !constant && isCharKind(kind))) {
                kind = promotedKind(ot);
                if (kind != kindOf(ot) && kindOf(ot) != kTyField && kindOf(ot) != kTyUfield)
                    intExpand(ot);
            }
            if (code == kOpNeg && isIntConstNode(o) && o.value() == 0x80000000u &&
                negates_to_long(operand))
                kind = kTyLong;
            n.set_type(newType(qualifiers(ot) | kind));
        } else {
            good = false;
        }
        break;
    }
    case kOpNot:
        if (is_bit || isScalar(ot))
            n.set_type(newType(qualifiers(ot) | (ca && !constant ? kTyChar : kTyInt)));
        else
            good = false;
        break;
    case kOpDeref:
        if (!isPtr(ot)) {
            error(403, file, line);
            n.set_type(typeCopy(ot));
        } else if (kindOf(typ_load(ot).ref()) == kTyFunc) {
            n.set_type(typeCopy(ot));
            n.set_right(1);
        } else {
            n.set_type(typeCopy(typ_load(ot).ref()));
        }
        break;
    case kOpAddr:
        if (std::uint32_t itself = addressOf(n, operand, o)) return itself;
        break;
    default:
        if (!isIncDec(code)) internal_abort("u_make", __LINE__, "Illegal operator.");
        if (!isModLval(operand))
            constModError(operand, file, pos->v);
        else if (isfuncptr_sa(ot) || !(isScalar(ot) || is_bit))
            error533(code, operand, file, pos->v);
        n.set_type(typeCopy(ot));
        break;
    }
    if (!good) {
        error533(code, operand, file, pos->v);
        n.set_type(typeCopy(ot));
    } else if (folds) {
        expCalc(n, enode_load(operand), nullptr);
    }
    enode_store(at, n);
    refSet(code, operand, 0, file, pos->v);
    return at;
}

std::uint32_t v_make(std::uint32_t code, const char* name, Pos pos) {
    std::uint32_t file = pos->w;
    std::uint32_t sym = isdefined(name, kSpaceOrdinary);
    if (sym == 0) sym = isdefined(name, kSpaceLabel);
    if (sym == 0) {
        // An undeclared name: a symbol of its own with the default type (not entered in the
        // table; the parser reports the name).
        sym = gen_sym();
        SymRec s = sym_load(sym);
        s.set_name(vmstrdup(name));
        s.set_type(newType(defaultKind()));
        s.set_file(file);
        s.set_line(pos->v);
        sym_store(sym, s);
        return put_node({code, pos->v, file, 0, 0, newType(defaultKind()), sym});
    }
    SymRec s = sym_load(sym);
    // "Named" stays the mark of a symbol that nothing read or assigned yet, so that a
    // variable assigned twice and never read still reads as assigned only. A function's
    // declaration already sets both bits, so a function gets the mark whenever it is named:
    // the code generator reports a static one that is named and never defined.
    if ((s.refs() & (kRefRead | kRefAssigned)) == 0 || s.cls() == kClsFunction)
        s.set_refs(s.refs() | kRefNamed);
    s.set_uses(s.uses() + 1);
    sym_store(sym, s);
    std::uint32_t declared = s.type();
    if (declared == 0) {
        error(711, file, static_cast<int>(pos->v), name, nowFuncName);
        return put_node({code, pos->v, file, 0, 0, newType(defaultKind()), sym});
    }
    if (typeIs(declared) == kEnumConstWord) {
        std::uint32_t value = 0;
        if (const std::uint32_t at = s.init() != 0 ? s.init() : s.value(); at != 0) {
            EnodeRec v = enode_load(at);
            value = v.left() != 0 ? enode_load(v.left()).value() : v.value();
        }
        return put_node({kOpInt, pos->v, file, 0, 0, newType(kTyInt | kTqConst), value});
    }
    if ((s.storage() & kStSfrMask) && kindOf(declared) == kTyBit) {
        std::uint32_t byte_sfr = byte_register(s.value() & 0xFF);
        if (byte_sfr == 0)
            internal_abort("v_make", __LINE__,
                           (std::string("based sfr not found '") + name + "'").c_str());
        SymRec bs = sym_load(byte_sfr);
        bs.set_refs(bs.refs() | kRefNamed);
        sym_store(byte_sfr, bs);
        std::uint32_t ident = put_node({code, pos->v, file, 0, 0, typeCopy(declared), byte_sfr});
        return bit_make(ident, ("." + std::to_string(s.level())).c_str(), pos);
    }
    std::uint32_t type = 0;
    std::uint32_t k = kindOf(declared);
    if (k == kTyFunc) {
        type = pointerTo(declared);
    } else {
        type = typeCopy(declared);
        if (k == kTyArray || k == kTyPointer) castPtr(type);
    }
    putXref(kXrefSymbol, sym, file, pos->v);
    return put_node({code, pos->v, file, 0, 0, type, sym});
}

std::uint32_t c_make(std::uint32_t code, const char* text, Pos pos) {
    std::uint32_t node = put_node({code, pos->v, pos->w, 0, 0, 0, 0});
    switch (code) {
    case kOpFloat:
        fcon_val(node, text);
        break;
    case kOpInt:
        icon_val(node, text);
        break;
    case kOpChar:
        ccon_val(node, text);
        break;
    case kOpString:
        scon_val(node, text, real_string_length);
        break;
    default:
        internal_abort("c_make", __LINE__, "Illegal constant.");
    }
    return node;
}

} // namespace q3v::front
