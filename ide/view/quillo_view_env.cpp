/*
 * Answers the environment's file questions from the real file system, through CFileUtil or direct
 * POSIX calls, and creates the empty temporary file for an item's clipboard copy.
 */
#include "ide/view/quillo_view_env.h"

#include "ide/editor/picture_item.h"
#include "ide/util/file_util.h"

#include <cstdlib>
#include <unistd.h>

#include <sys/stat.h>

namespace q3v::ide {

bool QuilloViewEnv::FileExists(const std::string& path) { return CFileUtil::IsFileExist(path); }

bool QuilloViewEnv::FileModTime(const std::string& path, int64_t& time) {
    struct stat st;
    // On failure time keeps the caller's value, so only a true result makes it usable.
    if (::stat(CFileUtil::ResolvePath(path).c_str(), &st) != 0) return false;
    time = st.st_mtime;
    return true;
}

std::string QuilloViewEnv::NewTempObjectFile() {
    const char* dir = std::getenv("TMPDIR");
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/q3vobjXXXXXX";
    // mkstemp writes the final name over the six X's, so pattern names the created file
    // afterwards.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {};
    ::close(fd);
    return pattern;
}

bool QuilloViewEnv::FileIsReadOnly(const std::string& path) { return CFileUtil::IsReadOnly(path); }

bool QuilloViewEnv::FileInUse(const std::string& path) { return CFileUtil::IsFileInUse(path); }

} // namespace q3v::ide
