/*
 * Reads keyword files into records. The bytes are brought to CP932 first and split into lines, and
 * each line behind the header is split at its commas into the fields of one record. Since the
 * conversion comes first, the length limits count CP932 bytes. Records are appended, so one list
 * can collect several files.
 */
#include "ide/project/keyword_file.h"

#include "ide/document/encoding.h"
#include "ide/project/file_encoding.h"
#include "ide/project/project_paths.h"
#include "platform/codepage.h"

#include <fstream>
#include <sstream>

namespace q3v::ide {

namespace {

constexpr size_t kMaxLine = 5119;
constexpr size_t kMaxLines = 2097151;

std::string_view SkipBlanks(std::string_view s) {
    size_t i = s.find_first_not_of(" \t");
    return i == std::string_view::npos ? std::string_view() : s.substr(i);
}

// The fields of a line: a run of commas is one separator, leading commas are skipped.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(',', at);
        if (start == std::string_view::npos)
            break;
        size_t end = line.find(',', start);
        if (end == std::string_view::npos)
            end = line.size();
        out.push_back(line.substr(start, end - start));
        at = end;
    }
    return out;
}

} // namespace

// A lead byte and its follower are taken together or not at all. With max 7, "abcdef" and a
// double-byte character stop at 6, because the next step would reach 8. A lead byte that ends the
// text counts as a single byte.
std::string CutCp932(std::string_view text, size_t max) {
    size_t at = 0;
    while (at < text.size()) {
        size_t next = at + (platform::is_cp932_lead(uint8_t(text[at])) && at + 1 < text.size() ? 2 : 1);
        if (next > max)
            break;
        at = next;
    }
    return std::string(text.substr(0, at));
}

bool ParseKeywordLine(std::string_view line, KeywordRecord& out) {
    // '/' and ',' are never second bytes of a CP932 character.
    if (size_t c = line.find("//"); c != std::string_view::npos)
        line = line.substr(0, c);
    // The comment is already cut off, so commas inside it make no fields.
    auto fields = Fields(line);
    if (fields.empty())
        return false;
    std::string_view name = SkipBlanks(fields[0]);
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return false;
    // Reset only once a name is found: a line without one leaves the caller's record as it was.
    out = KeywordRecord{};
    out.name = CutCp932(name, kKeywordNameMax);
    for (size_t i = 1; i < fields.size(); ++i) {
        std::string_view f = SkipBlanks(fields[i]);
        // A field of blanks is left empty but keeps its place: "A, ,long" sets longText. In
        // "A,,long" the commas are one separator, and "long" becomes shortText.
        if (f.empty())
            continue;
        if (i == 1)
            out.shortText = CutCp932(f, kKeywordShortMax);
        else if (i == 2)
            out.longText = CutCp932(f, kKeywordLongMax);
        else
            out.moreTexts.emplace_back(f);
    }
    return true;
}

void ParseKeywordText(const std::string& bytes, std::vector<KeywordRecord>& out) {
    std::string text;
    if (IsUtf8Text(bytes)) {
        bool unmapped = false;
        Utf8ToSjis(bytes, text, &unmapped);
    } else {
        text = bytes;
    }
    size_t at = 0, lines = 0;
    bool header = true;
    while (at < text.size() && lines <= kMaxLines) {
        // The length 3 is given because the set contains the zero byte, where a plain literal
        // would end.
        size_t end = text.find_first_of(std::string_view("\r\n\0", 3), at);
        if (end == std::string::npos)
            end = text.size();
        // The rest of an overlong line is dropped and not read as another line, since the next
        // start is taken from `end`.
        std::string_view line(text.data() + at, std::min(end - at, kMaxLine));
        // CR LF and LF CR are one line end.
        at = end + 1;
        // Only two different characters pair up, so LF LF is two line ends; a zero byte ends a
        // line alone.
        if (end < text.size() && at < text.size() && text[end] != '\0' && text[at] != '\0' &&
            text[at] != text[end] && (text[at] == '\r' || text[at] == '\n'))
            ++at;
        if (header) {
            if (line != kKeywordHeader)
                return;
            header = false;
            continue;
        }
        ++lines;
        KeywordRecord r;
        if (ParseKeywordLine(line, r))
            out.push_back(std::move(r));
    }
}

void ReadKeywordFile(const std::string& path, std::vector<KeywordRecord>& out) {
    if (path.empty())
        return;
    std::string bytes;
    if (ReadWholeFile(path, bytes))
        ParseKeywordText(bytes, out);
}

} // namespace q3v::ide
