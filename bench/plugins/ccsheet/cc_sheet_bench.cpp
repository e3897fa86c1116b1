// Figures of the compiler option sheet on a project of 2,000 sources: opening the sheet
// offscreen and applying a change of the mode's set with "Yes to all" over 100 and 200 sources
// with sets of their own. Bound: under 0.5 s, linear in the own sets.
#include "bench/plugins/plugin_bench.h"
#include "plugins/compiler/plugin_values.h"
#include "plugins/compiler/windows/cc_sheet.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace q3v::ccq3v0p;
using q3v::bench::Clock;
using q3v::bench::ms_since;
namespace fs = std::filesystem;

namespace {

// Answers the sheet's questions in code, so that a change can be applied with nobody at the
// screen. Run prepares a plug-in whose store holds the mode's set and a number of own sets copied
// from it, then times the creation of the sheet and the applying of one changed value separately.
// main has to construct the QApplication before the first Run, and it empties the folder between
// rounds.
class YesToAll : public SheetQuestions {
public:
    int AskScope(const std::string&) override { return kScopeOwn; }
    int AskApplyToSource(const std::string&) override { return 607; }
    bool EnsureFolder(const std::string&, int) override { return true; }
    void Warn(const std::string&) override {}
};

// Milliseconds of the two timed spans; the preparation before them is in neither.
struct Figures {
    double open, apply;
};

Figures Run(const fs::path& dir, int own_sets) {
    fs::create_directories(dir);
    std::ofstream(dir / "ccq3v0") << "";
    std::ofstream(dir / "p.prj") << "[Project]\r\nName=p\r\n";
    // The sources exist as names only; no file is written for them.
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i)
        names.push_back("src/m" + std::to_string(i) + ".c");
    std::vector<const char*> sources;
    for (const auto& n : names)
        sources.push_back(n.c_str());
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.c_str());
    ctx->languageId = 9;
    ctx->debugMode = 1;
    ctx->sources = sources.data();
    ctx->sourceCount = static_cast<int>(sources.size());
    CompilerPlugin plugin{CompilerValues()};
    plugin.Init(ctx.get(), nullptr, nullptr);
    // The scope is set before the dialog call, and working() is dereferenced right after it, so
    // that call must leave a working set behind.
    ctx->scope = 0;
    plugin.RunOptionDialog(ctx.get(), nullptr, nullptr);
    plugin.mutable_sets().Store(*plugin.working());
    for (int i = 0; i < own_sets; ++i) {
        q3v::plugin::COptionSet own(*plugin.working());
        // Own sets go to every tenth source: with 200 sets the last index is 199 * 10 = 1990. More
        // than 200 would run past the 2,000 names.
        own.SetName(plugin.CurrentSetName(*ctx, names[static_cast<size_t>(i) * 10]));
        plugin.mutable_sets().Store(own);
    }
    // Declared before the sheet, so it is destroyed after it; the sheet is given its address.
    YesToAll answers;
    const auto t0 = Clock::now();
    CProparty_Hq sheet(plugin, *ctx);
    sheet.set_questions(&answers);
    sheet.Create();
    const double open = ms_since(t0);
    // Changed between the two timed spans, so the edit itself counts in neither.
    sheet.edit_state().edit.SetValue(kUnsignedchar, 1);
    const auto t1 = Clock::now();
    ApplySheetOptions({plugin, *ctx, true}, sheet.edit_state(), answers);
    const double apply = ms_since(t1);
    plugin.Terminate(ctx.get(), nullptr, nullptr);
    return {open, apply};
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plug-in while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path dir = fs::temp_directory_path() / "q3v-ccsheet-bench";
    std::printf("%-28s %10s %10s\n", "project", "open ms", "apply ms");
    // A first run pays for the file system's and Qt's first use; it is not shown.
    fs::remove_all(dir);
    Run(dir, 20);
    Figures last{};
    for (int own : {100, 200}) {
        fs::remove_all(dir);
        last = Run(dir, own);
        std::printf("2000 sources, %3d own sets %10.2f %10.2f\n", own, last.open, last.apply);
    }
    fs::remove_all(dir);
    // last holds the round with 200 own sets, the final one of the loop. A missed bound changes
    // the printed word, not the exit status.
    std::printf("bound: open + apply under 500 ms at 200 own sets: %s\n",
                last.open + last.apply < 500 ? "met" : "NOT met");
    return 0;
}
