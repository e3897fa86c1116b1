// The location-file reader on any bytes: no crash, and a design saved, read back and saved
// again gives the same text.
#include "panel/model/panel_board.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    q3v::panel::CPanelBoard first;
    first.InitGrid();
    first.LoadLocationBytes(bytes);
    std::string saved = first.SaveLocationText();
    q3v::panel::CPanelBoard second;
    second.InitGrid();
    second.LoadLocationBytes(saved);
    if (second.SaveLocationText() != saved) {
        std::fprintf(stderr, "round trip changed the design\n");
        std::abort();
    }
    return 0;
}
