// The chains of blocks the plug-ins answer with (codes 12, 13, 16, 20, 23): the first block
// is the caller's own, every further one the plug-in's calloc, freed here.
#pragma once

#include "plugins/gateway/gateway.h"

#include <string>
#include <vector>

namespace q3v::ide {

// The texts of a path chain, at most QV_MAX_SOURCES of them; every further block is freed
// to the chain's end. Empty texts are passed over.
std::vector<std::string> TakePathChain(QvPathBlock& first);
// The same for a chain of file reports (path and input type).
struct FileReport {
    std::string path;
    uint32_t inputType;
};
std::vector<FileReport> TakeReportChain(QvFileReport& first);
std::vector<std::string> TakeNameChain(QvNameBlock& first);

} // namespace q3v::ide
