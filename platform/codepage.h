// The active code page and CP932 <-> UTF-8 conversion.
//
// The active code page is the locale's: 932 when the codeset of LC_CTYPE is Shift-JIS/CP932,
// otherwise 65001 (UTF-8). The system's own texts are UTF-8 in the code and are written in
// the locale's charset.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

inline constexpr int kCodePageCp932 = 932;
inline constexpr int kCodePageUtf8 = 65001;

// The code page of the environment's LC_CTYPE locale (LC_ALL / LC_CTYPE / LANG), read once.
// The process's own locale is not changed.
int active_code_page();
// The code page for a codeset name as nl_langinfo(CODESET) reports it.
int code_page_for_codeset(std::string_view codeset);
// The codeset name of the environment's LC_CTYPE locale ("UTF-8", "SHIFT_JIS", ...).
const std::string& locale_codeset();

// First byte of a CP932 double-byte character.
inline bool is_cp932_lead(uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Conversions through iconv ("CP932"). nullopt when the input holds a sequence that is not
// valid in the source charset or has no counterpart in the target.
std::optional<std::string> cp932_to_utf8(std::string_view text);
std::optional<std::string> utf8_to_cp932(std::string_view text);

// The system's UTF-8 text in the locale's charset. ASCII text and UTF-8 locales pass
// unchanged; characters the charset lacks become '?'.
std::string to_locale_text(std::string_view utf8);
// Writes to_locale_text(utf8) to the stream; false when the write fails.
bool write_locale_text(FILE* stream, std::string_view utf8);

} // namespace q3v::platform
