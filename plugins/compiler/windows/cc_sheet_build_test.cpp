// OK on the compiler sheet, then the plug-in's next rule: the saved section is the reviewed
// one, and the rule's parameter files run through the real compiler and assembler.
#include "plugins/compiler/windows/cc_sheet.h"
#include "plugins/compiler/windows/cc_sheet_test_support.h"

#include "plugins/compiler/options/cc_test_support.h"
#include "plugins/compiler/windows/cc_page_state_debug_output.h"
#include "plugins/compiler/windows/cc_pages_debug_output.h"

#include "platform/process.h"
#include "ui/core/services.h"

#include <filesystem>
#include <string>

using namespace q3v::ccq3v0p;
using namespace q3v::ccq3v0p::testing;
namespace fs = std::filesystem;

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The section of a project file's text, its header line included.
std::string SectionOf(const std::string& text, const std::string& name) {
    const size_t begin = text.find("[" + name + "]");
    if (begin == std::string::npos) return "";
    const size_t end = text.find("\n[", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

q3v::platform::RunResult RunIn(const std::string& folder, std::vector<std::string> argv) {
    q3v::platform::ProcessOptions p;
    p.argv = std::move(argv);
    p.working_folder = folder;
    p.capture_output = true;
    return q3v::platform::run_process(p);
}

// The define holds a blank, so the compiler sees it only when the word stays whole.
constexpr const char* kSource = "unsigned char result;\n"
                                "unsigned char twice(unsigned char v) { return v + v; }\n"
                                "void main(void) { result = twice(SCALE); }\n";

TEST_F(CCSheet, AfterOkTheNextRuleCompilesAndAssemblesWithTheNewWords) {
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    dir.write("main.c", kSource);
    std::snprintf(ctx->deviceFile, sizeof ctx->deviceFile, "%s/dq3v0a12.q3v", Q3V_DEV_DIR);
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();

    ASSERT_TRUE(s.SetActivePage(0));
    ASSERT_TRUE(s.preprocessor().SetItemText(kIdcDefine, "SCALE=2 * 3"));
    ASSERT_TRUE(s.SetActivePage(3));
    if (!s.optimize().IsButtonChecked(kIdcRecommended)) Click(s.optimize(), kIdcRecommended);
    Click(s.optimize(), kIdcQx3);
    ASSERT_TRUE(s.SetActivePage(5));
    Click(s.output(), kIdcAsmSource);
    Click(s.output(), kIdcAsmSaLi);
    const std::string line = s.output().ItemText(kIdcCommandLine);
    for (const char* word : {"-qx3", "-sa", "-li", "-d\"SCALE=2 * 3\""})
        EXPECT_NE(line.find(word), std::string::npos) << word << " in " << line;
    ASSERT_TRUE(s.PressButton(q3v::ui::kIdOk));
    EXPECT_TRUE(answers.warnings.empty());
    const std::string project = ReadAll(dir / "p.prj");
    // The start-up object lies in the library folder beside the scratch project's compiler.
    ExpectGolden("after_ok_section.txt", Replaced(SectionOf(project, "Options.CCQ3V0 0"),
                                                  GetCCFacts().library_folder, "@LIB@"));

    // The next rule of main.c: both tools run from their parameter files.
    std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "main.c");
    char rule[QV_RULE_TEXT] = {};
    ASSERT_EQ(plugin.MakeBuildRule(ctx.get(), "$(DEP_main)", rule), 0);
    const std::string dev = fs::path(Q3V_DEV_DIR).string();
    ExpectGolden(
        "after_ok_rule.txt",
        Replaced(Replaced(std::string(rule) + "\n-- main.pcc\n" + ReadAll(dir / "main.pcc") +
                              "-- main.pra\n" + ReadAll(dir / "main.pra"),
                          dir.path(), "@W@"),
                 dev, "@DEV@"));
    const auto cc = RunIn(dir.path(), {CCQ3V0_PATH, "-fmain.pcc"});
    ASSERT_EQ(cc.exit_code, 0) << cc.output;
    EXPECT_TRUE(fs::exists(dir / "main.asm"));
    const auto ra = RunIn(dir.path(), {RAQ3V0_PATH, "-fmain.pra"});
    ASSERT_EQ(ra.exit_code, 0) << ra.output;
    EXPECT_TRUE(fs::exists(dir / "main.rel"));
    // The assembler kept the case of the compiler's names (folded, C callers would not link).
    const std::string object = ReadAll(dir / "main.rel");
    EXPECT_NE(object.find("_twice"), std::string::npos);
    EXPECT_EQ(object.find("_TWICE"), std::string::npos);
}

} // namespace
