/*
 * Tests the catalogue through files: the fixture writes XML text to a scratch directory, loads it
 * and records the reported message ids. The cases cover child elements, failed loads and the text
 * search. Several tests load more than once into the same catalogue object, so they also depend on
 * a load clearing what the one before left. The helpers that read entries restart the shared
 * cursor.
 */
#include "palette_catalogue.h"

#include "panel/model/panel_part.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::panel::app {
namespace {

// The loader does not look at the root element's name; the palettes only have to be its direct
// children.
std::string Catalogue(const std::string& palettes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CATALOGUE>\n" + palettes + "</CATALOGUE>\n";
}

class PaletteCatalogueTest : public ::testing::Test {
  protected:
    bool Load(const std::string& text) {
        // The handler keeps the fixture's address; the catalogue is a member of the fixture and so
        // cannot outlive it.
        catalogue_.m_report = [this](int m) { reports_.push_back(m); };
        return catalogue_.LoadPaletteCatalogue(dir_.write("c.xml", text));
    }
    // Spacers are listed as "<gap>", so an expected list checks their position too.
    std::vector<std::string> Names(int page) {
        std::vector<std::string> out;
        for (CPanelCell* c = catalogue_.GetFirstEntry(page); c; c = catalogue_.GetNextEntry(page))
            out.push_back(c->GetPart() ? c->GetPaletteName() : "<gap>");
        return out;
    }
    // The index counts spacers, so Part(0, 2) is the entry after the gap. The call moves the
    // shared cursor.
    CPanelPart& Part(int page, int index) {
        CPanelCell* c = catalogue_.GetFirstEntry(page);
        for (int i = 0; i < index && c; ++i) c = catalogue_.GetNextEntry(page);
        EXPECT_TRUE(c && c->GetPart());
        return *c->GetPart();
    }

