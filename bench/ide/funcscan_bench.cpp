// What the function index's scanner costs: generated C sources of 10,000 and 100,000 lines
// scanned from memory and from disk, and a project of 2,000 sources scanned file by file.
// Prints lines per second and the growth from the small source to the large one.
#include "ide/build/function_index.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A source of about `lines` lines: functions with comments, literals and nested blocks.
std::string MakeSource(int lines, int seed) {
    std::string s;
    int n = 0;
    // n grows by 14 for each function, so a request for 140 gives 10 functions and one for 10,000
    // gives 715.
    for (int f = 0; n < lines; ++f) {
        s += "/* function " + std::to_string(f) + " of file " + std::to_string(seed) + " */\n";
        // The seed is part of each name, so functions from different files never share one.
        s += "static int fn_" + std::to_string(seed) + "_" + std::to_string(f) +
             "(int a, char *b)\n{\n";
        // The brace in the string, the function-like text in the comment and the '{' literal below
        // are bait: a scanner that counted them would lose track of the nesting.
        s += "    const char *t = \"text with { and ( ) inside\"; // a comment f() {\n";
        s += "    if (a > 0) {\n        a = a * 3 + '{';\n    }\n";
        s += "    for (int i = 0; i < a; ++i) {\n        b[i] = (char)(i & 0x7f);\n    }\n";
        s += "    return a;\n}\n\n";
        n += 14;
    }
    return s;
}

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Keeps the shortest of the runs, which is the one least disturbed by other load. fn is called
// every time, so it must be repeatable, and whatever it stores comes from the last run.
template <typename Fn> double Best(int runs, Fn&& fn) {
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        auto a = Clock::now();
        fn();
        best = std::min(best, Seconds(a, Clock::now()));
    }
    return best;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    // The process id keeps two benches running at once out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("funcscan_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::printf("%-28s %10s %10s %12s %14s\n", "input", "lines", "functions", "seconds", "lines/s");
    double perLine[2] = {};
    int idx = 0;
    for (int lines : {10000, 100000}) {
        std::string text = MakeSource(lines, 0);
        size_t found = 0;
        double t = Best(5, [&] { found = q3v::ide::ScanSourceText(text).size(); });
        std::printf("%-28s %10d %10zu %12.5f %14.0f\n", "memory", lines, found, t, lines / t);
        fs::path file = dir / ("big" + std::to_string(lines) + ".c");
        std::ofstream(file, std::ios::binary) << text;
        std::vector<q3v::ide::FoundFunction> out;
        // All five runs share one vector, so the printed count stands for a single scan only while
        // ScanSourceFile replaces the old contents.
        double td = Best(5, [&] { q3v::ide::ScanSourceFile(file.string(), out); });
        std::printf("%-28s %10d %10zu %12.5f %14.0f\n", "disk", lines, out.size(), td, lines / td);
        // The growth figure uses the disk times. For example, 0.001 s for 10,000 lines and 0.010 s
        // for 100,000 are both 1e-7 s per line, which prints 1.00.
        perLine[idx++] = td / lines;
    }
    std::printf(
        "growth of the time per line, 100,000 against 10,000 lines: %.2f (1.00 is linear)\n",
        perLine[1] / perLine[0]);

    std::vector<std::string> files;
    const int perFile = 140;
    for (int i = 0; i < 2000; ++i) {
        fs::path file = dir / ("src" + std::to_string(i) + ".c");
        std::ofstream(file, std::ios::binary) << MakeSource(perFile, i);
        files.push_back(file.string());
    }
    size_t total = 0;
    double tp = Best(3, [&] {
        // Reset in each run; otherwise the count would add up over all three.
        total = 0;
        std::vector<q3v::ide::FoundFunction> out;
        for (const auto& f : files) {
            q3v::ide::ScanSourceFile(f, out);
            total += out.size();
        }
    });
    std::printf("%-28s %10d %10zu %12.5f %14.0f\n", "project of 2,000 sources", 2000 * perFile,
                total, tp, 2000.0 * perFile / tp);
    fs::remove_all(dir);
    return 0;
}
