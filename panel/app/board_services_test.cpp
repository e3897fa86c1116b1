/*
 * Checks the board services on a small board written to a scratch folder, and the catalogues of
 * the shipped evaluation board. The fixture loads the record, numbers the palette entries,
 * installs the services for the panel model and then sets up the grid, in that order. A location
 * file loaded into the board is therefore resolved through the same record that the test inspects.
 * The tests then compare the record, the save counters and the text of the description file.
 */
#include "board_services.h"
#include "files_for_tests.h"

#include "panel/model/panel_board.h"
#include "panel/model/panel_cell.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace q3v::panel::app {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;

TEST(BoardFolderTest, TheUsersCopyComesFirstAndNamesStayInsideTarget) {
    platform::testing::ScratchDir dir;
    testing::UserDataHome place(dir / "data");
    const std::string program = dir / "bin";
    // BOTH lies in the user's data and beside the program, MINE and SHIPPED in one place each, so
    // the first three cases show the precedence and both single finds. The folder x/y does exist:
    // its empty result comes from the form of the name, not from a missing folder. The same holds
    // for "..", "." and the path that leads back to SHIPPED.
    for (const char* f : {"bin/TARGET/BOTH", "bin/TARGET/SHIPPED", "data/q3v0/zentro/TARGET/BOTH",
                          "data/q3v0/zentro/TARGET/MINE", "bin/TARGET/x/y"})
        fs::create_directories(dir / f);
    // A plain file under a board's name must not be taken for its folder.
    dir.write("bin/TARGET/FILE", "not a folder");
    const struct {
        const char* target;
        std::string want;
    } cases[] = {
        {"BOTH", dir / "data/q3v0/zentro/TARGET/BOTH"},
        {"MINE", dir / "data/q3v0/zentro/TARGET/MINE"},
        {"SHIPPED", dir / "bin/TARGET/SHIPPED"},
        {"NONE", ""},
        {"FILE", ""},
        {"", ""},
        {".", ""},
        {"..", ""},
        {"x/y", ""},
        {"../TARGET/SHIPPED", ""},
    };
    // The wanted paths contain no doubled slash, so the second call also checks how the program
    // folder and the rest are joined.
    for (const auto& c : cases) {
        EXPECT_EQ(FindBoardFolder(program, c.target), c.want) << c.target;
        EXPECT_EQ(FindBoardFolder(program + "/", c.target), c.want) << c.target << " (folder ending in /)";
    }
}

// The ROM sizes 24 and 180 return in the memory total below, and the two port ids in the count of
// own ports. The tab between the words is written as a character reference because XML turns a
// literal tab inside an attribute into a space.
const char* const kInout = R"(<?xml version="1.0"?>
<C>
  <PALETTE name="In">
    <PANEL type="DGIN" name="Switch" value="">
      <PORT id="P1.0, P1.1" name="P1"/>
      <MEMSIZE rom="24"/>
    </PANEL>
  </PALETTE>
  <PALETTE name="Out">
    <PANEL type="UARTO6&#9;L9" name="UART send" value="">
      <MEMSIZE rom="180"/>
    </PANEL>
  </PALETTE>
</C>
)";

// The single process entry; its ROM size of 4 is the middle term of the memory total.
const char* const kParts = R"(<?xml version="1.0"?>
<C><PALETTE name="Logic"><PANEL type="AND&#9;R" name="AND right" value=""><MEMSIZE rom="4"/></PANEL></PALETTE></C>
)";

