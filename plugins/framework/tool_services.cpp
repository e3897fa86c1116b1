/*
 * Works out series and program names from a project's series key, finds the folder of a tool and
 * reads the device registration. The tool search gathers its candidate folders into one list, and
 * their order there is their precedence. What cannot be found is reported as nullopt, 0 or an
 * empty text.
 */
#include "plugins/framework/tool_services.h"

#include "platform/env.h"
#include "platform/registry.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/string_list.h"

#include <cctype>
#include <cstdlib>
#include <dlfcn.h>

namespace q3v::plugin {

int SeriesIndexOf(std::string_view key) {
    if (key == "Q3V4.OX" || key == "Q3V4.LIB")
        return 10;
    if (key == "Q3V0S.OX" || key == "Q3V0S.LIB")
        return 20;
    return 0;
}

std::optional<std::string> SeriesWordOf(std::string_view key) {
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return std::string(key.substr(0, dot));
}

std::string ToolFileName(std::string_view prefix, std::string_view series_word) {
    std::string name = std::string(prefix) + std::string(series_word);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string FindToolOnPath(const QvToolContext& context, std::string_view file_name,
                           std::string_view first) {
    StringList folders;
    if (!first.empty())
        folders.emplace_back(first);
    if (context.toolDir[0])
        folders.emplace_back(context.toolDir);
    AppendStringList(folders, platform::split_env_list(platform::get_env("PATH").value_or("")));
    return FindFileInFolders(folders, file_name, 0, context.projectDir);
}

std::string OwnModuleFolder() {
    Dl_info info{};
    // The address of this very function makes the loader name the module that contains it, which
    // may be a plug-in and not the running program.
    if (!::dladdr(reinterpret_cast<void*>(&OwnModuleFolder), &info) || !info.dli_fname)
        return std::string();
    // The loader names a program as it was started, possibly relative to where it started.
    char* real = ::realpath(info.dli_fname, nullptr);
    // realpath allocates its result and gives null on failure; the loader's name then serves as it
    // is, and free accepts the null.
    const std::string path = real ? real : info.dli_fname;
    std::free(real);
    return GetDriveDir(path);
}

std::optional<std::string> ReadDevRegValue(std::string_view key, std::string_view value_name) {
    using namespace q3v::platform;
    const std::string path = "SOFTWARE\\KAV Tools\\KAVDEV\\" + std::string(key);
    const auto values = registry_values(RootKey::local_machine, path);
    if (!values)
        return std::nullopt;
    // A value of the right name but another type is passed over, so it reads as missing.
    for (const auto& v : *values)
        if (v.name == value_name && v.type == ValueType::sz)
            return v.data;
    return std::nullopt;
}

std::string HelpFileOf(std::string_view value) {
    const size_t at = value.find(".chm");
    // The 4 keeps ".chm" itself: "a.chm::/b.html" becomes "a.chm".
    return std::string(at == std::string_view::npos ? value : value.substr(0, at + 4));
}

} // namespace q3v::plugin
