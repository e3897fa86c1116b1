// The workspace, project and dependency files as CIniText: loaded, changed key by key and
// written back, so sections and keys that other owners (the plug-ins) keep survive. Names
// are exact; other lines stay as they are, but every line is written ending in CR LF.
#pragma once

#include "ui/core/ini_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace q3v::ide {

enum class IniLoad { ok, missing, failed };
// A missing file loads as an empty text (and says so).
IniLoad LoadIni(CIniText& text, const std::string& path);

std::optional<std::string> IniGet(const CIniText& text, const std::string& section,
                                  const std::string& key);
// The value, or `fallback` when the key is missing.
std::string IniGetString(const CIniText& text, const std::string& section,
                         const std::string& key, const std::string& fallback = {});
// A new key goes after the last line of its section, a new section at the end. A value that
// would break its line is refused and the text left as it was.
void IniSet(CIniText& text, const std::string& section, const std::string& key,
            const std::string& value);
void IniRemoveKey(CIniText& text, const std::string& section, const std::string& key);
void IniRemoveSection(CIniText& text, const std::string& section);

// Written under a temporary name and renamed into place, so a failed write leaves the old
// file whole. False on any failure, a read-only file included (the caller reports it). A
// workspace (.prw) or project (.prj) file is written with its end mark (ui/core/file_end.h):
// the key in its main section, "[FileEnd]" last.
bool SaveIni(CIniText& text, const std::string& path);

// The text written with `tail` (whole lines ending in CR LF) appended: long sections are
// built as text rather than key by key. Otherwise as SaveIni.
bool SaveIniWithTail(CIniText& text, const std::string& path, std::string_view tail);

// A section's lines as SaveIniWithTail appends them; a section name, key or value that
// would break its line is left out, as IniSet refuses it.
std::string SectionText(std::string_view section,
                        const std::vector<std::pair<std::string, std::string>>& keys);

// One pass over a loaded text that answers as IniGet does, for readers of long sections:
// the first exact "[S]" line heads a section, any other line opening with '[' ends it, the
// first "K=" line of the section gives the value (K holds no "="). The text must outlive
// the index unchanged.
class IniIndex {
  public:
    explicit IniIndex(const CIniText& text);
    std::optional<std::string_view> Get(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;

  private:
    std::unordered_map<std::string_view, std::unordered_map<std::string_view, std::string_view>>
        sections_;
};

// True when the file exists and is marked read-only.
bool IsReadOnlyFile(const std::string& path);

} // namespace q3v::ide
