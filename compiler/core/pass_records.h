// The records that the compiler passes hand to each other through the temporary record files:
// "$11" (symbols, types and their companions, names, inline assembler text), "$12" (statement
// and expression nodes, the root word), "$13" (macros) and the 12-byte reference records of
// the cross-reference lists. Every pass includes this header.
//
// Each record is a byte array of its exact size with named little-endian accessors at fixed
// offsets. A pass reads a whole record, changes the fields it owns and writes the record back,
// so bytes that another pass set survive a read-modify-write. Where two fields share bytes
// (the type record's overlays, the symbol's `level` byte) both accessors read the same bytes.
//
// Other passes read a few fields under other names; the layout here holds and the notes below
// say what the later passes keep in them.
#pragma once

#include "compiler/core/export.h"
#include "compiler/core/record_access.h"
#include "compiler/core/record_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace q3v::core {

// ---- Byte access ----------------------------------------------------------------------------

inline std::uint32_t load_le(const std::uint8_t* p, unsigned width) {
    std::uint32_t v = 0;
    for (unsigned i = width; i-- > 0;)
        v = (v << 8) | p[i];
    return v;
}

inline void store_le(std::uint8_t* p, unsigned width, std::uint32_t v) {
    for (unsigned i = 0; i < width; ++i, v >>= 8)
        p[i] = static_cast<std::uint8_t>(v);
}

// One field of a record as the dumper and the tests see it.
struct RecordField {
    const char* name;
    unsigned offset;
    unsigned width; // 1, 2 or 4
};

// Declares a field accessor pair: name() reads it, set_name(v) writes it.
#define Q3V_REC_ACCESSOR(name, offset, width)                                                      \
    std::uint32_t name() const {                                                                   \
        return load_le(bytes.data() + (offset), (width));                                          \
    }                                                                                              \
    void set_##name(std::uint32_t v) {                                                             \
        store_le(bytes.data() + (offset), (width), v);                                             \
    }
#define Q3V_REC_INFO(name, offset, width) RecordField{#name, (offset), (width)},
#define Q3V_REC_FIELD_LIST(LIST)                                                                   \
    static std::span<const RecordField> fields() {                                                 \
        static constexpr RecordField list[] = {LIST(Q3V_REC_INFO)};                                \
        return list;                                                                               \
    }

// A record of `Size` bytes; `fields()` lists the named fields for dumpers.
template <std::size_t Size> struct RecordBytes {
    static constexpr std::size_t kSize = Size;
    std::array<std::uint8_t, Size> bytes{};
    std::uint8_t* data() { return bytes.data(); }
    const std::uint8_t* data() const { return bytes.data(); }
};

// ---- "$11": symbol record (53 bytes) ----------------------------------------------------
//
// Later passes' names for the same bytes: byte 7 `level` is the output pass's number byte
// (register number, or the structure tag's debug-entry mark); word 8 `value` is also the
// static-model generator's location code and the output pass's section offset of placed data;
// word 36 `done` becomes the output pass's symbol index in the object (0xFFFF not yet written,
// 0xFFFE being written); word 40 `done2` the label number of a static local or callt entry.

#define Q3V_SYM_FIELDS(X)                                                                          \
    X(name, 0, 4)                                                                                  \
    X(cls, 4, 1)                                                                                   \
    X(storage, 5, 2)                                                                               \
    X(level, 7, 1)                                                                                 \
    X(value, 8, 4)                                                                                 \
    X(type, 12, 4)                                                                                 \
    X(init, 16, 4)                                                                                 \
    X(next, 20, 4)                                                                                 \
    X(refs, 24, 4)                                                                                 \
    X(file, 28, 4)                                                                                 \
    X(line, 32, 4)                                                                                 \
    X(done, 36, 4)                                                                                 \
    X(done2, 40, 4)                                                                                \
    X(uses, 44, 4)                                                                                 \
    X(regno, 48, 1)                                                                                \
    X(addrof, 49, 1)                                                                               \
    X(bitref, 50, 1)                                                                               \
    X(absaddr, 51, 2)

