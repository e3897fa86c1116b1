// A scratch folder of a fuzz target's own, made once and removed when the process ends: the
// targets whose readers take a file name write each input into it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace q3v::fuzz {

inline const std::string& ScratchFolder() {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() / "q3vfuzzXXXXXX").string();
        if (!mkdtemp(d.data())) std::abort();
        static const std::string made = d;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return d;
    }();
    return dir;
}

} // namespace q3v::fuzz
