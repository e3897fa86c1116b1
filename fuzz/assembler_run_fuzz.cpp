// Assembler source through the whole program road: command line, device and instruction-set
// files of the staged tree, both passes and the object module, in a scratch folder.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "asm/assembler/assembler.h"
#include "asm/assembler/diagnostics.h"
#include "asm/assembler/options.h"

namespace as = q3v::asm_;
namespace fs = std::filesystem;

namespace {

// Held in a buffer that outlives the exit handlers, which remove the folder.
char g_scratch[] = "/tmp/q3vfuzzasmXXXXXX";

const std::string& scratch() {
    static const std::string dir = [] {
        if (!::mkdtemp(g_scratch)) std::abort();
        std::atexit([] { fs::remove_all(g_scratch); });
        return std::string(g_scratch);
    }();
    return dir;
}

// The staged tree of the fuzz build: ../stage beside the fuzz targets' folder.
const std::string& stage_bin() {
    static const std::string dir =
        (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "stage" / "bin")
            .string() +
        "/";
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string src = scratch() + "/t.asm";
    std::FILE* f = std::fopen(src.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    // The object module is named, or it would be derived into the current folder.
    std::string a0 = "raq3v0", a1 = src, a2 = "-np", a3 = "-cq3v0a12",
                a4 = "-o" + scratch() + "/t.rel";
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    as::Settings settings;
    if (as::parse_command_line(5, argv, settings) >= 0) return 0;
    settings.program_dir = stage_bin();
    settings.temp_dir = scratch();
    std::ostringstream out;
    try {
        as::Assembler a(std::move(settings), out);
        (void)a.run();
    } catch (const as::AbortRun&) {
    }
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(scratch(), ec))
        if (e.path() != src) fs::remove_all(e.path(), ec);
    return 0;
}
