/*
 * Checks the layout of list entries and the sorting of references into definitions and uses, with
 * no record files involved. The layout tests fill an EntryText by hand, take an Entry from a small
 * builder and compare the lines of entry_lines blank by blank. The last test drives a Chains
 * object directly, so the order of its calls stands for the order in which references are read.
 */
#include "compiler/optimize/xref/xref.h"

#include <gtest/gtest.h>

namespace q3v::xo {
namespace {

Entry with_uses(std::size_t n, bool defined = true) {
    Entry e;
    e.defined = defined;
    e.def = Place{7, 0};
    for (std::size_t i = 0; i < n; ++i)
        e.uses.push_back(
            Place{static_cast<std::uint32_t>(10 + i), static_cast<std::uint32_t>(i % 2)});
    return e;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines)
        s += l;
    return s;
}

TEST(XrefList, ReferencesPerLineFollowTheWidth) {
    EntryText t;
    t.attrib[0] = "EXTERN";
    t.type = "int";
    t.name = "count";
    EXPECT_EQ(joined(entry_lines(t, with_uses(4), 72)),
              std::string("EXTERN        int     count               7      10      11:1    12\n") +
                  std::string(49, ' ') + "13:1\n");
    // (132 - 45) / 8 = 10 references fit, so the eleventh opens a second line.
    EXPECT_EQ(entry_lines(t, with_uses(10), 132).size(), 1u);
    EXPECT_EQ(entry_lines(t, with_uses(11), 132).size(), 2u);
}

TEST(XrefList, SecondAttributeAndModifierGoOnTheNextLine) {
    EntryText t;
    t.attrib[0] = "REG3", t.attrib[1] = "PARAM";
    t.modify[0] = "CALLT", t.modify[1] = "NOREC";
    t.type = "int";
    t.name = "p";
    EXPECT_EQ(joined(entry_lines(t, with_uses(0), 72)),
              "REG3   CALLT  int     p                   7\n"
              "PARAM  NOREC\n");
    // No definition read: seven blanks, every node a reference.
    EntryText m;
    m.type = "#define";
    m.name = "LIMIT";
    EXPECT_EQ(joined(entry_lines(m, with_uses(2, false), 72)),
              "              #define LIMIT" + std::string(22, ' ') + "10      11:1\n");
}

TEST(XrefList, LongNamesPutTheirPlacesOnTheNextLineAndFold) {
    EntryText t;
    t.attrib[0] = "EXTERN";
    t.type = "int";
    // One character more than the 15 of the name column.
    t.name = "sixteen_chars_xx";
    EXPECT_EQ(joined(entry_lines(t, with_uses(1), 72)),
              "EXTERN        int     sixteen_chars_xx\n"
              "                                          7      10\n");
    t.name = std::string(60, 'n');
    // 22 + 60 = 82 characters against a width of 72: 50 letters, a fold of 10, then the definition
    // line.
    const auto lines = entry_lines(t, with_uses(0), 72);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "EXTERN        int     " + std::string(50, 'n') + "\n");
    EXPECT_EQ(lines[1], std::string(22, ' ') + std::string(10, 'n') + "\n");
    EXPECT_EQ(lines[2], std::string(42, ' ') + "7\n");
}

TEST(XrefChains, DefinitionUsesAndExternals) {
    Chains c;
    EXPECT_EQ(c.file_number(50, "inc/a.h", "p.c"), 1u);
    EXPECT_EQ(c.file_number(40, "p.c", "p.c"), 0u);
    EXPECT_EQ(c.file_number(60, "inc/b.h", "p.c"), 2u);
    EXPECT_EQ(c.file_number(50, "inc/a.h", "p.c"), 1u);

    Entry& e = c.entry(c.symbols, 100);
    Chains::reference(e, {3, 0}, false, false); // a use before the declaration was read
    Chains::reference(e, {5, 1}, true, false);
    Chains::reference(e, {5, 1}, true, false); // a second one at the same place is a use
    EXPECT_TRUE(e.defined);
    EXPECT_EQ(e.def.line, 5u);
    ASSERT_EQ(e.uses.size(), 2u);
    // Looked up before another new entry is added, since that may move the list and end the
    // reference e.
    EXPECT_EQ(&c.entry(c.symbols, 100), &e);

    Entry& x = c.entry(c.symbols, 200);
    Chains::reference(x, {8, 0}, true, true); // an external declaration is a use
    EXPECT_TRUE(x.defined);
    EXPECT_EQ(x.def.line, 0u);
    ASSERT_EQ(x.uses.size(), 1u);
    EXPECT_EQ(x.uses[0].line, 8u);
}

} // namespace
} // namespace q3v::xo
