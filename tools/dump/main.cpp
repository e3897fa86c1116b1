// q3vdump: prints an object module, load module, library or device file as stable text.
//
//   q3vdump FILE
//
// The kind is taken from the file's first bytes. Exit codes: 0 printed, 1 the file cannot
// be read or is of no known kind, 2 command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "formats/container.h"
#include "formats/dump.h"
#include "formats/library_file.h"
#include "formats/object_module.h"
#include "platform/open_file.h"

namespace {

constexpr const char* kProg = "q3vdump";

enum class Kind { Object, Library, Device, Unknown };

Kind kind_of(std::span<const uint8_t> f) {
    // A library without modules is a file of length zero.
    if (f.empty()) return Kind::Library;
    using namespace q3v::formats;
    if (f.size() >= kLibraryMagic.size() &&
        std::memcmp(f.data(), kLibraryMagic.data(), kLibraryMagic.size()) == 0)
        return Kind::Library;
    if (f[0] == kContainerLeadByte) return Kind::Device;
    if (f.size() >= 2) {
        unsigned magic = f[0] | f[1] << 8;
        if (magic == kObjectMagic || magic == kObjectMagicOld) return Kind::Object;
    }
    return Kind::Unknown;
}

} // namespace

int main(int argc, char** argv) {
    using namespace q3v;
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: %s FILE\n", kProg);
        return 2;
    }
    std::string path = argv[1];
    auto data = platform::read_file(path);
    if (!data) {
        std::fprintf(stderr, "%s: cannot read '%s': %s\n", kProg, path.c_str(),
                     std::strerror(errno));
        return 1;
    }
    std::span<const uint8_t> f(*data);
    std::ostringstream text;
    std::string err;
    bool ok = false;
    switch (kind_of(f)) {
    case Kind::Object:
        ok = formats::dump_object(f, text, err);
        break;
    case Kind::Library:
        ok = formats::dump_library(f, text, err);
        break;
    case Kind::Device:
        ok = formats::dump_device(f, text, err);
        break;
    case Kind::Unknown:
        err = "not an object module, load module, library or device file";
        break;
    }
    if (!ok) {
        std::fprintf(stderr, "%s: %s: %s\n", kProg, path.c_str(), err.c_str());
        return 1;
    }
    std::cout << text.str();
    std::cout.flush();
    return std::cout ? 0 : 1;
}