struct SymRec : RecordBytes<kSymSize> {
    Q3V_SYM_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_SYM_FIELDS)
};

// Class codes; the high nibble is the name space.
inline constexpr std::uint32_t kClsReserved = 9;
inline constexpr std::uint32_t kClsLabel = 23;
inline constexpr std::uint32_t kClsLabelUndefined = 24;
inline constexpr std::uint32_t kClsStructTag = 36;
inline constexpr std::uint32_t kClsUnionTag = 37;
inline constexpr std::uint32_t kClsEnumTag = 38;
inline constexpr std::uint32_t kClsObject = 65;   // 'A'
inline constexpr std::uint32_t kClsTypedef = 66;  // 'B'
inline constexpr std::uint32_t kClsFunction = 67; // 'C'
inline constexpr std::uint32_t kClsMember = 0x80; // added to the class of a member
inline constexpr std::uint32_t kSpaceMask = 0x70;
inline constexpr std::uint32_t kSpaceReserved = 0x00;
inline constexpr std::uint32_t kSpaceLabel = 0x10;
inline constexpr std::uint32_t kSpaceTag = 0x20;
inline constexpr std::uint32_t kSpaceOrdinary = 0x40;

// Storage word. Class 5 is written only by the static-model generator (a local placed in the
// data section).
inline constexpr std::uint32_t kStorageClassMask = 0x0F;
inline constexpr std::uint32_t kStNone = 0;
inline constexpr std::uint32_t kStStatic = 1;
inline constexpr std::uint32_t kStAuto = 2;
inline constexpr std::uint32_t kStExtern = 3;
inline constexpr std::uint32_t kStParam = 4;
inline constexpr std::uint32_t kStStaticPlaced = 5;
inline constexpr std::uint32_t kStRegister = 0x10;
inline constexpr std::uint32_t kStSreg = 0x20;
inline constexpr std::uint32_t kStSfrRead = 0x40;
inline constexpr std::uint32_t kStSfrWrite = 0x80;
inline constexpr std::uint32_t kStSfrMask = 0xC0;
inline constexpr std::uint32_t kStDirectMap = 0x200;
inline constexpr std::uint32_t kStTempArea = 0x400; // the static-model generator clears it

// Reference word.
inline constexpr std::uint32_t kRefRead = 0x01;
inline constexpr std::uint32_t kRefReported = 0x04; // the code generator's
inline constexpr std::uint32_t kRefAssigned = 0x10;
inline constexpr std::uint32_t kRefNamed = 0x80;
inline constexpr std::uint32_t kRefOldParam = 0x11;
inline constexpr std::uint32_t kRefEnumConst = 0x90;

inline constexpr std::uint32_t kDoneMark = 0xFFFF;

// ---- "$11": type record (23 bytes) ------------------------------------------------------
//
// Overlays by kind: `size` and `ref` share word 4 (a bit-field's `bitpos` and `width` are its
// bytes 4 and 5); `tag` and `attr` share word 12; a function's `bank`, `vect`, `extno` and
// `implicit` overlay the enumeration's `repr` at 16 and the bytes after it. Later passes read
// byte 1 of `kind` as the qualifier byte (0x01 volatile, 0x02 const).

#define Q3V_TYP_FIELDS(X)                                                                          \
    X(kind, 0, 4)                                                                                  \
    X(size, 4, 4)                                                                                  \
    X(ref, 4, 4)                                                                                   \
    X(bitpos, 4, 1)                                                                                \
    X(width, 5, 1)                                                                                 \
    X(list, 8, 4)                                                                                  \
    X(tag, 12, 4)                                                                                  \
    X(attr, 12, 4)                                                                                 \
    X(repr, 16, 4)                                                                                 \
    X(bank, 16, 1)                                                                                 \
    X(vect, 17, 4)                                                                                 \
    X(extno, 21, 1)                                                                                \
    X(implicit, 22, 1)

struct TypRec : RecordBytes<kTypSize> {
    Q3V_TYP_FIELDS(Q3V_REC_ACCESSOR)
    std::uint32_t kind_code() const { return kind() & 0xFF; }
    Q3V_REC_FIELD_LIST(Q3V_TYP_FIELDS)
};

