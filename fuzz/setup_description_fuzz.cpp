// The product disk's description readers over arbitrary bytes: Q3V_READER 1 reads them as
// KAVSETUP.INI, 2 as SETUP.INF under a fixed KAVSETUP.INI that selects the sections "A" to
// "D". Every reader must come back, and no file it accepts may name a place outside its
// folders.
#include "install/devreg/setup_info.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace q3v::install;

namespace {

// Makes the folder on the first call and reuses it for the whole process. The pattern is a local
// array because mkdtemp writes the final name over the X's, and it is copied into a string before
// the array goes away.
const std::string& Folder() {
    static const std::string dir = [] {
        char name[] = "/tmp/q3v-fuzz-setup-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return dir;
}

// Truncation makes each input replace the one before. The stream is a temporary, so the file is
// flushed and closed before the path goes back to a reader.
std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

// Aborts instead of using assert, so the check also holds in builds that define NDEBUG.
void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CSetupInfo info;
    info.device_root = "/root-of-devices";
#if Q3V_READER == 1
    // A refused file is a valid outcome and leaves nothing to check.
    if (info.ReadSetupIni(Write("KAVSETUP.INI", bytes))) {
        Check(IsPlainName(info.series) && IsPlainName(info.product_name));
        // A folder may be left empty, while the series and product name above must pass the check
        // in every accepted file.
        for (const auto& d : info.dirs)
            Check(d.folder.empty() || IsPlainName(d.folder));
        for (const auto& s : info.sections)
            Check(s.subfolder.empty() || IsPlainName(s.subfolder));
        for (const auto& i : info.icons)
            Check(IsPlainName(i.name) && IsRelativeBelow(i.file));
    }
#else
    // This text never varies, so a refusal is a failure whatever the input. It has to be read
    // first, into the same info that ReadSetupInf then works on.
    Check(info.ReadSetupIni(Write("KAVSETUP.INI",
                                  "[ToolInfo]\r\nName=Q3V0,P\r\nGroup=G\r\n"
                                  "[Product]\r\nProduct0=A,,,3\r\nProduct1=B,,,1\r\n"
                                  "[DirName]\r\nDir0=r,r\r\nDir1=d,DEV\r\n"
                                  "[InfSect]\r\nInfSect0=0,A,,1,\r\nInfSect1=1,B,,0,\r\n"
                                  "InfSect2=1,C,,1,S\r\nInfSect3=0,D,,0,\r\n")));
    // Zero counts as accepted too; only a negative result skips the checks.
    if (info.ReadSetupInf(Write("SETUP.INF", bytes), "/wizard-folder") >= 0) {
        for (const auto& f : info.files) {
            Check(IsRelativeBelow(f.source));
            Check(f.install_name.empty() || IsPlainName(f.install_name));
            Check(f.disk >= 0 && f.disk < static_cast<int>(kMaxSourceDisks));
        }
    }
#endif
    return 0;
}
