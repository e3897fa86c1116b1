// Keywords that come with a project's related files (".kwd"), and the records of the
// main frame's function list, which share their form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

inline constexpr size_t kKeywordNameMax = 1999;
inline constexpr size_t kKeywordShortMax = 7;
inline constexpr size_t kKeywordLongMax = 1999;

// Texts are CP932 (they are matched against document text).
struct KeywordRecord {
    std::string name;
    std::string shortText;
    std::string longText;
    const std::string* sourceFile = nullptr; // function records: the defining source
    int32_t line = 0;
    std::vector<std::string> moreTexts; // the fourth and later fields
};

inline constexpr std::string_view kKeywordHeader = "//KAV Tools KeyWord File";

// The keywords of one keyword line; false when the line holds none.
bool ParseKeywordLine(std::string_view line, KeywordRecord& out);
// Appends the keywords of a keyword file's bytes: UTF-8 (CP932 when they are not valid
// UTF-8). Nothing when the header line is not exact.
void ParseKeywordText(const std::string& bytes, std::vector<KeywordRecord>& out);
// The same for a file; nothing when it cannot be read.
void ReadKeywordFile(const std::string& path, std::vector<KeywordRecord>& out);

// A CP932 text cut to at most `max` bytes without splitting a double-byte character.
std::string CutCp932(std::string_view text, size_t max);

} // namespace q3v::ide
