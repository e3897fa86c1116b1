// Editor view figures on a 1280x1024 view, offscreen: time from the start of an open to the
// first paint for 100,000 and 1,000,000 lines, milliseconds per full repaint, and per Page
// Down (with its repaint) across the whole file. A paint is a grab of the view's viewport,
// which runs its paint handler into an image. Bounds the editor is meant to keep: 100,000
// lines open under 0.5 s and growing linearly; a page or a repaint under 16 ms whatever the
// file's length.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/quillo_app.h"
#include "ide/app/testing/open_recorder.h"
#include "ide/app/windows/editor_view_env.h"
#include "ide/app/windows/view_open_adapter.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ui/qt/font_setup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

constexpr int kScrollPageDown = 3;
constexpr int kRepaints = 50;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void WriteLines(const std::string& path, int count) {
    std::ofstream f(path, std::ios::binary);
    for (int n = 1; n <= count; ++n) {
        char line[96];
        const int len = std::snprintf(line, sizeof line,
                                      "line %07d:\tint v = %d; /* \x82\xa0\x8a\xbf */\r\n", n,
                                      n % 997);
        f.write(line, len);
    }
}

struct Figures {
    double firstPaintMs = 0, repaintMs = 0, pageMs = 0, worstPageMs = 0;
    int pages = 0;
};

Figures Measure(const std::string& path) {
    testing::RecordingHost host;
    NullDocumentHost docHost;
    app::testing::CallLog log;
    app::testing::RecordingServices services(log);
    app::CQuilloApp quillo(host, host, services);
    app::CEditorViewEnv env(host, quillo, [](const CQuilloView&) { return nullptr; });
    CQuilloDoc doc(host, host, docHost);

    Figures f;
    const auto t0 = Clock::now();
    QuilloViewWindow* pane =
        QuilloViewWindow::Create(std::make_unique<CQuilloView>(env), doc, env.QtFonts());
    pane->resize(1280, 1024);
    pane->show();
    QApplication::processEvents();
    app::ViewOpenAdapter view(*pane);
    if (!quillo.OpenEditorFile(doc, view, path, 1, false, false, false, 0)) {
        std::fprintf(stderr, "the open of %s failed\n", path.c_str());
        std::exit(1);
    }
    (void)pane->viewport()->grab();
    f.firstPaintMs = MsSince(t0);

    const auto r0 = Clock::now();
    for (int i = 0; i < kRepaints; ++i) (void)pane->viewport()->grab();
    f.repaintMs = MsSince(r0) / kRepaints;

    const auto p0 = Clock::now();
    const LINENODE* top = doc.GetBuffer()->topLine;
    for (;;) {
        const auto s0 = Clock::now();
        pane->View().OnVScroll(kScrollPageDown, 0);
        (void)pane->viewport()->grab();
        f.worstPageMs = std::max(f.worstPageMs, MsSince(s0));
        if (doc.GetBuffer()->topLine == top) break; // the end of the file (or no paging)
        top = doc.GetBuffer()->topLine;
        ++f.pages;
    }
    f.pageMs = f.pages ? MsSince(p0) / (f.pages + 1) : 0;
    delete pane;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    q3v::ui::SetUpJapaneseUi(app);
    QTemporaryDir dir;
    std::printf("%9s %14s %12s %12s %12s %8s\n", "lines", "first paint ms", "repaint ms",
                "page ms", "worst page", "pages");
    double first[2] = {};
    int i = 0;
    for (int count : {100000, 1000000}) {
        const std::string path = QDir(dir.path()).filePath("long.txt").toStdString();
        WriteLines(path, count);
        const Figures f = Measure(path);
        first[i++] = f.firstPaintMs;
        std::printf("%9d %14.1f %12.2f %12.2f %12.2f %8d\n", count, f.firstPaintMs, f.repaintMs,
                    f.pageMs, f.worstPageMs, f.pages);
    }
    std::printf("\ngrowth of the first paint from 100,000 to 1,000,000 lines: %.1fx (linear: 10)\n",
                first[1] / first[0]);
    std::printf("100,000 lines %s 0.5 s to the first paint\n",
                first[0] < 500 ? "within" : "OVER");
    return 0;
}
