/*
 * Keeps a current folder for the whole process in a string under a mutex, and builds full names
 * from it. Until one is set, the process's own folder is read on each call.
 */
#include "platform/current_folder.h"

#include <climits>
#include <mutex>

#include <unistd.h>

namespace q3v::platform {
namespace {

std::mutex g_lock;
std::string g_current; // empty: the process's own

bool is_sep(char c) {
    return c == '/' || c == '\\';
}

} // namespace

std::string current_folder() {
    {
        std::lock_guard guard(g_lock);
        // The copy is made while the lock is held, so another thread may replace the folder
        // meanwhile.
        if (!g_current.empty()) return g_current;
    }
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string("/");
}

void set_current_folder(std::string full) {
    std::lock_guard guard(g_lock);
    // An empty string brings back the process's own folder.
    g_current = std::move(full);
}

std::string resolve_path(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty() || is_sep(path[0])) return p;
    std::string out = current_folder();
    // Avoids a double separator when the folder is the root. With /work as the folder, a\b becomes
    // /work/a/b.
    if (!out.empty() && out.back() != '/') out += '/';
    return out + p;
}

} // namespace q3v::platform
