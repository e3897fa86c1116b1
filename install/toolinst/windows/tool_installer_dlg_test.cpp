// The installer's dialog offscreen on a scratch medium: the product tree and its check
// rules, the sizes, the destination's space from a faked file system, the explanations, the
// device search, the tools-only variant and the Install rule.
#include "install/toolinst/windows/tool_installer_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "install/toolinst/disk_space.h"
#include "install/toolinst/windows/about_dlg.h"
#include "install/toolinst/windows/device_search_dlg.h"
#include "install/toolinst/windows/res/toolinst_templates.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"
#include "ui/testing/when_modal.h"

namespace q3v::toolinst {
namespace {

// Package 1: a chain of four products (the last without size); package 2, all unselected:
// a parent with two children. Two device-file packages share the device Q3V0B48.
const char* kInstallIni =
    "[CD]\r\nBASE=Q3V0 Tools\r\nDEVFILEREG=devfilereg\r\nTK=1\r\n"
    "[Package]\r\n1 tools\r\n2 debugger\r\n"
    "[Package1]\r\nPath=TOOLS\r\nMenu=1\r\n"
    "[Product1_0]\r\nProduct=Compiler\r\nFileSize=1500000\r\nSubProduct=1\r\n"
    "Explain0=The C compiler\r\nExplain1=and its assembler\r\n"
    "[Product1_1]\r\nProduct=Libraries\r\nFileSize=20000\r\nPProduct=0\r\nSubProduct=2\r\n"
    "[Product1_2]\r\nProduct=Samples\r\nFileSize=1234000000\r\nPProduct=1\r\nSubProduct=3\r\n"
    "Explain0=Sample programs\r\n"
    "[Product1_3]\r\nProduct=Extra samples\r\nFileSize=999\r\nPProduct=2\r\n"
    "[Package2]\r\nPath=DEBUG\r\nDefault=0\r\n"
    "[Product2_0]\r\nProduct=Debugger\r\nFileSize=500000\r\nSubProduct=1,2\r\n"
    "[Product2_1]\r\nProduct=Help\r\nFileSize=1000\r\nPProduct=0\r\n"
    "[Product2_2]\r\nProduct=Scripts\r\nFileSize=2000\r\nPProduct=0\r\n"
    "[DF]\r\n; the device files\r\nDF1;(new)\r\nDF2\r\n";

// The folder DF1 holds this file and DF2 the next. Q3V0B48 stands in both, so the search list
// shows it twice.
const char* kDf1 = "[ToolInfo]\r\nName=Q3V0,Q3V0 Device Files\r\n[Regist0]\r\nRegist=1\r\n"
                   "Key1=Q3V0A12,DQ3V0A12.DEV\r\nKey2=Q3V0B48,DQ3V0B48.DEV\r\n";
const char* kDf2 = "[ToolInfo]\r\nName=Q3V1,Q3V1 Device Files\r\n[Regist0]\r\nRegist=1\r\n"
                   "Key1=Q3V0C32,DQ3V0C32.DEV\r\nKey2=Q3V0B48,DQ3V0B48.DEV\r\n";

using ui::testing::RunWhenModal;

// Gives each test a scratch medium with two device-file packages, a faked file system and the
// control structure the dialog refers to. A test opens the dialog through Open, or builds it by
// hand where messages are expected.
class InstallerDialog : public ::testing::Test {
  protected:
    // The device-file folders have to exist before a dialog is created, since creating it reads
    // them. INSTALL.INI is not written here, which the test without a control file relies on.
    void SetUp() override {
        UseToolinstStrings(kEnglish);
        std::filesystem::create_directories(dir / "DF1");
        std::filesystem::create_directories(dir / "DF2");
        dir.write("DF1/KAVSETUP.INI", kDf1);
        dir.write("DF2/KAVSETUP.INI", kDf2);
        // The probe reads `available` when it is called, so a test can change the value and see it
        // at the next destination change.
        previous_probe = SetFileSystemProbe([this](const std::string& folder) {
            probed = folder;
            return std::optional<FileSystemInfo>(FileSystemInfo{available, "/mnt/big"});
        });
    }
    // The installed probe captures this fixture and must not stay behind after it.
    void TearDown() override { SetFileSystemProbe(previous_probe); }
    // Keeps the order the dialog needs: control file written, control reset, start-up keys read,
    // then construction, which picks the template from them. The dialog refers to the fixture's
    // `control`, so a second call would change it under a dialog still open.
    std::unique_ptr<CToolInstallerDlg> Open(const std::string& ini = kInstallIni) {
        dir.write("INSTALL.INI", ini);
        control = InstallerControl{};
        control.language = kEnglish;
        control.program_folder = dir.path() + "/";
        ReadStartupKeys(control);
        auto dlg = std::make_unique<CToolInstallerDlg>(control);
        // Any message while the dialog is created fails the test. The object ends with this
        // function, so a test can script its own prompts afterwards.
        ui::ScriptedPrompts no_prompts([](const std::string& m) { ADD_FAILURE() << m; });
        EXPECT_TRUE(dlg->Create());
        QApplication::processEvents();
        return dlg;
    }
    // Sets the state on the Qt item itself, so the change reaches the dialog as a user's click
    // would. Rows are top-level items at any depth; the tree is drawn by the text alone.
    static void UserCheck(CToolInstallerDlg& d, int row, bool on) {
        d.products()->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // A click on a row: it alone is selected.
    static void Pick(CToolInstallerDlg& d, int row) {
        d.products()->setCurrentItem(d.products()->topLevelItem(row));
    }
    // One character per row, row 0 first: "1111000" means the first package's chain is checked and
    // the second package is not.
    static std::string Checks(const CToolInstallerDlg& d) {
        std::string out;
        for (int r = 0; r < d.products()->ItemCount(); ++r)
            out += d.products()->IsChecked(r) ? '1' : '0';
        return out;
    }
    static std::string Explanation(const CToolInstallerDlg& d) {
        return d.ItemAs<QPlainTextEdit>(kIdcExplain)->toPlainText().toStdString();
    }
    static bool InstallOn(const CToolInstallerDlg& d) { return d.Item(kIdcInstall)->isEnabled(); }

    platform::testing::ScratchDir dir;
    InstallerControl control;
    // This is 5,368,709,120 KB, above the 4,294,967,295 an unsigned 32-bit count can hold.
    std::uint64_t available = std::uint64_t(5) << 40; // 5 TiB
    // The folder the probe was last asked about.
    std::string probed;
    FileSystemProbe previous_probe;
};

TEST_F(InstallerDialog, RowsIndentByFirstParentsWithTheirSizes) {
    auto dlg = Open();
    ProductList* list = dlg->products();
    ASSERT_EQ(list->ItemCount(), 7);
    // Each level below the first adds five blanks before the branch. Sizes are FileSize divided by
    // 1000: 1500000 gives 1,500KB, while 999 gives zero and an empty cell.
    const char* rows[][2] = {
        {"Compiler", "1,500KB"},
        {" +-- Libraries", "20KB"},
        {"      +-- Samples", "1,234,000KB"},
        {"           +-- Extra samples", ""},
        {"Debugger", "500KB"},
        {" +-- Help", "1KB"},
        {" +-- Scripts", "2KB"},
    };
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(list->ItemText(r, 0), rows[r][0]) << r;
        EXPECT_EQ(list->ItemText(r, 1), rows[r][1]) << r;
    }
    // Default=0 in [Package2] leaves its three products unchecked.
    EXPECT_EQ(Checks(*dlg), "1111000");
    EXPECT_EQ(list->ColumnTitle(0), "Product");
    EXPECT_EQ(list->ColumnTitle(1), "Size");
    EXPECT_EQ(list->ColumnWidthAt(0), 300);
    EXPECT_EQ(list->ColumnWidthAt(1), 80);
}

TEST_F(InstallerDialog, RequiredSpaceCountsCheckedProductsAndThePackage) {
    auto dlg = Open();
    // TK preselects the first package: 1,500 + 20 + 1,234,000 + 0 + 2,048.
    EXPECT_EQ(dlg->ItemAs<QComboBox>(kIdcPackages)->currentIndex(), 0);
    EXPECT_EQ(dlg->ItemText(kIdcRequired), "1,237,568KB");
    EXPECT_EQ(dlg->required_kb(), 1237568u);
    EXPECT_EQ(dlg->ItemText(kIdcAvailable), "5,368,709,120KB") << "more than 4 TiB, in 64 bits";
    EXPECT_EQ(dlg->ItemText(kIdcDrive), "/mnt/big");
    EXPECT_EQ(dlg->ItemText(kIdcDestination), "/opt/q3v0") << "no RootDir yet";
    // rfind with position 0 is a prefix test: the probed folder must be the destination or a
    // leading part of it, depending on which folders exist on the machine.
    EXPECT_EQ(std::string("/opt/q3v0").rfind(probed, 0), 0u) << "the nearest existing folder: " << probed;
    EXPECT_TRUE(InstallOn(*dlg));
    // CheckButton sets the box and OnCommand delivers the click. The total then drops by the
    // package's 2,048 KB, from 1,237,568 to 1,235,520.
    dlg->CheckButton(kIdcDeviceCheck, 0);
    dlg->OnCommand(kIdcDeviceCheck, ui::kBnClicked);
    EXPECT_EQ(dlg->ItemText(kIdcRequired), "1,235,520KB");
    EXPECT_FALSE(dlg->Item(kIdcPackages)->isEnabled());
    EXPECT_FALSE(dlg->Item(kIdcSearch)->isEnabled());
}

TEST_F(InstallerDialog, CheckingPropagatesDownAndUp) {
    auto dlg = Open();
    UserCheck(*dlg, 0, false);
    EXPECT_EQ(Checks(*dlg), "0000000") << "unchecking clears every descendant";
    // Row 2 pulls in its parents 1 and 0 and its child 3.
    UserCheck(*dlg, 2, true);
    EXPECT_EQ(Checks(*dlg), "1111000") << "depth 2: both ancestors and the descendant";
    EXPECT_EQ(dlg->check_table(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
    // Row 3 is the only child of row 2, row 2 of row 1 and row 1 of row 0, so clearing it empties
    // the chain up to the top.
    UserCheck(*dlg, 3, false);
    EXPECT_EQ(Checks(*dlg), "0000000") << "the only checked child takes its parents along";

    // The first child checked also checks its parent, row 4.
    UserCheck(*dlg, 5, true);
    UserCheck(*dlg, 6, true);
    EXPECT_EQ(Checks(*dlg), "0000111");
    UserCheck(*dlg, 5, false);
    EXPECT_EQ(Checks(*dlg), "0000101") << "one of two children: the parent stays";
    UserCheck(*dlg, 6, false);
    EXPECT_EQ(Checks(*dlg), "0000000");
    // With no product left, the preselected device-file package is the whole sum.
    EXPECT_EQ(dlg->ItemText(kIdcRequired), "2,048KB");
}

TEST_F(InstallerDialog, ExplanationOfAProductStaysUntilAnotherHasOne) {
    auto dlg = Open();
    // The text comes from the package preselected at start-up, before any product was picked.
    // After one leading blank, each device name is padded to 14 characters.
    EXPECT_EQ(Explanation(*dlg),
              "< Q3V0 Device Files >\nThis product supports following devices.\n"
              " Q3V0A12       Q3V0B48       ");
    Pick(*dlg, 0);
    EXPECT_EQ(Explanation(*dlg), "< Compiler >\nThe C compiler\nand its assembler\n");
    EXPECT_EQ(dlg->shown_item_key(), 1);
    Pick(*dlg, 1);
    EXPECT_EQ(Explanation(*dlg), "< Compiler >\nThe C compiler\nand its assembler\n")
        << "Libraries has no explanation";
    EXPECT_EQ(dlg->shown_item_key(), 2);
    Pick(*dlg, 2);
    EXPECT_EQ(Explanation(*dlg), "< Samples >\nSample programs\n");
    // The click is delivered without changing the box, so the group stays checked and the clearing
    // is seen by itself.
    dlg->OnCommand(kIdcToolsCheck, ui::kBnClicked);
    EXPECT_EQ(Explanation(*dlg), "") << "a group check clears the box";
    EXPECT_EQ(dlg->shown_item_key(), -1);
}

TEST_F(InstallerDialog, SearchSelectsTheFirstPackageListingTheDevice) {
    auto dlg = Open();
    struct Case {
        int index; // in the sorted names: A12, B48, B48, C32
        int package;
    };
    // Index 3 comes first because package 0 is already selected at the start; going to package 1
    // makes the following return to package 0 a real change. Indexes 1 and 2 are the same device
    // from two packages, and both lead to the first.
    for (const Case c : {Case{3, 1}, Case{1, 0}, Case{2, 0}}) {
        SCOPED_TRACE(c.index);
        std::vector<std::string> names;
        bool ok_at_start = true;
        // Registered before OnSearch, which does not return until the search dialog is closed.
        // What the callback collects is checked afterwards.
        RunWhenModal<CDeviceSearchDlg>([&](CDeviceSearchDlg& s) {
            auto* combo = s.ItemAs<QComboBox>(kIdcDeviceNames);
            for (int i = 0; i < combo->count(); ++i)
                names.push_back(combo->itemText(i).toStdString());
            // Read before a name is selected: OK must be disabled until then.
            ok_at_start = s.Item(ui::kIdOk)->isEnabled();
            s.Select(kIdcDeviceNames, c.index);
            s.Press(ui::kIdOk);
        });
        dlg->OnSearch();
        EXPECT_EQ(names, (std::vector<std::string>{"Q3V0A12", "Q3V0B48", "Q3V0B48", "Q3V0C32"}));
        EXPECT_FALSE(ok_at_start);
        EXPECT_EQ(dlg->ItemAs<QComboBox>(kIdcPackages)->currentIndex(), c.package);
        EXPECT_EQ(dlg->shown_item_key(), 10000 + c.package);
    }
    // The "(new)" is what follows the semicolon in the DF1 entry of the control file.
    EXPECT_EQ(dlg->ItemAs<QComboBox>(kIdcPackages)->itemText(0).toStdString(), "Q3V0 Device Files (new)");
}

TEST_F(InstallerDialog, ToolsOnlyVariant) {
    std::string ini = kInstallIni;
    // 23 is the length of the line with its CR LF: 10 + 1 + 10 + 2. Without this key the dialog
    // takes the variant without the device-file group.
    ini.replace(ini.find("DEVFILEREG=devfilereg\r\n"), 23, "");
    auto dlg = Open(ini);
    EXPECT_EQ(dlg->template_id(), kToolsOnlyTemplate + kEnglish);
    for (int id : {kIdcDeviceCheck, kIdcPackages, kIdcSearch, kIdcToolsCheck})
        EXPECT_EQ(dlg->Item(id), nullptr) << id;
    // There is no check box to read this from; the member holds what FillProductList set because
    // there are products.
    EXPECT_EQ(dlg->m_tools_check, 1);
    EXPECT_EQ(dlg->ItemText(kIdcRequired), "1,235,520KB") << "no device-file part";
    EXPECT_TRUE(InstallOn(*dlg));
}

TEST_F(InstallerDialog, InstallNeedsSomethingThatFits) {
    auto dlg = Open();
    EXPECT_TRUE(InstallOn(*dlg));
    // Clearing row 0 empties the only checked chain, and the package goes with its group check, so
    // the requirement falls to 0.
    UserCheck(*dlg, 0, false);
    dlg->CheckButton(kIdcDeviceCheck, 0);
    dlg->OnCommand(kIdcDeviceCheck, ui::kBnClicked);
    EXPECT_EQ(dlg->required_kb(), 0u);
    EXPECT_FALSE(InstallOn(*dlg)) << "nothing chosen";
    // Row 3 itself adds 0 KB, but it checks rows 2, 1 and 0, which bring 1,235,520 KB.
    UserCheck(*dlg, 3, true);
    EXPECT_TRUE(InstallOn(*dlg)) << "a product without size counts nothing, its parents do";

    // A relative path yields no drive and no free space, so no selection can fit.
    dlg->SetItemText(kIdcDestination, "relative/place");
    dlg->OnCommand(kIdcDestination, ui::kEnChange);
    EXPECT_EQ(dlg->ItemText(kIdcAvailable), "0KB");
    EXPECT_EQ(dlg->ItemText(kIdcDrive), "");
    EXPECT_FALSE(InstallOn(*dlg));
    UserCheck(*dlg, 4, true);
    EXPECT_FALSE(InstallOn(*dlg)) << "a selection change does not enable what does not fit";

    available = 1000 * 1024; // 1,000 KB: less than required
    dlg->SetItemText(kIdcDestination, "/opt/elsewhere");
    dlg->OnCommand(kIdcDestination, ui::kEnChange);
    EXPECT_EQ(dlg->free_kb(), 1000u);
    EXPECT_FALSE(InstallOn(*dlg));
    // Free space is counted in units of 1024 bytes, so this makes both figures equal. The
    // destination text stays the same; the notification alone causes a new probe.
    available = std::uint64_t(dlg->required_kb()) * 1024;
    dlg->OnCommand(kIdcDestination, ui::kEnChange);
    EXPECT_TRUE(InstallOn(*dlg)) << "exactly the free space fits";
}

TEST_F(InstallerDialog, CancelAtTheConfirmationWritesNothing) {
    // Points the variable at an empty scratch folder; that it is still empty at the end shows that
    // the cancelled run wrote nothing there.
    platform::testing::ScopedEnv windir("Q3V_WINDIR", (dir / "windir").c_str());
    std::filesystem::create_directories(dir / "windir");
    auto dlg = Open();
    ui::ScriptedPrompts prompts;
    // The device-file group and the tools group are both checked after Open, hence the message for
    // both.
    prompts.Expect(kMsgConfirmBoth, ui::kIdCancel);
    dlg->OnCommand(kIdcInstall, ui::kBnClicked);
    EXPECT_TRUE(prompts.done());
    // This is also the value before any run. That the run got as far as the confirmation is shown
    // by prompts.done().
    EXPECT_EQ(dlg->last_run(), RunEnd::refused);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "windir"));
    EXPECT_EQ(control.products[0].selected, "1");
}

TEST_F(InstallerDialog, BrowseTakesTheChosenFolderAndItsSpace) {
    auto dlg = Open();
    ui::ScriptedFolderChooser chooser;
    // The empty second answer stands for a cancelled browser.
    chooser.Answer("/srv/tools/q3v0").Answer("");
    // Changed after Open, so the 3,000KB below can only come from a probe made for the chosen
    // folder.
    available = std::uint64_t(3000) << 10;
    dlg->OnCommand(kIdcBrowse, ui::kBnClicked);
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].start, "/opt/q3v0");
    EXPECT_EQ(chooser.requests()[0].title, "Destination Directory:");
    EXPECT_EQ(dlg->ItemText(kIdcDestination), "/srv/tools/q3v0");
    EXPECT_EQ(dlg->ItemText(kIdcAvailable), "3,000KB");
    EXPECT_FALSE(InstallOn(*dlg)) << "1,237,568KB do not fit";
    dlg->OnCommand(kIdcBrowse, ui::kBnClicked);
    EXPECT_EQ(dlg->ItemText(kIdcDestination), "/srv/tools/q3v0") << "a cancelled browser changes nothing";
}