// Kind codes (bits 0-7 of `kind`).
inline constexpr std::uint32_t kTyVoid = 0;
inline constexpr std::uint32_t kTyChar = 1;
inline constexpr std::uint32_t kTyUchar = 2;
inline constexpr std::uint32_t kTyShort = 3;
inline constexpr std::uint32_t kTyUshort = 4;
inline constexpr std::uint32_t kTyInt = 5;
inline constexpr std::uint32_t kTyUint = 6;
inline constexpr std::uint32_t kTyLong = 7;
inline constexpr std::uint32_t kTyUlong = 8;
inline constexpr std::uint32_t kTyFloat = 9;
inline constexpr std::uint32_t kTyDouble = 10;
inline constexpr std::uint32_t kTyLdouble = 11;
inline constexpr std::uint32_t kTyField = 12;  // bit-field in a byte unit
inline constexpr std::uint32_t kTyUfield = 13; // bit-field in a 16-bit unit
inline constexpr std::uint32_t kTyBit = 14;
inline constexpr std::uint32_t kTyStruct = 16;
inline constexpr std::uint32_t kTyUnion = 17;
inline constexpr std::uint32_t kTyEnum = 18;
inline constexpr std::uint32_t kTyInter = 19; // interrupt-source name
inline constexpr std::uint32_t kTyArray = 20;
inline constexpr std::uint32_t kTyPointer = 21;
inline constexpr std::uint32_t kTyFunc = 22;
inline constexpr std::uint32_t kTyLabel = 23;
inline constexpr std::uint32_t kTyEtc = 24;
inline constexpr std::uint32_t kTyKindMask = 0xFF;
// Qualifier bits of `kind`.
inline constexpr std::uint32_t kTqVolatile = 0x100;
inline constexpr std::uint32_t kTqConst = 0x200;
// An enumeration constant's int is 0x600; the static-model generator reads the bit as "folded
// constant".
inline constexpr std::uint32_t kTqEnumConst = 0x400;
inline constexpr std::uint32_t kArrayNoSize = 0xFFFFFFFF;
// `repr` of an enumeration: its values fit a signed char (1) or an unsigned char (2).
inline constexpr std::uint32_t kEnumReprChar = 1;
inline constexpr std::uint32_t kEnumReprUchar = 2;
// `repr` of a char or int type written with `signed`, and of a bit-field declared with such a
// type: the field's value is read sign-extended (a plain char or int field reads unsigned).
inline constexpr std::uint32_t kReprSigned = 0x10;
inline bool field_is_signed(const TypRec& t) {
    return (t.kind_code() == kTyField || t.kind_code() == kTyUfield) && (t.repr() & kReprSigned);
}
// The kind a bit-field's value is read as: a byte when the field lies within one byte, else a
// word; signed when the field was declared signed.
inline std::uint32_t field_value_kind(const TypRec& t) {
    const std::uint32_t p = t.bitpos(), w = t.width();
    const bool byte = p < 8 ? p + w <= 8 : w <= 8;
    if (field_is_signed(t)) return byte ? kTyChar : kTyInt;
    return byte ? kTyUchar : kTyUint;
}

// Cross-reference names of the kind codes ("" where the list prints none).
Q3V_CORE_API std::string_view type_kind_name(std::uint32_t kind_code);

