#include "ide/project/file_encoding.h"

#include "ide/document/encoding.h"
#include "ide/project/project_ini.h"
#include "ide/project/project_paths.h"
#include "ui/core/file_end.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Writes the text under a temporary name beside `path`; the name, or empty on failure.
std::string WriteTemporary(const std::string& path, const std::string& text, mode_t mode) {
    std::string tmp = path + ".utf8-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return {};
    bool ok = true;
    for (size_t at = 0; ok && at < text.size();) {
        ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        ok = n > 0;
        at += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok) {
        ::unlink(tmp.c_str());
        return {};
    }
    return tmp;
}

} // namespace

bool LooksBinary(const std::string& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        auto b = static_cast<unsigned char>(c);
        return b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r' && b != 0x1A;
    });
}

bool EndsCutShort(const std::string& bytes) {
    std::string_view t(bytes);
    while (!t.empty() && t.back() == 0x1A)
        t.remove_suffix(1);
    if (t.empty() || t.back() == '\n' || t.back() == '\r')
        return false;
    size_t start = t.find_last_of("\r\n");
    std::string_view last = t.substr(start == std::string_view::npos ? 0 : start + 1);
    return !(last.size() >= 2 && last.front() == '[' && last.back() == ']');
}

bool FileLooksDamaged(const std::string& path) {
    struct stat st;
    std::string bytes;
    // A workspace names its projects by any name: what is not a workspace file is a project.
    const std::string_view main =
        HasExtension(path, ".prw") ? ui::kWorkspaceMainSection : ui::kProjectMainSection;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ReadWholeFile(path, bytes) &&
           (LooksBinary(bytes) || EndsCutShort(bytes) ||
            (ui::MarksItsEnd(bytes, main) && !ui::EndsInFileEnd(bytes)));
}

bool IsUtf8Text(const std::string& bytes) {
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; }))
        return true;
    return LooksLikeUtf8(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false);
}

std::string Cp932ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    SjisToUtf8(bytes, out);
    return out;
}

std::string FirstFreeName(const std::string& path, const std::string& ext) {
    std::string name = path + ext;
    for (int n = 1; Exists(name); ++n)
        name = path + ext + "." + std::to_string(n);
    return name;
}

Utf8Result EnsureUtf8File(const std::string& path) {
    Utf8Result r;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return r;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        r.check = Utf8Check::failed;
        return r;
    }
    if (LooksBinary(bytes)) {
        // Not text: converting it would only replace the damage by other damage.
        r.check = Utf8Check::damaged;
        return r;
    }
    if (IsUtf8Text(bytes))
        return r;
    if (EndsCutShort(bytes)) {
        // A file cut short stays as it is for the reader to refuse, not converted and kept.
        r.check = Utf8Check::damaged;
        return r;
    }
    std::string text = Cp932ToUtf8(bytes);
    // Only the environment's own files are rewritten: a workspace naming some other file
    // as a project must not change it.
    bool own = false;
    for (const char* ext : {".prw", ".prj", ".sdb", ".prk"})
        own = own || HasExtension(path, ext);
    if (!own || IsReadOnlyFile(path)) {
        r.check = Utf8Check::converted;
        r.converted = std::move(text);
        return r;
    }
    // The converted file is complete before the original moves: a hard link keeps the
    // original under its backup name and the rename puts the new text in its place.
    std::string tmp = WriteTemporary(path, text, st.st_mode & 07777);
    std::string backup = FirstFreeName(path, ".bak");
    if (tmp.empty() || ::link(path.c_str(), backup.c_str()) != 0) {
        if (!tmp.empty())
            ::unlink(tmp.c_str());
        r.check = Utf8Check::failed;
        return r;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        ::unlink(backup.c_str());
        r.check = Utf8Check::failed;
        return r;
    }
    r.check = Utf8Check::rewritten;
    r.backup = std::move(backup);
    return r;
}

} // namespace q3v::ide
