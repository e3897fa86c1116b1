// Simulation tables of the clocked and combinational process panels: per call the clock
// value, the inputs (U, then L0, L1, ...) and the expected right outputs (R0, R1, ...).
#include "panel/model/panel_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::panel {
namespace {

struct Call {
    int t;
    std::string in;  // "U:L0L1..." as 0/1 digits
    std::string out; // "R0R1..." expected after the call
};

std::string outputs(const CPanelPart& p, size_t n) {
    std::string s;
    for (size_t r = 0; r < n; ++r) s += static_cast<char>('0' + p.Signal('R', static_cast<int>(r)));
    return s;
}

void apply_inputs(CPanelPart& p, const std::string& s) {
    p.SetSignal('U', 0, static_cast<uint8_t>(s[0] - '0'));
    for (size_t i = 2; i < s.size(); ++i) p.SetSignal('L', static_cast<int>(i - 2), static_cast<uint8_t>(s[i] - '0'));
}

// Runs the calls on a part made from `text` by the factory; a mismatch names the call.
void run_table(const char* text, const std::vector<Call>& calls) {
    std::unique_ptr<CPanelPart> part = CreatePartFromLine(text);
    ASSERT_TRUE(part) << text;
    for (size_t k = 0; k < calls.size(); ++k) {
        const Call& c = calls[k];
        apply_inputs(*part, c.in);
        part->Simulate(c.t);
        EXPECT_EQ(outputs(*part, c.out.size()), c.out) << text << ", call " << k << " (t=" << c.t << ", in " << c.in << ")";
    }
}

TEST(ClockPanel, FirstChangeAfterTAndEachChangeScheduledFromTheLast) {
    // 0.50S is 50 units; calls arrive late, so each deadline counts from the call that
    // made the previous change.
    run_table("CLK\tR1,0.50S", {{0, "0:", "0"}, {10, "0:", "0"}, {49, "0:", "0"}, {55, "0:", "1"}, {104, "0:", "1"},
                                {105, "0:", "0"}, {154, "0:", "0"}, {155, "0:", "1"}, {205, "0:", "0"}});
    // Read as an exact decimal: 0.29S is 29 units, not 28.
    run_table("CLK\tR1,0.29S", {{0, "0:", "0"}, {28, "0:", "0"}, {29, "0:", "1"}, {57, "0:", "1"}, {58, "0:", "0"}});
    run_table("CLK\tR1,1.15", {{0, "0:", "0"}, {114, "0:", "0"}, {115, "0:", "1"}});
}

TEST(ClockPanel, WithoutTimeNeitherChangesNorResets) {
    std::unique_ptr<CPanelPart> clk = CreatePartFromLine("CLK\tR1");
    clk->SetSignal('R', 0, 1);
    clk->SetSignal('L', 3, 1);
    for (int t : {0, 1, 50, 1000}) {
        EXPECT_EQ(clk->Simulate(t), 0) << t;
        EXPECT_EQ(clk->Signal('R', 0), 1) << t;
        EXPECT_EQ(clk->Signal('L', 3), 1) << t;
    }
}

TEST(DelayPanel, RepeatsTheInputAfterItsTime) {
    // A pulse from 20 to 40 comes out from 120 to 140.
    run_table("DLY\t1.00S", {{0, "0:0", "0"}, {20, "0:1", "0"}, {30, "0:1", "0"}, {40, "0:0", "0"}, {119, "0:0", "0"},
                             {120, "0:0", "1"}, {139, "0:0", "1"}, {140, "0:0", "0"}, {300, "0:0", "0"}});
    // A delay of 0 copies a change in the same call.
    run_table("DLY\t0.00S", {{0, "0:0", "0"}, {5, "0:1", "1"}, {6, "0:1", "1"}, {7, "0:0", "0"}, {8, "0:1", "1"}});
    run_table("DLY", {{0, "0:0", "0"}, {3, "0:1", "1"}, {4, "0:0", "0"}});
    // A later edge of the same direction replaces the pending time.
    run_table("DLY\t0.10S", {{0, "0:0", "0"}, {1, "0:1", "0"}, {2, "0:0", "0"}, {5, "0:1", "0"}, {11, "0:1", "0"},
                             {14, "0:1", "0"}, {15, "0:1", "1"}});
    // Both changes due in one call: off in that call, on in the next.
    run_table("DLY\t1.00S", {{0, "0:0", "0"}, {10, "0:1", "0"}, {20, "0:0", "0"}, {130, "0:0", "0"}, {131, "0:0", "1"}});
}

TEST(CounterPanel, PresetValuesAreLevelsAndTheKindDecidesTheWrap) {
    // Values 5 (R0) and 2 (R1); a rising edge of L0 counts.
    std::vector<Call> cyclic = {{0, "0:0", "00"}, {1, "0:1", "00"},  {2, "0:0", "00"},  {3, "0:1", "01"},
                                {4, "0:0", "01"}, {5, "0:0", "01"},  {6, "0:1", "00"},  {7, "0:0", "00"},
                                {8, "0:1", "00"}, {9, "0:0", "00"},  {10, "0:1", "10"}, {11, "0:0", "10"},
                                {12, "0:1", "00"}, {13, "0:0", "00"}, {14, "0:1", "00"}, {15, "0:0", "00"},
                                {16, "0:1", "01"}, {17, "1:0", "00"}, {18, "0:1", "00"}};
    run_table("CNT\tC,5,2", cyclic);
    std::vector<Call> hold = {{0, "0:0", "00"}};
    for (int edge = 1, t = 1; edge <= 8; ++edge, t += 2) {
        const char* out = edge == 2 ? "01" : edge >= 5 ? "10" : "00";
        hold.push_back({t, "0:1", out});
        hold.push_back({t + 1, "0:0", out});
    }
    hold.push_back({20, "1:0", "00"}); // U clears the count
    run_table("CNT\tH,5,2", hold);
}

// Four calls a count of the binary counter: C0 rises (C1 held at 1), steady, falls, steady;
// the outputs follow in the calls without a change of C0 or C1.
void run_binary_counter(const char* text, const std::vector<int>& counts) {
    std::vector<Call> calls = {{0, "0:01", "0000"}, {1, "0:01", "0000"}, {2, "0:01", "0000"}};
    std::string previous = "0000";
    int t = 3;
    for (int n : counts) {
        std::string bits;
        for (int k = 0; k < 4; ++k) bits += static_cast<char>('0' + ((n >> k) & 1));
        calls.push_back({t++, "0:11", previous});
        calls.push_back({t++, "0:11", bits});
        calls.push_back({t++, "0:01", bits});
        calls.push_back({t++, "0:01", bits});
        previous = bits;
    }
    run_table(text, calls);
}

TEST(BinaryCounterPanel, BcdAndHexRangesWrap) {
    run_binary_counter("BCNT\tUL2R4,9", {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1});
    run_binary_counter("BCNT\tUL2R4,15", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1});
}

