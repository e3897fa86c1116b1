#include "panel/model/panel_cell.h"
#include "panel/model/timer_part.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3v::panel {
namespace {

// The output of a timer per clock 1 .. last, its input given as the clocks at which it is 1.
std::string run(const std::string& text, int last, const std::function<bool(int)>& input) {
    auto p = CreatePartFromLine(text);
    p->Simulate(0);
    std::string out;
    for (int t = 1; t <= last; ++t) {
        p->SetSignal('L', 0, input(t) ? 1 : 0);
        p->Simulate(t);
        out += p->Signal('R', 0) ? '1' : '0';
    }
    return out;
}

// The clocks at which `trace` turns 1 and turns 0 ("+51 -101 ...").
std::string edges(const std::string& trace) {
    std::string out;
    char last = '0';
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i] != last) out += (out.empty() ? "" : " ") + std::string(trace[i] == '1' ? "+" : "-") + std::to_string(i + 1);
        last = trace[i];
    }
    return out;
}

TEST(Timer, KindsOverTheClock) {
    struct Case {
        const char* text;
        int last;
        std::function<bool(int)> input;
        const char* edges;
    } cases[] = {
        // On-delay: on T after the input, off in the first step it is 0.
        {"TIM\tH,1", 130, [](int t) { return t >= 5 && t < 120; }, "+105 -120"},
        {"TIM\tH,0.29S", 60, [](int t) { return t >= 10; }, "+39"}, // exact hundredths
        // Blinker: off T, on T, ...; off at once with the input.
        {"TIM\tT,0.5", 170, [](int t) { return t < 160; }, "+51 -101 +151 -160"},
        // One-shot: 20 to 30; no second pulse while the input stays 1; again after a 0.
        {"TIM1\tN,0.1", 80, [](int t) { return (t >= 20 && t < 50) || t >= 60; }, "+20 -31 +60 -71"},
        // Time "0": one step only.
        {"TIM1\tN,0", 30, [](int t) { return t >= 20; }, "+20 -21"},
        // Retriggerable: every rising input restarts the pulse.
        {"TIM1\tR,0.1", 60, [](int t) { return t == 10 || t == 15 || t == 40; }, "+10 -26 +40 -51"},
        // Without time (two tokens) nothing ever changes.
        {"TIM\tH", 30, [](int) { return true; }, ""},
        {"TIM\tX,0.1", 30, [](int) { return true; }, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(edges(run(c.text, c.last, c.input)), c.edges) << c.text;
}

TEST(Timer, StartOfRunClearsAndCaptionAndLabels) {
    auto p = CreatePartFromLine("TIM1\tN,0.5\t\t;pulse");
    p->Simulate(0);
    p->SetSignal('L', 0, 1);
    p->Simulate(1);
    EXPECT_EQ(p->Signal('R', 0), 1);
    EXPECT_EQ(p->Simulate(0), 1); // the restart drops the pulse and the latch
    EXPECT_EQ(p->Signal('R', 0), 0);
    p->SetSignal('L', 0, 1);
    p->Simulate(1);
    EXPECT_EQ(p->Signal('R', 0), 1);
    EXPECT_EQ(p->caption, "TIM1 : TYPE=OneShot  TIME=0.5  ");
    EXPECT_EQ(p->GetLeftLabel(0), "N");
    EXPECT_EQ(p->GetRightLabel(0), "");
    EXPECT_EQ(CreatePartFromLine("TIM\tR")->caption, "TIM : TYPE=OneShot Retriggerble  ");
    EXPECT_EQ(CreatePartFromLine("TIM")->caption, "TIM : ");
}

} // namespace
} // namespace q3v::panel
