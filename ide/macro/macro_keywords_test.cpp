#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_params.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

TEST(MacroKeywords, RowsSitAtIdMinusFifteenAndEndWithTheTerminator) {
    for (int i = 0; i < kKeywordRows; ++i) ASSERT_EQ(MacroKeywordTable[i].id, i + 15) << i;
    EXPECT_STREQ(KeywordRow(15)->name, "newfile");
    EXPECT_STREQ(KeywordRow(223)->name, "time");
    const MACROKEYWORD& end = MacroKeywordTable[kKeywordRows];
    EXPECT_EQ(end.id, 0);
    EXPECT_EQ(end.name, nullptr);
    EXPECT_EQ(KeywordRow(14), nullptr);
    EXPECT_EQ(KeywordRow(224), nullptr);
}

TEST(MacroKeywords, StatementAndOptionLookupsFindTheirOwnRows) {
    struct Case {
        const char* word;
        uint16_t statement;
        uint32_t under;
        uint16_t option;
    } cases[] = {
        {"delete", 49, 58, 65},     {"replace", 91, 31, 34}, {"matchcase", 0, 71, 73},
        {"matchcase", 0, 80, 82},   {"readonly", 0, 196, 197}, {"readonly", 0, 17, 18},
        {"getchar", 202, 0, 0},     {"isdbcs", 213, 0, 0},   {"windowhori", 0, 0, 0},
        {"windowcascade", 172, 0, 0}, {"Delete", 0, 58, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindStatement(c.word), c.statement) << c.word;
        if (c.under) { EXPECT_EQ(FindOption(c.under, c.word), c.option) << c.word << " under " << c.under; }
    }
    // An option is never found outside the rows of its own statement.
    EXPECT_EQ(FindOption(49, "delete"), 0);
    EXPECT_EQ(FindOption(91, "saveas"), 0);
}

TEST(MacroKeywords, GroupsKindsAndArgumentKinds) {
    struct Case {
        uint16_t id;
        uint8_t kind, group, argKind;
    } cases[] = {
        {20, 0, 1, 5}, {24, 0, 1, 5}, {35, 0, 1, 5}, {38, 0, 2, 5}, {61, 0, 0, 5},
        {64, 0, 2, 5}, {76, 0, 1, 5}, {197, 0, 1, 11}, {108, 0, 1, 5}, {111, 0, 2, 5},
    };
    for (const Case& c : cases) {
        const MACROKEYWORD* row = KeywordRow(c.id);
        EXPECT_EQ(row->kind, c.kind) << c.id;
        EXPECT_EQ(row->paramCount, c.group) << c.id;
        EXPECT_EQ(row->optionCount, c.argKind) << c.id;
        EXPECT_EQ(row->flags, 0) << c.id;
    }
    EXPECT_EQ(GetKeywordInfo(182, 1), 3u);
    EXPECT_EQ(GetKeywordInfo(7, 1), 0u);
    EXPECT_EQ(GetKeywordInfo(7, 2), 7u);
    EXPECT_EQ(GetKeywordInfo(197, 2), 11u);
    EXPECT_EQ(KeywordRow(125)->code, 30113u);
    EXPECT_EQ(KeywordRow(191)->code, 38u);
}

TEST(MacroKeywords, EveryStatementOwnsOnlyOptionRowsAndATemplateOfItsCount) {
    for (int i = 0; i < kKeywordRows; ++i) {
        const MACROKEYWORD& row = MacroKeywordTable[i];
        if (row.kind == kKindOption) continue;
        for (int k = 1; k <= row.optionCount; ++k)
            EXPECT_EQ(MacroKeywordTable[i + k].kind, kKindOption) << row.name << " option " << k;
        std::vector<uint16_t> t = GetParamTemplate(row.id);
        EXPECT_EQ(t.size(), row.paramCount) << row.name;
    }
    EXPECT_EQ(GetParamTemplate(89), std::vector<uint16_t>{kParamText});
    EXPECT_EQ(GetParamTemplate(149), std::vector<uint16_t>{kParamText});
    EXPECT_EQ(GetParamTemplate(28), std::vector<uint16_t>{kParamText});
    EXPECT_EQ(GetParamTemplate(196), (std::vector<uint16_t>{5, 0x80 | 32}));
}

} // namespace
} // namespace q3v::ide::macro
