// The project settings sheet offscreen on a real workspace: the page it reopens on, the
// temporary project of a series change (made beside the project, gone with the sheet), a
// device change alone saved with the main sections, series and device locked by a group of
// two and by a connected debugger (the bus stand-in), the source list replaced and written
// once; and the wizard form rebuilding a project file without version.
#include "ide/project/windows/project_setting_sheet.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/windows/testing_dialog_fixture.h"
#include "ide/project/messages.h"
#include "ide/project/project_ini.h"
#include "ui/core/ini_text.h"
#include "platform/runtime_dir.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace q3v::ide {
namespace {

using namespace prjdlg;
using dialogtest::DialogFixture;

using dialogtest::ReadAll;

std::string Key(const std::string& path, const std::string& section, const std::string& key) {
    CIniText text;
    LoadIni(text, path);
    return IniGetString(text, section, key, "<none>");
}

// Gives each test one saved, current project of group "G" with the sources a.c and b.c. `prj`
// points at the workspace's own entry, so the tests check memory through it and the file through
// Key and ReadAll.
struct SheetFixture : DialogFixture {
    CPrjEntry* prj = nullptr;
    std::string prjPath;

    void SetUp() override {
        DialogFixture::SetUp();
        prj = &AddProject("p", "G", "P");
        prjPath = P("p/p.prj");
        Touch("p/a.c");
        Touch("p/b.c");
        // The sources go into the entry and are then saved, so memory and file agree at the start.
        // The tests that compare the file's bytes before and after a sheet depend on this.
        prj->data.AddFile(P("p/a.c"), kKindSource);
        prj->data.AddFile(P("p/b.c"), kKindSource);
        ASSERT_TRUE(ws.SaveProject(prj));
        ws.SetActiveProjectByPath(prjPath, kSwitchUser);
        // The index outlives the sheets. Without the reset, a test would open on the page that an
        // earlier one in the same process had left active.
        SettingsSheetLastPage() = 0;
        scripts.AllowUnscripted(true); // the sheets shown modeless
    }
    // Builds a sheet on the current project, opening on the remembered page. The caller owns it
    // and can end it early with reset(), which matters where the destructor's clean-up is under
    // test.
    std::unique_ptr<CProjectSettingSheet> Sheet(SettingsSheetHooks hooks = {}) {
        if (!hooks.debuggerConnected) hooks.debuggerConnected = [] { return false; };
        return std::make_unique<CProjectSettingSheet>(ws, &host, SettingsSheetLastPage(), ws.GetCurrentProject(),
                                                      nullptr, std::move(hooks));
    }
    // Lists the sources from the entry in memory, in list order and as full paths, whereas the
    // page and the project file show names such as "a.c".
    std::vector<std::string> Sources() const {
        std::vector<std::string> out;
        for (int i = 0; i < prj->data.GetFileCount(kKindSource, false); ++i) out.push_back(*prj->data.GetFileName(i, kKindSource, false));
        return out;
    }
};

TEST_F(SheetFixture, ReopensOnThePageLastActive) {
    {
        auto sheet = Sheet();
        // The script has to be queued before DoModal, which plays it. Choosing tab 1 makes the
        // source page active, so index 1 is remembered even though the sheet is cancelled.
        scripts.For(kIdSettingSheet).Select(ui::kIdTabControl, 1).Press(ui::kIdCancel);
        EXPECT_EQ(sheet->DoModal(), ui::kIdCancel);
        EXPECT_TRUE(sheet->Button(ui::kIdApplyNow)->isHidden());
    }
    EXPECT_EQ(SettingsSheetLastPage(), 1);
    auto again = Sheet();
    scripts.For(kIdSettingSheet).Press(ui::kIdCancel);
    again->DoModal();
    EXPECT_EQ(again->GetActiveIndex(), 1);
    // Pages are created when first shown. Code that reaches for the information page's controls
    // must therefore not assume that they exist when the sheet opened on page 1.
    EXPECT_FALSE(again->info_page().created()) << "the source page alone was shown";
    EXPECT_EQ(again->source_page().Items(), (std::vector<std::string>{"a.c", "b.c"}));
}

TEST_F(SheetFixture, ASeriesChangeWorksOnATemporaryProjectThatGoesWithTheSheet) {
    // Takes the first candidate name, so the exclusive creation has to fail on 001 and go on to
    // 002. The content is checked later to show that the file was not overwritten.
    Touch("p/TmpPrj001.prj", "someone else's");
    const std::string before = ReadAll(prjPath);
    auto sheet = Sheet();
    // Create shows the sheet without a modal loop, so the test can examine files and entries
    // between one step and the next.
    sheet->Create();
    CPrjSettingInfoPage& info = sheet->info_page();
    auto* series = info.ItemAs<QComboBox>(kIdcInfoSeries);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->currentText().toStdString(), "Q3V0");
    ASSERT_TRUE(sheet->Select(kIdcInfoSeries, series->findText("Other")));
    EXPECT_EQ(info.ItemText(kIdcInfoDevice), "T1") << "the other series' devices, the first selected";
    // Leaving the information page is the step that builds the temporary project. The combo box
    // selection alone writes no file.
    ASSERT_TRUE(sheet->SetActivePage(1));

