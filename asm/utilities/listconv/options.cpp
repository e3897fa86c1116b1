#include "asm/utilities/listconv/options.h"

#include <iterator>
#include <vector>

#include "cmdline/comline.h"
#include "cmdline/file_names.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace q3v::listconv {

namespace cl = q3v::cmdline;

namespace {

enum Index { O_F, O_O, O_R, O_L, O_E, O_HELP, O_INPUT, O_COUNT };

const cl::Option kTable[] = {
    {"f", "plv", 0x2D, 1, 0, -1, -1, nullptr},
    {"o", "{%f.p._}", 0x69, 1, 0, -1, -1, nullptr},
    {"r", "{%f.rel._}", 0x8E9, 1, 0, -1, -1, nullptr},
    {"l", "{%f.lmf._}", 0x8E9, 1, 0, -1, -1, nullptr},
    {"e", "{%f.elv._}", 0x6D, 1, 0, -1, -1, nullptr},
    {"-", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
    {"", "prn", 0x2D, 1, 0, -1, -1, nullptr},
};
static_assert(std::size(kTable) == O_COUNT);

// The analyser's codes with the converter's own numbers (block 6000).
const cl::ErrorEntry kErrors[] = {
    {0, 2, "F6001: Missing input file", "\n"},
    {1, 2, "F6004: Illegal file name '", "'\n"},
    {2, 2, "F6002: Too many input files", "\n"},
    {3, 2, "F6006: File not found '", "'\n"},
    {4, 2, "F6005: Illegal file specification '", "'\n"},
    {5, 2, "F6008: File specification conflicted '", "'\n"},
    {6, 2, "F6009: Unable to make file '", "'\n"},
    {7, 2, "F6010: Directory not found '", "'\n"},
    {8, 2, "F6019: Parameter file nested", "\n"},
    {9, 2, "F6021: Memory allocation failed", "\n"},
    {11, 2, "F6007: Input file specification overlapped '", "'\n"},
    {12, 2, "F6012: Missing parameter '", "'\n"},
    {13, 2, "F6013: Parameter not needed '", "'\n"},
    {14, 2, "F6011: Illegal path '", "'\n"},
    {16, 2, "F6018: Option is not recognized '", "'\n"},
    {17, 2, "F6014: Out of range '", "'\n"},
    {18, 2, "F6017: Too many parameters '", "'\n"},
    {19, 2, "F6016: Illegal parameter '", "'\n"},
    {20, 2, "F6015: Parameter is too long '", "'\n"},
    {24, 2, "F6020: Parameter file read error '", "'\n"},
    {-1, 0, nullptr, nullptr},
};

const cl::ToolTexts kTexts = {"LCNVQ3V0", "RAQ3V0", "option input-file option"};

std::string text(const char* p) {
    return p ? p : "";
}

} // namespace

ParseResult parse_options(int argc, char** argv, Options& out, std::FILE* console) {
    std::vector<cl::Option> table(std::begin(kTable), std::end(kTable));
    const char *f = nullptr, *o = nullptr, *r = nullptr, *l = nullptr, *e = nullptr;
    const char *help = nullptr, *input = nullptr;
    void* results[O_COUNT] = {&f, &o, &r, &l, &e, &help, &input};
    for (int i = 0; i < O_COUNT; ++i)
        table[size_t(i)].result = results[i];

    cl::set_mode(1, platform::active_code_page() == platform::kCodePageCp932 ? 1 : 0);
    cl::Config cfg{table, kTexts, kErrors, console, stdin, platform::program_dir()};
    cl::Analyser an(cfg);
    int rc = an.comline(argc, argv, 0);
    if (rc == 0) return ParseResult::Done;
    if (rc < 0) {
        std::fputs("Program aborted.\n", console);
        return ParseResult::Failed;
    }
    out.list = text(input);
    out.output = text(o);
    // Not named: the object module and the load module beside the list, of its name.
    const platform::PathParts in = platform::split_path(out.list);
    const std::string stem = std::string(in.folder) + std::string(in.stem);
    out.object = r && *r ? text(r) : stem + ".rel";
    out.load = l && *l ? text(l) : stem + ".lmf";
    out.error_list = text(e);
    out.param_file = text(f);
    return ParseResult::Run;
}

} // namespace q3v::listconv
