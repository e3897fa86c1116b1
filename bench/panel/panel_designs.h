// The designs the panel benchmarks share.
#pragma once

#include <cstdio>
#include <string>

namespace bench_panel {

// Keys, debounced inputs, switches and analog inputs, one a row.
inline std::string input_rows(int rows) {
    static const char* kInputs[] = {"KEY H,P1.%d", "DGIN H,P3.%d,30,PU1", "SW L,P0.%d", "ANI C,ANI%d,100"};
    std::string t = "INPUT\n";
    char b[96], cell[64];
    for (int y = 1; y <= rows; ++y) {
        std::snprintf(cell, sizeof cell, kInputs[y % 4], y % 4);
        std::snprintf(b, sizeof b, "I_%02d:%s\n", y, cell);
        t += b;
    }
    return t;
}

// Lamps, digital outputs and buzzers, one a row.
inline std::string output_rows(int rows) {
    static const char* kOutputs[] = {"LAMP H,P4.%d", "DGO L,P2.%d", "BUZZ P2.%d,1000"};
    std::string t = "OUTPUT\n";
    char b[96], cell[64];
    for (int y = 1; y <= rows; ++y) {
        std::snprintf(cell, sizeof cell, kOutputs[y % 3], y % 4);
        std::snprintf(b, sizeof b, "O_%02d:%s\n", y, cell);
        t += b;
    }
    return t;
}

// Gates, timers, counters, delays and flip-flops across the columns, each cell taking its
// left neighbour's signal.
inline std::string design(int columns, int rows) {
    static const char* kCells[] = {"NOT R", "LINE LR", "TIM H,1.50S", "CNT C,5", "DLY 2.00S",
                                   "LINE LR", "NOT R",   "TIM1 N,0.50S", "LINE LR", "NOT R"};
    std::string t = input_rows(rows) + "PROCESS\n";
    char b[96];
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            std::snprintf(b, sizeof b, "%02d%02d:%s\n", x, y, kCells[(x * 7 + y) % 10]);
            t += b;
        }
    return t + output_rows(rows);
}

// The same inputs and outputs with a board-sized process part: each row a line of wires
// across the columns with a gate, a timer or a counter in the middle, so the flags fit the
// evaluation board's 1K of RAM.
inline std::string wired_design(int columns, int rows) {
    static const char* kMiddle[] = {"TIM H,1.50S", "NOT R", "CNT C,5", "NOT R"};
    std::string t = input_rows(rows) + "PROCESS\n";
    char b[96];
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x) {
            std::snprintf(b, sizeof b, "%02d%02d:%s\n", x, y, x == columns / 2 ? kMiddle[y % 4] : "LINE LR");
            t += b;
        }
    return t + output_rows(rows);
}

} // namespace bench_panel
