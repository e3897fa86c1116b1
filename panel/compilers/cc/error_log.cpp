#include "panel/compilers/cc/error_log.h"

#include "platform/clock.h"

#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace q3v::panel::cc {
namespace {

// A symbolic link in the log's place is never followed: the log stays in the work folder.
int open_log(const std::string& path, int flags) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | flags, 0666);
}

} // namespace

void ErrorLog::Clear() const {
    int fd = open_log(m_path, O_TRUNC);
    if (fd < 0 && ::unlink(m_path.c_str()) == 0) fd = open_log(m_path, O_TRUNC);
    if (fd >= 0) ::close(fd);
}

void ErrorLog::Append(const std::string& text) const {
    const struct tm t = platform::broken_down_now();
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "[%Y-%m-%d %H:%M:%S]  ", &t);
    AppendOutput(stamp + text + "\r\n");
}

void ErrorLog::AppendOutput(const std::string& text) const {
    if (text.empty()) return;
    const int fd = open_log(m_path, O_APPEND);
    if (fd < 0) return;
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
    ::close(fd);
}

} // namespace q3v::panel::cc
