// The bytes of a file, for the tests that compare generated files.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace q3v::panel::cc {

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace q3v::panel::cc
