// The generated panel.c, config.h and panel.h of fixture designs compiled with the real C
// compiler against the evaluation board's headers: every text the converters write must be
// C the compiler takes.
#include "panel/compilers/cc/c_project.h"

#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;

const std::string kTestdata = Q3V_PANEL_CC_TESTDATA;
const std::string kBoard = Q3V_PANEL_CC_BOARD;

struct Design {
    const char* name;
    const char* pin;
};

// The board's folders with the design's code generated into them.
bool generate(const platform::testing::ScratchDir& d, const Design& design, std::string& log) {
    for (const char* folder : {"src", "include"})
        fs::copy(kBoard + "/" + folder, d / folder, fs::copy_options::recursive);
    fs::copy_file(kTestdata + "/" + design.name + ".PANEL.inc", d / "PANEL.inc");
    fs::copy_file(kTestdata + "/" + design.name + ".var.inc", d / "var.inc");
    ProjectRequest r;
    r.output_folder = d.path();
    r.config.ims = "0xCF";
    r.config.ixs = "0x0C";
    r.config.pin = design.pin;
    r.config.pull_ups = {"0", "", "0", "0", "0"};
    return GenerateCSources(r, [&](const std::string& line) { log += line + "\n"; });
}

TEST(CompileCheck, GeneratedSourcesCompileAgainstTheBoardHeaders) {
    const char* stage = std::getenv("Q3V_STAGE");
    if (!stage) GTEST_SKIP() << "Q3V_STAGE names the staged tree";
    for (const Design& design : {Design{"every_family", "44"}, Design{"every_family", "64"}}) {
        platform::testing::ScratchDir d;
        std::string log;
        ASSERT_TRUE(generate(d, design, log)) << log;
        for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"-zp"}}) {
            platform::ProcessOptions p;
            p.argv = {std::string(stage) + "/bin/ccq3v0", "-cq3v0e60", "-i" + (d / "include")};
            p.argv.insert(p.argv.end(), options.begin(), options.end());
            p.argv.push_back("panel.c");
            p.working_folder = d / "src";
            p.capture_output = true;
            const auto r = platform::run_process(p);
            EXPECT_EQ(r.exit_code, 0) << design.name << " " << design.pin << "\n" << r.output;
            // A design with timer words and timer parts defines TIM_USED twice: a warning.
            EXPECT_NE(r.output.find("    0 error(s)"), std::string::npos) << r.output;
            if (const char* keep = std::getenv("Q3V_CC_KEEP"); keep && r.exit_code != 0)
                fs::copy(d.path(), keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace
} // namespace q3v::panel::cc
