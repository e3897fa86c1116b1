/*
 * Checks the test-and-insert sets and the name functions by comparing results with literal values.
 * The sets are filled step by step within one test, so the order of its lines matters; the name
 * checks do not depend on each other.
 */
#include "compiler/output/lookup.h"
#include "compiler/output/names.h"

#include <gtest/gtest.h>

namespace q3v::lo {
namespace {

TEST(Lookup, SetsAreIndependentTestAndInsert) {
    LookupSets s;
    EXPECT_EQ(s.findext(14), 0);
    EXPECT_EQ(s.findext(14), 1);
    EXPECT_EQ(s.findpub(14), 0); // a public is still new to the externals' set
    // 14 + 512 * 14 is 7182. Divided by 14 and masked with 511 it gives 1, as 14 does, so this key
    // must count as new although such a hash cannot tell the two apart.
    EXPECT_EQ(s.findext(14 + 512 * 14), 0);
    EXPECT_EQ(s.findext(14 + 512 * 14), 1);
    EXPECT_EQ(s.findsad(64), 0);
    EXPECT_EQ(s.findsad(65), 0);
    EXPECT_EQ(s.findstc(64), 0);
}

TEST(Names, TablesAndDecoration) {
    EXPECT_EQ(saddrsym(32), "_@KREG00");
    EXPECT_EQ(saddrsym(47), "_@KREG15");
    EXPECT_EQ(saddrsym(55), "_@KREGP7");
    EXPECT_EQ(saddrsym(67), "_@NRARG1+1");
    EXPECT_EQ(saddrsym(87), "_@NRAT07");
    EXPECT_EQ(saddrsym(137), "_@RTARG7");
    EXPECT_EQ(saddrsym(60), "");
    EXPECT_EQ(std_lib_index("memcpy"), 13);
    EXPECT_EQ(std_lib_index("__assertfail"), 29);
    // The whole name must match; sharing the start of an entry is not enough.
    EXPECT_EQ(std_lib_index("memcpy2"), -1);
    // Two routine numbers share one name; both calls go to the same routine.
    EXPECT_EQ(putlib_rt(257, 0), "!@@frev");
    EXPECT_EQ(putlib_rt(261, 0), "!@@frev");
    struct Case {
        const char* name;
        std::uint8_t flags, variant;
        const char* want;
    } cases[] = {
        {"lumul", 0x00, 0x00, "!@@lumul"},  {"cprep", 0x00, 0xFF, "!_@cprep"},
        {"memcpy", 0x44, 0x00, "!_memcpy"}, {"memcpy", 0x44, 0x04, "!@?memcpy"},
        {"div", 0x51, 0x01, "!@_div"},      {"div", 0x51, 0x10, "!?@div"},
        {"div", 0x51, 0x11, "!?_div"},      {"printf", 0x48, 0x08, "!_@printf"},
        {"x", 0x0C, 0x0C, "!_?x"},          {"x", 0x20, 0x20, "!??x"},
        {"x", 0x03, 0x03, "!@@x"}, // no variant library: the plain prefix
    };
    for (const Case& c : cases)
        EXPECT_EQ(putlib(c.name, c.flags, c.variant), c.want) << c.name << " " << int(c.variant);
}

} // namespace
} // namespace q3v::lo
