/*
 * Moves a single option set to and from a data file and looks up the assembler's text in the
 * project file. Both set functions work on a copy renamed to the file's section, so the caller's
 * set keeps its own key. The lookup tries the mode's own section before the older one.
 */
#include "plugins/compiler/options/cc_storage.h"

#include "plugins/compiler/res/strings.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/project_text.h"
#include "platform/profile.h"

namespace q3v::ccq3v0p {

namespace {

constexpr std::string_view kNoEntry = "@NoEntry";
constexpr size_t kValueBuffer = 16575;

std::string Value(const std::string& file, const std::string& section) {
    std::string value(kValueBuffer, '\0');
    const size_t n =
        platform::profile_get_string(file, section, "RA_OPT", kNoEntry, value.data(), value.size());
    value.resize(n);
    // An absent key and an empty one both come back as "", which is what starts the fallback to
    // the older section.
    return value == kNoEntry ? std::string() : value;
}

} // namespace

std::string OptionFileSection(const plugin::OptionModule& module, std::string_view series_word) {
    return module.KeyName(kStrSectionBase) + std::string(series_word);
}

bool WriteOptionFile(const CCOptionSet& set, const std::string& path, std::string_view section) {
    plugin::ProjectText file;
    if (!file.Load(path))
        return false;
    CCOptionSet copy(set);
    copy.SetName(std::string(section));
    // The file holds this one set.
    file.SetText("");
    return copy.Write(file) && file.Save(path);
}

bool ReadOptionFile(CCOptionSet& set, const std::string& path, std::string_view section) {
    plugin::ProjectText file;
    if (!file.Load(path))
        return false;
    CCOptionSet read(set);
    read.SetName(std::string(section));
    // A failed read ends here, with the caller's set still untouched.
    if (!read.Read(file))
        return false;
    // Saved first because the copied set carries the section name.
    const std::string key = set.key();
    set.CopyFrom(read);
    set.SetName(key);
    return true;
}

std::string ReadAssemblerOptionText(const std::string& project_file, std::string_view series_word,
                                    int mode) {
    const std::string base = "Options.RA" + std::string(series_word);
    if (std::string text = Value(project_file, base + " " + std::to_string(mode)); !text.empty())
        return text;
    return Value(project_file, base + (mode != 0 ? " N" : " D"));
}

} // namespace q3v::ccq3v0p