    platform::testing::ScratchDir dir_;
    CPaletteCatalogue catalogue_;
    std::vector<int> reports_;
};

// The lower-case palette and the Port element are read like the upper-case ones, while the
// attribute values "IN" and "OFF" are not taken for "in" and "off".
TEST_F(PaletteCatalogueTest, EntriesTakeTheirChildElements) {
    // The tab is written as &#9; because XML turns a literal tab in an attribute into a space,
    // while a character reference stays a tab.
    ASSERT_TRUE(Load(Catalogue(R"(
<palette name="Gates"><!-- a comment is no entry -->
  <PANEL type="AND&#9;R" name="AND gate" value="">
    <Port id="P1.0, P1.1" name="SW"/><USELIMIT value=" +12abc"/><MEMSIZE rom="48"/>
    <CONNECTOR type="in" id="2" name="B"/><CONNECTOR type="out" id="1" name="Q"/>
    <CONNECTOR type="in" id="0" name="ignored"/><CONNECTOR type="IN" id="1" name="skipped"/>
    <IMG title="&amp;"/><CHATTERING value="10"/><ALIAS name="NAND"/><PORTSHARE name="grp"/>
    <VISIBLE value="OFF"/><HELP file="and.htm"/><UNKNOWN/>
  </PANEL>
  <PANEL type="ZZZ gap" name="gap" value=""><PORT/></PANEL>
  <PANEL type="OR&#9;R" name="OR gate" value=""><USELIMIT value="x"/><VISIBLE value="off"/></PANEL>
  <PANEL type="OR&#9;R" name="plain" value=""/>
</palette>
<OTHER name="skipped"/>
<PALETTE name="Empty"/>)")));
    EXPECT_TRUE(reports_.empty());
    ASSERT_EQ(catalogue_.GetPageCount(), 2);
    EXPECT_EQ(catalogue_.GetPageTitle(0), "Gates");
    EXPECT_EQ(catalogue_.GetPageTitle(1), "Empty");
    EXPECT_EQ(catalogue_.GetPageTitle(2), "");
    EXPECT_EQ(Names(0), (std::vector<std::string>{"AND gate", "<gap>", "OR gate", "plain"}));
    EXPECT_EQ(catalogue_.GetFirstEntry(1), nullptr);
    EXPECT_EQ(catalogue_.GetFirstEntry(2), nullptr);

    CPanelPart& a = Part(0, 0);
    EXPECT_EQ(a.own_ports.GetCount(), 2);
    EXPECT_EQ(a.own_ports.GetPortName(1), "SW");
    // In " +12abc" the blank and the plus are skipped and the letter ends the number, which leaves
    // 12.
    EXPECT_EQ(catalogue_.GetFirstEntry(0)->GetUseLimit(), 12);
    EXPECT_EQ(a.GetMemorySize(), 48);
    // The id 2 first stored "B" at index 1; the later id 0 becomes index -1, which clears the
    // names.
    EXPECT_TRUE(a.left_labels.empty()) << "an in-connector id of 0 empties the input names";
    EXPECT_EQ(a.right_labels, (std::vector<std::string>{"Q"}));
    EXPECT_EQ(a.image_title, "&");
    EXPECT_EQ(a.chattering, "10");
    EXPECT_EQ(a.aliases, (std::vector<std::string>{"NAND"}));
    EXPECT_EQ(a.port_share, "grp");
    EXPECT_EQ(a.visible, 1) << "only the exact lower-case off hides";
    EXPECT_EQ(a.help_file, "and.htm");

    EXPECT_EQ(Part(0, 2).visible, 0);
    // Two further calls are needed to pass the spacer and reach the OR gate; only the last
    // assignment is checked.
    CPanelCell* third = catalogue_.GetFirstEntry(0);
    catalogue_.GetNextEntry(0);
    third = catalogue_.GetNextEntry(0);
    EXPECT_EQ(third->GetUseLimit(), 0) << "a limit without digits reads 0";
    CPanelCell* fourth = catalogue_.GetNextEntry(0);
    EXPECT_EQ(fourth->GetUseLimit(), -1) << "no USELIMIT: no limit";
    EXPECT_EQ(catalogue_.GetNextEntry(0), nullptr);
}

// Each case breaks at another depth, and the pages and names show how far the read came. "kept"
// stands before the bad panel and stays, "never" comes after it and is not read, and "half" is
// dropped with its faulty child.
TEST_F(PaletteCatalogueTest, ReadErrorsReportOnceAndKeepWhatWasRead) {
    struct Case {
        const char* what;
        std::string text;
        int pages;
        std::vector<std::string> first_page;
    } cases[] = {
        {"PANEL without value",
         Catalogue("<PALETTE name=\"P\"><PANEL type=\"OR\tR\" name=\"kept\" value=\"\"/>"
                   "<PANEL type=\"OR\tR\" name=\"bad\"/><PANEL type=\"OR\tR\" name=\"never\" value=\"\"/>"
                   "</PALETTE><PALETTE name=\"Q\"/>"),
         1, {"kept"}},
        {"PALETTE without name", Catalogue("<PALETTE name=\"P\"/><PALETTE/>"), 1, {}},
        {"child without its attribute",
         Catalogue("<PALETTE name=\"P\"><PANEL type=\"OR\tR\" name=\"half\" value=\"\"><MEMSIZE/>"
                   "</PANEL></PALETTE>"),
         1, {}},
        {"not well-formed", "<CATALOGUE><PALETTE name=\"P\">", 0, {}},
        {"empty file", "", 0, {}},
    };
    for (const auto& c : cases) {
        // The handler appends, so without this the reports of earlier cases would break the check
        // for exactly one.
        reports_.clear();
        EXPECT_FALSE(Load(c.text)) << c.what;
        EXPECT_EQ(reports_, std::vector<int>{kCatalogueErrorMessage}) << c.what;
        EXPECT_EQ(catalogue_.GetPageCount(), c.pages) << c.what;
        if (c.pages) {
            EXPECT_EQ(Names(0), c.first_page) << c.what;
        }
    }
    reports_.clear();
    // Called directly, since Load would write the file first. The handler from the last Load is
    // still installed.
    EXPECT_FALSE(catalogue_.LoadPaletteCatalogue(dir_ / "missing.xml"));
    EXPECT_EQ(catalogue_.GetPageCount(), 0) << "a new load empties the catalogue first";
}

// The AND entries have two, three and four words. "AND R" therefore finds only the first, because
// the others need three equal words and the query has two.
TEST_F(PaletteCatalogueTest, FindEntryMatchesLeadingWords) {
    ASSERT_TRUE(Load(Catalogue(R"(
<PALETTE name="Gates">
  <PANEL type="ZZZ R" name="gap" value=""/>
  <PANEL type="AND&#9;R" name="and-r" value=""/>
  <PANEL type="AND&#9;R,X" name="and-rx" value=""/>
  <PANEL type="AND&#9;R,X,Y" name="and-rxy" value=""/>
</PALETTE>
<PALETTE name="Time">
  <PANEL type="TIM&#9;H" name="tim-h" value=""/>
  <PANEL type="TIM&#9;H,90.5S" name="tim-h-90" value=""/>
  <PANEL type="TIM&#9;H,90.5S" name="tim-h-90-again" value=""/>
  <PANEL type="OR&#9;R" name="or-r" value=""><ALIAS name="NOR"/></PANEL>
</PALETTE>)")));
    struct Case {
        const char* query;
        const char* want; // palette name, "" for none
    } cases[] = {
        {"AND\tR", "and-r"},
        {"AND R,X", "and-rx"},
        {"AND\tR,X,Y", "and-rx"},   // three equal words end the search
        {"AND\tQ", ""},
        {"AND", ""},                // one word against entries of two and more
        {"TIM1\tH,90.5S", "tim-h-90"}, // renamed to TIM; the first of equal entries
        {"TIM1\tH", "tim-h"},
        {"NOR\tR", "or-r"},
        {"NOR", ""},
        {"ZZZ R", ""},              // spacers are never found
        {"", ""},
    };
    for (const auto& c : cases) {
        // The searches share one loaded catalogue: FindEntry changes its own copy of the words, so
        // an alias or renamed tag does not carry over to the next case.
        const CPanelCell* found = catalogue_.FindEntry(c.query);
        EXPECT_EQ(found ? found->GetPaletteName() : "", c.want) << c.query;
    }
}

// "AND R" scores one word on the short entry and two on the long one, so the long one wins from
// either position. "AND" alone meets the need of the short entry only.
TEST_F(PaletteCatalogueTest, MoreMatchingWordsWinWhateverTheOrder) {
    const char* orders[][2] = {{"AND", "AND&#9;R"}, {"AND&#9;R", "AND"}};
    for (const auto& order : orders) {
        std::string panels;
        for (const char* type : order)
            panels += std::string("<PANEL type=\"") + type + "\" name=\"" + type + "\" value=\"\"/>";
        ASSERT_TRUE(Load(Catalogue("<PALETTE name=\"P\">" + panels + "</PALETTE>")));
        const CPanelCell* found = catalogue_.FindEntry("AND\tR");
        ASSERT_NE(found, nullptr);
        // The name is the type text itself, so the expected value holds a real tab where the file
        // has &#9;.
        EXPECT_EQ(found->GetPaletteName(), "AND\tR") << order[0];
        found = catalogue_.FindEntry("AND");
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetPaletteName(), "AND") << order[0];
    }
}

} // namespace
} // namespace q3v::panel::app
