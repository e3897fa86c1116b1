#include "asm/assembler/keywords.h"

#include <gtest/gtest.h>

#include <string>

namespace q3v::asm_ {
namespace {

// Names are given out of order and with duplicates: the first of equal names is the one found.
KeywordTable table() {
    std::vector<Keyword> ins = {
        {"MOV", 265, 1}, {"AND", 265, 2}, {"NOP", 263, 3}, {"AND", 265, 4}, {"MOVW", 266, 5}};
    std::vector<Keyword> rsv = {{"A", 268, 10},         {"AND", 392, 11}, {"DB", 318, 12},
                                {"A", 268, 13},         {"MOVW1", 1, 14}, {"ABCDEFGHIJK", 2, 15},
                                {"ABCDEFGHIJKL", 3, 16}};
    return KeywordTable(std::move(ins), std::move(rsv));
}

TEST(KeywordTable, LookupOrderFollowsTheStatement) {
    KeywordTable t = table();
    struct Case {
        const char* name;
        bool found_before;
        int value; // -1: not found
        bool found_after;
    } cases[] = {
        {"and", false, 2, true}, // instructions first, the first AND
        {"AND", true, 11, true}, // after an instruction the reserved word wins
        {"mov", false, 1, true},
        {"Mov", true, 1, true},  // only an instruction
        {"a", false, 10, false}, // a reserved word sets nothing
        {"a", true, 10, true},
        {"Db", false, 12, false},
        {"MO", false, -1, false},
        {"MOVW1", false, 14, false},
        {"movw", false, 5, true},
        {"", false, -1, false},
        {"abcdefghijk", false, 15, false},  // 11 characters: still a keyword
        {"ABCDEFGHIJKL", false, -1, false}, // longer names never are
        {"A\x80", false, -1, false},
    };
    for (const Case& c : cases) {
        bool found = c.found_before;
        const Keyword* k = t.lookup(c.name, found);
        EXPECT_EQ(k ? k->value : -1, c.value) << c.name;
        EXPECT_EQ(found, c.found_after) << c.name;
    }
}

TEST(KeywordTable, FindByExactName) {
    KeywordTable t = table();
    ASSERT_NE(t.find_reserved("AND"), nullptr);
    EXPECT_EQ(t.find_reserved("AND")->value, 11);
    EXPECT_EQ(t.find_instruction("AND")->value, 2);
    EXPECT_EQ(t.find_reserved("and"), nullptr); // the caller upper-cases
    EXPECT_EQ(t.find_instruction("DB"), nullptr);
    EXPECT_EQ(t.find_reserved("ABCDEFGHIJKL")->value, 16);
    EXPECT_EQ(t.instructions().size(), 5u);
    EXPECT_EQ(t.instructions().front().name, "AND");

    KeywordTable empty;
    bool found = false;
    EXPECT_EQ(empty.lookup("MOV", found), nullptr);
    EXPECT_EQ(empty.find_reserved("MOV"), nullptr);
}

TEST(KeywordTable, ManyNamesAllFound) {
    std::vector<Keyword> ins, rsv;
    for (int i = 0; i < 2000; ++i) {
        ins.push_back({"I" + std::to_string(i), 263, static_cast<uint16_t>(i)});
        rsv.push_back({"R" + std::to_string(i), 268, static_cast<uint16_t>(i)});
    }
    KeywordTable t(std::move(ins), std::move(rsv));
    for (int i = 0; i < 2000; ++i) {
        bool found = false;
        const Keyword* k = t.lookup("r" + std::to_string(i), found);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->value, i);
        EXPECT_EQ(t.find_instruction("I" + std::to_string(i))->value, i);
    }
    bool found = false;
    EXPECT_EQ(t.lookup("I2000", found), nullptr);
}

TEST(SfrTable, LookupUpperCasesAndSkipsHidden) {
    std::vector<Sfr> records(4);
    records[0].name = "P0";
    records[0].address = 0xFF00;
    records[1].name = "PM0";
    records[1].flags = 0x10; // hidden
    records[2].name = "RSV";
    records[2].flags = SfrTable::kReservedFlag;
    records[3].name = "P0"; // a duplicate: the first stays
    records[3].address = 0xFF01;
    SfrTable t(std::move(records));
    EXPECT_EQ(t.size(), 3u);
    ASSERT_NE(t.lookup("p0", nullptr), nullptr);
    EXPECT_EQ(t.lookup("p0", nullptr)->address, 0xFF00);
    EXPECT_EQ(t.lookup("PM0", nullptr), nullptr);
    EXPECT_EQ(t.lookup("P01", nullptr), nullptr);
    EXPECT_EQ(t.lookup("ABCDEFGHIJKLMNOP", nullptr), nullptr);
    EXPECT_NE(t.lookup("rsv", nullptr), nullptr);
    EXPECT_EQ(SfrTable().lookup("P0", nullptr), nullptr);
}

} // namespace
} // namespace q3v::asm_
