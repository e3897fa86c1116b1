// Whole translations against reviewed goldens in testdata/ (Q3V_UPDATE_GOLDEN=1 rewrites
// them; review every change).
#include "panel/compilers/translator/translation_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q3v::panel::translator {
namespace {

using testing::Design;
using testing::translate;

std::string testdata(const std::string& name) { return std::string(Q3V_TRANSLATOR_TESTDATA) + "/" + name; }

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void expect_golden(const std::string& name, const std::string& got) {
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(testdata(name), std::ios::binary) << got;
        return;
    }
    EXPECT_EQ(got, slurp(testdata(name))) << "golden " << name;
}

// The log between its head and the result text: the listing of what was read.
std::string listing_of(const std::string& log) {
    const auto to = log.find(";     To:");
    if (to == std::string::npos) return log;
    const auto end = log.find(";\n", log.find('\n', to));
    return end == std::string::npos ? log : log.substr(end + 2);
}

// Every line of testdata/single_lines.txt alone in its section: result, the log after its
// head, the macro code (and init code) between their heads and ends.
std::string single_lines(Route route, bool japanese) {
    std::istringstream lines(slurp(testdata("single_lines.txt")));
    std::string out;
    for (std::string entry; std::getline(lines, entry);) {
        const auto tab = entry.find('\t');
        const std::string section = entry.substr(0, tab), line = entry.substr(tab + 1);
        Design d{section + "\n" + line + "\n", route, 16, 40, japanese};
        const auto t = translate(d);
        out += "== " + line + "\nresult " + std::to_string(int(t.result)) + "\n-- log\n" + listing_of(t.log);
        if (t.result == kOk) {
            out += "-- macro\n" + t.body();
            if (route == Route::Assembler) out += "-- init\n" + t.init_body();
        }
    }
    return out;
}

TEST(TranslateFiles, SingleLinesOfBothRoutesAndLanguages) {
    expect_golden("single_lines_c_en.txt", single_lines(Route::C, false));
    expect_golden("single_lines_asm_ja.txt", single_lines(Route::Assembler, true));
}

void expect_design(const std::string& name, Route route, bool japanese) {
    Design d{slurp(testdata(name + ".loc")), route, 3, 12, japanese};
    d.name = name + ".loc";
    const auto t = translate(d);
    EXPECT_EQ(int(t.result), 0) << t.log;
    expect_golden(name + ".var.inc", t.var);
    expect_golden(name + ".PANEL.inc", t.macro);
    if (route == Route::Assembler) expect_golden(name + ".PANEL_init.inc", t.init);
    expect_golden(name + ".log", t.log);
}

TEST(TranslateFiles, WholeFilesOfDesignsUsingEveryKind) {
    expect_design("every_kind_c", Route::C, false);
    expect_design("every_kind_asm", Route::Assembler, true);
}

} // namespace
} // namespace q3v::panel::translator
