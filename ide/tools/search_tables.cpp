#include "ide/tools/search_tables.h"

#include <array>
#include <cstring>

namespace q3v::ide {

namespace {

struct CaseTables {
    uint8_t identity[256];
    uint8_t folding[256];
    CaseTables() {
        for (int i = 0; i < 256; ++i) identity[i] = folding[i] = uint8_t(i);
        for (int c = 'a'; c <= 'z'; ++c) folding[c] = uint8_t(c - 'a' + 'A');
    }
};

// Symbols of kind 1, one ASCII or half-width byte each. Full-width backslash, tilde and
// grave accent have no entry; the quotation marks, overline, yen sign and angle brackets
// fold to the ASCII characters of the same use.
struct SymbolRow {
    uint16_t code;
    uint8_t half;
};
constexpr SymbolRow kSymbols[] = {
    {0x8140, ' '},  // ideographic space
    {0x8149, '!'},  {0x8194, '#'},  {0x8190, '$'}, {0x8193, '%'},  {0x8195, '&'},
    {0x8169, '('},  {0x816A, ')'},  {0x8196, '*'},  {0x817B, '+'},  {0x8143, ','},
    {0x817C, '-'},  {0x8144, '.'},  {0x815E, '/'},  {0x8146, ':'},  {0x8147, ';'},
    {0x8183, '<'},  {0x8181, '='},  {0x8184, '>'},  {0x8148, '?'},  {0x8197, '@'},
    {0x816D, '['},  {0x816E, ']'},  {0x814F, '^'},  {0x8151, '_'},  {0x816F, '{'},
    {0x8162, '|'},  {0x8170, '}'},
    {0x8165, '`'}, {0x8166, '\''}, {0x8167, '"'},  {0x8168, '"'},  // quotation marks
    {0x8150, '~'},  {0x818F, '\\'}, {0x8171, '<'},  {0x8172, '>'},  // overline, yen, angle brackets
    {0x8141, 0xA4}, {0x8142, 0xA1}, {0x8175, 0xA2}, {0x8176, 0xA3}, // 、 。 「 」
    {0x8145, 0xA5}, {0x815B, 0xB0}, {0x814A, 0xDE}, {0x814B, 0xDF}, // ・ ー ゛ ゜
};

struct RangeRow {
    uint16_t first, last;
    uint8_t half;
};
constexpr RangeRow kRanges[] = {
    {0x824F, 0x8258, '0'},  // full-width digits
    {0x8260, 0x8279, 'A'},  // full-width capitals
    {0x8281, 0x829A, 'a'},  // full-width small letters
};

// Katakana 0x8340 (small a) to 0x8396 (small ke): two bytes per code, the half-width
// character and its voiced or semi-voiced mark (0 for none). 0x837F is no character.
// Small wa, wi, we, small ka and small ke fold to wa, i, e, ka and ke.
constexpr uint16_t kKatakanaFirst = 0x8340;
constexpr char kKatakanaHalf[] =
    "\xA7\x00" "\xB1\x00" "\xA8\x00" "\xB2\x00" "\xA9\x00" "\xB3\x00" "\xAA\x00" "\xB4\x00"
    "\xAB\x00" "\xB5\x00" "\xB6\x00" "\xB6\xDE" "\xB7\x00" "\xB7\xDE" "\xB8\x00" "\xB8\xDE"
    "\xB9\x00" "\xB9\xDE" "\xBA\x00" "\xBA\xDE" "\xBB\x00" "\xBB\xDE" "\xBC\x00" "\xBC\xDE"
    "\xBD\x00" "\xBD\xDE" "\xBE\x00" "\xBE\xDE" "\xBF\x00" "\xBF\xDE" "\xC0\x00" "\xC0\xDE"
    "\xC1\x00" "\xC1\xDE" "\xAF\x00" "\xC2\x00" "\xC2\xDE" "\xC3\x00" "\xC3\xDE" "\xC4\x00"
    "\xC4\xDE" "\xC5\x00" "\xC6\x00" "\xC7\x00" "\xC8\x00" "\xC9\x00" "\xCA\x00" "\xCA\xDE"
    "\xCA\xDF" "\xCB\x00" "\xCB\xDE" "\xCB\xDF" "\xCC\x00" "\xCC\xDE" "\xCC\xDF" "\xCD\x00"
    "\xCD\xDE" "\xCD\xDF" "\xCE\x00" "\xCE\xDE" "\xCE\xDF" "\xCF\x00" "\xD0\x00" "\x00\x00"
    "\xD1\x00" "\xD2\x00" "\xD3\x00" "\xAC\x00" "\xD4\x00" "\xAD\x00" "\xD5\x00" "\xAE\x00"
    "\xD6\x00" "\xD7\x00" "\xD8\x00" "\xD9\x00" "\xDA\x00" "\xDB\x00" "\xDC\x00" "\xDC\x00"
    "\xB2\x00" "\xB4\x00" "\xA6\x00" "\xDD\x00" "\xB3\xDE" "\xB6\x00" "\xB9\x00";

// Hiragana 0x829F (small a) to 0x82F1 (n) follow the katakana order, which has the gap.
constexpr uint16_t kHiraganaFirst = 0x829F;
constexpr uint16_t kHiraganaLast = 0x82F1;
constexpr uint16_t kKatakanaGap = 0x837F;

struct WidthTable {
    std::array<WidthFold, kWidthFoldLast - kWidthFoldFirst + 1> entries{};

    void Put(uint16_t code, uint8_t kind, uint8_t a, uint8_t b) {
        WidthFold& e = entries[code - kWidthFoldFirst];
        e.kind = kind;
        e.length = b ? 2 : 1;
        e.half[0] = a;
        e.half[1] = b;
    }

    WidthTable() {
        for (const SymbolRow& r : kSymbols) Put(r.code, 1, r.half, 0);
        for (const RangeRow& r : kRanges)
            for (uint16_t c = r.first; c <= r.last; ++c) Put(c, 1, uint8_t(r.half + (c - r.first)), 0);
        static_assert(sizeof kKatakanaHalf == 2 * (kWidthFoldLast - kKatakanaFirst + 1) + 1);
        for (uint16_t c = kKatakanaFirst; c <= kWidthFoldLast; ++c) {
            const auto* p = reinterpret_cast<const uint8_t*>(kKatakanaHalf) + 2 * (c - kKatakanaFirst);
            if (p[0]) Put(c, 1, p[0], p[1]);
        }
        for (uint16_t h = kHiraganaFirst; h <= kHiraganaLast; ++h) {
            uint16_t k = uint16_t(kKatakanaFirst + (h - kHiraganaFirst));
            if (k >= kKatakanaGap) ++k;
            const WidthFold& kata = entries[k - kWidthFoldFirst];
            Put(h, 2, kata.half[0], kata.half[1]);
        }
    }
};

} // namespace

const uint8_t* CaseTable(bool fold) {
    static const CaseTables tables;
    return fold ? tables.folding : tables.identity;
}

const WidthFold& GetWidthFold(uint16_t code) {
    static const WidthTable table;
    static const WidthFold none;
    if (code < kWidthFoldFirst || code > kWidthFoldLast) return none;
    return table.entries[code - kWidthFoldFirst];
}

} // namespace q3v::ide
