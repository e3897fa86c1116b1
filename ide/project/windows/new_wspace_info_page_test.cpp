// The wizard's information step offscreen on real files: the workspace and project it makes
// at Next, the files it replaces (one question, backups kept, all three back byte-equal after
// Cancel), Back and Next without a change, a changed group made again, a restore that fails
// (the stop flag, the sheet cancelling itself), the step kinds of its selection, and a device
// registered while the wizard is open (the registry changed, 0x9E0 posted on the bus).
#include "ide/build/debugger_bus.h"
#include "ide/project/messages.h"
#include "ide/project/project_ini.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/testing_dialog_fixture.h"
#include "ui/core/ini_text.h"
#include "platform/bus.h"
#include "platform/runtime_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using dialogtest::DialogFixture;
using dialogtest::ReadAll;

std::string Key(const std::string& path, const std::string& section, const std::string& key) {
    CIniText text;
    LoadIni(text, path);
    return IniGetString(text, section, key, "<none>");
}

// The files of a folder by name, with their contents.
std::map<std::string, std::string> Folder(const std::string& folder) {
    // Comparing two of these maps checks names and bytes together: a file left over, missing or
    // altered makes them differ. Subfolders and what they hold are passed over.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) out[e.path().filename().string()] = ReadAll(e.path().string());
    return out;
}

// Drives a real wizard sheet over the base fixture's workspace, host and scripted prompts. The
// files it makes go into the subfolder "w", so a test can compare that whole folder before and
// after.
struct InfoStepFixture : DialogFixture {
    std::unique_ptr<CNewWSpaceSheet> sheet;
    std::string folder;

    void SetUp() override {
        DialogFixture::SetUp();
        msg::RegisterStrings();
        folder = P("w");
        fs::create_directories(folder);
        scripts.AllowUnscripted(true); // the sheet shown modeless
    }
    // Back from a later step to the first one.
    void BackToFirst() { ASSERT_TRUE(sheet->SetActivePage(&sheet->info_page())); }
    void TearDown() override {
        // The sheet was built on the base fixture's workspace and host, so it has to go before the
        // base tears them down.
        sheet.reset();
        DialogFixture::TearDown();
    }
    // Shows the wizard with the information step as its first page and returns that page. When a
    // sheet is still held, the new one is built before the assignment destroys the old one, so
    // tests that open several reset the sheet between cases.
    CNewWSpaceInfoPage& Open(NewWSpaceHooks hooks = {}) {
        sheet = std::make_unique<CNewWSpaceSheet>(ws, &host, nullptr, std::move(hooks));
        sheet->SetNewWorkspaceMode();
        EXPECT_TRUE(sheet->RemoveUnusedFirstStep());
        sheet->Create();
        return sheet->info_page();
    }
    // Fills the step with the workspace "ws" in the folder, series Q3V0.
    void Fill(const std::string& group = "") {
        // The ASSERT below leaves only this helper when it fails; the calling test goes on with
        // the series not selected.
        CNewWSpaceInfoPage& page = sheet->info_page();
        page.SetItemText(kIdcInfoWsName, "ws");
        page.SetItemText(kIdcInfoWsFolder, folder);
        page.SetItemText(kIdcInfoWsGroup, group);
        auto* series = page.ItemAs<QComboBox>(kIdcWizSeries);
        ASSERT_TRUE(sheet->Select(kIdcWizSeries, series->findText("Q3V0")));
    }
    // Tells whether the button press was carried out, not whether the page changed. After a No to
    // replacing files it is still true while the information step stays active, so tests look at
    // ActiveId() as well.
    bool Next() { return sheet->PressButton(ui::kIdWizNext); }
    // Gives 0 when the sheet has no active page.
    int ActiveId() const {
        return sheet->GetActivePage() ? sheet->GetActivePage()->template_id() : 0;
    }
    std::string F(const std::string& name) const { return folder + "/" + name; }
};

