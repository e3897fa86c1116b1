// The wizard's project step offscreen on a real workspace (group G with project p of the
// series Q3V0, device D1): an existing group fixes series and device, every group check
// (E1418, E1419 at the 21st project, E1425 at the 129th group) and E1424 refuse before any
// file is touched, a replaced project file survives as its backup and comes back on
// Cancel, Back and Next without a change create nothing again, and a failing restore makes
// the sheet cancel itself.
#include "ide/project/windows/new_wspace_prj_page.h"

#include "ide/project/windows/testing_wizard_fixture.h"
#include "ide/util/file_util.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <filesystem>

namespace q3v::ide {
namespace {

using dialogtest::ReadAll;

// The files of a folder whose names begin with `prefix`.
int CountPrefixed(const std::string& folder, const std::string& prefix) {
    int n = 0;
    // Only direct entries are visited, and each match adds 1 through the bool. A folder that
    // doesn't exist makes the iterator throw, which fails the test instead of counting 0.
    for (const auto& e : std::filesystem::directory_iterator(folder))
        n += e.path().filename().string().starts_with(prefix);
    return n;
}

// Drives the page through its sheet's buttons and its own SetItemText and Select, so the handlers
// run as they would for a user.
struct PrjStepFixture : dialogtest::ProjectWizardFixture {
    void SetUp() override {
        ProjectWizardFixture::SetUp();
        // With this folder in place, Next asks no kQ2011 for P("n");
        // ARelativeFolderLiesInTheWorkspaceFolder shows that question for a folder that doesn't
        // exist yet.
        std::filesystem::create_directories(dir / "n");
    }
    // Without a group nothing is preselected. A test may open several sheets, one after the other,
    // on the same workspace.
    std::unique_ptr<CNewWSpaceSheet> Sheet(const char* group = nullptr) {
        return ProjectSheet(group);
    }
    // Types the step's texts as the user does (the group through its edit field).
    void Type(CNewWSpaceSheet& s, const std::string& group, const std::string& name,
              const std::string& folder, const std::string& title = "") {
        // The page's SetItemText override raises the change notifications, so typing the group
        // already sets or frees the series and device lists. An omitted title is typed as an empty
        // text, which lets the file's title take its place.
        CNewWSpacePrjPage& page = s.prj_page();
        page.SetItemText(kIdcPrjGroup, group);
        page.SetItemText(kIdcPrjName, name);
        page.SetItemText(kIdcPrjFolder, folder);
        page.SetItemText(kIdcPrjTitle, title);
    }
    std::string Combo(CNewWSpaceSheet& s, int id) { return s.prj_page().ItemText(id); }
    bool Enabled(CNewWSpaceSheet& s, int id) { return s.prj_page().Item(id)->isEnabled(); }
};

TEST_F(PrjStepFixture, AnExistingGroupFixesSeriesAndDevice) {
    // H gets another series and device than G, so a selection left over from the other group would
    // show up in the checks below.
    AddProject("q", "H", "Q", "OTHER.OX", "T1");
    ws.SetActiveProjectByPath(P("p/p.prj"), kSwitchUser);
    auto sheet = Sheet();
    CNewWSpacePrjPage& page = sheet->prj_page();
    EXPECT_EQ(page.ItemText(kIdcPrjWorkspace), P("w.prw"));
    EXPECT_EQ(page.ItemText(kIdcPrjFolder), CFileUtil::RemoveBackslash(P("")))
        << "the workspace folder to begin with";
    auto* groups = page.ItemAs<QComboBox>(kIdcPrjGroup);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->itemText(0).toStdString(), "G") << "the workspace's order";
    EXPECT_EQ(groups->itemText(1).toStdString(), "H");
    EXPECT_EQ(sheet->wizard_buttons(), 0u) << "no name yet";