    const std::string temp = P("p/TmpPrj002.prj");
    EXPECT_EQ(sheet->temp_path(), temp) << "the taken name is passed over";
    EXPECT_EQ(ReadAll(P("p/TmpPrj001.prj")), "someone else's");
    // The temporary file's Path names the real project, not itself.
    EXPECT_EQ(Key(temp, "VorazorOvazeri", "Path"), prjPath);
    EXPECT_EQ(Key(temp, "VorazorOvazeri", "Version"), "5.00");
    // The file stores the series' registry name, "OTHER.OX", while GetSeriesName below returns the
    // display name, "Other". The two must not be compared with each other.
    EXPECT_EQ(Key(temp, "VorazorOvazeri", "Series"), "OTHER.OX");
    EXPECT_EQ(Key(temp, "VorazorOvazeri", "Device"), "T1");
    EXPECT_EQ(Key(temp, "VorazorOvazeri", "DebugMode"), "0");
    EXPECT_EQ(Key(temp, "Tools", "MakeFile"), P("p/TmpPrj002.mak"));
    ASSERT_TRUE(sheet->HasPrjEntry());
    EXPECT_EQ(sheet->GetPrjEntry()->data.GetSeriesName(), "Other");
    EXPECT_GT(sheet->GetPrjEntry()->tools.GetToolCount(), 0) << "the other series' plug-ins";
    EXPECT_TRUE(sheet->source_page().Item(kIdcSrcAdd)->isEnabled());

    sheet->PressButton(ui::kIdCancel);
    EXPECT_TRUE(sheet->made_temp_entry());
    // Cancel closes the sheet, but the temporary file goes with the sheet object, so the object
    // has to be destroyed before the file is looked for. made_temp_entry is read first, while the
    // sheet still exists.
    sheet.reset();
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(ReadAll(prjPath), before) << "Cancel leaves the project as it was";
}

TEST_F(SheetFixture, ADeviceChangeAloneMakesNoTemporaryProjectAndSavesTheMainSections) {
    auto sheet = Sheet();
    // Index 1 is D2, and the series stays Q3V0. The source page can then work with the project's
    // own entry, so passing through tab 1 creates no temporary project.
    scripts.For(kIdSettingSheet).Select(kIdcInfoDevice, 1).Select(ui::kIdTabControl, 1).Press(ui::kIdOk);
    EXPECT_EQ(sheet->DoModal(), ui::kIdOk);
    EXPECT_FALSE(sheet->made_temp_entry());
    EXPECT_FALSE(std::filesystem::exists(P("p/TmpPrj001.prj")));
    EXPECT_EQ(sheet->info_page().deviceChanged, 1);
    // OK only records the change: the file still says D1 until ApplyDeviceChange moves the choice
    // into the entry and saves it.
    EXPECT_EQ(Key(prjPath, "VorazorOvazeri", "Device"), "D1") << "the caller applies it";
    EXPECT_TRUE(sheet->ApplyDeviceChange());
    EXPECT_EQ(prj->data.GetDevice(), "D2");
    EXPECT_EQ(Key(prjPath, "VorazorOvazeri", "Device"), "D2");
    EXPECT_EQ(Key(prjPath, "VorazorOvazeri", "Series"), "Q3V0.OX");
    EXPECT_EQ(Sources().size(), 2u) << "the unchanged list is left alone";
}

