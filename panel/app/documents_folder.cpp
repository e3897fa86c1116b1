/*
 * Finds the documents folder in two steps: the environment gives the home and configuration
 * folders, then the user-dirs file below the latter is searched for an entry. Without a usable
 * entry the answer is Documents below the home folder.
 */
#include "documents_folder.h"

#include "platform/env.h"

#include <fstream>
#include <string_view>

namespace q3v::panel::app {
namespace {

// The value of XDG_DOCUMENTS_DIR="..." in the user-dirs file, with a leading $HOME replaced
// and a relative path taken below the home folder, as the file's own rules say.
std::optional<std::string> FromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    std::optional<std::string> found;
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(start + kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        else if (!value.empty() && value.front() != '/') value = home + "/" + value;
        // A later entry replaces an earlier one, while an empty value leaves the earlier one in
        // place.
        if (!value.empty()) found = value;
    }
    return found;
}

} // namespace

std::optional<std::string> DocumentsFolder() {
    const auto home = platform::get_env("HOME");
    if (!home || home->empty()) return std::nullopt;
    const auto config = platform::get_env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over like an unset one.
    const std::string dir = config && !config->empty() && config->front() == '/'
                                ? *config : *home + "/.config";
    std::string folder = FromUserDirs(dir + "/user-dirs.dirs", *home).value_or(*home + "/Documents");
    // An entry of "$HOME/" ends in a slash and loses it here; the size test keeps the root folder
    // "/" from becoming empty.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

} // namespace q3v::panel::app
