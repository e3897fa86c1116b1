// The manager window offscreen on a scratch store: its start state, the selection rules of
// the two lists, the operations and what they leave in the store.
#include "install/devfilereg/installer_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "install/devfilereg/install_wizard.h"

#include "install/devfilereg/change_dir_dlg.h"
#include "install/devfilereg/help_window.h"
#include "install/devfilereg/ide_link.h"
#include "install/devfilereg/installer_app.h"
#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/res/installer_templates.h"
#include "install/devfilereg/run_fixture_for_tests.h"
#include "install/devfilereg/window_link.h"
#include "install/devreg/device_header_for_tests.h"
#include "platform/bus.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"
#include "ui/testing/when_modal.h"
#include "ui/core/services.h"
#include "ui/qt/property_sheet.h"
#include "ui/qt/qt_dispatcher.h"
#include "ui/testing/dialog_script.h"

namespace q3v::install {
namespace {

using testing::InstallerFixture;
using testing::StandInEnvironment;
using testing::device_bytes;

using ui::testing::RunWhenModal;

// Tests prepare the store, the tools and the device files first and call Open last, since they
// expect the window's lists to be filled when Open returns.
class ManagerWindow : public InstallerFixture {
  protected:
    void SetUp() override {
        InstallerFixture::SetUp();
        // The tests compare literal English texts such as tooltips and dialog titles, so the
        // string table is fixed here and Session sets the same language for the window.
        UseInstallerStrings(kEnglish);
        settings = dir.write("devfilereg.ini", "[Options]\r\nRegRoot=2\r\nDFWildCard=D*.*\r\n[Series]\r\n0=Q3V0\r\n");
    }
    InstallerSession Session(const std::string& filter = "") {
        InstallerOptions o;
        o.series_filter = filter;
        InstallerSession s = MakeSession(o, settings);
        // Set after MakeSession so that the language does not depend on what the options or the
        // settings file yield.
        s.language = kEnglish;
        return s;
    }
    std::unique_ptr<CInstallerDlg> Open(const std::string& filter = "") {
        session = Session(filter);
        auto dlg = std::make_unique<CInstallerDlg>(session);
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function
        // returning void and this one returns the window.
        EXPECT_TRUE(dlg->Create());
        QApplication::processEvents(); // its opening has been offered to the script service
        return dlg;
    }
    static bool Enabled(const CInstallerDlg& d, int id) { return d.Item(id)->isEnabled(); }
    // Gives the first column of each row in list order, with "*" after a selected row and a space
    // after each one. Expected strings therefore end in a space: "DEVA* DEVB " means that only the
    // first of two rows is selected.
    static std::string Rows(const DeviceList* list) {
        std::string out;
        for (int r = 0; r < list->ItemCount(); ++r)
            out += list->ItemText(r, 0) + (list->IsSelected(r) ? "*" : "") + " ";
        return out;
    }
    // Writes a device file at `rel` below the scratch folder, creating its parent folders. The
    // lists show `name` from the file's content, not the file name: DA.DEV made with "DEVA" is
    // listed as DEVA.
    void Device(const std::string& rel, const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(dir / rel).parent_path());
        dir.write(rel, device_bytes({0x0102, 0, 0, formats::kCommonChipCode, name}));
    }
    std::string settings;
    InstallerSession session;
    ui::QtDispatcher dispatcher;
};

// A device that is already registered is left out of the source list: with Q3V0A12 in the registry
// only Q3V0B48 and Q3V0C32 remain. Changing a directory needs a registered series, so its button
// is enabled in the second case only.
TEST_F(ManagerWindow, StartsOnKavdevIniWithItsDevicesSelected) {
    struct Case {
        bool registered; // the registry holds a device already
        std::string rows;
        bool move, change_dir;
    };
    const Case cases[] = {
        {false, "Q3V0A12* Q3V0B48* Q3V0C32* ", true, false},
        {true, "Q3V0B48* Q3V0C32* ", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registered);
        // Comes before InstallTools, since the tools have to be set up in the store that the
        // window will read.
        UseFreshStore(c.registered);
        InstallTools();
        WriteKavdev();
        if (c.registered) {
            ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine,
                                               "Software\\KAV Tools\\KAVDEV\\Q3V0.DEV", "Dir", dir / "old"));
            ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine,
                                               "Software\\KAV Tools\\KAVDEV\\Q3V0.DEV", "Q3V0A12", "DQ3V0A12.DEV"));
        }
        auto dlg = Open();
        EXPECT_EQ(dlg->SourceChoice().front(), "KAVDEV.INI");
        EXPECT_EQ(dlg->ItemAs<QComboBox>(kIdcSourceSelect)->currentIndex(), 0);
        EXPECT_EQ(Rows(dlg->source_list()), c.rows);
        // Every visible row is selected at the start, so the hidden list must hold as many
        // selected entries as there are rows. This ties the two lists together, because the
        // operations work from the hidden one.
        EXPECT_EQ(dlg->SelectedEntries(kIdcSourceHidden).size(), dlg->source_list()->ItemCount());
        EXPECT_EQ(Enabled(*dlg, kIdcMove), c.move);
        for (int id : {kIdcRegister, kIdcUnregister, kIdcDeleteFile})
            EXPECT_FALSE(Enabled(*dlg, id)) << id;
        EXPECT_EQ(Enabled(*dlg, kIdcChangeDir), c.change_dir);
        EXPECT_EQ(dlg->Item(kIdcMove)->toolTip().toStdString(), "Shift from KAVDEV.INI to Registry");
        EXPECT_TRUE(dlg->Item(kIdcSourceHidden)->isHidden());
    }
}

