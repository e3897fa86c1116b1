// C sources through the compiler plug-in's include scan: whatever the bytes, every line is
// blanked in place without growing or shrinking, and the scan ends with names of files that
// exist.
#include "plugins/compiler/include_scan.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The folder is built on the first call and kept in a static, so every input in the process scans
// against the same three empty files.
const std::string& Folder() {
    static const std::string dir = [] {
        char name[] = "/tmp/q3v-fuzz-inc-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        for (const char* f : {"a.h", "b.h", "sub/c.h"}) {
            // An ofstream creates a file but not its folder, so "sub" has to exist before
            // "sub/c.h" is opened; repeating the call is harmless.
            std::filesystem::create_directories(std::filesystem::path(made) / "sub");
            std::ofstream(std::filesystem::path(made) / f);
        }
        return std::string(made);
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ccq3v0p;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool nest : {false, true}) {
        CommentState state;
        size_t p = 0;
        // With <= an empty last line is tried too: "a\n" gives "a" at p = 0, then "" at p = 2, and
        // p = 3 ends the loop.
        while (p <= text.size()) {
            const size_t e = std::min(text.find('\n', p), text.size());
            std::string line = text.substr(p, e - p);
            const size_t before = line.size();
            // IncludeDirective needs the comment state from before this line, and the unblanked
            // text, since the next call replaces both state and line.
            const CommentState start = state;
            state = BlankCommentsAndStrings(line, start, p % 2 == 0, nest);
            if (line.size() != before || state.state < 0 || state.state > 6 || state.depth < 0)
                std::abort();
            IncludeDirective(text.substr(p, e - p), start, nest);
            p = e + 1;
        }
        const q3v::plugin::StringList folders{".", "sub"};
        for (const std::string& f : ScanIncludeText(text, folders, Folder(), nest))
            if (!std::filesystem::is_regular_file(f))
                std::abort();
    }
    return 0;
}
