/*
 * Turns the command line and a few environment variables into the settings of one run. The
 * analyser works on a copy of the option table whose records point at local variables; once it
 * succeeds, those locals are checked further and copied into the settings. Table, result list and
 * option enumeration are tied together by position alone, so a change to one needs the same change
 * in the others. Environment values fill in for or extend what the options gave.
 */
#include "asm/assembler/options.h"

#include "cmdline/comline.h"
#include "platform/env.h"
#include "platform/paths.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace q3v::asm_ {

namespace cl = q3v::cmdline;

namespace {

// The option table; record order matters (conversion order, exclusion group members).
cl::Option kTable[] = {
    {"f", "pra", 0x2D, 1, 0, -1, -1, nullptr},
    {"o", "{%f.rel._}", 0xE9, 1, 0, -1, -1, nullptr},
    {"no", "%nf", 0, -1, 0, -1, -1, nullptr},
    {"e", "{%f.era._}", 0x6D, 1, 0, -1, -1, nullptr},
    {"ne", "%nf", 0, -3, 0, -1, -1, nullptr},
    {"p", "{%f.prn._}", 0x69, 1, 0, -1, -1, nullptr},
    {"np", "%nf", 0, -5, 0, -1, -1, nullptr},
    {"ka", "%b", 1, 1, 0, -1, -1, nullptr},
    {"nka", "%nb", 0, -7, 0, -1, -1, nullptr},
    {"ks", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nks", "%nb", 0, -9, 0, -1, -1, nullptr},
    {"kx", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nkx", "%nb", 0, -11, 0, -1, -1, nullptr},
    {"lw", "{%d72.2046.132._}", 1, 1, 0, -1, -1, nullptr},
    {"ll", "{%d20.32767.66._}", 0x101, 1, 0, -1, -1, nullptr},
    {"lf", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nlf", "%nb", 0, -15, 0, -1, -1, nullptr},
    {"lt", "{%d0.8.8._}", 1, 1, 0, -1, -1, nullptr},
    {"lh", "%p0._", 5, 1, 0, -1, -1, nullptr},
    {"c____a", "%b", 2, 1, 0, -1, -1, nullptr},
    {"n____ca", "%nb", 0, -19, 0, -1, -1, nullptr},
    {"g", "%b", 1, 1, 0, -1, -1, nullptr},
    {"ng", "%nb", 0, -21, 0, -1, -1, nullptr},
    {"j", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nj", "%nb", 0, -23, 0, -1, -1, nullptr},
    {"i", "*@,%f.__^", 0x1E, 64, 0, -1, -1, nullptr},
    {"c", "%p0._", 0x2005, 1, 0, -1, -1, nullptr},
    {"-", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
    {"____s", "%b", 1, 1, 0, -1, -1, nullptr},
    {"____ns", "%nb", 0, -28, 0, -1, -1, nullptr},
    {"common", "%b", 2, 1, 0, -1, -1, nullptr},
    {"ncommon", "%nb", 0, -30, 0, -1, -1, nullptr},
    {"sad2sfr", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nsad2sfr", "%nb", 0, -32, 0, -1, -1, nullptr},
    {"xms_hs", "{%d0.8000.-1._}", 1, 1, 0, -1, -1, nullptr},
    {"xms_hn", "{%d0.128.-1._}", 1, 1, 0, -1, -1, nullptr},
    {"z", "%p0._", 5, 1, 0, -1, -1, nullptr},
    {"memfill", "{%d0.255.0._}", 1, 1, 0, -1, -1, nullptr},
    {"ga", "%b", 1, 1, 0, -1, -1, nullptr},
    {"nga", "%nb", 0, -38, 0, -1, -1, nullptr},
    {"y", "*@,%f.__^", 0x1E, 8, 0, -1, -1, nullptr},
    {"t", "%f._", 0xCD, 1, 0, -1, -1, nullptr},
    {"d", "*@,%s63.={=%s63.1._}_^", 0x406, 30, 0, -1, -1, nullptr},
    {"u", "*@,%nm63.=_^", 0, -42, 0, -1, -1, nullptr},
    {"self", "%b", 2, 1, 0, -1, -1, nullptr},
    {"w", "{%d0.2.1._}", 1, 1, 0, -1, -1, nullptr},
    {"", "asm", 0x2D, 1, 0, -1, -1, nullptr},
    {"", "1.21.32.0.", 0, 0, 0, -1, -1, nullptr},
};
// Catches a record added without its enumerator, or the reverse. It compares counts only, so two
// swapped records would still compile.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == AO_COUNT);

// Each message comes in two halves, with the offending argument going between them where there is
// one. The first number is the analyser's own error number, unrelated to the F number in the text,
// and the entry with -1 closes the list.
const cl::ErrorEntry kErrors[] = {
    {0, 2, "F2001: Missing input file", "\n"},
    {1, 2, "F2004: Illegal file name '", "'\n"},
    {2, 2, "F2002: Too many input files", "\n"},
    {3, 2, "F2006: File not found '", "'\n"},
    {4, 2, "F2005: Illegal file specification '", "'\n"},
    {5, 2, "F2008: File specification conflicted '", "'\n"},
    {6, 2, "F2009: Unable to make file '", "'\n"},
    {7, 2, "F2010: Directory not found '", "'\n"},
    {8, 2, "F2019: Parameter file nested", "\n"},
    {9, 2, "F2021: Memory allocation failed", "\n"},
    {12, 2, "F2012: Missing parameter '", "'\n"},
    {13, 2, "F2013: Parameter not needed '", "'\n"},
    {14, 2, "F2011: Illegal path '", "'\n"},
    {16, 2, "F2018: Option is not recognized '", "'\n"},
    {17, 2, "F2014: Out of range '", "'\n"},
    {18, 2, "F2017: Too many parameters '", "'\n"},
    {19, 2, "F2016: Illegal parameter '", "'\n"},
    {20, 2, "F2015: Parameter is too long '", "'\n"},
    {24, 2, "F2020: Parameter file read error '", "'\n"},
    {-1, 0, nullptr, nullptr},
};

const cl::ToolTexts kTexts = {"RAQ3V0", "RAQ3V0", "[option[...]] input-file [option[...]]"};

// "inc" becomes "inc/" and "inc/" stays as it is. An empty folder stays empty, because a slash
// alone would name the root.
std::string with_slash(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

} // namespace

// The settings are complete only when -1 comes back. An error found late, such as a bad -z value,
// returns 2 with many of them already filled.
int parse_command_line(int argc, char** argv, Settings& s) {
    // A fresh copy for each call, so that states and result pointers from one analysis do not leak
    // into the next.
    std::vector<cl::Option> table(std::begin(kTable), std::end(kTable));
    const char* f = nullptr;
    const char* o = nullptr;
    const char* e = nullptr;
    const char* p = nullptr;
    const char* lh = nullptr;
    const char* c = nullptr;
    const char* z = nullptr;
    const char* t = nullptr;
    const char* input = nullptr;
    const char* help = nullptr;
    // Written by the analyser through untyped pointers, so the compiler cannot check their width
    // against the table records. They replace the initial values in Settings, so an option's
    // default has to be right in the table too.
    int16_t ka = 0, ks = 0, kx = 0, lw = 0, ll = 0, lf = 0, lt = 0, keep_case = 0, g = 0, j = 0;
    int16_t ls = 0, common = 0, sad = 0, xhs = 0, xhn = 0, memfill = 0, ga = 0, self = 0, w = 0;
    // The lengths 64, 8 and 30 equal the counts in the "i", "y" and "d" records. Raising a count
    // there without enlarging the array would let the analyser write past its end.
    const char* inc[64] = {};
    const char* dev[8] = {};
    const char* defs[30] = {};
    // Entry i is the destination of table record i. A null means the record has no variable here,
    // as with the negated forms such as "no" and "nka".
    void* results[AO_COUNT] = {
        &f,      &o,      nullptr, &e,      nullptr, &p,   nullptr, &ka,      nullptr, &ks,
        nullptr, &kx,     nullptr, &lw,     &ll,     &lf,  nullptr, &lt,      &lh,     &keep_case,
        nullptr, &g,      nullptr, &j,      nullptr, inc,  &c,      &help,    &ls,     nullptr,
        &common, nullptr, &sad,    nullptr, &xhs,    &xhn, &z,      &memfill, &ga,     nullptr,
        dev,     &t,      defs,    nullptr, &self,   &w,   &input,  nullptr};
    for (int i = 0; i < AO_COUNT; ++i)
        table[static_cast<size_t>(i)].result = results[i];

    // Built only after the result pointers are in place. The table is read again after the
    // analysis, for the option states.
    cl::Config cfg{table, kTexts, kErrors, stdout, stdin, platform::program_dir()};
    cl::Analyser an(cfg);
    int r = an.comline(argc, argv, 0);
    // Zero ends the run normally, as after a help request, and leaves the settings untouched; a
    // negative result is an error.
    if (r == 0) return 0;
    if (r < 0) {
        std::fputs("Program aborted.\n", stdout);
        return 2;
    }
    // A stored default does not count as given, so callers can tell "-w1" from no -w at all.
    auto given = [&](int i) {
        int32_t st = table[static_cast<size_t>(i)].state;
        return st >= cl::ST_LIST && st != cl::ST_DEFSTORED;
    };
    for (int i = 0; i < AO_COUNT; ++i)
        s.given[i] = given(i);

    // -d values must be numbers.
    bool bad = false;
    for (const char* d : defs) {
        if (!d) continue;
        const char* eq = std::strchr(d, '=');
        // Only the character right after "=" is tested: "N=12" passes, "N=x1" and "N=" are errors,
        // and "N" without "=" is accepted. The cast keeps bytes from 0x80 on valid for isdigit.
        if (eq && !std::isdigit(static_cast<unsigned char>(eq[1]))) {
            an.cl_errbox(cl::E_ILLEGAL, AO_D, d);
            bad = true;
        }
    }
    // The abort waits until the loop is done, so that each bad definition gets its own message.
    if (bad) {
        std::fputs("Program aborted.\n", stdout);
        return 2;
    }

    s.program_dir = with_slash(platform::program_dir());
    s.input = input ? input : "";
    s.param_file = f ? f : "";
    // A missing name and an empty one both mean that no object file is wanted; the error list
    // follows the same rule.
    s.object = o && *o;
    s.object_name = o ? o : "";
    // Without an object file there is nowhere to put debug information. This must happen before ga
    // is copied to source_debug.
    if (!s.object) ga = 0;
    s.error_list = e && *e;
    s.error_list_name = e ? e : "";
    s.line_width = lw;
    s.page_length = ll;
    s.list_name = p ? p : "";
    // A list file needs a name and at least one of the three list parts; with all of them off, no
    // list is made.
    s.list = p && *p && (ka || ks || kx);
    // Must follow the assignments of width and length above, since a device overrides both, even
    // values given explicitly.
    if (s.list && platform::is_device_name(s.list_name)) {
        s.list_to_device = true;
        s.line_width = 80;
        s.page_length = 0;
    }
    s.assemble_list = ka, s.symbol_list = ks, s.xref_list = kx;
    s.form_feed = lf, s.tab_width = lt;
    s.page_header = lh ? lh : "";
    s.keep_case = keep_case, s.local_symbols = g, s.common = common, s.sad2sfr = sad;
    s.keep_object = j, s.long_names = ls, s.source_debug = ga;
    for (const char* d : inc)
        if (d && *d && s.include_dirs.size() < 64) s.include_dirs.push_back(with_slash(d));
    // Folders from the environment come after those of the options and share the limit of 64: with
    // 60 from -i, only the first 4 usable ones are added.
    if (auto env = platform::get_env("INCQ3V0"))
        for (const std::string& d : platform::split_env_list(*env))
            if (!d.empty() && s.include_dirs.size() < 64) s.include_dirs.push_back(with_slash(d));
    // Unlike include folders, these are stored as given, without an added slash.
    for (const char* d : dev)
        if (d && *d && s.device_dirs.size() < 8) s.device_dirs.push_back(d);
    // The option wins over TMP; with neither, temp_dir keeps the value it had.
    if (t && *t)
        s.temp_dir = t;
    else if (auto tmp = platform::get_env("TMP"))
        s.temp_dir = *tmp;
    if (c && *c) {
        s.chip = c;
        for (char& ch : s.chip)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // Three steps, the last one winning: the default 2, then LANGQ3V in either letter case, then
    // -z. An unknown value in the variable is ignored, while an unknown -z value ends the run.
    s.kanji = 2;
    if (auto lang = platform::get_env("LANGQ3V")) {
        std::string v;
        for (char ch : *lang)
            v += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (v == "EUC")
            s.kanji = 1;
        else if (v == "SJIS")
            s.kanji = 2;
        else if (v == "NONE")
            s.kanji = 0;
    }
    if (z && *z) {
        char k = static_cast<char>(std::toupper(static_cast<unsigned char>(z[0])));
        // Exactly one letter is accepted, so "e" selects 1 but "euc" is an error here, although
        // the variable takes that word.
        if (std::strlen(z) == 1 && (k == 'E' || k == 'S' || k == 'N')) {
            s.kanji = k == 'E' ? 1 : k == 'S' ? 2 : 0;
        } else {
            an.cl_errbox(cl::E_UNKNOWN, AO_Z, z);
            std::printf("Please enter '%s --', if you want help messages.\n", kTexts.PRONAME);
            std::fputs("Program aborted.\n", stdout);
            return 2;
        }
    }
    s.self = self;
    // The only setting guarded by its given flag: without -w the level already in the settings
    // stays.
    if (s.given[AO_W]) s.warning_level = w;
    for (const char* d : defs)
        if (d && *d) s.defines.push_back(d);
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i)
        s.arguments.push_back(argv[i]);
    // Tells the caller to go on; 0 and 2 are exit codes.
    return -1;
}

} // namespace q3v::asm_