TEST(BinaryCounterPanel, EdgesDelayTheUpdateAndResetActsOneCallLater) {
    // C1 falling while C0 is 0 counts; a C0 rise with C1 at 0 counts nothing but holds the
    // outputs one call more.
    run_table("BCNT\tUL2R4,9", {{0, "0:01", "0000"}, {1, "0:01", "0000"}, {2, "0:01", "0000"},
                                {3, "0:00", "0000"}, {4, "0:10", "0000"}, {5, "0:10", "1000"}});
    run_table("BCNT\tUL2R4,9", {{0, "0:01", "0000"}, {1, "0:01", "0000"}, {2, "0:01", "0000"},
                                {3, "0:00", "0000"}, {4, "0:00", "1000"}});
    // MR: the outputs go to 0 in the call after U became 1 and stay while it is 1.
    run_table("BCNT\tUL2R4,15", {{0, "0:01", "0000"}, {1, "0:01", "0000"}, {2, "0:11", "0000"}, {3, "0:11", "1000"},
                                 {4, "1:11", "1000"}, {5, "1:11", "0000"}, {6, "0:11", "0000"}, {7, "0:11", "0000"},
                                 {8, "0:01", "0000"}, {9, "0:01", "0000"}, {10, "0:11", "0000"}, {11, "0:11", "1000"}});
    // Without its largest count the counter does nothing.
    run_table("BCNT\tUL2R4", {{0, "0:01", "0000"}, {1, "0:11", "0000"}, {2, "0:11", "0000"}});
}