// Two devices, the current one missing port P1.1; clock 2 holds P1.0; UART6 with two
// speeds. Indented as the XML wrapper writes it, so a write-back changes attributes only.
const char* const kBoard = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- the fixture board -->
<TARGET>
  <BOARD name="FIX">
    <PALETTE>
      <INOUT file="inout.xml"/>
      <PARTS file="parts.xml"/>
    </PALETTE>
    <DEVICELIST value="DEV_B" default="DEV_A">
      <SELECT text="A" value="DEV_A"/>
      <SELECT text="B" value="DEV_B">
        <UNSETPORT id="P1.1"/>
      </SELECT>
    </DEVICELIST>
    <CPUFUNCTION>
      <PORT id="P1.0, P1.1" name="P1"/>
      <PWM>
        <FREQUENCY LOW="20" HIGH="4000"/>
      </PWM>
      <UART6>
        <SPEED default="96" value="96">
          <SELECT value="96" text="9600"/>
          <SELECT value="192" text="19200"/>
        </SPEED>
        <DATABIT default="8" value="8">
          <SELECT value="8" text="8"/>
        </DATABIT>
        <PARITY default="0" value="0">
          <SELECT value="0" text="none"/>
        </PARITY>
        <STOPBIT default="1" value="1">
          <SELECT value="1" text="1"/>
        </STOPBIT>
        <STARTBIT default="1" value="1">
          <SELECT value="1" text="1"/>
        </STARTBIT>
      </UART6>
    </CPUFUNCTION>
    <SYSTEMCLOCK default="1" value="2">
      <SELECT id="1" name="one" value="8"/>
      <SELECT id="2" name="two" value="8">
        <PORT id="P1.0"/>
      </SELECT>
    </SYSTEMCLOCK>
  </BOARD>
</TARGET>
)";

// The order of the members matters: folder_ and place_ are built from dir_, and services_ keeps a
// reference to record_. Destruction runs the other way round, so the board goes first and the
// scratch folder last.
class BoardServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder_);
        dir_.write("board/board_e.xml", kBoard);
        dir_.write("board/inout.xml", kInout);
        dir_.write("board/parts.xml", kParts);
        // A failed load ends the set-up here; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_EQ(record_.LoadBoardXml(folder_), 1);
        NumberPaletteEntries(record_);
        // The former services are kept so that TearDown can put them back while services_ still
        // exists; otherwise the model would be left with a pointer to a destroyed object.
        previous_ = SetPanelAppServices(&services_);
        board_.InitGrid();
    }
    void TearDown() override { SetPanelAppServices(previous_); }

    platform::testing::ScratchDir dir_;
    // Keeps the user's data inside the scratch folder, where the read-only test looks for the
    // copied board.
    testing::UserDataHome place_{dir_ / "data"};
    const std::string folder_ = dir_ / "board";
    CBoardInfo record_;
    BoardServices services_{record_};
    PanelAppServices* previous_ = nullptr;
    CPanelBoard board_;
};

TEST_F(BoardServicesTest, TheRecordServesTheModel) {
    EXPECT_EQ(services_.DeviceName(), "DEV_B");
    // DEV_B is the second device, so position 1 selects the list made from its UNSETPORT.
    EXPECT_EQ(services_.ExcludedPorts(), std::vector<std::string>{"P1.1"});
    EXPECT_EQ(services_.ClockPorts(), std::vector<std::string>{"P1.0"});
    EXPECT_EQ(services_.PwmLow(), 20);
    EXPECT_EQ(services_.PwmHigh(), 4000);
    // Addresses are compared because the model must work on the record's own port table, not on a
    // copy.
    EXPECT_EQ(&services_.TargetPorts(), &record_.m_ports);
    EXPECT_EQ(services_.TargetPorts().UseCount("P1.0"), 1) << "the current clock's port";
    EXPECT_EQ(services_.Uart(6).speed.choices, (std::vector<std::string>{"96", "192"}));
    // The fixture board has no UART0 element, so that entry has nothing to show.
    EXPECT_TRUE(services_.Uart(0).speed.value.empty());

    // Palette item ids as the bars give them: inputs from 1, outputs from 50, process from 100.
    std::vector<unsigned> ids;
    // The order of the two catalogues fixes the expected list: the switch gets 1, the UART output
    // 50 and the gate 100.
    for (auto which : {Catalogue::inout, Catalogue::process})
        for (const CPanelCell* e : services_.Entries(which)) ids.push_back(e->GetPaletteId());
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 50, 100}));

    // Lookups go through the catalogue's own search: a one-word query never matches the
    // two-word UART entry.
    EXPECT_EQ(services_.FindCatalogueEntry(Catalogue::inout, "UARTO6\tL9,192"), record_.m_inout.FindEntry("UARTO6\tL9"));
    EXPECT_EQ(services_.FindCatalogueEntry(Catalogue::inout, "UARTO6"), nullptr);

    // A device without a position has no missing ports; a clock id beyond the list none.
    record_.m_nDevicePosition = -1;
    record_.m_nSystemClock = 7;
    EXPECT_TRUE(services_.ExcludedPorts().empty());
    EXPECT_TRUE(services_.ClockPorts().empty());
}

