// Runs are built in one forward scan so that the kana and long-vowel joins, which depend on
// what came before, give the same boundaries whatever column a caller asks about.
#include "ide/editor/char_class.h"

#include <algorithm>
#include <vector>

namespace q3v::ide {

namespace {

struct WideRange {
    uint16_t first, last;
    int cls;
};

constexpr WideRange kWideRanges[] = {
    {0x824F, 0x8258, kClassWideLatin}, {0x8260, 0x8279, kClassWideLatin},
    {0x8281, 0x829A, kClassWideLatin}, {0x8340, 0x8396, kClassKatakana},
    {0x829F, 0x82F1, kClassHiragana},
};

// Neither value falls in the table above and both lie below 0x889F, so GetCharClass gives them
// kClassOtherWide; SplitRuns treats them apart.
constexpr uint16_t kLongVowel = 0x815B;
constexpr uint16_t kIdeoSpace = 0x8140;

// A lead byte at the very end has no partner and gives 0, so it is handled as a single byte. A
// real pair is never 0, as its lead byte is at least 0x81.
uint16_t WideAt(std::string_view t, size_t pos) {
    if (pos + 1 >= t.size() || !IsLeadByte(uint8_t(t[pos]))) return 0;
    return uint16_t(uint8_t(t[pos]) << 8 | uint8_t(t[pos + 1]));
}

bool IsKana(int cls) { return cls == kClassKatakana || cls == kClassHiragana; }

// Boundaries of every run of the text: runs[i] = {start, end, class}.
std::vector<WordRun> SplitRuns(std::string_view text) {
    // The cut may split a pair; its lead byte then becomes a one-byte kClassOtherByte character.
    if (text.size() > kWordScanLimit) text = text.substr(0, kWordScanLimit);
    std::vector<WordRun> runs;
    bool prevIdeoSpace = false;
    for (size_t pos = 0; pos < text.size();) {
        int width = 1;
        int cls = GetCharClass(text, pos, &width);
        const bool mark = IsLongVowelMark(text, pos);
        const bool ideo = IsIdeographicSpace(text, pos);
        bool join = false;
        if (!runs.empty()) {
            WordRun& cur = runs.back();
            if (mark && IsKana(cur.cls)) {
                // The mark takes the kana's class.
                cls = cur.cls;
                join = true;
            } else if (cls == kClassOtherWide && (ideo || prevIdeoSpace)) {
                // An ideographic space stands alone: it joins neither other wide characters nor a
                // second such space.
                join = false;
            } else if (IsKana(cls) && cur.cls == kClassOtherWide && !prevIdeoSpace &&
                       cur.end - cur.start >= 2 &&
                       IsLongVowelMark(text, size_t(cur.end - 2))) {
                // A mark that did not follow kana hands its run to the kana after it.
                cur.cls = cls;
                // The whole run changes class, not just the mark: a wide comma, a mark and a
                // katakana letter end as one katakana run {0, 6}. Looking back two bytes is sound
                // because a kClassOtherWide run holds only two-byte characters.
                join = true;
            } else {
                join = cls == cur.cls;
            }
            if (join) cur.end = int(pos) + width;
        }
        // Each run starts where the one before ended, so the runs cover the scanned text without
        // gaps; FindWordAt relies on this.
        if (!join) runs.push_back({int(pos), int(pos) + width, cls});
        prevIdeoSpace = ideo;
        pos += size_t(width);
    }
    return runs;
}

} // namespace

// The gap from 0xA0 to 0xDF holds the single-byte half-width katakana.
bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

int GetCharClass(std::string_view text, size_t pos, int* width) {
    // Set before the range check, so a caller that steps by the width moves on even past the end.
    if (width) *width = 1;
    if (pos >= text.size()) return kClassOtherByte;
    const uint8_t b = uint8_t(text[pos]);
    if (const uint16_t w = WideAt(text, pos)) {
        if (width) *width = 2;
        for (const WideRange& r : kWideRanges)
            if (w >= r.first && w <= r.last) return r.cls;
        return w >= 0x889F ? kClassKanji : kClassOtherWide;
    }
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_')
        return kClassWord;
    if (b >= 0xA6 && b <= 0xDF) return kClassHalfKana;
    if (b == '\t' || b == ' ') return kClassBlank;
    return kClassOtherByte;
}

bool IsLongVowelMark(std::string_view text, size_t pos) { return WideAt(text, pos) == kLongVowel; }

bool IsIdeographicSpace(std::string_view text, size_t pos) {
    return WideAt(text, pos) == kIdeoSpace;
}

bool FindWordAt(std::string_view text, int column, int mode, WordRun& run) {
    // The same limit as in SplitRuns, so the length matches the end of the last run.
    const int length = int(std::min(text.size(), kWordScanLimit));
    if (mode == kWordBefore && column < 1) {
        run = {0, 0, 0};
        return false;
    }
    if (mode != kWordBefore && length <= column) {
        run = {length, length, 0};
        return false;
    }
    const std::vector<WordRun> runs = SplitRuns(text);
    // Empty text gets here for kWordBefore with a column of 1 or more, or for the other modes with
    // a negative column.
    if (runs.empty()) {
        run = {0, 0, 0};
        return false;
    }
    size_t at = 0; // the run holding the column
    while (at + 1 < runs.size() && runs[at].end <= column) ++at;
    switch (mode) {
    case kWordAt:
        run = runs[at];
        return true;
    case kWordAfter:
        if (at + 1 < runs.size()) {
            run = runs[at + 1];
            return true;
        }
        // Nothing follows the last run: the result is an empty run at the end that carries the
        // last run's class.
        run = {length, length, runs[at].cls};
        return false;
    // Ends are exclusive, so `<=` picks the run that stops at the column. In "ab cd", column 2
    // gives "ab", {0, 2}, where kWordAt gives the blank, {2, 3}.
    default:
        // The run that holds the character before the column.
        for (const WordRun& r : runs)
            if (column <= r.end) {
                run = r;
                return true;
            }
        // A column beyond the scanned text takes the last run.
        run = runs.back();
        return true;
    }
}

} // namespace q3v::ide