// Function attribute flags (`attr`).
inline constexpr std::uint32_t kFnCallt = 0x1;
inline constexpr std::uint32_t kFnCallf = 0x2;
inline constexpr std::uint32_t kFnExtTable = 0x4;
inline constexpr std::uint32_t kFnExtPlaceholder = 0x8;
inline constexpr std::uint32_t kFnNoauto = 0x10;
inline constexpr std::uint32_t kFnNorec = 0x20;
inline constexpr std::uint32_t kFnMxcall = 0x40;
inline constexpr std::uint32_t kFnFlash = 0x80;
inline constexpr std::uint32_t kFnCompiler = 0x100;
// The built-in __DI/__EI; later passes also read it as "instruction function" (and the
// cross-reference list leaves such functions out).
inline constexpr std::uint32_t kFnDiEi = 0x200;
inline constexpr std::uint32_t kFnFlashf = 0x400;
inline constexpr std::uint32_t kFnPascal = 0x800;
inline constexpr std::uint32_t kFnInterruptBrk = 0x1000;
inline constexpr std::uint32_t kFnInterrupt = 0x2000;
// Set when a definition begins; the generators also set it on an interrupt (vector) function
// that is only declared, once its vector entries are written.
inline constexpr std::uint32_t kFnDefined = 0x4000;
inline constexpr std::uint32_t kFnRtosInterrupt = 0x8000;
// "#pragma rtos_task"; the code generator reads it as "no prologue or epilogue".
inline constexpr std::uint32_t kFnTask = 0x10000;
inline constexpr std::uint32_t kFnBanked = 0x20000;
inline constexpr std::uint32_t kFnNonBanked = 0x40000;
// Attributes under which a file-scope pointer to function may be declared.
inline constexpr std::uint32_t kFnPointerAttrs = 0x873;

// ---- "$11": interrupt-vector record (14 bytes) ------------------------------------------
//
// The static-model generator tests the word at 6 (`bank` and the low bytes of `stack`) and the
// byte at 13 together as the vector's option fields; the code generators clear `bank` and
// `stack` of vectors that they write for functions that are only declared.

#define Q3V_VECT_FIELDS(X)                                                                         \
    X(offset, 0, 2)                                                                                \
    X(next, 2, 4)                                                                                  \
    X(bank, 6, 1)                                                                                  \
    X(stack, 7, 4)                                                                                 \
    X(stack_offset, 11, 2)                                                                         \
    X(bank_high, 13, 1)

struct VectRec : RecordBytes<kVectSize> {
    Q3V_VECT_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_VECT_FIELDS)
};

inline constexpr std::uint32_t kVectBankStack = 0;   // save registers on the stack
inline constexpr std::uint32_t kVectBankFirst = 1;   // 1-4: switch to register bank 0-3
inline constexpr std::uint32_t kVectBankNone = 0xFF; // no change

// ---- "$11": parameter (9), member (8), initialiser (8) records -----------------------------

#define Q3V_PARA_FIELDS(X)                                                                         \
    X(storage, 0, 1)                                                                               \
    X(type, 1, 4)                                                                                  \
    X(next, 5, 4)

struct ParaRec : RecordBytes<kParaSize> {
    Q3V_PARA_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_PARA_FIELDS)
};

#define Q3V_MEM_FIELDS(X)                                                                          \
    X(sym, 0, 4)                                                                                   \
    X(next, 4, 4)

struct MemRec : RecordBytes<kMemSize> {
    Q3V_MEM_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_MEM_FIELDS)
};

#define Q3V_INIT_FIELDS(X)                                                                         \
    X(word0, 0, 4)                                                                                 \
    X(word1, 4, 4)

struct InitRec : RecordBytes<kInitSize> {
    Q3V_INIT_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_INIT_FIELDS)
};

// ---- "$11": section record (30 bytes) -----------------------------------------------------
//
// Word 22 `text_begun` is read by the output pass as "reference only"; word 26 `used` is 0
// from the front end and set to 1 by the output pass when it applies the name.

#define Q3V_SEC_FIELDS(X)                                                                          \
    X(name, 0, 4)                                                                                  \
    X(kind, 4, 1)                                                                                  \
    X(has_addr, 5, 1)                                                                              \
    X(addr, 6, 4)                                                                                  \
    X(file, 10, 4)                                                                                 \
    X(line, 14, 4)                                                                                 \
    X(next, 18, 4)                                                                                 \
    X(text_begun, 22, 4)                                                                           \
    X(used, 26, 4)

struct SecRec : RecordBytes<kSecSize> {
    Q3V_SEC_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_SEC_FIELDS)
};

