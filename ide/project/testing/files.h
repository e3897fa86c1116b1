// A file's bytes, for tests that compare what was written.
#pragma once

#include "ide/project/project_paths.h"

#include <string>

namespace q3v::ide::testing {

inline std::string Slurp(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

} // namespace q3v::ide::testing
