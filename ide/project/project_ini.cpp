#include "ide/project/project_ini.h"

#include "ide/project/file_encoding.h"
#include "ide/util/file_util.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

IniLoad LoadIni(CIniText& text, const std::string& path) {
    text.Init();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? IniLoad::missing : IniLoad::failed;
    Utf8Result utf8 = EnsureUtf8File(path);
    if (utf8.check == Utf8Check::failed || !CFileUtil::IsFileExist(path))
        return IniLoad::failed;
    if (utf8.check == Utf8Check::converted) {
        // A read-only CP932 file is read converted and left as it is.
        const char* tmpdir = std::getenv("TMPDIR");
        std::string tmp = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/q3v-ini-XXXXXX";
        int fd = ::mkstemp(tmp.data());
        if (fd < 0)
            return IniLoad::failed;
        ::close(fd);
        bool written;
        {
            std::ofstream out(tmp, std::ios::binary);
            written = static_cast<bool>(out << utf8.converted);
        }
        bool ok = written && text.Load(tmp.c_str());
        ::unlink(tmp.c_str());
        if (!ok)
            return IniLoad::failed;
    } else if (!text.Load(path.c_str())) {
        return IniLoad::failed;
    }
    // Ended lines from the start: a last header without a break is then found, and what the
    // writers add and keep is all CR LF.
    text.EndLinesWithCrLf();
    return IniLoad::ok;
}

std::optional<std::string> IniGet(const CIniText& text, const std::string& section,
                                  const std::string& key) {
    size_t s = 0, at = 0;
    if (!text.FindSection(section.c_str(), &s) || !text.FindKey(key.c_str(), s, &at))
        return std::nullopt;
    return text.GetKey(section.c_str(), key.c_str());
}

std::string IniGetString(const CIniText& text, const std::string& section,
                         const std::string& key, const std::string& fallback) {
    return text.GetKey(section.c_str(), key.c_str(), fallback.c_str());
}

void IniSet(CIniText& text, const std::string& section, const std::string& key,
            const std::string& value) {
    text.SetKey(section.c_str(), key.c_str(), value.c_str());
}

void IniRemoveKey(CIniText& text, const std::string& section, const std::string& key) {
    text.SetKey(section.c_str(), key.c_str(), nullptr);
}

void IniRemoveSection(CIniText& text, const std::string& section) {
    text.SetKey(section.c_str(), nullptr, nullptr);
}

bool SaveIni(CIniText& text, const std::string& path) {
    // Checked here so the read-only case is the caller's own message, not CIniText's.
    if (IsReadOnlyFile(path))
        return false;
    text.EndLinesWithCrLf();
    return text.Save(path.c_str()) == 1;
}

// The file's own read-only mark (no owner write bit), as the user sets it; access(2) would
// answer for the caller's rights instead, and a privileged caller may write anything.
bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

} // namespace q3v::ide
