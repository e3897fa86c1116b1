// Figures of the panel board: microseconds per simulation step (every image rebuilt) and
// the times of writing and reading the location text, for 50, 200 and 720 panels. Bounds
// the model is meant to keep: a full board steps in under 1 ms and loads or saves in under
// 20 ms, growing linearly with the panel count.
#include "panel/model/fixture_services.h"
#include "panel/model/panel_board.h"

#include <chrono>
#include <cstdio>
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

void run(int panels) {
    CPanelBoard board;
    board.InitGrid();
    fill(board, panels);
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
    std::printf("%4d panels: step %8.1f us   save %8.1f us   load %8.1f us\n", panels, step, save, load);
}

} // namespace

int main() {
    RegisterProbePart();
    FixtureServices services;
    SetPanelAppServices(&services);
    for (int n : {50, 200, 720}) run(n);
    SetPanelAppServices(nullptr);
    return 0;
}