TEST(ComparePanel, FourAndEightBitVectors) {
    struct Case {
        const char* text;
        const char* in; // "U:" then A's bits, then B's, most significant first
        const char* out;
    } cases[] = {
        {"COMP\tL8R3", "0:00000000", "010"},
        {"COMP\tL8R3", "0:10100111", "100"},
        {"COMP\tL8R3", "0:01111010", "001"},
        {"COMP\tL8R3", "0:11111111", "010"},
        {"COMP\tL16R3", "0:0000000000000001", "001"},
        {"COMP\tL16R3", "0:1000000001111111", "100"},
        {"COMP\tL16R3", "0:1010101010101010", "010"},
        {"COMP", "0:00011000", "001"},
    };
    for (const Case& c : cases) run_table(c.text, {{0, "0:", "000"}, {1, c.in, c.out}});

    std::unique_ptr<CPanelPart> p = CreatePartFromLine("COMP\tL8R3");
    p->Simulate(0);
    EXPECT_EQ(p->Simulate(1), 1); // all 0: A = B is raised
    EXPECT_EQ(p->Simulate(2), 0);
    // A foreign layout compares nothing.
    std::unique_ptr<CPanelPart> foreign = CreatePartFromLine("COMP\tL4R3");
    foreign->Simulate(0);
    foreign->SetSignal('L', 0, 1);
    EXPECT_EQ(foreign->Simulate(1), 0);
    EXPECT_EQ(outputs(*foreign, 3), "000");
}

TEST(FlipFlopPanels, EveryKind) {
    struct Table {
        const char* text;
        std::vector<Call> calls;
    } tables[] = {
        // Set and reset take effect in the second consecutive call; reset wins.
        {"RSFF", {{0, "0:0", "0"}, {1, "0:1", "0"}, {2, "0:0", "0"}, {3, "0:1", "0"}, {4, "0:1", "1"}, {5, "0:0", "1"},
                  {6, "1:0", "1"}, {7, "0:0", "1"}, {8, "1:1", "1"}, {9, "1:1", "0"}, {10, "1:1", "0"}, {11, "0:1", "0"},
                  {12, "0:1", "1"}, {13, "0:1", "1"}}},
        {"RSFF2\t1", {{0, "0:00", "10"}, {1, "0:01", "10"}, {2, "0:01", "01"}, {3, "0:11", "01"}, {4, "0:11", "01"},
                      {5, "0:10", "01"}, {6, "0:10", "10"}}},
        {"RSFF2\t0", {{0, "0:00", "01"}, {1, "0:10", "01"}, {2, "0:10", "10"}}},
        {"RSFF2", {{0, "0:00", "01"}}},
        // D is taken one call after the rising clock, once per clock pulse.
        {"D_FF", {{0, "0:0", "0"}, {1, "1:1", "0"}, {2, "1:1", "1"}, {3, "1:0", "1"}, {4, "0:0", "1"}, {5, "1:0", "1"},
                  {6, "1:0", "0"}}},
        {"DFF2\t0", {{0, "0:00", "01"}, {1, "0:11", "01"}, {2, "0:11", "10"}, {3, "0:01", "10"}, {4, "0:00", "10"},
                     {5, "0:01", "10"}, {6, "0:01", "01"}, {7, "0:11", "01"}}},
        {"DFF2\t1", {{0, "0:00", "10"}}},
        // T high from the start toggles only after it was 0 once; the outputs show the
        // state before the call.
        {"T_FF", {{0, "0:1", "0"}, {1, "0:1", "0"}, {2, "0:1", "0"}, {3, "0:0", "0"}, {4, "0:1", "0"}, {5, "0:1", "1"},
                  {6, "0:0", "1"}, {7, "0:1", "1"}, {8, "0:0", "0"}, {9, "0:0", "0"}, {10, "0:1", "0"}, {11, "1:1", "1"},
                  {12, "0:0", "0"}}},
        {"TFF2\t1", {{0, "0:0", "10"}, {1, "0:0", "10"}, {2, "0:1", "10"}, {3, "0:0", "01"}, {4, "1:0", "01"},
                     {5, "0:0", "10"}}},
        // J = K = 1 inverts Q once per rising clock; J alone sets, K alone resets.
        {"JKFF\t0", {{0, "0:000", "01"}, {1, "0:111", "01"}, {2, "0:111", "10"}, {3, "0:111", "10"}, {4, "0:000", "10"},
                     {5, "0:111", "10"}, {6, "0:101", "01"}, {7, "0:000", "01"}, {8, "0:110", "01"}, {9, "0:110", "10"},
                     {10, "0:000", "10"}, {11, "0:011", "10"}, {12, "0:011", "01"}, {13, "0:000", "01"},
                     {14, "0:010", "01"}, {15, "0:010", "01"}}},
        {"JKFF\t1", {{0, "0:000", "10"}}},
        {"FF", {{0, "0:1", "00"}, {1, "1:1", "00"}}},
    };
    for (const Table& table : tables) run_table(table.text, table.calls);
}

} // namespace
} // namespace q3v::panel