inline constexpr std::uint32_t kSectionKinds = 11;
inline constexpr std::uint32_t kSectionFileStartLine = 0; // `line` of a file-start record
// Section names by kind (index 0-10).
Q3V_CORE_API std::string_view section_kind_name(std::uint32_t kind);

// ---- "$11": inline assembler text block (132 bytes) -------------------------------------

inline constexpr std::uint32_t kAsmBlockSize = 132;
inline constexpr std::uint32_t kAsmTextSize = 128;

#define Q3V_ASM_FIELDS(X) X(next, 0, 4)

struct AsmRec : RecordBytes<kAsmBlockSize> {
    Q3V_ASM_FIELDS(Q3V_REC_ACCESSOR)
    std::uint8_t* text() { return bytes.data() + 4; }
    const std::uint8_t* text() const { return bytes.data() + 4; }
    // The text of this block: up to its NUL, or all 128 bytes of a full block.
    std::string_view text_view() const {
        const char* t = reinterpret_cast<const char*>(text());
        std::size_t n = 0;
        while (n < kAsmTextSize && t[n] != '\0')
            ++n;
        return {t, n};
    }
    Q3V_REC_FIELD_LIST(Q3V_ASM_FIELDS)
};

// ---- "$12": statement node (32) and expression node (44) ---------------------------------

#define Q3V_SNODE_FIELDS(X)                                                                        \
    X(kind, 0, 4)                                                                                  \
    X(file, 4, 4)                                                                                  \
    X(line, 8, 4)                                                                                  \
    X(next, 12, 4)                                                                                 \
    X(a, 16, 4)                                                                                    \
    X(b, 20, 4)                                                                                    \
    X(c, 24, 4)                                                                                    \
    X(d, 28, 4)

struct SnodeRec : RecordBytes<kSnodeSize> {
    Q3V_SNODE_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_SNODE_FIELDS)
};

#define Q3V_ENODE_FIELDS(X)                                                                        \
    X(op, 0, 4)                                                                                    \
    X(file, 4, 4)                                                                                  \
    X(line, 8, 4)                                                                                  \
    X(left, 12, 4)                                                                                 \
    X(right, 16, 4)                                                                                \
    X(type, 20, 4)                                                                                 \
    X(value, 24, 4)                                                                                \
    X(extra, 28, 4)                                                                                \
    X(paren, 32, 4)                                                                                \
    X(spare1, 36, 4)                                                                               \
    X(spare2, 40, 4)

struct EnodeRec : RecordBytes<kEnodeSize> {
    Q3V_ENODE_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_ENODE_FIELDS)
};

// The root word: position 1 of "$12", the first top-level node.
inline constexpr std::uint32_t kRootWordPos = 1;
inline constexpr std::uint32_t kRootWordSize = 4;

// Statement kinds (the keywords' token numbers, then the front end's own).
inline constexpr std::uint32_t kSnBreak = 265;
inline constexpr std::uint32_t kSnCase = 266;
inline constexpr std::uint32_t kSnContinue = 269;
inline constexpr std::uint32_t kSnDefault = 270;
inline constexpr std::uint32_t kSnDo = 271;
inline constexpr std::uint32_t kSnFor = 277;
inline constexpr std::uint32_t kSnGoto = 278;
inline constexpr std::uint32_t kSnIf = 279;
inline constexpr std::uint32_t kSnReturn = 283;
inline constexpr std::uint32_t kSnSwitch = 289;
inline constexpr std::uint32_t kSnWhile = 295;
inline constexpr std::uint32_t kSnAsmBlock = 349;
inline constexpr std::uint32_t kSnAsmStmt = 351;
inline constexpr std::uint32_t kSnLabel = 409;
inline constexpr std::uint32_t kSnCompound = 410;
inline constexpr std::uint32_t kSnExpr = 411;
inline constexpr std::uint32_t kSnFunction = 417;
inline constexpr std::uint32_t kSnDecl = 418;
inline constexpr std::uint32_t kSnError = 442;
inline constexpr std::uint32_t kSnSection = 464;

