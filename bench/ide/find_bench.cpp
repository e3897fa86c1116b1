// Prints what a find costs over generated layered documents of 10k, 100k and 1M lines: a
// failing find (plain, folded, whole word, a regular expression) and a replace-all of every
// tenth line, as lines per second with the growth from each size to the next; then a* going
// up over a 5,119-byte line of a. Bounds: a failing plain find over 100k lines under 100 ms,
// linear growth, regular expressions within 5x plain, the a* line under 50 ms.
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/testing/scripted_search_host.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

struct Engine : CSearchEngine {
    explicit Engine(SearchHost* h) : CSearchEngine(nullptr) { m_host = h; }
    ~Engine() override { m_host = nullptr; }
};

// Level-1 titles, each with 19 lines below it; every tenth line holds "needle".
std::string Fixture(int lines) {
    std::string f;
    f.reserve(size_t(lines) * 48);
    for (int i = 0; i < lines; ++i) {
        f += i % 20 == 0 ? "+|" : "  |";
        f += "int value_" + std::to_string(i) + " = compute(alpha, beta);";
        if (i % 10 == 5) f += " needle";
        f += '\n';
    }
    return f;
}

double Seconds(Clock::time_point a) { return std::chrono::duration<double>(Clock::now() - a).count(); }

struct Find {
    const char* name;
    const char* pattern;
    int special, distinguishWidth, matchCase, wholeWord;
};
const Find kFinds[] = {
    {"plain", "zebra", 0, 1, 1, 0},
    {"folded", "zebra", 0, 0, 0, 0},
    {"whole word", "zebra", 0, 1, 1, 1},
    {"ab(c|d)*e", "ab(c|d)*e", 1, 1, 1, 0},
};

} // namespace

int main() {
    const int sizes[] = {10000, 100000, 1000000};
    double plain100k = 0, regex100k = 0;
    double prev[5] = {};
    std::printf("%-12s %9s %12s %14s %8s\n", "operation", "lines", "ms", "lines/s", "growth");
    for (int size : sizes) {
        q3v::ide::testing::RecordingHost docHost;
        auto doc = std::make_unique<q3v::ide::testing::ScriptDoc>(docHost, docHost);
        std::string error;
        if (!q3v::ide::testing::LoadTree(*doc, Fixture(size), &error)) {
            std::fprintf(stderr, "fixture: %s\n", error.c_str());
            return 1;
        }
        q3v::ide::testing::ScriptedSearchHost host;
        host.doc = doc.get();
        host.env["SrchBeep"] = 0;
        host.env["SrchMessage"] = 0;
        Engine engine(&host);
        int k = 0;
        for (const Find& f : kFinds) {
            FindRequest rq;
            rq.doc = doc.get();
            rq.startLine = doc->GetBuffer()->firstLine;
            rq.special = f.special;
            rq.distinguishWidth = f.distinguishWidth;
            rq.matchCase = f.matchCase;
            rq.wholeWord = f.wholeWord;
            LINENODE* line = nullptr;
            int column = 0;
            const auto t0 = Clock::now();
            const int rc = engine.FindInDocument(&line, &column, f.pattern, rq);
            const double s = Seconds(t0);
            if (rc == kFindFound) return 2;
            std::printf("%-12s %9d %12.2f %14.0f %8s\n", f.name, size, s * 1e3, size / s,
                        prev[k] > 0 ? std::to_string(s / prev[k]).substr(0, 5).c_str() : "-");
            prev[k++] = s;
            if (size == 100000 && f.special == 0 && f.distinguishWidth && !f.wholeWord) plain100k = s;
            if (size == 100000 && f.special) regex100k = s;
        }
        engine.m_searchString = "needle";
        engine.m_replaceString = "pin";
        engine.PrepareSearchString(true);
        engine.m_replaceAllFromTop = 1;
        doc->SuspendRecording();  // no undo records: the bench measures the walk
        const auto t0 = Clock::now();
        engine.ReplaceAllInDocument();
        const double s = Seconds(t0);
        std::printf("%-12s %9d %12.2f %14.0f %8s   (%d replaced)\n", "replace-all", size, s * 1e3,
                    size / s, prev[k] > 0 ? std::to_string(s / prev[k]).substr(0, 5).c_str() : "-",
                    engine.m_fileReplacedCount);
        prev[k] = s;
    }

    CSearchEngine e;
    e.m_Special = 1;
    e.m_Direction = 0;
    e.TakeOptions();
    e.PreparePattern("a*");
    const std::string line(5119, 'a');
    const auto t0 = Clock::now();
    const int n = e.LoadText(line, -1);
    int column = 0, rx = 0;
    e.MatchInLine(&column, &rx, n, -1);
    const double s = Seconds(t0);
    std::printf("a* up over 5,119 bytes of a: %.2f ms (match at %d, length %d)\n", s * 1e3, column, rx);
    std::printf("plain find over 100k lines: %.2f ms (bound 100); regular expression / plain: %.2f (bound 5)\n",
                plain100k * 1e3, regex100k / plain100k);
    return 0;
}
