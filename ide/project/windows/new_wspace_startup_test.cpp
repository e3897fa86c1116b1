// The wizard's start-up file and register-mode steps offscreen on a project of the other
// family: the sample proposed for the device's core from the compiler's library folder, the
// register modes whose sample exists, copies of existing files with their proposed names and
// checks (E1021, E1028, E1029, Q2600 once per target), the choices a real-time OS or a
// missing input type leaves, and the related-file record of the result.
#include "ide/build/device_file_reader.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/project/prj_data.h"
#include "ide/project/windows/new_wspace_linkd_page.h"
#include "ide/project/windows/new_wspace_list_page.h"
#include "ide/project/windows/new_wspace_regmode_page.h"
#include "ide/project/windows/new_wspace_rtos_page.h"
#include "ide/project/windows/new_wspace_startup_page.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/testing_other_family_fixture.h"
#include "ui/qt/control_access.h"
#include "ui/qt/file_dialog.h"

#include <QWidget>

namespace q3v::ide {
namespace {

using wizardtest::OtherFamilyFixture;
using Page = CNewWSpaceStartupFilePage;
using Reg = CNewWSpaceRegModePage;

// The helpers shared by the tests below. Items are read through `page()`, so their state can be
// checked even after the wizard has moved on to another step.
struct StartupFixture : OtherFamilyFixture {
    Page& page() { return sheet->startup_page(); }
    // From the real-time OS step (no OS) to the start-up file step.
    void ToStartup() {
        // A fatal assertion returns from this helper alone, not from the calling test, which then
        // goes on with its own checks.
        ASSERT_TRUE(Next());
        ASSERT_EQ(Active(), &page());
    }
    // Tells whether a control of the start-up step accepts input, whichever step is shown.
    bool Enabled(int id) { return page().Item(id)->isEnabled(); }
    // The file dialog answers with `path`.
    void Choose(const std::string& path) {
        // The answer must be queued before the browse button is pressed, because the dialog runs
        // inside that press and takes its path from the script.
        scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, path).Press(1);
    }
};

// Follows mode 1 from the proposal to the record. The sample's name is known on the start-up step,
// but its source path needs the register mode as well, so the paths are checked after the
// register-mode step has been left.
TEST_F(StartupFixture, TheSampleOfTheCoreIsProposedAndOnlyItsRegisterModeOffered) {
    Start();
    ToStartup();
    EXPECT_EQ(page().sample_name(), "crtN.s");
    EXPECT_EQ(page().library_folder(), P("zc/lib"));
    EXPECT_EQ(page().kind_label(), "ｽﾀｰﾄ ｱｯﾌﾟ ﾌｧｲﾙ");
    EXPECT_EQ(page().extensions(), (std::vector<std::string>{".s", ".o"}));
    EXPECT_TRUE(Enabled(Page::kIdcCopySample));
    EXPECT_EQ(page().GetCheckedMode(), Page::kCopySample);
    // The proposal is the sample's own name placed in the project folder "p", not in the library
    // folder it is copied from.
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), P("p/crtN.s"));
    // Source edit and browse button belong to modes 4 and 2, so mode 1 leaves them off.
    EXPECT_FALSE(Enabled(Page::kIdcCopySource));
    EXPECT_FALSE(Enabled(Page::kIdcBrowseExisting));
    EXPECT_EQ(sheet->stepKind(), wizard::kKindM4J2Sample);
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(sheet->windowTitle().toStdString(),
              "新規ﾌﾟﾛｼﾞｪｸﾄを追加 - ｽﾃｯﾌﾟ 3/8 [ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙの指定]");
    EXPECT_EQ(page().ItemText(kIdcStepGuide).rfind("ｽﾀｰﾄ・ｱｯﾌﾟ・ﾌｧｲﾙは、", 0), 0u);

    ASSERT_TRUE(Next());
    Reg& reg = sheet->regmode_page();
    ASSERT_EQ(Active(), &reg);
    // A mode is offered when its own folder holds the sample. Here that is r26 alone, so 22 and 32
    // are off and the check moves to 26.
    EXPECT_FALSE(reg.Item(Reg::kIdcMode22)->isEnabled());
    EXPECT_TRUE(reg.Item(Reg::kIdcMode26)->isEnabled());
    EXPECT_FALSE(reg.Item(Reg::kIdcMode32)->isEnabled());
    EXPECT_EQ(reg.GetCheckedMode(), 26); // the stored 32 has no sample
    ASSERT_TRUE(Next());
    EXPECT_EQ(Active(), &sheet->linkd_page());
    EXPECT_EQ(reg.reg_mode(), 26);

    EXPECT_EQ(page().GetTargetFile(), P("p/crtN.s"));
    // Built from three parts: the library folder "zc/lib", "r" with the mode 26 chosen on the
    // other step, and the sample name "crtN.s".
    EXPECT_EQ(page().GetCopySource(), P("zc/lib/r26/crtN.s"));
    RelatedFileRecord record;
    ASSERT_TRUE(page().GetRelatedFileRecord(record));
    EXPECT_EQ(record.path, P("p/crtN.s"));
    EXPECT_EQ(record.inputFlag, 1u);
    // The same number as in the registry value INP_TYPE4, which the NoSampleTest cases change or
    // remove.
    EXPECT_EQ(record.typeIndex, 4u);
}

