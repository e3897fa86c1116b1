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

// The series Q3V0.OX as the shipped registration file registers it (its seven option
// plug-ins), with the staged device folder and Q3V0A12 in it, in a recording host's registry.
// The registered plug-in files, in order.
template <typename Registry>
std::vector<std::string> RegisterShippedSeries(Registry& registry, const std::string& regFile,
                                               const std::string& stage) {
    std::vector<std::string> tools = RegisteredTools(regFile, "Q3V0.OX");
    registry["Q3V0.OX\\Name"] = "Q3V0 Series";
    registry["Q3V0.OX\\Dev"] = "Q3V0.OX.DEV";
    for (size_t i = 0; i < tools.size(); ++i)
        registry["Q3V0.OX\\Tool" + std::to_string(i + 1)] = tools[i];
    registry["Q3V0.OX.DEV\\Dir"] = stage + "/dev";
    registry["Q3V0.OX.DEV\\Q3V0A12"] = "dq3v0a12.q3v";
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
