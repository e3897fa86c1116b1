// Figures of the panel board: microseconds per simulation step (every image rebuilt) and
// the times of writing and reading the location text, for 50, 200 and 720 panels and for a
// full board of mixed simulated families (multi-row parts are simulated once per row). Bounds
// the model is meant to keep: a full board steps in under 1 ms and loads or saves in under
// 20 ms, growing linearly with the panel count.
#include "panel/model/fixture_services.h"
#include "panel/model/panel_board.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>

using namespace q3v::panel;
using Clock = std::chrono::steady_clock;

namespace {

double us_since(Clock::time_point t, int n) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count() / n;
}

const char* kGrid[] = {"NOT\tR", "AND\tR", "LINE\tLR", "OR\tR", "XOR\tR", "LINE\tUR,LD", "ON\tD", "JPI\t1,L"};

void fill(CPanelBoard& board, int panels) {
    int placed = 0;
    for (int y = 1; y <= kRows && placed < panels; ++y, ++placed)
        board.PlacePanel(kInputColumn, y, new CPanelCell("PRB\tI,R,0"));
    for (int y = 1; y <= kRows && placed < panels; ++y, ++placed)
        board.PlacePanel(kOutputColumn, y, new CPanelCell("PRB\tO,L,0"));
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows && placed < panels; ++y, ++placed)
            board.PlacePanel(x, y, new CPanelCell(kGrid[(x * 7 + y) % 8]));
}

// Every simulated family, multi-row parts included; each grid column is filled from the top
// with the next panel of the list that still fits.
const char* kMixed[] = {
    "CLK\tR1,0.05S",   "CNT\tC,5,2",     "BCNT\tUL2R4,9",      "COMP\tL8R3",  "IC74HC283\tL9R5",
    "DLY\t0.10S",      "TIM1\tN,0.20S",  "TIM\tT,0.05S",       "D_FF",         "DFF2\t0",
    "JKFF\t1",         "RSFF2\t0",       "TFF2\t1",            "T_FF",         "IC74HC166\tL13R1",
    "IC74HC112\tL5R2", "IC74HC4511\tL7R7", "SMOT\t1,10",       "AND\tR",      "XOR\tR",
    "LINE\tLR",        "JPI\t1,L",       "NOT\tR",             "IC74HC138\tUL6R8",
};

void fill_mixed(CPanelBoard& board) {
    for (int y = 1; y <= kRows; ++y) {
        board.PlacePanel(kInputColumn, y, new CPanelCell("PRB\tI,R,0"));
        board.PlacePanel(kOutputColumn, y, new CPanelCell("PRB\tO,L,0"));
    }
    size_t next = 0;
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows;) {
            // A panel too tall for the rest of the column gives way to a one-row gate.
            auto* cell = new CPanelCell(kMixed[next++ % std::size(kMixed)]);
            if (y + cell->GetRowSpan() - 1 > kRows) {
                delete cell;
                cell = new CPanelCell("NOT\tR");
            }
            int span = cell->GetRowSpan();
            if (!board.PlacePanel(x, y, cell)) delete cell;
            y += span;
        }
}

int count_panels(const CPanelBoard& board) {
    int n = 0;
    board.ForEachColumn([&](int x) { n += board.CountPanels(x, 1, x, kRows); });
    return n;
}

void run(int panels, bool mixed = false) {
    CPanelBoard board;
    board.InitGrid();
    if (mixed) {
        fill_mixed(board);
        panels = count_panels(board);
    } else {
        fill(board, panels);
    }
    board.BeginSimulation();
    board.SimulateStep(0);
    const int steps = 200;
    auto t = Clock::now();
    for (int i = 1; i <= steps; ++i) {
        if (CPanelCell* c = board.GetCell(kInputColumn, 1 + i % 40)) c->SetConnector('R', 0, i & 1);
        board.SimulateStep(i);
    }
    double step = us_since(t, steps);
    board.SimulateStep(0);
    board.EndSimulation();

    const int rounds = 20;
    std::string text;
    t = Clock::now();
    for (int i = 0; i < rounds; ++i) text = board.SaveLocationText();
    double save = us_since(t, rounds);
    t = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        CPanelBoard other;
        other.InitGrid();
        other.LoadLocationBytes(text);
    }
    double load = us_since(t, rounds);
    std::printf("%4d panels%s: step %8.1f us   save %8.1f us   load %8.1f us\n", panels,
                mixed ? " (mixed families)" : "", step, save, load);
}

} // namespace

int main() {
    RegisterProbePart();
    FixtureServices services;
    SetPanelAppServices(&services);
    for (int n : {50, 200, 720}) run(n);
    run(0, true);
    SetPanelAppServices(nullptr);
    return 0;
}
