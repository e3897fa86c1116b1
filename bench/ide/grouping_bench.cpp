// Prints what a keyword grouping costs over generated layered documents of 10k, 100k and 1M
// lines: line mode with two keywords (or and and), width folded, and paragraph mode, every
// tenth line matching, the group built at the top of the document; lines per second and the
// growth from each size to the next. Bound: 100k lines under 1 s, linear growth.
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/keyword_grouping.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

struct Host : GroupingHost {
    CQuilloDocCore* doc = nullptr;
    CQuilloDocCore* SourceDocument() override { return doc; }
    CQuilloDocCore* OpenGroupingWindow() override { return nullptr; }
    void CloseGroupingWindow(CQuilloDocCore&) override {}
    void SetWindowTitle(CQuilloDocCore&, const std::string&) override {}
    int AskDelete(bool*) override { return 7; }
    void ShowMessage(int) override {}
    bool DeleteLine(CQuilloDocCore&, LINENODE*) override { return false; }
};

// Level-1 titles with 19 lines below each, an empty line every fifth; every tenth line
// holds both keywords.
std::string Fixture(int lines) {
    std::string f;
    f.reserve(size_t(lines) * 48);
    for (int i = 0; i < lines; ++i) {
        f += i % 20 == 0 ? "+|" : "  |";
        if (i % 5 != 4) f += "int value_" + std::to_string(i) + " = compute(alpha, beta);";
        if (i % 10 == 3) f += " needle haystack";
        f += '\n';
    }
    return f;
}

double Seconds(Clock::time_point a) { return std::chrono::duration<double>(Clock::now() - a).count(); }

struct Mode {
    const char* name;
    int andMode, paragraph, width;
};
const Mode kModes[] = {
    {"line, or", 0, 0, 1},
    {"line, and", 1, 0, 1},
    {"line, width folded", 0, 0, 0},
    {"paragraph", 0, 1, 1},
};

} // namespace

int main() {
    const int sizes[] = {10000, 100000, 1000000};
    double prev[4] = {};
    double worst100k = 0;
    for (int size : sizes) {
        q3v::ide::testing::RecordingHost rec;
        for (int m = 0; m < 4; ++m) {
            PlainDocCore doc(rec, rec);
            if (!q3v::ide::testing::LoadTree(doc, Fixture(size))) return 1;
            Host host;
            host.doc = &doc;
            CSearchEngine engine;
            engine.m_searchString = "needle;haystack";
            engine.m_grouping.andMode = kModes[m].andMode;
            engine.m_grouping.paragraph = kModes[m].paragraph;
            engine.m_grouping.distinguishWidth = kModes[m].width;
            const auto t = Clock::now();
            const int done = engine.GroupByKeyword(host, false);
            const double s = Seconds(t);
            std::printf("%-20s %8d lines: %8.1f ms, %10.0f lines/s%s", kModes[m].name, size, s * 1000,
                        size / s, done ? "" : " (nothing grouped)");
            if (prev[m] > 0) std::printf(", growth x%.1f for x10 lines", s / prev[m]);
            std::printf("\n");
            prev[m] = s;
            if (size == 100000 && s > worst100k) worst100k = s;
        }
    }
    std::printf("slowest grouping over 100k lines: %.1f ms (bound 1000 ms)\n", worst100k * 1000);
    return 0;
}
