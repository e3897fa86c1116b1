// Any var.inc and PANEL.inc texts (split at the first NUL byte) through the generation of
// panel.c, config.h and panel.h: no crash, hang or sanitizer report.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/c_project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::panel::cc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto nul = text.find('\0');
    const std::string_view var_inc = text.substr(0, nul);
    const std::string_view panel_inc = nul == std::string_view::npos ? std::string_view{} : text.substr(nul + 1);
    LineConverter converter;
    ConfigValues config;
    config.pull_ups = {"0", "", "0", "0", "0", "", "", "0"};
    const PanelCode code = GeneratePanelCode(var_inc, panel_inc, converter, config.pull_ups);
    if (code.declarations_ok && code.bad_text.empty()) {
        config.usage = converter.Usage();
        config.used_kinds = converter.UsedKinds();
        ModuleLists modules;
        const std::string h = ConfigAppendix(config, modules) + PanelHeaderAppendix(modules, config.usage);
        (void)h;
    }
    return 0;
}
