// Files met by the search across files: any bytes, saved under the name of each kind (plain,
// layered document, backup, temporary, member), go through classification, the readers of
// layered documents and a whole run. The readers stay inside the file, member and source
// names stay inside their limits, and the run ends with its summary.
#include "ide/tools/global_search.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        std::string t = (std::filesystem::temp_directory_path() / "q3vsfuzzXXXXXX").string();
        return std::string(mkdtemp(t.data())) + "/";
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide;
    const std::string& folder = Folder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const char* names[] = {"f.c", "f.qlw", "f.bkl", "f.TMP", "m.qlm"};
    for (const char* n : names) std::ofstream(folder + n, std::ios::binary) << bytes;

    for (const char* n : names) {
        const SearchFileClass cls = ClassifySearchFile(folder, folder + n, ".bkl");
        if (cls.kind < -1 || cls.kind > 3) std::abort();
        if (cls.kind == kSearchKindIniNative && cls.members.size() > size_t(kGlobalIniMembers))
            std::abort();
        if (cls.kind == kSearchKindBinaryNative &&
            cls.members.size() > size / kNativeSourceEntryBytes)
            std::abort();
        for (const std::string& m : cls.members)
            if (m.size() > 4096) std::abort();
        size_t read = 0;
        ReadNativeRecords(folder + n, [&](const NativeRecord& r) {
            if (r.text.size() > size_t(kLineTextBytes)) std::abort();
            read += 5 + r.text.size();
            if (read > size) std::abort();
            return true;
        });
    }

    CSearchEngine engine;
    engine.SetSearchBuffer("a");
    GlobalSearchRun run(engine);
    GlobalSearchOptions o;
    o.folder = folder;
    o.patterns = "*.*";
    o.dispFileName = 0;
    if (run.SearchFiles(o) < 2) std::abort();
    for (const ResultLine& l : run.Result().Lines())
        if (l.text.size() > size_t(kLineTextBytes)) std::abort();
    if (run.FileCount() != 5) std::abort();
    return 0;
}
