#include "compiler/core/helpers.h"
#include "compiler/ppcommon/pp_common.h"
#include "platform/install_layout.h"
#include "platform/open_file.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace q3v::pp {
namespace {

// The folders of INCQ3V when it is set, else of INCQ3V0.
void environment_folders(std::vector<std::string>& out) {
    const char* var = std::getenv("INCQ3V") != nullptr ? "INCQ3V" : "INCQ3V0";
    const char* v = std::getenv(var);
    if (v == nullptr) return;
    int elements = 1;
    for (const char* p = v; *p != '\0'; ++p)
        if (*p == ':') ++elements;
    char buf[kPathMax + 1];
    for (int n = 1; n <= elements; ++n)
        if (core::get_Path(var, n, buf, sizeof buf) != 0) out.emplace_back(buf);
}

} // namespace

std::string registered_include_folder() {
    return platform::compiler_include_folder();
}

std::string search_include(const std::string& name_in, unsigned cls, const core::CommData& block,
                           const IncludeReport& report) {
    std::string name = name_in;
    core::changePathDelimiter(name.data());
    std::vector<std::string> folders;
    if (cls & kIncAbsolute) {
        folders.emplace_back();
    } else {
        if (!(cls & kIncAngle) || (cls & kIncFolder)) {
            std::string src(core::field_text(block.source_name));
            core::changePathDelimiter(src.data());
            std::size_t slash = src.rfind('/');
            folders.push_back(slash == std::string::npos ? std::string()
                                                         : src.substr(0, slash + 1));
        }
        const unsigned n = block.include_count < 65 ? block.include_count : 65;
        for (unsigned i = 0; i < n; ++i)
            folders.emplace_back(core::field_text(block.include_dirs[i]));
        environment_folders(folders);
        std::string reg = registered_include_folder();
        if (!reg.empty()) folders.push_back(reg);
    }
    for (std::string& folder : folders) {
        std::string path = folder;
        if (!path.empty()) {
            core::changePathDelimiter(path.data());
            if (!core::isPathDelimiterEnd(path.c_str())) path += '/';
        }
        path += name;
        if (path.size() > kPathMax) {
            report(811, path.substr(0, kPathMax));
            continue;
        }
        std::string opened;
        if (std::FILE* f = platform::open_read(path, &opened)) {
            std::fclose(f);
            return opened;
        }
    }
    report(810, name_in);
    return {};
}

} // namespace q3v::pp
