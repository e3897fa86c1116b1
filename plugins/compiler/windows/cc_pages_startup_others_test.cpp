// The Others and Startup Routine pages offscreen: they show their state, their buttons act on
// the edit copy (Reset, the option data files, the browse buttons), the start-up names follow
// the other pages and the device, and the loaded module shows the sheet on code 4.
#include "plugins/compiler/windows/cc_pages_startup_others.h"

#include "plugins/compiler/options/cc_test_support.h"
#include "plugins/compiler/res/command_strings.h"
#include "plugins/compiler/windows/cc_sheet_test_support.h"
#include "plugins/gateway/gateway.h"

#include "platform/process.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QSpinBox>
#include <dlfcn.h>
#include <filesystem>

using namespace q3v::ccq3v0p;
using namespace q3v::ccq3v0p::testing;
namespace ui = q3v::ui;

namespace {

// The device of these cases: a bank record (function information) and, when asked for, the
// multiplier/divider's register SDR0; made by the device builder.
std::string BuildDevice(const std::filesystem::path& dir, bool sdr0) {
    // The device is described as text and turned into a binary by running the builder. A non-zero
    // exit is recorded as a failure together with the builder's output, but the path is still
    // returned, so later failures in the same test may only be consequences of this one.
    std::string text = "chip Q3V0S16\ncode 0x2A16\nmem rom 0x0000 0x2FFF\n"
                       "mem ram 0xFD00 0xFEFF\nsfr P0 0xFF00 byte bit=rw byte=rw bits=rw\n"
                       "value V 0 0 0 0\nbanks 0x8000 0x9FFF 1 0x9FFF\n";
    if (sdr0) text += "sfr SDR0 0xFF30 word word=rw\n";
    std::ofstream(dir / "s16.dev") << text;
    q3v::platform::ProcessOptions p;
    p.argv = {Q3VDEVBUILD_PATH, "-o", (dir / "dq3v0s16.q3v").string(), (dir / "s16.dev").string()};
    p.capture_output = true;
    const q3v::platform::RunResult r = q3v::platform::run_process(p);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    return (dir / "dq3v0s16.q3v").string();
}

// Fixture shared by the sheet tests below. Dialog scripts are queued before the click that opens
// the dialog, because the dialog runs modally inside that click; a script that goes wrong is
// reported as a test failure.
class CCStartupOthers : public CCSheet {
  protected:
    // The sheet itself opens without a script; the file dialogs have theirs.
    CCStartupOthers() { scripts.AllowUnscripted(true); }
    // The plug-in on a device of its own.
    void UseDevice(bool sdr0) {
        // The device path has to be in the context before Init runs on it, and the tests call this
        // before Open() so that the pages are built with the device's facts in place.
        const std::string device = BuildDevice(dir.path(), sdr0);
        std::snprintf(ctx->deviceFile, sizeof ctx->deviceFile, "%s", device.c_str());
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    void Type(CCPageBase& page, int combo, const std::string& text) {
        // A fatal assertion in a helper leaves only the helper: the test itself goes on after a
        // failed Type, and the control's id in the message tells which combo it was.
        ASSERT_TRUE(page.SetItemText(combo, text)) << combo;
    }
    ui::testing::DialogScripts scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
};

TEST_F(CCStartupOthers, OthersShowsItsStateAndTheSaveButtonWaitsForAnApply) {
    UseDevice(false);
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(7));
    CCPageOthers& page = s.others();
    EXPECT_EQ(page.dialog_template().id, 11110);
    ExpectShown(page);
    EXPECT_TRUE(page.Item(kIdcSaveOptionFile)->isEnabled());
    EXPECT_TRUE(page.Item(kIdcFuncInfo)->isEnabled()); // the device has a bank record
    EXPECT_EQ(page.ItemText(kIdcWarningLevel), "1");
    EXPECT_FALSE(s.edit_state().modified);

