// The settings dialogs' models: the target CPU dialog's lists, frequency rule and OK, the
// UART lists, the network fields, the writer port lists and the port list's rows.
#include "panel/app/settings_dialogs.h"

#include "panel/app/zentro_fixture_for_tests.h"
#include "panel/model/panel_board.h"
#include "ui/core/folder_chooser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace q3v::panel::app {
namespace {

using testing::StartedDesigner;
using testing::ZentroAccount;

// The lists, clock names and limits the tests below expect come from this board folder, so an edit
// there must be matched here. The path hangs on the source directory fixed at build time, not on
// the working directory.
std::string TestBoard() { return std::string(Q3V_SOURCE_DIR) + "/panel/app/testdata/settings_board"; }

// Keeps the list order, so a comparison with the result checks the sorting as well as the texts.
std::vector<std::string> Texts(const ControlState& c) {
    std::vector<std::string> out;
    for (const DialogItem& item : c.items) out.push_back(item.text);
    return out;
}
// The item data differs from the position in the list: Select takes a position, while the data
// carries the number the dialog stores.
std::vector<int> Data(const ControlState& c) {
    std::vector<int> out;
    for (const DialogItem& item : c.items) out.push_back(item.data);
    return out;
}
// A selection below zero means that no item is chosen; it has to be tested before the cast, which
// would turn -1 into a huge index.
std::string Selected(const ControlState& c) {
    return c.selection >= 0 ? c.items[static_cast<size_t>(c.selection)].text : "(none)";
}

// The digits after the point are read as three places: "8.05" gives 050 and passes, "8.01" gives
// 010 and fails, "8.125" gives 125 and fails. "8.0501" passes because the fourth digit is not
// looked at. "10.05" and "0.95" keep the step of 50 and fail on the range alone.
TEST(SettingsRules, DecimalNumbersAndFrequencies) {
    struct Row {
        const char* text;
        bool decimal, accepted; // accepted within 1 to 10
    } rows[] = {
        {"8", true, true},      {"8.05", true, true},  {"8.1", true, true},    {"8.", true, true},
        {"8.01", true, false},  {"8.125", true, false}, {".5", false, false},  {"1", true, true},
        {"10", true, true},     {"10.0", true, true},  {"10.05", true, false}, {"0.95", true, false},
        {"", false, false},     {"8a", false, false},  {"8.0.5", false, false}, {"-8", false, false},
        {"8.0501", true, true},
    };
    for (const Row& row : rows) {
        // EXPECT lets the loop go on after a failed row, and the streamed text tells which row it
        // was.
        EXPECT_EQ(IsDecimalNumber(row.text), row.decimal) << row.text;
        EXPECT_EQ(IsFrequencyAccepted(row.text, "1", "10"), row.accepted) << row.text;
    }
}

TEST(SettingsRules, IpAddresses) {
    // The highest byte comes first: C0 is 192, A8 is 168, 0A is 10 and 01 is 1.
    EXPECT_EQ(FormatIpAddress(0xC0A80A01), "192.168.10.1");
    EXPECT_EQ(ParseIpAddress("192.168.10.1"), 0xC0A80A01u);
    EXPECT_EQ(ParseIpAddress("255.255.255.0"), 0xFFFFFF00u);
    // Covers too few and too many parts, a part above 255, an empty part, letters and a trailing
    // space, which is not trimmed.
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "a.b.c.d", "1.2.3.4 "})
        EXPECT_FALSE(ParseIpAddress(bad)) << bad;
}

// gtest builds a new fixture for each test, so settings and board records changed by one test do
// not reach the next. The INI lists three targets, but no folder is added here for "Gone", which
// leaves a gap at position 1 in the target list.
struct DialogsTest : ::testing::Test {
    StartedDesigner d{{"-eng"}, [](const ZentroAccount& a) {
                          a.AddTarget("SETTINGS", TestBoard());
                          a.WriteIni({"SETTINGS", "Gone", "Target1"});
                          a.SetTarget("SETTINGS");
                      }};
    // The check sits in SetUp because a fatal failure there makes gtest skip the test body, which
    // would otherwise work on a designer that did not start. ASSERT macros cannot be used in a
    // constructor.
    void SetUp() override { ASSERT_TRUE(d.started); }

