// The settings dialogs as windows offscreen, opened through the main frame's commands: each
// template builds in both languages with its model's controls, the windows follow their
// models (lists, OK button, disabled fields), the port list shows its rows, and the frame's
// rules reach the menu items.
#include "panel/app/windows/main_frame.h"
#include "panel/app/windows/res/settings_templates.h"
#include "panel/app/windows/settings_dlg_wnd.h"

#include "panel/app/frame_menu.h"
#include "panel/app/zentro_fixture_for_tests.h"
#include "panel/app/zentro_strings.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/dialog.h"
#include "ui/qt/report_list.h"
#include "ui/qt/win_app.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace q3v::panel::app {
namespace {

using testing::ZentroAccount;

// The board files are read from the source tree, so the tests do not depend on the working
// directory.
std::string TestBoard() { return std::string(Q3V_SOURCE_DIR) + "/panel/app/testdata/settings_board"; }

// A whole designer on a test account: "SETTINGS" has the test board, "Target1" is added without
// one. When InitInstance fails, doc and frame stay null, which is why each test asserts `started`
// before it touches them.
struct Designer {
    explicit Designer(bool japanese = false) {
        account.AddTarget("SETTINGS", TestBoard());
        account.AddTarget("Target1");
        account.WriteIni({"SETTINGS", "Target1"});
        account.SetTarget("SETTINGS");
        // Targets, ini file and current target are in place before the start, and the language is
        // chosen by the command line switch.
        started = app.InitInstance(account.Env({japanese ? "-jpn" : "-eng"}));
        if (!started) return;
        doc = std::make_unique<CZtQ3VDoc>();
        frame = std::make_unique<CMainFrame>(app, *doc, QSize(1280, 1024));
        doc->OnNewDocument();
        frame->View().OnInitialUpdate();
        frame->show();
    }
    // The frame was built on *doc, so it goes first, while the application objects declared above
    // both still exist.
    ~Designer() {
        frame.reset();
        doc.reset();
    }
    // Goes through the command table as a menu choice does, so the result tells a command that ran
    // from one that is disabled or has no handler.
    ui::CommandResult Run(unsigned id) { return win_app.actions().Dispatch(id, ui::CommandSource::menu); }

