// Prints what the layer commands and jumps cost in C-like documents of 10,000, 100,000 and
// 1,000,000 lines (nested blocks, comments, strings): open all, fold all, show levels 2, go
// to the last line, the last-line jump and a bracket pair half the document apart, each
// with the growth from size to size. Bounds at 100,000 lines: each within 100 ms, growth
// ×10 lines ≤ ×12 time.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/testing/fake_view_env.h"
#include "ide/view/testing/recording_view_window.h"
#include "ide/editor/testing/tree_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

// A document of about `lines` lines: "{" on the first line, blocks of ten lines (a function
// title, an if block inside it with a comment and a string, the closing lines), and "}" on
// the line half the document down from the first; the rest are more blocks.
std::string MakeDocument(int lines) {
    std::string f;
    f.reserve(size_t(lines) * 40);
    f += "|{\n";
    int n = 1;
    int k = 0;
    const int close = lines / 2 + 1;
    while (n < lines) {
        if (n + 1 == close) {
            f += "|}\n";
            ++n;
            continue;
        }
        if (n + 10 >= close && n + 1 < close) {
            f += "|int pad" + std::to_string(n) + ";\n";
            ++n;
            continue;
        }
        ++k;
        f += "+|void f" + std::to_string(k) + "(int a) {\n";
        f += "  |int b = (a + 1) * 2;\n";
        f += "  +|if (b > 3) {\n";
        f += "    |/* keep ( the [ count */\n";
        f += "    |puts(\"}\");\n";
        f += "    -|while (a--) {\n";
        f += "      |b += a;\n";
        f += "    |}\n";
        f += "  |}\n";
        f += "|}\n";
        n += 10;
    }
    return f;
}

struct Bench {
    testing::FakeViewEnv env;
    NullDocumentHost docHost;
    CQuilloDoc doc{env.host, env.host, docHost};
    CQuilloView view{env};
    testing::RecordingViewWindow wnd{640, 480};
    int lines = 0;

    explicit Bench(int n) {
        testing::LoadTree(doc, MakeDocument(n));
        for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) ++lines;
        doc.AddView(&view);
        env.activeView = &view;
        view.SetWindow(&wnd);
        view.m_nCharWidth = 8;
        view.m_nLineHeight = 16;
        view.m_nVisibleRows = doc.GetBuffer()->rows = 30;
        view.m_nVisibleColumns = doc.GetBuffer()->columns = 80;
        Home();
    }
    ~Bench() { doc.RemoveView(&view); }
    void Home() {
        CQuilloBuffer* b = doc.GetBuffer();
        view.SetScrollTop(b->firstLine, 1);
        b->caretLine = b->firstLine;
        b->caretLineNumber = 1;
        b->SetCaretColumn(0);
        b->SetSelectionMode(kSelNone);
        (void)wnd.TakeLog(), (void)wnd.TakeInvalidated();
    }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The fastest of 15 runs, each after `setup` (the machine is shared).
double Time(Bench& b, const std::function<void()>& setup, const std::function<void()>& op) {
    double best = 1e30;
    for (int i = 0; i < 15; ++i) {
        setup();
        const auto t0 = Clock::now();
        op();
        best = std::min(best, Ms(Clock::now() - t0));
    }
    (void)b;
    return best;
}

struct Figures {
    int lines = 0;
    std::vector<std::pair<const char*, double>> ms;
};

Figures Run(int size) {
    Bench b(size);
    Figures fig;
    fig.lines = b.lines;
    CQuilloBuffer* buf = b.doc.GetBuffer();
    const auto home = [&] { b.Home(); };
    const auto openAll = [&] { b.Home(); b.view.OpenAll(); b.Home(); };
    fig.ms.push_back({"open all", Time(b, [&] { b.Home(); b.view.FoldAll(); b.Home(); },
                                       [&] { b.view.OpenAll(); })});
    fig.ms.push_back({"fold all", Time(b, openAll, [&] { b.view.FoldAll(); })});
    fig.ms.push_back({"show levels 2", Time(b, openAll, [&] { b.view.ShowToLevel(2); })});
    fig.ms.push_back({"go to the last line",
                      Time(b, home, [&] { b.view.GoToLine(&b.doc, b.lines, true); })});
    fig.ms.push_back({"last-line jump", Time(b, openAll, [&] { b.view.OnBottomLine(); })});
    const auto atBrace = [&] { b.Home(); buf->SetCaretColumn(0); };
    LINENODE* partner = nullptr;
    fig.ms.push_back({"bracket pair half the document apart",
                      Time(b, atBrace, [&] { b.view.OnMatchingBracket(); partner = buf->caretLine; })});
    std::string text;
    b.doc.GetLineString(partner, 0, text);
    if (text != "}" || b.doc.VisibleLineNumber(partner) < size / 2)
        std::printf("bracket jump landed on \"%s\" (line %d): WRONG\n", text.c_str(),
                    b.doc.VisibleLineNumber(partner));
    return fig;
}

} // namespace

int main() {
    // The bounds are judged from 10,000 to 100,000 lines; 1,000,000 lines are shown too,
    // where the walks leave the processor's caches and the machine's memory sets the pace.
    const Figures small = Run(10000);
    const Figures large = Run(100000);
    const Figures huge = Run(1000000);
    bool ok = true;
    for (size_t i = 0; i < small.ms.size(); ++i) {
        const double growth = large.ms[i].second / std::max(small.ms[i].second, 0.001);
        const double outer = huge.ms[i].second / std::max(large.ms[i].second, 0.001);
        const bool kept = large.ms[i].second <= 100 && growth <= 12;
        ok = ok && kept;
        std::printf("%-38s %7d lines %8.3f ms  %7d lines %8.3f ms  %8d lines %9.3f ms  "
                    "growth x%.1f then x%.1f  %s\n",
                    small.ms[i].first, small.lines, small.ms[i].second, large.lines,
                    large.ms[i].second, huge.lines, huge.ms[i].second, growth, outer,
                    kept ? "kept" : "EXCEEDED");
    }
    std::printf("bounds (100 ms each at 100,000 lines, growth <= x12 from 10,000 to 100,000 "
                "lines): %s\n",
                ok ? "kept" : "EXCEEDED");
    return 0;
}
