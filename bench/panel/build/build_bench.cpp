// Figures of a whole panelcc run on the evaluation board, split into its parts: the
// translation, the generation (panel.c, the headers and the project files) and the three
// tools of the build (every compile together, the link, the conversion), then panelcc's own
// run of the same design for comparison. Arguments: the staged tree, its board folder and the
// small design. A step that fails shows as the status of its row.
#include "bench/panel/panel_designs.h"
#include "panel/compilers/cc/c_project.h"
#include "panel/compilers/cc/project_files.h"
#include "panel/compilers/translator/translate.h"
#include "platform/process.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace q3v::panel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Figures {
    double translate = 0, generate = 0, compile = 0, link = 0, convert = 0, panelcc = 0;
    int status = 0;
};

// The tool's exit status; its output is not read, so no polling adds to its time.
int run(const std::vector<std::string>& argv, const std::string& folder) {
    q3v::platform::ProcessOptions p;
    p.argv = argv;
    p.working_folder = folder;
    auto child = q3v::platform::ChildProcess::start(p);
    return child ? child->wait() : -1;
}

Figures measure(const std::string& stage, const std::string& board, const std::string& loc_text, int columns,
                int rows) {
    char tmp[] = "/tmp/q3vbuildbenchXXXXXX";
    const std::string top = mkdtemp(tmp);
    const std::string out = top + "/out", work = top + "/work", loc = top + "/bench.loc";
    fs::create_directories(work);
    std::ofstream(loc) << loc_text;
    Figures f;
    // The copies panelcc makes before its generation; not timed.
    fs::create_directories(out);
    for (const char* folder : {"src", "include", "obj"}) fs::copy(board + "/" + folder, out + "/" + folder);
    fs::copy_file(board + "/base.prj", out + "/bench.prj");
    fs::copy_file(board + "/lk.dr", out + "/lk.dr");
    fs::copy_file(loc, out + "/bench.loc");

    auto t = Clock::now();
    translator::TranslateRequest tr{out + "/bench.loc", out + "/PANEL.inc", "", columns, rows, false,
                                    translator::Route::C, 0};
    f.status = translator::TranslateLocationFile(tr);
    f.translate = since(t);

    t = Clock::now();
    cc::ProjectRequest r;
    r.output_folder = out;
    r.config.ims = "0xCF";
    r.config.ixs = "0x0C";
    r.config.pin = "44";
    r.config.pull_ups = {"0", "", "0", "0", "0"};
    cc::ProjectModules modules;
    cc::ProjectValues v;
    v.name = "bench";
    v.output_folder = out;
    v.work_folder = work;
    v.device = v.device_text = "Q3V0E60";
    v.tools = {stage, stage + "/inc", stage + "/lib/", stage + "/dev/", stage + "/bin"};
    if (!cc::GenerateCSources(r, [](const std::string& l) { std::fprintf(stderr, "%s\n", l.c_str()); }, &modules))
        f.status = 100;
    v.sources = modules.sources;
    v.headers = modules.headers;
    v.libraries = modules.libraries;
    if (!cc::WriteProjectFiles(v, [](const std::string& l) { std::fprintf(stderr, "%s\n", l.c_str()); }))
        f.status = 101;
    f.generate = since(t);

    for (const auto& argv : cc::BuildCommands(v)) {
        t = Clock::now();
        const int status = run({stage + "/bin/" + argv[0], argv[1]}, out);
        double& slot = argv[0] == "ccq3v0" ? f.compile : argv[0] == "lkq3v0" ? f.link : f.convert;
        slot += since(t);
        if (status != 0 && f.status == 0) f.status = status;
    }

    const std::string out2 = top + "/out2";
    fs::create_directories(out2);
    t = Clock::now();
    const int whole = run({stage + "/bin/panelcc", loc, "-o", out2, "-w", work, "-t", board, "-x",
                           std::to_string(columns), "-y", std::to_string(rows), "-c", "1", "-eng"},
                          top);
    f.panelcc = since(t);
    if (whole != 0 && f.status == 0) f.status = 1000 + whole;
    fs::remove_all(top);
    return f;
}

void print(const char* label, const Figures& f) {
    const double tools = f.compile + f.link + f.convert;
    const double sum = f.translate + f.generate + tools;
    std::printf("%-12s translate %7.1f  generate %7.1f  compile %7.1f  link %7.1f  convert %7.1f  "
                "(generation %4.1f%% of %7.1f ms)  panelcc run %7.1f ms  status %d\n",
                label, f.translate, f.generate, f.compile, f.link, f.convert, sum > 0 ? 100 * f.generate / sum : 0,
                sum, f.panelcc, f.status);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return std::fprintf(stderr, "usage: build_bench STAGE BOARD SMALL.loc\n"), 2;
    const std::string stage = argv[1], board = argv[2];
    std::ifstream in(argv[3], std::ios::binary);
    const std::string small((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    setenv("PATH", (stage + "/bin:" + std::getenv("PATH")).c_str(), 1);
    std::printf("times in ms, each the mean of 3 runs\n");
    // The mixed design needs more than the board's 1K of RAM: its link fails (status 1).
    for (const auto& [label, text, x, y] : {std::tuple{"small 3x4", small, 3, 4},
                                           std::tuple{"wired 16x40", bench_panel::wired_design(16, 40), 16, 40},
                                           std::tuple{"mixed 16x40", bench_panel::design(16, 40), 16, 40}}) {
        Figures sum;
        const int n = 3;
        for (int i = 0; i < n; ++i) {
            const Figures f = measure(stage, board, text, x, y);
            sum.translate += f.translate / n;
            sum.generate += f.generate / n;
            sum.compile += f.compile / n;
            sum.link += f.link / n;
            sum.convert += f.convert / n;
            sum.panelcc += f.panelcc / n;
            sum.status = sum.status ? sum.status : f.status;
        }
        print(label, sum);
    }
}
