/*
 * Lists a folder once and unlinks each entry that passes two tests: first the shape of its name,
 * then file type and age. The stat and the unlink go through the open directory's descriptor, so
 * they act on the folder being listed even if its path is renamed meanwhile.
 */
#include "platform/stale_files.h"

#include <cctype>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {

int remove_stale_files(std::string_view folder, std::string_view prefix, int digits,
                       std::string_view suffix, long min_age_seconds) {
    const std::string dir(folder.empty() ? std::string_view(".") : folder);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    // An exact length keeps prefix and suffix from overlapping and leaves exactly `digits`
    // characters between them.
    const size_t length = prefix.size() + static_cast<size_t>(digits) + suffix.size();
    const time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name.size() != length || !name.starts_with(prefix) || !name.ends_with(suffix))
            continue;
        bool hex = true;
        for (char c : name.substr(prefix.size(), static_cast<size_t>(digits)))
            hex = hex && std::isxdigit(static_cast<unsigned char>(c)) != 0;
        struct stat st;
        // A symbolic link is judged as itself and so is never a regular file.
        if (!hex || ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || now - st.st_mtime < min_age_seconds)
            continue;
        if (::unlinkat(::dirfd(d), e->d_name, 0) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

} // namespace q3v::platform