    // The override sends kCbnSelChange, which leads to SelectGroup(1); both "Other" and "T1" are
    // found, so both lists are locked.
    ASSERT_TRUE(page.Select(kIdcPrjGroup, 1));
    EXPECT_EQ(Combo(*sheet, kIdcWizSeries), "Other");
    EXPECT_EQ(Combo(*sheet, kIdcWizDevice), "T1");
    EXPECT_FALSE(Enabled(*sheet, kIdcWizSeries));
    EXPECT_FALSE(Enabled(*sheet, kIdcWizDevice));
    // Typing a new group frees them; typing an existing one fixes them again.
    page.SetItemText(kIdcPrjGroup, "Brand new");
    // "Brand new" isn't in the list, so SelectGroup gets -1 and only frees the lists.
    EXPECT_TRUE(Enabled(*sheet, kIdcWizSeries));
    EXPECT_TRUE(Enabled(*sheet, kIdcWizDevice));
    page.SetItemText(kIdcPrjGroup, "G");
    EXPECT_EQ(Combo(*sheet, kIdcWizSeries), "Q3V0");
    EXPECT_EQ(Combo(*sheet, kIdcWizDevice), "D1");
    EXPECT_FALSE(Enabled(*sheet, kIdcWizDevice));
    // The folder was preset to the workspace folder and G supplied series and device, so the name
    // is the last thing Next waits for. It needs no ".prj" here, as the button only tests for
    // emptiness.
    page.SetItemText(kIdcPrjName, "n");
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizNext));
    page.SetItemText(kIdcPrjFolder, "");
    EXPECT_EQ(sheet->wizard_buttons(), 0u) << "no folder";

    // The group the command preselects is chosen when the step opens.
    auto preset = Sheet("H");
    // The preset passes through projectGroup() into group_ when the dialog is initialised, and
    // OnSetActive then selects it.
    EXPECT_EQ(Combo(*preset, kIdcPrjGroup), "H");
    EXPECT_EQ(Combo(*preset, kIdcWizSeries), "Other");
    EXPECT_FALSE(Enabled(*preset, kIdcWizSeries));
}

TEST_F(PrjStepFixture, ADeviceRegisteredMeanwhileAppearsWhenTheDeviceListGetsTheFocus) {
    bool registered = false;
    NewWSpaceHooks hooks;
    // std::exchange answers true once and resets the flag, so each announcement is taken by a
    // single query. The flag is captured by reference and is declared before the sheet, so it
    // outlives it.
    hooks.takeDevicesRegistered = [&registered] { return std::exchange(registered, false); };
    auto sheet = ProjectSheet(nullptr, hooks);
    CNewWSpacePrjPage& page = sheet->prj_page();
    page.Select(kIdcWizSeries, page.ItemAs<QComboBox>(kIdcWizSeries)->findText("Q3V0"));
    page.Select(kIdcWizDevice, 1);
    ASSERT_EQ(page.ItemText(kIdcWizDevice), "D2");
    // Puts a third device into the host's registry without announcing it through the hook.
    host.registry["DevS\\D0"] = "d0.dvf";
    page.OnCommand(kIdcWizDevice, ui::kCbnSetFocus);
    // The hook still answers false, so the focus leaves the list at its two devices although the
    // registry holds three.
    EXPECT_EQ(page.ItemAs<QComboBox>(kIdcWizDevice)->count(), 2) << "not told yet";
    registered = true;
    page.OnCommand(kIdcWizDevice, ui::kCbnSetFocus);
    EXPECT_EQ(page.ItemAs<QComboBox>(kIdcWizDevice)->count(), 3);
    // Compared by text, because a new entry may shift the index of the chosen device.
    EXPECT_EQ(page.ItemText(kIdcWizDevice), "D2") << "the device chosen before stays";
    // A device that went away leaves no selection, and Next off.
    page.SetItemText(kIdcPrjName, "n");
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizNext));
    host.registry.erase("DevS\\D2");
    registered = true;
    // The rebuilt list no longer has D2, so the selection is empty; the page's RefreshDevices then
    // recomputes the buttons, and Next goes off although name and folder are filled.
    page.OnCommand(kIdcWizDevice, ui::kCbnSetFocus);
    EXPECT_EQ(page.ItemText(kIdcWizDevice), "");
    EXPECT_EQ(sheet->wizard_buttons(), 0u);
}