    Type(page, kIdcOtherOptions, "-qx3");
    // Slot 11 is the one bound to the further options. The typed text passes through the combo's
    // handler into the slot, and the handler marks the edit as modified, which is what disables
    // the save button below.
    EXPECT_EQ(s.edit_state().history_slots[11].text, "-qx3");
    EXPECT_EQ(s.edit_state().edit.Current(kOther), "-qx3");
    EXPECT_FALSE(page.Item(kIdcSaveOptionFile)->isEnabled());
    EXPECT_NE(page.ItemText(kIdcCommandLine).find("-qx3"), std::string::npos);
    ExpectShown(page);

    // The spin's arrows write the field; the field stores the level.
    auto* spin = qobject_cast<QSpinBox*>(page.Item(kIdcWarningSpin));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->maximum(), 2);
    // From 1 the arrows go to 2. Their handler writes "2" into the field, and the field's own
    // change handler stores 2 in the edit, so the three expectations below cover the whole chain.
    spin->stepUp();
    EXPECT_EQ(page.ItemText(kIdcWarningLevel), "2");
    EXPECT_EQ(s.edit_state().edit.GetValue(kWarninglevel), 2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(page.Item(kIdcWarningLevel))->maxLength(), 1);

    // 3 typed is refused at apply; the sheet stays and nothing is written.
    page.SetItemText(kIdcWarningLevel, "3");
    // Read before the press, so that the comparison below shows that the refused apply left the
    // project file as it was.
    const std::string before = ReadAll(dir / "p.prj");
    EXPECT_TRUE(s.PressButton(ui::kIdApplyNow));
    ASSERT_EQ(answers.warnings.size(), 1u);
    EXPECT_EQ(answers.warnings[0], "Out of range.\nThe range of warning level is from 0 to 2.");
    EXPECT_EQ(ReadAll(dir / "p.prj"), before);
    // A refused apply returns from the final step before the page is updated, and the edit is
    // still marked as modified, so the button stays disabled.
    EXPECT_FALSE(page.Item(kIdcSaveOptionFile)->isEnabled());

    page.SetItemText(kIdcWarningLevel, "0");
    EXPECT_TRUE(s.PressButton(ui::kIdApplyNow));
    // Still the one warning from the refused 3: a level of 0 is inside the range and adds none.
    EXPECT_EQ(answers.warnings.size(), 1u);
    // After a successful apply the final step updates the page in view, which enables the button
    // again without any further input.
    EXPECT_TRUE(page.Item(kIdcSaveOptionFile)->isEnabled());
    const std::string after = ReadAll(dir / "p.prj");
    EXPECT_NE(after.find("Warninglevel=0"), std::string::npos) << after;
    EXPECT_NE(after.find("Other0=-qx3"), std::string::npos) << after;
}

TEST_F(CCStartupOthers, FunctionInformationFollowsTheDeviceAndTheModel) {
    // Without a device file there is no bank record.
    {
        // This sheet lives only inside the block. It is destroyed before the device is set up,
        // since the facts the pages show are to come from the new Init; the reference must not be
        // used after the reset.
        CProparty_Hq& s = Open();
        ASSERT_TRUE(s.SetActivePage(7));
        EXPECT_FALSE(s.others().Item(kIdcFuncInfo)->isEnabled());
        EXPECT_FALSE(s.others().Item(kIdcFuncInfoBrowse)->isEnabled());
        sheet.reset();
    }
    UseDevice(false);
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(1));
    // The device has a bank record now, so the disabled field further down is due to the static
    // model alone.
    Click(s.memory_model(), kIdcStaticModel);
    ASSERT_TRUE(s.SetActivePage(7));
    ExpectShown(s.others());
    EXPECT_FALSE(s.others().Item(kIdcFuncInfo)->isEnabled());
    ASSERT_TRUE(s.SetActivePage(1));
    // The second click switches the static model off again, which leaves the Pascal option as the
    // sole reason for the disabled label.
    Click(s.memory_model(), kIdcStaticModel);
    Click(s.memory_model(), kIdcPascal);
    ASSERT_TRUE(s.SetActivePage(7));
    EXPECT_FALSE(s.others().Item(kIdcFuncInfoLabel)->isEnabled());
}

