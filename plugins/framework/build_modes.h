// The build modes of a project: names, default-mode flags and the current mode, stored in
// the section "Options." + series word that every plug-in of the series shares.
#pragma once

#include "plugins/framework/project_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::plugin {

inline constexpr size_t kMaxModeName = 127;

class BuildModes {
public:
    // Reads the list: "Debug Build", "Release Build", then the stored user modes. The current
    // index is the stored one; a missing or unusable one (not a number, outside the list)
    // is the context's default: 0 when `default_rule` is nonzero, else 1.
    void Read(const ProjectText& file, std::string_view section, int default_rule);
    // Replaces the section.
    bool Write(ProjectText& file, std::string_view section) const;
    // The index of the first mode of exactly that name, or the number of modes.
    int IndexOf(std::string_view name) const;
    // Appends " " + index of the mode and, when `extra` is not empty, " " + extra.
    void FindBuildMode(std::string_view name, std::string& text, std::string_view extra) const;

    int count() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& names() const { return names_; }
    const std::string& flag(int i) const { return flags_[static_cast<size_t>(i)]; }
    int current() const { return current_; }
    // The current mode's flag as a debug flag (1 for a debug mode, 0 else); 1 when there is
    // no current mode.
    int CurrentDebugFlag() const;
    void SetCurrent(int i) { current_ = i; }
    void Add(std::string name, std::string flag);
    void Remove(int i);
    void Clear();

private:
    std::vector<std::string> names_;
    std::vector<std::string> flags_;
    int current_ = 0;
};

} // namespace q3v::plugin
