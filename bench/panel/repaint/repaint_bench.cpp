// Figures of the designer during a simulation of a full board (40 inputs, 40 outputs, a
// process grid of gates, clocks, counters and lines): the 10 ms step (the board's step and
// the recording of every input and output row into the trace) and the 50 ms repaint of the
// grid view and of the signal trace, each painted into an image as its window does, and
// both together. Bounds: a step under 2 ms, the repaint (grid view and trace together)
// under 15 ms.
//
// argv[1]: the program file of a prepared program folder (TARGET/Target1, zentro_e.ini);
// the store and the user folders are the environment's (the run script points them into a
// temporary folder).
#include "panel/app/frame_state.h"
#include "panel/app/startup.h"
#include "panel/app/view_env.h"
#include "panel/app/windows/view/grid_painter.h"
#include "panel/model/panel_board.h"
#include "ui/core/dispatcher.h"
#include "ui/qt/painter_surface.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

using namespace q3v::panel;
using namespace q3v::panel::app;
using Clock = std::chrono::steady_clock;

namespace {

class NoWindow : public FrameWindow {
  public:
    void SetWindowTitle(const std::string&) override {}
    void RefreshViews() override {}
    void InvalidateSignalTrace() override {}
    void SetPaneText(int, const std::string&) override {}
    bool IsOutputBarHidden() const override { return false; }
    void ShowOutputBar(bool) override {}
    std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
};

const char* kProcess[] = {"CLK\tR1,0.05S", "AND\tR", "LINE\tLR", "CNT\tC,5,2", "OR\tR", "XOR\tR", "NOT\tR", "DLY\t0.10S"};

void FillBoard(CPanelBoard& board) {
    for (int y = 1; y <= kRows; ++y) {
        const std::string bit = std::to_string((y - 1) % 8);
        board.PlacePanel(kInputColumn, y, new CPanelCell("DGIN\tH,P1." + bit));
        board.PlacePanel(kOutputColumn, y, new CPanelCell("LAMP\tH,P4." + bit));
    }
    size_t next = 0;
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows;) {
            auto* cell = new CPanelCell(kProcess[next++ % std::size(kProcess)]);
            const int span = cell->GetRowSpan();
            if (y + span - 1 > kRows || !board.PlacePanel(x, y, cell)) {
                delete cell;
                ++y;
                continue;
            }
            y += span;
        }
}

// Microseconds per round: mean, median, 99th percentile and maximum (the machine may be
// shared, so single rounds can stall).
struct Figures {
    double mean = 0, median = 0, p99 = 0, max = 0;
};

Figures Summarise(std::vector<double> us) {
    Figures r;
    for (double v : us) r.mean += v;
    r.mean /= static_cast<double>(us.size());
    std::sort(us.begin(), us.end());
    r.median = us[us.size() / 2];
    r.p99 = us[us.size() * 99 / 100];
    r.max = us.back();
    return r;
}

