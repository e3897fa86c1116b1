// A text compared with its golden file under the tests' testdata folder
// (Q3V_UPDATE_GOLDEN=1 rewrites it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace q3v::ide::macro::testing {

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void ExpectGolden(const std::string& text, const std::string& path) {
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, ReadFileBytes(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

} // namespace q3v::ide::macro::testing
