/*
 * Describes the opcodes as constant tables: mnemonic, group, and for each mode the operand kinds
 * and a print template. An opcode number goes through kIndex to its kOps entry, whose mode list is
 * then searched in order for the first matching row. has_mode answers the same question from a bit
 * table that it fills once from those lists. Several opcodes point at one mode list, so a changed
 * row affects each opcode that shares it.
 */
#include "compiler/codegen/record/optable.h"

#include <array>
#include <vector>

namespace q3v::cg {
namespace {

// One-letter aliases keep a mode row readable as three columns, where column n gives the kind of
// operand n whether or not the template prints it.
constexpr Kind N = Kind::None, R = Kind::Reg, V = Kind::Num, S = Kind::Sym, W = Kind::Area,
               K = Kind::Code, M = Kind::Addr, L = Kind::Lab, T = Kind::Bit, F = Kind::Mem,
               Q = Kind::Rt, J = Kind::Disp, X = Kind::Text;

// Word group: movw takes every form; the arithmetic words the AX and absolute forms.
constexpr ModeForm kMovw[] = {
    {1, {R, V, N}, "{1},#{2}"},
    {2, {S, W, V}, "{12},#{3}"},
    {3, {S, V, V}, "{12},#{3}"},
    {4, {R, S, W}, "{1},{23}"},
    {5, {R, S, M}, "{1},{23}"},
    {9, {R, S, W}, "{23},{1}"},
    {10, {R, S, M}, "{23},{1}"},
    {11, {R, S, V}, "{1},!{23}"},
    {12, {R, S, V}, "!{23},{1}"},
    {13, {N, N, N}, "sp,ax"},
    {14, {N, N, N}, "ax,sp"},
    {15, {N, V, N}, "sp,#{2}"},
    {16, {R, S, V}, "{1},#{23}"},
    {17, {S, S, V}, "{1},#{2}"},
    {18, {S, S, V}, "{1},#{2}"},
    {19, {N, S, V}, "sp,#{23}"},
    {20, {R, S, V}, "{1},#BANKNUM {2}"},
    {21, {S, S, V}, "{1},#BANKNUM {2}"},
    {22, {R, V, S}, "{1},#{3}+{2}"},
    {23, {R, N, L}, "{1},#{3}"},
    {24, {S, W, V}, "{12},#{3}"},
    {25, {S, W, L}, "{12},#{3}"},
    {26, {S, W, V}, "{12},#{3}"},
    {27, {S, W, L}, "{12},#{3}"},
    {28, {K, S, V}, "{1},#{23}"},
    {29, {R, R, N}, "{1},{2}"},
    {30, {R, R, N}, "{1},{2}"},
    {31, {K, S, V}, "{1},#{23}"},
    {34, {R, M, N}, "{1},!{2}"},
    {35, {R, M, N}, "!{2},{1}"},
    {36, {R, M, N}, "{1},{2}"},
    {37, {R, M, N}, "{2},{1}"},
    {38, {M, V, N}, "{1},#{2}"},
    {39, {R, S, V}, "{1},#{3}"},
    {40, {N, S, V}, "{2},#{3}"},
    {41, {N, S, V}, "{2},#{3}"},
};
// Each row repeats the kMovw row of the same number, so a mode reads alike for movw and the word
// arithmetic; keep the two in step. Mode 16 takes the symbol from operand 2 and its offset from
// operand 3, while mode 22 has them the other way round, offset in 2 and symbol in 3.
constexpr ModeForm kArithW[] = {
    {1, {R, V, N}, "{1},#{2}"},      {2, {S, W, V}, "{12},#{3}"},  {4, {R, S, W}, "{1},{23}"},
    {11, {R, S, V}, "{1},!{23}"},    {12, {R, S, V}, "!{23},{1}"}, {16, {R, S, V}, "{1},#{23}"},
    {22, {R, V, S}, "{1},#{3}+{2}"}, {23, {R, N, L}, "{1},#{3}"},  {34, {R, M, N}, "{1},!{2}"},
    {35, {R, M, N}, "!{2},{1}"},     {36, {R, M, N}, "{1},{2}"},   {37, {R, M, N}, "{2},{1}"},
    {39, {R, S, V}, "{1},#{3}"},
};
// Register with register is the one form; any other mode makes mode_form return null.
constexpr ModeForm kXchw[] = {{29, {R, R, N}, "{1},{2}"}};

// Byte group: mov takes every form, xch a few, the arithmetic bytes those with A, a register
// or a short-direct byte first.
constexpr ModeForm kMov[] = {
    {0, {R, R, N}, "a,{2}"},
    {2, {R, V, N}, "{1},#{2}"},
    {3, {S, W, V}, "{12},#{3}"},
    {4, {S, M, V}, "{2},#{3}"},
    {5, {R, S, W}, "a,{23}"},
    {6, {R, S, M}, "a,{3}"},
    {8, {F, V, N}, "a,{1}"},
    {9, {F, V, N}, "{1},a"},
    {10, {R, S, V}, "a,[hl+{23}]"},
    {11, {R, S, V}, "[hl+{23}],a"},
    {12, {R, S, W}, "{23},a"},
    {13, {R, S, M}, "{3},a"},
    {14, {R, S, N}, "{1},#BANKNUM {2}"},
    {15, {S, W, S}, "{12},#BANKNUM {3}"},
    {16, {R, S, V}, "a,!{23}"},
    {17, {R, S, V}, "!{23},a"},
    {18, {R, R, N}, "{1},a"},
    {19, {R, M, N}, "a,!{2}"},
    {20, {R, M, N}, "!{2},a"},
    {21, {R, M, N}, "a,{2}"},
    {22, {R, M, N}, "{2},a"},
    {23, {M, V, N}, "{1},#{2}"},
    {24, {R, N, N}, "a,[hl+b]"},
    {25, {R, N, N}, "a,[hl+c]"},
    {26, {R, N, N}, "[hl+b],a"},
    {27, {R, N, N}, "[hl+c],a"},
    {28, {R, S, V}, "{1},#low({23})"},
    {29, {R, S, V}, "{1},#high({23})"},
    {30, {R, V, N}, "{1},#{2}"},
};
// Mode numbers agree with kMov, but only rows that print a first appear here. The store rows of
// kMov, such as 9 and 12, have no counterpart.
constexpr ModeForm kXch[] = {
    {0, {R, R, N}, "a,{2}"},     {5, {R, S, W}, "a,{23}"},       {6, {R, S, M}, "a,{3}"},
    {8, {F, V, N}, "a,{1}"},     {10, {R, S, V}, "a,[hl+{23}]"}, {16, {R, S, V}, "a,!{23}"},
    {19, {R, M, N}, "a,!{2}"},   {21, {R, M, N}, "a,{2}"},       {24, {R, N, N}, "a,[hl+b]"},
    {25, {R, N, N}, "a,[hl+c]"},
};
// Rows match kMov number for number. Modes 2 and 30 have the same kinds and the same template, so
// printed text cannot tell them apart and only the mode byte does. Mode 4 prints the address from
// operand 2 and leaves the symbol in operand 1 out of the text.
constexpr ModeForm kArithB[] = {
    {0, {R, R, N}, "a,{2}"},
    {2, {R, V, N}, "{1},#{2}"},
    {3, {S, W, V}, "{12},#{3}"},
    {4, {S, M, V}, "{2},#{3}"},
    {5, {R, S, W}, "a,{23}"},
    {6, {R, S, M}, "a,{3}"},
    {8, {F, V, N}, "a,{1}"},
    {10, {R, S, V}, "a,[hl+{23}]"},
    {16, {R, S, V}, "a,!{23}"},
    {18, {R, R, N}, "{1},a"},
    {19, {R, M, N}, "a,!{2}"},
    {21, {R, M, N}, "a,{2}"},
    {23, {M, V, N}, "{1},#{2}"},
    {24, {R, N, N}, "a,[hl+b]"},
    {25, {R, N, N}, "a,[hl+c]"},
    {28, {R, S, V}, "{1},#low({23})"},
    {29, {R, S, V}, "{1},#high({23})"},
    {30, {R, V, N}, "{1},#{2}"},
};

// Modes 3 and 6 both print symbol plus offset; mode 4 is the register form.
constexpr ModeForm kIncDecB[] = {
    {3, {S, W, N}, "{12}"}, {4, {R, N, N}, "{1}"}, {6, {S, W, N}, "{12}"}};
// Mode 9 prints like mode 1 but also carries a number in operand 2, which the text does not show.
constexpr ModeForm kIncDecW[] = {{1, {R, N, N}, "{1}"}, {9, {R, V, N}, "{1}"}};
// The template has a fixed a, so the register in operand 1 is not printed; operand 2 is the count.
constexpr ModeForm kShift[] = {{4, {R, V, N}, "a,{2}"}};
constexpr ModeForm kMulDiv[] = {{4, {R, N, N}, "{1}"}};
// The mode tells what operand 1 holds: 0 a symbol, 5 a label, 9 an absolute address. The template
// is the same for the three.
constexpr ModeForm kCall[] = {
    {0, {S, N, N}, "!{1}"}, {5, {L, N, N}, "!{1}"}, {9, {M, N, N}, "!{1}"}};
constexpr ModeForm kCallf[] = {{0, {S, N, N}, "!{1}"}};
constexpr ModeForm kCallt[] = {{0, {S, N, N}, "[{1}]"}};
// The wildcard row must stay last because the first match wins. Mode 13 stops at the psw row and
// mode 7 falls through to kreg; with the wildcard in front, modes 1 and 13 could not be reached.
constexpr ModeForm kPushPop[] = {
    {1, {R, N, N}, "{1}"}, {13, {N, N, N}, "psw"}, {kAnyMode, {V, N, N}, "kreg {1}"}};
constexpr ModeForm kBranch[] = {{5, {L, N, N}, "{1}"}};
constexpr ModeForm kBr[] = {{0, {S, N, N}, "!{1}"}, {1, {R, N, N}, "{1}"}, {5, {L, N, N}, "{1}"}};
// Mode 4 does not print operand 2, yet that operand decides how the third is read: 0 makes it a
// label, anything else a displacement.
constexpr ModeForm kDbnz[] = {{3, {S, W, L}, "{12},{3}"}, {4, {R, V, J}, "{1},{3}"}};
// A bit operand packs the byte offset above the bit index, so 0x0203 means bit 3 of the byte at
// offset 2. Modes 2 and 13 hold a plain number in operand 2 instead.
constexpr ModeForm kBitCy[] = {{0, {S, T, N}, "cy,{1}.{2}"},
                               {1, {S, T, N}, "cy,{1}.{2}"},
                               {2, {N, V, N}, "cy,a.{2}"},
                               {13, {N, V, N}, "cy,[hl].{2}"}};
// Loads into the carry and stores from it come in pairs: 0 with 9, 1 with 10, 2 with 11, and 13
// with 14.
constexpr ModeForm kMov1[] = {{0, {S, T, N}, "cy,{1}.{2}"},   {1, {S, T, N}, "cy,{1}.{2}"},
                              {2, {N, V, N}, "cy,a.{2}"},     {9, {S, T, N}, "{1}.{2},cy"},
                              {10, {S, T, N}, "{1}.{2},cy"},  {11, {N, V, N}, "a.{2},cy"},
                              {13, {N, V, N}, "cy,[hl].{2}"}, {14, {N, V, N}, "[hl].{2},cy"}};
// Mode 15, psw.6, is what sets this list apart from kNot1; sharing one list would make not1 accept
// it too.
constexpr ModeForm kSetClr[] = {{0, {S, T, N}, "{1}.{2}"},   {1, {S, T, N}, "{1}.{2}"},
                                {2, {N, V, N}, "a.{2}"},     {4, {N, N, N}, "cy"},
                                {13, {N, V, N}, "[hl].{2}"}, {15, {N, N, N}, "psw.6"}};
constexpr ModeForm kNot1[] = {{0, {S, T, N}, "{1}.{2}"},
                              {1, {S, T, N}, "{1}.{2}"},
                              {2, {N, V, N}, "a.{2}"},
                              {4, {N, N, N}, "cy"},
                              {13, {N, V, N}, "[hl].{2}"}};
// The [hl] form is mode 14 here but 13 in kBitCy, and in kMov1 mode 14 is a store. A mode number
// therefore has meaning only together with its opcode.
constexpr ModeForm kBitBr[] = {{0, {S, T, L}, "{1}.{2},{3}"},
                               {1, {S, T, L}, "{1}.{2},{3}"},
                               {2, {N, V, L}, "a.{2},{3}"},
                               {14, {N, V, L}, "[hl].{2},{3}"}};
// Only mode 0 is accepted, so an operand-free opcode with another mode byte is reported as having
// no such form.
constexpr ModeForm kNone[] = {{0, {N, N, N}, ""}};
constexpr ModeForm kSel[] = {{0, {V, N, N}, "rb{1}"}};
// The value must differ from kAnyMode (-1) as well as from 0 to 255. An opcode with this list can
// still be found by number and by name, but has_mode is false for each of its modes.
constexpr ModeForm kNever[] = {{-2, {N, N, N}, ""}}; // matches no mode byte

// Pseudo-operations.
constexpr ModeForm kData[] = {
    {0, {V, N, N}, "ds {1}"},         {1, {V, N, N}, "db {1}"},  {2, {V, N, N}, "dw {1}"},
    {3, {V, V, N}, "dd {1},{2}"},     {4, {V, N, N}, "db4 {1}"}, {5, {N, N, N}, "db8 0"},
    {6, {S, V, N}, "dw {12}"},        {7, {L, V, V}, "dw {1}"},  {8, {N, X, V}, "db {2}"},
    {9, {S, N, N}, "db BANKNUM {1}"}, {12, {V, N, N}, "dw {1}"}};
// Holds the rows of kData plus modes 10 and 11, which define a labelled string with the label in
// operand 1 and the text position in operand 2. A change to a common row has to be made in both
// lists.
constexpr ModeForm kConst[] = {{0, {V, N, N}, "ds {1}"},       {1, {V, N, N}, "db {1}"},
                               {2, {V, N, N}, "dw {1}"},       {3, {V, V, N}, "dd {1},{2}"},
                               {4, {V, N, N}, "db4 {1}"},      {5, {N, N, N}, "db8 0"},
                               {6, {S, V, N}, "dw {12}"},      {7, {L, V, V}, "dw {1}"},
                               {8, {N, X, V}, "db {2}"},       {9, {S, N, N}, "db BANKNUM {1}"},
                               {10, {L, X, V}, "{1}: string"}, {11, {L, X, V}, "{1}: string"},
                               {12, {V, N, N}, "dw {1}"}};
constexpr ModeForm kRelease[] = {{0, {V, N, N}, "release {1}"}};
constexpr ModeForm kRtcall[] = {{0, {Q, N, N}, "call !{1}"}, {1, {Q, N, N}, "callt [{1}]"}};
// With the wildcard, the mode byte does not choose a form, so every value of it passes has_mode
// for the opcodes using this list.
constexpr ModeForm kFunc[] = {{kAnyMode, {S, V, V}, "{1}:"}};
constexpr ModeForm kFuncEnd[] = {{kAnyMode, {L, V, V}, "end {1}"}};
constexpr ModeForm kBlock[] = {{kAnyMode, {V, N, N}, "line {1}"}};
constexpr ModeForm kVar[] = {{kAnyMode, {S, V, V}, "{1}"}};
// Prints like kEntry, but accepts mode 5 alone.
constexpr ModeForm kLabel[] = {{5, {L, S, V}, "{1}:"}};
constexpr ModeForm kLine[] = {{kAnyMode, {V, V, N}, "line {2}"}};
constexpr ModeForm kAsm[] = {{kAnyMode, {X, N, N}, "#asm"}};
constexpr ModeForm kEntry[] = {{kAnyMode, {L, V, V}, "{1}:"}};
constexpr ModeForm kVector[] = {{kAnyMode, {S, M, N}, "vector {2}"}};
// These numbers count as known opcodes: op_info finds them, and each mode is accepted with three
// plain numbers.
constexpr ModeForm kUnused[] = {{kAnyMode, {V, V, V}, ""}};
constexpr ModeForm kSection[] = {{kAnyMode, {V, N, N}, "section"}};
constexpr ModeForm kProlog[] = {{kAnyMode, {V, V, V}, "prologue"}};
constexpr ModeForm kFtable[] = {{kAnyMode, {S, V, N}, "table {1}"}};
constexpr ModeForm kPascal[] = {{0, {V, V, N}, "pascal {2}"}};
constexpr ModeForm kHmark[] = {{2, {R, V, V}, "mark h"}};
constexpr ModeForm kCounts[] = {{kAnyMode, {V, V, V}, "counts"}};

using G = Group;
// Numbers and mnemonics must stay unique. For a repeated number make_index would keep the last
// row, while op_by_name returns the first row with a given mnemonic. Lookup by number does not
// depend on the row order, but all_ops promises number order to its callers.
constexpr OpInfo kOps[] = {
    {1, "movw", G::Word, kMovw},
    {2, "xchw", G::Word, kXchw},
    {3, "addw", G::Word, kArithW},
    {4, "subw", G::Word, kArithW},
    {5, "cmpw", G::Word, kArithW},
    {10, "mov", G::Byte, kMov},
    {11, "xch", G::Byte, kXch},
    {12, "add", G::Byte, kArithB},
    {13, "addc", G::Byte, kArithB},
    {14, "sub", G::Byte, kArithB},
    {15, "subc", G::Byte, kArithB},
    {16, "and", G::Byte, kArithB},
    {17, "or", G::Byte, kArithB},
    {18, "xor", G::Byte, kArithB},
    {19, "cmp", G::Byte, kArithB},
    {20, "inc", G::IncDec, kIncDecB},
    {21, "dec", G::IncDec, kIncDecB},
    {22, "incw", G::IncDec, kIncDecW},
    {23, "decw", G::IncDec, kIncDecW},
    {30, "ror", G::Shift, kShift},
    {31, "rol", G::Shift, kShift},
    {32, "rorc", G::Shift, kShift},
    {33, "rolc", G::Shift, kShift},
    {40, "mulu", G::MulDiv, kMulDiv},
    {41, "divuw", G::MulDiv, kMulDiv},
    {50, "call", G::Call, kCall},
    {60, "push", G::PushPop, kPushPop},
    {61, "pop", G::PushPop, kPushPop},
    {70, "br", G::Branch, kBr},
    {71, "bc", G::Branch, kBranch},
    {72, "bnc", G::Branch, kBranch},
    {73, "bz", G::Branch, kBranch},
    {74, "bnz", G::Branch, kBranch},
    {83, "bh", G::Branch, kBranch},
    {84, "bnh", G::Branch, kBranch},
    {90, "dbnz", G::Dbnz, kDbnz},
    {100, "mov1", G::Bit, kMov1},
    {101, "and1", G::Bit, kBitCy},
    {102, "or1", G::Bit, kBitCy},
    {103, "xor1", G::Bit, kBitCy},
    {104, "set1", G::Bit, kSetClr},
    {105, "clr1", G::Bit, kSetClr},
    {106, "not1", G::Bit, kNot1},
    {107, "bt", G::BitBranch, kBitBr},
    {108, "bf", G::BitBranch, kBitBr},
    {140, "ret", G::Other, kNone},
    {141, "cvtbw", G::Other, kNever},
    {142, "nop", G::Other, kNone},
    {143, "retb", G::Other, kNone},
    {144, "brk", G::Other, kNone},
    {152, "ei", G::Other, kNone},
    {153, "di", G::Other, kNone},
    {154, "reti", G::Other, kNone},
    {156, "sel", G::Other, kSel},
    {157, "ror4", G::Other, kNone},
    {158, "rol4", G::Other, kNone},
    {160, "callf", G::Call, kCallf},
    {161, "callt", G::Call, kCallt},
    {163, "adjba", G::Other, kNone},
    {164, "adjbs", G::Other, kNone},
    {165, "halt", G::Other, kNone},
    {166, "stop", G::Other, kNone},
    {167, "inline", G::Pseudo, kData},
    {168, "release", G::Pseudo, kRelease},
    {200, "rtcall", G::Pseudo, kRtcall},
    {201, "func", G::Pseudo, kFunc},
    {202, "funcf", G::Pseudo, kFunc},
    {203, "funcend", G::Pseudo, kFuncEnd},
    {204, "block", G::Pseudo, kBlock},
    {205, "blockend", G::Pseudo, kBlock},
    {206, "var", G::Pseudo, kVar},
    {207, "label", G::Pseudo, kLabel},
    {208, "line", G::Pseudo, kLine},
    {209, "asm", G::Pseudo, kAsm},
    {210, "const", G::Pseudo, kConst},
    {211, "entry", G::Pseudo, kEntry},
    {212, "data", G::Pseudo, kData},
    {213, "vector", G::Pseudo, kVector},
    {214, "pseudo214", G::Pseudo, kUnused},
    {215, "pseudo215", G::Pseudo, kUnused},
    {216, "pseudo216", G::Pseudo, kUnused},
    {217, "asm2", G::Pseudo, kAsm},
    {218, "section", G::Pseudo, kSection},
    {219, "prologue", G::Pseudo, kProlog},
    {220, "func1", G::Pseudo, kFunc},
    {221, "func2", G::Pseudo, kFunc},
    {222, "func3", G::Pseudo, kFunc},
    {223, "func4", G::Pseudo, kFunc},
    {224, "func5", G::Pseudo, kFunc},
    {225, "func6", G::Pseudo, kFunc},
    {226, "func7", G::Pseudo, kFunc},
    {227, "func8", G::Pseudo, kFunc},
    {228, "func9", G::Pseudo, kFunc},
    {229, "func10", G::Pseudo, kFunc},
    {230, "func11", G::Pseudo, kFunc},
    {231, "func12", G::Pseudo, kFunc},
    {232, "func13", G::Pseudo, kFunc},
    {233, "func14", G::Pseudo, kFunc},
    {234, "func15", G::Pseudo, kFunc},
    {235, "ftable", G::Pseudo, kFtable},
    {236, "pascal", G::Pseudo, kPascal},
    {237, "hmark", G::Pseudo, kHmark},
    {238, "counts", G::Pseudo, kCounts},
    {239, "funcbank", G::Pseudo, kFunc},
};

// Maps an opcode number to its row in kOps. Row 0 is a real entry (movw), so absent opcodes need
// -1 rather than the zero fill. For example, mov is opcode 10 in row 5, giving t[10] = 5, while
// t[0] stays -1.
constexpr std::array<std::int16_t, 256> make_index() {
    std::array<std::int16_t, 256> t{};
    for (auto& e : t)
        e = -1;
    for (std::size_t i = 0; i < std::size(kOps); ++i)
        t[kOps[i].op] = static_cast<std::int16_t>(i);
    return t;
}
constexpr std::array<std::int16_t, 256> kIndex = make_index();

} // namespace

// An 8-bit argument cannot run past the 256 entries, so no range check is needed.
const OpInfo* op_info(std::uint8_t op) {
    return kIndex[op] < 0 ? nullptr : &kOps[kIndex[op]];
}

// Scans linearly and compares exactly, so letter case matters; an unknown mnemonic gives null.
const OpInfo* op_by_name(std::string_view mnemonic) {
    for (const OpInfo& o : kOps)
        if (o.mnemonic == mnemonic) return &o;
    return nullptr;
}

// The first fitting row wins, which is what lets a specific row override a wildcard placed after
// it. The result points into the static tables and must not be freed.
const ModeForm* mode_form(const OpInfo& info, std::uint8_t mode) {
    for (const ModeForm& m : info.modes)
        if (m.mode == mode || m.mode == kAnyMode) return &m;
    return nullptr;
}

// The first call runs mode_form for each opcode row and each of the 256 mode values; later calls
// read one bit. Opcodes without a row keep the initial false.
bool has_mode(std::uint8_t op, std::uint8_t mode) {
    static const std::vector<bool> valid = [] {
        std::vector<bool> v(256 * 256);
        for (const OpInfo& o : kOps)
            for (int m = 0; m < 256; ++m)
                v[o.op * 256u + static_cast<unsigned>(m)] =
                    mode_form(o, static_cast<std::uint8_t>(m)) != nullptr;
        return v;
    }();
    // Row and column share one index: opcode 10 with mode 30 reads bit 10 * 256 + 30 = 2590.
    return valid[op * 256u + mode];
}

// The span views static storage, so it stays valid for the whole run.
std::span<const OpInfo> all_ops() {
    return kOps;
}

} // namespace q3v::cg
