#include "board_dump_for_tests.h"
#include "board_info.h"
#include "files_for_tests.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q3v::panel::app {
namespace {

using testing::DumpBoard;
using testing::Join;
using testing::ReadText;

// Compares with a golden file of testdata; Q3V_UPDATE_GOLDEN=1 rewrites it.
void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_SOURCE_DIR) + "/panel/app/testdata/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(text, ReadText(path)) << path;
}

const char* const kCatalogue =
    "<?xml version=\"1.0\"?><C><PALETTE name=\"P\"><PANEL type=\"OR\tR\" name=\"or\" value=\"\"/>"
    "</PALETTE></C>";

// A board folder holding one description (board_e.xml) and both catalogues.
class BoardInfoTest : public ::testing::Test {
  protected:
    std::string Board(const std::string& body, bool catalogues = true) {
        dir_.write("board_e.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TARGET><BOARD name=\"FIX\">"
                                  "<PALETTE><INOUT file=\"inout.xml\"/><PARTS file=\"parts.xml\"/></PALETTE>" +
                                      body + "</BOARD></TARGET>\n");
        if (catalogues) {
            dir_.write("inout.xml", kCatalogue);
            dir_.write("parts.xml", kCatalogue);
        }
        return dir_.path();
    }
    platform::testing::ScratchDir dir_;
    CBoardInfo board_;
};

TEST_F(BoardInfoTest, EvaluationBoardReadsAlikeOnceAndTwice) {
    const std::string folder = std::string(Q3V_SOURCE_DIR) + "/panel/board/q3v0eval-asm";
    for (bool japanese : {false, true}) {
        CBoardInfo once;
        once.m_bJapanese = japanese;
        EXPECT_EQ(once.LoadBoardXml(folder), 1) << "the description and both catalogues read";
        const std::string dump = DumpBoard(once);
        EXPECT_EQ(once.LoadBoardXml(folder), 1);
        EXPECT_EQ(DumpBoard(once), dump) << "a second read lists nothing twice";
        EXPECT_EQ(once.GetBoardFolder(), folder);
        ExpectGolden(dump, japanese ? "q3v0eval-asm.dump" : "q3v0eval-asm_e.dump");
    }
}

TEST_F(BoardInfoTest, ASecondBoardStartsFromTheClearedRecord) {
    const std::string full = Board(
        "<INTERFACE name=\"IF\"/><COMPILER><PANEL var=\"pc\"/><CMD var=\"a\"/></COMPILER>"
        "<CPUFUNCTION><PWM><FREQUENCY LOW=\"100\" HIGH=\"200\"/></PWM><UART0><SPEED default=\"1\" "
        "value=\"2\"><SELECT value=\"2\" text=\"two\"/></SPEED></UART0></CPUFUNCTION><NETWORK/>");
    ASSERT_EQ(board_.LoadBoardXml(full), 1);
    EXPECT_EQ(board_.m_nPwmLow, 100);
    EXPECT_EQ(board_.m_bNetwork, 1);
    CBoardInfo fresh;
    ASSERT_EQ(fresh.LoadBoardXml(Board("")), 1);
    ASSERT_EQ(board_.LoadBoardXml(Board("")), 1);
    EXPECT_EQ(DumpBoard(board_), DumpBoard(fresh));
    EXPECT_EQ(board_.m_nPwmLow, 10);
    EXPECT_EQ(board_.m_nPwmHigh, 81920);
    EXPECT_EQ(board_.m_strInterface, "");
    EXPECT_TRUE(board_.m_buildCommands.empty());
    EXPECT_EQ(board_.m_nDevicePosition, -1);
}

// One field of the record for each fixture body.
struct FieldCase {
    const char* what;
    std::string body;
    std::string (*field)(const CBoardInfo&);
    const char* want;
};

std::string Position(const CBoardInfo& b) {
    return b.m_strDevice + "@" + std::to_string(b.m_nDevicePosition) + " " + Join(b.m_deviceNames) +
           " " + Join(b.m_deviceTexts) + " " + Join(b.m_devicePinFlags) + " " +
           Join(b.m_deviceMissingPorts);
}
std::string Flags(const CBoardInfo& b) {
    return std::to_string(b.m_bAnalogInput) + std::to_string(b.m_bPwmOutput) + " " +
           Join(b.m_analogInputFlags) + " " + Join(b.m_pwmOutputFlags);
}
std::string Clocks(const CBoardInfo& b) {
    return std::to_string(b.m_nSystemClock) + " " + Join(b.m_clockIds) + " " + Join(b.m_clockNames) +
           " f=" + b.m_strClockFrequency + " " + Join(b.m_clockFrequencies) + " " +
           Join(b.m_clockPorts) + " ports " + testing::DumpPorts(b.m_ports);
}
std::string Commands(const CBoardInfo& b) { return Join(b.m_buildCommands) + " w=" + b.m_strWriterCommand; }
std::string CpuClock(const CBoardInfo& b) {
    return b.m_strCpuClock + "/" + b.m_strPeripheralClock + " " + Join(b.m_peripheralClocks) + " " +
           Join(b.m_peripheralValues) + " " + Join(b.m_peripheralNames);
}

const char* const kDevices2 =
    "<SELECT text=\"A\" value=\"DEV_A\"/><!-- between --><SELECT text=\"B\" value=\"DEV_B\">"
    "<PIN value=\"44\" mul=\"true\"/><UNSETPORT id=\"P1.0\"/><UNSETPORT id=\"P1.1\"/></SELECT>";

