// The source-control page offscreen: its fields, and the "..." buttons that choose the
// client program and the database file.
#include "ide/document/windows/setup_page_test_support.h"

#include "ui/qt/file_dialog.h"
#include "ui/testing/when_modal.h"

#include <QTemporaryDir>

#include <fstream>

namespace q3v::ide {
namespace {

using testing::Click;
using testing::Shown;

struct VssPage : testing::SheetOnPage {
    CVssConfigDlg& page() { return sheet->vss; }
};

TEST_F(VssPage, FieldsShowTheSettingsAndGoBackOnOk) {
    // Defaults are checked on a page of its own, outside any sheet.
    CVssConfigDlg fresh;
    EXPECT_EQ(fresh.VssPath, "");
    EXPECT_EQ(fresh.VssSrcsafeIniPath, "");
    EXPECT_EQ(fresh.CheckinOnClose, 0);
    // The sheet has this page only in version-control mode, which the argument asks for.
    Make(true);
    page().VssPath = "/opt/vcs/SS.EXE";
    page().VssSrcsafeIniPath = "/srv/db/srcsafe.ini";
    page().CheckinOnClose = 1;
    Show(kSetupPageVss);
    EXPECT_EQ(page().ItemText(kIdcVssPath), "/opt/vcs/SS.EXE");
    EXPECT_EQ(page().ItemText(kIdcVssIniPath), "/srv/db/srcsafe.ini");
    EXPECT_EQ(Shown(page(), kIdcVssCheckinOnClose), 1);
    Click(page(), kIdcVssCheckinOnClose);
    // Changes the edit alone; the member is expected to follow when OK is pressed.
    page().SetItemText(kIdcVssIniPath, "/srv/db2/srcsafe.ini");
    PressOk();
    EXPECT_EQ(page().CheckinOnClose, 0);
    EXPECT_EQ(page().VssSrcsafeIniPath, "/srv/db2/srcsafe.ini");
}

TEST_F(VssPage, BrowseButtonsChooseTheProgramAndTheDatabase) {
    QTemporaryDir dir;
    const std::string program = dir.filePath("SS.EXE").toStdString();
    const std::string database = dir.filePath("SRCSAFE.INI").toStdString();
    // The dialog is opened with kOfnFileMustExist, so both files have to be on disk before their
    // paths are entered.
    std::ofstream(program) << "x";
    std::ofstream(database) << "x";
    struct Case {
        int button, edit;
        std::string CVssConfigDlg::*member;
        const char* title;
        const char* filter;
        std::string chosen;
    } cases[] = {
        {kIdcVssPathBrowse, kIdcVssPath, &CVssConfigDlg::VssPath, "Visual Source Safeを開く",
         "VSS ﾌｧｲﾙ (SS.EXE)", program},
        {kIdcVssIniBrowse, kIdcVssIniPath, &CVssConfigDlg::VssSrcsafeIniPath, "Srcsafe.ini を開く",
         "Database ﾌｧｲﾙ (SRCSAFE.INI)", database},
    };
    Make(true);
    Show(kSetupPageVss);
    for (const Case& c : cases) {
        std::string title, name, filter;
        // Capturing by reference works because the dialog ends before Click returns, while this
        // round's locals still exist.
        ui::testing::RunWhenModal<ui::FileDialog>([&](ui::FileDialog& d) {
            title = d.windowTitle().toStdString();
            // Read before the chosen path overwrites it, so this is the name the dialog itself
            // suggests.
            name = d.GetItemText(ui::kIdFileName);
            filter = d.selectedNameFilter().toStdString();
            d.SetItemText(ui::kIdFileName, c.chosen);
            d.Press(ui::kIdOk);
        });
        Click(page(), c.button);
        EXPECT_EQ(title, c.title);
        // The temporary files bear the suggested names, so the part after the last slash is what
        // the dialog must have offered: "SS.EXE" for the first case.
        EXPECT_EQ(name, c.chosen.substr(c.chosen.rfind('/') + 1));
        EXPECT_EQ(filter, c.filter);
        // The sheet's OK has not been pressed: browsing sets the member and the edit at once.
        EXPECT_EQ(page().*c.member, c.chosen);
        EXPECT_EQ(page().ItemText(c.edit), c.chosen);
    }
}

} // namespace
} // namespace q3v::ide