TEST_F(SheetFixture, SeriesAndDeviceAreLockedByAGroupOfTwoAndByAConnectedDebugger) {
    // `enabled` is the state expected of both combo boxes, which are locked and unlocked together.
    // The group name is shown in either state.
    struct Case {
        const char* name;
        bool second;
        bool debugger;
        bool enabled;
    } cases[] = {{"alone", false, false, true}, {"group of two", true, false, false}, {"debugger", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.second && ws.GetProjectCount() == 1) AddProject("q", "G", "Q");
        SettingsSheetHooks hooks;
        // The hook refers to the case by reference. That holds because the sheet, which keeps the
        // hook, is destroyed at the end of each pass, while the array lives on.
        hooks.debuggerConnected = [&] { return c.debugger; };
        auto sheet = Sheet(std::move(hooks));
        sheet->Create();
        EXPECT_EQ(sheet->info_page().Item(kIdcInfoSeries)->isEnabled(), c.enabled);
        EXPECT_EQ(sheet->info_page().Item(kIdcInfoDevice)->isEnabled(), c.enabled);
        EXPECT_EQ(sheet->info_page().ItemText(kIdcInfoGroup), "G");
        sheet->PressButton(ui::kIdCancel);
    }
}

TEST_F(SheetFixture, TheDebuggerStandInLocksSeriesAndDevice) {
    // Checked before the start, so that the later true can only come from the process launched
    // here.
    EXPECT_FALSE(IsDebuggerConnected());
    const std::string log = P("bus.log");
    // The single quotes keep paths with spaces whole in the shell. With --background the command
    // returns while the debugger goes on running. The connection is checked straight afterwards
    // without a wait, so the command must not return before it can be detected.
    const std::string command = "'" + std::string(Q3VBUS_PATH) +
                                "' debugger --record PIP_QuibHwnd.mem --background --for 20 --log '" +
                                log + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(IsDebuggerConnected());
    SettingsSheetHooks hooks;
    hooks.debuggerConnected = IsDebuggerConnected;
    // Page 0 is given outright, because the combo boxes examined below belong to the information
    // page, which is created only when shown.
    auto sheet = std::make_unique<CProjectSettingSheet>(ws, &host, 0, ws.GetCurrentProject(), nullptr, hooks);
    sheet->Create();
    EXPECT_FALSE(sheet->info_page().Item(kIdcInfoSeries)->isEnabled());
    EXPECT_FALSE(sheet->info_page().Item(kIdcInfoDevice)->isEnabled());
    sheet->PressButton(ui::kIdCancel);
}

TEST_F(SheetFixture, TheSourceListIsReplacedAndWrittenOnce) {
    {
        // The only source moved up and down: nothing changes.
        prj->data.RemoveFileByName(P("p/b.c"), kKindSource, false);
        // Saved before the snapshot is taken, so that the removal of b.c is not mistaken for
        // something the sheet wrote.
        ws.SaveProject(prj);
        const std::string before = ReadAll(prjPath);
        auto sheet = Sheet();
        sheet->Create();
        CPrjSettingSrcPage2& page = sheet->source_page();
        ASSERT_TRUE(sheet->SetActivePage(1));
        // With a single entry there is no place to move to in either direction. OK must then see
        // an unchanged list and leave the file identical byte for byte.
        page.OnUp();
        page.OnDown();
        EXPECT_TRUE(sheet->PressButton(ui::kIdOk));
        EXPECT_EQ(page.sourcesChanged, 0);
        EXPECT_EQ(ReadAll(prjPath), before);
    }
    prj->data.AddFile(P("p/b.c"), kKindSource);
    ws.SaveProject(prj);
    std::vector<std::string> replaced;
    SettingsSheetHooks hooks;
    // The list handed over is empty after Remove All, which would look the same as a hook that
    // never ran. The added "called" makes the difference visible.
    hooks.sourcesReplaced = [&](const std::vector<std::string>& s) { replaced = s; replaced.push_back("called"); };
    auto sheet = Sheet(std::move(hooks));
    sheet->Create();
    ASSERT_TRUE(sheet->SetActivePage(1));
    CPrjSettingSrcPage2& page = sheet->source_page();
    EXPECT_TRUE(page.Item(kIdcSrcRemoveAll)->isEnabled());
    page.OnRemoveAll();
    EXPECT_FALSE(page.Item(kIdcSrcRemoveAll)->isEnabled());
    EXPECT_TRUE(sheet->PressButton(ui::kIdOk));
    EXPECT_EQ(page.sourcesChanged, 1);
    EXPECT_TRUE(Sources().empty());
    // The numbered key itself is gone, not merely blank, so a later load finds no leftover source.
    EXPECT_EQ(Key(prjPath, "SrcFile", "Source1"), "<none>");
    EXPECT_EQ(replaced, (std::vector<std::string>{"called"}));
}

