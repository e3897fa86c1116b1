// What a file is at one moment: a change of its bytes through any writer (a rename into its
// place, a rewrite in place) changes one of these.
#pragma once

#include <string>
#include <sys/types.h>

namespace q3v::plugin {

struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtime_ns = 0, ctime_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file, or one that does not exist.
FileStamp StampOf(const std::string& path);

} // namespace q3v::plugin