TEST_F(CCStartupOthers, ResetKeepsTheCommandFileAndEmptiesEverySlotText) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(0));
    Type(s.preprocessor(), kIdcDefine, "KEPT=1");
    ASSERT_TRUE(s.SetActivePage(7));
    CCPageOthers& page = s.others();
    Click(page, kIdcCommandFileBox);
    Click(page, kIdcVerbose);
    Type(page, kIdcOtherOptions, "-qx3");
    // Applying moves "-qx3" into the slot's history. The "-w2" typed afterwards is never applied,
    // so it exists only as the slot's text and is lost with the reset.
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    // The applied texts are the head of their histories now.
    Type(page, kIdcOtherOptions, "-w2");
    // The box starts ticked and the click above cleared it. The value 0 therefore differs from the
    // starting one, and finding it again after the reset shows that it was kept and not merely set
    // to its default.
    ASSERT_EQ(s.edit_state().edit.GetValue(kCommandFile), 0);

    Click(page, kIdcReset);
    const CCOptionSet& e = s.edit_state().edit;
    EXPECT_EQ(e.GetValue(kCommandFile), 0);
    EXPECT_EQ(e.GetValue(kVerbose), 0);
    EXPECT_EQ(e.GetValue(kWarninglevel), 1);
    EXPECT_EQ(e.Current(kOther), "");
    EXPECT_EQ(e.Current(kDefine), "");
    for (const HistorySlot& slot : s.edit_state().history_slots)
        EXPECT_EQ(slot.text, "");
    EXPECT_EQ(s.edit_state().history_slots[11].history, (q3v::plugin::StringList{"-qx3"}));
    EXPECT_EQ(page.ItemText(kIdcOtherOptions), "");
    auto* box = qobject_cast<QComboBox*>(page.Item(kIdcOtherOptions));
    ASSERT_TRUE(box);
    // The list is filled from the slot's history and the edit text from its empty text, so one
    // entry is offered while the field itself is blank.
    ASSERT_EQ(box->count(), 1);
    EXPECT_EQ(box->itemText(0).toStdString(), "-qx3");
    EXPECT_FALSE(page.IsButtonChecked(kIdcCommandFileBox));
    EXPECT_TRUE(s.edit_state().modified);
    ExpectShown(page);
    // Reset worked on the slots of the whole sheet, not just those of the page in view; the define
    // combo shows this once its page is opened.
    ASSERT_TRUE(s.SetActivePage(0));
    EXPECT_EQ(s.preprocessor().ItemText(kIdcDefine), "");
}

