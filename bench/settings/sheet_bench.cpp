// The settings command with 64 documents open: ms to build the sheet, fill its pages and
// show it on its first page; ms to show every page once; ms for a new tab width to reach
// all 64 documents after OK (each document takes the width and repaints).
#include "ide/app/windows/settings_command_fakes_for_tests.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

using namespace q3v::ide;
using namespace q3v::ide::app;
using Clock = std::chrono::steady_clock;

namespace {
double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}
} // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    constexpr int kRuns = 20;
    double open = 0, pages = 0, apply = 0;
    for (int run = 0; run < kRuns; ++run) {
        testing::FakeHost host;
        for (int i = 0; i < 64; ++i)
            host.Add("d" + std::to_string(i), "/work/src/f" + std::to_string(i) + ".c");
        host.active = host.docs.front().get();
        host.settings.TabSpcQLW = 0;
        host.settings.MacroDir = host.settings.BackupDir = host.settings.PathOpenCloseDir = "/tmp";
        Clock::time_point t0 = Clock::now();
        Clock::time_point shown;
        host.user = [&](CQuilloSetupSheet& sheet) {
            QApplication::processEvents();
            open += Ms(t0);
            const auto p0 = Clock::now();
            for (int i = 1; i < sheet.GetPageCount(); ++i)
                sheet.SetActivePage(i);
            QApplication::processEvents();
            pages += Ms(p0);
            sheet.view.Tab = run % 2 ? 2 : 0;
            shown = Clock::now();
            return true;
        };
        host.Run();
        apply += Ms(shown);
    }
    std::printf("sheet open (build, fill, first page): %.2f ms\n", open / kRuns);
    std::printf("every page shown once:                %.2f ms\n", pages / kRuns);
    std::printf("OK with a new tab width, 64 documents: %.2f ms\n", apply / kRuns);
    return 0;
}
