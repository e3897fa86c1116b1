// Figures of the location-file translator: milliseconds per translation (C and assembler
// route) of a full 16 x 40 design and of generated 50 x 50 and 99 x 99 designs, with the
// time per cell, which stays flat when the translation grows linearly with the cells. A
// full design is meant to translate in under 50 ms.
#include "panel/compilers/translator/translate.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace q3v::panel::translator;
using Clock = std::chrono::steady_clock;

namespace {

// Every row: a key, then gates, timers, delays, counters, generic cells and wires across the
// columns, each taking its left neighbour's signal, the last column feeding a lamp.
std::string design(int columns, int rows) {
    static const char* kCells[] = {"NOT R", "LINE LR", "TIM H,1.50S", "CNT C,5", "DLY 2.00S", "XYZ L1R1,a",
                                   "LINE LR", "NOT R", "TIM1 N,0.50S", "LINE LR"};
    std::string t = "INPUT\n";
    char b[64];
    for (int y = 1; y <= rows; ++y) {
        std::snprintf(b, sizeof b, "I_%02d:KEY H,P1.%d\n", y, y % 8);
        t += b;
    }
    t += "PROCESS\n";
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            const char* cell = kCells[(x * 7 + y) % 10];
            std::snprintf(b, sizeof b, "%02d%02d:%s\n", x, y, cell);
            t += b;
        }
    t += "OUTPUT\n";
    for (int y = 1; y <= rows; ++y) {
        std::snprintf(b, sizeof b, "O_%02d:LAMP H,P4.%d\n", y, y % 8);
        t += b;
    }
    return t;
}

void run(const char* what, int columns, int rows, const std::string& folder) {
    const std::string loc = folder + "/bench.loc";
    std::ofstream(loc) << design(columns, rows);
    for (Route route : {Route::C, Route::Assembler}) {
        TranslateRequest r{loc, folder + "/PANEL.inc", folder + "/PANEL_init.inc", columns, rows, false, route,
                           8'000'000};
        const int n = columns * rows > 5000 ? 5 : 20;
        Result result = kOk;
        const auto t = Clock::now();
        for (int i = 0; i < n; ++i) result = TranslateLocationFile(r);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count() / n;
        std::printf("%-8s %-9s %5d cells  %8.2f ms  %6.2f us/cell  result %d\n", what,
                    route == Route::C ? "C" : "assembler", columns * rows, ms, ms * 1000 / (columns * rows),
                    int(result));
    }
}

} // namespace

int main() {
    char t[] = "/tmp/q3vtranslatebenchXXXXXX";
    const std::string folder = mkdtemp(t);
    run("16x40", 16, 40, folder);
    run("50x50", 50, 50, folder);
    run("99x99", 99, 99, folder);
    std::filesystem::remove_all(folder);
}