// Expression operators.
inline constexpr std::uint32_t kOpIdent = 257;
inline constexpr std::uint32_t kOpFloat = 258;
inline constexpr std::uint32_t kOpInt = 259;
inline constexpr std::uint32_t kOpChar = 261;
inline constexpr std::uint32_t kOpString = 262;
inline constexpr std::uint32_t kOpSizeof = 286;
inline constexpr std::uint32_t kOpPreInc = 305;
inline constexpr std::uint32_t kOpPreDec = 306;
inline constexpr std::uint32_t kOpAnd = 307;
inline constexpr std::uint32_t kOpMul = 308;
inline constexpr std::uint32_t kOpAdd = 309;
inline constexpr std::uint32_t kOpSub = 310;
inline constexpr std::uint32_t kOpCompl = 311;
inline constexpr std::uint32_t kOpNot = 312;
inline constexpr std::uint32_t kOpDiv = 313;
inline constexpr std::uint32_t kOpMod = 314;
inline constexpr std::uint32_t kOpShl = 315;
inline constexpr std::uint32_t kOpShr = 316;
inline constexpr std::uint32_t kOpLt = 317;
inline constexpr std::uint32_t kOpGt = 318;
inline constexpr std::uint32_t kOpLe = 319;
inline constexpr std::uint32_t kOpGe = 320;
inline constexpr std::uint32_t kOpEq = 321;
inline constexpr std::uint32_t kOpNe = 322;
inline constexpr std::uint32_t kOpXor = 323;
inline constexpr std::uint32_t kOpOr = 324;
inline constexpr std::uint32_t kOpAndAnd = 325;
inline constexpr std::uint32_t kOpOrOr = 326;
inline constexpr std::uint32_t kOpCond = 327;
inline constexpr std::uint32_t kOpAssign = 329;
inline constexpr std::uint32_t kOpMulAssign = 330;
inline constexpr std::uint32_t kOpDivAssign = 331;
inline constexpr std::uint32_t kOpModAssign = 332;
inline constexpr std::uint32_t kOpAddAssign = 333;
inline constexpr std::uint32_t kOpSubAssign = 334;
inline constexpr std::uint32_t kOpShlAssign = 335;
inline constexpr std::uint32_t kOpShrAssign = 336;
inline constexpr std::uint32_t kOpAndAssign = 337;
inline constexpr std::uint32_t kOpXorAssign = 338;
inline constexpr std::uint32_t kOpOrAssign = 339;
inline constexpr std::uint32_t kOpComma = 340;
inline constexpr std::uint32_t kOpBit = 348;
inline constexpr std::uint32_t kOpDeref = 400;
inline constexpr std::uint32_t kOpPlus = 401;
inline constexpr std::uint32_t kOpNeg = 402;
inline constexpr std::uint32_t kOpAddr = 403;
inline constexpr std::uint32_t kOpPostInc = 404;
inline constexpr std::uint32_t kOpPostDec = 405;
inline constexpr std::uint32_t kOpArms = 406;
inline constexpr std::uint32_t kOpCast = 407;
inline constexpr std::uint32_t kOpArg = 408;
inline constexpr std::uint32_t kOpCall = 412;
inline constexpr std::uint32_t kOpIndex = 413;
inline constexpr std::uint32_t kOpDot = 414;
inline constexpr std::uint32_t kOpArrow = 415;
inline constexpr std::uint32_t kOpValue = 416; // initialiser element, or SFR description
inline constexpr std::uint32_t kOpError = 442;

// What the operand words of a node hold, by kind or operator, for walkers and dumpers.
enum class Link : std::uint8_t {
    None,   // unused (0)
    Stmt,   // a statement node of "$12"
    Expr,   // an expression node of "$12"
    Sym,    // a symbol record
    Type,   // a type record
    Sec,    // a section record
    Number, // a plain value
    Text,   // a string's bytes in "$11"
    Double, // an 8-byte double in "$11"
    Asm,    // the first inline assembler text block in "$11"
};

struct NodeShape {
    std::uint32_t code;
    const char* name;
    Link slot[4]; // statement a-d; expression left, right, value, extra
};

