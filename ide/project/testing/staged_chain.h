// What the builds of the staged tools share in their tests: the staged tree and the link map.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::ide::testing {

// The staged install tree (Q3V_STAGE); empty when the test runs outside CTest.
inline std::string Stage() {
    const char* s = std::getenv("Q3V_STAGE");
    return s ? s : "";
}

// The Tool<n> values of the series' key in the registration file.
inline std::vector<std::string> RegisteredTools(const std::string& regFile, const std::string& key) {
    std::ifstream in(regFile);
    std::vector<std::string> tools;
    bool inKey = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inKey =
                line.size() > key.size() + 2 &&
                line.compare(line.size() - key.size() - 2, key.size() + 2, "\\" + key + "]") == 0;
            continue;
        }
        if (inKey && line.rfind("Tool", 0) == 0) tools.push_back(line.substr(line.find('=') + 1));
    }
    return tools;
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
