// The tool installer's control file over arbitrary bytes: the input up to its first "\0\0"
// is INSTALL.INI, the rest the KAVSETUP.INI of a device-file package in folder "p". Every
// reading must come back, and what it accepts must stay within the tables' limits, with
// links the walks can follow to an end.
#include "install/toolinst/control_file.h"
#include "install/toolinst/selection.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace q3v::toolinst;

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        char name[] = "/tmp/q3v-fuzz-install-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        std::filesystem::create_directories(std::string(made) + "/p");
        return std::string(made) + "/";
    }();
    return dir;
}

void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Folder() + name, std::ios::binary | std::ios::trunc) << bytes;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t cut = bytes.find(std::string("\0\0", 2));
    Write("INSTALL.INI", bytes.substr(0, cut));
    Write("p/KAVSETUP.INI", cut == std::string::npos ? "" : bytes.substr(cut + 2));
    for (int language : {kJapanese, kEnglish}) {
        InstallerControl c;
        c.language = language;
        c.program_folder = Folder();
        ReadStartupKeys(c);
        const int result = ReadInstallIni(c);
        Check(c.product_count >= 0 && c.product_count <= kMaxProducts);
        Check(c.products.size() == size_t(c.product_count) + 1 && c.products.back().package == -1);
        std::vector<int> none(size_t(c.product_count), 0), all(size_t(c.product_count), 1);
        for (int r = 0; r < c.product_count; ++r) {
            for (int link : c.products[size_t(r)].parents)
                Check(link >= 0 && link <= kMaxLinkIndex);
            for (int link : c.products[size_t(r)].children)
                Check(link >= 0 && link <= kMaxLinkIndex);
            Check(ProductDepth(c, r) < c.product_count);
            ProductRowText(c, r);
        }
        if (result == 0) {
            PropagateChecks(c, none, all);
            PropagateChecks(c, all, none);
        }
        for (const DeviceEntry& d : c.devices)
            Check(d.package >= 0 && size_t(d.package) < c.packages.size());
    }
    return 0;
}