// The cases depend on their order, as the stored mode carries over. 26 is the sole choice at
// first, then stays although 22 and 32 appear. Once its sample is gone the check falls to 22, the
// first one present, and at last to 32.
TEST_F(StartupFixture, RegisterModesFollowTheSamplesThatExist) {
    Start();
    ToStartup();
    struct Case {
        std::vector<int> present;
        std::vector<int> enabled;
        int checked;
    };
    // Each visit starts from the mode the last one stored.
    const Case cases[] = {
        {{26}, {26}, 26},
        {{22, 26, 32}, {22, 26, 32}, 26},
        {{22, 32}, {22, 32}, 22},
        {{32}, {32}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked);
        for (int m : {22, 26, 32}) {
            const std::string sample = P("zc/lib/r" + std::to_string(m) + "/crtN.s");
            // Each mode's sample is removed first, so nothing of the case before is left; `remove`
            // merely returns false when there is no such file. The folder may stay, since it is
            // the file that counts.
            std::filesystem::remove(sample);
            if (std::find(c.present.begin(), c.present.end(), m) != c.present.end()) {
                std::filesystem::create_directories(P("zc/lib/r" + std::to_string(m)));
                Touch("zc/lib/r" + std::to_string(m) + "/crtN.s");
            }
        }
        // The detour over the start-up step makes the register-mode step active anew, so it sees
        // the files as this case laid them out.
        ASSERT_TRUE(sheet->SetActivePage(&page()));
        ASSERT_TRUE(sheet->SetActivePage(&sheet->regmode_page()));
        Reg& reg = sheet->regmode_page();
        std::vector<int> enabled;
        for (auto [mode, id] : {std::pair{22, int(Reg::kIdcMode22)},
                                {26, int(Reg::kIdcMode26)},
                                {32, int(Reg::kIdcMode32)}})
            if (reg.Item(id)->isEnabled()) enabled.push_back(mode);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(reg.GetCheckedMode(), c.checked);
        // The mode is stored on entering the step, without Next, which is what the following case
        // starts from.
        EXPECT_EQ(reg.reg_mode(), c.checked);
    }
}

