// The recent file and workspace lists of the File menu and, for each recent file, how its
// editor window looked when it was last closed (placement, caret, font).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CRegistry;

namespace q3v::ide::app {

inline constexpr int kRecentCount = 10;
inline constexpr size_t kStatePathBytes = 264; // path field of a window-state record
inline constexpr size_t kFontNameBytes = 36;   // font-name field, NUL included

// The platform list: most recent first, at most `size` entries; entries are full paths.
class RecentFileList {
public:
    RecentFileList(std::string section, std::string entryFormat, int size, int displayLength);

    // Makes the name a full path, moves an equal entry (as paths, ignoring case) to the
    // top or puts the name there and drops the last entry.
    void Add(const std::string& name);
    // The entry at the position, empty when none.
    const std::string& operator[](int index) const;
    void Set(int index, const std::string& name);
    void Remove(int index);
    int GetSize() const { return static_cast<int>(entries_.size()); }
    bool IsEmpty() const;
    const std::string& Section() const { return section_; }
    // "File1".."File10".
    std::string EntryName(int index) const;
    int DisplayLength() const { return displayLength_; }

    // Each "File<n>" of the section, empty when missing.
    void ReadList(const CRegistry& registry);
    // A non-empty entry is written, an empty one's value deleted.
    bool WriteList(const CRegistry& registry) const;

private:
    std::string section_, format_;
    int displayLength_;
    std::vector<std::string> entries_;
};

// Puts a name into a list, keeping the first `fixed` entries where they are.
void AddRecentName(int fixed, const std::string& name, RecentFileList* list);

// One recent file's window state.
struct RecentFileState {
    uint32_t maximised = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::string path;        // at most 263 bytes kept
    uint32_t caretColumn = 0;
    uint32_t caretLine = 0;  // 1 = the first line
    uint32_t fontSize = 0;
    std::string fontName;    // at most 35 bytes, cut at a character boundary
};

// The rectangle and font a new record takes.
struct NewWindowState {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    uint32_t fontSize = 100;
    std::string fontName;
};

// Cuts a text to at most `bytes` bytes without splitting a UTF-8 character.
std::string CutAtCharBoundary(std::string_view text, size_t bytes);

// The "Size<i>" text: nine comma-separated fields, the font name last.
std::string FormatRecentFileState(const RecentFileState& state);
// Fills the record from such a text; false as soon as a field is missing or a number field
// holds more than 11 characters (the fields read before stay).
bool ParseRecentFileState(std::string_view text, RecentFileState& state);

// The table of window states: record i belongs to position i of the recent-file list.
class RecentFileStates {
public:
    RecentFileStates();
    std::array<RecentFileState, kRecentCount>& Records() { return records_; }
    const std::array<RecentFileState, kRecentCount>& Records() const { return records_; }
    // The record of the path (ignoring case), or null.
    RecentFileState* Find(std::string_view path);

    // Start-up: every path from "File<i+1>", every "Size<i>" parsed until one fails.
    void Load(const CRegistry& registry);
    // Writes every record's "Size<i>" (the main frame does it when destroyed).
    bool Save(const CRegistry& registry) const;
    // Rebuilds the table to follow the list: a path seen before keeps its whole record;
    // a new one describes a new window.
    void Update(const RecentFileList& list, const NewWindowState& fresh);

private:
    std::array<RecentFileState, kRecentCount> records_;
};

} // namespace q3v::ide::app
