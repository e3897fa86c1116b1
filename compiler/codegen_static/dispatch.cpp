// The operator entries of *, /, %, ++ and --, &, ^ and |, << and >> and ~: each prepares its
// operands (bit fields loaded, the operand kinds some entries treat first) and picks the
// handler of its left operand's type kind from one table; a kind without a handler is the
// entry's internal check.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/handlers.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

// Every handler in one form: the operator, the (first) left operand, the right one.
using Handler = void (*)(std::uint32_t opr, ENode* l, ENode* r);
template <void (*F)(ENode*, ENode*)> void lr(std::uint32_t, ENode* l, ENode* r) {
    F(l, r);
}
template <void (*F)(std::uint32_t, ENode*, ENode*)> void olr(std::uint32_t o, ENode* l, ENode* r) {
    F(o, l, r);
}
template <void (*F)(std::uint32_t, ENode*)> void ox(std::uint32_t o, ENode* x, ENode*) {
    F(o, x);
}
template <void (*F)(ENode*)> void x1(std::uint32_t, ENode* x, ENode*) {
    F(x);
}

enum Column : std::uint8_t { kChar, kUchar, kInt, kUint, kEnum, kField, kBit, kPointer, kColumns };
// The column of a type kind; kColumns for a kind no entry handles.
Column column_of(std::uint32_t kind) {
    switch (kind) {
    case kTyChar:
        return kChar;
    case kTyUchar:
        return kUchar;
    case kTyShort:
    case kTyInt:
        return kInt;
    case kTyUshort:
    case kTyUint:
        return kUint;
    case kTyEnum:
        return kEnum;
    case kTyField:
    case kTyUfield:
        return kField;
    case kTyBit:
        return kBit;
    case kTyPointer:
        return kPointer;
    default:
        return kColumns;
    }
}

// What the internal check of an entry prints: the operator and the left and right types, or
// the left type alone.
enum class Args : std::uint8_t { kTypes, kOprType, kOprTypes, kType };

enum Entry : std::uint8_t { kMul, kDiv, kMod, kIncDec, kAndOr, kShift, kCompl };
struct Row {
    const char* check;
    Args args;
    Handler by_column[kColumns];
};
// Enumerations divide, take remainders and shift as signed int, as the front end folds them.
constexpr Row kRows[] = {
    {"cg_mul ltype=%d rtype=%d",
     Args::kTypes,
     {lr<cg_cmul>, lr<cg_cmul>, lr<cg_imul>, lr<cg_imul>, lr<cg_imul>, nullptr, nullptr, nullptr}},
    {"cg_div ltype=%d rtype=%d",
     Args::kTypes,
     {lr<cg_cdiv>, lr<cg_ucdiv>, lr<cg_idiv>, lr<cg_uidiv>, lr<cg_idiv>, nullptr, nullptr,
      nullptr}},
    {"cg_mod ltype=%d rtype=%d",
     Args::kTypes,
     {lr<cg_cmod>, lr<cg_ucmod>, lr<cg_imod>, lr<cg_uimod>, lr<cg_imod>, nullptr, nullptr,
      nullptr}},
    {"cg_incdec opr=%d ptype=%d",
     Args::kOprType,
     {ox<cg_cincdec>, ox<cg_cincdec>, ox<cg_iincdec>, ox<cg_iincdec>, ox<cg_iincdec>,
      ox<cg_bfincdec>, ox<cg_bincdec>, ox<cg_pincdec>}},
    {"cg_andor opr=%d ltype=%d rtype=%d",
     Args::kOprTypes,
     {olr<cg_candor>, olr<cg_candor>, olr<cg_iandor>, olr<cg_iandor>, olr<cg_iandor>,
      olr<cg_bandor>, olr<cg_bandor>, nullptr}},
    {"cg_shift opr=%d ltype=%d rtype=%d",
     Args::kOprTypes,
     {olr<cg_cshift>, olr<cg_cshift>, olr<cg_ishift>, olr<cg_ishift>, olr<cg_ishift>, nullptr,
      olr<cg_bshift>, nullptr}},
    {"cg_compl ptype=%d",
     Args::kType,
     {x1<cg_ccompl>, x1<cg_ccompl>, x1<cg_icompl>, x1<cg_icompl>, x1<cg_icompl>, nullptr,
      x1<cg_bcompl>, nullptr}},
};

