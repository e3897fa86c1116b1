// Figures of panelcc's generation: milliseconds to translate a full 16 x 40 design of mixed
// families on the C route and to generate panel.c, config.h and panel.h from it, and the
// generation alone. A full design is meant to take under 100 ms.
#include "panel/compilers/cc/c_project.h"
#include "panel/compilers/translator/translate.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace q3v::panel;
using Clock = std::chrono::steady_clock;

namespace {

// Rows of keys, debounced inputs, switches and analog inputs feeding gates, timers,
// counters, delays and flip-flops across the columns, each cell taking its left
// neighbour's signal, ending in lamps, digital outputs and buzzers.
std::string design(int columns, int rows) {
    static const char* kInputs[] = {"KEY H,P1.%d", "DGIN H,P3.%d,30,PU1", "SW L,P0.%d", "ANI C,ANI%d,100"};
    static const char* kCells[] = {"NOT R", "LINE LR", "TIM H,1.50S", "CNT C,5", "DLY 2.00S",
                                   "LINE LR", "NOT R",   "TIM1 N,0.50S", "LINE LR", "NOT R"};
    static const char* kOutputs[] = {"LAMP H,P4.%d", "DGO L,P2.%d", "BUZZ P2.%d,2000,500"};
    std::string t = "INPUT\n";
    char b[96], cell[64];
    for (int y = 1; y <= rows; ++y) {
        std::snprintf(cell, sizeof cell, kInputs[y % 4], y % 4);
        std::snprintf(b, sizeof b, "I_%02d:%s\n", y, cell);
        t += b;
    }
    t += "PROCESS\n";
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            std::snprintf(b, sizeof b, "%02d%02d:%s\n", x, y, kCells[(x * 7 + y) % 10]);
            t += b;
        }
    t += "OUTPUT\n";
    for (int y = 1; y <= rows; ++y) {
        std::snprintf(cell, sizeof cell, kOutputs[y % 3], y % 4);
        std::snprintf(b, sizeof b, "O_%02d:%s\n", y, cell);
        t += b;
    }
    return t;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

double generate(const std::string& var_inc, const std::string& panel_inc, std::size_t& bytes) {
    const auto t = Clock::now();
    cc::LineConverter converter;
    cc::ConfigValues config;
    config.pull_ups = {"0", "", "0", "0", "0"};
    const cc::PanelCode code = cc::GeneratePanelCode(var_inc, panel_inc, converter, config.pull_ups);
    config.usage = converter.Usage();
    config.used_kinds = converter.UsedKinds();
    cc::ModuleLists modules;
    bytes = code.declarations.size() + code.functions.size() + cc::ConfigAppendix(config, modules).size() +
            cc::PanelHeaderAppendix(modules, config.usage).size();
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

} // namespace

int main() {
    char tmp[] = "/tmp/q3vgeneratebenchXXXXXX";
    const std::string folder = mkdtemp(tmp);
    const std::string loc = folder + "/bench.loc";
    std::ofstream(loc) << design(16, 40);
    translator::TranslateRequest r{loc, folder + "/PANEL.inc", "", 16, 40, false, translator::Route::C, 0};
    const int n = 20;
    double translate_ms = 0, generate_ms = 0;
    std::size_t bytes = 0;
    int result = 0;
    for (int i = 0; i < n; ++i) {
        const auto t = Clock::now();
        result = translator::TranslateLocationFile(r);
        translate_ms += std::chrono::duration<double, std::milli>(Clock::now() - t).count();
        generate_ms += generate(slurp(folder + "/var.inc"), slurp(folder + "/PANEL.inc"), bytes);
    }
    std::printf("16x40 mixed  translate %7.2f ms  generate %7.2f ms  total %7.2f ms  (%zu bytes of C, result %d)\n",
                translate_ms / n, generate_ms / n, (translate_ms + generate_ms) / n, bytes, result);
    std::filesystem::remove_all(folder);
}