// Walks mode 4 through proposal, refusals and confirmation in one visit. The steps build on each
// other: the source chosen last, other/boot.s, is the one the refused targets are checked against.
TEST_F(StartupFixture, CopiesProposeAFreeNameAndCheckTheTargetOnce) {
    Start();
    Touch("p/main_1.s");
    Touch("p/main_1_1.s");
    Touch("p/taken.s", "kept until Finish\n");
    ToStartup();
    ASSERT_TRUE(page().Press(Page::kIdcCopyExisting));
    EXPECT_EQ(page().GetCheckedMode(), Page::kCopyExisting);
    EXPECT_TRUE(Enabled(Page::kIdcCopySource));
    // Without a source there is no name to propose, and without a target Next stays off.
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), "");
    EXPECT_FALSE(NextEnabled());
    EXPECT_EQ(sheet->stepKind(), wizard::kKindM4J2);

    Choose(P("p/main_1.s"));
    ASSERT_TRUE(page().Press(Page::kIdcBrowseCopySource));
    EXPECT_EQ(page().ItemText(Page::kIdcCopySource), P("p/main_1.s"));
    // The source already lies in the project folder, so the copy needs another name. A number is
    // added to the stem "main_1": main_1_1.s is taken, so main_1_2.s is the first free one.
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), P("p/main_1_2.s"));
    EXPECT_TRUE(NextEnabled());
    // A copy from another folder keeps its name in the project folder; the proposal
    // follows the source while the user has not named the copy.
    Touch("other/boot.s");
    Choose(P("other/boot.s"));
    ASSERT_TRUE(page().Press(Page::kIdcBrowseCopySource));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), P("p/boot.s"));

    struct Case {
        std::string target;
        int message;
    };
    // The first target is the source file itself. The other two lie in the project folder but do
    // not end in the source's ".s": one has another extension, one has none.
    const Case refused[] = {
        {P("other/boot.s"), msg::kE1029},
        {P("p/boot.asm"), msg::kE1028},
        {P("p/boot"), msg::kE1028},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.target);
        // Setting the text counts as the user's typing, so from here on the target is a name the
        // user gave and not a proposal.
        page().SetItemText(Page::kIdcTarget, c.target);
        prompts.Expect(c.message, ui::kIdOk);
        // Next returns true even when the step refuses to be left, so the refusal shows in the
        // page that is still active and in the prompt that was used up.
        ASSERT_TRUE(Next());
        EXPECT_EQ(Active(), &page());
        EXPECT_TRUE(prompts.done());
    }
    // An existing target: Q2600 No stays, Yes goes on to the link-directive step.
    page().SetItemText(Page::kIdcTarget, P("p/taken.s"));
    // No does not remember the target, so the same name is asked about again at the following
    // Next; Yes stores it as the confirmed target.
    prompts.Expect(msg::kQ2600, ui::kIdNo);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Active(), &page());
    prompts.Expect(msg::kQ2600, ui::kIdYes);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Active(), &sheet->linkd_page());
    EXPECT_EQ(page().GetCopySource(), P("other/boot.s"));
    EXPECT_EQ(page().GetTargetFile(), P("p/taken.s"));
    EXPECT_EQ(page().confirmed_target(), P("p/taken.s"));
    // The step has just noted the choice. The existing file keeps its content as long as Finish
    // has not been pressed.
    EXPECT_EQ(testing::Slurp(P("p/taken.s")), "kept until Finish\n");

    // Coming back keeps the names and does not ask again for the same target.
    ASSERT_TRUE(sheet->SetActivePage(&page()));
    EXPECT_EQ(page().GetCheckedMode(), Page::kCopyExisting);
    EXPECT_EQ(page().ItemText(Page::kIdcCopySource), P("other/boot.s"));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), P("p/taken.s"));
    ASSERT_TRUE(Next());
    EXPECT_EQ(Active(), &sheet->linkd_page());
    // Three refusals and two Q2600 make five. A question repeated on the last Next would make it
    // six.
    EXPECT_EQ(prompts.shown().size(), 5u);
}

