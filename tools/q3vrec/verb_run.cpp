// The records tool's verb that runs one pass library on records built by `q3vrec build`:
//
//   q3vrec run PASS DIR/BASE [-O OBJECT] [--set FIELD=VALUE]... [--print-30] [--dump]
//
// --dump prints BASE.$30 and BASE.$31 in their text form after the pass (the code
// generator's results). The code generator runs with the driver's defaults for the block
// fields it reads (register flags 15, char-as-word flag 1) unless --set changes them.
//
// The common block names DIR/ as the temporary directory and BASE as the temporary base, so
// the pass opens BASE.$11, BASE.$30 and BASE.$31 as it would after the earlier passes. The
// exit code is 0 after a run without errors, 1 with errors counted, 2 after an abort.
// --print-30 prints the instruction records as the pass left them, in the text form of
// `q3vrec dump`: a pass that discards $30 is watched as it gives the file up.
#include "compiler/core/common_block.h"
#include "compiler/core/record_file.h"
#include "tools/q3vrec/verbs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int lo(q3v::core::CommData* block);
extern "C" int cg(q3v::core::CommData* block);
extern "C" int cgs(q3v::core::CommData* block);
extern "C" int po(q3v::core::CommData* block);
extern "C" int jo(q3v::core::CommData* block);
extern "C" int xo(q3v::core::CommData* block);

namespace {

using q3v::core::CommData;
constexpr const char* kProg = "q3vrec";

const struct {
    const char* name;
    int (*entry)(CommData*);
} kPasses[] = {{"po", po}, {"jo", jo}, {"lo", lo}, {"cg", cg}, {"cgs", cgs}, {"xo", xo}};

// The block fields a run may set, by the names the fixtures use.
bool set_number(CommData& b, const std::string& name, unsigned long v) {
    const struct {
        const char* name;
        void (*set)(CommData&, unsigned long);
    } fields[] = {
        {"chip_code", [](CommData& c, unsigned long x) { c.chip_code = std::uint16_t(x); }},
        {"version", [](CommData& c, unsigned long x) { c.version = std::uint16_t(x); }},
        {"time_stamp", [](CommData& c, unsigned long x) { c.time_stamp = std::uint32_t(x); }},
        {"error_count", [](CommData& c, unsigned long x) { c.error_count = std::uint32_t(x); }},
        {"verbose", [](CommData& c, unsigned long x) { c.verbose = std::uint8_t(x); }},
        {"warning_level", [](CommData& c, unsigned long x) { c.warning_level = std::uint8_t(x); }},
        {"debug_level", [](CommData& c, unsigned long x) { c.debug_level = std::uint8_t(x); }},
        {"bank_count", [](CommData& c, unsigned long x) { c.bank_count = std::uint8_t(x); }},
        {"bank_word0", [](CommData& c, unsigned long x) { c.bank_word0 = std::uint32_t(x); }},
        {"code_bits", [](CommData& c, unsigned long x) { c.code_bits = std::uint32_t(x); }},
        {"reg_flags", [](CommData& c, unsigned long x) { c.reg_flags = std::uint8_t(x); }},
        {"char_as_word", [](CommData& c, unsigned long x) { c.flag_26875 = std::uint8_t(x); }},
        {"old_bank_spec", [](CommData& c, unsigned long x) { c.old_bank_spec = std::uint8_t(x); }},
        {"bank_func", [](CommData& c, unsigned long x) { c.bank_func = std::uint32_t(x); }},
        {"banked_static", [](CommData& c, unsigned long x) { c.banked_static = std::uint32_t(x); }},
        {"muldiv_mode", [](CommData& c, unsigned long x) { c.muldiv_mode = std::uint8_t(x); }},
        {"callt_a", [](CommData& c, unsigned long x) { c.debug_opt = std::uint8_t(x); }},
        {"callt_b", [](CommData& c, unsigned long x) { c.debug_info_lvl = std::uint8_t(x); }},
        {"flash_table", [](CommData& c, unsigned long x) { c.flash_table = std::uint8_t(x); }},
        {"vector_base", [](CommData& c, unsigned long x) { c.vector_base = std::uint16_t(x); }},
        {"warning_level", [](CommData& c, unsigned long x) { c.warning_level = std::uint8_t(x); }},
        {"mem_model", [](CommData& c, unsigned long x) { c.mem_model = std::uint8_t(x); }},
        {"asm_kind", [](CommData& c, unsigned long x) { c.asm_kind = std::uint32_t(x); }},
        {"kanji_code", [](CommData& c, unsigned long x) { c.kanji_code = std::uint8_t(x); }},
        {"mem_mode", [](CommData& c, unsigned long x) { c.mem_mode = std::uint16_t(x); }},
        {"static_size", [](CommData& c, unsigned long x) { c.static_size = std::uint16_t(x); }},
        {"warning_level", [](CommData& c, unsigned long x) { c.warning_level = std::uint8_t(x); }},
        {"reg_flags", [](CommData& c, unsigned long x) { c.reg_flags = std::uint8_t(x); }},
        {"padding_report",
         [](CommData& c, unsigned long x) { c.padding_report = std::uint8_t(x); }},
        {"lib_variant", [](CommData& c, unsigned long x) { c.lib_variant = std::uint8_t(x); }},
        {"debug_opt", [](CommData& c, unsigned long x) { c.debug_opt = std::uint8_t(x); }},
        {"debug_info_lvl",
         [](CommData& c, unsigned long x) { c.debug_info_lvl = std::uint8_t(x); }},
        {"warn_opt_level",
         [](CommData& c, unsigned long x) { c.warn_opt_level = std::uint8_t(x); }},
    };
    for (const auto& f : fields)
        if (name == f.name) {
            f.set(b, v);
            return true;
        }
    return false;
}

bool set_field(CommData& b, const std::string& arg) {
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos) return false;
    const std::string name = arg.substr(0, eq), value = arg.substr(eq + 1);
    if (name == "device_file") return q3v::core::set_field(b.device_file, value);
    if (name == "source_name") return q3v::core::set_field(b.source_name, value);
    if (name == "module_name") return q3v::core::set_field(b.module_name, value);
    if (name == "asm_name") return q3v::core::set_field(b.asm_name, value);
    if (name == "chip_name") return q3v::core::set_field(b.chip_name, value);
    char* end = nullptr;
    const unsigned long v = std::strtoul(value.c_str(), &end, 0);
    return !value.empty() && *end == 0 && set_number(b, name, v);
}

