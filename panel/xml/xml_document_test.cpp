/*
 * Exercises Document and Node through parse, load and save, comparing child lists, attribute texts
 * and saved bytes with literal expectations. Files live in a ScratchDir made by each test that
 * needs one. Several tests index children by number, which works because blank text is gone after
 * reading; a change to that rule shifts the indexes. The last test lowers a process-wide limit, so
 * it has to put it back before anything else writes a file.
 */
#include "panel/xml/xml_document.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace q3v::panel::xml {
namespace {

using platform::testing::ScratchDir;

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The kinds and names of a node's children, as "kind:name" joined by blanks.
std::string children_of(Node n) {
    std::string r;
    for (std::size_t i = 0; i < n.child_count(); ++i) {
        if (!r.empty()) r += ' ';
        // Non-elements give #text, #comment or #other here, so one string checks order and kind
        // together.
        r += n.child(i).name();
    }
    return r;
}

// Each row gives the children expected under the root. In " a " the blanks around the letter stay
// part of the kept node, while the lone blank after b is dropped; CDATA shows up as #text even
// when blank.
TEST(XmlDocument, WhitespaceOnlyTextGoesCommentsAndOtherTextKeepTheirPositions) {
    struct Case {
        const char* what;
        const char* text;
        const char* children;
    } cases[] = {
        {"LF", "<r>\n  <BOARD/>\n  <!-- c -->\n  <X/>\n</r>", "BOARD #comment X"},
        {"CR LF", "<r>\r\n\t<BOARD/>\r\n\t<!-- c -->\r\n\t<X/>\r\n</r>", "BOARD #comment X"},
        {"CR", "<r>\r<BOARD/>\r<!-- c -->\r<X/>\r</r>", "BOARD #comment X"},
        {"comment first", "<r> <!--x--> <BOARD/> </r>", "#comment BOARD"},
        {"text that is not blank", "<r> a <b/> </r>", "#text b"},
        {"CDATA of blanks stays", "<r><![CDATA[  ]]><b/></r>", "#text b"},
        {"instruction", "<r><?pi x?><b/></r>", "#other b"},
    };
    for (const auto& c : cases) {
        Document d;
        ASSERT_TRUE(d.parse(c.text)) << c.what << ": " << d.error();
        EXPECT_EQ(children_of(d.root()), c.children) << c.what;
    }
}

TEST(XmlDocument, ChildrenOfNestedElementsAreCleanedToo) {
    Document d;
    ASSERT_TRUE(d.parse("<r>\n <A>\n  <!--1-->\n  <SELECT/>\n  <SELECT/>\n </A>\n</r>"));
    const Node a = d.root().child(0);
    EXPECT_EQ(children_of(a), "#comment SELECT SELECT");
    // The three kept children have indexes 0 to 2, so 3 gives an empty Node, which in turn counts
    // no children.
    EXPECT_FALSE(a.child(3));
    EXPECT_EQ(a.child(3).child_count(), 0u);
    EXPECT_EQ(a.child(0).kind(), NodeKind::Comment);
    EXPECT_EQ(a.child(1).kind(), NodeKind::Element);
}

TEST(XmlDocument, ElementNamesIgnoreCaseAttributeNamesDoNot) {
    Document d;
    // XML names are case-sensitive, so Name and name are two attributes of one element and show
    // which of them a lookup picks.
    ASSERT_TRUE(d.parse("<root><board Name=\"upper\" name=\" 8 MHz \" empty=\"\"/><!--BOARD--></root>"));
    const Node b = d.root().child(0);
    EXPECT_EQ(b.name(), "board");
    EXPECT_TRUE(b.is("BOARD"));
    EXPECT_TRUE(b.is("Board"));
    EXPECT_FALSE(b.is("BOARDS"));
    EXPECT_FALSE(d.root().child(1).is("BOARD")) << "a comment is never an element";
    EXPECT_EQ(b.attribute("name"), " 8 MHz ") << "attribute texts are not trimmed";
    EXPECT_EQ(b.attribute("Name"), "upper");
    EXPECT_EQ(b.attribute("NAME"), std::nullopt);
    EXPECT_EQ(b.attribute("empty"), "") << "an empty attribute is present";
    EXPECT_EQ(d.root().child(1).attribute("name"), std::nullopt);
}

TEST(XmlDocument, BadInputFailsWithAReason) {
    ScratchDir dir;
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"not closed", "<r><a></r>"},
        {"two roots", "<r/><s/>"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"X-NONE\"?><r/>"},
        {"external entity in an attribute", "<!DOCTYPE r [<!ENTITY x SYSTEM \"s.txt\">]><r a=\"&x;\"/>"},
        {"undeclared entity", "<r>&nope;</r>"},
    };
    // After a failed load the object must have no root, give a reason in error() and refuse to
    // save.
    for (const auto& c : cases) {
        Document d;
        EXPECT_FALSE(d.load(dir.write("bad.xml", c.text))) << c.what;
        EXPECT_FALSE(d.root()) << c.what;
        EXPECT_FALSE(d.error().empty()) << c.what;
        EXPECT_FALSE(d.save(dir / "out.xml")) << c.what << ": nothing to save";
    }
    Document d;
    EXPECT_FALSE(d.load(dir / "missing.xml"));
    EXPECT_FALSE(d.root());
}