TEST_F(CCStartupOthers, OptionDataFilesFromTheButtons) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(0));
    Type(s.preprocessor(), kIdcDefine, "NAME=a b");
    ASSERT_TRUE(s.SetActivePage(7));
    CCPageOthers& page = s.others();
    Type(page, kIdcOtherOptions, "-qx3");
    // The apply comes first because the save button is disabled as long as the edit has unapplied
    // changes.
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    // An older file of that name holds other sections: the saved one holds only the set.
    std::ofstream(dir / "saved.occ") << "[Other]\nKey=1\n";
    std::filesystem::remove(dir / "saved.occ");
    scripts.For(ui::kFileDialogTemplate)
        .SetText(ui::kIdFileName, dir / "saved.occ")
        .Press(ui::kIdOk);
    Click(page, kIdcSaveOptionFile);
    EXPECT_EQ(scripts.runs(ui::kFileDialogTemplate), 1);
    // The start-up object lies in the library folder beside the scratch project's compiler.
    std::string saved = ReadAll(dir / "saved.occ");
    const std::string folder = GetCCFacts().library_folder;
    ASSERT_FALSE(folder.empty());
    // The library folder lies in a scratch directory, so its path is replaced by a fixed mark
    // before the comparison with the golden file. If the folder did not occur in the saved text,
    // find would return npos and replace would throw.
    saved.replace(saved.find(folder), folder.size(), "@LIB@");
    ExpectGolden("others_saved.occ", saved);

    // A file of another tool changes nothing and says so; the edit keeps its name.
    std::ofstream(dir / "foreign.occ") << "[Options.RAQ3V0]\nVersion=200\nDefine0=X\n";
    const std::string name = s.edit_state().edit.name();
    {
        // The prompt script lives only for this one read, and the block checks that exactly one
        // message came up.
        ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
        prompts.Expect(kMsgReadOptionFile + 10000, ui::kIdOk); // the English sheet's
        scripts.For(ui::kFileDialogTemplate)
            .SetText(ui::kIdFileName, dir / "foreign.occ")
            .Press(ui::kIdOk);
        Click(page, kIdcReadOptionFile);
        EXPECT_TRUE(prompts.done());
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, "Can't read Option Information.");
    }
    EXPECT_EQ(s.edit_state().edit.name(), name);
    EXPECT_EQ(s.edit_state().edit.Current(kDefine), "NAME=a b");
    // ReadOptionFile marks the edit as modified before its dialog opens, so even the refused file
    // leaves the save button disabled.
    EXPECT_FALSE(page.Item(kIdcSaveOptionFile)->isEnabled());

    // The saved file read back after a reset: the slots are filled from it again.
    Click(page, kIdcReset);
    scripts.For(ui::kFileDialogTemplate)
        .SetText(ui::kIdFileName, dir / "saved.occ")
        .Press(ui::kIdOk);
    Click(page, kIdcReadOptionFile);
    EXPECT_EQ(s.edit_state().edit.name(), name);
    EXPECT_EQ(s.edit_state().edit.Current(kDefine), "NAME=a b");
    // The read fills the option set, FillHistorySlots copies it into the slots, and the reload
    // shows the slots in the combos. Slot 0 belongs to another page, which shows that the refill
    // is not limited to this one.
    EXPECT_EQ(s.edit_state().history_slots[0].text, "NAME=a b");
    EXPECT_EQ(page.ItemText(kIdcOtherOptions), "-qx3");
    EXPECT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_NE(ReadAll(dir / "p.prj").find("[Options.CCQ3V0 0]"), std::string::npos);
}

TEST_F(CCStartupOthers, BrowseButtonsFillTheirSlots) {
    UseDevice(false);
    dir.write("my.pcc", "-qx3\n");
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(7));
    CCPageOthers& page = s.others();
    // The parameter file must exist: the dialog opens again until it does.
    scripts.For(ui::kFileDialogTemplate)
        .SetText(ui::kIdFileName, dir / "missing.pcc")
        .Press(ui::kIdOk);
    // The scripts are used up in order, one for each dialog: the missing file makes the handler
    // open a second dialog, which takes this script and ends the loop.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "my.pcc").Press(ui::kIdOk);
    Click(page, kIdcParameterBrowse);
    EXPECT_EQ(scripts.runs(ui::kFileDialogTemplate), 2);
    EXPECT_EQ(s.edit_state().history_slots[10].text, dir / "my.pcc");
    EXPECT_EQ(page.ItemText(kIdcParameterFile), dir / "my.pcc");
    // A new function information file may be named; a cancel changes nothing.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "new.fin").Press(ui::kIdOk);
    Click(page, kIdcFuncInfoBrowse);
    // The file new.fin was never created, yet its path is accepted in the first dialog: the slot's
    // rule asks for no existing file, unlike that of the parameter file.
    EXPECT_EQ(s.edit_state().edit.Current(kFunccall), dir / "new.fin");
    // Kept so that the cancelled dialog can be shown to leave the command line as well as the
    // field unchanged.
    const std::string line = page.ItemText(kIdcCommandLine);
    scripts.For(ui::kFileDialogTemplate).Press(ui::kIdCancel);
    Click(page, kIdcFuncInfoBrowse);
    EXPECT_EQ(page.ItemText(kIdcFuncInfo), dir / "new.fin");
    EXPECT_EQ(page.ItemText(kIdcCommandLine), line);
    ExpectShown(page);
}

