// The designer's board-record and catalogue readers on any bytes (one source, two targets):
// no crash, and a write-back that fails leaves the description as it was.
#include "panel/app/board_info.h"
#include "panel/app/palette_catalogue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

const std::string& Folder() {
    // Made on the first call and kept for the process, so every input reuses one folder. mkdtemp
    // fills in the X's inside t itself, so t then holds the real name.
    static const std::string folder = [] {
        std::string t = (std::filesystem::temp_directory_path() / "q3vfuzzXXXXXX").string();
        if (!mkdtemp(t.data())) std::abort();
        std::ofstream(t + "/c.xml") << "<C><PALETTE name=\"P\"><PANEL type=\"OR\tR\" name=\"o\" "
                                       "value=\"\"/></PALETTE></C>";
        return t;
    }();
    return folder;
}

void Write(const std::string& path, const uint8_t* data, size_t size) {
    // Opening for output truncates, so bytes of a longer earlier input do not trail a shorter one.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::panel::app;
#ifdef Q3V_FUZZ_CATALOGUE
    Write(Folder() + "/in.xml", data, size);
    CPaletteCatalogue catalogue;
    catalogue.LoadPaletteCatalogue(Folder() + "/in.xml");
    for (int p = 0; p < catalogue.GetPageCount(); ++p)
        for (auto* e = catalogue.GetFirstEntry(p); e; e = catalogue.GetNextEntry(p)) (void)e->GetLocationText();
    for (const char* q : {"TIM1\tH,1S", "AND\tR,X,Y", "UARTI0", ""}) (void)catalogue.FindEntry(q);
#else
    Write(Folder() + "/board_e.xml", data, size);
    CBoardInfo board;
    board.LoadBoardXml(Folder());
    // A result of 0 counts as a failed save, and then the file must still equal the input byte for
    // byte. Read gives an empty string for a file it cannot open, so losing a non-empty file
    // counts as a change too.
    if (board.SaveBoardXml() == 0 && Read(Folder() + "/board_e.xml") != std::string(reinterpret_cast<const char*>(data), size)) {
        std::fprintf(stderr, "a failed write-back changed the file\n");
        std::abort();
    }
    // Reads back whatever the save left behind, the rewritten file or the untouched input.
    CBoardInfo again;
    again.LoadBoardXml(Folder());
#endif
    return 0;
}