TEST_F(PrjStepFixture, GroupChecksRefuseBeforeTheReplacedFileIsTouched) {
    // One refused Next: setup changes the workspace or the registry before the sheet opens, and
    // either function may be null. The rest is what to type, the one message expected with its
    // arguments, and the control that gets the focus.
    struct Case {
        const char* what;
        std::function<void(PrjStepFixture&)> setup;
        std::function<void(CNewWSpaceSheet&)> choose; // after the texts are typed
        std::string group, name, folder;
        int message;
        std::vector<std::string> args;
        int focus;
    };
    // The cases build on each other: the group G fills up first, then the group Z loses its
    // device, then the workspace reaches its last group.
    const Case cases[] = {
        {"the 21st project of a group",
         [](PrjStepFixture& f) {
             // Adds 19 projects to the one G has from the start, which makes 20; the project typed
             // below would be the 21st.
             for (int i = 1; i < 20; ++i)
                 f.AddProject("g" + std::to_string(i), "G", "g");
         },
         nullptr,
         "G",
         "n.prj",
         P("n"),
         msg::kE1419,
         {"G"},
         kIdcPrjGroup},
        {"a project the workspace holds already",
         nullptr,
         nullptr,
         "H",
         "p",
         P("p"),
         msg::kE1424,
         {P("p/p.prj")},
         kIdcPrjName},
        {"a group whose device is no longer registered, another device chosen",
         [](PrjStepFixture& f) {
             // The project is added while D1 is still registered, and the device is taken away
             // afterwards. Z therefore keeps the name of a device that the list can no longer
             // offer.
             f.AddProject("z", "Z", "Z", "Q3V0.OX", "D1");
             f.host.registry.erase("DevS\\D1");
         },
         [](CNewWSpaceSheet& s) {
             // The group's device is gone: its selection is cleared and the lists are free.
             EXPECT_EQ(s.prj_page().ItemText(kIdcWizDevice), "");
             EXPECT_TRUE(s.prj_page().Item(kIdcWizDevice)->isEnabled());
             // Chooses from the devices still registered, so the selection differs from the D1
             // stored in Z's project and CheckGroup refuses it.
             s.prj_page().Select(kIdcWizDevice, 0);
         },
         "Z",
         "n",
         P("n"),
         msg::kE1418,
         {P("n/n.prj")},
         kIdcPrjGroup},
        {"a 129th group",
         [](PrjStepFixture& f) {
             // Counts the workspace's groups instead of i, because the cases before have left some
             // there. These groups have no projects, yet they count towards the limit.
             for (int i = 1; f.ws.GetSystemCount() < kMaxSystems; ++i)
                 f.ws.AddSystem("S" + std::to_string(i));
         },
         nullptr,
         "New",
         "n",
         P("n"),
         msg::kE1425,
         {},
         kIdcPrjGroup},
        {"no group typed: the workspace file's title is a 129th group too",
         nullptr,
         nullptr,
         "",
         "n",
         P("n"),
         msg::kE1425,
         {},
         kIdcPrjGroup},
    };
    // The sheet is new for each case, but the workspace, the registry and the files carry over, so
    // the order of the table matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.setup) c.setup(*this);
        // Completes the name as the page does, to get the path it will try to create: "p" in
        // P("p") becomes the registered p/p.prj, while "n.prj" stays as it is.
        const std::string target =
            CFileUtil::AppendPath(c.folder, c.name.ends_with(".prj") ? c.name : c.name + ".prj");
        // For these cases n/n.prj is the target, so a file to replace exists. If the group were
        // checked too late, kQ2402 would appear first and the backup would be made. The kE1424
        // case targets the project file of G instead, which must keep its content.
        if (c.message != msg::kE1424) dir.write("n/n.prj", "old project");
        const std::string before = ReadAll(target);
        const int projects = ws.GetProjectCount();
        auto sheet = Sheet();
        Type(*sheet, c.group, c.name, c.folder);
        // Has to follow the typing, because typing the group sets the series and device and would
        // overwrite an earlier choice.
        if (c.choose) c.choose(*sheet);
        // The callback turns a complaint of the script into a test failure.
        ui::ScriptedPrompts prompts([](const std::string& f) { ADD_FAILURE() << f; });
        prompts.Expect(c.message, ui::kIdOk);
        // The press succeeds although the page refuses to leave; that the step stays is proved by
        // the active page below.
        EXPECT_TRUE(sheet->PressButton(ui::kIdWizNext));
        EXPECT_TRUE(prompts.done());
        ASSERT_EQ(prompts.shown().size(), 1u) << "no Q2402 before a refused group";
        EXPECT_EQ(prompts.shown()[0].args, c.args);
        EXPECT_EQ(sheet->GetActivePage(), &sheet->prj_page()) << "the step stays";
        // There may be no focus widget at all, and the focus check is then skipped.
        if (QWidget* focus = QApplication::focusWidget()) {
            QWidget* want = sheet->prj_page().Item(c.focus);
            // The focus may be on a child of the control, such as the edit field inside the
            // group's combo box.
            EXPECT_TRUE(focus == want || want->isAncestorOf(focus))
                << "the focus on the control concerned";
        }
        EXPECT_FALSE(sheet->prj_page().created());
        EXPECT_EQ(ws.GetProjectCount(), projects);
        EXPECT_EQ(ReadAll(target), before);
        // No ".bak" means that BackupExistingFile was never reached.
        EXPECT_FALSE(std::filesystem::exists(target + ".bak"));
    }
}

