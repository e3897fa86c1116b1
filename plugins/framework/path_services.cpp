#include "plugins/framework/path_services.h"

#include "platform/paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace q3v::plugin {

namespace {

std::optional<struct stat> StatOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return st;
}

std::string WithSeparator(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

} // namespace

bool IsAbsolutePath(std::string_view path) {
    return !path.empty() && platform::is_separator(path.front());
}

std::string MakeAbsolutePath(std::string_view base, std::string_view name) {
    if (name.empty())
        return std::string();
    // A relative name needs an absolute base: the process's own folder never stands in.
    std::optional<std::string> full;
    if (IsAbsolutePath(name))
        full = platform::full_path(name, "/");
    else if (IsAbsolutePath(base))
        full = platform::full_path(name, platform::full_path(base, "/").value_or("/"));
    return full ? *full : std::string();
}

std::optional<std::string> MakeRelativePath(std::string_view from_folder, std::string_view to) {
    if (!IsAbsolutePath(from_folder) || !IsAbsolutePath(to))
        return std::nullopt;
    const std::filesystem::path folder(MakeAbsolutePath("/", from_folder));
    const std::filesystem::path target(MakeAbsolutePath("/", to));
    std::string rel = target.lexically_relative(folder).generic_string();
    if (rel.empty())
        return std::nullopt;
    while (rel.size() > 2 && rel.compare(0, 2, "./") == 0)
        rel.erase(0, 2);
    return rel;
}

std::string GetDriveDir(std::string_view path) {
    return std::string(platform::split_path(path, false).folder);
}

std::string GetFileBaseName(std::string_view path) {
    return std::string(platform::split_path(path, false).stem);
}

std::string GetFileExt(std::string_view path) {
    return std::string(platform::split_path(path, false).ext);
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string OutputBaseName(std::string_view path) {
    std::string name(path.substr(path.find_last_of('/') + 1));
    while (!name.empty() && name.back() == '.')
        name.pop_back();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

int GetPathKind(std::string_view path) {
    if (path.empty())
        return 1;
    const auto st = StatOf(std::string(path));
    if (!st)
        return 0;
    return S_ISDIR(st->st_mode) ? 2 : 1;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (path.empty() || GetPathKind(path) != 1)
        return std::nullopt;
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool IsAsmSource(std::string_view path) {
    const std::string ext = GetFileExt(path);
    return ext == ".asm" || ext == ".ASM";
}

bool EndsWithBackslash(std::string_view path) {
    return !path.empty() && platform::is_separator(path.back());
}

std::string AppendBackslash(std::string_view path) {
    std::string out(path);
    if (!out.empty() && !EndsWithBackslash(out))
        out += '/';
    return out;
}

bool SameFolder(std::string_view a, std::string_view b, std::string_view base) {
    const std::string fa = MakeAbsolutePath(base, a), fb = MakeAbsolutePath(base, b);
    if (fa.empty() || fb.empty())
        return a == b;
    if (WithSeparator(fa) == WithSeparator(fb))
        return true;
    const auto sa = StatOf(fa), sb = StatOf(fb);
    return sa && sb && S_ISDIR(sa->st_mode) && S_ISDIR(sb->st_mode) && sa->st_dev == sb->st_dev &&
           sa->st_ino == sb->st_ino;
}

int AddUniqueFolder(StringList& list, std::string_view folder, std::string_view base) {
    for (const std::string& entry : list)
        if (SameFolder(entry, folder, base))
            return 0;
    list.emplace_back(folder);
    return 1;
}

bool SameFile(std::string_view a, std::string_view b, std::string_view base) {
    const std::string fa = MakeAbsolutePath(base, a), fb = MakeAbsolutePath(base, b);
    const auto sa = StatOf(fa), sb = StatOf(fb);
    if (sa && sb)
        return sa->st_dev == sb->st_dev && sa->st_ino == sb->st_ino;
    return fa == fb;
}

void AppendChipName(std::string_view device_path, std::string& text) {
    const size_t sep = platform::lastsep(device_path, false);
    if (sep == std::string_view::npos) {
        text += device_path;
        return;
    }
    std::string_view name = device_path.substr(sep + 1);
    if (!name.empty() && (name.front() == 'D' || name.front() == 'd'))
        name.remove_prefix(1);
    text += name.substr(0, name.find('.'));
}

int AddFolderUnique(StringList& list, std::string_view folder, std::string_view base) {
    for (const auto& entry : list)
        if (SameFolder(entry, folder, base))
            return 0;
    list.emplace_back(folder);
    return 1;
}

bool RemoveFolder(StringList& list, std::string_view folder, std::string_view base) {
    const size_t before = list.size();
    std::erase_if(list, [&](const std::string& e) { return SameFolder(e, folder, base); });
    return list.size() != before;
}

void MakeListAbsolute(StringList& list, std::string_view base) {
    for (auto& entry : list)
        entry = MakeAbsolutePath(base, entry);
}

std::string FindFileInFolders(const StringList& folders, std::string_view name, int skip,
                              std::string_view base) {
    for (size_t i = skip < 0 ? 0 : static_cast<size_t>(skip); i < folders.size(); ++i) {
        const std::string folder = MakeAbsolutePath(base, folders[i]);
        if (folder.empty())
            continue;
        const auto st = StatOf(platform::join_path(folder, name));
        if (st && !S_ISDIR(st->st_mode))
            return folders[i];
    }
    return std::string();
}

} // namespace q3v::plugin
