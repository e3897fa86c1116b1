// The program's version as the last start recorded it ("System\FileVersion"), so that the
// next start of a newer program knows it was upgraded.
#include "ide/app/shell_helpers.h"
#include "ide/app/windows/orvex_startup.h"
#include "ide/util/registry_keys.h"

#include <filesystem>

namespace q3v::ide::app {

void COrvexStartup::RecordProgramVersion() {
    std::error_code ec;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    CRegistry registry("Orvex");
    q3v::ide::app::RecordProgramVersion(registry, ec ? std::nullopt : GetProgramFileVersion(program));
}

} // namespace q3v::ide::app