TEST_F(SheetFixture, TheSourceListKeepsItsNewOrder) {
    auto sheet = Sheet();
    sheet->Create();
    ASSERT_TRUE(sheet->SetActivePage(1));
    CPrjSettingSrcPage2& page = sheet->source_page();
    page.OnDown(); // a.c, selected first, goes below b.c
    EXPECT_EQ(page.Items(), (std::vector<std::string>{"b.c", "a.c"}));
    EXPECT_TRUE(sheet->PressButton(ui::kIdOk));
    // Memory keeps full paths, while the file keeps names relative to the project's folder,
    // numbered from 1 in list order: Source1 is b.c and Source2 is a.c.
    EXPECT_EQ(Sources(), (std::vector<std::string>{P("p/b.c"), P("p/a.c")}));
    EXPECT_EQ(Key(prjPath, "SrcFile", "Source1"), "b.c");
    EXPECT_EQ(Key(prjPath, "SrcFile", "Source2"), "a.c");
}

TEST_F(SheetFixture, DevicesRegisteredMeanwhileAppearWhenThePageIsShownAgain) {
    bool registered = false;
    SettingsSheetHooks hooks;
    // Returns the old value and clears it in one step, as the hook's contract demands, so one
    // registration leads to one refresh.
    hooks.takeDevicesRegistered = [&] { return std::exchange(registered, false); };
    auto sheet = Sheet(std::move(hooks));
    sheet->Create();
    CPrjSettingInfoPage& info = sheet->info_page();
    ASSERT_TRUE(sheet->Select(kIdcInfoDevice, 1));
    EXPECT_EQ(info.ItemText(kIdcInfoDevice), "D2");
    // The information page has to be left and entered again, since it asks for newly registered
    // devices when it becomes active.
    ASSERT_TRUE(sheet->SetActivePage(1));
    host.registry["DevS\\D0"] = "d0.dvf";
    registered = true;
    ASSERT_TRUE(sheet->SetActivePage(0));
    auto* device = info.ItemAs<QComboBox>(kIdcInfoDevice);
    ASSERT_EQ(device->count(), 3);
    EXPECT_EQ(device->itemText(0).toStdString(), "D0");
    // D0 now stands first, so the old index 1 no longer means D2. The selection has to be restored
    // by name, not by position.
    EXPECT_EQ(info.ItemText(kIdcInfoDevice), "D2") << "the device chosen before stays chosen";
    EXPECT_FALSE(registered) << "the flag is taken";
    sheet->PressButton(ui::kIdCancel);
}

