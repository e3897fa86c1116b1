#include "platform/runtime_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {

std::string RuntimeDir::file(std::string_view name) const {
    std::string out = path;
    out += '/';
    out += name;
    return out;
}

std::string runtime_dir_path() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    // A relative value is no runtime folder: it would change with the current folder.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/q3v0";
    return "/tmp/q3v0-" + std::to_string(::getuid());
}

RuntimeDir open_runtime_dir() {
    RuntimeDir dir{runtime_dir_path(), {}};
    // mkdir never follows a link, and lstat below refuses one planted in its place.
    if (::mkdir(dir.path.c_str(), 0700) != 0 && errno != EEXIST) {
        dir.error = "cannot create " + dir.path + ": " + std::strerror(errno);
        return dir;
    }
    struct stat st;
    if (::lstat(dir.path.c_str(), &st) != 0) {
        dir.error = "cannot read " + dir.path + ": " + std::strerror(errno);
    } else if (!S_ISDIR(st.st_mode)) {
        dir.error = dir.path + " is not a folder";
    } else if (st.st_uid != ::getuid()) {
        dir.error = dir.path + " belongs to another user";
    } else if ((st.st_mode & 077) != 0) {
        dir.error = dir.path + " is open to other users";
    }
    return dir;
}

} // namespace q3v::platform
