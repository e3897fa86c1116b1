// Character classes of CP932 text and the runs ("words") they make: the one definition that
// word moves, word deletion, double-click selection and the search engine share.
#pragma once

#include <cstdint>
#include <string_view>

namespace q3v::ide {

// 0 letters, digits, '_'; 1 half-width katakana; 2 tab and space; 3 other single bytes;
// 4 full-width digits and Latin letters; 5 full-width katakana; 6 hiragana; 7 kanji;
// 8 other double-byte characters.
enum CharClass : int {
    kClassWord = 0,
    kClassHalfKana = 1,
    kClassBlank = 2,
    kClassOtherByte = 3,
    kClassWideLatin = 4,
    kClassKatakana = 5,
    kClassHiragana = 6,
    kClassKanji = 7,
    kClassOtherWide = 8,
};

// True when the byte opens a two-byte character.
bool IsLeadByte(uint8_t b);
// Class of the character that starts at `pos`; `width` gets its length (1 or 2). A lead
// byte at the very end counts as a single byte.
int GetCharClass(std::string_view text, size_t pos, int* width = nullptr);
bool IsLongVowelMark(std::string_view text, size_t pos);
bool IsIdeographicSpace(std::string_view text, size_t pos);

// Longest text a run search examines.
inline constexpr size_t kWordScanLimit = 5119;

struct WordRun {
    int start = 0;
    int end = 0;
    int cls = 0;
};

// Modes: 0 the run at `column`, 1 the run before it, 2 the run after it. True when a run
// was found; `run` is filled in either way.
enum WordFind : int { kWordAt = 0, kWordBefore = 1, kWordAfter = 2 };
bool FindWordAt(std::string_view text, int column, int mode, WordRun& run);

} // namespace q3v::ide
