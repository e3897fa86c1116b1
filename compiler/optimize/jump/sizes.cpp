#include "compiler/optimize/jump/sizes.h"

#include "compiler/core/messages.h"

#include <array>
#include <cstdio>
#include <initializer_list>

namespace q3v::jo {
namespace {

constexpr const char* kSrc = "joq3v0";

// How a row's size depends on the operands.
enum class Rule : std::uint8_t {
    Fixed,     // size
    Op1Is16,   // size, alt when op1 is 16 (a memory form through [HL+byte])
    Op2Is2,    // size, alt when op2 is 2
    FromOp1,   // op1 bytes (data space)
    FromOp3,   // op3 bytes (a string)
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

struct Cell {
    bool known = false;
    Rule rule = Rule::Fixed;
    std::uint8_t size = 0, alt = 0;
};

using Table = std::array<Cell, 256 * 256>;

const Table& table() {
    static const Table t = [] {
        Table out{};
        for (const Row& row : kRows)
            for (const Range& o : row.ops)
                for (int op = o.lo; op <= o.hi; ++op)
                    for (const Range& m : row.modes) {
                        const int lo = m.lo == kAny ? 0 : m.lo, hi = m.hi == kAny ? 255 : m.hi;
                        for (int mode = lo; mode <= hi; ++mode)
                            out[op * 256u + unsigned(mode)] = {true, row.rule, row.size, row.alt};
                    }
        return out;
    }();
    return t;
}

bool in(std::uint8_t op, std::initializer_list<Range> ranges) {
    for (const Range& r : ranges)
        if (op >= r.lo && op <= r.hi) return true;
    return false;
}

} // namespace

bool size_known(std::uint8_t op, std::uint8_t mode) {
    return table()[op * 256u + mode].known;
}

std::uint32_t byte_tbl(const cg::OpRec& r) {
    const Cell& c = table()[r.op * 256u + r.mode];
    if (!c.known) {
        char text[48];
        std::snprintf(text, sizeof text, "opc = %d opt = %d", r.op, r.mode);
        core::internal_check(kSrc, __LINE__, text);
        return 0;
    }
    switch (c.rule) {
    case Rule::Fixed: return c.size;
    case Rule::Op1Is16: return r.op1 == 16 ? c.alt : c.size;
    case Rule::Op2Is2: return r.op2 == 2 ? c.alt : c.size;
    case Rule::FromOp1: return r.op1;
    case Rule::FromOp3: return r.op3;
    }
    return 0;
}

RecClass record_class(const cg::OpRec& r) {
    constexpr std::uint8_t kBr = 70, kDbnz = 90, kLabel = 207;
    constexpr std::uint32_t kLongForm = 0x8000;
    if ((r.op == kBr && r.mode == 5) || in(r.op, {{71, 74}, {83, 84}})) return kClassBranchOp1;
    if ((r.op == kDbnz && (r.op3 & kLongForm) == 0) || in(r.op, {{107, 108}}))
        return kClassBranchOp3;
    if (r.op == kLabel) return kClassLabel;
    if (in(r.op, {{0, 0}, {201, 206}, {208, 208}, {210, 211}, {213, 216}, {219, 236}, {239, 239}}))
        return kClassNoCode;
    return kClassOther;
}

RecClass chk_code(const cg::OpRec& r, std::uint32_t& size) {
    size = byte_tbl(r);
    return record_class(r);
}

RemoveClass chkopc(std::uint8_t op) {
    if (in(op, {{1, 5},     {10, 23},   {30, 33},   {40, 41},   {50, 50},   {60, 61},
                {70, 74},   {83, 84},   {90, 90},   {100, 108}, {140, 140}, {142, 144},
                {152, 154}, {156, 158}, {160, 161}, {163, 168}, {200, 200}, {212, 212},
                {237, 238}}))
        return kRemove;
    if (in(op, {{0, 0}, {201, 202}, {204, 206}, {208, 210}, {213, 217}, {219, 236}, {239, 239}}))
        return kKeep;
    if (op == 203) return kStop;
    return kUnknown;
}

} // namespace q3v::jo
