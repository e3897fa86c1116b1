// The INI-style layered documents of earlier versions: their escaped texts, item numbers,
// closed-title lists, member content lines and file names.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <string_view>
#include <vector>

namespace q3v::ide {

// The closed-title list holds at most this many numbers; further items are dropped.
inline constexpr size_t kIniClosedListMax = 2559;
// Keys "State1", "State2", ... looked at, and items taken from one value.
inline constexpr int kIniStateKeysMax = 10238;
inline constexpr int kIniItemsPerValue = 20;
// Members looked for ("QLM1" ... "QLM128").
inline constexpr int kIniMembersMax = 128;
// Longest texts taken from the file.
inline constexpr size_t kIniTextBytes = 5119;
inline constexpr size_t kIniNameBytes = 256;
inline constexpr size_t kIniFolderBytes = 259;

// The values of one INI file, each section read from the file once when first asked for.
// Sections and keys are compared without ASCII case; the first key of a name counts.
class IniReader {
  public:
    explicit IniReader(std::string path) : m_path(std::move(path)) {}
    const std::string& Path() const { return m_path; }
    // At most `limit` bytes (a double-byte character is not cut); "" when missing.
    std::string Value(std::string_view section, std::string_view key, size_t limit) const;
    // The leading decimal number (with a sign), else `fallback`.
    int Int(std::string_view section, std::string_view key, int fallback) const;

  private:
    const std::string* Find(std::string_view section, std::string_view key) const;
    std::string m_path;
    mutable std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
        m_sections;
};

// Escaped text: "\\" a backslash, "\t" a tab, "\s" a blank; double-byte characters stand for
// themselves. Decoding keeps a backslash before any other byte together with that byte, and
// a backslash at the very end.
std::string DecodeIniEscapes(std::string_view text);
std::string EncodeIniEscapes(std::string_view text);
// In place, as the global search calls it: toIni encodes, else decodes.
void ConvertIniEscapes(std::string& text, bool toIni);

// An item number: 1 to 10 decimal digits whose value is at most 2^31 - 1; else -1.
int64_t ParseIniNumber(std::string_view text);

// The numbers of the closed titles; a 0 ends the list.
class IniClosedList {
  public:
    // Splits a value at commas (at most 20 items); valid items are appended. False once the
    // list is full or ended.
    bool AddValue(std::string_view value);
    bool Contains(int64_t number) const;
    const std::vector<int32_t>& Numbers() const { return m_numbers; }
    bool Ended() const { return m_ended; }

  private:
    std::vector<int32_t> m_numbers; // in file order
    std::vector<int32_t> m_sorted;
    bool m_ended = false;
};
// The list of the file's "Redume" section ("State1" on until the first empty value).
IniClosedList ReadIniClosedList(const IniReader& ini);

// The member source names one read has given out, and where each numbered stem goes on.
struct IniTakenNames {
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, int> next;
};

// The kinds of member content lines.
enum MemberLineKind : int {
    kMemberText = 0,
    kMemberOpen = 3,    // ";~{"
    kMemberClose = 4,   // ";~}"
    kMemberSkipAsm = 5, // ";~ASM"
    kMemberSkipInclude = 6, // ";~INCLUDE"
};
int ClassifyMemberLine(std::string_view line);

// A file name of the INI file as a path of ours: CP932 to UTF-8, "\" read as "/". A name
// with a drive or a leading separator keeps only its last component.
std::string IniFileName(std::string_view stored);
// An INI value of the section and key, at most `limit` bytes (a double-byte character is not
// cut), "" when missing.
std::string IniValue(const std::string& path, std::string_view section, std::string_view key,
                     size_t limit);
// The file is an INI-style layered document ("ID" of "QLW" is "QLW" or "QLW3").
bool IsIniStyleDocument(const std::string& path);
// The member whose generated source is `sourcePath` (0-based), or -1: the single source of
// a document of one source, else the members' own assembler sources.
int GetIniMemberIndex(const std::string& iniPath, const std::string& sourcePath);
// The folder of the generated sources: "NAME" of "ASM", or the document's own folder when
// the value is empty or names no folder here (a drive path of another system).
std::string IniSourceFolder(const std::string& iniPath);

} // namespace q3v::ide
