/*
 * Writes small board descriptions to a scratch folder, reads them back through ReadBoardXml and
 * compares the values or the error line. The table tests wrap their XML with board() and save it
 * as board_e.xml, so they must read with the Japanese flag false. For the assembler route show()
 * flattens the struct into one string, which makes a stray value in another field fail the case
 * too; the C route is compared field by field. Each case needs a fresh value struct, because the
 * reader leaves alone what the file does not supply.
 */
#include "panel/compilers/board/board_reader.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::panel::board {
namespace {

using platform::testing::ScratchDir;

// The line break and blank before the tag are text inside ROOT. The cases expect the reader to
// pass over them, whereas a comment in the same place makes the read fail.
std::string board(const std::string& children, const std::string& board_tag = "BOARD") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>\n <" + board_tag + " name=\"EVAL\">\n" + children +
           " </" + board_tag + ">\n</ROOT>\n";
}

// Empty entries are skipped, so the result shows which port numbers are filled but not how long
// the lists are. A mask of "0" is text and does appear: port 4 with that mask gives "4=0".
std::string show(const AsmBoardValues& v) {
    std::string r = v.board_name + "|" + v.device + "|ports";
    for (std::size_t i = 0; i < v.ports.size(); ++i)
        if (!v.ports[i].empty()) r += " " + std::to_string(i) + "=" + v.ports[i];
    r += "|pu";
    for (std::size_t i = 0; i < v.pull_ups.size(); ++i)
        if (!v.pull_ups[i].empty()) r += " " + std::to_string(i) + "=" + v.pull_ups[i];
    // The cast drops any fraction of a hertz, so a product that fell just under 3686400 would show
    // as 3686399.
    return r + "|" + std::to_string(int64_t(v.system_clock)) + "|" + std::to_string(v.cpu_clock) + "/" +
           std::to_string(v.peripheral_divisor);
}

struct Case {
    const char* what;
    std::string xml;
    bool ok;
    const char* values; // or, for a file that does not read, what the reader says is wrong
};