TEST_F(SheetFixture, TheConversionWritesTheTitleOrTheFileName) {
    const std::string old = Touch("o/conv.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n");
    // Both cases write to the same file, so the second also shows that an existing title is
    // replaced. An empty title becomes "conv", from conv.prj.
    struct Case {
        const char* typed;
        const char* title;
    } cases[] = {{"", "conv"}, {"変換後", "変換後"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CProjectSettingWizSheet sheet(ws, &host, 0);
        // This form has no project entry to read from, so the path must be set before Create
        // initialises the page.
        sheet.prjPath = old;
        sheet.Create();
        sheet.info_page().SetItemText(kIdcInfoTitle, c.typed);
        // Leaving the page takes the typed text over from the control. WriteTitle is given no text
        // of its own, so it has to come afterwards.
        ASSERT_TRUE(sheet.info_page().OnKillActive());
        EXPECT_TRUE(sheet.WriteTitle());
        EXPECT_EQ(Key(old, "VorazorOvazeri", "Title"), c.title);
        EXPECT_EQ(Key(old, "VorazorOvazeri", "Version"), "5.00");
        sheet.PressButton(ui::kIdCancel);
    }
}

// The wizard form answers the workspace's request for the settings of a project file
// without version.
struct WizardHost : testing::RecordingHost {
    // Set after construction, because the workspace is itself built on this host. It must be set
    // before anything asks for the wizard.
    CWorkSpace* ws = nullptr;
    bool RunSettingsWizard(std::string_view group, std::string_view path, ProjectSettings& settings) override {
        // Recorded before the wizard runs, so a cancelled run counts as well.
        wizardRuns.emplace_back(path);
        SettingsSheetHooks hooks;
        // The default hook would ask IsDebuggerConnected, and a debugger running at that moment
        // would lock the combo boxes that the script selects from.
        hooks.debuggerConnected = [] { return false; };
        return RunProjectSettingsWizard(*ws, this, std::string(group), std::string(path), settings, nullptr,
                                        hooks);
    }
};

TEST(SettingWizardTest, AVersionlessProjectIsRebuiltThroughTheWizardForm) {
    platform::testing::ScratchDir dir;
    WizardHost host;
    CWorkSpace ws{host};
    host.ws = &ws;
    ui::ScriptedPrompts prompts{[](const std::string& f) { ADD_FAILURE() << f; }};
    ui::testing::DialogScripts scripts{[](const std::string& f) { ADD_FAILURE() << f; }};
    host.programDir = dir / "bin";
    host.mainWindow = true;
    // The entries form a chain: Series1 names Q3V0.OX, whose Dev names DevS, which holds the
    // device folder and D1. With one series and one device, index 0 is the right choice in both
    // combo boxes below.
    host.registry["Project\\Series1"] = "Q3V0.OX";
    host.registry["Q3V0.OX\\Name"] = "Q3V0";
    host.registry["Q3V0.OX\\Dev"] = "DevS";
    host.registry["DevS\\Dir"] = dir / "dev";
    host.registry["DevS\\D1"] = "d1.dvf";
    std::filesystem::create_directories(dir / "dev");
    std::filesystem::create_directories(dir / "old");
    dir.write("dev/d1.dvf", "");
    const std::string path = dir.write("old/old.prj", "[Option.Q_CC]\r\nLevel=2\r\n");

    // Queued before PrepareProjectFile, which runs the wizard inside the call. The series comes
    // before the device because the device list is filled from it.
    scripts.For(kIdSettingSheet)
        .Select(kIdcInfoSeries, 0)
        .Select(kIdcInfoDevice, 0)
        .SetText(kIdcInfoTitle, "再構築")
        .Press(ui::kIdWizNext)
        .Press(ui::kIdWizFinish);
    EXPECT_EQ(ws.PrepareProjectFile("G", path), 2);
    EXPECT_EQ(host.ShownIds().front(), msg::kE1407);
    ASSERT_EQ(host.wizardRuns.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "old/TmpPrj001.prj")) << "the temporary project went with the sheet";

    std::string rebuilt = ReadAll(path);
    // The scratch folder's path is not part of the expected result, so each occurrence becomes
    // "@W@" before the comparison.
    for (size_t at; (at = rebuilt.find(dir.path())) != std::string::npos;) rebuilt.replace(at, dir.path().size(), "@W@");
    const std::string golden = std::string(Q3V_PROJECT_WINDOWS_TESTDATA) + "/rebuilt_project.prj";
    // With the variable set, the expected file is rewritten first and the comparison below then
    // matches by itself. The temporary stream closes at the end of the statement, before the file
    // is read, and binary mode keeps the line ends as they are.
    if (std::getenv("Q3V_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << rebuilt;
    EXPECT_EQ(rebuilt, ReadAll(golden));
}

} // namespace
} // namespace q3v::ide
