// Whole files generated for fixture designs, compared with reviewed goldens
// (Q3V_UPDATE_GOLDEN=1 rewrites them): the appended part of panel.c, config.h and panel.h.
#include "panel/compilers/cc/c_project.h"

#include "panel/compilers/cc/files_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;

void expect_golden(const std::string& name, const std::string& text) {
    const std::string path = std::string(Q3V_PANEL_CC_TESTDATA) + "/" + name;
    if (const char* u = std::getenv("Q3V_UPDATE_GOLDEN"); u && std::string(u) == "1") {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(slurp(path), text) << name;
}

struct Design {
    std::string name;
    std::string pin;
    std::vector<std::string> location; // lines the port scan reads
};

void expect_design(const Design& design) {
    platform::testing::ScratchDir d;
    const std::string heads[] = {"src/panel.c", "include/config.h", "include/panel.h"};
    for (const char* folder : {"src", "include"}) fs::create_directory(d / folder);
    for (const auto& h : heads) d.write(h, "");
    const std::string data = Q3V_PANEL_CC_TESTDATA;
    d.write("PANEL.inc", slurp(data + "/" + design.name + ".PANEL.inc"));
    d.write("var.inc", slurp(data + "/" + design.name + ".var.inc"));
    ProjectRequest r;
    r.output_folder = d.path();
    r.config.ims = "0xCF";
    r.config.ixs = "0x0C";
    r.config.pin = design.pin;
    r.config.clock = 1;
    r.config.pull_ups = {"0", "", "0", "0", "0"};
    for (const auto& line : design.location) r.config.ports.ScanLine(line);
    std::string log;
    ASSERT_TRUE(GenerateCSources(r, [&](const std::string& l) { log += l; })) << log;
    for (const auto& h : heads) expect_golden(design.name + "." + fs::path(h).filename().string(), slurp(d / h));
}

TEST(GenerationGolden, DesignUsingEveryFamily) {
    expect_design({"every_family", "44", {"I_05:ANI C,ANI1,100", "I_06:ANI CW,ANI0,10", "O_01:LAMP H,P4.2",
                                         "O_02:DGO L,P3.1", "O_03:DGO H,P3.0", "O_04:UARTO6 96", "O_05:7SEG"}});
}

TEST(GenerationGolden, EmptyDesignGivesTheBareFrame) {
    expect_design({"empty", "38", {}});
}

} // namespace
} // namespace q3v::panel::cc
