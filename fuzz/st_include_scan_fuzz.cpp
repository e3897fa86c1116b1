// Structured-assembler sources through stq3v0p's include scan: the name each line gives and
// the scan of the whole text. Whatever the bytes, the scan ends with distinct names of files
// that exist (relative to the project folder, quoted when they hold a blank, "$" doubled),
// and a text holding a NUL byte includes nothing.
#include "plugins/framework/path_services.h"
#include "plugins/structured/st_include_scan.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        char name[] = "/tmp/q3v-fuzz-stinc-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        const std::filesystem::path root(made);
        std::filesystem::create_directories(root / "inc");
        std::filesystem::create_directories(root / "src");
        for (const char* f : {"a.inc", "b c.inc", "inc/d.inc", "inc/$x.inc", "src/e.h"})
            std::ofstream(root / f);
        ::unsetenv("INCQ3V");
        ::unsetenv("INCQ3V0");
        return std::string(made);
    }();
    return dir;
}

// The file a listed name stands for.
std::string Unlisted(std::string name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    for (size_t at = name.find("$$"); at != std::string::npos; at = name.find("$$", at + 1))
        name.erase(at, 1);
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v;
    if (size > 64 * 1024)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string& dir = Folder();
    for (size_t p = 0; p <= text.size();) {
        const size_t e = std::min(text.find('\n', p), text.size());
        if (const auto name = stq3v0p::StIncludeName(std::string_view(text).substr(p, e - p)))
            if (name->empty() || name->find('\n') != std::string::npos)
                std::abort();
        p = e + 1;
    }
    const plugin::StringList folders =
        stq3v0p::StIncludeFolders("src/u.s", "inc, \"inc\"", dir, "INCQ3V0");
    const plugin::StringList found = stq3v0p::ScanStIncludes(text, folders, dir);
    if (text.find('\0') != std::string::npos && !found.empty())
        std::abort();
    for (size_t i = 0; i < found.size(); ++i) {
        if (std::find(found.begin(), found.begin() + static_cast<long>(i), found[i]) !=
            found.begin() + static_cast<long>(i))
            std::abort();
        if (plugin::GetPathKind(plugin::MakeAbsolutePath(dir, Unlisted(found[i]))) != 1)
            std::abort();
    }
    return 0;
}
