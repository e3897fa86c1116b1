// Prints what typing costs in an editor view on documents of 1,000 and 100,000 lines of
// 5,000 bytes: microseconds per typed character and per Enter, the processing alone and
// with the repaint of what it invalidated. The caret stands in the middle of the document
// and of its line. Bound: under 1 ms each, whatever the document's length.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/testing/fake_view_env.h"
#include "ide/view/testing/recording_view_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace q3v::ide;
namespace ui = q3v::ui;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLineBytes = 5000;
constexpr int kStrokes = 100; // keeps every line under the line limit

// The union of what the window was asked to repaint ("all", or "l,t-r,b" rectangles).
ui::ViewRect Dirty(const std::string& invalidated, const ui::ViewRect& client) {
    if (invalidated.empty()) return {};
    if (invalidated.find("all") != std::string::npos) return client;
    ui::ViewRect u{client.right, client.bottom, 0, 0};
    size_t pos = 0;
    while (pos < invalidated.size()) {
        ui::ViewRect r;
        if (std::sscanf(invalidated.c_str() + pos, "%d,%d-%d,%d", &r.left, &r.top, &r.right,
                        &r.bottom) != 4)
            return client;
        u = {std::min(u.left, r.left), std::min(u.top, r.top), std::max(u.right, r.right),
             std::max(u.bottom, r.bottom)};
        pos = invalidated.find(' ', pos);
        if (pos == std::string::npos) break;
        ++pos;
    }
    return u;
}

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct Bench {
    testing::FakeViewEnv env;
    NullDocumentHost docHost;
    CQuilloDoc doc{env.host, env.host, docHost};
    CQuilloView view{env};
    testing::RecordingViewWindow wnd{640, 480};
    LINENODE* middle = nullptr;
    int middleNo = 0;

    explicit Bench(int lines) {
        doc.AllocInitialBlocks();
        std::string text;
        for (int i = 0; i < kLineBytes; ++i) text += char('a' + i % 26);
        CQuilloBuffer* b = doc.GetBuffer();
        LINENODE* last = nullptr;
        for (int i = 1; i <= lines; ++i) {
            LINENODE* l = doc.AllocLine();
            if (!l || !doc.SetLineString(l, 0, text)) {
                std::fprintf(stderr, "line store full at line %d\n", i);
                std::exit(1);
            }
            if (last) doc.InsertLinesAfter(last, l);
            else {
                l->level = 1;
                b->firstLine = l;
            }
            last = l;
            if (i == lines / 2) middle = l, middleNo = i;
        }
        b->visibleLineCount = lines;
        doc.AddView(&view);
        env.activeView = &view;
        view.SetWindow(&wnd);
        view.m_nCharWidth = 8;
        view.m_nLineHeight = 16;
        view.m_nVisibleRows = b->rows = 30;
        view.m_nVisibleColumns = b->columns = 80;
    }
    ~Bench() { doc.RemoveView(&view); }

    // The caret at the middle of line `line` (number `no`), shown on the view's top row.
    void Place(LINENODE* line, int no) {
        CQuilloBuffer* b = doc.GetBuffer();
        view.SetScrollTop(line, no);
        b->caretLine = line;
        b->caretLineNumber = no;
        b->SetCaretColumn(kLineBytes / 2);
        view.SetHScrollPos(&doc, kLineBytes / 2 - 40);
        b->caretX = view.GetColumnX(&doc, b->caretColumn);
        (void)wnd.Paint(view);
        (void)wnd.TakeInvalidated();
    }
    // Each byte typed kStrokes times; the mean cost with and without the repaint.
    void Measure(const char* what, unsigned byte) {
        double work = 0, paint = 0;
        for (int i = 0; i < kStrokes; ++i) {
            const auto t0 = Clock::now();
            view.OnChar(byte, 1);
            const auto t1 = Clock::now();
            const ui::ViewRect dirty = Dirty(wnd.TakeInvalidated(), wnd.ClientRect());
            if (dirty.width() > 0 && dirty.height() > 0) (void)wnd.Paint(view, &dirty);
            const auto t2 = Clock::now();
            work += Us(t1 - t0);
            paint += Us(t2 - t1);
        }
        std::printf("  %-10s %8.1f us processing %8.1f us with repaint\n", what, work / kStrokes,
                    (work + paint) / kStrokes);
    }
};

void Run(int lines) {
    Bench b(lines);
    std::printf("%d lines of %d bytes:\n", lines, kLineBytes);
    b.Place(b.middle, b.middleNo);
    b.Measure("character", 'x');
    b.Place(b.middle->next, b.middleNo + 1);
    b.Measure("Enter", '\r');
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        Run(std::atoi(argv[1]));
        return 0;
    }
    Run(1000);
    Run(100000);
    return 0;
}
