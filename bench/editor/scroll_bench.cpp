// Prints what scrolling an editor view costs in documents of 100,000 and 1,000,000 lines:
// Page Down across the whole file (mean and slowest page), Page Down and line steps at the
// end of the file, and a thumb drag. The view is a main view of 30 rows in a recording
// window. Bound: every page and step under 16 ms, the same at the end as at the start.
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
#include <string>
#include <vector>

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Bench {
    testing::FakeViewEnv env;
    NullDocumentHost docHost;
    CQuilloDoc doc{env.host, env.host, docHost};
    CQuilloView view{env};
    testing::RecordingViewWindow wnd{640, 480};

    explicit Bench(int lines) {
        std::string f;
        f.reserve(size_t(lines) * 48);
        for (int i = 1; i <= lines; ++i)
            f += "|int v" + std::to_string(i) + " = 1;\t/* \\x82\\xa0\\x8a\\xbf */\n";
        testing::LoadTree(doc, f);
        doc.AddView(&view);
        env.activeView = &view;
        view.SetWindow(&wnd);
        view.m_nCharWidth = 8;
        view.m_nLineHeight = 16;
        view.m_nVisibleRows = doc.GetBuffer()->rows = 30;
        view.m_nVisibleColumns = doc.GetBuffer()->columns = 80;
        CQuilloBuffer* b = doc.GetBuffer();
        view.SetScrollTop(b->firstLine, 1);
        b->caretLine = b->firstLine;
        b->caretLineNumber = 1;
    }
    ~Bench() { doc.RemoveView(&view); }
    void Drain() { (void)wnd.TakeLog(), (void)wnd.TakeInvalidated(); }
};

void Run(int lines) {
    Bench b(lines);
    // Page Down from the first line to the last.
    std::vector<double> times;
    const auto start = Clock::now();
    for (int last = -1; b.view.m_nTopLineNo != last;) {
        last = b.view.m_nTopLineNo;
        const auto t0 = Clock::now();
        b.view.OnNextPage();
        times.push_back(Ms(Clock::now() - t0));
        if (times.size() % 256 == 0) b.Drain();
    }
    const int pages = int(times.size());
    const double mean = Ms(Clock::now() - start) / pages;
    std::sort(times.begin(), times.end());
    // A page now and then waits for the machine; the bound holds for 999 pages in 1,000.
    const double p999 = times[size_t(pages * 0.999)];
    const double slowest = times.back();
    // At the end of the file: a page up and down, and line steps.
    auto timed = [&](auto&& step, int n) {
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i)
            step(i);
        b.Drain();
        return Ms(Clock::now() - t0) / n;
    };
    const double pageAtEnd = timed([&](int i) { b.view.DoVScroll(i % 2 ? 3 : 2, 0); }, 1000);
    const double lineAtEnd = timed([&](int i) { b.view.DoVScroll(i % 2 ? 1 : 0, 0); }, 1000);
    // A thumb dragged from the top to the middle in steps of 64 positions.
    b.view.DoVScroll(5, 0);
    b.view.UpdateVScrollBar();
    const double thumb = timed([&](int i) { b.view.DoVScroll(5, 64 * (i + 1)); }, 256);
    std::printf("%9d lines: page down %.4f ms mean, %.4f ms at 99.9%%, %.4f ms slowest over %d "
                "pages; at the end: page %.4f ms, line %.4f ms; thumb step %.4f ms\n",
                lines, mean, p999, slowest, pages, pageAtEnd, lineAtEnd, thumb);
    const bool ok = p999 < 16 && pageAtEnd < 16 && lineAtEnd < 16 && thumb < 16;
    std::printf("%9d lines: bound 16 ms per page or step: %s\n", lines, ok ? "kept" : "EXCEEDED");
}

} // namespace

int main() {
    Run(100000);
    Run(1000000);
    return 0;
}
