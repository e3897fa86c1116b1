#include "platform/install_layout.h"

#include "platform/paths.h"
#include "platform/registry.h"

namespace q3v::platform {

namespace {

constexpr std::string_view kToolsKey = "SOFTWARE\\KAV Tools\\KAVDEV\\";

std::string registered_or_installed(std::string_view product, std::string_view value,
                                    std::string_view folder) {
    if (auto v = registry_get(RootKey::local_machine, std::string(kToolsKey) + std::string(product),
                              value))
        return *v;
    return installed_folder(folder);
}

} // namespace

std::string installed_folder(std::string_view name) {
    std::string dir = program_dir(); // ".../bin/"
    size_t end = dir.size() > 1 ? dir.find_last_of('/', dir.size() - 2) : std::string::npos;
    std::string prefix = end == std::string::npos ? "../" : dir.substr(0, end + 1);
    return prefix + std::string(name) + "/";
}

std::string compiler_library_folder() {
    return registered_or_installed("Q3V0.LANG", "LIB1", "lib");
}

std::string compiler_include_folder() {
    return registered_or_installed("Q3V0.CC", "INC1", "inc");
}

} // namespace q3v::platform
