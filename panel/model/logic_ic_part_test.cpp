#include "panel/model/logic_ic_part.h"
#include "panel/model/panel_cell.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3v::panel {
namespace {

// An IC panel of `chip` with `rows` rows, after the start of a run.
std::unique_ptr<CPanelPart> chip(const std::string& number, int rows) {
    std::string text = "IC74HC" + number + "\tL" + std::to_string(rows) + "R" + std::to_string(rows);
    std::unique_ptr<CPanelPart> p = CreatePartFromLine(text);
    p->Simulate(0);
    return p;
}

void set_inputs(CPanelPart& p, unsigned vector, int count) {
    for (int i = 0; i < count; ++i) p.SetSignal('L', i, (vector >> i) & 1);
}

unsigned outputs(const CPanelPart& p, int count) {
    unsigned v = 0;
    for (int i = 0; i < count; ++i) v |= (p.Signal('R', i) == 1 ? 1u : 0u) << i;
    return v;
}

int bit(unsigned v, int i) { return (v >> i) & 1; }
unsigned ones(unsigned v, int n) { return v == (1u << n) - 1 ? 1u : 0u; }

// Each chip's function written on the whole input vector (bit i is L(i)), output bit i R(i).
struct Combinational {
    const char* chip;
    int inputs, outputs;
    std::function<unsigned(unsigned)> expect;
};

const Combinational kChips[] = {
    {"00", 2, 1, [](unsigned v) { return ones(v, 2) ^ 1; }},
    {"02", 2, 1, [](unsigned v) { return v == 0 ? 1u : 0u; }},
    {"10", 3, 1, [](unsigned v) { return ones(v, 3) ^ 1; }},
    {"11", 3, 1, [](unsigned v) { return ones(v, 3); }},
    {"20", 4, 1, [](unsigned v) { return ones(v, 4) ^ 1; }},
    {"21", 4, 1, [](unsigned v) { return ones(v, 4); }},
    {"27", 3, 1, [](unsigned v) { return v == 0 ? 1u : 0u; }},
    {"30", 8, 1, [](unsigned v) { return ones(v, 8) ^ 1; }},
    {"51", 10, 2,
     [](unsigned v) {
         unsigned y1 = ((v & 7) == 7 || (v >> 3 & 7) == 7) ? 0 : 1;
         unsigned y2 = ((v >> 6 & 3) == 3 || (v >> 8 & 3) == 3) ? 0 : 1;
         return y1 | y2 << 1;
     }},
    {"133", 13, 1, [](unsigned v) { return ones(v, 13) ^ 1; }},
    {"138", 6, 8,
     [](unsigned v) {
         bool enabled = (v & 7) == 1; // G1 high, G2A and G2B low
         return enabled ? 0xFFu & ~(1u << (v >> 3 & 7)) : 0xFFu;
     }},
    {"148", 9, 5,
     [](unsigned v) {
         if (v & 1) return 0x1Fu;
         for (int i = 7; i >= 0; --i)
             if (!bit(v, i + 1)) return (~static_cast<unsigned>(i) & 7u) | 0x10u; // GS 0, EO 1
         return 0x0Fu;
     }},
    {"153", 7, 1, [](unsigned v) { return (v & 1) ? 0u : static_cast<unsigned>(bit(v, 3 + bit(v, 1) + 2 * bit(v, 2))); }},
    {"280", 10, 2,
     [](unsigned v) {
         int n = __builtin_popcount(v);
         return n % 2 ? 2u : 1u;
     }},
    {"283", 9, 5, [](unsigned v) { return (v & 15) + (v >> 4 & 15) + (v >> 8 & 1); }},
    {"4002", 4, 1, [](unsigned v) { return v == 0 ? 1u : 0u; }},
    {"4072", 4, 1, [](unsigned v) { return v != 0 ? 1u : 0u; }},
    {"4075", 3, 1, [](unsigned v) { return v != 0 ? 1u : 0u; }},
    {"4078", 8, 2, [](unsigned v) { return v != 0 ? 2u : 1u; }},
    {"7266", 2, 1, [](unsigned v) { return bit(v, 0) == bit(v, 1) ? 1u : 0u; }},
};

TEST(LogicIc, CombinationalChipsOverEveryInputVector) {
    for (const Combinational& c : kChips) {
        auto p = chip(c.chip, c.inputs > c.outputs ? c.inputs : c.outputs);
        for (unsigned v = 0; v < (1u << c.inputs); ++v) {
            set_inputs(*p, v, c.inputs);
            p->Simulate(1);
            ASSERT_EQ(outputs(*p, c.outputs), c.expect(v)) << c.chip << " inputs 0x" << std::hex << v;
        }
    }
}

TEST(LogicIc, DecoderAdderAndSegmentDriverCases) {
    struct Case {
        const char* chip;
        int rows;
        std::vector<int> in;
        unsigned out;
        int out_count;
    } cases[] = {
        // 4511: LE 0, BL 1, LT 1, code 6 lights c d e f g; code 12 blanks; LT 0 lights all.
        {"4511", 7, {0, 1, 1, 0, 1, 1, 0}, 0x7C, 7},
        {"4511", 7, {0, 1, 1, 0, 0, 1, 1}, 0x00, 7},
        {"4511", 7, {0, 1, 0, 0, 0, 1, 1}, 0x7F, 7},
        {"4511", 7, {0, 0, 1, 1, 0, 0, 0}, 0x00, 7}, // blanking input
        {"4511", 7, {0, 1, 1, 1, 0, 0, 1}, 0x67, 7}, // 9 without d
        {"4511", 7, {0, 1, 1, 1, 0, 1, 0}, 0x6D, 7}, // 5
        // 138: enabled, address 5 drives R5 low; disabled all high.
        {"138", 8, {1, 0, 0, 1, 0, 1}, 0xDF, 8},
        {"138", 8, {0, 0, 0, 1, 0, 1}, 0xFF, 8},
        // 283: 15 + 15 + 1 = 31.
        {"283", 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0x1F, 5},
        {"283", 9, {1, 0, 1, 0, 1, 1, 0, 0, 0}, 0x08, 5}, // 5 + 3
    };
    for (const Case& c : cases) {
        auto p = chip(c.chip, c.rows);
        for (size_t i = 0; i < c.in.size(); ++i) p->SetSignal('L', static_cast<int>(i), static_cast<uint8_t>(c.in[i]));
        p->Simulate(1);
        EXPECT_EQ(outputs(*p, c.out_count), c.out) << c.chip;
    }
    // The 4511 latch: LE 1 keeps the outputs whatever the code does.
    auto p = chip("4511", 7);
    for (int i = 0; i < 7; ++i) p->SetSignal('L', i, std::vector<int>{0, 1, 1, 1, 0, 0, 0}[static_cast<size_t>(i)]);
    p->Simulate(1);
    EXPECT_EQ(outputs(*p, 7), 0x06u);
    p->SetSignal('L', 0, 1);
    p->SetSignal('L', 4, 1);
    p->Simulate(2);
    EXPECT_EQ(outputs(*p, 7), 0x06u);
}

// One call of a clocked chip with the given inputs; the outputs after it.
unsigned step(CPanelPart& p, std::vector<int> in, int out_count, int time = 1) {
    for (size_t i = 0; i < in.size(); ++i) p.SetSignal('L', static_cast<int>(i), static_cast<uint8_t>(in[i]));
    p.Simulate(time);
    return outputs(p, out_count);
}

TEST(LogicIc, LatchFlipFlopAndShiftRegisterSequences) {
    // 77: transparent while L1 is 1, holding otherwise.
    auto latch = chip("77", 2);
    EXPECT_EQ(step(*latch, {1, 1}, 1), 1u);
    EXPECT_EQ(step(*latch, {0, 0}, 1), 1u);
    EXPECT_EQ(step(*latch, {0, 1}, 1), 0u);

    // 112: PR, CLR, J, K, CLK (R0 Q, R1 /Q). The start of a run sees PR and CLR low: both
    // outputs 1. Outputs follow one call after a falling edge; the first low clock after
    // the start is not an edge.
    auto jk = chip("112", 5);
    struct Call {
        std::vector<int> in;
        unsigned q; // R0 | R1 << 1
    } calls[] = {
        {{1, 1, 1, 0, 0}, 3}, // first low clock after the start: ignored
        {{1, 1, 1, 0, 0}, 3},
        {{1, 1, 1, 0, 1}, 3}, // clock high
        {{1, 1, 1, 0, 0}, 3}, // falling edge: J=1 K=0 stores 1 ...
        {{1, 1, 1, 0, 0}, 1}, // ... shown one call later
        {{1, 1, 1, 1, 0}, 1}, // no edge while low
        {{1, 1, 1, 1, 1}, 1},
        {{1, 1, 1, 1, 0}, 1}, // J=K=1 toggles
        {{1, 1, 1, 1, 0}, 2},
        {{1, 1, 0, 0, 1}, 2},
        {{1, 1, 0, 0, 0}, 2}, // J=K=0 keeps
        {{1, 1, 0, 0, 0}, 2},
        {{0, 1, 1, 1, 0}, 2}, // PR 0: Q 0, /Q 1
        {{1, 0, 1, 1, 0}, 1}, // CLR 0: Q 1, /Q 0
        {{0, 0, 1, 1, 0}, 3}, // both low: both 1
    };
    int t = 1;
    for (const Call& c : calls) EXPECT_EQ(step(*jk, c.in, 2, t), c.q) << "112 call " << t++;

    // After a restart the first low clock is ignored again: with K=1 an edge would clear Q.
    jk->Simulate(0);
    EXPECT_EQ(step(*jk, {1, 1, 0, 1, 0}, 2), 3u);
    EXPECT_EQ(step(*jk, {1, 1, 0, 1, 0}, 2), 3u);
    EXPECT_EQ(step(*jk, {1, 1, 0, 1, 1}, 2), 3u);
    EXPECT_EQ(step(*jk, {1, 1, 0, 1, 0}, 2), 3u);
    EXPECT_EQ(step(*jk, {1, 1, 0, 1, 0}, 2), 2u);

    // 166: /CLR, SH/LD, INH, CLK, SER, P7 ... P0.
    auto sr = chip("166", 13);
    std::vector<int> load = {1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1}; // parallel 10110011
    // The start of a run saw the clock low, so the first high clock is an edge: load;
    // bit 0 is P0 = 1.
    EXPECT_EQ(step(*sr, load, 1), 1u);
    load[1] = 1;
    EXPECT_EQ(step(*sr, load, 1), 1u); // clock stays high: no shift
    std::vector<int> shift = {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned seen = 0;
    for (int i = 0; i < 8; ++i) {
        shift[3] = 0;
        step(*sr, shift, 1);
        shift[3] = 1;
        seen |= step(*sr, shift, 1) << i; // register bits 1 .. 7, then the serial 1s
    }
    EXPECT_EQ(seen, 0xFFu & (0xB3u >> 1 | 0x80u)); // 1011 0011 shifted: 1 1 0 0 1 1 0 1
    shift[2] = 1; // inhibit: a rising edge does nothing
    shift[4] = 0;
    shift[3] = 0;
    step(*sr, shift, 1);
    shift[3] = 1;
    EXPECT_EQ(step(*sr, shift, 1), 1u);
    shift[0] = 0; // clear
    EXPECT_EQ(step(*sr, shift, 1), 0u);
}

TEST(LogicIc, ParseLayoutLabelsAndUnknownChips) {
    auto p = CreatePartFromLine("IC74HC138\tUL6R8\t\t;dec");
    EXPECT_EQ(p->bitmap_id, 278);
    EXPECT_EQ(p->RowSpan(), 8);
    EXPECT_EQ(p->caption, "IC74HC138");
    EXPECT_EQ(p->GetLeftLabel(0), "");
    p->SetLeftLabel(1, "B");
    EXPECT_EQ(p->GetLeftLabel(1), "B");
    EXPECT_EQ(p->GetLeftLabel(7), "");
    EXPECT_EQ(p->GetRightLabel(-1), "");
    // No chip number: the panel outputs nothing, also at the start of a run.
    for (const char* text : {"LOGIC74", "IC74HC9999\tL2R2"}) {
        auto none = CreatePartFromLine(text);
        none->SetSignal('L', 0, 1);
        EXPECT_EQ(none->Simulate(0), 0) << text;
        EXPECT_EQ(none->Simulate(1), 0) << text;
        EXPECT_EQ(none->Signal('R', 0), 0) << text;
    }
    EXPECT_EQ(CLogicIcPart::KnownChips().size(), 24u);
}

} // namespace
} // namespace q3v::panel