// Selecting a row on one side must clear the visible rows and the hidden entries of the other
// side, and switch the buttons over with them.
TEST_F(ManagerWindow, OneSideHasASelectionAtATime) {
    InstallTools();
    WriteKavdev();
    platform::registry_set(platform::RootKey::local_machine, "Software\\KAV Tools\\KAVDEV\\Q3V0.DEV", "Dir", dir / "old");
    platform::registry_set(platform::RootKey::local_machine, "Software\\KAV Tools\\KAVDEV\\Q3V0.DEV", "Q3V0A12", "DQ3V0A12.DEV");
    auto dlg = Open();
    ASSERT_EQ(dlg->registry_list()->ItemCount(), 1);
    dlg->registry_list()->SetSelected(0, true);
    // The source rows were all selected on opening, so the missing stars show that the registry
    // selection cleared them.
    EXPECT_EQ(Rows(dlg->source_list()), "Q3V0B48 Q3V0C32 ");
    EXPECT_TRUE(dlg->SelectedEntries(kIdcSourceHidden).empty());
    EXPECT_EQ(dlg->SelectedEntries(kIdcRegistryHidden), (std::vector<std::string>{"Q3V0  - Q3V0A12"}));
    EXPECT_FALSE(Enabled(*dlg, kIdcMove));
    EXPECT_FALSE(Enabled(*dlg, kIdcRegister));
    EXPECT_TRUE(Enabled(*dlg, kIdcUnregister));
    EXPECT_TRUE(Enabled(*dlg, kIdcDeleteFile));
    // And back: a source row clears the registry side.
    dlg->source_list()->SetSelected(1, true);
    EXPECT_EQ(Rows(dlg->registry_list()), "Q3V0A12 ");
    EXPECT_TRUE(dlg->SelectedEntries(kIdcRegistryHidden).empty());
    EXPECT_FALSE(Enabled(*dlg, kIdcUnregister));
    EXPECT_TRUE(Enabled(*dlg, kIdcMove));
    // A hidden entry starts with the series the device is listed under, which need not match the
    // device name: Q3V0C32 belongs to Q3V1 here.
    EXPECT_EQ(dlg->SelectedEntries(kIdcSourceHidden), (std::vector<std::string>{"Q3V1  - Q3V0C32"}));
}

