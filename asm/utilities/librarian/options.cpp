#include "asm/utilities/librarian/options.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "cmdline/comline.h"
#include "platform/env.h"
#include "platform/paths.h"

namespace q3v::librarian {

namespace cl = q3v::cmdline;

namespace {

// The record " " stands where other tools have their parameter-file option; no argument
// can match it. The librarian takes no input file.
const cl::Option kTable[] = {
    {" ", "", 0, 1, 0, -1, -1, nullptr},
    {"ll", "{%d20.32767.66._}", 0x101, 1, 0, -1, -1, nullptr},
    {"lw", "{%d72.260.132._}", 0x001, 1, 0, -1, -1, nullptr},
    {"lf", "%b", 0x002, 1, 0, -1, -1, nullptr},
    {"nlf", "%nb", 0x000, -3, 0, -1, -1, nullptr},
    {"t", "%f._", 0x0CD, 1, 0, -1, -1, nullptr},
    {"y", "%f._", 0x08D, 1, 0, -1, -1, nullptr},
    {"-", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
    {"", "", 0, 0, 0, -1, -1, nullptr},
};
enum { O_LL = 1, O_LW = 2, O_LF = 3, O_T = 5, O_Y = 6, O_HELP = 7 };

const cl::ErrorEntry kErrors[] = {
    {0, 2, "F5001: Missing input file", "\n"},
    {1, 2, "F5004: Illegal file name '", "'\n"},
    {2, 2, "F5002: Too many input files", "\n"},
    {3, 2, "F5006: File not found '", "'\n"},
    {4, 2, "F5005: Illegal file specification '", "'\n"},
    {5, 2, "F5008: File specification conflicted '", "'\n"},
    {6, 2, "F5009: Unable to make file '", "'\n"},
    {7, 2, "F5010: Directory not found '", "'\n"},
    {8, 2, "F5019: Parameter file nested", "\n"},
    {9, 2, "F5021: Memory allocation failed", "\n"},
    {10, 2, "F5003: Unrecognized string '", "'\n"},
    {12, 2, "F5012: Missing parameter '", "'\n"},
    {13, 2, "F5013: Parameter not needed '", "'\n"},
    {14, 2, "F5011: Illegal path '", "'\n"},
    {16, 2, "F5018: Option is not recognized '", "'\n"},
    {17, 2, "F5014: Out of range '", "'\n"},
    {18, 2, "F5017: Too many parameters '", "'\n"},
    {19, 2, "F5016: Illegal parameter '", "'\n"},
    {20, 2, "F5015: Parameter is too long '", "'\n"},
    {24, 2, "F5020: Parameter file read error '", "'\n"},
    {-1, 0, nullptr, nullptr},
};

const cl::ToolTexts kTexts = {"LBQ3V0", "RAQ3V0", "[options]"};

std::string with_slash(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

} // namespace

int parse_options(int argc, char** argv, Settings& s) {
    std::vector<cl::Option> table(std::begin(kTable), std::end(kTable));
    int16_t ll = 66, lw = 132, lf = 0;
    const char* t = nullptr;
    const char* y = nullptr;
    const char* help = nullptr;
    table[O_LL].result = &ll;
    table[O_LW].result = &lw;
    table[O_LF].result = &lf;
    table[O_T].result = &t;
    table[O_Y].result = &y;
    table[O_HELP].result = &help;

    s.program_dir = with_slash(platform::program_dir());
    cl::Config cfg{table, kTexts, kErrors, stdout, stdin, s.program_dir};
    cl::Analyser an(cfg);
    int r = an.comline(argc, argv, 0);
    s.help_path = an.help_path();
    if (r <= 0) return r;
    s.page_length = ll;
    s.line_width = lw;
    s.form_feed = lf != 0;
    s.temp_dir = platform::temp_dir(t && *t ? std::optional<std::string_view>(t) : std::nullopt);
    s.device_dir = y ? y : "";
    return 1;
}

} // namespace q3v::librarian
