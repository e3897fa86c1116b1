#include "plugins/structured/st_include_scan.h"

#include "plugins/framework/comment_blank.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"

#include <cctype>
#include <cstdlib>

namespace q3v::stq3v0p {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

bool StartsNoCase(std::string_view s, std::string_view word) {
    if (s.size() < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != word[i])
            return false;
    return true;
}

void AddFolders(plugin::StringList& out, std::string_view list, char separator,
                std::string_view project_dir) {
    for (size_t p = 0; p <= list.size();) {
        size_t e = list.find(separator, p);
        e = e == std::string_view::npos ? list.size() : e;
        std::string folder = Trimmed(list.substr(p, e - p));
        if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
            folder = folder.substr(1, folder.size() - 2);
        if (!folder.empty()) {
            const std::string full = plugin::MakeAbsolutePath(project_dir, folder);
            if (!full.empty())
                plugin::AddUniqueFolder(out, full, project_dir);
        }
        p = e + 1;
    }
}

} // namespace

std::optional<std::string> StIncludeName(std::string_view line) {
    size_t p = 0;
    while (p < line.size() && IsBlank(line[p]))
        ++p;
    if (p >= line.size() || (line[p] != '$' && line[p] != '#'))
        return std::nullopt;
    const bool control = line[p] == '$';
    ++p;
    while (p < line.size() && IsBlank(line[p]))
        ++p;
    std::string_view rest = line.substr(p);
    if (StartsNoCase(rest, "include"))
        rest.remove_prefix(7);
    else if (StartsNoCase(rest, "ic"))
        rest.remove_prefix(2);
    else
        return std::nullopt;
    size_t q = 0;
    while (q < rest.size() && IsBlank(rest[q]))
        ++q;
    const char open = control ? '(' : '"', close = control ? ')' : '"';
    if (q >= rest.size() || rest[q] != open)
        return std::nullopt;
    const size_t end = rest.find(close, q + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string name = Trimmed(rest.substr(q + 1, end - q - 1));
    if (name.empty())
        return std::nullopt;
    return name;
}

plugin::StringList StIncludeFolders(std::string_view source, std::string_view include_option,
                                    std::string_view project_dir,
                                    std::string_view fallback_variable) {
    plugin::StringList out;
    AddFolders(out, include_option, ',', project_dir);
    const char* env = std::getenv("INCQ3V");
    if (!env || !*env)
        env = std::getenv(std::string(fallback_variable).c_str());
    if (env && *env)
        AddFolders(out, env, ':', project_dir);
    const std::string own = plugin::GetDriveDir(source);
    AddFolders(out, own.empty() ? std::string_view(".") : std::string_view(own), '\0',
               project_dir);
    AddFolders(out, project_dir, '\0', project_dir);
    return out;
}

plugin::StringList ScanStIncludes(std::string_view text, const plugin::StringList& folders,
                                  std::string_view project_dir) {
    plugin::StringList found;
    if (text.find('\0') != std::string_view::npos)
        return found;
    plugin::ForEachAsmCodeLine(text, [&](const std::string& line) {
        const auto name = StIncludeName(line);
        if (!name)
            return;
        std::string path;
        if (plugin::IsAbsolutePath(*name)) {
            if (plugin::GetPathKind(*name) == 1)
                path = *name;
        } else {
            for (const std::string& folder : folders) {
                const std::string candidate = plugin::AppendBackslash(folder) + *name;
                if (plugin::GetPathKind(candidate) == 1) {
                    path = candidate;
                    break;
                }
            }
        }
        if (path.empty())
            return;
        plugin::AddUnique(found, plugin::RuleNameOrPath(path, project_dir));
    });
    return found;
}

} // namespace q3v::stq3v0p
