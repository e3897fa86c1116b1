/*
 * Checks the write-back of the user's choices by comparing whole file texts. Each test loads a
 * record from a freshly written board folder, and most then change it through Choose and save.
 * Expected derives the wanted text from the same source with one replacement per changed
 * attribute, so Choose and Expected have to be changed together. The remaining cases cover a
 * read-only folder, whose copy is written instead, and descriptions that cannot be saved.
 */
#include "board_info.h"
#include "files_for_tests.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::panel::app {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;

// Replaces the first occurrence only. A missing fragment fails the test and returns the text
// unchanged, so a mistyped pattern cannot pass unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

const char* const kCatalogue = "<?xml version=\"1.0\"?><C><PALETTE name=\"P\"/></C>\n";

// UNKNOWN, the comments and CHIPSELECT are there to survive: CHIPSELECT holds the same DEV_A as
// the device list, yet the save must not touch it. Two clocks and two PERIPHERAL elements show
// whether a value lands under the chosen SELECT.
const std::string kBoard = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- kept comment -->
<TARGET>
  <BOARD name="FIX">
    <PALETTE>
      <INOUT file="inout.xml"/>
      <PARTS file="parts.xml"/>
    </PALETTE>
    <UNKNOWN keep="yes">
      <!-- inner -->
    </UNKNOWN>
    <CHIPSELECT value="DEV_A" default="DEV_A"/>
    <DEVICELIST value="DEV_A" default="DEV_A">
      <SELECT text="A" value="DEV_A"/>
      <SELECT text="B" value="DEV_B"/>
    </DEVICELIST>
    <CPUFUNCTION>
      <PORT id="P1.0" name="P1"/>
      <UART0>
        <SPEED default="9600" value="9600">
          <SELECT value="9600" text="9600"/>
          <SELECT value="19200" text="19200"/>
        </SPEED>
        <PARITY default="0" value="0"/>
      </UART0>
    </CPUFUNCTION>
    <SYSTEMCLOCK default="1" value="1">
      <SELECT id="1" name="one" value="8"/>
      <SELECT id="2" name="two" value="" default="4"/>
    </SYSTEMCLOCK>
    <CPUCLOCKLIST value="1" default="1">
      <SELECT value="1" name="fX">
        <PERIPHERAL value="1" default="1"/>
      </SELECT>
      <SELECT value="2" name="fX/2">
        <PERIPHERAL value="2" default="2"/>
      </SELECT>
    </CPUCLOCKLIST>
  </BOARD>
</TARGET>
)";

class BoardWriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder_);
        // Both descriptions start with the same text, so a comparison afterwards tells which of
        // them was written.
        for (const char* f : {"board_e.xml", "board.xml"}) std::ofstream(folder_ + "/" + f) << kBoard;
        std::ofstream(folder_ + "/inout.xml") << kCatalogue;
        std::ofstream(folder_ + "/parts.xml") << kCatalogue;
    }
    void TearDown() override {
        // Undoes the read-only test's change, even when an assertion ended that test early, so
        // that the scratch folder can be cleared.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }
    // The choices of the target dialog and the UART command.
    static void Choose(CBoardInfo& b) {
        // Only the name changes here; m_nDevicePosition follows when the file is loaded again.
        b.m_strDevice = "DEV_B";
        b.m_nSystemClock = 2;
        b.m_strClockFrequency = "6";
        b.m_strCpuClock = "2";
        b.m_strPeripheralClock = "4";
        b.m_uart0.m_values[0] = "19200";
        // Index 1 is the parity. The fixture lists no choices for it, but the save writes the
        // value without checking it against them.
        b.m_uart0.m_values[1] = "2";
    }
    static std::string Expected() {
        // DATABIT, STARTBIT and STOPBIT are missing from this board and the save adds no elements,
        // so the replacements below are the whole difference.
        std::string t = kBoard;
        t = Replace(t, "<DEVICELIST value=\"DEV_A\"", "<DEVICELIST value=\"DEV_B\"");
        t = Replace(t, "<SPEED default=\"9600\" value=\"9600\"", "<SPEED default=\"9600\" value=\"19200\"");
        t = Replace(t, "<PARITY default=\"0\" value=\"0\"", "<PARITY default=\"0\" value=\"2\"");
        t = Replace(t, "<SYSTEMCLOCK default=\"1\" value=\"1\"", "<SYSTEMCLOCK default=\"1\" value=\"2\"");
        // Clock 2 is the chosen one and gets the frequency 6; clock 1 keeps its 8.
        t = Replace(t, "name=\"two\" value=\"\"", "name=\"two\" value=\"6\"");
        t = Replace(t, "<CPUCLOCKLIST value=\"1\"", "<CPUCLOCKLIST value=\"2\"");
        // The pattern matches the PERIPHERAL under CPU clock 2; the one under clock 1 keeps its
        // value 1.
        t = Replace(t, "<PERIPHERAL value=\"2\"", "<PERIPHERAL value=\"4\"");
        return t;
    }

    platform::testing::ScratchDir dir_;
    testing::UserDataHome home_{dir_ / "data"};
    std::string folder_ = dir_ / "install/TARGET/FIX";
};

