/*
 * Reads environment settings: get_env keeps unset and empty apart, while the folder lookups treat
 * both alike and move on to their next source.
 */
#include "platform/env.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace q3v::platform {

std::optional<std::string> get_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

std::vector<std::string> split_env_list(std::string_view list) {
    std::vector<std::string> r;
    size_t start = 0;
    // The pass with start == size is harmless: "/a:" gives "/a", then an empty rest that adds
    // nothing and ends the loop.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start) r.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return r;
}

std::string temp_dir(std::optional<std::string_view> option) {
    if (option && !option->empty()) return std::string(*option);
    for (const char* name : {"TMP", "TMPDIR"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return "/tmp";
}

std::string home_dir() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    // The entry lies in storage that a later lookup may overwrite, so the folder is returned as a
    // copy.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

} // namespace q3v::platform