TEST_F(BoardInfoTest, FieldsByPositionAndById) {
    const std::string devices2 = kDevices2;
    const FieldCase cases[] = {
        {"a comment takes a position",
         "<DEVICELIST value=\"DEV_B\" default=\"\">" + devices2 + "</DEVICELIST>", Position,
         "DEV_B@2 [DEV_A||DEV_B] [A||B] [false||true] [[]|[]|[P1.0|P1.1]]"},
        {"current device matching none",
         "<DEVICELIST value=\"NONE\" default=\"\">" + devices2 + "</DEVICELIST>", Position, "NONE@-1 [DEV_A||DEV_B] [A||B] [false||true] [[]|[]|[P1.0|P1.1]]"},
        {"device flags", "<DEVICELIST value=\"ZDG4631\" default=\"\"><SELECT text=\"a\" value=\"ZDG46\"/>"
                         "<SELECT text=\"b\" value=\"ZDG4631\"/><SELECT text=\"c\" value=\"ZDG4\"/></DEVICELIST>",
         Flags, "00 [0|0|1] [1|0|1]"},
        {"device flags of a current device outside the list",
         "<DEVICELIST value=\"ZDG4631\" default=\"\"><SELECT text=\"a\" value=\"ZDG46\"/></DEVICELIST>", Flags,
         "11 [0] [1]"},
        {"CHIPSELECT reads like DEVICELIST", "<CHIPSELECT value=\"\" default=\"ZDG46A\"><SELECT text=\"a\" "
                                              "value=\"ZDG46A\"/></CHIPSELECT>",
         Flags, "01 [0] [1]"},
        {"clock ids 1 and 3, out-of-range ids ignored",
         "<CPUFUNCTION><PORT id=\"P1.0,P1.1,P1.2\" name=\"P1\"/></CPUFUNCTION>"
         "<SYSTEMCLOCK default=\"1\" value=\"0\"><SELECT id=\"1\" name=\"one\" value=\"8\"><PORT id=\"P1.0\"/></SELECT>"
         "<SELECT id=\"3\" name=\"three\" value=\"\" default=\"4\"><PORT id=\"P1.1\"/></SELECT>"
         "<SELECT id=\"100\" name=\"huge\" value=\"1\"/><SELECT id=\"-1\" name=\"neg\" value=\"1\"/></SYSTEMCLOCK>",
         Clocks,
         "1 [1|3|100|-1] [|one||three] f=8 [|8||4] [[]|[P1.0]|[]|[P1.1]] ports P1.0:P1:pu0:use1 "
         "P1.1:P1:pu0:use0 P1.2:P1:pu0:use0"},
        {"CMD ordering with gaps", "<COMPILER><CMD2 var=\"two\"/><CMD var=\"plain\"/><CMD5 var=\"five\"/>"
                                   "<CMD0 var=\"zero\"/><CMD100 var=\"huge\"/><cmd1 var=\"one\"/></COMPILER>"
                                   "<WRITER><CMD var=\"w1\"/><CMD2 var=\"w2\"/><DLL/></WRITER>",
         Commands, "[one|two|plain||five] w=w2"},
        {"a CPU clock matching no SELECT", "<CPUCLOCKLIST value=\"0\" default=\"9\"><SELECT value=\"1\" name=\"fX\">"
                                            "<PERIPHERAL value=\"0\" default=\"2\"><SELECT value=\"1\" name=\"a\"/>"
                                            "<!-- c --><SELECT value=\"2\" name=\"b\"/></PERIPHERAL></SELECT></CPUCLOCKLIST>",
         CpuClock, "9/ [2] [[1||2]] [[a||b]]"},
    };
    for (const auto& c : cases) {
        CBoardInfo b;
        EXPECT_EQ(b.LoadBoardXml(Board(c.body)), 1) << c.what;
        EXPECT_EQ(c.field(b), c.want) << c.what;
    }
}

TEST_F(BoardInfoTest, FailuresKeepWhatWasRead) {
    struct Case {
        const char* what;
        std::string body;
        bool catalogues;
        const char* board_name;
    } cases[] = {
        {"missing INOUT catalogue", "<INTERFACE name=\"IF\"/>", false, "FIX"},
        {"missing required attribute", "<INTERFACE/>", true, "FIX"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir_ / "inout.xml");
        std::filesystem::remove(dir_ / "parts.xml");
        CBoardInfo b;
        EXPECT_EQ(b.LoadBoardXml(Board(c.body, c.catalogues)), 0) << c.what;
        EXPECT_EQ(b.m_strBoardName, c.board_name) << c.what;
        EXPECT_EQ(b.m_strInoutFile, "inout.xml") << c.what;
    }
    dir_.write("board_e.xml", "<TARGET><!-- first --><BOARD name=\"X\"/></TARGET>");
    EXPECT_EQ(board_.LoadBoardXml(dir_.path()), 0) << "the root's first child must be BOARD";
    dir_.write("board_e.xml", "<TARGET><BOARD name=\"X\">");
    EXPECT_EQ(board_.LoadBoardXml(dir_.path()), 0);
    EXPECT_EQ(board_.LoadBoardXml(dir_ / "missing"), 0);
}

} // namespace
} // namespace q3v::panel::app