TEST_F(BoardWriteTest, OnlyTheChoiceAttributesChange) {
    CBoardInfo b;
    ASSERT_EQ(b.LoadBoardXml(folder_), 1);
    Choose(b);
    ASSERT_EQ(b.SaveBoardXml(), 1);
    EXPECT_EQ(ReadText(folder_ + "/board_e.xml"), Expected());
    EXPECT_EQ(ReadText(folder_ + "/board.xml"), kBoard) << "only the file of the language is written";

    CBoardInfo again;
    ASSERT_EQ(again.LoadBoardXml(folder_), 1);
    EXPECT_EQ(again.m_strDevice, "DEV_B");
    // DEV_B is second in the list and positions count from 0.
    EXPECT_EQ(again.m_nDevicePosition, 1);
    EXPECT_EQ(again.m_nSystemClock, 2);
    EXPECT_EQ(again.m_strClockFrequency, "6");
    EXPECT_EQ(again.m_strCpuClock, "2");
    EXPECT_EQ(again.m_strPeripheralClock, "4");
    EXPECT_EQ(again.m_uart0.m_values[0], "19200");
    // Saving a choice leaves the list of choices as it was.
    EXPECT_EQ(again.m_uart0.m_choiceValues[0], (TextList{"9600", "19200"}));
}

TEST_F(BoardWriteTest, AReadOnlyBoardIsCopiedOnceAndTheCopyWritten) {
    CBoardInfo b;
    ASSERT_EQ(b.LoadBoardXml(folder_), 1);
    // Taking the write bits from the folder is enough to cause the copy, although the file inside
    // keeps its own.
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Choose(b);
    ASSERT_EQ(b.SaveBoardXml(), 1);
    const std::string copy = dir_ / "data/q3v0/zentro/TARGET/FIX";
    EXPECT_EQ(b.GetBoardFolder(), copy);
    EXPECT_EQ(ReadText(folder_ + "/board_e.xml"), kBoard);
    EXPECT_EQ(ReadText(copy + "/board_e.xml"), Expected());
    EXPECT_EQ(ReadText(copy + "/inout.xml"), kCatalogue) << "the whole folder is copied";

    // The marker exists only in the copy, so it would be lost if the folder were copied again.
    std::ofstream(copy + "/marker") << "x";
    CBoardInfo later;
    // Loads the installed folder, still read-only, so this save has to move to the copy once more.
    later.LoadBoardXml(folder_);
    Choose(later);
    // The first save left DEV_B in the copy; finding DEV_A there proves that the second one
    // reached it.
    later.m_strDevice = "DEV_A";
    ASSERT_EQ(later.SaveBoardXml(), 1);
    EXPECT_TRUE(fs::exists(copy + "/marker")) << "an existing copy is not made again";
    EXPECT_NE(ReadText(copy + "/board_e.xml").find("<DEVICELIST value=\"DEV_A\""), std::string::npos);
}

TEST_F(BoardWriteTest, AFailedWriteLeavesTheFileAlone) {
    CBoardInfo b;
    ASSERT_EQ(b.LoadBoardXml(folder_), 1);
    // The comment takes the place of the root's first child, where the save expects BOARD.
    std::ofstream(folder_ + "/board_e.xml") << "<TARGET><!-- no board first --><BOARD name=\"X\"/></TARGET>";
    const std::string before = ReadText(folder_ + "/board_e.xml");
    EXPECT_EQ(b.SaveBoardXml(), 0);
    EXPECT_EQ(ReadText(folder_ + "/board_e.xml"), before);
    // The folder is still writable, so no copy is made; the load fails, and the save must not
    // create a new file.
    fs::remove(folder_ + "/board_e.xml");
    EXPECT_EQ(b.SaveBoardXml(), 0);
    EXPECT_FALSE(fs::exists(folder_ + "/board_e.xml"));
}

} // namespace
} // namespace q3v::panel::app
