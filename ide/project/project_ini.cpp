#include "ide/project/project_ini.h"

#include "ide/project/file_encoding.h"
#include "ide/project/project_paths.h"
#include "ide/util/file_util.h"
#include "platform/locked_rewrite.h"
#include "platform/profile.h"
#include "ui/core/file_end.h"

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
    if (utf8.check == Utf8Check::failed || utf8.check == Utf8Check::damaged ||
        !CFileUtil::IsFileExist(path))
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

namespace {

// The section of a workspace or project file that holds its end mark; empty for the other
// files, which carry none.
std::string_view MainSectionOf(const std::string& path) {
    if (HasExtension(path, ".prj"))
        return ui::kProjectMainSection;
    if (HasExtension(path, ".prw"))
        return ui::kWorkspaceMainSection;
    return {};
}

} // namespace

bool SaveIni(CIniText& text, const std::string& path) {
    // Checked here so the read-only case is the caller's own message, not CIniText's.
    if (IsReadOnlyFile(path))
        return false;
    text.EndLinesWithCrLf();
    if (const std::string_view main = MainSectionOf(path); !main.empty())
        text.SetText(ui::WithFileEnd(text.text(), main));
    return text.Save(path.c_str()) == 1;
}

bool SaveIniWithTail(CIniText& text, const std::string& path, std::string_view tail) {
    if (tail.empty())
        return SaveIni(text, path);
    if (IsReadOnlyFile(path))
        return false;
    text.EndLinesWithCrLf();
    std::string whole = text.text();
    whole.append(tail);
    if (const std::string_view main = MainSectionOf(path); !main.empty())
        whole = ui::WithFileEnd(whole, main);
    return platform::replace_file_locked(CFileUtil::ResolvePath(path), whole);
}

std::string SectionText(std::string_view section,
                        const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string out;
    if (!platform::profile_section_name_ok(section))
        return out;
    for (const auto& [key, value] : keys) {
        if (!platform::profile_key_name_ok(key) || !platform::profile_value_ok(value))
            continue;
        if (out.empty())
            out.append("[").append(section).append("]\r\n");
        out.append(key).append("=").append(value).append("\r\n");
    }
    return out;
}

IniIndex::IniIndex(const CIniText& text) {
    std::string_view t = text.text();
    std::unordered_map<std::string_view, std::string_view>* current = nullptr;
    size_t p = 0;
    while (p < t.size()) {
        size_t end = t.find_first_of("\r\n", p);
        bool broken = end != std::string_view::npos;
        if (!broken)
            end = t.size();
        std::string_view line = t.substr(p, end - p);
        if (!line.empty() && line[0] == '[') {
            current = nullptr;
            // A header counts only when a line break follows it.
            if (broken && line.size() >= 2 && line.back() == ']') {
                auto [it, fresh] = sections_.try_emplace(line.substr(1, line.size() - 2));
                if (fresh)
                    current = &it->second;
            }
        } else if (current) {
            size_t eq = line.find('=');
            if (eq != std::string_view::npos && eq < 5120)
                current->try_emplace(line.substr(0, eq), line.substr(eq + 1));
        }
        // CR LF, CR or LF ends a line.
        p = end;
        if (p < t.size() && t[p++] == '\r' && p < t.size() && t[p] == '\n')
            ++p;
    }
}

std::optional<std::string_view> IniIndex::Get(std::string_view section, std::string_view key) const {
    auto s = sections_.find(section);
    if (s == sections_.end())
        return std::nullopt;
    auto k = s->second.find(key);
    if (k == s->second.end())
        return std::nullopt;
    return k->second;
}

std::string IniIndex::GetString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    auto v = Get(section, key);
    return std::string(v ? *v : fallback);
}

// The file's own read-only mark (no owner write bit), as the user sets it; access(2) would
// answer for the caller's rights instead, and a privileged caller may write anything.
bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

} // namespace q3v::ide
