#include "asm/assembler/keywords.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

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

// Looked up as the lexer does: the name upper-cased into a key, with its hash.
const ReservedNames::Entry* reserved(const ReservedNames& r, std::string_view name) {
    ShortKey key;
    upper_short_key(name, key);
    return r.find(key, name_hash(key, name.size()));
}

// One index for keywords and registers: case folded, every part of an entry found, the
// longest names of each kind, prefixes and extensions of names found nowhere.
TEST(ReservedNames, KeywordsAndRegistersOfOneName) {
    KeywordTable k = table();
    std::vector<Sfr> records(5);
    records[0].name = "P0";
    records[0].address = 0xFF00;
    records[1].name = "AND"; // a keyword's name too
    records[1].address = 0xFF01;
    records[2].name = "SFRNAME15CHARSX";
    records[2].address = 0xFF02;
    records[3].name = "ABCDEFGHIJKL"; // a reserved word too long to be one
    records[3].address = 0xFF03;
    records[4].name = "P0"; // a duplicate: the first stays
    records[4].address = 0xFF04;
    SfrTable sfrs(std::move(records));
    ReservedNames r(k, sfrs);
    struct Case {
        const char* name;
        int instruction, reserved, sfr; // values, addresses; -1: none
    } cases[] = {
        {"and", 2, 11, 0xFF01},
        {"AnD", 2, 11, 0xFF01},
        {"mov", 1, -1, -1},
        {"a", -1, 10, -1},
        {"p0", -1, -1, 0xFF00},
        {"abcdefghijk", -1, 15, -1},
        {"abcdefghijkl", -1, -1, 0xFF03},
        {"sfrname15charsx", -1, -1, 0xFF02},
        {"SFRNAME15CHARS", -1, -1, -1},
        {"MO", -1, -1, -1},
        {"MOVW1", -1, 14, -1},
        {"MOVW2", -1, -1, -1},
        {"P", -1, -1, -1},
        {"P00", -1, -1, -1},
        {"", -1, -1, -1},
    };
    for (const Case& c : cases) {
        const ReservedNames::Entry* e = reserved(r, c.name);
        const bool any = c.instruction >= 0 || c.reserved >= 0 || c.sfr >= 0;
        ASSERT_EQ(e != nullptr, any) << c.name;
        if (!e) continue;
        EXPECT_EQ(e->instruction ? e->instruction->value : -1, c.instruction) << c.name;
        EXPECT_EQ(e->reserved ? e->reserved->value : -1, c.reserved) << c.name;
        EXPECT_EQ(e->sfr ? e->sfr->address : -1, c.sfr) << c.name;
        // The order of the keyword lookup is the table's.
        for (bool before : {false, true}) {
            bool found = before, found_there = before;
            const Keyword* want = k.lookup(c.name, found_there);
            EXPECT_EQ(ReservedNames::keyword(*e, found), want) << c.name;
            EXPECT_EQ(found, found_there) << c.name;
        }
    }
    EXPECT_EQ(reserved(ReservedNames(), "MOV"), nullptr);
}

// Thousands of names in long probe runs (the same hash bits under the mask) all found, and
// none that was never entered.
TEST(ReservedNames, ManyNamesAllFound) {
    std::vector<Keyword> ins, rsv;
    std::vector<Sfr> records;
    for (int i = 0; i < 1500; ++i) {
        ins.push_back({"I" + std::to_string(i), 263, static_cast<uint16_t>(i)});
        rsv.push_back({"R" + std::to_string(i), 268, static_cast<uint16_t>(i)});
        Sfr s;
        s.name = "S" + std::to_string(i);
        s.address = static_cast<uint16_t>(i);
        records.push_back(s);
    }
    KeywordTable k(std::move(ins), std::move(rsv));
    SfrTable sfrs(std::move(records));
    ReservedNames r(k, sfrs);
    for (int i = 0; i < 1500; ++i) {
        const std::string n = std::to_string(i);
        const ReservedNames::Entry* e = reserved(r, "i" + n);
        ASSERT_NE(e, nullptr) << i;
        ASSERT_NE(e->instruction, nullptr) << i;
        EXPECT_EQ(e->instruction->value, i);
        ASSERT_NE(reserved(r, "R" + n), nullptr) << i;
        EXPECT_EQ(reserved(r, "R" + n)->reserved->value, i);
        ASSERT_NE(reserved(r, "s" + n), nullptr) << i;
        EXPECT_EQ(reserved(r, "s" + n)->sfr->address, i);
        EXPECT_EQ(reserved(r, "T" + n), nullptr) << i;
        EXPECT_EQ(reserved(r, "I" + n + "X"), nullptr) << i;
    }
}

// A name of a keyword's hash (found by trying names) is no keyword: the key decides.
TEST(ReservedNames, ANameOfAKeywordsHashIsNotIt) {
    std::unordered_map<uint32_t, std::string> seen;
    std::string a, b;
    for (uint32_t i = 0; b.empty(); ++i) {
        const std::string name = "K" + std::to_string(i);
        auto [it, fresh] = seen.emplace(name_hash(name.data(), name.size()), name);
        if (!fresh) a = it->second, b = name;
    }
    SCOPED_TRACE(a + " " + b);
    KeywordTable k({{a, 263, 1}}, {});
    ReservedNames r(k, SfrTable());
    ASSERT_NE(reserved(r, a), nullptr);
    EXPECT_EQ(reserved(r, b), nullptr);
}

} // namespace
} // namespace q3v::asm_