// Uses names that differ from mode to mode, so a name leaking from one mode into another would
// show up in the edit.
TEST_F(StartupFixture, EachModeKeepsItsNameAndACorrectionIsWhatIsChecked) {
    Start();
    ToStartup();
    // Mode 1 wants a ".s" name; the corrected name is the one checked next.
    page().SetItemText(Page::kIdcTarget, "crt.txt");
    prompts.Expect(kMsgBadExtension, ui::kIdOk);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Active(), &page());
    page().SetItemText(Page::kIdcTarget, "start/crt2.s");
    // The name is relative, so it is taken from the project folder: "start/crt2.s" becomes
    // p/start/crt2.s. The folder "start" does not exist yet, and after Yes it is there before
    // Finish.
    prompts.Expect(msg::kQ2011, ui::kIdYes);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Active(), &sheet->regmode_page());
    EXPECT_EQ(page().GetTargetFile(), P("p/start/crt2.s"));
    EXPECT_TRUE(std::filesystem::is_directory(P("p/start")));

    // Switching modes shows each mode's own name; mode 3 shows none and allows Next.
    ASSERT_TRUE(sheet->SetActivePage(&page()));
    // The edit keeps the text as it was typed, while `GetTargetFile` gives the full path.
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), "start/crt2.s");
    ASSERT_TRUE(page().Press(Page::kIdcUseExisting));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), "");
    EXPECT_TRUE(Enabled(Page::kIdcBrowseExisting));
    EXPECT_TRUE(page().Item(Page::kIdcNameTarget)->isHidden());
    Touch("other/main.c");
    Choose(P("other/main.c"));
    // In mode 2 the extension is checked as soon as the file is picked, not first at Next, so the
    // prompt has to be expected before the browse button is pressed. The refused file does not
    // reach the edit.
    prompts.Expect(kMsgBadExtension, ui::kIdOk);
    ASSERT_TRUE(page().Press(Page::kIdcBrowseExisting));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), "");
    Touch("other/start.s");
    Choose(P("other/start.s"));
    ASSERT_TRUE(page().Press(Page::kIdcBrowseExisting));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), P("other/start.s"));
    ASSERT_TRUE(page().Press(Page::kIdcNone));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), "");
    EXPECT_FALSE(Enabled(Page::kIdcTarget));
    EXPECT_TRUE(NextEnabled());
    // Mode 3 emptied the edit on the screen but not the names kept for modes 1 and 2, so both come
    // back.
    ASSERT_TRUE(page().Press(Page::kIdcCopySample));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), "start/crt2.s");
    ASSERT_TRUE(page().Press(Page::kIdcUseExisting));
    EXPECT_EQ(page().ItemText(Page::kIdcTarget), P("other/start.s"));
    ASSERT_TRUE(Next());
    // Mode 2 skips the register-mode step, which serves to pick the sample's folder. The file is
    // used in place, so there is a target but no copy source.
    EXPECT_EQ(Active(), &sheet->linkd_page());
    EXPECT_EQ(page().GetTargetFile(), P("other/start.s"));
    EXPECT_EQ(page().GetCopySource(), "");
    EXPECT_EQ(sheet->stepKind(), wizard::kKindM4J2);
}

// The OS has to be selected before the start-up step is entered. The sample is then off although
// the device has one, and the check moves to mode 2, where Next waits for a file.
TEST_F(StartupFixture, AChosenOsLeavesOnlyFilesOfTheUser) {
    Start();
    ASSERT_TRUE(sheet->rtos_page().Select(CNewWSpaceRtosPage::kIdcOsList, 1));
    ToStartup();
    EXPECT_NE(page().ItemText(kIdcStepGuide).find("ﾘｱﾙﾀｲﾑOSを使用する場合は、ｼｽﾃﾑ初期化部を"),
              std::string::npos);
    EXPECT_FALSE(Enabled(Page::kIdcCopySample));
    EXPECT_EQ(page().GetCheckedMode(), Page::kUseExisting);
    EXPECT_EQ(sheet->stepKind(), wizard::kKindM4J2);
    EXPECT_FALSE(NextEnabled());
}

