/*
 * Checks the detection, the conversions and the names that encoding.h declares. Detection is
 * pinned by a table of small inputs, then compared on generated pieces with plain byte-by-byte
 * scans kept here as the reference. The conversion tests start from CP932 bytes, compare each
 * written form as hex text and read the Unicode and JIS forms back. Every test stands alone; JIS
 * state and the unmapped flag are set up by the test that uses them.
 */
#include "ide/document/encoding.h"

#include <gtest/gtest.h>

#include <random>

namespace q3v::ide {
namespace {

std::string hex(std::string_view s) {
    static const char h[] = "0123456789abcdef";
    std::string o;
    // The bytes must be unsigned: a negative char shifted right would index before the digits.
    // "\x82\xa0" gives "82 a0".
    for (unsigned char c : s) {
        if (!o.empty()) o += ' ';
        o += h[c >> 4];
        o += h[c & 15];
    }
    return o;
}

int detect(std::string_view s, int hint = kEolCrLf) {
    // The size is passed along, so zero bytes inside a case reach the detection. The piece counts
    // as not full.
    return DetectEncoding(reinterpret_cast<const uint8_t*>(s.data()), s.size(), hint);
}

TEST(Detect, Table) {
    // Data with a zero byte is built with an explicit length, and literals are split where a
    // following letter would be read as part of a hex escape. Several wants rest on ties: 82 A0 82
    // A2 scores 100 both ways, so hint 0 gives Shift-JIS, and A4 A2 A4 A4 turns to EUC only
    // through the LF hint. B4 C1 BB FA needs no hint: FA costs Shift-JIS 50 points while EUC keeps
    // 100.
    struct Case {
        const char* name;
        std::string data;
        int hint;
        int want;
    } cases[] = {
        {"ESC $ B", "ab\x1b$B\x30\x22\x1b(B", 0, kEncJis},
        {"ESC $ @", "\x1b$@xx", 0, kEncJis},
        {"ESC $ ( D", "\x1b$(Dxx", 0, kEncJis},
        {"ESC & @ ESC $ B", "\x1b&@\x1b$Bxx", 0, kEncJis},
        {"ESC ( J", "\x1b(Jabc", 0, kEncJis},
        {"ESC ( H", "\x1b(Habc", 0, kEncJis},
        {"ESC ( I", "\x1b(I\x31", 0, kEncJis},
        {"ESC ( B", "abc\x1b(B", 0, kEncJis},
        {"ESC alone", "a\x1bxb", 0, kEncSjis},
        {"FF FE", std::string("\xff\xfe" "a\0", 4), 0, kEncUnicode},
        {"UTF-8", "\xe3\x81\x82\xe3\x81\x84", 0, kEncUtf8},
        {"UTF-8 BOM", "\xef\xbb\xbf" "abc", 0, kEncUtf8},
        {"ASCII, CR LF hint", "plain text\r\n", kEolCrLf, kEncSjis},
        {"ASCII, LF hint", "plain text\n", kEolLf, kEncEuc},
        {"ASCII, unknown hint", "plain", kEolUnknown, kEncSjis},
        {"Shift-JIS", "\x82\xa0\x82\xa2", 0, kEncSjis},
        {"Shift-JIS, bad trail", "\x82\x0a", 0, kEncEuc},
        {"EUC hiragana ties", "\xa4\xa2\xa4\xa4", 0, kEncSjis},
        {"EUC hiragana, LF hint", "\xa4\xa2\xa4\xa4", kEolLf, kEncEuc},
        {"EUC kanji", "\xb4\xc1\xbb\xfa", 0, kEncEuc},
        {"EUC kana", "\x8e\xb1", 0, kEncSjis}, // both plausible, tie -> hint
        {"two leads from 0xEB", "\xeb\xa1\xec\xa1", 0, kEncEuc},
        {"both scores 0", "\xeb\x40\xec\x40", 0, kEncSjis},
        {"EUC invalid pair", "\xa4\x41", 0, kEncSjis},
        {"zero byte stops the scan", std::string("ab\0\x1b$B", 6), 0, kEncSjis},
    };
    for (const auto& c : cases) EXPECT_EQ(detect(c.data, c.hint), c.want) << c.name;
    // A UTF-8 sequence cut by the end of a full piece still counts.
    const std::string cut = "\xe3\x81\x82\xe3\x81";
    // E3 81 82 is complete and E3 81 is cut. Were the piece not full, the UTF-8 check would refuse
    // it and the scores would choose Shift-JIS.
    EXPECT_EQ(DetectEncoding(reinterpret_cast<const uint8_t*>(cut.data()), cut.size(), 0, true),
              kEncUtf8);
}

// The scans as they were written byte by byte, the reference for the faster ones.
namespace reference {
// The escape scan looks at up to 10240 bytes, the two scores at up to 10239; the UTF-8 check reads
// the whole piece.
constexpr size_t kScanLimit = 10240;
// Starts at 100, takes 50 for a lead byte from 0xEB up and drops to 0 on an impossible trail byte.
// Bytes A1 to DF cost nothing, which is why much EUC text also scores 100 here.
int RefScoreSjis(const uint8_t* data, const uint8_t* end, size_t length) {
    int score = 100;
    const uint8_t* stop = data + (length < kScanLimit - 1 ? length : kScanLimit - 1);
    if (end && end < stop) stop = end;
    for (const uint8_t* p = data; p < stop && *p && score > 0; ++p) {
        const uint8_t b = *p;
        if ((b >= 0x81 && b <= 0x9F) || b >= 0xE0) {
            if (b >= 0xEB) score -= 50;
            // A lead byte at the very end is not judged by its absent trail, but its 50 points are
            // already gone.
            if (p + 1 >= stop) break;
            const uint8_t t = *++p;
            if (t < 0x40 || t > 0xFC || t == 0x7F) score = 0;
        }
    }
    return score;
}

// All or nothing: one bad pair gives 0. Bytes outside the two tested ranges pass singly, so 82 0A
// scores 100 here and 0 as Shift-JIS.
int RefScoreEuc(const uint8_t* data, const uint8_t* end, size_t length) {
    const uint8_t* stop = data + (length < kScanLimit - 1 ? length : kScanLimit - 1);
    if (end && end < stop) stop = end;
    for (const uint8_t* p = data; p < stop && *p; ++p) {
        const uint8_t b = *p;
        if (b == 0x8E) {
            if (p + 1 >= stop) break;
            const uint8_t k = *++p;
            if (k < 0xA0 || k > 0xDF) return 0;
        } else if (b >= 0xA1 && b <= 0xFE) {
            if (p + 1 >= stop) break;
            const uint8_t t = *++p;
            if (t < 0xA1 || t > 0xFE) return 0;
        }
    }
    return 100;
}

// Pure ASCII answers false, leaving the choice to the scores and the line-end hint. A zero byte
// does not stop this scan, unlike the others.
bool RefLooksLikeUtf8(const uint8_t* data, size_t length, bool pieceIsFull) {
    if (length >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) return true;
    bool multi = false;
    for (size_t i = 0; i < length;) {
        const uint8_t b = data[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t n;
        uint32_t cp;
        if (b >= 0xC2 && b <= 0xDF) n = 2, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) n = 3, cp = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) n = 4, cp = b & 0x07;
        else return false;
        // A cut sequence is accepted only after a complete one; a lone cut lead proves nothing.
        if (i + n > length) return pieceIsFull && multi; // cut by the end of the piece
        for (size_t k = 1; k < n; ++k) {
            if ((data[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (data[i + k] & 0x3F);
        }
        // Refuses overlong forms (E0 80 80 decodes to 0), surrogates (ED A0 80 is D800) and values
        // above 10FFFF. Two-byte forms need no check, as the smallest lead C2 already gives 0x80.
        if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        multi = true;
        i += n;
    }
    return multi;
}

int RefDetectEncoding(const uint8_t* data, size_t length, int lineEndHint, bool pieceIsFull) {
    for (size_t i = 0; i < length && i < kScanLimit && data[i]; ++i) {
        JisState s;
        if (data[i] == 0x1B && JisEscapeAt(data + i, length - i, &s)) return kEncJis;
    }
    if (length >= 2 && data[0] == 0xFF && data[1] == 0xFE) return kEncUnicode;
    if (RefLooksLikeUtf8(data, length, pieceIsFull)) return kEncUtf8;
    const int sjis = RefScoreSjis(data, nullptr, length);
    const int euc = RefScoreEuc(data, nullptr, length);
    if (euc > sjis) return kEncEuc;
    if (euc < sjis) return kEncSjis;
    return lineEndHint == kEolLf ? kEncEuc : kEncSjis;
}

} // namespace reference

// Random pieces with long ASCII runs, zero bytes and every kind of high byte at every
// alignment: the detection and each score agree with the byte-by-byte scans.
TEST(Detect, SameAsTheByteByByteScansOnGeneratedPieces) {
    // The fixed seed repeats the same pieces on every run, so a failing round number can be run
    // again.
    std::mt19937 rng(1480);
    // The zero byte needs the counted constructor; as a plain literal it would become an empty
    // string.
    const std::string bits[] = {"abcdefgh", "int x = 1;\n", "\r\n", std::string(1, '\0'),
                                "\x8C\x9F", "\xB8\xA1", "\xE6\xA4\x9C", "\x8E\xB1", "\xEB\x40",
                                "\x1B$B", "\x1B(B", "\xFF", "\x80", "\xC3\xA9", "\xF0\x9F\x98\x80"};
    for (int round = 0; round < 20000; ++round) {
        std::string s;
        const int n = int(rng() % 40);
        for (int i = 0; i < n; ++i) {
            const std::string& b = bits[rng() % std::size(bits)];
            // About one fragment in four follows a run of up to 899 letters, which shifts the
            // alignment of what comes next.
            s += rng() % 4 ? b : std::string(rng() % 900, 'a') + b;
        }
        // About one piece in five opens with 10230 to 10249 letters, so its fragments fall around
        // the scan limit.
        if (rng() % 5 == 0) s = std::string(10230 + rng() % 20, 'a') + s;
        const auto* p = reinterpret_cast<const uint8_t*>(s.data());
        // Halving the length now and then cuts characters and escapes at the end.
        const size_t len = rng() % 8 ? s.size() : s.size() / 2;
        const bool full = rng() % 2;
        const int hint = int(rng() % 4);
        ASSERT_EQ(ScoreSjis(p, nullptr, len), reference::RefScoreSjis(p, nullptr, len)) << round;
        ASSERT_EQ(ScoreEuc(p, nullptr, len), reference::RefScoreEuc(p, nullptr, len)) << round;
        ASSERT_EQ(LooksLikeUtf8(p, len, full), reference::RefLooksLikeUtf8(p, len, full)) << round;
        ASSERT_EQ(DetectEncoding(p, len, hint, full), reference::RefDetectEncoding(p, len, hint, full))
            << round;
    }
}

TEST(Detect, Scores) {
    const std::string s = "\xeb\x40";
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    // EB costs 50 and 40 is the lowest valid trail byte, so 50 remains. EUC wants a trail from A1,
    // hence 0.
    EXPECT_EQ(ScoreSjis(p, nullptr, s.size()), 50);
    EXPECT_EQ(ScoreEuc(p, nullptr, s.size()), 0);
}

// Each character class through every writing conversion and back.
TEST(Convert, CharacterClasses) {
    // An empty euc skips the EUC comparison. sjisBack is set where the way through Unicode changes
    // the code: ED 40 and FA 5C share one Unicode character, and reading picks FA 5C.
    struct Case {
        const char* name;
        std::string sjis;
        const char* euc;
        const char* jis;
        const char* utf8;
        const char* sjisBack; // from UTF-8; null: unchanged
    } cases[] = {
        {"ASCII", "Az", "41 7a", "41 7a", "41 7a", nullptr},
        {"half-width katakana", "\xb1\xdf", "8e b1 8e df", "1b 28 49 b1 df", "ef bd b1 ef be 9f",
         nullptr},
        {"JIS X 0208", "\x88\x9f\x82\xa0", "b0 a1 a4 a2", "1b 24 42 30 21 24 22",
         "e4 ba 9c e3 81 82", nullptr},
        {"row 13", "\x87\x40", "ad a1", "1b 24 42 2d 21", "e2 91 a0", nullptr},
        {"rows 89-92", "\xed\x40", "f9 a1", "1b 24 42 79 21", "e7 ba 8a", "\xfa\x5c"},
        {"rows 115-119", "\xfa\x40", "", "1b 24 42 93 21", "e2 85 b0", nullptr},
        {"user-defined area", "\xf0\x40", "ff a1", "1b 24 42 7f 21", "ee 80 80", nullptr},
        {"byte 0x80", "\x80", "80", "80", "c2 80", nullptr},
        {"byte 0xA0", "\xa0", "a0", "a0", "ef a3 b0", nullptr},
        {"bytes 0xFD-0xFF", "\xfd\xfe\xff", "fd fe ff", "fd fe ff", "ef a3 b1 ef a3 b2 ef a3 b3",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string euc, jis, utf8, back;
        SjisToEuc(c.sjis, euc);
        SjisToJis(c.sjis, jis);
        SjisToUtf8(c.sjis, utf8);
        if (*c.euc) {
            EXPECT_EQ(hex(euc), c.euc);
        }
        EXPECT_EQ(hex(jis), c.jis);
        EXPECT_EQ(hex(utf8), c.utf8);
        bool unmapped = false;
        Utf8ToSjis(utf8, back, &unmapped);
        EXPECT_EQ(hex(back), hex(c.sjisBack ? c.sjisBack : c.sjis));
        EXPECT_FALSE(unmapped);
        // JIS always reads back.
        std::string fromJis;
        JisState st = kJisAscii;
        // SjisToJis leaves the closing escape to its caller, so it is added here. ED 40 comes back
        // as itself, since JIS keeps the row that Unicode loses.
        JisToSjis(jis + "\x1b(B", fromJis, st);
        EXPECT_EQ(hex(fromJis), hex(c.sjis));
        // UTF-16 agrees with UTF-8.
        std::string u16, back16;
        SjisToUtf16(c.sjis, u16);
        Utf16ToSjis(u16, back16, &unmapped);
        // Compared with the UTF-8 result, not the source, because ED 40 changes on both ways.
        EXPECT_EQ(hex(back16), hex(back));
    }
}

TEST(Convert, EucCarriesAllButTheHighRows) {
    // The limit lies between F0 9E, the last cell of JIS row 7F, and F0 9F in row 80, where adding
    // the EUC high bit no longer gives a distinct byte. For 80 the neighbour counts: it fails
    // before "a" but passes after it.
    struct Case {
        const char* sjis;
        bool carried;
    } cases[] = {{"abc", true},          {"\x82\xa0", true},  {"\xb1", true},
                 {"\xf0\x9e", true},     {"\xf0\x9f", false}, {"\xfa\x40", false},
                 {"\xfc\xfc", false},    {"\xed\x40", true},  {"\x80" "a", false},
                 {"\xa0" "a", false}, {"a\x80", true}};
    for (const auto& c : cases) EXPECT_EQ(EucCanCarry(c.sjis), c.carried) << hex(c.sjis);
}

TEST(Convert, JisReading) {
    // The katakana state takes 7-bit 31 and 8-bit B2 alike, giving B1 B2. An ESC that begins no
    // known sequence passes through as text.
    struct Case {
        const char* name;
        std::string jis;
        const char* sjis;
    } cases[] = {
        {"one kanji", "\x1b$B\x30\x21\x1b(B", "88 9f"},
        {"no closing escape", "\x1b$B\x30\x21", "88 9f"},
        {"escapes in a row", "\x1b(B\x1b$B\x24\x22", "82 a0"},
        {"katakana state", "\x1b(I\x31\xb2", "b1 b2"},
        {"roman state", "\x1b(J\x5c", "5c"},
        {"ESC $ other", "\x1b$Zab", "1b 24 5a 61 62"},
        {"lone ESC", "a\x1b" "b", "61 1b 62"},
    };
    for (const auto& c : cases) {
        std::string out;
        // A fresh state for each case, as the call leaves its last state in st.
        JisState st = kJisAscii;
        JisToSjis(c.jis, out, st);
        EXPECT_EQ(hex(out), c.sjis) << c.name;
    }
}

TEST(Convert, UnicodeWithoutCp932Form) {
    bool unmapped = false;
    std::string out;
    // The four bytes make one character, so one "?" comes out.
    Utf8ToSjis("a\xf0\x9f\x98\x80" "b", out, &unmapped); // an emoji
    EXPECT_EQ(out, "a?b");
    EXPECT_TRUE(unmapped);
    // Lone surrogates and an invalid UTF-8 byte.
    out.clear();
    unmapped = false;
    // Three units: "a", the lone surrogate D800 and "b". The surrogate must not swallow the "b"
    // after it.
    Utf16ToSjis(std::string("a\0\x00\xd8" "b\0", 6), out, &unmapped);
    EXPECT_EQ(out, "a?b");
    EXPECT_TRUE(unmapped);
    out.clear();
    Utf8ToSjis("\xc3", out, &unmapped);
    EXPECT_EQ(out, "?");
}

TEST(Convert, CodeArithmetic) {
    EXPECT_EQ(SjisToJisCode(0x889F), 0x3021);
    EXPECT_EQ(SjisToJisCode(0x82A0), 0x2422);
    EXPECT_EQ(SjisToEucCode(0x82A0), 0xA4A2);
    // 9F FC ends row 5E and E0 40 opens row 5F: the rows run on across the gap between the lead
    // bytes 9F and E0.
    EXPECT_EQ(SjisToJisCode(0x9FFC), 0x5E7E);
    EXPECT_EQ(SjisToJisCode(0xE040), 0x5F21);
}

TEST(Names, KeywordsAndStatusTexts) {
    EXPECT_EQ(EncodingStatusText(kEncUtf8), "UTF8");
    EXPECT_EQ(EncodingKeyword(kEncUnicode), "unicode");
    EXPECT_EQ(EncodingFromKeyword("utf8"), kEncUtf8);
    EXPECT_EQ(EncodingFromKeyword("autoselect"), kEncDetect);
    EXPECT_EQ(LineEndFromKeyword("cr"), kEolCr);
    EXPECT_EQ(LineEndStatusText(kEolCrLf), "CRLF");
    // A word without a row must give -1, not 0, which is kEncSjis.
    EXPECT_EQ(EncodingFromKeyword("ebcdic"), -1);
}

} // namespace
} // namespace q3v::ide
