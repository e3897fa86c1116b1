// Figures of panelcc's generation: milliseconds to translate a full 16 x 40 design of mixed
// families on the C route and to generate panel.c, config.h and panel.h from it, and the
// generation alone. A full design is meant to take under 100 ms.
#include "panel/compilers/cc/c_project.h"
#include "panel/compilers/translator/translate.h"
#include "bench/panel/panel_designs.h"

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

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Takes the texts, not their paths, so no file reading falls into the time it returns.
double generate(const std::string& var_inc, const std::string& panel_inc, std::size_t& bytes) {
    const auto t = Clock::now();
    // A new converter each round, because it gathers the usage and the kinds during the generation
    // and would carry them over.
    cc::LineConverter converter;
    cc::ConfigValues config;
    config.pull_ups = {"0", "", "0", "0", "0"};
    const cc::PanelCode code = cc::GeneratePanelCode(var_inc, panel_inc, converter, config.pull_ups);
    // Read only after GeneratePanelCode has run the converter; before that there is nothing
    // gathered to pass on.
    config.usage = converter.Usage();
    config.used_kinds = converter.UsedKinds();
    cc::ModuleLists modules;
    // The two appendices are generated inside this sum, so their cost is part of the measured
    // time.
    bytes = code.declarations.size() + code.functions.size() + cc::ConfigAppendix(config, modules).size() +
            cc::PanelHeaderAppendix(modules, config.usage).size();
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

} // namespace

int main() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmp[] = "/tmp/q3vgeneratebenchXXXXXX";
    const std::string folder = mkdtemp(tmp);
    const std::string loc = folder + "/bench.loc";
    std::ofstream(loc) << bench_panel::design(16, 40);
    translator::TranslateRequest r{loc, folder + "/PANEL.inc", "", 16, 40, false, translator::Route::C, 0};
    const int n = 20;
    double translate_ms = 0, generate_ms = 0;
    std::size_t bytes = 0;
    int result = 0;
    for (int i = 0; i < n; ++i) {
        const auto t = Clock::now();
        // Overwritten each round, so the printed result is that of the last translation.
        result = translator::TranslateLocationFile(r);
        translate_ms += std::chrono::duration<double, std::milli>(Clock::now() - t).count();
        // Both files are read before generate starts its clock, and after the translation's time
        // was taken.
        generate_ms += generate(slurp(folder + "/var.inc"), slurp(folder + "/PANEL.inc"), bytes);
    }
    std::printf("16x40 mixed  translate %7.2f ms  generate %7.2f ms  total %7.2f ms  (%zu bytes of C, result %d)\n",
                translate_ms / n, generate_ms / n, (translate_ms + generate_ms) / n, bytes, result);
    std::filesystem::remove_all(folder);
}