TEST(BoardReader, AssemblerRouteValues) {
    // The value 0 names no source here, so the default picks id 2. That entry's own value is
    // empty, so its default 3.6864 counts, in MHz: 3686400 Hz. The id 1 entry would have given
    // 8000000.
    const char* clock = "  <SYSTEMCLOCK default=\"2\" value=\"0\">\n"
                        "   <SELECT id=\"1\" name=\"ring\" value=\"8\"/>\n"
                        "   <SELECT id=\"2\" name=\"xtal\" value=\"\" default=\"3.6864\"/>\n"
                        "  </SYSTEMCLOCK>\n";
    // In the first case the expected device is the first non-empty value under CHIPSELECT, and it
    // sits in a DEVICE element, not a SELECT. Only pu="1" yields a pull-up entry; "0" and "true"
    // leave none, and the id KEY adds no port. The CPU clock cases show that choices are matched
    // as text: "1" does not find "01", so the clock is 1 but the divisor stays 0.
    const Case cases[] = {
        {"ports, pull-ups, device, clocks",
         board("  <CHIPSELECT value=\"\" default=\"\">\n   <SELECT text=\"a\" value=\"\"/>\n"
               "   <DEVICE text=\"b\" value=\"ZDG4633\"/>\n   <SELECT text=\"c\" value=\"ZDG4637\"/>\n  </CHIPSELECT>\n"
               "  <CPUFUNCTION>\n   <PORT id=\"P4.2\" name=\"a\"/>\n   <PORT id=\"P4.5\" name=\"b\" pu=\"1\"/>\n"
               "   <PORT id=\"P12.0\" name=\"c\" pu=\"0\"/>\n   <PORT id=\"P2.0\" name=\"d\" pu=\"true\"/>\n"
               "   <PORT id=\"KEY\" name=\"e\"/>\n   <MSIZE value=\"1\"/>\n  </CPUFUNCTION>\n" +
               std::string(clock) +
               "  <CPUCLOCKLIST value=\"4\" default=\"1\">\n"
               "   <SELECT value=\"1\" name=\"x\"><PERIPHERAL value=\"1\"/></SELECT>\n"
               "   <SELECT value=\"4\" name=\"y\"><PERIPHERAL value=\"\" default=\"4\"/></SELECT>\n"
               "  </CPUCLOCKLIST>\n"),
         true, "EVAL|ZDG4633|ports 2=2 4=4 12=12|pu 4=0|3686400|4/4"},
        {"the selected clock id and a whole MHz", board("  <SYSTEMCLOCK default=\"2\" value=\"1\">\n"
                                                         "   <SELECT id=\"1\" name=\"ring\" value=\"8\"/>\n"
                                                         "  </SYSTEMCLOCK>\n"),
         true, "EVAL||ports|pu|8000000|0/0"},
        {"\"01\" is not \"1\"",
         board("  <CPUCLOCKLIST value=\"1\">\n   <SELECT value=\"01\" name=\"x\"><PERIPHERAL value=\"2\"/></SELECT>\n"
               "  </CPUCLOCKLIST>\n"),
         true, "EVAL||ports|pu|0|1/0"},
        {"a value of 0 stays", board("  <CPUCLOCKLIST value=\"0\" default=\"8\"/>\n"), true, "EVAL||ports|pu|0|0/0"},
        {"lower-case board", board("", "board"), true, "EVAL||ports|pu|0|0/0"},
        {"a comment before BOARD",
         "<?xml version=\"1.0\"?>\n<ROOT><!-- c --><BOARD name=\"x\"/></ROOT>\n", false,
         "the first node inside ROOT is not BOARD"},
        {"no name", "<?xml version=\"1.0\"?>\n<ROOT><BOARD/></ROOT>\n", false, "BOARD has no name attribute"},
        {"not well-formed", "<ROOT><BOARD name=\"x\">", false, "line 1: "},
        {"a port number beyond the lists", board("  <CPUFUNCTION><PORT id=\"P100.1\" name=\"a\"/></CPUFUNCTION>\n"),
         false, "PORT id \"P100.1\" names a port outside 0 to 99"},
        {"a negative port number", board("  <CPUFUNCTION><PORT id=\"P-1.1\" name=\"a\"/></CPUFUNCTION>\n"), false,
         "PORT id \"P-1.1\" names a port outside 0 to 99"},
        {"a port without id", board("  <CPUFUNCTION><PORT name=\"a\"/></CPUFUNCTION>\n"), false,
         "PORT has no id attribute"},
        {"a CPU clock choice without children",
         board("  <CPUCLOCKLIST value=\"1\"><SELECT value=\"1\" name=\"x\"/></CPUCLOCKLIST>\n"), false,
         "a SELECT of CPUCLOCKLIST has no child node"},
        {"a clock source without id", board("  <SYSTEMCLOCK default=\"1\" value=\"1\"><SELECT value=\"8\"/>"
                                           "</SYSTEMCLOCK>\n"),
         false, "SELECT has no id attribute"},
        {"an empty value needs its default", board("  <CHIPSELECT value=\"\"/>\n"), false,
         "CHIPSELECT has no default attribute"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("board_e.xml", c.xml);
        AsmBoardValues v;
        std::string why;
        EXPECT_EQ(ReadBoardXml(dir.path(), false, v, &why), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(show(v), c.values) << c.what;
            EXPECT_EQ(why, "") << c.what;
        } else if (std::string_view(c.values).starts_with("line ")) {
            EXPECT_TRUE(why.starts_with(c.values) && why.size() > 8) << c.what << ": " << why;
        } else {
            EXPECT_EQ(why, c.values) << c.what;
        }
    }
}

// Only the Japanese file exists, so the first read has to fail instead of falling back to it. The
// second read passes a folder that already ends in a slash and leaves out the optional error text.
TEST(BoardReader, TheLanguageChoosesTheFile) {
    ScratchDir dir;
    dir.write("board.xml", board("  <CHIPSELECT value=\"ZDG4633\"/>\n"));
    AsmBoardValues v;
    std::string why;
    EXPECT_FALSE(ReadBoardXml(dir.path(), false, v, &why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_TRUE(ReadBoardXml(dir.path() + "/", true, v));
    EXPECT_EQ(v.device, "ZDG4633");
    EXPECT_EQ(board_file("/b/", true), "/b/board.xml");
    EXPECT_EQ(board_file("/b", false), "/b/board_e.xml");
}

// A matched device loses what stands before its F, so UPDF9234 becomes F9234, but AF1, which
// matches no entry, stays whole. The text is the entry's text, an underscore and the pin value, so
// an entry without PIN still ends in the underscore: "z_".
TEST(BoardReader, CRouteDeviceAndPullUps) {
    const struct {
        const char* what;
        std::string xml;
        const char* device;
        const char* text;
        const char* pin;
    } cases[] = {
        {"the selected device cut at F",
         board("  <DEVICELIST value=\"UPDF9234\">\n   <SELECT text=\"one\" value=\"X1\"/>\n"
               "   <SELECT text=\"two\" value=\"UPDF9234\"><PIN value=\"30\" mul=\"true\"/><IMS value=\"0CFH\"/>"
               "<IXS value=\"0AH\"/></SELECT>\n  </DEVICELIST>\n"),
         "F9234", "two_30", "30"},
        {"no F, no PIN", board("  <DEVICELIST value=\"Z1\"><SELECT text=\"z\" value=\"Z1\"/></DEVICELIST>\n"), "Z1",
         "z_", ""},
        {"no device matches", board("  <DEVICELIST value=\"AF1\"><SELECT text=\"z\" value=\"Z1\"/></DEVICELIST>\n"),
         "AF1", "", ""},
        {"an empty current device takes the first", board("  <DEVICELIST value=\"\" default=\"\"><SELECT text=\"z\" "
                                                          "value=\"QF2\"/></DEVICELIST>\n"),
         "F2", "z_", ""},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        dir.write("board_e.xml", c.xml);
        CcBoardValues v;
        ASSERT_TRUE(ReadBoardXml(dir.path(), false, v)) << c.what;
        EXPECT_EQ(v.device, c.device) << c.what;
        EXPECT_EQ(v.device_text, c.text) << c.what;
        EXPECT_EQ(v.pin, c.pin) << c.what;
    }
    ScratchDir dir;
    dir.write("board_e.xml", board("  <CPUFUNCTION><PORT id=\"P2.3\" name=\"a\" pu=\"1\"/></CPUFUNCTION>\n"));
    CcBoardValues v;
    ASSERT_TRUE(ReadBoardXml(dir.path(), false, v));
    // The highest port is 2, so the list has three entries, 0 to 2. The assertion must stop the
    // test on a shorter list, since the next line indexes it.
    ASSERT_EQ(v.pull_ups.size(), 3u);
    EXPECT_EQ(v.pull_ups[2], "0");
}

TEST(BoardReader, Numbers) {
    EXPECT_EQ(leading_int("  -12abc"), -12);
    EXPECT_EQ(leading_int("x1"), 0);
    EXPECT_EQ(leading_int("+7"), 7);
    // A number beyond the range of int is held at the largest int instead of wrapping round.
    EXPECT_EQ(leading_int("99999999999"), 2147483647);
    EXPECT_DOUBLE_EQ(leading_number("3.6864"), 3.6864);
    EXPECT_DOUBLE_EQ(leading_number(" 8MHz"), 8);
    EXPECT_DOUBLE_EQ(leading_number("-0.5"), -0.5);
}

} // namespace
} // namespace q3v::panel::board