// A device file that can't be read must not stop the wizard: the step still opens, with the user's
// own files as the choice.
TEST_F(StartupFixture, ADamagedDeviceFileOffersNoSample) {
    // `Register` and `Open` are called apart so that the device file can be cut short between
    // them.
    Register();
    // The header promises more than the file holds.
    std::filesystem::resize_file(P("dev/dm4j2f.q3v"), 60);
    Open();
    // Drops the messages shown while opening, so the last check sees just those that come from
    // entering the step, and a second report of the same damage would fail it.
    host.shown.clear();
    ToStartup();
    EXPECT_EQ(page().sample_name(), "");
    EXPECT_FALSE(Enabled(Page::kIdcCopySample));
    EXPECT_EQ(page().GetCheckedMode(), Page::kUseExisting);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{kMsgDeviceFileDamagedF0107});
}

// What the steps chose is what Finish writes: the sample of the register mode copied into
// the project and registered, the mode written for the compiler; or a copy of the user's
// file under its proposed name.
struct FinishCase {
    const char* name;
    int mode;
    const char* written; // the file Finish makes
    const char* content; // what it holds
    const char* regMode; // the compiler's register mode in the project
    const char* summary; // a line of the summary
};

// GoogleTest finds this by its name and prints the case's short name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.name;
}

struct StartupFinish : StartupFixture, ::testing::WithParamInterface<FinishCase> {};

// Runs the wizard to the end and compares the file and the project on disk with the case. Both
// cases get the same files in "p", which is why the copy of main_1.s has to become main_1_2.s.
TEST_P(StartupFinish, FinishWritesTheStartupFileTheStepsChose) {
    const FinishCase& c = GetParam();
    Start();
    Touch("p/main_1.s", "; the user's own\n");
    Touch("p/main_1_1.s");
    ToStartup();
    if (c.mode == Page::kCopyExisting) {
        ASSERT_TRUE(page().Press(Page::kIdcCopyExisting));
        Choose(P("p/main_1.s"));
        ASSERT_TRUE(page().Press(Page::kIdcBrowseCopySource));
    }
    ASSERT_TRUE(Next());
    // Mode 1 has one step more, as the sample's folder depends on the register mode.
    if (c.mode == Page::kCopySample) {
        ASSERT_TRUE(Next()); // the register mode: 26
    }
    ASSERT_EQ(Active(), &sheet->linkd_page());
    // With no link directive file chosen, the start-up file is the one related file the project
    // gets, which the count of 1 below relies on.
    ui::ClickControl(sheet->linkd_page().Item(kIdcLinkNone));
    // The limit of three presses makes a step that can't be left end in a failed check instead of
    // an endless loop.
    for (int step = 0; step < 3 && Active() != &sheet->list_page(); ++step)
        ASSERT_TRUE(Next());
    ASSERT_EQ(Active(), &sheet->list_page());
    const std::string summary = sheet->list_page().ItemText(kIdcStepGuide);
    EXPECT_NE(summary.find(c.summary), std::string::npos) << summary;
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(testing::Slurp(P(c.written)), c.content);
    CIniText text;
    LoadIni(text, prj);
    EXPECT_EQ(IniGetString(text, "Options.zcc", "RegMode", "<none>"), c.regMode);
    const CPrjData& d = ws.GetCurrentProject()->data;
    ASSERT_EQ(d.GetRelatedFileCount(), 1);
    EXPECT_EQ(d.GetRelatedFile(0)->path, P(c.written));
    EXPECT_EQ(d.GetRelatedFile(0)->typeIndex, 4u);
    EXPECT_EQ(OsType(), "");
}

// The last argument names the tests after the cases. GoogleTest wants such names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Startup, StartupFinish,
    ::testing::Values(FinishCase{"Sample", Page::kCopySample, "p/crtN.s",
                                 "; the sample start-up file\n", "26", "\t26ﾚｼﾞｽﾀ・ﾓｰﾄﾞ"},
                      FinishCase{"Copy", Page::kCopyExisting, "p/main_1_2.s", "; the user's own\n",
                                 "<none>", "\tｺﾋﾟｰ元 : "}),
    [](const auto& info) { return std::string(info.param.name); });