TEST_F(InstallerDialog, AboutBoxFromTheContextMenu) {
    auto dlg = Open();
    ASSERT_EQ(dlg->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(dlg->actions().size(), 1);
    EXPECT_EQ(dlg->actions()[0]->text().toStdString(), "&About...");
    std::vector<std::string> texts;
    int template_id = 0;
    // The callback has to be in place before the action is triggered, because the about box blocks
    // until OK is pressed in it.
    RunWhenModal<CAboutDlg>([&](CAboutDlg& about) {
        template_id = about.template_id();
        for (QLabel* l : about.findChildren<QLabel*>())
            texts.push_back(l->text().toStdString());
        about.Press(ui::kIdOk);
    });
    dlg->actions()[0]->trigger();
    EXPECT_EQ(template_id, kAboutTemplate);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "INSTALL V1.09 [17 Jun 2005]"), texts.end());
}

// A failed read gives two messages, first the specific one, then the general one from
// OnInitDialog. The dialog is built by hand because Open fails on any message.
TEST_F(InstallerDialog, StopMessageThenReadIniError) {
    struct Case {
        const char* name;
        std::string from, to;
        int message;
        int rows;
    };
    // Without BASE the read stops before any product, which leaves 0 rows. The DF3 entry has no
    // folder on the medium and is met after the products, so all 7 rows are there.
    const Case cases[] = {
        {"no BASE", "BASE=Q3V0 Tools\r\n", "", kMsgNoBase, 0},
        {"a broken device key", "DF2\r\n", "DF2\r\nDF3\r\n", kMsgDfNoFile, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string ini = kInstallIni;
        ini.replace(ini.find(c.from), c.from.size(), c.to);
        dir.write("INSTALL.INI", ini);
        control = InstallerControl{};
        control.language = kEnglish;
        control.program_folder = dir.path() + "/";
        ReadStartupKeys(control);
        ui::ScriptedPrompts prompts;
        prompts.Expect(c.message, ui::kIdOk).Expect(kMsgReadIniError, ui::kIdOk);
        // Lives for one pass of the loop, so it is gone before `control` is reset for the next
        // case.
        CToolInstallerDlg dlg(control);
        ASSERT_TRUE(dlg.Create());
        EXPECT_TRUE(prompts.done());
        EXPECT_EQ(dlg.products()->ItemCount(), c.rows) << "what was read stays";
    }
}

// With no INSTALL.INI on the medium just the general message appears, and the dialog still opens.
TEST_F(InstallerDialog, NoControlFileLeavesEverythingEmpty) {
    control = InstallerControl{};
    control.language = kEnglish;
    control.program_folder = dir.path() + "/";
    ReadStartupKeys(control);
    ui::ScriptedPrompts prompts;
    prompts.Expect(kMsgReadIniError, ui::kIdOk);
    CToolInstallerDlg dlg(control);
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(prompts.done());
    EXPECT_EQ(dlg.template_id(), kMainTemplate + kEnglish) << "the device-file group stays";
    EXPECT_EQ(dlg.products()->ItemCount(), 0);
    EXPECT_FALSE(dlg.Item(kIdcInstall)->isEnabled());
    EXPECT_FALSE(dlg.Item(kIdcProducts)->isEnabled());
    // Shown because there are neither products nor packages; packages alone would keep this text
    // away.
    EXPECT_EQ(Explanation(dlg), "No Product to Install.");
}

} // namespace
} // namespace q3v::toolinst
