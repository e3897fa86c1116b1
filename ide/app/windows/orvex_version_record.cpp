// The program's version as the last start recorded it ("System\FileVersion"): a start of a
// newer program shows What's New once, then records its own version.
#include "ide/app/shell_helpers.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/orvex_startup.h"
#include "ide/app/windows/whats_new.h"
#include "ide/util/registry_keys.h"

#include <filesystem>

namespace q3v::ide::app {

void COrvexStartup::RecordProgramVersion() {
    std::error_code ec;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    CRegistry registry("Orvex");
    ShowWhatsNewOnce(registry, ec ? std::nullopt : GetProgramFileVersion(program), &frame_);
}

} // namespace q3v::ide::app
