// What the builds of the staged tools share in their tests: the staged tree and the link map.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::ide::testing {

// The staged install tree (Q3V_STAGE); empty when the test runs outside CTest.
inline std::string Stage() {
    const char* s = std::getenv("Q3V_STAGE");
    return s ? s : "";
}

// The address of a public symbol in the link map, as the map writes it.
inline std::string MapAddress(const std::string& map, const std::string& name) {
    std::istringstream in(map);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;)
            w.push_back(x);
        if (w.size() >= 3 && w[1] == "ADDR" && w.back() == name) return w[2];
        if (w.size() == 3 && w.back() == name) return w[1];
    }
    return {};
}

} // namespace q3v::ide::testing