TEST_F(CCStartupOthers, StartupRoutineFollowsFlashAndNamesTheDefaults) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(8));
    CCPageStartupRoutine& page = s.startup_routine();
    EXPECT_EQ(page.dialog_template().id, 11029);
    ExpectShown(page);
    const std::string folder = GetCCFacts().library_folder;
    EXPECT_EQ(page.ItemText(kIdcStartupName), folder + "/s0l.rel");
    EXPECT_EQ(page.ItemText(kIdcLibraryNames), "cl0.lib,cl0f.lib");
    EXPECT_FALSE(page.Item(kIdcMulDivUnit)->isEnabled()); // no SDR0 without a device
    Click(page, kIdcObjectBoot);
    EXPECT_EQ(s.edit_state().edit.GetValue(kObjectsel), 1306);
    EXPECT_EQ(page.ItemText(kIdcStartupName), folder + "/s0lb.rel");

    ASSERT_TRUE(s.SetActivePage(1));
    Click(s.memory_model(), kIdcFlash);
    ASSERT_TRUE(s.SetActivePage(8));
    ExpectShown(page);
    // The flash option was changed on another page. The selection moves from 1306 to 1307 when
    // this page updates, since UpdatePage aligns it before it computes the state.
    EXPECT_EQ(s.edit_state().edit.GetValue(kObjectsel), 1307);
    EXPECT_TRUE(page.IsButtonChecked(kIdcObjectFlash));
    EXPECT_FALSE(page.Item(kIdcObjectNormal)->isEnabled());
    EXPECT_FALSE(page.Item(kIdcObjectBoot)->isEnabled());
    EXPECT_TRUE(page.Item(kIdcObjectFlash)->isEnabled());
    EXPECT_EQ(page.ItemText(kIdcStartupName), folder + "/s0le.rel");
    EXPECT_EQ(page.ItemText(kIdcLibraryNames), "cl0e.lib,cl0fe.lib");

    ASSERT_TRUE(s.SetActivePage(1));
    Click(s.memory_model(), kIdcFlash);
    ASSERT_TRUE(s.SetActivePage(8));
    // Without flash the selection returns to 1305, the normal object, and not to the boot object
    // chosen earlier: the alignment does not bring back the former choice.
    EXPECT_EQ(s.edit_state().edit.GetValue(kObjectsel), 1305);
    EXPECT_TRUE(page.IsButtonChecked(kIdcObjectNormal));

    // Floating-point printf puts its library first; the static model has none.
    Click(page, kIdcFloatPrintf);
    EXPECT_EQ(page.ItemText(kIdcLibraryNames), "cl0f.lib,cl0.lib");
    ASSERT_TRUE(s.SetActivePage(1));
    Click(s.memory_model(), kIdcStaticModel);
    ASSERT_TRUE(s.SetActivePage(8));
    EXPECT_EQ(page.ItemText(kIdcLibraryNames), "cl0sm.lib");
    EXPECT_FALSE(page.Item(kIdcFloatPrintf)->isEnabled());
    ExpectShown(page);
}

