// Character classes and the runs they make in CP932 text.
#include "ide/editor/char_class.h"

#include <gtest/gtest.h>

#include <string>

namespace q3v::ide {
namespace {

// Neighbouring rows pin the edges of a class: 0xA5 is still an other single byte where 0xA6 is
// half-width katakana, 82 58 is a full-width digit where 82 59 is not, 83 96 is katakana where 83
// 97 is not, and kanji begin at 88 9F.
TEST(CharClass, ClassesOfSingleAndDoubleBytes) {
    // Each text is examined at position 0. The zero byte is built with a count because a literal
    // holding just a zero would convert to an empty string.
    struct Case {
        std::string text;
        int cls, width;
    } cases[] = {
        {"a", kClassWord, 1},          {"Z", kClassWord, 1},
        {"7", kClassWord, 1},          {"_", kClassWord, 1},
        {"\xA6", kClassHalfKana, 1},   {"\xDF", kClassHalfKana, 1},
        {"\xA5", kClassOtherByte, 1},  {"\xA0", kClassOtherByte, 1},
        {"\t", kClassBlank, 1},        {" ", kClassBlank, 1},
        {std::string(1, '\0'), kClassOtherByte, 1},
        {"-", kClassOtherByte, 1},     {"\x80", kClassOtherByte, 1},
        {"\xFD", kClassOtherByte, 1},  {"\xFF", kClassOtherByte, 1},
        {"\x82\x4F", kClassWideLatin, 2}, {"\x82\x58", kClassWideLatin, 2},
        {"\x82\x59", kClassOtherWide, 2}, {"\x82\x60", kClassWideLatin, 2},
        {"\x82\x9A", kClassWideLatin, 2}, {"\x83\x40", kClassKatakana, 2},
        {"\x83\x96", kClassKatakana, 2},  {"\x83\x97", kClassOtherWide, 2},
        {"\x82\x9F", kClassHiragana, 2},  {"\x82\xF1", kClassHiragana, 2},
        {"\x88\x9E", kClassOtherWide, 2}, {"\x88\x9F", kClassKanji, 2},
        {"\xE0\x40", kClassKanji, 2},     {"\x81\x5B", kClassOtherWide, 2},
        {"\x81\x40", kClassOtherWide, 2},
        // A lead byte with nothing after it is a single byte.
        {"\x83", kClassOtherByte, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        // No row expects a width of 0, so a call that leaves it unset fails below.
        int width = 0;
        EXPECT_EQ(GetCharClass(c.text, 0, &width), c.cls);
        EXPECT_EQ(width, c.width);
    }
    EXPECT_TRUE(IsLongVowelMark("a\x81\x5B", 1));
    // The lead byte alone matches half of the mark; with no second byte the answer has to be
    // false.
    EXPECT_FALSE(IsLongVowelMark("\x81", 0));
    EXPECT_TRUE(IsIdeographicSpace("\x81\x40", 0));
    EXPECT_FALSE(IsIdeographicSpace("\x81\x41", 0));
}

// Kana and kanji used below.
#define KA "\x83\x4A"    // katakana
// The names stand for string literals, so writing them side by side joins them into one text: KA
// BAR KI is six bytes, columns 0 to 5.
#define KI "\x83\x4C"    // katakana
#define HKA "\x82\xA9"   // hiragana
// By itself it has class 8; the rows below expect it to join a kana run, the one before it first,
// else the one after it.
#define BAR "\x81\x5B"   // long-vowel mark
#define KAN "\x8A\xBF"   // kanji
#define JI "\x8E\x9A"    // kanji
// Also class 8, yet the rows below expect each one to be a run of its own, apart from a neighbour
// of the same class.
#define WSP "\x81\x40"   // ideographic space

// In "ab_1 cd" the runs are 0 to 4, 4 to 5 and 5 to 7, the end being one past the last byte.
// Searching before column 6 gives 5 to 7, the run the column stands in, while before column 5, the
// start of that run, it gives the blank at 4 to 5.
TEST(CharClass, FindWordAtByMode) {
    struct Case {
        const char* name;
        std::string text;
        int column, mode;
        bool found;
        WordRun run;
    } cases[] = {
        {"word with underscore and digit", "ab_1 cd", 2, kWordAt, true, {0, 4, kClassWord}},
        {"first run at column 0", "ab_1 cd", 0, kWordAt, true, {0, 4, kClassWord}},
        {"run after a word is the blank", "ab_1 cd", 1, kWordAfter, true, {4, 5, kClassBlank}},
        {"run after the blank", "ab_1 cd", 4, kWordAfter, true, {5, 7, kClassWord}},
        {"after the last run", "ab_1 cd", 5, kWordAfter, false, {7, 7, kClassWord}},
        {"before a word start is the blank", "ab_1 cd", 5, kWordBefore, true,
         {4, 5, kClassBlank}},
        {"before the middle of a word", "ab_1 cd", 6, kWordBefore, true, {5, 7, kClassWord}},
        {"before the line end", "ab_1 cd", 7, kWordBefore, true, {5, 7, kClassWord}},
        {"before column 0", "ab_1 cd", 0, kWordBefore, false, {0, 0, 0}},
        {"at the line end", "ab_1 cd", 7, kWordAt, false, {7, 7, 0}},
        {"empty line", "", 0, kWordAt, false, {0, 0, 0}},
        {"before in an empty line", "", 3, kWordBefore, false, {0, 0, 0}},
        {"katakana with a long vowel", KA BAR KI, 2, kWordAt, true, {0, 6, kClassKatakana}},
        {"long vowel then hiragana: kana part", KA BAR HKA, 0, kWordAt, true,
         {0, 4, kClassKatakana}},
        {"long vowel then hiragana: hiragana part", KA BAR HKA, 4, kWordAt, true,
         {4, 6, kClassHiragana}},
        {"long vowel after kanji joins the hiragana", KAN BAR HKA, 2, kWordAt, true,
         {2, 6, kClassHiragana}},
        {"kanji before the long vowel", KAN BAR HKA, 0, kWordAt, true, {0, 2, kClassKanji}},
        {"ideographic space is a word", KAN WSP JI, 2, kWordAt, true, {2, 4, kClassOtherWide}},
        {"kanji after an ideographic space", KAN WSP JI, 2, kWordAfter, true,
         {4, 6, kClassKanji}},
        {"two ideographic spaces are two runs", WSP WSP, 0, kWordAt, true,
         {0, 2, kClassOtherWide}},
        {"symbol after an ideographic space starts a run", WSP "\x81\x41", 2, kWordAt, true,
         {2, 4, kClassOtherWide}},
        {"lone lead byte at the end", "a\x83", 1, kWordAt, true, {1, 2, kClassOtherByte}},
        {"nothing beyond the scan limit", std::string(5200, 'x'), 5119, kWordAt, false,
         {5119, 5119, 0}},
        {"a run ends at the scan limit", std::string(5200, 'x'), 100, kWordAt, true,
         {0, 5119, kClassWord}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects -1, so a field left unwritten shows, also in the searches that find
        // nothing.
        WordRun run{-1, -1, -1};
        EXPECT_EQ(FindWordAt(c.text, c.column, c.mode, run), c.found);
        EXPECT_EQ(run.start, c.run.start);
        EXPECT_EQ(run.end, c.run.end);
        EXPECT_EQ(run.cls, c.run.cls);
    }
}

} // namespace
} // namespace q3v::ide
