// The workspace file of the generated benchmark workspaces: P projects pN/pN.prj in groups
// of 20 (G1, G2, ...).
#pragma once

#include <string>

inline std::string GeneratedWorkspaceText(int projects) {
    std::string prw = "[System]\r\n";
    int groups = (projects + 19) / 20;
    for (int g = 0; g < groups; ++g)
        prw += "System" + std::to_string(g + 1) + "=G" + std::to_string(g + 1) + "\r\n";
    for (int g = 0; g < groups; ++g) {
        prw += "[G" + std::to_string(g + 1) + "]\r\n";
        for (int j = 0; j < 20 && g * 20 + j < projects; ++j) {
            int p = g * 20 + j;
            prw += "Project" + std::to_string(j + 1) + "=p" + std::to_string(p) + "/p" +
                   std::to_string(p) + ".prj\r\n";
        }
    }
    return prw;
}
