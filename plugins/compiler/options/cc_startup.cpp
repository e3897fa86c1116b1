/*
 * Builds the start-up object path and the library names by adding suffixes to a fixed stem in the
 * order in which the options are tested. Both builders read the option set without changing it.
 * The folder they go with is found separately, from the registration or from the compiler's place.
 */
#include "plugins/compiler/options/cc_startup.h"

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/tool_services.h"

#include <utility>

namespace q3v::ccq3v0p {

std::string StartupObjectName(const plugin::COptionSet& set, std::string_view library_folder) {
    std::string name = plugin::AppendBackslash(library_folder) + "s0";
    if (set.GetValue(kStaticmodelchk) == 1)
        name += "sm";
    if (set.GetValue(kFixation) == 1)
        name += "l";
    // The aligned code is used so that a stale 1307 without Flashobj adds no "e".
    const int object = AlignedObjectsel(set);
    if (object == 1306)
        name += "b";
    else if (object == 1307)
        name += "e";
    return name + ".rel";
}

std::array<std::string, 3> LibraryNames(const plugin::COptionSet& set, bool has_sdr0) {
    const auto on = [&](int option) { return set.GetValue(option) == 1; };
    std::string a = "cl0", b = "cl0", c = "cl0";
    if (on(kMuleDivu)) {
        a += "0";
        b += "0";
    }
    c += "x";
    if (on(kStaticmodelchk)) {
        a += "sm";
        b.clear();
        c += "sm";
    }
    if (on(kAutopascal)) {
        if (on(kStaticmodelchk)) {
            a.clear();
        } else {
            a += "r";
        }
        c += "r";
    }
    if (!b.empty())
        b += "f";
    // This has to come before the rotation below, so that the x library still ends up first: cl0x,
    // cl0f, cl0.
    if (on(kFloatingpoint))
        std::swap(a, b);
    if (on(kMuldivunit) && has_sdr0) {
        std::string old_a = std::move(a);
        a = std::move(c);
        c = std::move(b);
        b = std::move(old_a);
    } else {
        c.clear();
    }
    std::array<std::string, 3> names = {a, b, c};
    for (auto& n : names) {
        // An unused place must stay empty instead of becoming ".lib".
        if (n.empty())
            continue;
        if (on(kFlashobj))
            n += "e";
        n += ".lib";
    }
    return names;
}

std::string CompilerLibraryFolder(std::string_view series_word, std::string_view compiler_folder) {
    if (auto lib = plugin::ReadDevRegValue(std::string(series_word) + ".LANG", "LIB1"))
        return *lib;
    // The tools' own run-time folder: "lib" beside the compiler's "bin".
    std::string folder(compiler_folder);
    // "/opt/bin/" would otherwise give "/opt/bin/lib"; a lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const size_t slash = folder.rfind('/');
    return (slash == std::string::npos ? std::string() : folder.substr(0, slash + 1)) + "lib";
}

} // namespace q3v::ccq3v0p
