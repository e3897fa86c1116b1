/*
 * Turns one stat call into a comparable value; an empty path or a failed stat gives the default
 * stamp, so two absent files compare equal.
 */
#include "plugins/framework/file_stamp.h"

#include <sys/stat.h>

namespace q3v::plugin {

FileStamp StampOf(const std::string& path) {
    FileStamp s;
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime_ns = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    s.ctime_ns = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return s;
}

} // namespace q3v::plugin