    ui::WinApp win_app{*qApp};
    // What the scripted prompts and dialogs complain about becomes a test failure instead of a
    // window waiting for a user.
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    ui::ScriptedDialogs dialogs{[](const std::string& m) { ADD_FAILURE() << m; }};
    ZentroAccount account;
    CZtQ3VApp app;
    bool started = false;
    std::unique_ptr<CZtQ3VDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

// The cast is to a reference, so an access that is not a Dialog throws instead of giving a null to
// read through.
ui::Dialog& Window(ui::DialogAccess& access) { return dynamic_cast<ui::Dialog&>(access); }

// Takes a list or a combo box; another kind of widget, or null, gives an empty list, which then
// fails the comparison.
QStringList Items(QWidget* w) {
    QStringList out;
    if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    if (auto* box = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Looks for the controls by number, so a number lost from a table shows up here in the language
// where it is missing.
TEST(SettingsTemplates, EveryDialogBuildsInBothLanguages) {
    struct Row {
        int id;
        std::vector<int> controls;
    } rows[] = {
        {239, {1130, 1131, 1132, 1135, 1136, 1137, 1, 2}},
        {293, {1102, 1103, 1104, 1105, 1106, 1, 2}},
        {294, {1074, 1075, 1076, 1077, 1, 2}},
        {319, {1125, 1127, 1128, 1129, 1, 2}},
        {228, {1043, 1}},
        {230, {1045, 1046, 1, 2}},
        {276, {1089, 1090, 1091, 1, 2}},
    };
    for (bool japanese : {false, true})
        for (const Row& row : rows) {
            const ui::DialogTemplate& tmpl = SettingsDialogTemplate(row.id, japanese);
            // An unknown number yields id 0, so this stops before a dialog is built from an empty
            // template.
            ASSERT_EQ(tmpl.id, row.id);
            ui::Dialog dlg(tmpl);
            EXPECT_TRUE(dlg.build_error().empty()) << row.id << " " << dlg.build_error();
            for (int id : row.controls) EXPECT_TRUE(dlg.Item(id)) << row.id << " control " << id;
            // The port list has no control 2, so its text is empty; the other forms have their
            // cancel button there.
            EXPECT_EQ(dlg.ItemText(2), japanese && row.id != 228 ? "キャンセル" : (row.id == 228 ? "" : "CANCEL"));
        }
    EXPECT_EQ(SettingsDialogTemplate(999, false).id, 0);
}

// The script runs while the command has the dialog open, so it must be registered before Run.
TEST(SettingsWindows, TargetDialogFollowsItsModel) {
    Designer d;
    ASSERT_TRUE(d.started);
    d.dialogs.Expect(kDlgTarget, [](ui::DialogAccess& access) {
        ui::Dialog& w = Window(access);
        EXPECT_EQ(w.windowTitle().toStdString(), "Target CPU Settings");
        EXPECT_EQ(Items(w.Item(1130)), (QStringList{"SETTINGS BOARD", "Q3V0EVAL-ASM"}));
        EXPECT_EQ(Items(w.Item(1132)), (QStringList{"Q3V0E60", "ZDG46310 (64pin)"}));
        EXPECT_EQ(Items(w.Item(1131)).size(), 3);
        EXPECT_EQ(qobject_cast<QListWidget*>(w.Item(1130))->currentRow(), 0);
        EXPECT_EQ(w.ItemText(1135), "8");
        // The other family's device: no clock 3.
        EXPECT_TRUE(access.Select(1132, 1));
        EXPECT_EQ(Items(w.Item(1131)).size(), 2);
        EXPECT_TRUE(access.Select(1131, 1));
        // 8.01 turns the OK button off and 8.05 turns it on again, which shows that the window
        // follows the model after each edit.
        EXPECT_TRUE(access.SetItemText(1135, "8.01"));
        EXPECT_FALSE(w.Item(1)->isEnabled());
        EXPECT_TRUE(access.SetItemText(1135, "8.05"));
        EXPECT_TRUE(w.Item(1)->isEnabled());
        return access.Press(2);
    });
    EXPECT_EQ(d.Run(kCmdTargetCpu), ui::CommandResult::ran);
    EXPECT_TRUE(d.dialogs.done());
    // The second device was selected in the dialog, but closing with button 2 must leave the
    // board's device as it was.
    EXPECT_EQ(d.app.m_board.m_strDevice, "Q3V0E60");
}

TEST(SettingsWindows, UartNetworkAndWriterWindowsInJapanese) {
    Designer d(true);
    ASSERT_TRUE(d.started);
    d.dialogs.Expect(kDlgUart, [](ui::DialogAccess& access) {
        ui::Dialog& w = Window(access);
        EXPECT_EQ(w.windowTitle().toStdString(), "UART0の設定");
        // The speeds are padded on the left to nine characters, so the spaces are part of the
        // expected text.
        EXPECT_EQ(Items(w.Item(1102)), (QStringList{"     2400", "     9600", "    19200"}));
        EXPECT_EQ(qobject_cast<QComboBox*>(w.Item(1102))->currentIndex(), 1);
        return access.Press(2);
    });
    d.Run(kCmdUart0);
    // UART6 has no speed default: refused.
    EXPECT_EQ(d.Run(kCmdUart6), ui::CommandResult::disabled);
    d.dialogs.Expect(kDlgNetwork, [](ui::DialogAccess& access) {
        ui::Dialog& w = Window(access);
        EXPECT_TRUE(w.Item(1074)->isEnabled());
        EXPECT_EQ(w.ItemText(1075), "IPアドレス(&I):");
        // OK is pressed only if the field took the text.
        return access.SetItemText(1074, "192.168.1.20") && access.Press(1);
    });
    d.Run(kCmdNetwork);
    // The first part of the address is the highest byte: 192, 168, 1, 20 are C0, A8, 01, 14.
    EXPECT_EQ(d.app.m_settings.m_dwIPAddress, 0xC0A80114u);
    // Set directly in the settings, so the combo box has to offer and select COM255 when it opens.
    d.app.m_settings.m_nWriteCOM = 255;
    d.dialogs.Expect(kDlgWriterPort, [](ui::DialogAccess& access) {
        ui::Dialog& w = Window(access);
        auto* ports = qobject_cast<QComboBox*>(w.Item(1045));
        EXPECT_EQ(ports->itemText(0).toStdString(), "自動検出");
        EXPECT_EQ(ports->currentText().toStdString(), "COM255");
        return access.Press(2);
    });
    d.Run(kCmdFlashProgrammer);
    EXPECT_TRUE(d.dialogs.done());
}

// Opens the model by hand instead of through a menu command, so the window is tested on its own.
TEST(SettingsWindows, NetworkFieldsDisabledWithoutANetworkEntry) {
    Designer d;
    ASSERT_TRUE(d.started);
    // Points the settings at the target that was added without a board.
    d.app.m_settings.m_strTarget = "Target1";
    CNetworkDlg model(d.app);
    model.Open({});
    d.dialogs.Expect(kDlgNetwork, [](ui::DialogAccess& access) {
        ui::Dialog& w = Window(access);
        for (int id : {1074, 1075, 1076, 1077}) EXPECT_FALSE(w.Item(id)->isEnabled()) << id;
        EXPECT_TRUE(w.Item(1)->isEnabled());
        return access.Press(2);
    });
    CSettingsDialogWindows windows(false, d.frame.get());
    // Button 2 closed the window, and Run reports true only for an accepted dialog.
    EXPECT_FALSE(windows.Run(model));
}

TEST(SettingsWindows, PortListShowsItsRows) {
    Designer d;
    ASSERT_TRUE(d.started);
    // One switch, panel 02, is assigned to P0.1. The list has a row per port and not per bit, so
    // it is expected in row 1, "P0".
    ASSERT_TRUE(d.doc->OnOpenDocument(d.account.write("a.loc", "INPUT\r\nI_02:DGIN H,P0.1\r\n")));
    d.dialogs.Expect(kDlgUsedPorts, [](ui::DialogAccess& access) {
        ui::Dialog& w = Window(access);
        auto* list = qobject_cast<ui::ReportList*>(w.Item(1043));
        EXPECT_EQ(list->ColumnCount(), 3);
        EXPECT_EQ(list->headerItem()->text(1).toStdString(), "Assigned Panel");
        EXPECT_EQ(list->ColumnWidthAt(0), 150);
        EXPECT_EQ(list->ItemCount(), 24);
        EXPECT_EQ(list->ItemText(1, 0), "P0");
        EXPECT_EQ(list->ItemText(1, 1), "Switch");
        EXPECT_EQ(list->ItemText(1, 2), "IN , 02");
        EXPECT_EQ(w.ItemText(1), "CLOSE");
        return access.Press(1);
    });
    d.Run(kCmdAssignedPorts);
    EXPECT_TRUE(d.dialogs.done());
}

TEST(SettingsWindows, FrameRulesReachTheMenuAndShiftDeleteHasNoHandler) {
    Designer d;
    ASSERT_TRUE(d.started);
    ui::CommandActions& actions = d.win_app.actions();
    // Menu items take the frame's state only on an update, so UpdateAll comes before the checks
    // and again after the state changes.
    actions.UpdateAll();
    EXPECT_EQ(actions.Action(kCmdSimulation)->text().toStdString(), "&Start simulation");
    EXPECT_FALSE(actions.Action(kCmdSimStop)->isEnabled());
    EXPECT_TRUE(actions.Action(kCmdNetwork)->isEnabled());
    EXPECT_FALSE(actions.Action(kCmdUart6)->isEnabled());
    // Compiling turns the target settings off but leaves the output window's command on.
    d.frame->State().SetCompiling(true);
    actions.UpdateAll();
    EXPECT_FALSE(actions.Action(kCmdTargetCpu)->isEnabled());
    EXPECT_TRUE(actions.Action(kCmdOutputWindow)->isEnabled());
    // Compiling ends first, so the last result cannot come from that state: unhandled means nobody
    // takes the command, which is not the same as disabled.
    d.frame->State().SetCompiling(false);
    EXPECT_EQ(d.Run(57635), ui::CommandResult::unhandled);
}

} // namespace
} // namespace q3v::panel::app
