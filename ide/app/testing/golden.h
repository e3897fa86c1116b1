// Reviewed outputs of the application object's tests, in ide/app/testdata/.
// Q3V_UPDATE_GOLDEN=1 rewrites them; review every change.
#pragma once

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace q3v::ide::app::testing {

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void ExpectGolden(const std::string& name, const std::string& got) {
    const std::string path = std::string(Q3V_APP_TESTDATA) + "/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << got;
        return;
    }
    EXPECT_EQ(got, Slurp(path)) << "golden " << path;
}

} // namespace q3v::ide::app::testing