void check(const Row& row, std::uint32_t opr, std::uint32_t lt, ENode* r) {
    const std::uint32_t rt = r != nullptr ? cg_tname(r) : 0;
    switch (row.args) {
    case Args::kTypes:
        type_error(row.check, lt, rt);
        break;
    case Args::kOprType:
        type_error(row.check, opr, lt);
        break;
    case Args::kOprTypes:
        type_error(row.check, opr, lt, rt);
        break;
    case Args::kType:
        type_error(row.check, lt, 0);
        break;
    }
}

void dispatch(Entry e, std::uint32_t opr, ENode* l, ENode* r) {
    const Row& row = kRows[e];
    const std::uint32_t lt = cg_tname(l);
    const Column c = column_of(lt);
    const Handler h = c == kColumns ? nullptr : row.by_column[c];
    if (h == nullptr)
        check(row, opr, lt, r);
    else
        h(opr, l, r);
}

bool field_kind(std::uint32_t k) {
    return k == kTyField || k == kTyUfield;
}
// Bit-field operands are loaded, the right one first.
void load_fields(ENode* l, ENode* r) {
    if (field_kind(cg_tname(r))) cg_bfload(r);
    if (field_kind(cg_tname(l))) cg_bfload(l);
}
bool one_bit_field(ENode* n) {
    return n->w[0] == kDSaddr && field_kind(cg_tname(n)) && typ_load(cg_type(n)).width() == 1 &&
           !field_is_signed(typ_load(cg_type(n)));
}
bool int_not_enum(std::uint32_t k) {
    return k >= kTyShort && k <= kTyUint;
}

} // namespace

void cg_mul(ENode* l, ENode* r) {
    load_fields(l, r);
    dispatch(kMul, 0, l, r);
}

void cg_div(std::uint32_t op, ENode* l, ENode* r) {
    load_fields(l, r);
    dispatch(op == kOpMod ? kMod : kDiv, op, l, r);
}

// Fields are not loaded: they are stepped in their unit.
void cg_incdec(std::uint32_t opr, ENode* x) {
    aryoptflag |= 0x01;
    dispatch(kIncDec, opr, x, nullptr);
    aryoptflag &= ~0x01u;
}

// A one-bit field in the short direct area stays a bit; an int with an unsigned char goes
// through the mixed form, the int first.
void cg_andor(std::uint32_t opr, ENode* l, ENode* r) {
    if (field_kind(cg_tname(r)) && !one_bit_field(r)) cg_bfload(r);
    if (field_kind(cg_tname(l)) && !one_bit_field(l)) cg_bfload(l);
    const std::uint32_t lt = cg_tname(l), rt = cg_tname(r);
    if (int_not_enum(lt) && rt == kTyUchar) {
        cg_iucalu(opr, l, r);
        return;
    }
    if (int_not_enum(rt) && lt == kTyUchar) {
        cg_iucalu(opr, r, l);
        movnode(l, r);
        return;
    }
    dispatch(kAndOr, opr, l, r);
}

void cg_shift(std::uint32_t op, ENode* l, ENode* r) {
    // An unsigned field read as a byte is shifted as the unsigned int it is taken as beside
    // int operands (the normal model's shift takes the shift's type): without byte
    // arithmetic, (f << 8) >> 3 shifts in zeros.
    const bool unsigned_byte_field = cg_tname(l) == kTyUfield || cg_tname(l) == kTyField;
    load_fields(l, r);
    if (unsigned_byte_field && !byte_arith() && cg_tname(l) == kTyUchar) {
        conv2int(l);
        settype(l, kTyUint);
    }
    // A variable count leaves A and X before the value is converted or loaded there.
    if (!iscon(r)) place_count(l, r);
    if (op != kOpShl && op != kOpShr) {
        check(kRows[kShift], op, cg_tname(l), r);
        return;
    }
    dispatch(kShift, op, l, r);
}

void cg_compl(ENode* x) {
    if (field_kind(cg_tname(x))) cg_bfload(x);
    dispatch(kCompl, 0, x, nullptr);
}

} // namespace q3v::cgs
