// The workspace and project that panelcc generates, opened by the workspace reader: the
// reviewed goldens of panel/compilers/cc with their scratch folder put back.
#include "ide/project/prj_data.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/recording_tree.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::ide {
namespace {

// Reads a golden in binary, so its line ends reach the reader unchanged. A name that cannot be
// opened gives an empty string, not an error.
std::string Golden(const std::string& name) {
    std::ifstream in(std::string(Q3V_PANEL_CC_TESTDATA) + "/project/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The search goes on behind the inserted folder, so a folder that held the mark itself would not
// be replaced again. With the mark at 5 and a folder of 6 characters, the next search starts at
// 11.
std::string Put(std::string text, const std::string& folder) {
    const std::string mark = "@SCRATCH@";
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += folder.size())
        text.replace(at, mark.size(), folder);
    return text;
}

// The names keep the project's order, which the comparisons below depend on. `folder` has to end
// in a slash, or the names would keep a leading one; a name outside the folder stays whole and so
// shows up as a difference.
std::vector<std::string> Files(const CPrjData& d, int kind, const std::string& folder) {
    std::vector<std::string> names;
    for (int i = 0, n = d.GetFileCount(kind, false); i < n; ++i) {
        std::string name = *d.GetFileName(i, kind, false);
        if (name.starts_with(folder)) name = name.substr(folder.size());
        names.push_back(name);
    }
    return names;
}

TEST(GeneratedProject, TheReaderTakesTitleDeviceTargetSourcesAndIncludes) {
    struct Case {
        const char* golden;
        const char* name;
        // After the board's eight, the design's from Include9 on; a header named twice (as
        // digitalio.h, which the board lists too) is kept once.
        std::vector<std::string> includes;
    } cases[] = {
        // Without headers of its own the board's Include9 stays.
        {"plain", "chain", {"include/old.h"}},
        {"web",
         "webpanel",
         {"include/7seg.h",  "include/ad.h",       "include/buzzer.h",    "include/counter.h", "include/key.h",
          "include/logic.h", "include/switch.h",   "include/web.h",       "include/puls.h",    "include/stepmotor.h",
          "include/net.h",   "include/lcd.h",      "include/serial.h",  "include/timerpanel.h",
          "include/delay.h", "include/flipflop.h", "include/comp.h",      "include/clk.h",     "include/Counter.h",
          "include/74hc.h",  "include/pwm.h"}},
    };
    // Both expected lists start with these eight. "web" adds 21 and so expects 29, among them
    // include/counter.h and include/Counter.h: names that differ only in case are two headers.
    const std::vector<std::string> board = {"include/config.h",    "include/panel.h", "include/macros.h",
                                            "include/digitalio.h", "include/timer.h", "include/port.h",
                                            "include/int.h",       "include/system.h"};
    for (const auto& c : cases) {
        platform::testing::ScratchDir dir;
        testing::RecordingHost host;
        testing::RecordingTree tree;
        // Declared after the host and the tree it is given, so it is destroyed before them. Each
        // case builds its own set, and nothing carries over from the case before.
        CWorkSpace ws{host};
        ws.SetProjectTree(&tree);
        const std::string out = dir / "out";
        std::filesystem::create_directories(out);
        const std::string n = c.name;
        for (const auto& f : {n + ".prw", n + ".prj"}) {
            // The mark becomes the scratch root, not its "out" folder. The stream is a temporary
            // that closes at the end of this statement, so the text is on disk before the
            // workspace is opened.
            std::ofstream(out + "/" + f, std::ios::binary) << Put(Golden(std::string(c.golden) + "/" + f), dir.path());
        }
        std::string path = out + "/" + n + ".prw";
        ASSERT_TRUE(ws.OpenWorkSpace(path, 0)) << c.golden;
        // The counts are asserted, not just expected, because the lines after them use entry 0.
        ASSERT_EQ(ws.GetSystemCount(), 1);
        EXPECT_EQ(*ws.GetSystemName(0), n);
        ASSERT_EQ(ws.GetProjectCount(), 1);
        const CPrjData& d = ws.GetProject(0)->data;
        EXPECT_EQ(d.GetFilePath(), out + "/" + n + ".prj");
        EXPECT_EQ(d.GetTitle(), n);
        EXPECT_EQ(d.GetDevice(), "Q3V0E60");
        // The target keeps its relative form, "./chain.lmf" for the first case, while the
        // project's own path above is the full one.
        EXPECT_EQ(d.targetSetting, "./" + n + ".lmf");
        // Source12 of the board stays in the file, behind the first missing number.
        EXPECT_EQ(Files(d, kKindSource, out + "/"),
                  (std::vector<std::string>{"src/main.c", "src/common.c", "src/timer.c", "src/int.c", "src/port.c",
                                            "src/watchdogtimer.c", "src/system.c", "src/systeminit.c",
                                            "src/panel.c"}));
        // For "plain" this makes nine names with include/old.h last. For "web" the design's
        // headers start in that ninth place, and include/old.h must be gone.
        std::vector<std::string> includes = board;
        includes.insert(includes.end(), c.includes.begin(), c.includes.end());
        EXPECT_EQ(Files(d, kKindInclude, out + "/"), includes) << c.golden;
    }
}

} // namespace
} // namespace q3v::ide