// Devices and registrations that offer no sample, or no start-up choice at all.
struct NoSampleCase {
    const char* name;
    // Pairs of a pattern and its replacement, applied to the device file's text; "\\s+" matches
    // whatever spacing the file has.
    std::vector<std::pair<std::string, std::string>> deviceEdits;
    std::vector<std::pair<std::string, std::string>> registry; // an empty text removes the value
    // Expected even where the sample can't be offered: a known core gives a name without regard to
    // the library folder.
    const char* sampleName;
    bool choices; // the input type can serve
};

void PrintTo(const NoSampleCase& c, std::ostream* os) {
    *os << c.name;
}

struct NoSampleTest : StartupFixture, ::testing::WithParamInterface<NoSampleCase> {};

// Separates two causes. Without a name or folder for the sample, just mode 1 is off and the check
// moves to mode 2. Without a usable input type modes 2 and 4 are off too, and mode 3 remains.
TEST_P(NoSampleTest, TheCopySampleChoiceIsOff) {
    const NoSampleCase& c = GetParam();
    Register(c.deviceEdits);
    for (const auto& [key, value] : c.registry) {
        if (value.empty())
            host.registry.erase(key);
        else
            host.registry[key] = value;
    }
    Open();
    ToStartup();
    EXPECT_EQ(page().sample_name(), c.sampleName);
    EXPECT_FALSE(Enabled(Page::kIdcCopySample));
    EXPECT_EQ(Enabled(Page::kIdcUseExisting), c.choices);
    EXPECT_EQ(Enabled(Page::kIdcCopyExisting), c.choices);
    EXPECT_TRUE(Enabled(Page::kIdcNone));
    EXPECT_EQ(page().GetCheckedMode(), c.choices ? Page::kUseExisting : Page::kNoStartup);
    EXPECT_EQ(sheet->stepKind(), wizard::kKindM4J2);
    const std::string note = "この機能は zcc Ver2.50以上をご使用の場合のみ、ご利用いただけます。";
    // Both sides are truth values: the note must be in the guide text when the input type can't
    // serve, and must be absent otherwise.
    EXPECT_EQ(page().ItemText(kIdcStepGuide).find(note) != std::string::npos, !c.choices);
    RelatedFileRecord record;
    if (!c.choices) {
        // Mode 3 needs no file, so Next is on at once. The other cases stand on mode 2, which
        // would first need a target.
        EXPECT_TRUE(NextEnabled());
        ASSERT_TRUE(Next());
        EXPECT_EQ(Active(), &sheet->linkd_page());
        EXPECT_EQ(page().GetTargetFile(), "");
        EXPECT_FALSE(page().GetRelatedFileRecord(record));
    }
}

// INP_TYPE4 is tested both without its file patterns and removed altogether; the step treats the
// two alike. "UnknownCore" is the one case with an empty sample name.
INSTANTIATE_TEST_SUITE_P(
    Startup, NoSampleTest,
    ::testing::Values(
        NoSampleCase{
            "CoreOfTheOtherSample", {{"common\\s+0x70FF", "common   0x70FC"}}, {}, "crtE.s", true},
        NoSampleCase{"UnknownCore", {{"common\\s+0x70FF", "common   0x1234"}}, {}, "", true},
        NoSampleCase{"NoLibraryFolder", {}, {{"M4J2.ZC\\LibDir", ""}}, "crtN.s", true},
        NoSampleCase{"InputTypeWithoutPatterns",
                     {},
                     {{"M4J2X.ORVEX\\INP_TYPE4", "ｽﾀｰﾄｱｯﾌﾟ|STARTUP|1"}},
                     "crtN.s",
                     false},
        NoSampleCase{"NoInputType", {}, {{"M4J2X.ORVEX\\INP_TYPE4", ""}}, "crtN.s", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace q3v::ide
