// Prints what the file compare costs over two generated layered documents of 10k, 100k and
// 1M lines that differ only in their last line: the identity check (closed layers entered)
// and a search from the first lines to that difference, as milliseconds and lines per
// second with the growth from each size to the next. Bound: the identity check of two
// 100k-line documents under 200 ms, linear growth.
#include "ide/editor/line_functions.h"
#include "ide/tools/testing/compare_host.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

// Level-1 titles, each with 19 closed lines below it.
std::string Fixture(int lines, const char* last) {
    std::string f;
    f.reserve(size_t(lines) * 48);
    for (int i = 0; i < lines - 1; ++i) {
        f += i % 20 == 0 ? "-|" : "  |";
        f += "int value_" + std::to_string(i) + " = compute(alpha, beta);\n";
    }
    f += "|";
    f += last;
    f += '\n';
    return f;
}

double Seconds(Clock::time_point a) {
    return std::chrono::duration<double>(Clock::now() - a).count();
}

std::string Growth(double now, double before) {
    return before > 0 ? std::to_string(now / before).substr(0, 5) : "-";
}

} // namespace

int main() {
    const int sizes[] = {10000, 100000, 1000000};
    double prevCheck = 0, prevSearch = 0, check100k = 0;
    std::printf("%-15s %9s %10s %14s %8s\n", "operation", "lines", "ms", "lines/s", "growth");
    for (int size : sizes) {
        q3v::ide::testing::CompareHost host;
        const CompareDocId a = host.Open(Fixture(size, "end a"), "a.c");
        const CompareDocId b = host.Open(Fixture(size, "end b"), "b.c");
        CFileCompare engine(host);
        engine.SetDocuments(a, b);
        engine.m_compareLevels = true;
        engine.m_includeClosed = true;

        auto t0 = Clock::now();
        const bool same = engine.CheckIdentical(true);
        const double check = Seconds(t0);
        if (same) return 2;
        LINENODE *s = nullptr, *t = nullptr;
        engine.GetFirstLines(&s, &t);
        t0 = Clock::now();
        const bool found = engine.Search(1, s, t);
        const double search = Seconds(t0);
        if (!found) return 3;
        std::printf("%-15s %9d %10.2f %14.0f %8s\n", "identity check", size, check * 1e3,
                    size / check, Growth(check, prevCheck).c_str());
        std::printf("%-15s %9d %10.2f %14.0f %8s\n", "search", size, search * 1e3, size / search,
                    Growth(search, prevSearch).c_str());
        prevCheck = check;
        prevSearch = search;
        if (size == 100000) check100k = check;
    }
    std::printf("identity check of 100k lines: %.2f ms (bound 200 ms) %s\n", check100k * 1e3,
                check100k < 0.2 ? "within" : "OVER");
    return 0;
}
