// Figures of the panel renderer: the time to render a full board's image descriptions
// (720 cells, simulation look with signal overlays) from a cold cache and from a warm one.
// Bound: a warm full repaint under 10 ms (the simulation repaints every 50 ms).
#include "panel/model/panel_cell.h"
#include "panel/model/windows/panel_renderer.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace q3v::panel;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const char* texts[] = {"ANDR\t", "ORD\t", "XORR\t", "NOTR\t", "LR\t", "UD\t", "UR,LD\t", "JPI\t3\tL",
                           "RSFF2\t0", "CNT\tH\t10", "TIM\tH\t1.00S", "7S_D\tL3\tL", "DGIN\tH\tP0.0\t0",
                           "DGO\tH\tP1.0"};
    std::vector<PanelImage> board;
    for (size_t i = 0; board.size() < 720; ++i) {
        // Numbered jumpers and counters give the board distinct labels, as a real one has.
        std::string text = texts[i % std::size(texts)];
        if (i % 3 == 0) text = "JPI\t" + std::to_string(i % 99 + 1) + "\tL";
        if (i % 3 == 1) text = "CNT\tH\t" + std::to_string(i);
        auto part = CreatePartFromLine(text);
        if (!part) continue;
        part->simulation_display = 1;
        for (size_t s = 0; s < part->signals.size(); ++s) part->signals[s] = (i + s) % 2;
        ImageList images;
        part->BuildImages(images);
        for (const PanelImage& im : images)
            if (board.size() < 720) board.push_back(im);
    }
    PanelRenderer renderer;
    auto t0 = Clock::now();
    for (const PanelImage& im : board) renderer.Render(im);
    double cold = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const int rounds = 50;
    t0 = Clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const PanelImage& im : board) renderer.Render(im);
    double warm = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / rounds;
    std::printf("panel render, %zu cells (%zu distinct images)\n", board.size(), renderer.cached());
    std::printf("  cold cache: %8.2f ms\n", cold);
    std::printf("  warm cache: %8.2f ms per full repaint (bound 10 ms)\n", warm);
    return warm < 10.0 ? 0 : 1;
}