// The shape of a statement kind or an expression operator; nullptr for unknown codes.
Q3V_CORE_API const NodeShape* statement_shape(std::uint32_t kind);
Q3V_CORE_API const NodeShape* expression_shape(std::uint32_t op);

// ---- "$13": macro record (32) and parameter/argument record (12) ---------------------------

inline constexpr std::uint32_t kMacRecSize = 32;
inline constexpr std::uint32_t kMacParamSize = 12;
inline constexpr std::uint32_t kMacTableEntries = 10000;
inline constexpr std::uint32_t kMacTableBytes = kMacTableEntries * 4;

#define Q3V_MAC_FIELDS(X)                                                                          \
    X(name_len, 0, 4)                                                                              \
    X(name, 4, 4)                                                                                  \
    X(body_len, 8, 4)                                                                              \
    X(body, 12, 4)                                                                                 \
    X(nparams, 16, 4)                                                                              \
    X(params, 20, 4)                                                                               \
    X(file, 24, 4)                                                                                 \
    X(line, 28, 4)

struct MacRec : RecordBytes<kMacRecSize> {
    Q3V_MAC_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_MAC_FIELDS)
};

#define Q3V_MACPARAM_FIELDS(X)                                                                     \
    X(next, 0, 4)                                                                                  \
    X(len, 4, 4)                                                                                   \
    X(text, 8, 4)

struct MacParamRec : RecordBytes<kMacParamSize> {
    Q3V_MACPARAM_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_MACPARAM_FIELDS)
};

// ---- Reference lists (.$17 macros, .$18 symbols): 12-byte records -------------------------

inline constexpr std::uint32_t kRefRecSize = 12;

#define Q3V_REF_FIELDS(X)                                                                          \
    X(pos, 0, 4)                                                                                   \
    X(file, 4, 4)                                                                                  \
    X(line, 8, 4)

struct RefRec : RecordBytes<kRefRecSize> {
    Q3V_REF_FIELDS(Q3V_REC_ACCESSOR)
    Q3V_REC_FIELD_LIST(Q3V_REF_FIELDS)
};

// ---- Whole-record reads and writes ----------------------------------------------------------

#define Q3V_REC_IO(Rec, fam)                                                                       \
    inline Rec fam##_load(std::uint32_t pos) {                                                     \
        Rec r;                                                                                     \
        fam##ref(pos, r.data());                                                                   \
        return r;                                                                                  \
    }                                                                                              \
    inline void fam##_store(std::uint32_t pos, const Rec& r) {                                     \
        fam##put(pos, r.data());                                                                   \
    }
Q3V_REC_IO(SymRec, sym)
Q3V_REC_IO(TypRec, typ)
Q3V_REC_IO(VectRec, vect)
Q3V_REC_IO(ParaRec, para)
Q3V_REC_IO(MemRec, mem)
Q3V_REC_IO(InitRec, init)
Q3V_REC_IO(SecRec, sec)
Q3V_REC_IO(SnodeRec, snode)
Q3V_REC_IO(EnodeRec, enode)
#undef Q3V_REC_IO

// Records without an accessor family, read and written by slot.
template <class Rec> Rec slot_load(int slot, std::uint32_t pos) {
    Rec r;
    vget(slot, pos, r.data(), static_cast<std::uint32_t>(Rec::kSize));
    return r;
}
template <class Rec> void slot_store(int slot, std::uint32_t pos, const Rec& r) {
    vput(slot, pos, r.data(), static_cast<std::uint32_t>(Rec::kSize));
}

static_assert(sizeof(SymRec) == 53 && sizeof(TypRec) == 23 && sizeof(VectRec) == 14);
static_assert(sizeof(ParaRec) == 9 && sizeof(MemRec) == 8 && sizeof(InitRec) == 8);
static_assert(sizeof(SecRec) == 30 && sizeof(AsmRec) == 132);
static_assert(sizeof(SnodeRec) == 32 && sizeof(EnodeRec) == 44);
static_assert(sizeof(MacRec) == 32 && sizeof(MacParamRec) == 12 && sizeof(RefRec) == 12);

} // namespace q3v::core
