// The current project's related files as tests compare them: "name #input type", in order.
#pragma once

#include "ide/project/workspace.h"

#include <filesystem>
#include <string>
#include <vector>

namespace q3v::ide::testing {

inline std::vector<std::string> RelatedFileNames(const CWorkSpace& ws) {
    std::vector<std::string> out;
    const CPrjEntry* prj = ws.GetCurrentProject();
    if (!prj) return out;
    for (int i = 0; i < prj->data.GetRelatedFileCount(); ++i) {
        const RelatedFileRecord* r = prj->data.GetRelatedFile(i);
        out.push_back(std::filesystem::path(r->path).filename().string() + " #" +
                      std::to_string(r->typeIndex));
    }
    return out;
}

} // namespace q3v::ide::testing
