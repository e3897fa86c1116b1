#include "compiler/core/helpers.h"

#include "compiler/core/messages.h"
#include "compiler/core/output_commit.h"
#include "compiler/core/record_file.h"
#include "compiler/core/record_file_internal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::core {
namespace {

constexpr const char* kSrc = "commonwd";

unsigned char g_lead[256] = {};

struct FileOp {
    FileOp() { commfileflag = 1; }
    ~FileOp() { commfileflag = 0; }
    FileOp(const FileOp&) = delete;
    FileOp& operator=(const FileOp&) = delete;
};

bool lead(const char* p) {
    return g_lead[static_cast<unsigned char>(*p)] != 0 && p[1] != '\0';
}

// Copies src into a new file beside dst and renames it over dst, so that dst is never
// left half-written.
bool copy_into_place(const char* src, const char* dst) {
    int in = ::open(src, O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    std::string tmp = std::string(dst) + ".XXXXXX";
    int out = ::mkstemp(tmp.data());
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = detail::copy_fd(in, out);
    ::fchmod(
        out, 0644 & ~[] {
            mode_t m = ::umask(0);
            ::umask(m);
            return m;
        }());
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (ok && ::rename(tmp.c_str(), dst) == 0) return true;
    ::unlink(tmp.c_str());
    return false;
}

char* decimal(long long value, char* buf) {
    std::snprintf(buf, 24, "%lld", value);
    return buf;
}

} // namespace

char* chgext(const char* /*out_name*/, const char* nn, char* buf, std::size_t bufsize) {
    std::string p = detail::temp_path(nn != nullptr ? nn : "");
    if (buf == nullptr || p.size() >= bufsize)
        internal_abort(kSrc, __LINE__, "chgext: name too long");
    std::memcpy(buf, p.c_str(), p.size() + 1);
    return buf;
}

int filemv(const char* tmp_name, const char* final_name, const char* /*unused*/, int keep_time) {
    if (tmp_name == nullptr || final_name == nullptr) return -1;
    FileOp op;
    if (output_moves_deferred()) return stage_output(tmp_name, final_name, keep_time != 0) ? 0 : -1;
    struct stat st {};
    bool have_times = false;
    if (keep_time) {
        if (::stat(final_name, &st) == 0) {
            have_times = true;
        } else if (errno != ENOENT) {
            commfileflag = 0;
            error(901, 0, 0, final_name);
            commfileflag = 1;
        }
    }
    // rename replaces the old file in one step; the copy path does the same through a
    // file beside the target, so a failed move leaves the old file as it was.
    if (::rename(tmp_name, final_name) != 0) {
        if (!copy_into_place(tmp_name, final_name)) return -1;
        ::unlink(tmp_name);
    }
    if (have_times) {
        struct timespec ts[2] = {st.st_atim, st.st_mtim};
        if (::utimensat(AT_FDCWD, final_name, ts, 0) != 0) {
            commfileflag = 0;
            error(901, 0, 0, final_name);
            commfileflag = 1;
        }
    }
    return 0;
}

int get_Path(const char* var, int n, char* buf, std::size_t bufsize) {
    if (var == nullptr || buf == nullptr || bufsize == 0 || n < 1) return 0;
    const char* v = std::getenv(var);
    if (v == nullptr) return 0;
    for (int i = 1;; ++i) {
        const char* end = std::strchr(v, ':');
        std::size_t len = end ? static_cast<std::size_t>(end - v) : std::strlen(v);
        if (i == n) {
            len = std::min(len, std::min<std::size_t>(260, bufsize - 1));
            std::memcpy(buf, v, len);
            buf[len] = '\0';
            return static_cast<int>(len);
        }
        if (end == nullptr) return 0;
        v = end + 1;
    }
}

char* itoas(int value, char* buf) {
    return decimal(value, buf);
}
char* ltoas(long value, char* buf) {
    return decimal(value, buf);
}

void initq3vkanji() {
    std::memset(g_lead, 0, sizeof g_lead);
    switch (current_block()->kanji_code) {
    case 2:
        for (int c = 0x81; c <= 0x9f; ++c)
            g_lead[c] = 1;
        for (int c = 0xe0; c <= 0xfc; ++c)
            g_lead[c] = 1;
        break;
    case 4:
        g_lead[0x8e] = 1;
        for (int c = 0x90; c <= 0x9f; ++c)
            g_lead[c] = 1;
        for (int c = 0xa1; c <= 0xfe; ++c)
            g_lead[c] = 1;
        break;
    default:
        break;
    }
}

int isq3vkanji(int byte) {
    return g_lead[byte & 0xff] != 0 ? (byte & 0xff) : 0;
}

int separatePath(const char* path, char* dir, char* name) {
    if (path == nullptr) return 0;
    const char* last = nullptr;
    for (const char* p = path; *p != '\0'; ++p) {
        if (lead(p)) {
            ++p;
            continue;
        }
        if (*p == '/') last = p;
    }
    std::size_t dlen = last ? static_cast<std::size_t>(last - path + 1) : 0;
    if (dir != nullptr) {
        std::memmove(dir, path, dlen);
        dir[dlen] = '\0';
    }
    if (name != nullptr) std::memmove(name, path + dlen, std::strlen(path + dlen) + 1);
    return 1;
}

int isPathDelimiterEnd(const char* path) {
    if (path == nullptr) return 0;
    char last = '\0';
    for (const char* p = path; *p != '\0'; ++p) {
        if (lead(p)) {
            last = '\0';
            ++p;
            continue;
        }
        last = *p;
    }
    return last == '/' || last == ':' || last == '\\' ? 1 : 0;
}

char* changePathDelimiter(char* path) {
    if (path == nullptr) return nullptr;
    for (char* p = path; *p != '\0'; ++p) {
        if (lead(p)) {
            ++p;
            continue;
        }
        if (*p == '\\') *p = '/';
    }
    return path;
}

} // namespace q3v::core