TEST_F(PrjStepFixture, AReplacedProjectFileKeepsItsBackupAndCancelPutsBothBack) {
    const std::string prj = dir.write("n/n.prj", "old project");
    // An older ".bak" is there too, so replacing the project has to preserve two files: the
    // project file and its previous backup.
    dir.write("n/n.prj.bak", "older backup");
    {
        // No to Q2402: nothing happens.
        auto sheet = Sheet();
        Type(*sheet, "New", "n", P("n"), "Title");
        ui::ScriptedPrompts prompts([](const std::string& f) { ADD_FAILURE() << f; });
        // The group has passed its checks by now, so the question appears. No leads to Refuse with
        // id 0, which shows no second message, and neither file changes.
        prompts.Expect(msg::kQ2402, ui::kIdNo);
        sheet->PressButton(ui::kIdWizNext);
        EXPECT_EQ(sheet->GetActivePage(), &sheet->prj_page());
        EXPECT_EQ(ReadAll(prj), "old project");
        EXPECT_EQ(ReadAll(prj + ".bak"), "older backup");
    }
    auto sheet = Sheet();
    Type(*sheet, "New", "n", P("n"), "Title");
    ui::ScriptedPrompts prompts([](const std::string& f) { ADD_FAILURE() << f; });
    prompts.Expect(msg::kQ2402, ui::kIdYes);
    EXPECT_TRUE(sheet->PressButton(ui::kIdWizNext));
    EXPECT_TRUE(prompts.done());
    // The question names the same path twice, since the page passes prjPath for both arguments.
    EXPECT_EQ(prompts.shown()[0].args, (std::vector<std::string>{prj, prj}));
    CNewWSpacePrjPage& page = sheet->prj_page();
    ASSERT_TRUE(page.created());
    EXPECT_EQ(sheet->GetActivePage(), &sheet->src_page()) << "a Q3V series goes on to the sources";
    EXPECT_EQ(page.createdProjectPath(), prj);
    const CPrjEntry* entry = ws.FindProjectByPath(prj);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->systemName, "New");
    EXPECT_EQ(entry->data.GetTitle(), "Title");
    EXPECT_EQ(entry->data.GetSeriesName(), "Other") << "the first series of the sorted list";
    EXPECT_EQ(entry->data.GetDevice(), "T1");
    EXPECT_EQ(ws.GetCurPrjFilePath(), prj) << "the later steps ask the new project";
    // Three files now exist: the new project, the replaced one as ".bak" and the older backup
    // under a temporary name beginning with "Orv".
    EXPECT_EQ(ReadAll(prj + ".bak"), "old project");
    EXPECT_EQ(CountPrefixed(P("n"), "Orv"), 1) << "the older backup waits in a temporary file";
    EXPECT_NE(ReadAll(prj), "old project");

    // Cancel runs UndoProjectCreation: the entry leaves the workspace first, then both files get
    // their old contents and the temporary one disappears. The entry pointer taken above must not
    // be used after this.
    sheet->PressButton(ui::kIdCancel);
    EXPECT_EQ(ws.FindProjectByPath(prj), nullptr);
    EXPECT_FALSE(ws.HasSystem("New")) << "the group goes with its only project";
    EXPECT_EQ(ReadAll(prj), "old project");
    EXPECT_EQ(ReadAll(prj + ".bak"), "older backup");
    EXPECT_EQ(CountPrefixed(P("n"), "Orv"), 0);
    // The mark was clear before the creation, and wasModified_ brings that state back after the
    // removal.
    EXPECT_FALSE(ws.IsModified()) << "nothing of the workspace changed";
}