TEST_F(InfoStepFixture, NextMakesTheWorkspaceAndItsFirstProject) {
    CNewWSpaceInfoPage& page = Open();
    // No button at all is offered here, not even Back, since this is the first step once the
    // unused one has been removed.
    EXPECT_EQ(sheet->wizard_buttons(), 0u) << "nothing to go on with before a name and a folder";
    Fill("Main");
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizNext));
    EXPECT_EQ(page.ItemText(kIdcWizDevice), "D1");
    EXPECT_EQ(page.stepKind(), wizard::kKindQ3V);
    ASSERT_TRUE(Next());
    EXPECT_EQ(ActiveId(), wizard::kSourceStep) << "a Q3V series skips the file steps";
    EXPECT_EQ(sheet->stepKind(), wizard::kKindQ3V);
    EXPECT_TRUE(page.created());
    // The name typed was "ws"; the page stores it with the extension added, and the project beside
    // it takes the same title, giving ws.prj.
    EXPECT_EQ(page.workspaceName(), "ws.prw");
    EXPECT_EQ(ws.GetWorkSpaceFilePath(), F("ws.prw"));
    EXPECT_EQ(page.createdProjectPath(), F("ws.prj"));
    // The project file records the series by its registry key, "Q3V0.OX", while the list shows the
    // display name "Q3V0". The device is stored as it is shown.
    EXPECT_EQ(Key(F("ws.prj"), "VorazorOvazeri", "Series"), "Q3V0.OX");
    EXPECT_EQ(Key(F("ws.prj"), "VorazorOvazeri", "Device"), "D1");
    ASSERT_NE(ws.GetCurrentProject(), nullptr);
    EXPECT_EQ(*ws.GetCurrentProject()->systemName, "Main");
    EXPECT_EQ(ws.GetCurrentProject()->data.GetTitle(), "Main")
        << "the group is the first project's title";
    // The folder was empty, so there was nothing to replace and nothing to ask about.
    EXPECT_TRUE(prompts.shown().empty());

    // Cancel takes it all away again.
    sheet->PressButton(ui::kIdCancel);
    EXPECT_FALSE(ws.IsWorkSpaceOpen());
    EXPECT_EQ(Folder(folder), (std::map<std::string, std::string>{}))
        << "no file of the workspace left";
}

