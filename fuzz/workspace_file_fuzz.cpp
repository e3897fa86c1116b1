// The workspace's readers over arbitrary bytes: Q3V_READER picks the file the bytes become
// (.prw, .prj, .sdb, .prk, .fni, .kwd). A workspace is opened (or the one file read) in a
// fresh folder; every reader must come back, whatever the bytes.
#include "ide/project/keyword_file.h"
#include "ide/project/prj_data.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/workspace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace q3v::ide;

namespace {

enum Reader { kPrw = 1, kPrj, kSdb, kPrk, kFni, kKwd };

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        char name[] = "/tmp/q3v-fuzz-ws-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        return std::filesystem::path(made);
    }();
    return dir;
}

void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = Folder();
    for (const auto& e : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(e.path());
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // The workspace names its projects: only bare names, so nothing outside the folder is
    // opened or converted.
    if (Q3V_READER == kPrw && bytes.find_first_of("/\\") != std::string::npos)
        return 0;
    const std::string prw = dir / "w.prw", prj = dir / "p.prj";
    const std::string project = "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir.string() +
                                "/\r\n[SrcFile]\r\nSource1=a.c\r\n[IncFile]\r\nInclude1=a.h\r\n";
    const std::string workspace = "[System]\r\nSystem1=G\r\n[G]\r\nProject1=p.prj\r\n";
    testing::RecordingHost host;
    host.answers[2184] = {kIdOk};
    CWorkSpace ws{host};
    switch (Q3V_READER) {
    case kPrw:
        Write(prw, bytes);
        Write(prj, project);
        break;
    case kPrj:
        Write(prw, workspace);
        Write(prj, bytes);
        break;
    case kSdb:
        Write(prw, workspace);
        Write(prj, project);
        Write(dir / "p.sdb", bytes);
        break;
    case kPrk:
        Write(prw, workspace);
        Write(prj, project);
        Write(dir / "w.prk", bytes);
        break;
    case kFni:
        Write(prw, workspace);
        Write(prj, project);
        Write(dir / "w.fni", bytes);
        break;
    case kKwd: {
        std::vector<KeywordRecord> out;
        ParseKeywordText(bytes, out);
        for (const auto& r : out)
            if (r.name.empty() || r.shortText.size() > kKeywordShortMax ||
                r.name.size() > kKeywordNameMax || r.longText.size() > kKeywordLongMax)
                std::abort();
        return 0;
    }
    }
    std::string path = prw;
    if (ws.OpenWorkSpace(path, 0)) {
        std::vector<std::string> files;
        FramePlacement placement;
        ws.ReadFrameState(files, placement);
        ws.SetModified(true);
        ws.SaveWorkSpace();
        ws.Close();
    }
    return 0;
}
