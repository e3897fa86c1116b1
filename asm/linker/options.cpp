// The linker's command line: option table, error table and storing the analysed values.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "asm/linker/context.h"
#include "cmdline/comline.h"
#include "platform/env.h"
#include "platform/paths.h"

namespace q3v::link {

namespace cl = q3v::cmdline;

namespace {

// Translates the command line into the linker's `opt` settings. A constant option table is copied,
// each row is pointed at a local variable, and the shared analyser parses the arguments into those
// variables. The values are then moved to `opt`, with defaults and dependencies between options
// applied on the way. The enum, the option table and the array of result pointers are parallel and
// must keep the same order. A result of zero or less tells the caller not to go on.
enum {
    O_F,
    O_O,
    O_NO,
    O_P,
    O_NP,
    O_E,
    O_NE,
    O_D,
    O_B,
    O_I,
    O_S,
    O_NS,
    O_KM,
    O_NKM,
    O_KD,
    O_NKD,
    O_KP,
    O_NKP,
    O_KL,
    O_NKL,
    O_LL,
    O_LF,
    O_NLF,
    O_G,
    O_NG,
    O_J,
    O_NJ,
    O_HELP,
    O_A,
    O_W,
    O_T,
    O_Y,
    O_XHS,
    O_XHN,
    O_ZB,
    O_GO,
    O_GI,
    O_INPUT,
    O_GROUP,
    O_COUNT
};

// Row order must follow the enum. In the "n" forms the fourth value is minus the index of the row
// they negate: "np" has -3 and "p" is row 3. Inserting a row shifts these numbers as well.
const cl::Option kTable[] = {
    {"f", "plk", 0x2D, 1, 0, -1, -1, nullptr},
    {"o", "{%f.lmf._}", 0xE9, 1, 0, -1, -1, nullptr},
    {"no", "%nf", 0, -1, 0, -1, -1, nullptr},
    {"p", "{%f.map._}", 0x69, 1, 0, -1, -1, nullptr},
    {"np", "%nf", 0, -3, 0, -1, -1, nullptr},
    {"e", "{%f.elk._}", 0x6D, 1, 0, -1, -1, nullptr},
    {"ne", "%nf", 0, -5, 0, -1, -1, nullptr},
    {"d", "{%f.dr._}", 0x2D, 1, 0, -1, -1, nullptr},
    {"b", "*{%f.lib._}", 0x8BE, 128, 0, -1, -1, nullptr},
    {"i", "*@,%f.__^", 0x81E, 128, 0, -1, -1, nullptr},
    {"s", "{%p4.RAM._}", 5, 1, 0, -1, -1, nullptr},
    {"ns", "%np", 0, -10, 0, -1, -1, nullptr},
    {"km", "%b", 1, 1, 0, -1, -1, nullptr},
    {"nkm", "%nb", 0, -12, 0, -1, -1, nullptr},
    {"kd", "%b", 1, 1, 0, -1, -1, nullptr},
    {"nkd", "%nb", 0, -14, 0, -1, -1, nullptr},
    {"kp", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nkp", "%nb", 0, -16, 0, -1, -1, nullptr},
    {"kl", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nkl", "%nb", 0, -18, 0, -1, -1, nullptr},
    {"ll", "{%d20.32767.66._}", 0x101, 1, 0, -1, -1, nullptr},
    {"lf", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nlf", "%nb", 0, -21, 0, -1, -1, nullptr},
    {"g", "%b", 1, 1, 0, -1, -1, nullptr},
    {"ng", "%nb", 0, -23, 0, -1, -1, nullptr},
    {"j", "%b", 2, 1, 0, -1, -1, nullptr},
    {"nj", "%nb", 0, -25, 0, -1, -1, nullptr},
    {"-", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
    {"a", "{%s32.._}", 1, 1, 0, -1, -1, nullptr},
    {"w", "{%d0.2.1._}", 1, 1, 0, -1, -1, nullptr},
    {"t", "%f._", 0xCD, 1, 0, -1, -1, nullptr},
    {"y", "%f._", 0xCD, 1, 0, -1, -1, nullptr},
    {"xms_hs", "{%d0.8000.-1._}", 1, 1, 0, -1, -1, nullptr},
    {"xms_hn", "{%d0.128.-1._}", 1, 1, 0, -1, -1, nullptr},
    {"zb", "%x0.65535._", 3, 1, 0, -1, -1, nullptr},
    {"go", "{%d256.1024.256._}", 0, 1, 0, -1, -1, nullptr},
    {"gi", "{%s23.._}", 0, 1, 0, -1, -1, nullptr},
    {"", "rel", 0xBE, 1024, 0, -1, -1, nullptr},
    {"", "3.12.14.16.18.20.21.0.", 0, 0, 0, -1, -1, nullptr},
};
// Catches a missing or extra row, but not two rows that have changed places.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == O_COUNT);

// The first value is the error code and has gaps, so it is not an index. The two texts are the
// halves printed around the offending word, which is why many end and begin with a quote. The -1
// row closes the list.
const cl::ErrorEntry kErrors[] = {
    {0, 2, "F3001: Missing input file", "\n"},
    {1, 2, "F3004: Illegal file name '", "'\n"},
    {2, 2, "F3002: Too many input files", "\n"},
    {3, 2, "F3006: File not found '", "'\n"},
    {4, 2, "F3005: Illegal file specification '", "'\n"},
    {5, 2, "F3008: File specification conflicted '", "'\n"},
    {6, 2, "F3009: Unable to make file '", "'\n"},
    {7, 2, "F3010: Directory not found '", "'\n"},
    {8, 2, "F3019: Parameter file nested", "\n"},
    {9, 2, "F3021: Memory allocation failed", "\n"},
    {11, 2, "F3007: Input file specification overlapped '", "'\n"},
    {12, 2, "F3012: Missing parameter '", "'\n"},
    {13, 2, "F3013: Parameter not needed '", "'\n"},
    {14, 2, "F3011: Illegal path '", "'\n"},
    {16, 2, "F3018: Option is not recognized '", "'\n"},
    {17, 2, "F3014: Out of range '", "'\n"},
    {18, 2, "F3017: Too many parameters '", "'\n"},
    {19, 2, "F3016: Illegal parameter '", "'\n"},
    {20, 2, "F3015: Parameter is too long '", "'\n"},
    {24, 2, "F3020: Parameter file read error '", "'\n"},
    {28, 2, "F3030: On-chip debug is not supported for this device", "\n"},
    {29, 2, "F3031: Security ID is not supported for this device", "\n"},
    {-1, 0, nullptr, nullptr},
};

const cl::ToolTexts kTexts = {"LKQ3V0", "RAQ3V0", "[option or input-file[...]]"};

bool is_hex(char c) {
    // The cast matters because the ctype functions are undefined for negative char values.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// The security-ID text: decimal digit first, hexadecimal digits, 'H' last; 0 when it is
// accepted, else the analyser's error code.
int parse_security_id(const std::string& v, std::array<uint8_t, 10>& out) {
    if (v.empty()) return cl::E_MISSING;
    // A leading letter is refused, so an ID that begins with one is written with a 0 in front, as
    // in 0ABH.
    if (!std::isdigit(static_cast<unsigned char>(v[0]))) return cl::E_ILLEGAL;
    if (v.back() != 'H' && v.back() != 'h') return cl::E_ILLEGAL;
    std::string digits = v.substr(0, v.size() - 1);
    for (char c : digits)
        if (!is_hex(c)) return cl::E_ILLEGAL;
    // 22 characters are 21 digits plus the H, one more than ten bytes hold. That is accepted only
    // when the first digit is the 0 needed before a letter, and this 0 is then removed.
    if (v.size() >= 22) {
        if (v.size() > 22 || v[0] != '0' || !std::isalpha(static_cast<unsigned char>(v[1])))
            return cl::E_TOOLONG;
        digits.erase(0, 1);
    }
    // At most 20 digits are left here, so the subtraction cannot wrap. Short IDs are padded on the
    // left: 12ABH gives eight zero bytes followed by 0x12 and 0xAB.
    std::string field = std::string(20 - digits.size(), '0') + digits;
    for (size_t i = 0; i < 10; ++i)
        out[i] = uint8_t(std::stoul(field.substr(2 * i, 2), nullptr, 16));
    return 0;
}

// Returns 1 when `opt` is filled, otherwise the analyser's own result or -1 for a bad security ID.
// In the -1 case many settings have already been stored.
int Linker::parse_command_line(int argc, char** argv) {
    // A working copy, since the result pointers and states are written per run and the table
    // itself is constant.
    std::vector<cl::Option> table(std::begin(kTable), std::end(kTable));
    const char *f = nullptr, *o = nullptr, *p = nullptr, *e = nullptr, *d = nullptr;
    const char *s = nullptr, *t = nullptr, *y = nullptr, *help = nullptr;
    int16_t km = 0, kd = 0, kp = 0, kl = 0, ll = 0, lf = 0, g = 0, j = 0, w = 0, xhs = 0, xhn = 0;
    int32_t zb = 0;
    char a[32] = {};
    // The sizes here and for the inputs equal the fourth value of the matching table rows (128,
    // 128 and 1024); change them together.
    const char* libs[128] = {};
    const char* dirs[128] = {};
    static const char* inputs[1024];
    // The array is static and would otherwise keep the pointers of an earlier call.
    std::fill(std::begin(inputs), std::end(inputs), nullptr);
    // One entry per enum value, in enum order. Null entries are the negated forms, the group row,
    // and -go and -gi, whose text is fetched from the analyser further down.
    void* results[O_COUNT] = {&f,      &o,      nullptr, &p,  nullptr, &e,   nullptr, &d,  libs,
                              dirs,    &s,      nullptr, &km, nullptr, &kd,  nullptr, &kp, nullptr,
                              &kl,     nullptr, &ll,     &lf, nullptr, &g,   nullptr, &j,  nullptr,
                              &help,   a,       &w,      &t,  &y,      &xhs, &xhn,    &zb, nullptr,
                              nullptr, inputs,  nullptr};
    for (int i = 0; i < O_COUNT; ++i)
        table[size_t(i)].result = results[i];

    cl::Config cfg{table, kTexts, kErrors, stdout, stdin, platform::program_dir()};
    cl::Analyser an(cfg);
    int r = an.comline(argc, argv, 0);
    if (r <= 0) return r;
    // Stricter than `present`: a state of ST_DEFSTORED does not count. The -zb test relies on
    // this, so such a state does not switch boot mode on.
    auto given = [&](int i) {
        int32_t st = table[size_t(i)].state;
        return st >= cl::ST_LIST && st != cl::ST_DEFSTORED;
    };
    auto present = [&](int i) { return table[size_t(i)].state >= cl::ST_LIST; };

    if (f && *f) opt.param_file = f;
    if (d && *d) opt.directive_file = d;
    if (t && *t) opt.temp_dir = t;
    if (y && *y) opt.device_dir = y;
    // -no leaves the -o record negated (its text is then empty): no load module at all.
    if (o && table[O_O].state != cl::ST_NSTORED) opt.output = std::string(o);
    if (e && *e) opt.error_list = std::string(e);
    // A map name alone is not enough: with the memory map, public list and local list all off, no
    // map is set. The directive list does not count towards this.
    bool any_list = km || kp || kl;
    if (p && *p && any_list) opt.map = std::string(p);
    opt.memory_map = km != 0;
    opt.directive_list = kd != 0;
    opt.public_list = kp != 0;
    opt.local_list = kl != 0;
    opt.keep = j != 0;
    opt.symbols = g != 0;
    opt.form_feed = lf != 0;
    // A value of -1 reads as 0xFFFF in 16 bits and leaves the existing warning level alone.
    if (uint16_t(w) != 0xFFFF) opt.warning_level = w;
    if (uint16_t(ll) != 0xFFFF && present(O_LL)) opt.page_length = ll;
    // Has to follow the page length assignment, because a map sent to a device gets length 0
    // whatever -ll says.
    if (opt.map && platform::is_device_name(*opt.map)) opt.page_length = 0;
    if (s && *s) opt.stack_area = upper(s);
    for (const char* x : libs)
        if (x && *x) opt.libraries.push_back(x);
    for (const char* x : dirs)
        if (x && *x) {
            std::string dir = x;
            // A directory "lib" is stored as "lib/"; one that already ends in a separator is
            // stored unchanged.
            if (!platform::ends_with_separator(dir)) dir += '/';
            opt.library_dirs.push_back(dir);
        }
    for (const char* x : inputs)
        if (x && *x) opt.inputs.push_back(x);
    for (const std::string& in : opt.inputs) {
        std::string_view v = in;
        // Shorter names are skipped because the unsigned subtraction would wrap and substr would
        // throw. The comparison ignores case, and one matching input is enough to set the flag.
        if (v.size() >= 3) {
            std::string tail = upper(std::string(v.substr(v.size() - 3)));
            if (tail == "LMF") opt.lmf_input = true;
        }
    }
    if (present(O_A)) {
        opt.entry = true;
        opt.entry_name = a;
    }
    if (given(O_ZB)) {
        opt.boot = true;
        // The variable is 32 bits wide so that -1, which becomes address 0, stays distinct from
        // the valid address 65535.
        opt.boot_address = uint16_t(zb == -1 ? 0 : zb);
    }
    if (present(O_GO)) {
        std::string v = an.value_text(O_GO);
        // Stays at 256 when the option has no text.
        int32_t n = 256;
        if (!v.empty()) cl::cl_atold(v.c_str(), &n);
        opt.monitor_size = uint16_t(n);
    }
    if (present(O_GI)) {
        std::string v = an.value_text(O_GI);
        // The format check is done here, but a failure is reported through the analyser with its
        // own code and option index, so it looks like any other command line error.
        int code = parse_security_id(v, opt.security_id);
        if (code) {
            an.cl_errbox(code, O_GI, code == cl::E_MISSING ? "" : v.c_str());
            return -1;
        }
        opt.security = true;
    }
    (void)xhs;
    (void)xhn;
    return 1;
}

} // namespace q3v::link