TEST_F(ManagerWindow, DoubleClickOnAFolderRowRegistersOnlyTheSelectedRows) {
    InstallTools();
    Device("files/DA.DEV", "DEVA");
    Device("files/DB.DEV", "DEVB");
    Device("files/DC.DEV", "DEVC");
    ui::ScriptedFolderChooser folders;
    folders.Answer(dir / "files");
    auto dlg = Open();
    dlg->OnBrowse();
    EXPECT_EQ(dlg->SourceChoice().back(), dir / "files");
    // Rows read from a folder start unselected, unlike the KAVDEV.INI rows at opening.
    EXPECT_EQ(Rows(dlg->source_list()), "DEVA DEVB DEVC ");
    dlg->source_list()->SetSelected(0, true);
    dlg->source_list()->SetSelected(2, true);
    EXPECT_TRUE(Enabled(*dlg, kIdcRegister));
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    // The prompts are expected in this order. Message 10 comes once although two files are
    // registered, and an unexpected prompt would fail the test through the callback above.
    prompts.Expect(kMsgRegisterSelected, ui::kIdOk).Expect(10, ui::kIdOk);
    StandInEnvironment env(runtime);
    // The double click lands on DEVC, but the operation works through the whole selection, so DEVA
    // is registered as well and the unselected DEVB is not.
    emit dlg->source_list()->itemDoubleClicked(dlg->source_list()->topLevelItem(2), 0);
    EXPECT_TRUE(prompts.done());
    // One notice reaches the environment for the whole operation, not one for each file.
    EXPECT_EQ(env.Take().size(), 1u);
    EXPECT_EQ(Rows(dlg->registry_list()), "DEVA DEVC ");
    // The folder is still the source; the registered files were copied into the series folder.
    EXPECT_EQ(dlg->ItemAs<QComboBox>(kIdcSourceSelect)->currentText().toStdString(), dir / "files");
    EXPECT_EQ(Rows(dlg->source_list()), "DEVA DEVB DEVC ");
    EXPECT_EQ(Tree("Tools"), "Tools/DEV/\nTools/DEV/DA.DEV\nTools/DEV/DC.DEV\n");
}

TEST_F(ManagerWindow, BrowseCancelledListsThePreviousSourceAgain) {
    InstallTools();
    WriteKavdev();
    Device("files/DA.DEV", "DEVA");
    ui::ScriptedFolderChooser folders;
    // The empty second answer stands for a cancelled chooser.
    folders.Answer(dir / "files").Answer("");
    auto dlg = Open();
    dlg->OnBrowse();
    EXPECT_EQ(Rows(dlg->source_list()), "DEVA ");
    dlg->ItemAs<QComboBox>(kIdcSourceSelect)->setCurrentIndex(0);
    // Setting the index from code does not count as the user's choice, so the test calls
    // SelectSource itself to make KAVDEV.INI the listed source.
    dlg->SelectSource();
    // The box now points at the folder, but without SelectSource the source last listed is still
    // KAVDEV.INI. Cancelling must return to that one, index 0, and not stay at index 1.
    dlg->ItemAs<QComboBox>(kIdcSourceSelect)->setCurrentIndex(1);
    dlg->OnBrowse(); // cancelled: back to KAVDEV.INI
    EXPECT_EQ(dlg->ItemAs<QComboBox>(kIdcSourceSelect)->currentIndex(), 0);
    // The rows come back unselected; only the window's opening selected them.
    EXPECT_EQ(Rows(dlg->source_list()), "Q3V0A12 Q3V0B48 Q3V0C32 ");
    ASSERT_EQ(folders.requests().size(), 2u);
    EXPECT_EQ(folders.requests()[0].start, std::getenv("HOME")); // two entries or fewer
    EXPECT_EQ(folders.requests()[0].title, "Select a folder where Device File exists.");
    // KAVDEV.INI and the one chosen folder; the cancelled browse added no entry.
    EXPECT_EQ(dlg->SourceChoice().size(), 2u);
}