TEST_F(InfoStepFixture, ReplacedFilesAreAskedForOnceAndComeBackAfterCancel) {
    struct Case {
        const char* name;
        bool olderBackup; // a ws.prw.bak of an earlier run is there too
    } cases[] = {{"three files", false}, {"and an older backup", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, so a backup made for the first case cannot pass
        // for the older backup of the second.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Touch("w/ws.prw", "[Workspace]\r\nold workspace\r\n");
        Touch("w/ws.prj", "old project\r\n");
        Touch("w/ws.prk", "old window state\r\n");
        Touch("w/ws.mak", "the user's makefile\r\n");
        if (c.olderBackup) Touch("w/ws.prw.bak", "the backup before\r\n");
        // Taken before the wizard opens. It therefore includes the older ws.prw.bak in the second
        // case, and Cancel has to bring that back too.
        const auto before = Folder(folder);

        Open();
        Fill();
        // The list of shown prompts grows over both cases, so the test counts from here: exactly
        // one more question may appear during Next.
        const size_t seen = prompts.shown().size();
        prompts.Expect(msg::kQ2010, ui::kIdYes); // and no Q2402 for the project beside it
        ASSERT_TRUE(Next());
        EXPECT_TRUE(prompts.done());
        ASSERT_EQ(prompts.shown().size(), seen + 1);
        EXPECT_EQ(prompts.shown().back().args,
                  (std::vector<std::string>{F("ws.prw"), F("ws.prw")}));
        // All three old files are backed up although only the workspace file was named in the
        // question.
        EXPECT_EQ(ReadAll(F("ws.prw.bak")), before.at("ws.prw"));
        EXPECT_EQ(ReadAll(F("ws.prj.bak")), before.at("ws.prj"));
        EXPECT_EQ(ReadAll(F("ws.prk.bak")), before.at("ws.prk"));
        EXPECT_EQ(Key(F("ws.prj"), "VorazorOvazeri", "Device"), "D1")
            << "the project is the new one";
        // Backup 0 belongs to the workspace file. With an older ws.prw.bak present two generations
        // must survive: the old ws.prw becomes the new .bak, and the .bak that was there moves to
        // a temporary file. Without one there is nothing to move, and the temp path stays empty.
        const std::string temp = sheet->info_page().backup(0).temp;
        if (c.olderBackup) {
            EXPECT_EQ(fs::path(temp).filename().string().substr(0, 3), "Orv");
            EXPECT_EQ(ReadAll(temp), "the backup before\r\n");
        } else {
            EXPECT_TRUE(temp.empty());
        }

        sheet->PressButton(ui::kIdCancel);
        EXPECT_FALSE(ws.IsWorkSpaceOpen());
        // The comparison covers ws.mak as well. No question or backup concerned it, but closing
        // the made workspace writes the project's makefile, so its earlier text has to be put back
        // separately.
        EXPECT_EQ(Folder(folder), before)
            << "every replaced file back, byte for byte, nothing else left";
        // Frees the sheet before the next case deletes and refills the folder.
        sheet.reset();
    }
}

TEST_F(InfoStepFixture, AfterFinishTheBackupsStayAndTheTemporaryFilesGo) {
    Touch("w/ws.prw", "old\r\n");
    // The older backup is what makes the page create a temporary file; without it this test would
    // have nothing to delete.
    Touch("w/ws.prw.bak", "older\r\n");
    Open();
    Fill();
    prompts.Expect(msg::kQ2010, ui::kIdYes);
    ASSERT_TRUE(Next());
    const std::string temp = sheet->info_page().backup(0).temp;
    ASSERT_TRUE(fs::exists(temp));
    // Called directly, without going through the rest of the wizard to Finish. Only the temporary
    // copy of "older" goes; the .bak holding "old" stays for the user, and the new workspace stays
    // open.
    sheet->info_page().DeleteBackupTempFiles();
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(ReadAll(F("ws.prw.bak")), "old\r\n");
    EXPECT_TRUE(ws.IsWorkSpaceOpen());
}

TEST_F(InfoStepFixture, NoForReplacingKeepsTheUserOnTheStep) {
    Touch("w/ws.prw", "old\r\n");
    Open();
    Fill();
    prompts.Expect(msg::kQ2010, ui::kIdNo);
    // The press itself succeeds even though the answer No keeps the page where it is.
    ASSERT_TRUE(Next());
    EXPECT_EQ(ActiveId(), wizard::kInfoStep);
    EXPECT_FALSE(sheet->info_page().created());
    // The folder holds just the untouched file: the answer comes before any backup is made or any
    // new file is written.
    EXPECT_EQ(Folder(folder), (std::map<std::string, std::string>{{"ws.prw", "old\r\n"}}));
}

TEST_F(InfoStepFixture, BackAndNextWithoutAChangeMakeNothingAgainAChangedGroupDoes) {
    // Only the project file exists beforehand, so the question is kQ2402 about the project and not
    // kQ2010 about the workspace file.
    Touch("w/ws.prj", "old project\r\n");
    Open();
    Fill("A");
    prompts.Expect(msg::kQ2402, ui::kIdYes);
    ASSERT_TRUE(Next());
    ASSERT_EQ(ActiveId(), wizard::kSourceStep);
    // The modification time serves as proof that the second Next did not write the workspace file
    // again; equal contents alone would not show that.
    const auto made = fs::last_write_time(F("ws.prw"));

    // Back and Next: no question, no new files.
    BackToFirst();
    ASSERT_EQ(ActiveId(), wizard::kInfoStep);
    EXPECT_EQ(sheet->info_page().ItemText(kIdcInfoWsName), "ws.prw")
        << "the stored name shown again";
    // No prompt is scripted for this press, because an unchanged step must keep what it already
    // made.
    ASSERT_TRUE(Next());
    EXPECT_EQ(ActiveId(), wizard::kSourceStep);
    EXPECT_EQ(fs::last_write_time(F("ws.prw")), made);
    EXPECT_EQ(ReadAll(F("ws.prj.bak")), "old project\r\n");

    // Another group: the first workspace goes (the old project back in place), then the
    // question again and a new one.
    BackToFirst();
    sheet->info_page().SetItemText(kIdcInfoWsGroup, "B");
    // The same question comes a second time because undoing the first creation put the user's
    // ws.prj back, and the second creation finds it there again.
    prompts.Expect(msg::kQ2402, ui::kIdYes);
    ASSERT_TRUE(Next());
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(ActiveId(), wizard::kSourceStep);
    ASSERT_NE(ws.GetCurrentProject(), nullptr);
    EXPECT_EQ(*ws.GetCurrentProject()->systemName, "B");
    // This holds only if the undo runs before the new creation. Backing up first would save the
    // project of group "A" over the user's text.
    EXPECT_EQ(ReadAll(F("ws.prj.bak")), "old project\r\n")
        << "the backup is the user's file, not the first run's";
    sheet->PressButton(ui::kIdCancel);
    EXPECT_EQ(ReadAll(F("ws.prj")), "old project\r\n");
    // There was no ws.prj.bak before the wizard, so undoing must remove the backup and not just
    // copy it back.
    EXPECT_FALSE(fs::exists(F("ws.prj.bak")));
}

// Each case damages the folder after a successful creation and then changes the group, which makes
// Next undo that creation first. The undo fails, and the wizard must stop instead of creating
// again on top of a half restored folder.
TEST_F(InfoStepFixture, AFailedRestoreStopsTheWizard) {
    enum Damage { folderInPlace, backupGone, folderReadOnly };
    struct Case {
        const char* name;
        Damage damage;
        int message;
    } cases[] = {{"a folder took the workspace file's name", folderInPlace, msg::kF0124},
                 {"the backup is gone", backupGone, msg::kF0124},
                 {"the new workspace file cannot be deleted", folderReadOnly, msg::kF0123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing write permission does not hold root back, so the deletion would succeed and the
        // expected message would never come.
        if (c.damage == folderReadOnly && ::geteuid() == 0) continue; // root deletes anything
        fs::remove_all(folder);
        fs::create_directories(folder);
        Touch("w/ws.prw", "old\r\n");
        Open();
        Fill("A");
        prompts.Expect(msg::kQ2010, ui::kIdYes);
        ASSERT_TRUE(Next());
        if (c.damage == folderInPlace) {
            // The new workspace file is replaced by a folder of the same name with a file inside,
            // so the old file cannot be put back under that name.
            fs::remove(F("ws.prw"));
            Touch("w/ws.prw/inside", "a folder now");
        } else if (c.damage == backupGone) {
            // With the backup deleted there is no source left to restore the old ws.prw from.
            fs::remove(F("ws.prw.bak"));
        }
        BackToFirst();
        // Without a changed value Next would keep the existing workspace, and the undo under test
        // would not run.
        sheet->info_page().SetItemText(kIdcInfoWsGroup, "B");
        if (c.damage == folderReadOnly)
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        prompts.Expect(c.message, ui::kIdOk);
        // The result is kept and asserted only after the folder is writable again. An ASSERT
        // failing here at once would leave the test with a read-only folder behind it.
        const bool pressed = Next();
        if (c.damage == folderReadOnly)
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(prompts.done());
        EXPECT_EQ(prompts.shown().back().id, c.message);
        EXPECT_EQ(sheet->stopFlag(), 1);
        EXPECT_EQ(ActiveId(), wizard::kInfoStep);
        // The sheet is still up at this point: the failed Next sets the stop flag, and closing
        // follows later from the event loop.
        EXPECT_TRUE(sheet->isVisible());
        QTest::qWait(50); // the sheet presses its own Cancel once Next has returned
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_EQ(sheet->result(), ui::kIdCancel);
        EXPECT_FALSE(sheet->info_page().UndoWorkspaceCreation()) << "no second undo once stopped";
        sheet.reset();
    }
}

TEST_F(InfoStepFixture, TheSelectionGivesTheStepKind) {
    // A series takes three entries: "Project\SeriesN" names its key, the key's "Name" is the text
    // in the list, and its "Dev" names the section with its devices. "Library", for example, leads
    // to Q3VLIB.OX, from there to DevS, and so shows D1 as its first device.
    host.registry["Project\\Series3"] = "Q3VLIB.OX";
    host.registry["Q3VLIB.OX\\Name"] = "Library";
    host.registry["Q3VLIB.OX\\Dev"] = "DevS";
    host.registry["Project\\Series4"] = "M4J2X.OX";
    host.registry["M4J2X.OX\\Name"] = "M4J2";
    host.registry["M4J2X.OX\\Dev"] = "DevT";
    host.registry["Project\\Series5"] = "EMPTY.OX";
    host.registry["EMPTY.OX\\Name"] = "Empty";
    // An empty "Dev" value gives a series without devices.
    host.registry["EMPTY.OX\\Dev"] = "";
    CNewWSpaceInfoPage& page = Open();
    // The order of the cases matters: "Empty" follows "M4J2", so a device list that was not
    // cleared would still show T1.
    struct Case {
        const char* series;
        int kind;
        const char* device;
    } cases[] = {{"Q3V0", 0, "D1"},
                 {"Library", 1, "D1"},
                 {"M4J2", 3, "T1"},
                 {"Empty", 1, ""},
                 {"Other", 0, "T1"}};
    auto* series = page.ItemAs<QComboBox>(kIdcWizSeries);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        ASSERT_TRUE(sheet->Select(kIdcWizSeries, series->findText(c.series)));
        EXPECT_EQ(page.stepKind(), c.kind);
        EXPECT_EQ(page.ItemText(kIdcWizDevice), c.device)
            << "a series without devices shows none of another's";
    }
    page.CheckButton(kIdcInfoEmpty, 1);
    // The handler is called directly after the box is ticked, and the step kind and the disabled
    // controls follow from it.
    page.OnClickEmpty();
    EXPECT_EQ(page.stepKind(), wizard::kKindEmptyWorkspace);
    for (int id : {kIdcInfoWsGroup, kIdcWizSeries, kIdcWizDevice})
        EXPECT_FALSE(page.Item(id)->isEnabled());
    // The step labels have consecutive ids starting at kIdcStepFirst for step 1, so an offset of 5
    // is step 6 and an offset of 7 is step 8.
    EXPECT_FALSE(page.Item(kIdcStepFirst + 5)->isEnabled()) << "only steps 1 and 8 are on";
    EXPECT_TRUE(page.Item(kIdcStepFirst + 7)->isEnabled());
}

TEST_F(InfoStepFixture, ValuesOfAHundredBytesOrMoreEndTheRegistrationsLists) {
    // Exactly 100 bytes, the shortest length that is refused; the second case uses 99 bytes, the
    // longest that is read.
    const std::string longText(100, 'X');
    struct Case {
        const char* name;
        // An empty string here means that the key is erased, not that it is set to nothing.
        // Erasing Project\Series2 leaves Q3V0 as the only series in the last two cases.
        std::vector<std::pair<std::string, std::string>> values;
        // In the 99-byte case "Long" is listed ahead of Q3V0 and has no "Dev" value, hence no
        // devices. In the case after it the long D2 ends the list, so the valid D3 behind it is
        // not reached.
        std::vector<std::string> series, devices; // of the first series
    } cases[] = {
        {"a long series key ends the series",
         {{"Project\\Series2", longText}},
         {"Q3V0"},
         {"D1", "D2"}},
        {"a 99-byte key is read",
         {{"Project\\Series2", std::string(99, 'K')}, {std::string(99, 'K') + "\\Name", "Long"}},
         {"Long", "Q3V0"},
         {}},
        {"a long device value ends the devices",
         {{"Project\\Series2", ""}, {"DevS\\D2", longText}, {"DevS\\D3", "d3.dvf"}},
         {"Q3V0"},
         {"D1"}},
        {"a long display name reads as none",
         {{"Project\\Series2", ""}, {"Q3V0.OX\\Name", longText}},
         {""},
         {}},
    };
    // Each case starts from this copy, because the changes of one case, erased keys included,
    // would otherwise carry over into the next.
    const auto saved = host.registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.registry = saved;
        for (const auto& [k, v] : c.values) {
            if (v.empty())
                host.registry.erase(k);
            else
                host.registry[k] = v;
        }
        CNewWSpaceInfoPage& page = Open();
        auto* series = page.ItemAs<QComboBox>(kIdcWizSeries);
        std::vector<std::string> names;
        for (int i = 0; i < series->count(); ++i)
            names.push_back(series->itemText(i).toStdString());
        EXPECT_EQ(names, c.series);
        auto* device = page.ItemAs<QComboBox>(kIdcWizDevice);
        std::vector<std::string> devices;
        for (int i = 0; i < device->count(); ++i)
            devices.push_back(device->itemText(i).toStdString());
        EXPECT_EQ(devices, c.devices);
        // The next case must read the changed registry through a newly opened page.
        sheet.reset();
    }
}

