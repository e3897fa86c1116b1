/*
 * Exercises the wizard that creates workspaces and projects, from typed names to the files on
 * disk. User dialogs are played by a Prompts object: a test queues the message and the answer it
 * expects, then calls the wizard function, which finds the object without being handed it. The
 * first tests cover name and folder checks and the choice and order of steps. The LinkDirective
 * tests fill templates from a fixture device, and later ones compare the summary text. The backup
 * tests move a file aside, write a new one, and then either restore the old state or finish, with
 * a BackupRecord carrying the paths from one call to the next.
 */
#include "ide/project/new_wspace.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"
#include "ide/build/ex_tools.h"

#include "ide/project/messages.h"
#include "ide/project/testing/device_fixture.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <unistd.h>

namespace q3v::ide::wizard {
namespace {

// Turns whatever the scripted prompts complain about into a failure of the running test. It is
// never passed to the code under test, so it has to be constructed before the call and stay in
// scope during it.
struct Prompts : ui::ScriptedPrompts {
    Prompts() : ui::ScriptedPrompts([](const std::string& m) { ADD_FAILURE() << m; }) {
        // The message texts must be registered before a prompt is shown, because tests compare the
        // start of the shown text and not just its number.
        msg::RegisterStrings();
    }
};

// CheckFileName edits the name in place: it adds the extension if there is none and accepts one
// that matches in any letter case, keeping it as typed. Only the last extension counts, so
// "a.b.prj" passes. A bare ".prw" has no name in front of the extension and is refused as a bad
// name, not as a bad extension.
TEST(WizardNames, FileNamesAreCompletedOrRefused) {
    struct Case {
        const char* typed;
        const char* extension;
        int message; // 0: accepted
        const char* result;
    };
    const std::string longName(252, 'a'); // with ".prw" 256 characters
    const Case cases[] = {
        {"ws", ".prw", 0, "ws.prw"},
        {"ws.prw", ".prw", 0, "ws.prw"},
        {"ws.PRW", ".prw", 0, "ws.PRW"},
        {"a.b.prj", ".prj", 0, "a.b.prj"},
        {"ws.txt", ".prw", kMsgBadExtension, nullptr},
        {"ws.prw", ".prj", kMsgBadExtension, nullptr},
        {".prw", ".prw", msg::kE1712, nullptr},
        {"my ws", ".prw", msg::kE1712, nullptr},
        {"", ".prw", msg::kE1712, nullptr},
        {"a:b", ".prw", msg::kE1712, nullptr},
        {"sub/ws", ".prw", msg::kE1712, nullptr},
        {"w*s", ".prw", msg::kE1712, nullptr},
        {"w|s", ".prj", msg::kE1712, nullptr},
        {longName.c_str(), ".prw", kMsgNameTooLong, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Prompts prompts;
        // Accepted names queue nothing, so these rows also require that the check stays silent.
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        std::string name = c.typed;
        EXPECT_EQ(CheckFileName(name, c.extension), c.message == 0);
        if (c.result) {
            EXPECT_EQ(name, c.result);
        }
        if (c.message == msg::kE1712) {
            // The prefix "E1712: " is 7 characters long, so the comparison covers the prefix and
            // the name, and ignores the wording that follows. The name is read after the call, in
            // whatever form the check left it.
            EXPECT_EQ(prompts.shown()[0].text.substr(0, 7 + name.size()), "E1712: " + name);
        }
    }
    // 251 characters and the extension: 255, accepted.
    Prompts prompts;
    // One character less than longName: 251 + 4 = 255 is the longest accepted length, 252 + 4 =
    // 256 the first refused one.
    std::string name(251, 'b');
    EXPECT_TRUE(CheckFileName(name, ".prw"));
}

// A folder that exists passes without a question. Relative paths, forbidden characters and too
// long paths are refused before the question to create the folder is asked. If it is asked, the
// answer No refuses the folder without an error message.
TEST(WizardNames, FoldersAreCheckedAndCreatedOnRequest) {
    platform::testing::ScratchDir dir;
    const std::string file = dir.write("plain", "x");
    struct Case {
        std::string folder;
        std::optional<int> create; // the answer to Q2011, when it is asked
        int message;               // the error shown, 0 none
        bool ok;
        bool exists; // the folder exists afterwards
    };
    // The rows share one scratch folder, so their order matters: "new/deep" is refused with No
    // first and created with Yes afterwards. In the opposite order the No row would find the
    // folder already there. The Yes row also shows that both levels are created at once. The last
    // row is one slash and 255 letters, 256 characters in all.
    const Case cases[] = {
        {dir.path(), {}, 0, true, true},
        {"relative/folder", {}, msg::kE1026, false, false},
        {dir / "a:b", {}, kMsgE1719, false, false},
        {dir / "a*b", {}, kMsgE1719, false, false},
        {dir / "a\"b", {}, kMsgE1719, false, false},
        {dir / "a<b>", {}, kMsgE1719, false, false},
        {dir / "new/deep", ui::kIdNo, 0, false, false},
        {dir / "new/deep", ui::kIdYes, 0, true, true},
        {file + "/under", ui::kIdYes, msg::kE1025, false, false},
        {"/q3v-no-such-top/x", {}, msg::kE1025, false, false},
        {"/" + std::string(255, 'x'), {}, kMsgNameTooLong, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Prompts prompts;
        // The question is queued before the error because that is the order in which they appear:
        // below a plain file the user agrees to create the folder, and only then does the creation
        // fail with E1025.
        if (c.create) prompts.Expect(msg::kQ2011, *c.create);
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        EXPECT_EQ(CheckWorkspaceFolder(c.folder), c.ok);
        EXPECT_EQ(std::filesystem::is_directory(c.folder), c.exists);
        EXPECT_TRUE(prompts.done());
    }
}

// The kind follows from how the key begins, in any letter case and with or without ".OX". "XM4J2"
// contains the sample family's name but does not start with it, so it counts as an ordinary Q3V
// key. No series, an empty key or a series without devices gives the library kind, whatever the
// rest says.
TEST(WizardSteps, StepKindsFollowTheSeriesAndDevices) {
    struct Case {
        bool haveSeries;
        const char* key;
        bool noDevices;
        int kind;
    };
    const Case cases[] = {
        {true, "Q3V0.OX", false, kKindQ3V},      {true, "Q3V0LIB.OX", false, kKindLibrary},
        {true, "q3v0lib", false, kKindLibrary},  {true, "M4J2X.OX", false, kKindM4J2Sample},
        {true, "XM4J2", false, kKindQ3V},        {true, "Q3V0.OX", true, kKindLibrary},
        {true, "M4J2X.OX", true, kKindLibrary},  {true, "", false, kKindLibrary},
        {false, "Q3V0.OX", false, kKindLibrary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ComputeStepKind(c.haveSeries, c.key, c.noDevices), c.kind);
    }
    // Labels on per kind (bit n-1 for step n); an unknown kind is kind 0.
    EXPECT_EQ(StepLabelsOn(0), 0b11100001u);
    // Read the bits from the right: 0b10100001 has bits 0, 5 and 7 set, which are steps 1, 6 and
    // 8. Compared with kind 0, step 7, the debugger, is off. The masks have to agree with the path
    // that NextStep and BackStep take for the same kind.
    EXPECT_EQ(StepLabelsOn(1), 0b10100001u);
    EXPECT_EQ(StepLabelsOn(2), 0b10000001u);
    EXPECT_EQ(StepLabelsOn(3), 0b11111111u);
    // Bit 3 is the only one clear, so step 4, the register mode, is skipped while the other steps
    // stay on.
    EXPECT_EQ(StepLabelsOn(4), 0b11110111u);
    EXPECT_EQ(StepLabelsOn(7), StepLabelsOn(0));
}

TEST(WizardSteps, ASeriesWithoutDeviceKeyHasNoDevices) {
    // The "dir" entries in their three spellings are not devices and must be dropped in any letter
    // case, while the remaining names keep their order.
    const std::vector<std::string> values = {"dir", "Q3V0A12", "DIR", "Q3V0B48", "Dir"};
    EXPECT_EQ(DeviceListOf("Q3V0.DEV", values), (std::vector<std::string>{"Q3V0A12", "Q3V0B48"}));
    EXPECT_TRUE(DeviceListOf("", values).empty());
    // Such a series then gives kind 1, so nothing is made with the devices shown before.
    EXPECT_EQ(ComputeStepKind(true, "Q3V0.OX", DeviceListOf("", values).empty()), kKindLibrary);
}

// NextStep and BackStep are checked from the same row. Going back from the first step stays on it,
// and going on from the summary gives kFinish. The mode decides only which step is first:
// kInfoStep for a workspace, kProjectStep for a project.
TEST(WizardSteps, NextAndBackInBothModes) {
    struct Case {
        int mode, kind;
        bool copiesSample;
        int from, next, back;
    };
    constexpr int W = kWorkspaceMode, P = kProjectMode;
    const Case cases[] = {
        // Q3V series: 1, 6, 7, 8.
        {W, 0, false, kInfoStep, kSourceStep, kInfoStep},
        {W, 0, false, kSourceStep, kDebuggerStep, kInfoStep},
        {P, 0, false, kProjectStep, kSourceStep, kProjectStep},
        {P, 0, false, kSourceStep, kDebuggerStep, kProjectStep},
        {W, 0, false, kDebuggerStep, kSummaryStep, kSourceStep},
        {W, 0, false, kSummaryStep, kFinish, kDebuggerStep},
        // Library series: 1, 6, 8.
        {W, 1, false, kSourceStep, kSummaryStep, kInfoStep},
        {P, 1, false, kSummaryStep, kFinish, kSourceStep},
        // Empty workspace: 1, 8.
        {W, 2, false, kInfoStep, kSummaryStep, kInfoStep},
        {W, 2, false, kSummaryStep, kFinish, kInfoStep},
        // Other family with a copied sample start-up file: every step.
        {W, 3, true, kInfoStep, kRtosStep, kInfoStep},
        {P, 3, true, kProjectStep, kRtosStep, kProjectStep},
        {P, 3, true, kRtosStep, kStartupStep, kProjectStep},
        {W, 3, true, kRtosStep, kStartupStep, kInfoStep},
        {W, 3, true, kStartupStep, kRegModeStep, kRtosStep},
        {W, 3, true, kRegModeStep, kLinkStep, kStartupStep},
        {W, 3, true, kLinkStep, kSourceStep, kRegModeStep},
        {W, 3, true, kSourceStep, kDebuggerStep, kLinkStep},
        {W, 3, true, kSummaryStep, kFinish, kDebuggerStep},
        // Other family, start-up file not a copied sample: the register mode is skipped.
        {P, 4, false, kStartupStep, kLinkStep, kRtosStep},
        {P, 4, false, kLinkStep, kSourceStep, kStartupStep},
        {P, 4, false, kSourceStep, kDebuggerStep, kLinkStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << c.mode << " kind " << c.kind << " from " << c.from);
        const StepState state{c.mode, c.kind, c.copiesSample};
        EXPECT_EQ(NextStep(c.from, state), c.next);
        EXPECT_EQ(BackStep(c.from, state), c.back);
    }
}

// Supplies a request that succeeds once a template is present. Each test gets its own instance and
// so its own scratch folder, and tests change single fields of the request or the device to reach
// other outcomes.
class LinkDirective : public ::testing::Test {
  protected:
    void SetUp() override {
        request.target = dir / "sample.dir";
        request.deviceFile = ide::testing::BuildFixtureDevice(dir);
        request.deviceName = "M4J2F";
        request.templateFolder = dir / "w_data";
        request.versionComment = "V1.00 [30 Dec 2026]";
        // The template folder exists but starts empty; a test has to call Template before the
        // writer can succeed.
        std::filesystem::create_directory(request.templateFolder);
    }
    void Template(const std::string& name, const std::string& text) {
        dir.write("w_data/" + name, text);
    }
    platform::testing::ScratchDir dir;
    LinkDirectiveRequest request;
};

// Mixes the cases the writer must tell apart: lines starting with "##" are dropped, a line with a
// single "#" is kept, an empty line is kept, and one line ends in a bare "\n" to show that the
// output gets "\r\n" throughout.
const char* const kFullTemplate = "## header line dropped\r\n"
                                  "; %%OX_VER%%\r\n"
                                  "#\r\n"
                                  "MEMORY IRAM: (%%IRAM_START%%, %%IRAM_END%%)\r\n"
                                  "SEDATA %%SEDATA%% SIDATA %%SIDATA%% DATA %%DATA%%\n"
                                  "OS %%OS_SEDATA%% %%OS_SIDATA%% %%OS_DATA%%\r\n"
                                  "; %%DEV_NAME%% from %%DEV_FILE%%\r\n"
                                  "\r\n"
                                  "##\r\n";

// The addresses derive from the RAM start 0x3FFE000: SEDATA is 0x8000 below it (3ff6000), SIDATA
// is the start itself, and DATA lies 0x100 above it (3ffe100). The OS values are the same three
// with the mask 0xFE000000 set on top, so 3ff6000 becomes ffff6000.
TEST_F(LinkDirective, TheTemplateIsFilledWithTheInternalRam) {
    Template("m4j2_i.dat", kFullTemplate);
    Prompts prompts;
    ASSERT_TRUE(WriteLinkDirectiveFromTemplate(request));
    EXPECT_EQ(ide::testing::Slurp(request.target), "; V1.00 [30 Dec 2026]\r\n"
                                                   "#\r\n"
                                                   "MEMORY IRAM: (3ffe000, 3ffefff)\r\n"
                                                   "SEDATA 3ff6000 SIDATA 3ffe000 DATA 3ffe100\r\n"
                                                   "OS ffff6000 ffffe000 ffffe100\r\n"
                                                   "; M4J2F from " +
                                                       request.deviceFile +
                                                       "\r\n"
                                                       "\r\n");
}

TEST_F(LinkDirective, TemplatesAreChosenByTheOsAndTheMemoryUsage) {
    struct Case {
        const char* os;
        int usage;
        const char* file;
    };
    // The OS name is matched in any letter case, and an unknown name falls back to the plain
    // template. Usage 1 picks the "_i" file and usage 2 the "_e" file. Usage 0 gives an empty name
    // even for a known OS.
    const Case cases[] = {
        {"", 1, "m4j2_i.dat"},           {"", 2, "m4j2_e.dat"},
        {"ZKERN", 1, "m4j2zk_i.dat"},    {"zkern", 2, "m4j2zk_e.dat"},
        {"ZkernPro", 1, "m4j2zp_i.dat"}, {"zkernpro", 2, "m4j2zp_e.dat"},
        {"other", 1, "m4j2_i.dat"},      {"zkern", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectRtosDataFile(c.os, c.usage), c.file) << c.os;
    // The writer reads the chosen one.
    Template("m4j2zk_i.dat", "%%OX_VER%% %%DATA%% zk\r\n");
    // The plain template is not written in this test, so the call can succeed only if the OS name
    // really leads to the other file.
    request.osName = "ZKERN";
    Prompts prompts;
    ASSERT_TRUE(WriteLinkDirectiveFromTemplate(request));
    EXPECT_EQ(ide::testing::Slurp(request.target), "V1.00 [30 Dec 2026] 3ffe100 zk\r\n");
}

// The mask runs from the highest set bit of the start, that bit included, up to bit 31. For
// 0x3FFE000 the highest bit is 25, which gives 0xFE000000; for 0x8000 it is bit 15, which gives
// 0xFFFF8000. A start of 0 has no set bit and gives the full mask.
TEST(WizardLinkDirective, MaskCoversTheBitsAboveTheStart) {
    EXPECT_EQ(RamAddressMask(0x3FFE000), 0xFE000000u);
    EXPECT_EQ(RamAddressMask(0), 0xFFFFFFFFu);
    EXPECT_EQ(RamAddressMask(1), 0xFFFFFFFFu);
    EXPECT_EQ(RamAddressMask(0x80000000u), 0x80000000u);
    EXPECT_EQ(RamAddressMask(0xFFFF8000u), 0x80000000u);
    EXPECT_EQ(RamAddressMask(0x8000), 0xFFFF8000u);
}

// A template needs the version placeholder and one that places memory; IRAM_END and the device
// placeholders do not count as such, nor does anything in a "##" line. The RAM must start at 8000H
// or above, since SEDATA lies 0x8000 below the start and 0x7000 would take it below zero. The
// start must also be less than the end, so equal values are refused.
TEST_F(LinkDirective, DamagedTemplatesAndDevicesAreRefused) {
    struct Case {
        const char* name;
        const char* templateText; // nullptr: no template
        // Pairs of a regular expression and its replacement, applied to the device source. In
        // "format +530" the plus therefore repeats the space and is not a literal character.
        std::vector<std::pair<std::string, std::string>> deviceEdits;
        int message; // 0: refused without a message
    };
    const Case cases[] = {
        {"no template", nullptr, {}, msg::kF0126},
        {"only comment lines", "## %%OX_VER%% %%DATA%%\r\n##\r\n", {}, msg::kF0127},
        {"no version", "%%IRAM_START%% %%SEDATA%%\r\n", {}, msg::kF0127},
        {"no memory", "%%OX_VER%% %%IRAM_END%% %%DEV_FILE%% %%DEV_NAME%%\r\n", {}, msg::kF0127},
        {"RAM below 8000H", kFullTemplate, {{"0x3FFE000 0x3FFEFFF", "0x7000 0x7FFF"}}, msg::kF0128},
        {"RAM start not below its end",
         kFullTemplate,
         {{"0x3FFE000 0x3FFEFFF", "0x3FFE000 0x3FFE000"}},
         msg::kF0128},
        {"no internal RAM", kFullTemplate, {{"mem ram ", "mem ixram "}}, msg::kF0128},
        {"device format not supported", kFullTemplate, {{"format +530", "format 0x200"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the template of the previous case, so that each case sees its own template or
        // none.
        std::filesystem::remove_all(request.templateFolder);
        std::filesystem::create_directory(request.templateFolder);
        if (c.templateText) Template("m4j2_i.dat", c.templateText);
        // The returned path is not needed: the request keeps the one from SetUp, and the rebuilt
        // device has to land there to be read.
        if (!c.deviceEdits.empty()) ide::testing::BuildFixtureDevice(dir, c.deviceEdits);
        Prompts prompts;
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        EXPECT_FALSE(WriteLinkDirectiveFromTemplate(request));
        // A refusal must leave no target behind, not even a partial one. This holds as a check
        // only while no earlier call in the test has written the target, which is why the
        // successful write comes after the loop.
        EXPECT_FALSE(std::filesystem::exists(request.target));
        // Puts the unedited device back, so that the next case fails for its own reason alone.
        if (!c.deviceEdits.empty()) ide::testing::BuildFixtureDevice(dir);
    }
    // Two internal RAM records: the last one counts.
    ide::testing::BuildFixtureDevice(dir, {{"(mem ixram.*)", "$1\nmem ram 0x3FF8000 0x3FF8FFF"}});
    Template("m4j2_i.dat", kFullTemplate);
    Prompts prompts;
    ASSERT_TRUE(WriteLinkDirectiveFromTemplate(request));
    EXPECT_NE(ide::testing::Slurp(request.target).find("(3ff8000, 3ff8fff)"), std::string::npos);
    // A target that cannot be written: F0125 with its path.
    request.target = dir / "missing/sample.dir";
    prompts.Expect(msg::kF0125, ui::kIdOk);
    EXPECT_FALSE(WriteLinkDirectiveFromTemplate(request));
    EXPECT_NE(prompts.shown().back().text.find(request.target), std::string::npos);
}

// Pins the whole text, including the order of the sections, the tabs and the "\r\n" endings. With
// no OS name set, the OS section says that none is used. The copied start-up file gets an extra
// line with its source.
TEST(WizardSummary, TheSummaryListsWhatTheStepsChose) {
    // No Prompts object exists in this test, so the strings the summary is built from have to be
    // registered here.
    msg::RegisterStrings();
    SummaryInput in;
    in.mode = kProjectMode;
    in.kind = kKindM4J2Sample;
    in.group = "G";
    in.projectFileName = "main.prj";
    in.projectFolder = "/w/main";
    in.projectTitle = "main";
    in.seriesName = "M4J2X Series";
    in.deviceName = "M4J2F";
    in.startupFile = "/w/main/crtN.s";
    in.startupCopied = true;
    in.startupSource = "/lib/r26/crtN.s";
    in.regMode = 26;
    in.linkFile = "/w/main/main.dir";
    in.debuggerName = "Debugger1";
    in.debuggerPath = "/opt/dbg";
    in.debuggerOptions = "-x";
    in.projectFile = "/w/main/main.prj";
    // Sources are listed relative to the project's folder /w/main: the first becomes "a.c", and
    // the second, which lies outside it, becomes "../src/b.c".
    in.sources = {"/w/main/a.c", "/w/src/b.c"};
    EXPECT_EQ(BuildSummaryText(in), "ﾌﾟﾛｼﾞｪｸﾄ・ｸﾞﾙｰﾌﾟ名 :\r\n\tG\r\n"
                                    "ﾌﾟﾛｼﾞｪｸﾄ・ﾌｧｲﾙ名 :\r\n\tmain.prj\r\n"
                                    "ﾌﾟﾛｼﾞｪｸﾄ・ﾌｫﾙﾀﾞ位置 :\r\n\t/w/main\r\n"
                                    "ﾌﾟﾛｼﾞｪｸﾄ・ﾀｲﾄﾙ :\r\n\tmain\r\n"
                                    "ｼﾘｰｽﾞ名 :\r\n\tM4J2X Series\r\n"
                                    "ﾃﾞﾊﾞｲｽ名 :\r\n\tM4J2F\r\n"
                                    "ﾘｱﾙﾀｲﾑOS :\r\n\t使用しない\r\n"
                                    "ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙ :\r\n\t/w/main/crtN.s\r\n"
                                    "\tｺﾋﾟｰ元 : /lib/r26/crtN.s\r\n"
                                    "ﾚｼﾞｽﾀ・ﾓｰﾄﾞ :\r\n\t26ﾚｼﾞｽﾀ・ﾓｰﾄﾞ\r\n"
                                    "ﾘﾝｸ・ﾃﾞｨﾚｸﾃｨﾌﾞ・ﾌｧｲﾙ :\r\n\t/w/main/main.dir\r\n"
                                    "ﾃﾞｨﾊﾞｯｶﾞ :\r\n\tDebugger1\r\n\t/opt/dbg\r\n\tｵﾌﾟｼｮﾝ : -x\r\n"
                                    "ｿｰｽ・ﾌｧｲﾙ :\r\n\ta.c\r\n\t../src/b.c\r\n");
    // An empty new workspace: its name and folder only.
    SummaryInput empty;
    empty.kind = kKindEmptyWorkspace;
    empty.hasProject = false;
    empty.hasCurrentProject = false;
    empty.workspaceName = "ws.prw";
    empty.workspaceFolder = "/w";
    // Set on purpose although this kind has no debugger step; the expected text below must not
    // contain it.
    empty.debuggerName = "unused";
    EXPECT_EQ(BuildSummaryText(empty), "ﾜｰｸｽﾍﾟｰｽ・ﾌｧｲﾙ名 :\r\n\tws.prw\r\n"
                                       "ﾌｫﾙﾀﾞ位置 :\r\n\t/w\r\n");
}

} // namespace
} // namespace q3v::ide::wizard

namespace q3v::ide::wizard {
namespace {

// The names in the folder beginning with the temporary prefix.
std::vector<std::string> TempFiles(const platform::testing::ScratchDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("Orv", 0) == 0) names.push_back(e.path().string());
    return names;
}

// BackupExistingFile moves the file to ".bak" and, if that name is taken, first moves the older
// backup to a temporary file. The record notes what was moved: file is set even when nothing
// existed, backup only if there was a file, temp only if there was an older backup. RestoreBackup
// uses it to undo the moves, and for a file that was new it just deletes it.
TEST(WizardBackups, ReplacedFilesComeBackByteEqual) {
    struct Case {
        const char* name;
        bool fileExists;
        bool oldBackupExists;
    };
    const Case cases[] = {
        {"a new file", false, false},
        {"a replaced file", true, false},
        {"a replaced file with an older backup", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::ScratchDir dir;
        const std::string file = dir / "ws.prw";
        // The length 12 takes in the literal's 11 characters and its closing NUL. Without it the
        // string would end at the NUL in the middle and the comparison would miss the bytes after
        // it.
        const std::string oldBytes("old\r\nfile\0x", 12); // byte-equal, a NUL included
        if (c.fileExists) dir.write("ws.prw", oldBytes);
        if (c.oldBackupExists) dir.write("ws.prw.bak", "older backup");
        Prompts prompts;
        BackupRecord record;
        ASSERT_TRUE(BackupExistingFile(dir.path(), file, record));
        EXPECT_EQ(record.file, file);
        EXPECT_EQ(record.backup.empty(), !c.fileExists);
        EXPECT_EQ(record.temp.empty(), !c.oldBackupExists);
        EXPECT_FALSE(std::filesystem::exists(file));
        if (c.fileExists) {
            EXPECT_EQ(ide::testing::Slurp(dir / "ws.prw.bak"), oldBytes);
        }
        EXPECT_EQ(TempFiles(dir).size(), c.oldBackupExists ? 1u : 0u);
        // The creation writes the new file; cancelling restores what was there.
        dir.write("ws.prw", "new");
        // RestoreBackup empties the record it is given, so a copy is needed for the finishing call
        // further down.
        BackupRecord kept = record;
        ASSERT_TRUE(RestoreBackup(record, msg::kF0123, msg::kF0124));
        EXPECT_TRUE(record.file.empty() && record.backup.empty() && record.temp.empty());
        EXPECT_EQ(std::filesystem::exists(file), c.fileExists);
        if (c.fileExists) {
            EXPECT_EQ(ide::testing::Slurp(file), oldBytes);
        }
        EXPECT_EQ(std::filesystem::exists(dir / "ws.prw.bak"), c.oldBackupExists);
        if (c.oldBackupExists) {
            EXPECT_EQ(ide::testing::Slurp(dir / "ws.prw.bak"), "older backup");
        }
        EXPECT_TRUE(TempFiles(dir).empty());
        // Finishing instead keeps the new backup and drops only the older one.
        record = kept;
        // The restore has already moved the temporary file back to ".bak", so here the call gets a
        // record whose temp path no longer exists.
        RemoveBackupTempFile(record);
        EXPECT_TRUE(TempFiles(dir).empty());
    }
}

TEST(WizardBackups, AfterFinishTheBackupStaysAndTheOlderOneGoes) {
    platform::testing::ScratchDir dir;
    dir.write("ws.prj", "project");
    dir.write("ws.prj.bak", "older");
    Prompts prompts;
    BackupRecord record;
    ASSERT_TRUE(BackupExistingFile(dir.path(), dir / "ws.prj", record));
    dir.write("ws.prj", "new project");
    RemoveBackupTempFile(record);
    // The full listing shows that neither the older backup nor a temporary file remains beside the
    // two expected names.
    EXPECT_EQ(dir.listing(), "ws.prj\nws.prj.bak\n");
    EXPECT_EQ(ide::testing::Slurp(dir / "ws.prj.bak"), "project");
}

// RestoreBackup takes two message numbers: the first is shown when the new file cannot be deleted,
// the second when the backup cannot be put back. Callers pass different pairs, and both failures
// return false.
TEST(WizardBackups, AFailedRestoreIsReportedAndReplacesNothing) {
    platform::testing::ScratchDir dir;
    dir.write("p.prj", "original");
    Prompts prompts;
    BackupRecord record;
    ASSERT_TRUE(BackupExistingFile(dir.path(), dir / "p.prj", record));
    // A folder now holds the file's name: the backup cannot go back and stays as it is.
    std::filesystem::create_directory(dir / "p.prj");
    prompts.Expect(msg::kF0301, ui::kIdOk);
    EXPECT_FALSE(RestoreBackup(record, msg::kF0300, msg::kF0301));
    // Finding the text at position 0 means that the message starts with it. The path named is that
    // of the backup, which is where the user's original content still lies.
    EXPECT_EQ(prompts.shown().back().text.find("F0301: 一時作業用ﾌｧｲﾙ " + dir / "p.prj.bak"), 0u);
    EXPECT_EQ(ide::testing::Slurp(dir / "p.prj.bak"), "original");
    // The record is emptied even after a failed restore, which lets the next backup below reuse
    // it.
    EXPECT_TRUE(record.file.empty());
    // The new file cannot be deleted (its folder is read-only for others than root).
    if (::geteuid() != 0) {
        dir.write("q.prj", "old");
        ASSERT_TRUE(BackupExistingFile(dir.path(), dir / "q.prj", record));
        dir.write("q.prj", "new");
        // Deleting a file needs write permission on its folder, not on the file itself, so the
        // permission is taken from the folder, and only after the new file has been written.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        prompts.Expect(msg::kF0300, ui::kIdOk);
        EXPECT_FALSE(RestoreBackup(record, msg::kF0300, msg::kF0301));
        // Gives the permission back, so that the scratch folder's contents can be deleted again.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

// One read-only file, be it the file itself or its older backup, refuses the whole operation. The
// check has to come before the first move: both files keep their names and contents, and the
// record stays empty, so there is nothing to undo.
TEST(WizardBackups, ReadOnlyFilesAreNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write every file";
    for (const char* readOnly : {"w.prk", "w.prk.bak"}) {
        SCOPED_TRACE(readOnly);
        platform::testing::ScratchDir dir;
        dir.write("w.prk", "state");
        dir.write("w.prk.bak", "older");
        // On POSIX systems a rename would succeed in spite of this, since it depends on the
        // folder's permissions. The refusal therefore has to come from looking at the file's own
        // permission.
        std::filesystem::permissions(dir / readOnly, std::filesystem::perms::owner_read);
        Prompts prompts;
        prompts.Expect(kMsgReadOnlySettings, ui::kIdOk);
        BackupRecord record;
        EXPECT_FALSE(BackupExistingFile(dir.path(), dir / "w.prk", record));
        EXPECT_TRUE(record.file.empty() && record.backup.empty() && record.temp.empty());
        EXPECT_EQ(ide::testing::Slurp(dir / "w.prk"), "state");
        EXPECT_EQ(ide::testing::Slurp(dir / "w.prk.bak"), "older");
    }
}

} // namespace
} // namespace q3v::ide::wizard
