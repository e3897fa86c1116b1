/*
 * Keeps a project's build modes as parallel lists of names and flags plus the current index, and
 * moves them between memory and a project section. Indexes 0 and 1 are the built-in modes,
 * supplied by Read and not written as names; user modes start at 2.
 */
#include "plugins/framework/build_modes.h"

#include "plugins/framework/stored_value.h"

#include <cstdlib>

namespace q3v::plugin {

namespace {

constexpr const char* kModeKey = "BuildMode";
constexpr const char* kFlagKey = "DefaultMode";

} // namespace

void BuildModes::Read(const ProjectText& file, std::string_view section, int default_rule) {
    Clear();
    names_ = {"Debug Build", "Release Build"};
    flags_ = {"1", "0"};
    for (int n = 2;; ++n) {
        const auto name = StoredText(file.Get(section, kModeKey + std::to_string(n)));
        // The first missing or overlong name ends the list: with names 2 and 4 stored but not 3,
        // only 2 is read.
        if (!name || name->size() > kMaxModeName)
            break;
        names_.push_back(*name);
        flags_.push_back("1");
    }
    // Each user mode's flag where its key exists (a gap does not end the flags).
    for (int n = 2; n < count(); ++n) {
        const auto flag = StoredText(file.Get(section, kFlagKey + std::to_string(n)));
        if (flag && flag->size() <= kMaxModeName)
            flags_[static_cast<size_t>(n)] = *flag;
    }
    const int fallback = default_rule ? 0 : 1;
    const auto stored = StoredInteger(file.Get(section, kModeKey));
    // A stored index counts only if it names a mode just read, so the names must be loaded first.
    // Otherwise a nonzero default_rule gives Debug, zero Release.
    current_ = stored && *stored >= 0 && *stored < count() ? *stored : fallback;
}

bool BuildModes::Write(ProjectText& file, std::string_view section) const {
    KeyValues keys{{kModeKey, std::to_string(current_)}};
    for (int n = 2; n < count(); ++n)
        keys.emplace_back(kModeKey + std::to_string(n), names_[static_cast<size_t>(n)]);
    for (int n = 2; n < count(); ++n)
        keys.emplace_back(kFlagKey + std::to_string(n), flags_[static_cast<size_t>(n)]);
    return file.ReplaceSection(section, keys);
}

int BuildModes::IndexOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (names_[static_cast<size_t>(i)] == name)
            return i;
    // An unknown name yields count(), one past the last index, which FindBuildMode passes on as a
    // number.
    return count();
}

void BuildModes::FindBuildMode(std::string_view name, std::string& text,
                               std::string_view extra) const {
    text += " " + std::to_string(IndexOf(name));
    if (!extra.empty())
        text += " " + std::string(extra);
}

void BuildModes::Add(std::string name, std::string flag) {
    names_.push_back(std::move(name));
    flags_.push_back(std::move(flag));
}

void BuildModes::Remove(int i) {
    if (i < 0 || i >= count())
        return;
    names_.erase(names_.begin() + i);
    // Both lists lose the same index, which keeps names and flags paired.
    flags_.erase(flags_.begin() + i);
}

void BuildModes::Clear() {
    names_.clear();
    flags_.clear();
    current_ = 0;
}

int BuildModes::CurrentDebugFlag() const {
    // With no valid current mode, as after Clear, the answer is 1, debug.
    if (current_ < 0 || current_ >= count())
        return 1;
    return std::atoi(flag(current_).c_str()) != 0 ? 1 : 0;
}

} // namespace q3v::plugin
