// The panel compilers' board-description readers from any bytes written as board_e.xml:
// both readers either fail or give values whose port lists stay within their range.
#include "panel/compilers/board/board_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace q3v::panel::board;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        char t[] = "/tmp/q3vfuzzboardXXXXXX";
        return std::string(mkdtemp(t));
    }();
    std::ofstream(folder + "/board_e.xml", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                    std::streamsize(size));
    AsmBoardValues a;
    if (ReadBoardXml(folder, false, a) && (a.ports.size() > kMaxPort + 1 || a.pull_ups.size() > kMaxPort + 1))
        std::abort();
    CcBoardValues c;
    if (ReadBoardXml(folder, false, c) && c.pull_ups.size() > kMaxPort + 1) std::abort();
    return 0;
}
