/*
 * Fills a Settings from the command line and two environment variables. parse_command_line gives
 * the analyser a copy of the option table whose records point at local variables, lets it store
 * the results there, and then copies them into Settings. The enum, kTable and the results array
 * share one order, so an option is added at the same place in all three. For the kanji code -z
 * overrides LANGQ3V0, while INCQ3V0 adds its directories after those of -i.
 */
#include "asm/utilities/preprocessor/options.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "asm/utilities/preprocessor/lexer.h"
#include "cmdline/comline.h"
#include "platform/env.h"
#include "platform/paths.h"

namespace q3v::stq3v0 {

namespace cl = q3v::cmdline;

namespace {

// Indexes into kTable and results; -gs and -ngs are tied by number, since the ngs record holds
// -O_GS. O_COUNT stays last because it sizes both arrays.
enum : int {
    O_F,
    O_D,
    O_WT,
    O_I,
    O_O,
    O_E,
    O_C,
    O_HELP,
    O_J,
    O_GS,
    O_NGS,
    O_SC,
    O_Z,
    O_Y,
    O_INPUT,
    O_COUNT
};

// The option table; record order matters (negation records point at their option).
const cl::Option kTable[O_COUNT] = {
    {"f", "pst", 0x2D, 1, 0, -1, -1, nullptr},
    {"d", "*@,%s63.={=%x0.65535.1._}_^", 0x406, 30, 0, -1, -1, nullptr},
    {"wt", "*{%d0.99.2.,}{,%d0.99.3.,}{,%d0.99.4._}", 0x207, 1, 0, -1, -1, nullptr},
    {"i", "*@,%f.__^", 0x1E, 64, 0, -1, -1, nullptr},
    {"o", "{%f.asm._}", 0x69, 1, 0, -1, -1, nullptr},
    {"e", "{%f.est._}", 0x69, 1, 0, -1, -1, nullptr},
    {"c", "%p0._", 0x2005, 1, 0, -1, -1, nullptr},
    {"-", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
    {"j", "%b", 0x02, 1, 0, -1, -1, nullptr},
    {"gs", "%b", 0x01, 1, 0, -1, -1, nullptr},
    {"ngs", "%nb", 0, -O_GS, 0, -1, -1, nullptr},
    {"sc", "{%s2.p._}", 0x01, 1, 0, -1, -1, nullptr},
    {"z", "%p0._", 0x05, 1, 0, -1, -1, nullptr},
    {"y", "%f._", 0x8D, 1, 0, -1, -1, nullptr},
    {"", "", 0x2D, 1, 0, -1, -1, nullptr},
};

// The driver's error table, numbered in this tool's block.
const cl::ErrorEntry kErrors[] = {
    {0, 2, "F1001: Missing input file", "\n"},
    {1, 2, "F1004: Illegal file name '", "'\n"},
    {2, 2, "F1002: Too many input files", "\n"},
    {3, 2, "F1006: File not found '", "'\n"},
    {4, 2, "F1005: Illegal file specification '", "'\n"},
    {5, 2, "F1008: File specification conflicted '", "'\n"},
    {6, 2, "F1009: Unable to make file '", "'\n"},
    {7, 2, "F1010: Directory not found '", "'\n"},
    {8, 2, "F1019: Parameter file nested", "\n"},
    {9, 2, "F1021: Memory allocation failed", "\n"},
    {12, 2, "F1012: Missing parameter '", "'\n"},
    {13, 2, "F1013: Parameter not needed '", "'\n"},
    {14, 2, "F1011: Illegal path '", "'\n"},
    {16, 2, "F1018: Option is not recognized '", "'\n"},
    {17, 2, "F1014: Out of range '", "'\n"},
    {18, 2, "F1017: Too many parameters '", "'\n"},
    {19, 2, "F1016: Illegal parameter '", "'\n"},
    {20, 2, "F1015: Parameter is too long '", "'\n"},
    {24, 2, "F1020: Parameter file read error '", "'\n"},
    {-1, 0, nullptr, nullptr},
};

const cl::ToolTexts kTexts = {"STQ3V0", "RAQ3V0", "[option[...]] input-file [option[...]]"};

// Case is ignored, and any value other than EUC or NONE, even an empty one, selects shift-JIS (2).
int kanji_of(std::string_view v) {
    std::string u = upper(v);
    if (u == "EUC") return 1;
    if (u == "NONE") return 0;
    return 2;
}

} // namespace

bool valid_suffix(char c) {
    return is_name_char(static_cast<unsigned char>(c));
}

// Defines and directories are appended to `s`, so a second call on the same Settings would keep
// the earlier ones.
int parse_command_line(int argc, char** argv, Settings& s) {
    // kTable is const and shared, while the result pointers belong to this call, hence the copy.
    std::vector<cl::Option> table(std::begin(kTable), std::end(kTable));
    const char* f = nullptr;
    // The 30 slots here and the 64 of inc match the numbers in the d and i records; change them
    // together.
    const char* defs[30] = {};
    int32_t wt[3] = {2, 3, 4};
    const char* inc[64] = {};
    const char* o = nullptr;
    const char* e = nullptr;
    const char* c = nullptr;
    const char* help = nullptr;
    int16_t j = 0, gs = 0;
    char sc[2] = {};
    const char* z = nullptr;
    const char* y = nullptr;
    const char* input = nullptr;
    // O_NGS has no variable of its own, as its record refers to gs.
    void* results[O_COUNT] = {&f, defs, wt,      inc, &o, &e, &c,    &help,
                              &j, &gs,  nullptr, sc,  &z, &y, &input};
    for (int i = 0; i < O_COUNT; ++i)
        table[static_cast<size_t>(i)].result = results[i];

    cl::Config cfg{table, kTexts, kErrors, stdout, stdin, platform::program_dir()};
    cl::Analyser an(cfg);
    int r = an.comline(argc, argv, 0);
    if (r == 0) return 0;
    if (r < 0) return 2;

    // An option that was not given leaves its pointer null, which must not reach std::string.
    s.source = input ? input : "";
    s.output = o ? o : "";
    s.error_list = e ? e : "";
    s.param_file = f ? f : "";
    if (c && *c) {
        s.chip = c;
        s.chip_given = true;
    }
    s.keep_output = j != 0;
    s.debug = gs != 0;
    // Without -sc the suffix becomes 'P'. The cast keeps bytes above 7FH from reaching toupper as
    // negative values.
    s.suffix = static_cast<char>(std::toupper(static_cast<unsigned char>(sc[0] ? sc[0] : 'p')));
    s.layout.c1 = wt[0];
    s.layout.c2 = wt[1];
    s.layout.c3 = wt[2];
    if (auto lang = platform::get_env("LANGQ3V")) s.kanji = kanji_of(*lang);
    if (z && *z) {
        char k = static_cast<char>(std::toupper(static_cast<unsigned char>(z[0])));
        // One letter in either case is accepted: "e" gives 1, while "EU" is refused by its length
        // and ends with exit code 2.
        if (std::strlen(z) != 1 || (k != 'S' && k != 'E' && k != 'N')) {
            an.cl_errbox(cl::E_ILLEGAL, O_Z, z);
            std::printf("Please enter '%s --', if you want help messages.\n", kTexts.PRONAME);
            return 2;
        }
        s.kanji = k == 'S' ? 2 : k == 'E' ? 1 : 0;
        s.kanji_given = true;
    }
    for (const char* d : defs) {
        if (!d || !*d) continue;
        std::string def = d;
        // The first "=" splits the definition: "A=B=C" defines A as "B=C", "A=" gives an empty
        // text and plain "A" gives "1".
        size_t eq = def.find('=');
        std::string name = def.substr(0, eq);
        std::string value = eq == std::string::npos ? "1" : def.substr(eq + 1);
        s.defines.emplace_back(name, value);
    }
    for (const char* d : inc)
        if (d && *d) s.include_dirs.push_back(d);
    if (auto env = platform::get_env("INCQ3V0"))
        for (const std::string& d : platform::split_env_list(*env))
            if (!d.empty()) s.include_dirs.push_back(d);
    if (y && *y) s.device_dirs.push_back(y);
    return -1;
}

} // namespace q3v::stq3v0
