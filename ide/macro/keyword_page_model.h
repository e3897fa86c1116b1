// The keyword page's settings without its controls: the five kinds of highlighted words
// with their stored flags, colours and custom colours, the two word lists the user owns and
// the user keyword file, read from and written to section "Keyword".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CRegistry;

namespace q3v::ide::macro {

inline constexpr char kKeywordSection[] = "Keyword";
inline constexpr int kKeywordKindCount = 5;
inline constexpr int kKeywordWordSlots = 64;
inline constexpr int kCustomColorCount = 16;

// In page order: C reserved words, comments, RTOS system calls, registers, user keywords.
enum KeywordKindIndex : int { kKindC, kKindComment, kKindRtos, kKindSfr, kKindUser };

struct KeywordKind {
    const char* flag;
    uint32_t flag_default;
    const char* color;
    uint32_t color_default; // 0x00BBGGRR
    const char* custom;     // followed by 0 to 15
    int check, field, button, label, edit; // control ids; edit 0 when the kind has none
};
extern const std::array<KeywordKind, kKeywordKindCount> kKeywordKinds;

using CustomColors = std::array<uint32_t, kCustomColorCount>;

struct KeywordPageValues {
    std::array<int, kKeywordKindCount> flags{};
    std::array<uint32_t, kKeywordKindCount> colors{};
    std::array<CustomColors, kKeywordKindCount> custom{};
    std::vector<std::string> cWords, userWords;
    std::string file;
};

void ReadKeywordFlags(const CRegistry& reg, KeywordPageValues& values);
void ReadKeywordColors(const CRegistry& reg, KeywordPageValues& values);
void ReadCustomColors(const CRegistry& reg, KeywordPageValues& values);
// "<prefix>0".."<prefix>63", ending at the first missing or empty value.
std::vector<std::string> ReadKeywordWords(const CRegistry& reg, const char* prefix);
// What OK writes before the keyword lists are reloaded, in its order: flags, colours, custom
// colours, the C words, the user words (at most 64 each; an empty word deletes its value).
void WriteKeywordPage(CRegistry& reg, const KeywordPageValues& values);
// Then "Keyword_File".
void WriteKeywordFile(CRegistry& reg, const KeywordPageValues& values);

} // namespace q3v::ide::macro