int usage() {
    std::fprintf(stderr,
                 "usage: %s run PASS DIR/BASE [-O OBJECT] [--set FIELD=VALUE]... [--print-30] "
                 "[--dump]\n",
                 kProg);
    return 3;
}

// The images of the record files a pass gives up, by name.
std::string g_dropped[2]; // $11, $30

void keep_image(int slot, const char* name) {
    const int i = std::strcmp(name, "$11") == 0 ? 0 : std::strcmp(name, "$30") == 0 ? 1 : -1;
    if (i < 0) return;
    const std::uint32_t end = q3v::core::vgetpos(slot);
    g_dropped[i].assign(end > 1 ? (end - 1) * 4 : 0, '\0');
    if (!g_dropped[i].empty()) q3v::core::vget(slot, 1, g_dropped[i].data(), (end - 1) * 4);
}

// What the pass left in $30: the image taken as it gave the file up, else the file itself
// (never opened, or kept and so written back).
int print_30(const std::string& base) {
    for (int i = 0; i < 2; ++i) {
        if (!g_dropped[i].empty()) continue;
        std::ifstream in(base + (i == 0 ? ".$11" : ".$30"), std::ios::binary);
        g_dropped[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    return q3v::q3vrec::print_records(g_dropped[0], g_dropped[1], {});
}

} // namespace

namespace q3v::q3vrec {

int verb_run(int argc, char** argv) {
    if (argc < 2) return usage();
    int (*entry)(CommData*) = nullptr;
    for (const auto& p : kPasses)
        if (std::strcmp(argv[0], p.name) == 0) entry = p.entry;
    if (entry == nullptr) {
        std::fprintf(stderr, "%s: unknown pass '%s'\n", kProg, argv[0]);
        return usage();
    }
    static CommData block;
    std::memset(&block, 0, sizeof block);
    block.stamp = core::kCommStamp;
    const std::string base = argv[1];
    const std::size_t slash = base.rfind('/');
    const std::string dir = slash == std::string::npos ? "./" : base.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? base : base.substr(slash + 1);
    if (!core::set_field(block.prog_word, "CCQ3V0") || !core::set_field(block.tmp_dir, dir) ||
        !core::set_field(block.tmp_base, file))
        return usage();
    block.tmp_flags = 0x0002;
    block.tmp_flags2 = 0x0006;
    bool print = false;
    bool dump = false;
    if (entry == cg || entry == cgs) {
        block.mem_model = entry == cgs ? 2 : 1;
        block.tmp_flags = 0x0006;
        block.tmp_flags2 = 0;
        block.reg_flags = 15;
        block.flag_26875 = 1;
        block.warning_level = 2;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--dump") {
            dump = true;
        } else if (a == "-O" && i + 1 < argc) {
            block.obj_kind = core::kOutFile;
            if (!core::set_field(block.obj_name, argv[++i])) return usage();
        } else if (a == "--print-30") {
            print = true;
        } else if (a == "--set" && i + 1 < argc) {
            if (!set_field(block, argv[++i])) {
                std::fprintf(stderr, "%s: cannot set '%s'\n", kProg, argv[i]);
                return 3;
            }
        } else {
            return usage();
        }
    }
    std::fflush(stdout);
    if (print) q3v::core::vset_drop_observer(keep_image);
    const int rc = entry(&block);
    std::fflush(stdout);
    if (print) print_30(base);
    if (rc == 0 && dump && (block.tmp_flags2 & 0x0006) == 0x0006)
        q3v::q3vrec::print_kept_cg_records(block);
    else if (rc == 0 && dump)
        std::printf("no $30 or $31 made\n");
    std::fflush(stdout);
    // What the pass keeps for the next pass stays on disk for the next run of the harness.
    for (core::TmpFileEntry& e : core::tmpfiletbl)
        if ((e.state & core::kTmpStateMask) == core::kTmpKept) e = {core::kTmpNone, -1, nullptr};
    if (rc != 0) return 2;
    return block.error_count != 0 ? 1 : 0;
}

} // namespace q3v::q3vrec
