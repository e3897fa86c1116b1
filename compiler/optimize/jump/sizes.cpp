#include "compiler/optimize/jump/sizes.h"

#include "compiler/core/messages.h"
#include "compiler/optimize/jump/lists.h"

#include <array>
#include <cstdio>
#include <initializer_list>

namespace q3v::jo {
namespace {

constexpr const char* kSrc = "joq3v0";

// How a row's size depends on the operands.
enum class Rule : std::uint8_t {
    Fixed,   // size
    Op1Is16, // size, alt when op1 is 16 (a memory form through [HL+byte])
    Op2Is2,  // size, alt when op2 is 2
    FromOp1, // op1 bytes (data space)
    FromOp3, // op3 bytes (a string)
};

struct Range {
    int lo, hi;
};
constexpr int kAny = -1;

struct Row {
    std::initializer_list<Range> ops;
    std::initializer_list<Range> modes; // {kAny, kAny}: every mode
    std::uint8_t size;
    Rule rule = Rule::Fixed;
    std::uint8_t alt = 0;
};

// Sizes by opcode and mode; a later row overrides an earlier one for the same pair.
const Row kRows[] = {
    {{{0, 0}, {201, 211}, {213, 216}, {219, 239}}, {{kAny, kAny}}, 0},
    // movw, xchw, addw, subw, cmpw
    {{{1, 1}}, {{29, 30}}, 1},
    {{{1, 1}}, {{4, 5}, {9, 10}, {13, 14}, {36, 37}}, 2},
    {{{1, 1}}, {{1, 1}, {11, 12}, {16, 16}, {20, 20}, {22, 23}, {34, 35}, {39, 39}}, 3},
    {{{1, 1}}, {{2, 3}, {15, 15}, {17, 19}, {21, 21}, {24, 28}, {31, 31}, {38, 38}, {40, 41}}, 4},
    {{{2, 2}}, {{29, 30}}, 1},
    {{{3, 5}}, {{1, 1}, {11, 11}, {16, 16}, {20, 20}, {22, 23}, {25, 25}, {27, 28}, {39, 39}}, 3},
    // mov, xch and the byte arithmetic
    {{{10, 10}}, {{0, 0}, {18, 18}, {24, 27}}, 1},
    {{{10, 10}}, {{8, 9}}, 1, Rule::Op1Is16, 2},
    {{{10, 10}}, {{2, 2}, {5, 6}, {10, 14}, {21, 22}, {28, 30}}, 2},
    {{{10, 10}}, {{3, 4}, {15, 17}, {19, 20}, {23, 23}}, 3},
    {{{11, 11}}, {{0, 0}, {8, 8}}, 1},
    {{{11, 11}}, {{5, 6}, {10, 10}, {21, 21}, {24, 25}}, 2},
    {{{11, 11}}, {{16, 16}, {19, 19}}, 3},
    {{{12, 19}}, {{8, 8}}, 1, Rule::Op1Is16, 2},
    {{{12, 19}}, {{0, 0}, {2, 2}, {5, 6}, {10, 10}, {14, 14}, {18, 18}, {21, 21}, {24, 30}}, 2},
    {{{12, 19}}, {{3, 4}, {16, 16}, {19, 19}, {23, 23}}, 3},
    {{{20, 21}}, {{4, 4}}, 1},
    {{{20, 21}}, {{3, 3}, {6, 6}}, 2},
    {{{22, 23}}, {{kAny, kAny}}, 1},
    {{{22, 23}}, {{9, 9}}, 1, Rule::Op2Is2, 2},
    // opcodes of one size in every mode
    {{{30, 33}, {60, 61}, {106, 106}, {140, 140}, {142, 144}, {154, 154}, {161, 161}, {167, 167}},
     {{kAny, kAny}},
     1},
    {{{40, 41}, {152, 153}, {156, 158}, {160, 160}, {163, 166}}, {{kAny, kAny}}, 2},
    {{{50, 50}, {70, 70}, {200, 200}}, {{kAny, kAny}}, 3},
    {{{71, 74}}, {{kAny, kAny}}, 5},
    {{{83, 84}, {90, 90}, {168, 168}}, {{kAny, kAny}}, 6},
    // bit operations and bit branches
    {{{100, 103}}, {{0, 1}, {9, 10}}, 3},
    {{{100, 103}}, {{2, 2}, {11, 11}, {13, 14}}, 2},
    {{{104, 105}}, {{4, 4}}, 1},
    {{{104, 105}}, {{0, 0}, {2, 2}, {9, 9}, {11, 11}, {13, 15}}, 2},
    {{{104, 105}}, {{1, 1}, {10, 10}}, 3},
    {{{107, 107}}, {{0, 0}, {2, 2}, {9, 9}, {11, 11}, {13, 14}}, 6},
    {{{107, 107}}, {{1, 1}, {10, 10}}, 7},
    {{{108, 108}}, {{2, 2}, {11, 11}, {13, 14}}, 6},
    {{{108, 108}}, {{0, 1}, {9, 10}}, 7},
    // data in the code
    {{{212, 212}}, {{kAny, kAny}}, 0},
    {{{212, 212}}, {{0, 0}}, 0, Rule::FromOp1},
    {{{212, 212}}, {{1, 1}, {9, 9}}, 1},
    {{{212, 212}}, {{2, 2}, {6, 7}, {12, 12}}, 2},
    {{{212, 212}}, {{3, 3}}, 4},
    {{{212, 212}}, {{8, 8}}, 0, Rule::FromOp3},
};

// Record classes by opcode; every other opcode is kClassOther. A br is a label branch in
// mode 5 only, a dbnz only in its label form (bit 15 of op3 clear).
const struct {
    std::initializer_list<Range> ops;
    RecClass cls;
} kClassRows[] = {
    {{{71, 74}, {83, 84}}, kClassBranchOp1},
    {{{90, 90}, {107, 108}}, kClassBranchOp3},
    {{{207, 207}}, kClassLabel},
    {{{0, 0}, {201, 206}, {208, 208}, {210, 211}, {213, 216}, {219, 236}, {239, 239}},
     kClassNoCode},
};
constexpr std::uint8_t kOpBr = 70, kOpDbnz = 90;
constexpr std::uint32_t kLongForm = 0x8000;

// Classes of the dead-code scan by opcode; every other opcode is kUnknown.
const struct {
    std::initializer_list<Range> ops;
    RemoveClass cls;
} kRemoveRows[] = {
    {{{1, 5},
      {10, 23},
      {30, 33},
      {40, 41},
      {50, 50},
      {60, 61},
      {70, 74},
      {83, 84},
      {90, 90},
      {100, 108},
      {140, 140},
      {142, 144},
      {152, 154},
      {156, 158},
      {160, 161},
      {163, 168},
      {200, 200},
      {212, 212},
      {237, 238}},
     kRemove},
    {{{0, 0}, {201, 202}, {204, 206}, {208, 210}, {213, 217}, {219, 236}, {239, 239}}, kKeep},
    {{{203, 203}}, kStop},
};

struct Cell {
    bool known = false;
    Rule rule = Rule::Fixed;
    std::uint8_t size = 0, alt = 0;
    RecClass cls = kClassOther;
};

struct Tables {
    std::array<Cell, 256 * 256> cells{};
    std::array<RemoveClass, 256> remove{};
};

template <class F> void each(std::initializer_list<Range> ranges, F&& f) {
    for (const Range& r : ranges)
        for (int v = r.lo == kAny ? 0 : r.lo; v <= (r.hi == kAny ? 255 : r.hi); ++v)
            f(v);
}

const Tables& tables() {
    static const Tables t = [] {
        Tables out{};
        for (const auto& row : kClassRows)
            each(row.ops, [&](int op) {
                for (int mode = 0; mode < 256; ++mode)
                    out.cells[op * 256u + unsigned(mode)].cls = row.cls;
            });
        out.cells[kOpBr * 256u + 5].cls = kClassBranchOp1;
        for (const Row& row : kRows)
            each(row.ops, [&](int op) {
                each(row.modes, [&](int mode) {
                    Cell& c = out.cells[op * 256u + unsigned(mode)];
                    c = {true, row.rule, row.size, row.alt, c.cls};
                });
            });
        out.remove.fill(kUnknown);
        for (const auto& row : kRemoveRows)
            each(row.ops, [&](int op) { out.remove[std::size_t(op)] = row.cls; });
        return out;
    }();
    return t;
}

const Cell& cell(std::uint8_t op, std::uint8_t mode) {
    return tables().cells[op * 256u + mode];
}

} // namespace

void bad_record(int line, const cg::OpRec& r, bool with_mode) {
    ++js.checks;
    char text[48];
    if (with_mode)
        std::snprintf(text, sizeof text, "opc = %d opt = %d", r.op, r.mode);
    else
        std::snprintf(text, sizeof text, "opc = %d", r.op);
    core::internal_check(kSrc, line, text);
}

bool size_known(std::uint8_t op, std::uint8_t mode) {
    return cell(op, mode).known;
}

std::uint32_t byte_tbl(const cg::OpRec& r) {
    const Cell& c = cell(r.op, r.mode);
    if (!c.known) {
        bad_record(__LINE__, r);
        return 0;
    }
    switch (c.rule) {
    case Rule::Fixed:
        return c.size;
    case Rule::Op1Is16:
        return r.op1 == 16 ? c.alt : c.size;
    case Rule::Op2Is2:
        return r.op2 == 2 ? c.alt : c.size;
    case Rule::FromOp1:
        return r.op1;
    case Rule::FromOp3:
        return r.op3;
    }
    return 0;
}

RecClass record_class(const cg::OpRec& r) {
    const RecClass c = cell(r.op, r.mode).cls;
    return r.op == kOpDbnz && (r.op3 & kLongForm) != 0 ? kClassOther : c;
}

RecClass chk_code(const cg::OpRec& r, std::uint32_t& size) {
    size = byte_tbl(r);
    return record_class(r);
}

RemoveClass chkopc(std::uint8_t op) {
    return tables().remove[op];
}

} // namespace q3v::jo
