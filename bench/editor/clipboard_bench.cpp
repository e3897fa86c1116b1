// Prints the times of select all, copy, paste and a drag of 10,000 lines in layered
// documents of 10,000 and 100,000 lines (a title over nine children, again and again), and
// how each grows from the smaller document to the larger. Bound: each under 0.5 s at
// 100,000 lines; ten times the lines at most twelve times the time.
#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/testing/fake_view_env.h"
#include "ide/view/testing/recording_view_window.h"
#include "ui/core/clipboard.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace q3v::ide;
namespace ui = q3v::ui;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Times {
    double selectAll = 0, copy = 0, paste = 0, drag = 0;
};

// A document, its view and a private clipboard, wired together without a real window. The
// environment and host come first because doc and view take references to them.
struct Bench {
    testing::FakeViewEnv env;
    NullDocumentHost docHost;
    CQuilloDoc doc{env.host, env.host, docHost};
    CQuilloView view{env};
    testing::RecordingViewWindow wnd{640, 480};
    ui::MemoryClipboard clipboard;
    // The clipboard that was set before, put back by the destructor.
    ui::Clipboard* old = nullptr;

    explicit Bench(int lines) {
        // Copy and paste go through this in-memory clipboard, so a run leaves the user's own one
        // alone.
        old = ui::SetClipboard(&clipboard);
        doc.AllocInitialBlocks();
        CQuilloBuffer* b = doc.GetBuffer();
        LINENODE* title = nullptr;
        LINENODE* child = nullptr;
        for (int i = 0; i < lines; ++i) {
            LINENODE* l = doc.AllocLine();
            const std::string text = "line " + std::to_string(i) + " int value = " + std::to_string(i * 7) + ";";
            if (!l || !doc.SetLineString(l, 0, text)) {
                std::fprintf(stderr, "line store full at line %d\n", i);
                std::exit(1);
            }
            if (i % 10 == 0) {
                if (title) doc.InsertLinesAfter(title, l);
                else {
                    // The very first title has no line to be inserted after, so its level and its
                    // place as first line are set by hand.
                    l->level = 1;
                    b->firstLine = l;
                }
                title = l;
                // Clearing child sends the next line through InsertChildLines under the new title.
                child = nullptr;
            } else if (child) {
                doc.InsertLinesAfter(child, l);
                child = l;
            } else {
                doc.InsertChildLines(title, l, false);
                child = l;
            }
        }
        doc.CountVisibleLines();
        b->caretLine = b->topLine = b->firstLine;
        b->caretLineNumber = 1;
        doc.AddView(&view);
        env.activeView = &view;
        view.SetWindow(&wnd);
        // These sizes agree with the 640 by 480 window: 640 / 8 gives 80 columns and 480 / 16
        // gives 30 rows.
        view.m_nCharWidth = 8;
        view.m_nLineHeight = 16;
        view.m_nVisibleRows = b->rows = 30;
        view.m_nVisibleColumns = b->columns = 80;
        view.SetScrollTop(b->firstLine, 1);
    }
    // The view leaves the document while both still exist, and the old clipboard is back before
    // the in-memory one is destroyed.
    ~Bench() {
        doc.RemoveView(&view);
        ui::SetClipboard(old);
    }

    // Each step builds on the one before: the selection is what gets copied, the copy is what gets
    // pasted, and the drag works on the pasted result. The document is changed, so a Bench serves
    // for one call. A failing step is reported on stderr and its time is still recorded.
    Times Measure() {
        Times t;
        CQuilloBuffer* b = doc.GetBuffer();
        auto t0 = Clock::now();
        doc.SelectAll();
        t.selectAll = Seconds(Clock::now() - t0);
        t0 = Clock::now();
        if (!view.CopySelection(&doc, true)) std::fprintf(stderr, "copy failed\n");
        t.copy = Seconds(Clock::now() - t0);
        // Drops the selection left by SelectAll and moves the caret to the first line, so the
        // paste starts from the same state at both sizes.
        b->SetSelectionMode(kSelNone);
        b->caretLine = b->firstLine;
        t0 = Clock::now();
        if (!view.Paste(&doc, false)) std::fprintf(stderr, "paste failed\n");
        t.paste = Seconds(Clock::now() - t0);
        // 1,000 titles with their children: 10,000 lines dragged below the title after them.
        for (LINENODE* l = b->firstLine; l; l = l->next) OpenTitle(l);
        doc.CountVisibleLines();
        // The first title stays out of the range. The loop then takes 999 steps, which gives 1,000
        // titles, and one more must follow as the drop target. That makes 1,002 titles, while the
        // 10,000-line document starts with 1,000, so the paste above has to have added lines.
        LINENODE* first = b->firstLine->next;
        LINENODE* last = first;
        for (int i = 1; i < 1000 && last->next; ++i) last = last->next;
        doc.SelectLineRange(first, last, kSelLinesEndMoves);
        // Brings the title after the range to the top of the view, so that the fixed drop point
        // below means the same place in both documents.
        view.SetScrollTop(last->next, view.NumberOfLine(last->next));
        LINENODE* f = nullptr;
        LINENODE* e = nullptr;
        t0 = Clock::now();
        const int r = view.DropLines(&doc, 24, 8, false, &f, &e);
        if (r != 1) std::fprintf(stderr, "drag refused (%d)\n", r);
        t.drag = Seconds(Clock::now() - t0);
        return t;
    }
};

// A small time of zero prints as x0.0 instead of dividing by it.
void Print(const char* what, double small, double large) {
    std::printf("  %-10s %8.4f s %8.4f s  x%.1f\n", what, small, large, small > 0 ? large / small : 0.0);
}

} // namespace

int main() {
    Times small, large;
    {
        // The block ends the first Bench before the second begins, so its lines are released and
        // the clipboard is restored in between.
        Bench b(10000);
        small = b.Measure();
    }
    {
        Bench b(100000);
        large = b.Measure();
    }
    std::printf("             10,000    100,000  growth\n");
    Print("select all", small.selectAll, large.selectAll);
    Print("copy", small.copy, large.copy);
    Print("paste", small.paste, large.paste);
    Print("drag", small.drag, large.drag);
    return 0;
}