TEST_F(InfoStepFixture, AnEmptyWorkspaceGoesStraightToTheSummary) {
    Touch("w/ws.prj", "not touched\r\n");
    CNewWSpaceInfoPage& page = Open();
    // A series and a device are chosen before the box is ticked, so the test also shows that they
    // are ignored for an empty workspace.
    Fill();
    page.CheckButton(kIdcInfoEmpty, 1);
    page.OnClickEmpty();
    ASSERT_TRUE(Next());
    EXPECT_EQ(ActiveId(), wizard::kSummaryStep);
    EXPECT_EQ(sheet->stepKind(), wizard::kKindEmptyWorkspace);
    EXPECT_TRUE(fs::exists(F("ws.prw")));
    // Without a project the file beside the workspace is none of the wizard's business: ws.prj is
    // neither asked about, backed up nor replaced, although its name matches.
    EXPECT_EQ(ws.GetProjectCount(), 0);
    EXPECT_TRUE(page.createdProjectPath().empty());
    EXPECT_EQ(ReadAll(F("ws.prj")), "not touched\r\n");
    EXPECT_FALSE(fs::exists(F("ws.prj.bak")));
}

// A debugger link with nothing behind it but the flag of registered devices.
struct QuietLinkHost : DebuggerLinkHost {
    void DeviceFilesChanged() override {}
    void PostNextLoadModule() override {}
    bool HasCurrentProject() override { return false; }
    bool IsWorkSpaceOpen() override { return false; }
    std::string CurPrjDir() override { return {}; }
    std::string CurPrjTarget() override { return {}; }
    void GetCurPrjDebugger(std::string&, std::string&) override {}
    bool CurPrjDebCpuReset() override { return false; }
    bool CurPrjDebSymReset() override { return false; }
    std::vector<std::string> CurPrjSourceFiles() override { return {}; }
    int CurPrjToolCount() override { return 0; }
    bool IsCurPrjOtherFamily() override { return false; }
    bool IsLibraryProject() override { return false; }
    bool IsToolDialogRunning() override { return false; }
    int EngineState() override { return 0; }
    std::string CurPrjRelatedFile5() override { return {}; }
    std::string InputType5Name() override { return {}; }
    bool ReplaceRelatedFile(const std::string&) override { return false; }
    void BuildThenDebug() override {}
    bool RunDebuggerSettings() override { return false; }
    int ShowMessage(int, const std::vector<std::string>&) override { return 0; }
    void OutputText(std::string_view) override {}
    int OpenFileAtLine(const std::string&, int) override { return 0x100; }
    int DocumentCount() override { return 0; }
    std::vector<std::string> NewestDocumentLines() override { return {}; }
    void MakeNewestDocumentOutput(int) override {}
};