template <class F> Figures Measure(int rounds, F f) {
    std::vector<double> us;
    us.reserve(static_cast<size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto t = Clock::now();
        f(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
    }
    return Summarise(std::move(us));
}

void Print(const char* what, const Figures& f, const char* bound) {
    std::printf("%-64s mean %8.1f  median %8.1f  p99 %8.1f  max %8.1f us%s\n", what, f.mean, f.median, f.p99, f.max,
                bound);
}

Figures PaintTrace(const CSignalTrace& trace, int width, int height, int rounds) {
    QImage image(width, height, QImage::Format_RGB32);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(9);
    auto paint = [&](int) {
        QPainter painter(&image);
        painter.setFont(font);
        q3v::ui::PainterSurface surface(painter);
        trace.Paint(surface, width, height);
    };
    paint(0); // fonts and glyphs are loaded once
    return Measure(rounds, paint);
}

// The grid view's repaint of a window of `width` × `height` scrolled to the top, as its
// window paints it (the renderer keeps the panel pictures between paints).
Figures PaintView(CZtQ3VView& view, int width, int height, int rounds) {
    QImage image(width, height, QImage::Format_RGB32);
    PanelRenderer renderer;
    view.OnSize(width, height);
    auto paint = [&](int) {
        QPainter painter(&image);
        q3v::panel::app::PaintView(view, painter, renderer, {0, 0, width, height});
    };
    paint(0);
    return Measure(rounds, paint);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM-FILE\n", argv[0]);
        return 2;
    }
    QGuiApplication qt(argc, argv);
    q3v::ui::ManualDispatcher dispatcher;
    CZtQ3VApp app;
    StartupEnv env = StartupEnv::FromProcess(1, argv);
    env.args = {"-eng"};
    env.program_path = argv[1];
    if (!app.InitInstance(env)) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    CZtQ3VDoc doc;
    NoWindow window;
    CFrameState frame(app, doc, &window);
    frame.OnCreate();
    doc.OnNewDocument();
    FillBoard(*doc.GetPanelBoard());

    frame.ToggleSimulation();
    const CSignalTrace& trace = frame.GetOutputBar().Trace();
    const int steps = 3000;
    const Figures step = Measure(steps, [&](int i) {
        if (CPanelCell* c = doc.GetCell(kInputColumn, 1 + i % kRows)) c->SetConnector('R', 0, (i / 7) & 1);
        doc.SimulationTick(i + 1);
        frame.RecordSignals();
    });
    std::printf("full board: %d trace lines, %d samples each\n", trace.GetLineCount(), trace.GetFirstLineLength());
    Print("10 ms step (SimulationTick + RecordSignals)", step, "  (bound 2000 us)");

    // The last page of the trace, as a running simulation shows it once scrolled there.
    frame.GetOutputBar().Trace().SetScrollPos(true, trace.Horz().max);
    struct Size {
        int w, h;
        const char* what;
    } sizes[] = {{1200, 200, "output bar of 200 px"}, {1200, 600, "output bar of 600 px"},
                 {1920, 3300, "every line at once"}};
    for (const Size& s : sizes) {
        char what[96];
        std::snprintf(what, sizeof what, "50 ms repaint of the trace, %d x %d (%s)", s.w, s.h, s.what);
        Print(what, PaintTrace(trace, s.w, s.h, 200), "");
    }

    // The grid view and the trace as the 50 ms repaint draws them, after more steps.
    ZtFrameViewEnv view_env(doc, frame, &window);
    CZtQ3VView view(view_env);
    doc.AddView(&view);
    view.OnInitialUpdate();
    for (const Size& s : {Size{720, 1340, "the whole grid"}, Size{720, 700, "a window of 700 px"}}) {
        char what[96];
        std::snprintf(what, sizeof what, "50 ms repaint of the grid view, %d x %d (%s)", s.w, s.h, s.what);
        Print(what, PaintView(view, s.w, s.h, 200), "");
    }
    int tick = steps;
    QImage grid(720, 1340, QImage::Format_RGB32);
    QImage bar(1200, 200, QImage::Format_RGB32);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(9);
    PanelRenderer renderer;
    view.OnSize(720, 1340);
    std::vector<double> us;
    for (int i = 0; i < 200; ++i) {
        // Five steps pass between two repaints, so the pictures change (not timed).
        for (int k = 0; k < 5; ++k) {
            if (CPanelCell* c = doc.GetCell(kInputColumn, 1 + (tick + k) % kRows)) c->SetConnector('R', 0, (i / 3) & 1);
            doc.SimulationTick(++tick);
            frame.RecordSignals();
        }
        const auto t = Clock::now();
        {
            QPainter painter(&grid);
            q3v::panel::app::PaintView(view, painter, renderer, {0, 0, 720, 1340});
        }
        {
            QPainter painter(&bar);
            painter.setFont(font);
            q3v::ui::PainterSurface surface(painter);
            trace.Paint(surface, 1200, 200);
        }
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
    }
    const Figures both = Summarise(us);
    Print("50 ms repaint, grid view 720 x 1340 and trace 1200 x 200, with 5 steps", both, "  (bound 15000 us)");
    doc.RemoveView(&view);
    frame.ToggleSimulation();
    return 0;
}
