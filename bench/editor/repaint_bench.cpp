// Figures of a full repaint of a 1280 × 1024 editor view (IPAGothic 16 px, 8 × 16 cells: 160
// columns, 64 rows and the partly visible one) on documents of 100,000 and 1,000,000 lines
// of C-like text with tabs, double-byte text, keywords and comments, and of 10,000 long
// lines (about 4,500 bytes, at the left edge and scrolled 4,000 columns), with the top line
// at the start, the middle and the end. "lists" is the time to build the rows' display lists,
// "paint" the lists painted into an image as well. Bound: under 16 ms, whatever the length.
#include "ide/editor/doc_core.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/row_paint.h"
#include "ide/editor/testing/draw_fixture.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ui/qt/painter_surface.h"
#include "ui/qt/qt_font_metrics.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace ide = q3v::ide;
namespace ui = q3v::ui;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Lines as a tree fixture: CP932 bytes written \xHH, tabs \x09.
std::string Fixture(int lines, int repeat) {
    static const char* const kLines[] = {
        "|int value\\x09= 1;\\x09/* \\x82\\xa0\\x8a\\xbf comment */ return value + count;",
        "|\\x09if (count > 0) { count--; } // done \\x81\\x40 here",
        "|\\x09\\x09for (int i = 0; i < 10; i++) total += table[i] * weight[i];",
        "|static const char* text = \"/* not a comment */\"; unsigned long x;",
    };
    std::string f;
    f.reserve(size_t(lines) * 70);
    for (int i = 0; i < lines; ++i) {
        std::string text = kLines[i % 4];
        for (int k = 1; k < repeat; ++k) text += kLines[(i + k) % 4] + 1;
        f += text + "\n";
    }
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // --shot FILE keeps the first repaint as a PNG, to look at.
    const QString shot = argc == 3 && std::string(argv[1]) == "--shot" ? argv[2] : QString();
    constexpr int kWidth = 1280, kHeight = 1024, kCell = 8, kLine = 16;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QFont font("IPAGothic");
    font.setPixelSize(kLine);
    const ui::QtFontMetrics metrics(font);
    struct Doc {
        int lines, repeat, left;
    };
    for (const Doc& d : {Doc{100000, 1, 0}, Doc{1000000, 1, 0}, Doc{10000, 70, 0},
                         Doc{10000, 70, 4000}}) {
        const int n = d.lines;
        ide::testing::RecordingHost host;
        ide::PlainDocCore doc(host, host);
        if (!ide::testing::LoadTree(doc, Fixture(n, d.repeat))) {
            std::fprintf(stderr, "cannot build %d lines\n", n);
            return 1;
        }
        // Every line holds a comment or a comment-like string, as the comment scan marks it.
        for (ide::LINENODE* l = doc.GetBuffer()->firstLine; l; l = ide::GetNextLine(l, true))
            ide::AddLineFlags(l, ide::LF_COMMENT_IN_LINE);
        ide::DrawSettings settings;
        settings.dispTabSpac = true;
        settings.keywords.user = true;
        ide::RowBuilder builder(settings);
        ide::RowPainter batched(kCell, kLine, &metrics);
        ide::RowPainter single(kCell, kLine);
        ide::testing::FakeColoring coloring;
        for (const char* w : {"int", "if", "for", "return", "static", "const", "char",
                              "unsigned", "long", "while", "do", "switch", "case", "break",
                              "continue", "void", "struct", "union", "typedef", "sizeof"})
            coloring.words.emplace_back(w, ide::kKeywordC);
        ide::testing::FakeRowView view;
        view.left = d.left;
        std::string bytes;
        ide::ReadLineBytes(ide::testing::LineAt(doc, 0), bytes);
        std::vector<ide::RowDisplayList> rows;
        ide::CommentDelimiters delimiters;
        for (int top : {0, n / 2, n - 65}) {
            ide::RowFrame frame;
            frame.top = ide::testing::LineAt(doc, top);
            frame.rows = kHeight / kLine;
            frame.first = 0;
            frame.last = frame.rows;
            frame.ctx.columns = kWidth / kCell;
            frame.ctx.tabSize = 4;
            frame.ctx.coloring = &coloring;
            constexpr int kRuns = 50;
            double lists = 1e9, paint = 1e9, each = 1e9;
            const auto paintAll = [&](ide::RowPainter& painter) {
                const auto t0 = Clock::now();
                QPainter p(&image);
                p.setFont(font);
                ui::PainterSurface surface(p);
                ide::BuildVisibleRows(frame, view, builder, delimiters, rows);
                for (const ide::RowDisplayList& r : rows) painter.Paint(surface, r);
                p.end();
                return ms_since(t0);
            };
            for (int run = 0; run < kRuns; ++run) {
                const auto t0 = Clock::now();
                ide::BuildVisibleRows(frame, view, builder, delimiters, rows);
                lists = std::min(lists, ms_since(t0));
                paint = std::min(paint, paintAll(batched));
                each = std::min(each, paintAll(single));
            }
            if (!shot.isEmpty() && n == 100000 && top == 0) {
                paintAll(batched);
                image.save(shot);
            }
            std::printf("%8d lines of %4zu bytes, left %4d, top %7d: %zu rows, lists %6.2f ms, "
                        "paint %6.2f ms (%6.2f ms a character at a time)%s\n",
                        n, bytes.size(), d.left, top, rows.size(), lists, paint, each,
                        paint < 16.0 ? "" : "  OVER 16 ms");
        }
    }
    return 0;
}