    // The dialog as the frame makes it, opened.
    std::unique_ptr<CTargetDlg> Target(const std::string& device = "Q3V0E60") {
        auto dlg = std::make_unique<CTargetDlg>(d.app);
        // The presets must be in place before Open, which fills the lists and selects the current
        // values from them. The device comes from the parameter, so a test can open the dialog for
        // another device without touching the board record.
        dlg->m_nSelectedClock = d.app.m_board.m_nSystemClock;
        dlg->m_strDevice = device;
        dlg->m_strCpuClock = d.app.m_board.m_strCpuClock;
        dlg->m_strPeripheralClock = d.app.m_board.m_strPeripheralClock;
        dlg->Open({});
        return dlg;
    }
};

TEST_F(DialogsTest, TargetDialogOpensWithTheBoardsLists) {
    auto dlg = Target();
    // A target without a board folder is not listed; the item data is the INI position.
    EXPECT_EQ(Texts(dlg->Get(CTargetDlg::kTargetList)), (std::vector<std::string>{"SETTINGS BOARD", "Q3V0EVAL-ASM"}));
    // Position 1 belongs to "Gone", so the second row carries 2 rather than 1.
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kTargetList)), (std::vector<int>{0, 2}));
    EXPECT_EQ(Selected(dlg->Get(CTargetDlg::kTargetList)), "SETTINGS BOARD");
    // Devices with an empty text are left out; the pin text when the flag asks for it.
    EXPECT_EQ(Texts(dlg->Get(CTargetDlg::kDeviceList)), (std::vector<std::string>{"Q3V0E60", "ZDG46310 (64pin)"}));
    // The device at position 1 has an empty text. The second row therefore stands for device 2,
    // the number that OK later stores.
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kDeviceList)), (std::vector<int>{0, 2}));
    EXPECT_EQ(Selected(dlg->Get(CTargetDlg::kDeviceList)), "Q3V0E60");
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kSystemClockList)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Selected(dlg->Get(CTargetDlg::kSystemClockList)), "Internal ring oscillator");
    EXPECT_EQ(dlg->GetItemText(CTargetDlg::kFrequency), "8");
    EXPECT_EQ(dlg->Get(CTargetDlg::kFrequency).limit, 5u);
    EXPECT_EQ(Texts(dlg->Get(CTargetDlg::kCpuClock)), (std::vector<std::string>{"fX", "fX/2"}));
    // The peripheral list is sorted by name; the file gives "fX/2" first.
    EXPECT_EQ(Texts(dlg->Get(CTargetDlg::kPeripheralClock)), (std::vector<std::string>{"fX", "fX/2"}));
    // The selection follows the stored value and not a position, so sorting the list does not move
    // it to another clock.
    EXPECT_EQ(Selected(dlg->Get(CTargetDlg::kPeripheralClock)), "fX/2");
    EXPECT_TRUE(dlg->ok_enabled());
}

TEST_F(DialogsTest, NoClock3ForTheZdg463FamilyUntilATargetChange) {
    auto dlg = Target("ZDG46310");
    // The filter already applies on opening, from the preset device name, before anything is
    // selected.
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kSystemClockList)), (std::vector<int>{1, 2}));
    // Another device: clock 3 is back.
    ASSERT_TRUE(dlg->Select(CTargetDlg::kDeviceList, 0));
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kSystemClockList)), (std::vector<int>{1, 2, 3}));
    // Position 1 in the device list is the device with data 2, the ZDG46310.
    ASSERT_TRUE(dlg->Select(CTargetDlg::kDeviceList, 1));
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kSystemClockList)), (std::vector<int>{1, 2}));
    // A target change offers every named clock until a device is chosen.
    ASSERT_TRUE(dlg->Select(CTargetDlg::kTargetList, 0));
    // Selecting the target that is already shown still counts as a change. It refills the lists
    // and puts the device back to Q3V0E60, so the clock filter has to be set off again by choosing
    // a device.
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kSystemClockList)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Selected(dlg->Get(CTargetDlg::kDeviceList)), "Q3V0E60");
    ASSERT_TRUE(dlg->Select(CTargetDlg::kDeviceList, 1));
    EXPECT_EQ(Data(dlg->Get(CTargetDlg::kSystemClockList)), (std::vector<int>{1, 2}));
}

