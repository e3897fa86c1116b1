// An INI-style text held whole in memory: the workspace, project and dependency files are
// loaded into one, changed key by key and written back, so sections and keys that other
// owners (the plug-ins) keep survive. Section and key names are exact (case-sensitive);
// other lines stay byte for byte. Lines end CR LF when written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class IniText {
  public:
    enum class LoadResult { ok, missing, failed };
    // A missing file loads as an empty text (and says so).
    LoadResult Load(const std::string& path);
    void Parse(std::string_view bytes);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // The value, or `fallback` when the key is missing.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    // A new key goes after the last key of its section, a new section at the end.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);
    bool HasSection(std::string_view section) const;

    std::string Text() const;
    // Writes under a temporary name in the same folder and renames it into place, so a failed
    // write leaves the old file whole. False on any failure.
    bool Save(const std::string& path) const;

  private:
    struct Line {
        std::string text;
        bool header = false;
        std::string name; // section name of a header, key of a key line
        bool isKey = false;
    };
    size_t FindHeader(std::string_view section) const;
    size_t SectionEnd(size_t header) const;
    size_t FindKey(std::string_view section, std::string_view key) const;
    static Line MakeLine(std::string text);
    std::vector<Line> lines_;
};

// True when the file exists and is marked read-only.
bool IsReadOnlyFile(const std::string& path);

} // namespace q3v::ide