TEST_F(PrjStepFixture, AfterFinishOnlyTheTemporaryFileOfTheOlderBackupGoes) {
    const std::string prj = dir.write("n/n.prj", "old project");
    dir.write("n/n.prj.bak", "older backup");
    auto sheet = Sheet();
    Type(*sheet, "New", "n", P("n"));
    ui::ScriptedPrompts prompts([](const std::string& f) { ADD_FAILURE() << f; });
    prompts.Expect(msg::kQ2402, ui::kIdYes);
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_EQ(CountPrefixed(P("n"), "Orv"), 1);
    // Called directly instead of through Finish, so only the effect of this method is tested: the
    // temporary file goes, while the ".bak" and the new project remain.
    sheet->prj_page().DeleteBackupTempFile();
    EXPECT_EQ(CountPrefixed(P("n"), "Orv"), 0);
    EXPECT_EQ(ReadAll(prj + ".bak"), "old project") << "the backup stays";
    EXPECT_NE(ws.FindProjectByPath(prj), nullptr);
}

TEST_F(PrjStepFixture, BackAndNextCreateAgainOnlyAfterAChange) {
    auto sheet = Sheet();
    // n/n.prj doesn't exist yet and its folder does, so Next asks nothing and no prompts need to
    // be scripted.
    Type(*sheet, "G", "n", P("n"), "one");
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    const std::string prj = P("n/n.prj");
    // Kept to compare identity: if the unchanged Next below created the project again, it would
    // have to remove this entry first.
    const CPrjEntry* first = ws.FindProjectByPath(prj);
    ASSERT_NE(first, nullptr);
    // Counted after the first creation, so an equal count at the end means that the second project
    // replaced the first instead of joining it.
    const int projects = ws.GetProjectCount();
    EXPECT_EQ(*first->systemName, "G");

    ASSERT_TRUE(sheet->PressButton(ui::kIdWizBack));
    ASSERT_EQ(sheet->GetActivePage(), &sheet->prj_page())
        << "Back from the sources of a Q3V series";
    EXPECT_EQ(sheet->prj_page().ItemText(kIdcPrjTitle), "one") << "the texts come back";
    EXPECT_EQ(sheet->prj_page().ItemText(kIdcPrjGroup), "G");
    EXPECT_FALSE(sheet->prj_page().Item(kIdcWizSeries)->isEnabled());
    // The page now shows "n.prj", the completed name, which equals name_; with the other values
    // equal too, CreateNewProject isn't called.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    EXPECT_EQ(ws.FindProjectByPath(prj), first) << "nothing changed: not created again";

    ASSERT_TRUE(sheet->PressButton(ui::kIdWizBack));
    // A different title alone is enough to make OnWizardNext undo and create again. The entry
    // behind first is removed by that, so only second is read afterwards.
    sheet->prj_page().SetItemText(kIdcPrjTitle, "two");
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    const CPrjEntry* second = ws.FindProjectByPath(prj);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->data.GetTitle(), "two");
    EXPECT_EQ(ws.GetProjectCount(), projects) << "the first one was removed";
}