TEST(XmlDocument, NoEntityIsFetchedOrSubstitutedAndNoDtdIsLoaded) {
    ScratchDir dir;
    dir.write("secret.txt", "SECRET");
    dir.write("defaults.dtd", "<!ATTLIST a v CDATA \"FROM-DTD\">");
    // Reading the DTD would give element a the default attribute v, and resolving x would bring in
    // the text SECRET, so either one shows up in the checks below.
    const std::string text = "<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE r SYSTEM \"defaults.dtd\" [<!ENTITY x SYSTEM \"secret.txt\">]>\n"
                             "<r><a/>&x;</r>";
    Document d;
    ASSERT_TRUE(d.load(dir.write("board.xml", text))) << d.error();
    EXPECT_EQ(d.root().child(0).attribute("v"), std::nullopt) << "the DTD was read";
    EXPECT_EQ(d.root().child(1).kind(), NodeKind::Other) << "the entity stays a reference";
    ASSERT_TRUE(d.save(dir / "out.xml"));
    // The search is case-sensitive: the file name secret.txt in the saved DOCTYPE does not count
    // as a hit.
    EXPECT_EQ(read_all(dir / "out.xml").find("SECRET"), std::string::npos);

    Document remote;
    EXPECT_TRUE(remote.parse("<!DOCTYPE r SYSTEM \"http://192.0.2.1/x.dtd\"><r/>")) << remote.error();
}

// "①～ｱ" in CP932: a NEC extension character, the wave dash Windows maps to U+FF5E and a
// half-width katakana.
constexpr char kCp932Text[] = "\x87\x40\x81\x60\xb1";
// The same three characters in UTF-8, the encoding libxml2 uses for texts in the tree whatever the
// file declares.
constexpr char kUtf8Text[] = "\u2460\uff5e\uff71";

TEST(XmlDocument, ShiftJisFromWindowsReadsAndSavesAsCp932) {
    ScratchDir dir;
    const std::string text = std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n") +
                             "<!-- head -->\r\n<ROOT>\r\n\t<!-- " + kCp932Text + " -->\r\n" +
                             "\t<BOARD name=\"" + kCp932Text + "\">\r\n\t\t<FUTURE x=\"1\"/>\r\n" +
                             "\t\t<DEVICELIST value=\"old\"/>\r\n\t</BOARD>\r\n</ROOT>\r\n";
    const std::string path = dir.write("board.xml", text);
    Document d;
    ASSERT_TRUE(d.load(path)) << d.error();
    const Node board = d.root().child(1);
    ASSERT_TRUE(board.is("BOARD"));
    EXPECT_EQ(board.attribute("name"), kUtf8Text);

    // FUTURE is child 0 and DEVICELIST child 1. The first call replaces an existing attribute, the
    // second creates one.
    ASSERT_TRUE(board.child(1).set_attribute("value", "Q3V0E60"));
    ASSERT_TRUE(board.child(1).set_attribute("default", kUtf8Text));
    EXPECT_FALSE(d.root().child(0).set_attribute("value", "x")) << "a comment takes no attribute";
    ASSERT_TRUE(d.save(path));

    const std::string saved = read_all(path);
    // rfind with position 0 can match only at the start, so this is a starts-with test. The CR LF
    // after the declaration in the source becomes a lone line feed.
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("<!-- head -->"), std::string::npos) << saved;
    EXPECT_NE(saved.find(std::string("<!-- ") + kCp932Text + " -->"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<FUTURE x=\"1\"/>"), std::string::npos) << saved;
    EXPECT_NE(saved.find(std::string("default=\"") + kCp932Text + "\""), std::string::npos) << saved;

    Document again;
    ASSERT_TRUE(again.load(path)) << again.error();
    const Node b2 = again.root().child(1);
    EXPECT_EQ(children_of(again.root()), "#comment BOARD");
    EXPECT_EQ(children_of(b2), "FUTURE DEVICELIST");
    EXPECT_EQ(b2.child(1).attribute("value"), "Q3V0E60") << "the old value was replaced";
    EXPECT_EQ(b2.child(1).attribute("default"), kUtf8Text);
}

TEST(XmlDocument, Utf8WithoutDeclaredEncodingStaysUndeclared) {
    ScratchDir dir;
    const std::string path = dir.write("b.xml", std::string("<?xml version=\"1.0\"?>\n<r n=\"") +
                                                    kUtf8Text + "\"/>\n");
    Document d;
    ASSERT_TRUE(d.load(path));
    ASSERT_TRUE(d.save(path));
    // Comparing the whole file catches both an added encoding and characters turned into
    // references.
    EXPECT_EQ(read_all(path), std::string("<?xml version=\"1.0\"?>\n<r n=\"") + kUtf8Text + "\"/>\n");
}

TEST(XmlDocument, AFailedSaveLeavesTheOldFile) {
    ScratchDir dir;
    const std::string old = "<r><a v=\"old\"/></r>";
    const std::string path = dir.write("board.xml", old);
    Document d;
    ASSERT_TRUE(d.load(path));
    ASSERT_TRUE(d.root().child(0).set_attribute("v", std::string(4096, 'n')));

    // The write itself fails: file size limit below the document, SIGXFSZ ignored.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that save
    // can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    // Copying keeps the hard limit, so the soft limit can be raised again afterwards without
    // privileges.
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = d.save(path);
    // Restored before the expectations, so a failing one can still write its report under the
    // normal limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    EXPECT_EQ(read_all(path), old);
    EXPECT_EQ(dir.listing(), "board.xml\n") << "no temporary left behind";
    // A missing folder makes the save fail too, now with the normal limit back.
    EXPECT_FALSE(d.save(dir / "no-such-folder/board.xml"));
}

} // namespace
} // namespace q3v::panel::xml
