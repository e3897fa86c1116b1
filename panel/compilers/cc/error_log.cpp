#include "panel/compilers/cc/error_log.h"

#include "platform/clock.h"

#include <cstdio>
#include <ctime>

namespace q3v::panel::cc {

void ErrorLog::Clear() const {
    if (std::FILE* f = std::fopen(m_path.c_str(), "wb")) std::fclose(f);
}

void ErrorLog::Append(const std::string& text) const {
    std::FILE* f = std::fopen(m_path.c_str(), "ab");
    if (!f) return;
    const struct tm t = platform::broken_down_now();
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "[%Y-%m-%d %H:%M:%S]  ", &t);
    const std::string line = stamp + text + "\r\n";
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}

} // namespace q3v::panel::cc