TEST_F(PrjStepFixture, ARelativeFolderLiesInTheWorkspaceFolder) {
    auto sheet = Sheet();
    Type(*sheet, "", "x", "sub/dir");
    ui::ScriptedPrompts prompts([](const std::string& f) { ADD_FAILURE() << f; });
    // sub/dir doesn't exist yet, so the folder check asks about it; the argument shows that the
    // relative text has been resolved against the workspace folder by then.
    prompts.Expect(msg::kQ2011, ui::kIdYes);
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(prompts.shown()[0].args, std::vector<std::string>{P("sub/dir")});
    EXPECT_EQ(sheet->prj_page().projectFolder(), P("sub/dir"));
    EXPECT_EQ(sheet->prj_page().projectFileName(), "x.prj");
    const CPrjEntry* e = ws.FindProjectByPath(P("sub/dir/x.prj"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(*e->systemName, "w") << "no group typed: the workspace file's title";
    EXPECT_EQ(e->data.GetTitle(), "x") << "no title typed: the file's title";

    // A folder that climbs above the root cannot be had.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizBack));
    std::string up;
    // Makes 40 steps up, more than the workspace folder is deep. The text has 121 bytes with its
    // "x", or 122 with a separator, so the length check lets it through for a workspace folder of
    // up to 133 bytes and the path itself is what gets refused.
    for (int i = 0; i < 40; ++i)
        up += "../";
    sheet->prj_page().SetItemText(kIdcPrjFolder, up + "x");
    prompts.Expect(msg::kE1025, ui::kIdOk);
    sheet->PressButton(ui::kIdWizNext);
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(sheet->GetActivePage(), &sheet->prj_page());
}

TEST_F(PrjStepFixture, AFailingRestoreStopsTheWizard) {
    const std::string prj = dir.write("n/n.prj", "old project");
    auto sheet = Sheet();
    Type(*sheet, "New", "n", P("n"));
    ui::ScriptedPrompts prompts([](const std::string& f) { ADD_FAILURE() << f; });
    // No older backup exists in this test, so the only copy of the replaced file is n.prj.bak.
    prompts.Expect(msg::kQ2402, ui::kIdYes);
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_TRUE(sheet->prj_page().created());
    // The backup disappears behind the wizard's back: it cannot be put back.
    std::filesystem::remove(prj + ".bak");
    // Back undoes nothing, so the lost backup isn't noticed yet.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizBack));
    // The change forces a new creation, whose first act is the undo; RestoreBackup fails there and
    // shows kF0301 before anything new is made.
    sheet->prj_page().SetItemText(kIdcPrjTitle, "changed");
    prompts.Expect(msg::kF0301, ui::kIdOk);
    sheet->PressButton(ui::kIdWizNext);
    EXPECT_TRUE(prompts.done());
    // Takes the last prompt, because kQ2402 from the first Next is still in the list.
    EXPECT_EQ(prompts.shown().back().args, (std::vector<std::string>{prj + ".bak", prj}));
    EXPECT_EQ(sheet->stopFlag(), 1);
    // The stop flag makes it return at once, without another attempt at the restore or another
    // message.
    EXPECT_FALSE(sheet->prj_page().UndoProjectCreation()) << "no further undo";
    // The cancel is posted, not run inside Next, so the event loop has to turn before the sheet
    // closes; QTRY_VERIFY keeps it running while it waits.
    QTRY_VERIFY(!sheet->isVisible());
    EXPECT_EQ(sheet->result(), ui::kIdCancel) << "the sheet cancelled itself";
}

} // namespace
} // namespace q3v::ide