TEST_F(ManagerWindow, DroppedFilesRegisterInDropOrderUntilACancel) {
    InstallTools();
    Device("drop/DC.DEV", "DEVC");
    Device("drop/DA.DEV", "DEVA");
    dir.write("drop/NOTE.TXT", "not a device file");
    Device("drop/DB.DEV", "DEVB");
    auto dlg = Open();
    StandInEnvironment env(runtime);
    {
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        prompts.Expect(kMsgRegisterSelected, ui::kIdOk).Expect(10, ui::kIdOk);
        // The paths are deliberately not in alphabetical order, so a sorted registration would
        // show up in the store and in the list.
        dlg->DropFiles({dir / "drop/DC.DEV", dir / "drop/DA.DEV", dir / "drop/DB.DEV"});
        EXPECT_TRUE(prompts.done());
    }
    EXPECT_EQ(Store().find("DEVC=DC.DEV") < Store().find("DEVA=DA.DEV"), true);
    EXPECT_EQ(Rows(dlg->registry_list()), "DEVC DEVA DEVB ");
    UseFreshStore(9);
    // The first round copied device files below the root folder, so it is removed along with the
    // store before the tools are set up again.
    std::filesystem::remove_all(root_dir);
    InstallTools();
    dlg = Open();
    {
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        // DC.DEV is registered with message 10, then NOTE.TXT brings up message 9. Cancelling
        // there keeps DEVC and stops the run before DB.DEV is reached.
        prompts.Expect(kMsgRegisterSelected, ui::kIdOk).Expect(10, ui::kIdOk).Expect(9, ui::kIdCancel);
        dlg->DropFiles({dir / "drop/DC.DEV", dir / "drop/NOTE.TXT", dir / "drop/DB.DEV"});
        EXPECT_TRUE(prompts.done());
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the path and a blank line.
        EXPECT_EQ(prompts.shown()[2].text.rfind(dir / "drop/NOTE.TXT\n\nNot the correct Device File.", 0), 0u);
    }
    EXPECT_EQ(Rows(dlg->registry_list()), "DEVC ");
    // A drop cancelled at the question changes nothing and tells nobody.
    {
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        prompts.Expect(kMsgRegisterSelected, ui::kIdCancel);
        dlg->DropFiles({dir / "drop/DB.DEV"});
    }
    // The full drop and the partly cancelled one gave one notice each; the drop refused at the
    // question gave none.
    EXPECT_EQ(env.Take().size(), 2u);
}

TEST_F(ManagerWindow, TheListsShowWhatTheWizardInstalled) {
    InstallTools();
    const std::string setup = WriteOnePartMedium("disk");
    auto dlg = Open();
    // The user types the setup file's path and goes through the pages.
    bool driven = false;
    // OnInstall blocks while the wizard is modal, so the steps that drive it have to be registered
    // beforehand.
    RunWhenModal<CInstall>([&](CInstall& wizard) {
        auto* edit = wizard.page_src.ItemAs<QLineEdit>(kIdcSetupPath);
        edit->setText(QString::fromStdString(setup));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(wizard.PressButton(ui::kIdWizNext)) << i;
        EXPECT_EQ(wizard.page_finish.ItemText(kIdcVersionLabel),
                  "Installation completed. When select [Finish], program finishes.");
        // Captured by reference, this proves after OnInstall that the wizard really opened and
        // that Finish was accepted.
        driven = wizard.PressButton(ui::kIdWizFinish);
    });
    StandInEnvironment env(runtime);
    dlg->OnInstall();
    EXPECT_TRUE(driven);
    EXPECT_EQ(Rows(dlg->registry_list()), "Q3V0A12 ");
    EXPECT_EQ(dlg->registry_list()->ItemText(0, 3), root_dir + "/DEV");
    EXPECT_TRUE(Enabled(*dlg, kIdcChangeDir));
    EXPECT_EQ(env.Take().size(), 1u);
}

