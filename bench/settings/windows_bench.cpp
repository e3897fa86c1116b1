// Settings command figures with 64 documents open in a 1280x1024 frame, offscreen: the time
// from the command to the settings sheet shown and painted, and the time from OK with a new
// tab width to every document having it and every open view drawn again (the store's write
// included). Each is the median of a few runs. Bounds the environment is meant to keep: the
// sheet shown within 100 ms (no visible delay), the tab width applied within 1 s.
#include "ide/app/quillo_app.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_settings_windows.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/font_setup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using namespace q3v::ide;
using Clock = std::chrono::steady_clock;

constexpr int kDocuments = 64;
constexpr int kLines = 2000;
constexpr int kRuns = 5;

double MsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void WriteSource(const std::string& path, int n) {
    std::ofstream f(path, std::ios::binary);
    for (int line = 1; line <= kLines; ++line) {
        char text[96];
        const int len = std::snprintf(
            text, sizeof text, "\tif (v%d > %d) {\r\n\t\tv%d = 0;\t/* %d */\r\n", n, line, n, line);
        f.write(text, len);
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Run {
    double shownMs = 0, applyMs = 0;
    bool allTabs = false;
};

// One opening of the sheet: the view page's tab choice set to `choice`, then OK.
Run OpenAndApply(app::CEditorSettingsWindows& settings, app::CEditorWindows& editors,
                 app::CMainFrame& frame, int choice, int width) {
    Run r;
    Clock::time_point okAt;
    const Clock::time_point t0 = Clock::now();
    QTimer::singleShot(0, [&] {
        auto* sheet = dynamic_cast<CQuilloSetupSheet*>(QApplication::activeModalWidget());
        if (!sheet) {
            std::fprintf(stderr, "the settings sheet is not open\n");
            std::exit(1);
        }
        (void)sheet->grab();
        r.shownMs = MsBetween(t0, Clock::now());
        sheet->Select(q3v::ui::kIdTabControl, kSetupPageView);
        sheet->SetCheck(choice, 1);
        okAt = Clock::now();
        sheet->PressButton(q3v::ui::kIdOk);
    });
    settings.OnEditorSettings();
    // Every view that shows draws itself again.
    for (q3v::ui::MdiChildWnd* child : frame.WindowList())
        if (auto* c = dynamic_cast<app::CChildFrame*>(child))
            if (QuilloViewWindow* pane = c->Pane(0)) (void)pane->viewport()->grab();
    QApplication::processEvents();
    r.applyMs = MsBetween(okAt, Clock::now());
    r.allTabs = std::all_of(editors.App().m_docList.begin(), editors.App().m_docList.end(),
                            [&](CQuilloDoc* d) { return d && d->GetBuffer()->tabWidth == width; });
    return r;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    q3v::ui::SetUpJapaneseUi(qt);
    QTemporaryDir dir;

    q3v::ui::CommandRouter router;
    q3v::ui::CommandActions actions{router};
    app::MemoryFrameProfile profile;
    app::CMainFrame frame{actions, profile};
    frame.resize(1280, 1024);
    frame.show();
    app::CEditorWindows editors(frame);
    app::CEditorSettingsWindows settings(frame, editors);

    QStringList files;
    for (int n = 0; n < kDocuments; ++n) {
        const std::string path = QDir(dir.path()).filePath(QString("src%1.c").arg(n)).toStdString();
        WriteSource(path, n);
        files << QString::fromStdString(path);
    }
    editors.OpenCommandLineFiles(files);
    QApplication::processEvents();
    const size_t open = editors.App().m_docList.size();
    if (open != kDocuments) {
        std::fprintf(stderr, "%zu documents open, not %d\n", open, kDocuments);
        return 1;
    }

    std::vector<double> shown, apply;
    bool allTabs = true;
    for (int i = 0; i < kRuns; ++i) {
        // 8 and 2 in turn, so that every run changes the width.
        const bool eight = i % 2 == 0;
        const Run r = OpenAndApply(settings, editors, frame, eight ? kIdcViewTab8 : kIdcViewTab2,
                                   eight ? 8 : 2);
        shown.push_back(r.shownMs);
        apply.push_back(r.applyMs);
        allTabs = allTabs && r.allTabs;
    }
    std::printf("%d documents of %d lines open, median of %d runs\n", kDocuments, kLines * 2,
                kRuns);
    std::printf("settings sheet shown and painted:           %8.1f ms (worst %.1f)\n",
                Median(shown), *std::max_element(shown.begin(), shown.end()));
    std::printf("new tab width applied, all views redrawn:   %8.1f ms (worst %.1f)\n",
                Median(apply), *std::max_element(apply.begin(), apply.end()));
    std::printf("every document took the width: %s\n", allTabs ? "yes" : "NO");
    std::printf("sheet %s 100 ms, tab width %s 1 s\n", Median(shown) < 100 ? "within" : "OVER",
                Median(apply) < 1000 ? "within" : "OVER");
    return allTabs ? 0 : 1;
}
