// The registered macros' file: any bytes as "qmcreg.ini" read into at most 32 entries with
// titles of 1 to 32 bytes, files of at most 255 bytes and a menu-slot command or none. What
// is read writes back, and reads back the same, whenever the write is taken.
#include "ide/macro/macro_registry.h"

#include "fuzz/scratch_folder.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string& ScratchFile() {
    static const std::string path = q3v::fuzz::ScratchFolder() + "/qmcreg.ini";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide;
    using namespace q3v::ide::macro;
    const std::string& path = ScratchFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const MacroRegList list = ReadRegistrationFile(path);
    if (list.size() > kMaxRegisteredMacros) std::abort();
    for (const CMacroRegEntry& e : list) {
        if (e.Title.empty() || MacroTitleBytes(e.Title) > kMaxMacroTitleBytes) std::abort();
        if (e.File.size() > kMaxMacroFileBytes) std::abort();
        if (e.CommandId != 0 &&
            (e.CommandId < kIdFirstRegisteredCommand || e.CommandId > kIdLastRegisteredCommand))
            std::abort();
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (!WriteRegistrationFile(path, list)) return 0;
    const MacroRegList back = ReadRegistrationFile(path);
    if (back.size() != list.size()) std::abort();
    for (size_t i = 0; i < list.size(); ++i)
        if (back[i].Title != list[i].Title || back[i].CommandId != list[i].CommandId) std::abort();
    return 0;
}