TEST_F(DialogsTest, FrequencyFieldDecidesOk) {
    auto dlg = Target();
    // Position 1 is clock number 2, since the clock numbers start at 1.
    ASSERT_TRUE(dlg->Select(CTargetDlg::kSystemClockList, 1)); // external clock, 1 to 10 MHz
    EXPECT_EQ(dlg->GetItemText(CTargetDlg::kFrequency), "8");
    struct Row {
        const char* text;
        bool ok;
    } rows[] = {{"8", true},     {"8.05", true},  {"8.1", true},  {"8.", true},  {"8.01", false},
                {"8.125", false}, {".5", false},  {"1", true},    {"10", true},  {"10.5", false},
                {"", false}};
    // The rows run on one open dialog, so OK must also come back on after a refused text, as from
    // ".5" to "1".
    for (const Row& row : rows) {
        ASSERT_TRUE(dlg->SetItemText(CTargetDlg::kFrequency, row.text));
        EXPECT_EQ(dlg->ok_enabled(), row.ok) << row.text;
    }
    // The internal clock runs at 8 MHz only.
    ASSERT_TRUE(dlg->Select(CTargetDlg::kSystemClockList, 0));
    // 8.05 keeps the step of 50 and was accepted for the external clock just before, so it is the
    // range of the newly selected clock that refuses it.
    ASSERT_TRUE(dlg->SetItemText(CTargetDlg::kFrequency, "8.05"));
    EXPECT_FALSE(dlg->ok_enabled());
    ASSERT_TRUE(dlg->SetItemText(CTargetDlg::kFrequency, "8"));
    EXPECT_TRUE(dlg->ok_enabled());
}