TEST_F(ManagerWindow, AllInTheChangeDirectoryDialogProposesTheRootsDeviceFolder) {
    InstallTools();
    platform::registry_set(platform::RootKey::local_machine, "Software\\KAV Tools\\KAVDEV\\Q3V0.DEV", "Dir", dir / "old");
    platform::registry_set(platform::RootKey::local_machine, "Software\\KAV Tools\\KAVDEV\\Q3V1.DEV", "Dir", dir / "old1");
    CChangeDirDlg dlg(platform::RootKey::local_machine, kEnglish);
    ASSERT_TRUE(dlg.Create());
    auto* series = dlg.ItemAs<QComboBox>(kIdcSeries);
    ASSERT_EQ(series->count(), 3);
    EXPECT_EQ(series->itemText(0).toStdString(), "All");
    EXPECT_EQ(series->itemText(2).toStdString(), "Q3V1");
    // "All" proposes the DEV folder under the root even though both series have folders of their
    // own in the registry.
    EXPECT_EQ(dlg.ItemText(kIdcDirectory), root_dir + "/DEV");
    series->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit series->activated(1); // as the user's choice
    EXPECT_EQ(dlg.ItemText(kIdcDirectory), dir / "old");
    series->setCurrentIndex(0);
    emit series->activated(0);
    EXPECT_EQ(dlg.ItemText(kIdcDirectory), root_dir + "/DEV");
}

TEST_F(ManagerWindow, EnterDoesNotCloseTheWindow) {
    InstallTools();
    auto dlg = Open();
    dlg->show();
    for (int id : {1, static_cast<int>(kIdcInstall), static_cast<int>(kIdcSourceSelect)}) {
        dlg->Item(id)->setFocus();
        QTest::keyClick(dlg->Item(id), Qt::Key_Return);
        // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them
        // separately, so both are tried on each control.
        QTest::keyClick(dlg->Item(id), Qt::Key_Enter);
        EXPECT_TRUE(dlg->isVisible()) << id;
    }
}

TEST_F(ManagerWindow, HelpOpensTheContentsPageBesideTheProgram) {
    InstallTools();
    ui::RecordingHelp help;
    auto dlg = Open();
    ASSERT_TRUE(dlg->Press(kIdcHelp));
    ASSERT_EQ(help.requests().size(), 1u);
    EXPECT_EQ(help.requests()[0].topic, "index.html");
    // The help page is found from the program's path: its folder, /opt/q3v0/bin, followed by
    // help/devfilereg/index.html.
    InstallHelpWindow("/opt/q3v0/bin/devfilereg");
    EXPECT_EQ(HelpContentsPage(), "/opt/q3v0/bin/help/devfilereg/index.html");
}

TEST_F(ManagerWindow, NoToolsShowsMessage11AndCloses) {
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    prompts.Expect(kMsgNoTools, ui::kIdOk);
    session = Session();
    CInstallerDlg dlg(session);
    // InstallTools was not called, so the window shows its message and ends the modal loop by
    // itself with Cancel.
    EXPECT_EQ(dlg.DoModal(), ui::kIdCancel);
    EXPECT_FALSE(dlg.Item(kIdcInstall)->isEnabled());
    EXPECT_TRUE(prompts.done());
}

TEST_F(ManagerWindow, TheEnvironmentsRaiseRequestBringsTheShownWindowBack) {
    InstallTools();
    EXPECT_FALSE(RaiseRunningInstaller()); // no window: the environment starts the program
    auto dlg = Open();
    ShownWindowLink link(dlg.get());
    ASSERT_TRUE(link.listening());
    dlg->hide();
    EXPECT_TRUE(RaiseRunningInstaller());
    // The request is answered through the event loop, so the window may appear later than the call
    // returns. qWait keeps events running, for up to about half a second.
    for (int i = 0; i < 50 && !dlg->isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(dlg->isVisible());
}

} // namespace
} // namespace q3v::install
