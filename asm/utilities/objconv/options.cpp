/*
 * Turns the command line into an Options value. A constant table describes the options; a copy of
 * it gets pointers to local variables, the command line analyser fills those, and their values are
 * then converted into `out`. Further checks cover outputs that name a device, the format letters
 * and the parts of the fill option. When one of them fails, the closing line is printed and Failed
 * returned, with `out` already partly filled.
 */
#include "asm/utilities/objconv/options.h"

#include <iterator>
#include <vector>

#include "cmdline/comline.h"
#include "platform/paths.h"

namespace q3v::objconv {

namespace cl = q3v::cmdline;

namespace {

// These are positions in kTable and in the results array of parse_options, so all three have to
// keep one order; the static_assert compares only the number of entries.
enum Index {
    O_F,
    O_O,
    O_NO,
    O_S,
    O_NS,
    O_E,
    O_NE,
    O_R,
    O_NR,
    O_J,
    O_NJ,
    O_U,
    O_NU,
    O_HELP,
    O_K,
    O_Y,
    O_ZF,
    O_CPUAD,
    O_INPUT,
    O_COUNT
};

// A negative fourth field is minus the index of the option that the row turns off, as -O_O in the
// row of "no". Such rows get no result pointer.
const cl::Option kTable[] = {
    {"f", "poc", 0x2D, 1, 0, -1, -1, nullptr},
    {"o", "{%f.hex._}", 0x69, 1, 0, -1, -1, nullptr},
    {"no", "%nf", 0, -O_O, 0, -1, -1, nullptr},
    {"s", "{%f.sym._}", 0x69, 1, 0, -1, -1, nullptr},
    {"ns", "%nf", 0, -O_S, 0, -1, -1, nullptr},
    {"e", "{%f.eoc._}", 0x6D, 1, 0, -1, -1, nullptr},
    {"ne", "%nf", 0, -O_E, 0, -1, -1, nullptr},
    {"r", "%b", 0x01, 1, 0, -1, -1, nullptr},
    {"nr", "%nb", 0, -O_R, 0, -1, -1, nullptr},
    {"j", "%b", 0x02, 1, 0, -1, -1, nullptr},
    {"nj", "%nb", 0, -O_J, 0, -1, -1, nullptr},
    {"u", "*%x0.255.,{,%x0.1048575.1048575.,}{,%x1.1048576.1048575._}", 0x06, 1, 0, -1, -1,
     nullptr},
    {"nu", "*%nx", 0, -O_U, 0, -1, -1, nullptr},
    {"-", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
    {"k", "{%p3.i._}", 0x01, 1, 0, -1, -1, nullptr},
    {"y", "%f._", 0x8D, 1, 0, -1, -1, nullptr},
    {"zf", "%b", 0x02, 1, 0, -1, -1, nullptr},
    {"cpuad", "%b", 0x02, 1, 0, -1, -1, nullptr},
    {"", "lmf", 0xAD, 1, 0, -1, -1, nullptr},
};
static_assert(std::size(kTable) == O_COUNT);

const cl::ErrorEntry kErrors[] = {
    {0, 2, "F4001: Missing input file", "\n"},
    {1, 2, "F4004: Illegal file name '", "'\n"},
    {2, 2, "F4002: Too many input files", "\n"},
    {3, 2, "F4006: File not found '", "'\n"},
    {4, 2, "F4005: Illegal file specification '", "'\n"},
    {5, 2, "F4008: File specification conflicted '", "'\n"},
    {6, 2, "F4009: Unable to make file '", "'\n"},
    {7, 2, "F4010: Directory not found '", "'\n"},
    {8, 2, "F4019: Parameter file nested", "\n"},
    {9, 2, "F4021: Memory allocation failed", "\n"},
    {12, 2, "F4012: Missing parameter '", "'\n"},
    {13, 2, "F4013: Parameter not needed '", "'\n"},
    {14, 2, "F4011: Illegal path '", "'\n"},
    {16, 2, "F4018: Option is not recognized '", "'\n"},
    {17, 2, "F4014: Out of range '", "'\n"},
    {18, 2, "F4017: Too many parameters '", "'\n"},
    {19, 2, "F4016: Illegal parameter '", "'\n"},
    {20, 2, "F4015: Parameter is too long '", "'\n"},
    {24, 2, "F4020: Parameter file read error '", "'\n"},
    {-1, 0, nullptr, nullptr},
};

const cl::ToolTexts kTexts = {"OCQ3V0", "RAQ3V0", "[option[...]] input-file [option[...]]"};

std::string text(const char* p) {
    return p ? p : "";
}

} // namespace

ParseResult parse_options(int argc, char** argv, Options& out, std::FILE* console) {
    // Copied because the result pointers lead to locals of this call, while kTable is constant.
    std::vector<cl::Option> table(std::begin(kTable), std::end(kTable));
    const char *f = nullptr, *o = nullptr, *s = nullptr, *e = nullptr, *k = nullptr;
    const char *y = nullptr, *input = nullptr, *help = nullptr;
    const char* u[3] = {};
    int16_t r = 0, j = 0, zf = 0, cpuad = 0;
    // The pointers are untyped, so the compiler cannot tell whether a slot fits its variable; a
    // new option needs the right place and type here. `u` passes an array of three strings.
    void* results[O_COUNT] = {&f, &o,      nullptr, &s,      nullptr, &e,      nullptr,
                              &r, nullptr, &j,      nullptr, u,       nullptr, &help,
                              &k, &y,      &zf,     &cpuad,  &input};
    for (int i = 0; i < O_COUNT; ++i)
        table[static_cast<size_t>(i)].result = results[i];

    cl::Config cfg{table, kTexts, kErrors, console, stdin, platform::program_dir()};
    cl::Analyser an(cfg);
    int rc = an.comline(argc, argv, 0);
    // At 0 there is nothing left to convert and `out` stays untouched; below 0 is a failure, above
    // 0 goes on.
    if (rc == 0) return ParseResult::Done;
    auto fail = [&] {
        std::fputs("Program aborted.\n", console);
        return ParseResult::Failed;
    };
    if (rc < 0) return fail();

    out.input = text(input);
    out.hex_name = text(o);
    out.symbol_name = text(s);
    out.error_list = text(e);
    out.param_file = text(f);
    out.device_dir = text(y);
    out.ascending = r != 0;
    out.keep_banks = j != 0;
    out.split = zf != 0;
    out.cpu_addresses = cpuad != 0;

    // Outputs may not go to a device.
    bool bad = false;
    // These three rows have a result pointer, which the dereference needs. The loop runs to its
    // end, so each bad name is reported before the failure.
    for (int i : {O_O, O_S, O_E}) {
        const std::string name =
            text(*static_cast<const char**>(table[static_cast<size_t>(i)].result));
        if (!name.empty() && platform::is_device_name(name)) {
            an.cl_errbox(cl::E_BADSPEC, i, nullptr);
            bad = true;
        }
    }
    if (bad) return fail();

    // A missing or empty value counts as "i", plain Intel.
    const char* letters = k && *k ? k : "i";
    if (!format_from_letters(letters, out.format)) {
        an.cl_errbox(cl::E_ILLEGAL, O_K, letters);
        std::fprintf(console, "Please enter '%s --', if you want help messages.\n", "OCQ3V0");
        return fail();
    }

    const int32_t ustate = table[O_U].state;
    // The row of "nu" has no result of its own, so the state of the "u" entry decides.
    out.fill = ustate != cl::ST_NSTORED && ustate != cl::ST_NLIST;
    out.fill_byte = 0xFF;
    out.fill_start = out.fill_size = kNotGiven;
    // Start and size are looked at only when a fill byte is given. A part that is absent or fails
    // to convert keeps its default, and kNotGiven tells an absent start from a given one.
    if (out.fill && u[0] && *u[0]) {
        int32_t v = 0;
        if (cl::cl_atole(u[0], &v) == 0) out.fill_byte = static_cast<uint8_t>(v);
        if (u[1] && *u[1] && cl::cl_atole(u[1], &v) == 0) out.fill_start = static_cast<uint32_t>(v);
        if (u[2] && *u[2] && cl::cl_atole(u[2], &v) == 0) out.fill_size = static_cast<uint32_t>(v);
    }
    return ParseResult::Run;
}

} // namespace q3v::objconv