TEST_F(DialogsTest, ACpuClockBringsBackItsPeripheralValue) {
    auto dlg = Target();
    ASSERT_TRUE(dlg->Select(CTargetDlg::kCpuClock, 1));
    // The member holds the clock's value from the board file, "2", not the shown text "fX/2".
    EXPECT_EQ(dlg->m_strCpuClock, "2");
    EXPECT_EQ(Selected(dlg->Get(CTargetDlg::kPeripheralClock)), "fX/4");
    // The peripheral list depends on the CPU clock: position 0 is fX/2 here, while it is fX under
    // the first CPU clock.
    ASSERT_TRUE(dlg->Select(CTargetDlg::kPeripheralClock, 0)); // fX/2
    ASSERT_TRUE(dlg->Select(CTargetDlg::kCpuClock, 0));
    // Going back refills the list for the first CPU clock and selects the value kept for that
    // clock.
    EXPECT_EQ(Selected(dlg->Get(CTargetDlg::kPeripheralClock)), "fX/2");
    EXPECT_EQ(dlg->m_strPeripheralClock, "2");
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty text rather than an error.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of `after` that differ from `before` (same line count).
std::vector<std::string> ChangedLines(const std::string& before, const std::string& after) {
    // Lines are paired by position, so one inserted line would make the lines after it count as
    // changed. The loop ends with the shorter text.
    std::istringstream a(before), b(after);
    std::vector<std::string> out;
    for (std::string x, y; std::getline(a, x) && std::getline(b, y);)
        if (x != y) out.push_back(y);
    return out;
}

TEST_F(DialogsTest, OkWritesTheChoicesIntoBothRecordsTheSettingsAndTheBoardFile) {
    // The text has to be taken before OK, which rewrites the same file.
    const std::string before = Read(d.app.m_board.DescriptionPath());
    auto dlg = Target();
    // The device is chosen first because that refills the clock list; the position used for the
    // clock then refers to the new list, which holds clocks 1 and 2.
    ASSERT_TRUE(dlg->Select(CTargetDlg::kDeviceList, 1));
    ASSERT_TRUE(dlg->Select(CTargetDlg::kSystemClockList, 1));
    // 9.5 lies within 1 to 10 and its digits fill up to 500, a multiple of 50, so OK stays
    // enabled.
    ASSERT_TRUE(dlg->SetItemText(CTargetDlg::kFrequency, "9.5"));
    ASSERT_TRUE(dlg->Select(CTargetDlg::kCpuClock, 1));
    ASSERT_TRUE(dlg->Select(CTargetDlg::kPeripheralClock, 0));
    // Id 1 is the OK button, and the dialog reports the same number as its result.
    ASSERT_TRUE(dlg->Press(1));
    ASSERT_EQ(dlg->result(), 1);
    EXPECT_FALSE(dlg->m_bWriteBackFailed);
    const CBoardInfo& app = d.app.m_board;
    EXPECT_EQ(app.m_nSystemClock, 2);
    EXPECT_EQ(app.m_strClockFrequency, "9.5");
    EXPECT_EQ(app.m_strCpuClock, "2");
    EXPECT_EQ(app.m_strPeripheralClock, "2");
    EXPECT_EQ(app.m_strDevice, "ZDG46310");
    // The stored position is the item data 2, not the list position 1 that was selected.
    EXPECT_EQ(app.m_nDevicePosition, 2);
    EXPECT_EQ(app.m_bAnalogInput, 0);
    EXPECT_EQ(app.m_bPwmOutput, 0);
    EXPECT_EQ(dlg->m_nDeviceIndex, 2);
    EXPECT_NE(d.account.Export().find("Settings\\Target=sz:SETTINGS"), std::string::npos);
    // Comparing the whole file shows that the rest of it is kept. The defaults stay beside the new
    // values, as in default "1" with value "2" for the clock. A single PERIPHERAL line changes,
    // the one of the chosen CPU clock, so the choice kept for the other clock survives.
    EXPECT_EQ(ChangedLines(before, Read(d.app.m_board.DescriptionPath())),
              (std::vector<std::string>{
                  "    <DEVICELIST value=\"ZDG46310\" default=\"Q3V0E60\">",
                  "    <SYSTEMCLOCK default=\"1\" value=\"2\">",
                  "      <SELECT id=\"2\" name=\"External clock\" value=\"9.5\" default=\"8\">",
                  "    <CPUCLOCKLIST value=\"2\" default=\"1\">",
                  "        <PERIPHERAL value=\"2\" default=\"2\">",
              }));
}

TEST_F(DialogsTest, UartListsSelectCurrentValuesThenDefaults) {
    // A copy, so the board's own channel record stays unchanged. The dialog keeps a reference to
    // it and must not outlive it.
    CUartInfo u = d.app.m_board.m_uart0;
    // The order is speed, parity, data bits, start bit, stop bits. An empty value makes the list
    // select the channel's default.
    u.m_values = {"19200", "", "7", "", ""};
    CUartDlg dlg(false, "UART0 Settings", u, false);
    dlg.Open({});
    EXPECT_EQ(dlg.request().title, "UART0 Settings");
    // Speeds are right-aligned in nine characters.
    EXPECT_EQ(Texts(dlg.Get(CUartDlg::kSpeed)), (std::vector<std::string>{"     2400", "     9600", "    19200"}));
    EXPECT_EQ(Selected(dlg.Get(CUartDlg::kSpeed)), "    19200");
    EXPECT_EQ(Selected(dlg.Get(CUartDlg::kParity)), "none");
    EXPECT_EQ(Selected(dlg.Get(CUartDlg::kDataBits)), "7");
    EXPECT_EQ(Selected(dlg.Get(CUartDlg::kStartBit)), "LSB");
    EXPECT_EQ(Selected(dlg.Get(CUartDlg::kStopBits)), "1");
    EXPECT_TRUE(dlg.ok_enabled());
    ASSERT_TRUE(dlg.Select(CUartDlg::kStopBits, 1));
    ASSERT_TRUE(dlg.Press(1));
    // OK writes the selected item of each list, so the empty parity and start bit values are now
    // filled with their default "0".
    EXPECT_EQ(std::vector<std::string>(u.m_values.begin(), u.m_values.end()),
              (std::vector<std::string>{"19200", "0", "7", "0", "2"}));
}

TEST_F(DialogsTest, RestrictedUartOffersOneEntryPerList) {
    CUartInfo u = d.app.m_board.m_uart0;
    CUartDlg dlg(false, "UART0 Settings", u, true);
    dlg.Open({});
    // The ids follow the order of the channel's settings, not the numeric order of the controls.
    // The single speed is padded to nine characters like the full list.
    const std::pair<int, const char*> lists[] = {{CUartDlg::kSpeed, "     2400"}, {CUartDlg::kParity, "パリティなし"},
                                                 {CUartDlg::kDataBits, "8bit"},  {CUartDlg::kStartBit, "LSB"},
                                                 {CUartDlg::kStopBits, "1bit"}};
    for (const auto& [id, text] : lists) EXPECT_EQ(Texts(dlg.Get(id)), (std::vector<std::string>{text})) << id;
    // The defaults 9600, parity 0 and start bit 0 are not offered: those lists start empty.
    EXPECT_FALSE(dlg.ok_enabled());
    // A channel with an empty choice list leaves OK disabled.
    CUartInfo empty;
    CUartDlg none(false, "UART6 Settings", empty, false);
    none.Open({});
    // A list without items can have no selection, and OK needs one in each list.
    EXPECT_FALSE(none.ok_enabled());
}

TEST_F(DialogsTest, NetworkFieldsFollowTheBoardsNetworkEntry) {
    d.app.m_settings.m_dwIPAddress = 0xC0A80001;
    d.app.m_settings.m_dwIPMask = 0xFFFFFF00;
    {
        CNetworkDlg dlg(d.app);
        dlg.Open({});
        EXPECT_EQ(dlg.GetItemText(CNetworkDlg::kAddress), "192.168.0.1");
        EXPECT_TRUE(dlg.Get(CNetworkDlg::kMaskLabel).enabled);
        // Three parts do not form an address, so OK is disabled until the next text completes it.
        ASSERT_TRUE(dlg.SetItemText(CNetworkDlg::kAddress, "10.0.0"));
        EXPECT_FALSE(dlg.ok_enabled());
        ASSERT_TRUE(dlg.SetItemText(CNetworkDlg::kAddress, "10.0.0.7"));
        ASSERT_TRUE(dlg.Press(1));
        EXPECT_NE(d.account.Export().find("Settings\\IPAddress=dword:" + std::to_string(0x0A000007)), std::string::npos)
            << d.account.Export();
    }
    // A board without a network entry: every field and label disabled; OK keeps the values.
    d.app.m_settings.m_strTarget = "Target1";
    // Made after the target name has changed, so that the dialog looks up the network entry of the
    // new target's board.
    CNetworkDlg dlg(d.app);
    dlg.Open({});
    for (int id : {CNetworkDlg::kAddress, CNetworkDlg::kAddressLabel, CNetworkDlg::kMask, CNetworkDlg::kMaskLabel})
        EXPECT_FALSE(dlg.Get(id).enabled) << id;
    // Disabled fields do not block OK: it is accepted and leaves the record as it is.
    ASSERT_TRUE(dlg.Press(1));
    // This is the address stored by the first dialog, not the one set at the start of the test.
    EXPECT_EQ(d.app.m_settings.m_dwIPAddress, 0x0A000007u);
    EXPECT_EQ(d.app.m_settings.m_dwIPMask, 0xFFFFFF00u);
}

TEST_F(DialogsTest, WriterPortListsFollowWriteComAndWriteWait) {
    struct Row {
        int com;
        // 300 lies outside the list, so nothing is selected; OK is still accepted and must leave
        // the stored number alone.
        const char* shown;
        int stored_after_ok;
    } rows[] = {{0, "Autoselect", 0}, {255, "COM255", 255}, {300, "(none)", 300}, {3, "COM3", 3}};
    for (const Row& row : rows) {
        d.app.m_settings.m_nWriteCOM = row.com;
        d.app.m_settings.m_nWriteWait = 2;
        CWriterPortDlg dlg(false, d.app.m_settings);
        dlg.Open({});
        // "Autoselect" for 0 plus COM1 to COM255 make 256 items, so the position equals the stored
        // port number.
        EXPECT_EQ(dlg.Get(CWriterPortDlg::kComPort).items.size(), 256u);
        EXPECT_EQ(Selected(dlg.Get(CWriterPortDlg::kComPort)), row.shown) << row.com;
        EXPECT_EQ(Texts(dlg.Get(CWriterPortDlg::kWaitCount)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(Selected(dlg.Get(CWriterPortDlg::kWaitCount)), "2");
        ASSERT_TRUE(dlg.Press(1)) << row.com;
        EXPECT_EQ(d.app.m_settings.m_nWriteCOM, row.stored_after_ok);
    }
    CWriterPortDlg japanese(true, d.app.m_settings);
    japanese.Open({});
    EXPECT_EQ(japanese.Get(CWriterPortDlg::kComPort).items[0].text, "自動検出");
    // The wait counts start at 1, so position 4 is the text "5" and 5 is what gets stored.
    ASSERT_TRUE(japanese.Select(CWriterPortDlg::kWaitCount, 4));
    ASSERT_TRUE(japanese.Press(1));
    EXPECT_EQ(d.app.m_settings.m_nWriteWait, 5);
    EXPECT_NE(d.account.Export().find("Settings\\WriteWait=dword:5"), std::string::npos);
}

TEST_F(DialogsTest, FolderBrowsingCancelledKeepsTheField) {
    ui::ScriptedFolderChooser chooser;
    // The answers are used in the order of the button presses: the project browse gets the empty
    // text, which means cancelled, and the location browse gets the folder.
    chooser.Answer("").Answer("/data/loc");
    CFoldersDlg dlg(false);
    dlg.m_strProject = "/home/p";
    dlg.m_strLocation = "/home/l";
    dlg.Open({});
    ASSERT_TRUE(dlg.Press(CFoldersDlg::kBrowseProject));
    ASSERT_TRUE(dlg.Press(CFoldersDlg::kBrowseLocation));
    EXPECT_EQ(dlg.GetItemText(CFoldersDlg::kProject), "/home/p");
    EXPECT_EQ(dlg.GetItemText(CFoldersDlg::kLocation), "/data/loc");
    // The member follows the browse at once, without OK being pressed.
    EXPECT_EQ(dlg.m_strLocation, "/data/loc");
}

TEST_F(DialogsTest, PortListRows) {
    CBoardInfo& board = d.app.m_board;
    CPanelBoard design;
    design.InitGrid();
    // Two switches on one pin, one lamp on P4; the second clock occupies pin P1.7.
    ASSERT_EQ(design.LoadLocationBytes("INPUT\r\nI_01:DGIN H,P0.0\r\nI_04:DGIN H,P0.0\r\nI_07:DGIN H,P1.7\r\n"
                                       "OUTPUT\r\nO_02:LAMP H,P4.2\r\n")
                  .dropped.size(),
              0u);
    // Clock 2 is the external one, which takes up P1.7 together with the switch placed there. It
    // has to be set before the rows are built.
    board.m_nSystemClock = 2;
    const std::vector<UsedPortRow> rows = UsedPortRows(board, design, false);
    std::string text;
    // Rows of free pins are left out of the text, while the row count below still includes them.
    for (const UsedPortRow& r : rows)
        if (!r.panels.empty()) text += r.port + " | " + r.panels + " | " + r.location + "\n";
    // 4 + 8 + 8 + 4 pins give 24 rows.
    EXPECT_EQ(rows.size(), 24u); // P0.0-3, P1.0-7, P4.0-7, P12.0-3
    // Users of one pin share a row, joined by a slash in the same order as their places. The clock
    // comes first in the P1 row and adds no place, since it is not a panel on the grid.
    EXPECT_EQ(text, "P0 | Switch/Switch | IN , 01/IN , 04\n"
                    "P1 | SystemClock(External clock)/Switch | IN , 07\n"
                    "P4 | Digital output | OUT, 02\n");
    // The second device has no P4.6 and P4.7.
    board.m_nDevicePosition = 2;
    // Without those two pins, 24 rows become 22; the list follows the device position in the board
    // record.
    EXPECT_EQ(UsedPortRows(board, design, false).size(), 22u);
    // Column 1 is the one for the panels, after the port column.
    EXPECT_EQ(UsedPortColumns(true)[1].title, "割り当てパネル");
}

} // namespace
} // namespace q3v::panel::app