TEST_F(BoardServicesTest, ALocationFileTakesTheCataloguesDropsMissingPortsAndWritesTheUartBack) {
    const std::string before = ReadText(folder_ + "/board_e.xml");
    // The first input needs P1.1, which DEV_B lacks, while the second uses P1.0 and stays. The
    // UART line asks for speed 192 where the record holds 96, and that difference is what leads to
    // the write-back.
    LoadResult r = board_.LoadLocationBytes("INPUT\r\nI_01:DGIN\tH,P1.1,10\r\nI_02:DGIN\tH,P1.0,10\r\n"
                                            "PROCESS\r\n0101:AND\tR\r\nOUTPUT\r\nO_01:UARTO6\tL9,192,8,0,1,1\r\n");
    ASSERT_EQ(r.ok, 1);
    ASSERT_EQ(r.dropped.size(), 1u);
    EXPECT_EQ(r.dropped[0].line, 2) << "P1.1 is missing on the current device";

    // I_02 keeps its row 2; dropping I_01 does not move it up.
    const CPanelCell* in = board_.GetCell(kInputColumn, 2);
    ASSERT_TRUE(in && in->GetPart());
    EXPECT_EQ(in->GetPaletteName(), "Switch");
    EXPECT_EQ(in->GetPaletteId(), 1u);
    EXPECT_EQ(in->GetPart()->own_ports.GetCount(), 2) << "the entry's own ports";
    const CPanelCell* gate = board_.GetCell(1, 1);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->GetPaletteName(), "AND right");
    // Switch, gate and UART output make 208. Had the dropped switch been counted, the total would
    // be 232.
    EXPECT_EQ(board_.GetMemoryTotal(), 24 + 4 + 180);

    // The speed is one of UART6's choices: it goes into the record and into the file, and
    // nothing else of the file changes.
    EXPECT_EQ(services_.saves(), 1);
    EXPECT_EQ(services_.last_save(), 1);
    // Index 0 is the speed.
    EXPECT_EQ(record_.m_uart6.m_values[0], "192");
    // The wanted text is the old file with one replacement, so a change to any other byte, even in
    // indentation or the comment, fails the comparison.
    std::string expected = before;
    const std::string from = "<SPEED default=\"96\" value=\"96\">";
    expected.replace(expected.find(from), from.size(), "<SPEED default=\"96\" value=\"192\">");
    EXPECT_EQ(ReadText(folder_ + "/board_e.xml"), expected);
    // A fresh record can know the new speed only from the file, not from memory.
    CBoardInfo again;
    ASSERT_EQ(again.LoadBoardXml(folder_), 1);
    EXPECT_EQ(again.m_uart6.m_values[0], "192");

    // A speed outside the choices changes nothing and writes nothing.
    CPanelBoard other;
    // This board has its own grid but goes through the same installed services, so the counter and
    // the record checked below are the ones from the first load. The speed 384 is neither 96 nor
    // 192; the load itself still reports 1.
    other.InitGrid();
    ASSERT_EQ(other.LoadLocationBytes("OUTPUT\r\nO_01:UARTO6\tL9,384,8,0,1,1\r\n").ok, 1);
    EXPECT_EQ(services_.saves(), 1);
    EXPECT_EQ(record_.m_uart6.m_values[0], "192");
    EXPECT_EQ(ReadText(folder_ + "/board_e.xml"), expected);
}

TEST_F(BoardServicesTest, AWriteBackKeepsWhatTheDesignerSetSinceTheModelLooked) {
    // The reference is kept for the whole test. Another call to Uart(6) would refill the view with
    // the changed parity, and the case under test would vanish.
    UartRecord& view = services_.Uart(6);
    record_.m_uart6.m_values[1] = "9"; // the UART command's dialog, behind the model's back
    view.speed.value = "192";
    // The speed went from 96 to 192 in the view, so it is copied back. The parity is "0" both in
    // the view and in the values given out, so it counts as untouched and the record's "9"
    // survives.
    services_.SaveBoardXml();
    EXPECT_EQ(record_.m_uart6.m_values[0], "192");
    EXPECT_EQ(record_.m_uart6.m_values[1], "9") << "a value the model did not change stays";
}

