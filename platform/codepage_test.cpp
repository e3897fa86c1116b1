#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace q3v::platform {
namespace {

TEST(CodePage, FromCodeset) {
    for (const char* cs :
         {"SHIFT_JIS", "Shift_JIS", "SJIS", "sjis", "CP932", "cp932", "WINDOWS-31J"})
        EXPECT_EQ(code_page_for_codeset(cs), 932) << cs;
    for (const char* cs : {"UTF-8", "ANSI_X3.4-1968", "EUC-JP", "ISO-8859-1", ""})
        EXPECT_EQ(code_page_for_codeset(cs), 65001) << cs;
    const int cp = active_code_page();
    EXPECT_TRUE(cp == 932 || cp == 65001);
}

TEST(CodePage, LeadBytes) {
    for (int b = 0; b < 256; ++b) {
        const bool want = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(is_cp932_lead(uint8_t(b)), want) << b;
    }
}

TEST(Cp932, RoundTrip) {
    // "日本語" and the CP932 character 0x95 0x5C ("表"), whose trail byte equals '\'.
    const std::string utf8 = "a\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE8\xA1\xA8z";
    const std::string sjis = "a\x93\xFA\x96\x7B\x8C\xEA\x95\x5Cz";
    EXPECT_EQ(utf8_to_cp932(utf8), sjis);
    EXPECT_EQ(cp932_to_utf8(sjis), utf8);
    EXPECT_EQ(cp932_to_utf8("plain"), "plain");
    // Half-width katakana is a single CP932 byte.
    EXPECT_EQ(cp932_to_utf8("\xB1"), "\xEF\xBD\xB1");
}

TEST(Cp932, InvalidInputFails) {
    EXPECT_EQ(cp932_to_utf8("\x81"), std::nullopt);             // lead byte without trail
    EXPECT_EQ(utf8_to_cp932("\xC3"), std::nullopt);             // cut UTF-8 sequence
    EXPECT_EQ(utf8_to_cp932("\xF0\x9F\x98\x80"), std::nullopt); // no CP932 counterpart
}

TEST(LocaleText, AsciiPassesUnchanged) {
    EXPECT_EQ(to_locale_text("Program aborted.\n"), "Program aborted.\n");
    if (locale_codeset() == "UTF-8") {
        EXPECT_EQ(to_locale_text("\xE6\x97\xA5"), "\xE6\x97\xA5");
    }
}

} // namespace
} // namespace q3v::platform
