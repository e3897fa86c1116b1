/*
 * Finds the folders of an installed tree, from the running program's place or from PATH, and
 * points the registry at a matching store. The compiler's folders are asked of the registry first
 * and derived from the program's place only when no value is recorded.
 */
#include "platform/install_layout.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>
#include <sys/stat.h>

#include "platform/paths.h"
#include "platform/registry.h"

namespace q3v::platform {

namespace {

constexpr std::string_view kToolsKey = "SOFTWARE\\KAV Tools\\KAVDEV\\";

std::string registered_or_installed(std::string_view product, std::string_view value,
                                    std::string_view folder) {
    if (auto v = registry_get(RootKey::local_machine, std::string(kToolsKey) + std::string(product),
                              value))
        return *v;
    return installed_folder(folder);
}

} // namespace

std::string installed_folder(std::string_view name) {
    std::string dir = program_dir(); // ".../bin/"
    // The search starts before the trailing slash: in "/opt/x/bin/" it finds the slash ahead of
    // "bin", which leaves the prefix "/opt/x/".
    size_t end = dir.size() > 1 ? dir.find_last_of('/', dir.size() - 2) : std::string::npos;
    std::string prefix = end == std::string::npos ? "../" : dir.substr(0, end + 1);
    return prefix + std::string(name) + "/";
}

bool runs_from_installed_tree() {
    const std::string& dir = program_dir();
    return dir.size() >= 5 && dir.compare(dir.size() - 5, 5, "/bin/") == 0;
}

namespace {

// Empty when the path cannot be resolved, as for a missing folder or an empty PATH entry.
std::string real_folder(std::string_view dir) {
    char buf[PATH_MAX];
    return ::realpath(std::string(dir).c_str(), buf) ? std::string(buf) : std::string();
}

} // namespace

std::string installation_on_path(std::string_view program, std::string_view path_list,
                                 std::string_view own_dir) {
    const std::string own = real_folder(own_dir);
    while (!path_list.empty()) {
        const size_t colon = path_list.find(':');
        // Without a colon the count is npos, which takes the whole rest as the last entry.
        std::string_view entry = path_list.substr(0, colon);
        path_list = colon == std::string_view::npos ? std::string_view() : path_list.substr(colon + 1);
        const std::string dir = real_folder(entry);
        // A real path has no trailing slash, so "a/bin/" passes the "/bin" test too, and a link to
        // the program's own folder is recognised as that folder.
        if (dir.empty() || dir == own || dir.size() < 4 || dir.compare(dir.size() - 4, 4, "/bin") != 0)
            continue;
        const std::string file = dir + "/" + std::string(program);
        struct stat st {};
        // A folder can pass the X_OK test as well, so the file type is checked first.
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(file.c_str(), X_OK) != 0)
            continue;
        // Only the three letters of "bin" go: "/opt/x/bin" gives "/opt/x/".
        return dir.substr(0, dir.size() - 3);
    }
    return {};
}

void use_machine_store_of_installation_on_path() {
    if (runs_from_installed_tree()) return;
    // A store already chosen stays in force; an empty value counts as unset.
    for (const char* set : {"Q3V_MACHINE_REGISTRY", "Q3V_REGISTRY"})
        if (const char* v = std::getenv(set); v && *v) return;
    const char* path = std::getenv("PATH");
    std::string prefix = installation_on_path("devfilereg", path ? path : "", program_dir());
    if (prefix.empty()) prefix = "/opt/q3v0/";
    ::setenv("Q3V_MACHINE_REGISTRY", (prefix + "etc/q3v0/registry").c_str(), 1);
}

std::string compiler_library_folder() {
    return registered_or_installed("Q3V0.LANG", "LIB1", "lib");
}

std::string compiler_include_folder() {
    return registered_or_installed("Q3V0.CC", "INC1", "inc");
}

} // namespace q3v::platform