TEST_F(BoardServicesTest, AReadOnlyBoardIsWrittenIntoTheUsersCopy) {
    // The write bits of owner, group and others all go, because the save judges by these bits
    // first; the test thus also works when it runs as root.
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(folder_ + "/board_e.xml", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string shipped = ReadText(folder_ + "/board_e.xml");
    ASSERT_EQ(board_.LoadLocationBytes("OUTPUT\r\nO_01:UARTO6\tL9,192,8,0,1,1\r\n").ok, 1);
    // Entries can be removed from a folder only with write permission on it, so the owner's rights
    // return before the scratch folder is cleared away.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(services_.last_save(), 1);
    EXPECT_EQ(ReadText(folder_ + "/board_e.xml"), shipped);
    const std::string copy = dir_ / "data/q3v0/zentro/TARGET/board";
    // The record itself has moved to the copy, so its later saves go there directly.
    EXPECT_EQ(record_.GetBoardFolder(), copy);
    // The scratch folder has no TARGET folder of its own at this level, so the result can come
    // only from the user's data.
    EXPECT_EQ(FindBoardFolder(dir_.path(), "board"), copy) << "the copy is found from then on";
    CBoardInfo again;
    ASSERT_EQ(again.LoadBoardXml(copy), 1);
    EXPECT_EQ(again.m_uart6.m_values[0], "192");
}

// The shipped board offers what its location files use: every panel of the assembler
// route's every-kind design finds its entry, except the analog input, which the board has
// no channel for.
TEST(ShippedBoardTest, TheEvaluationBoardsCataloguesServeItsDesigns) {
    CBoardInfo record;
    int messages = 0;
    // The callbacks are set before the load so that messages raised while the catalogues are read
    // are counted too.
    for (auto* c : {&record.m_inout, &record.m_parts}) c->m_report = [&](int) { ++messages; };
    ASSERT_EQ(record.LoadBoardXml(std::string(Q3V_SOURCE_DIR) + "/panel/board/q3v0eval-asm"), 1);
    EXPECT_EQ(messages, 0);
    // These texts carry arguments as a location file does, so the search has to find the entry by
    // its kind despite the values that follow.
    for (const char* text : {"DGIN\tH,P0.0,30,PU1", "KEY\tH,P1.2", "SW\tL,P4", "DGI\tL,P12.3", "LAMP\tH,P4.2",
                             "DGO\tH,P3.0,PU1", "PWM\t1000Hz,50", "BUZZ\tP2.0,1000", "PULS\tH,P3.1,5,100",
                             "UARTI6\t96,8,0,1,C,200", "UARI\tC,65,66", "UARTO6\tL9,96,8,0,1,1", "7SEG\t2",
                             "LCD\t1,\"Hello\"", "LCD2\tL1,2,5,1,0,\"x\"", "SMOTOR\tP2.0,P2.1,P2.2,P2.3,3,15"})
        EXPECT_TRUE(record.m_inout.FindEntry(text)) << text;
    for (const char* text : {"ON\tD", "AND\tD", "OR\tR", "OFF\tD", "XOR\tR", "NOT\tR", "CNT\tH,5", "TIM\tH,1.50S",
                             "TIM1\tR,600.00S", "DLY\t1500.00S", "D_FF", "T_FF", "RSFF", "BCNT\tUL2R4,9",
                             "CLK\tR1,0.50S", "LINE\tLR", "DFF2\t0", "IC74HC4511\tL7R7", "COMP\tL8R3",
                             "SMOT\t1,20", "UART\t3,L", "7S_\tHF,L"})
        EXPECT_TRUE(record.m_parts.FindEntry(text)) << text;
    EXPECT_FALSE(record.m_inout.FindEntry("ANI\tC,ANI1,100"));

    // Every entry is a part with a palette name and a help page that is shipped.
    for (const auto* c : {&record.m_inout, &record.m_parts})
        for (const CPanelCell* e : c->AllEntries()) {
            // Fatal on purpose: the lines below dereference the part.
            ASSERT_TRUE(e->GetPart());
            EXPECT_FALSE(e->GetPaletteName().empty()) << e->GetLocationText();
            const std::string help = std::string(Q3V_SOURCE_DIR) + "/panel/app/help/" + e->GetPart()->help_file;
            // An entry without a help file would leave just the folder's path, which is not a
            // regular file and so fails as well.
            EXPECT_TRUE(fs::is_regular_file(help)) << help;
        }
}

} // namespace
} // namespace q3v::panel::app
