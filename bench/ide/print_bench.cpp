// Printing: pages per second of the page engine alone (on a context that draws nothing) and
// of PDF output through the printer path, for layered documents of 10k and 100k lines with
// line numbers and wrapping; the time the preview takes to reach the last page and to draw
// it again from its saved state; the growth from 10k to 100k lines (10 is linear).
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/tools/print_engine.h"
#include "ui/qt/print_job.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace q3v;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A context with the recording context's metrics that keeps nothing it is given.
class NullDC : public ui::RecordingPrintDC {
  public:
    NullDC() : RecordingPrintDC({0, 0, 827, 1169}) {}
    ui::DrawSurface& Surface() override { return null_; }

  private:
    class Null : public ui::DrawSurface {
      public:
        void SetTextColor(const ui::Color&) override {}
        void SetBackColor(const ui::Color&) override {}
        void DrawText(int, int, std::string_view) override {}
        void FillRect(const ui::Rect&, const ui::Color&) override {}
        bool DrawBitmap(int, int, int, int, int) override { return true; }
        void DrawFocusRect(const ui::Rect&) override {}
    } null_;
};

std::string Document(int lines) {
    std::string s;
    s.reserve(size_t(lines) * 48);
    for (int i = 0; i < lines; ++i) {
        if (i % 50 == 0) s += "+|function_" + std::to_string(i / 50) + "(void)\n";
        else if (i % 17 == 0)
            s += "  |\\x09/* " + std::string(90, '-') + " a long line that wraps */\n";
        else s += "  |\\x09value_" + std::to_string(i) + " = compute(" + std::to_string(i) + ");\n";
    }
    return s;
}

struct Result {
    int pages = 0;
    double engine = 0, pdf = 0, previewLast = 0, redrawLast = 0;
};

Result Measure(int lines) {
    Result r;
    ide::testing::ViewFixture f;
    ide::testing::LoadTree(f.doc, Document(lines));
    ide::CQuilloView* view = f.Open();
    view->SetPrintFontName("IPAGothic");
    view->SetPrintFontSize(90);
    view->m_bPrintWrap = true;
    view->m_bPrintHeaderFooter = true;
    f.doc.GetBuffer()->SetHeaderText("%p %f");
    f.doc.GetBuffer()->pathName = "/bench/print.qlw";
    f.doc.printOptions.lineNumbers = true;
    ide::tools::CPrintEngine engine(*view);
    {
        NullDC dc;
        ui::PrintInfo info;
        const auto t = Clock::now();
        r.pages = ui::RunPrintLoop(engine, dc, info, nullptr);
        r.engine = Seconds(t);
    }
    {
        // The preview lays the pages out in order to reach the last, then draws it again.
        NullDC dc;
        ui::PrintInfo info;
        info.preview = true;
        auto t = Clock::now();
        engine.OnBeginPrinting(dc, info);
        int last = 0;
        for (int page = 1;; ++page) {
            info.currentPage = page;
            engine.OnPrepareDC(dc, info);
            if (!info.continuePrinting) break;
            engine.OnPrint(dc, info);
            last = page;
        }
        r.previewLast = Seconds(t);
        t = Clock::now();
        info.currentPage = last;
        engine.OnPrepareDC(dc, info);
        engine.OnPrint(dc, info);
        r.redrawLast = Seconds(t);
        engine.OnEndPrinting(dc, info);
    }
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        ui::SetUpPrinter(printer, ui::kPdfPrinterName, dir.filePath("bench.pdf"));
        int pages = 0;
        const auto t = Clock::now();
        ui::RunPrintJob(printer, engine, &pages);
        r.pdf = Seconds(t);
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("%-8s %7s %14s %12s %16s %14s\n", "lines", "pages", "engine pages/s", "pdf pages/s",
                "preview last ms", "redraw last ms");
    Result rs[2];
    const int sizes[2] = {10000, 100000};
    for (int i = 0; i < 2; ++i) {
        Result& r = rs[i] = Measure(sizes[i]);
        std::printf("%-8d %7d %14.0f %12.1f %16.1f %14.3f\n", sizes[i], r.pages, r.pages / r.engine,
                    r.pages / r.pdf, r.previewLast * 1000, r.redrawLast * 1000);
    }
    std::printf("growth 10k -> 100k: engine %.1f, pdf %.1f, preview %.1f (10 is linear)\n",
                rs[1].engine / rs[0].engine, rs[1].pdf / rs[0].pdf,
                rs[1].previewLast / rs[0].previewLast);
    std::printf("bound: pdf at least 20 pages/s: %s\n",
                rs[0].pages / rs[0].pdf >= 20 && rs[1].pages / rs[1].pdf >= 20 ? "kept" : "MISSED");
    return 0;
}
