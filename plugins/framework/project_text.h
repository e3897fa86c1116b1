// The project file as one Gateway call sees it: read once, edited in memory, written once.
//
// The text is split into chunks at every line that begins with '[' (the stretch a section
// deletion removes); a chunk whose first line is exactly "[name]" followed by a line break
// is the section `name`. Names and keys match byte for byte, case included; a key line is
// the key followed at once by '='; the first match wins. These are the rules of CIniText;
// the chunks only make a section's look-up and replacement cost its own size, not the
// file's, so a project with thousands of sets loads and saves in linear time. Loading and
// saving go through CIniText (one atomic, locked rewrite; a read-only file is refused).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace q3v::plugin {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

class ProjectText {
public:
    // A missing file reads as an empty text (true); false when it cannot be read.
    bool Load(const std::string& path);
    // Load for a reader that takes the same file call after call (a makefile's worth of rules):
    // the file is still read each time, but a text equal to the one this object last read,
    // and not changed here since, is not split into sections again.
    bool Reload(const std::string& path);
    // Writes the text back in one piece; false (and the old file kept) when the file is
    // read-only (no write permission, or no write bit at all) or the write fails. A text
    // that marks its end (ui/core/file_end.h) is written with its closing section last.
    bool Save(const std::string& path) const;
    void SetText(std::string_view text);
    // The text as Save writes it.
    std::string Text() const;

    bool HasSection(std::string_view name) const;
    // The value, or nullopt when the section or key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Removes the first section of that name (header to the next '[' line).
    void DeleteSection(std::string_view name);
    // Adds "[name]" and the keys at the end of the text (after a CR LF when the text does not
    // end with a line break), before the closing section of a text that marks its end.
    // False, nothing changed, for a name, key or value that would break the file's lines.
    bool AppendSection(std::string_view name, const KeyValues& keys);
    // Removes every section of that name.
    void DeleteSections(std::string_view name);
    // Gives the section these keys: in place of its first occurrence (duplicates removed), so
    // a save moves nothing, else at the end as AppendSection puts it. False, nothing changed,
    // as for AppendSection.
    bool ReplaceSection(std::string_view name, const KeyValues& keys);
    bool changed() const { return changed_; }

private:
    struct Chunk {
        std::string text; // from the '[' line to the next one
        bool live = true;
    };
    const Chunk* Find(std::string_view name) const;
    static std::optional<std::string> SectionText(std::string_view name, const KeyValues& keys);
    void Index(size_t chunk);

    std::string preamble_;
    std::vector<Chunk> chunks_;
    std::unordered_map<std::string, std::vector<size_t>> index_;
    bool changed_ = false;
    std::string reloaded_; // the text of the last Reload, while `has_reloaded_`
    bool has_reloaded_ = false;
};

} // namespace q3v::plugin