TEST_F(InfoStepFixture, ADeviceRegisteredMeanwhileAppearsWhenTheDeviceListGetsTheFocus) {
    const platform::RuntimeDir rt = platform::open_runtime_dir();
    ASSERT_TRUE(rt.ok()) << rt.error;
    const std::string runtime = rt.path;
    // The process id keeps the endpoints of test runs going on at the same time apart.
    const std::string name = "wizard-test-" + std::to_string(::getpid());
    auto endpoint = platform::BusEndpoint::listen(platform::bus_named_endpoint_path(runtime, name));
    ASSERT_TRUE(endpoint);
    BusDebuggerPlatform linkPlatform(runtime);
    QuietLinkHost linkHost;
    CDebuggerLink link(linkPlatform, linkHost);
    NewWSpaceHooks hooks;
    // The page learns of new devices only through this hook. Taking the flag also clears it, so
    // one registration causes one refresh.
    hooks.takeDevicesRegistered = [&] { return link.TakeDeviceListChanged(); };
    CNewWSpaceInfoPage& page = Open(hooks);
    Fill();
    // The second device is chosen on purpose. A refresh that fell back to the first entry would go
    // unnoticed if D1 were selected.
    ASSERT_TRUE(sheet->Select(kIdcWizDevice, 1));
    ASSERT_EQ(page.ItemText(kIdcWizDevice), "D2");

    // The installer registers D0 and tells the environment so.
    host.registry["DevS\\D0"] = "d0.dvf";
    // The runtime path of the bus tool is put in single quotes for the shell, and the message is
    // addressed to the endpoint name that is already listening.
    const std::string post = "'" + std::string(Q3VBUS_PATH) + "' post --to " + name + " 0x9E0 0 0";
    ASSERT_EQ(std::system(post.c_str()), 0);
    // A message the link does not answer is replied to with 0.
    auto serve = [&](const platform::BusMessage& m, const platform::BusPeer&) {
        return link.OnMessage(m.msg, m.wparam, m.lparam, m.payload).value_or(0);
    };
    // The posting process has already ended; its message waits at the endpoint and is handled
    // here, on the test's own thread. The result 1 is the one message served.
    ASSERT_EQ(endpoint->serve(serve, std::chrono::milliseconds(3000)), 1);
    auto* device = page.ItemAs<QComboBox>(kIdcWizDevice);
    // Handling the message only sets the link's flag. The list still holds D1 and D2.
    EXPECT_EQ(device->count(), 2) << "nothing changes before the list gets the focus";

    sheet->activateWindow();
    // Qt delivers focus to a widget only within the active window, so the sheet is made active
    // before the list is focused and the events are processed.
    QApplication::setActiveWindow(sheet.get());
    device->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // D0, D1 and D2. The new device sorts to the front, which moves D2 from index 1 to 2, so the
    // selection has to be kept by name and not by index.
    ASSERT_EQ(device->count(), 3);
    EXPECT_EQ(device->itemText(0).toStdString(), "D0");
    EXPECT_EQ(page.ItemText(kIdcWizDevice), "D2") << "the chosen device stays chosen";
    EXPECT_FALSE(link.TakeDeviceListChanged()) << "the list took the flag";

    // Another one while the wizard is in the background: it shows when the sheet is active
    // again.
    host.registry["DevS\\D3"] = "d3.dvf";
    ASSERT_EQ(std::system(post.c_str()), 0);
    ASSERT_EQ(endpoint->serve(serve, std::chrono::milliseconds(3000)), 1);
    QEvent activate(QEvent::WindowActivate);
    // The event is sent straight to the sheet and handled before the call returns. The focus does
    // not move here, so the refresh can come only from the activation.
    QApplication::sendEvent(sheet.get(), &activate);
    EXPECT_EQ(device->count(), 4);
    EXPECT_EQ(page.ItemText(kIdcWizDevice), "D2");
}

} // namespace
} // namespace q3v::ide