TEST_F(CCStartupOthers, TheMultiplierDividerOnADeviceWithSdr0) {
    UseDevice(true);
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(8));
    CCPageStartupRoutine& page = s.startup_routine();
    ExpectShown(page);
    EXPECT_TRUE(page.Item(kIdcMulDivUnit)->isEnabled());
    EXPECT_TRUE(page.IsButtonChecked(kIdcMulDivUnit)); // its default on such a device
    // The unit's library comes before the standard ones; clearing its box below removes just that
    // first name.
    EXPECT_EQ(page.ItemText(kIdcLibraryNames), "cl0x.lib,cl0.lib,cl0f.lib");
    Click(page, kIdcMulDivUnit);
    EXPECT_EQ(page.ItemText(kIdcLibraryNames), "cl0.lib,cl0f.lib");
    // Switching the standard library off disables the controls that depend on it, but the values
    // are still stored: both zeros are found in the project file below.
    Click(page, kIdcUseLibrary);
    EXPECT_FALSE(page.Item(kIdcMulDivUnit)->isEnabled());
    EXPECT_FALSE(page.Item(kIdcLibraryNames)->isEnabled());
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    const std::string saved = ReadAll(dir / "p.prj");
    EXPECT_NE(saved.find("Muldivunit=0"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Librarychk=0"), std::string::npos) << saved;
}

TEST_F(CCStartupOthers, TheOwnSetOfACSourceShowsButDisables) {
    dir.write("util.c", "int f(void) { return 1; }\n");
    // The scope and the source have to be in the context before Open(), as the sheet decides from
    // its context whether it edits a source's own set.
    ctx->scope = 1;
    std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "util.c");
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.own_c_set());
    ASSERT_TRUE(s.SetActivePage(8));
    ExpectShown(s.startup_routine());
    for (int id : {kIdcUseStartup, kIdcFixedArea, kIdcObjectNormal, kIdcStartupName, kIdcUseLibrary,
                   kIdcFloatPrintf, kIdcNoMulDiv, kIdcMulDivUnit, kIdcLibraryNames})
        EXPECT_FALSE(s.startup_routine().Item(id)->isEnabled()) << id;
    EXPECT_TRUE(s.startup_routine().IsButtonChecked(kIdcUseStartup));
    ASSERT_TRUE(s.SetActivePage(7));
    EXPECT_FALSE(s.others().Item(kIdcCommandFileBox)->isEnabled());
    EXPECT_TRUE(s.others().IsButtonChecked(kIdcCommandFileBox));
}

// The module as the environment loads it: code 4 shows its sheet (the Japanese one).
TEST(CCModule, CodeFourOfTheLoadedModuleShowsTheSheet) {
    q3v::platform::testing::ScratchDir d;
    d.write("ccq3v0", "");
    d.write("p.prj", "[Project]\r\nName=p\r\n");
    // With RTLD_NOW an unresolved symbol makes the load itself fail, where dlerror can name it,
    // instead of stopping the test in the middle of a call.
    void* handle = ::dlopen(CCQ3V0P_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(handle) << ::dlerror();
    auto gateway = reinterpret_cast<QvGatewayFn>(::dlsym(handle, "Gateway"));
    ASSERT_TRUE(gateway);
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", d.path().c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
    std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
    std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", d.path().c_str());
    ctx->languageId = 17;
    ctx->debugMode = 1;
    // The context is filled before this call and outlives the later ones. The order is init,
    // dialog, terminate and then dlclose, because the module's code must stay loaded until its
    // last call has returned.
    ASSERT_EQ(gateway(QV_GATEWAY_INIT, ctx.get(), nullptr, nullptr), 0);
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(kSheetId)
        .Select(ui::kIdTabControl, 7)
        .SetText(kIdcOtherOptions, "-qx3")
        .Press(ui::kIdOk);
    // The dialog runs inside this call, so its script is queued above. RunCompilerSheet gives 1
    // for OK, 0 for another ending and -1 if the sheet could not be opened.
    EXPECT_EQ(gateway(QV_RUN_OPTION_DIALOG, ctx.get(), nullptr, nullptr), 1);
    EXPECT_EQ(scripts.runs(kSheetId), 1);
    EXPECT_NE(ReadAll(d / "p.prj").find("Other0=-qx3"), std::string::npos);
    EXPECT_EQ(gateway(QV_GATEWAY_TERMINATE, ctx.get(), nullptr, nullptr), 0);
    ::dlclose(handle);
}

} // namespace
