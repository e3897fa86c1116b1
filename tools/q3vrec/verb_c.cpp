// q3vrec c: the driver's own option analysis and block filling, the real passes that exist up
// to --to (default: the front end), then in the next pass's slot a dump pass that reads the
// record files as a later pass does, also after errors. It prints the block fields that the
// passes write, the records, and the symbol table.
//
//   --to PASS      the last real pass to run (sa); after cg the $30 and $31 records follow
//                  the dump in their text form; with po or jo that pass prints the records
//                  it reads before it runs, and its own follow the dump
//   --code         with --to cg/cgs/po/jo: only the records, without the block and the
//                  front end's records
//   --all-macros   also list the predefined macros
//   --positions    add the file positions to the record names
//   --occupy NN    put a folder where the temporary file ".$NN" goes, so creating it fails
//   --tokens       list the lexer's tokens in place of the parse (no record dump)
//   --text         list the preprocessed text in place of the parse (no record dump)
//   --trace        print each reduction of the parse as "line: lhs : rhs", with the function-
//                  qualifier word while one is set (no record dump)
//   --records      with --tokens or --text, dump the records after the listing as well (what
//                  the preprocessor declared: pragmas, asm blocks, file sections)
//   --lo           after the front end, run the output pass on the records that the passes
//                  not built yet would leave empty (the lists it writes from the source,
//                  such as -P, come out as ccq3v0 will write them)
//   --lo-clean     the same with the front end's error count set back to 0 first: until
//                  the statement makers exist every unit reads as empty (623)
//   --lo-only      the output pass right after the driver's option analysis, without the
//                  front end (for timing the lists the output pass makes from the source)
//   --no-dump      run the passes without the dump pass (for timing them)
#include "tools/q3vrec/verbs.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_dump.h"
#include "compiler/core/record_file.h"
#include "compiler/driver/driver.h"
#include "compiler/driver/driver_state.h"
#include "compiler/driver/pass_sequence.h"
#include "compiler/driver/temp_base.h"
#include "compiler/front/front.h"
#include "compiler/optimize/jump/jo.h"
#include "compiler/optimize/po.h"
#include "compiler/optimize/xref/xo.h"
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" int cg(q3v::core::CommData* block);
extern "C" int cgs(q3v::core::CommData* block);
extern "C" int lo(q3v::core::CommData* block);

namespace q3v::q3vrec {
namespace {

using core::CommData;

struct Options {
    std::string to = "sa";
    core::DumpOptions dump;
    std::string occupy; // "NN"
    front::Listing listing = front::Listing::None;
    bool trace = false;
    bool records = false; // dump after a listing too
    bool lo = false;
    bool lo_clean = false;
    bool lo_only = false;
    bool no_dump = false;
    bool code_only = false; // the instruction records alone
};

// The passes after whose stage the run may stop.
constexpr const char* kStopNames[] = {"sa", "xo", "cg", "cgs", "po", "jo"};

// The records a pass after the code generator reads, printed before it runs.
void print_code(CommData& b, const char* heading) {
    if ((b.tmp_flags2 & 0x0006) != 0x0006) return;
    if (heading != nullptr) std::printf("%s\n", heading);
    print_kept_cg_records(b);
}

// Whether the pass asked for by --to ran (the jump optimiser runs only with its letter).
bool last_ran = false;

int po_shown(CommData* b) {
    print_code(*b, "$30 before po:");
    last_ran = true;
    return po(b);
}

int jo_shown(CommData* b) {
    print_code(*b, "$30 before jo:");
    last_ran = true;
    return jo(b);
}

driver::PassTable built_passes(const std::string& to) {
    driver::PassTable t;
    t.sa = front::sa;
    t.safclose = front::safclose;
    t.safileflag = &front::safileflag;
    t.xo = xo;
    t.xofclose = xofclose;
    t.xofileflag = &xofileflag;
    t.cg = cg;
    t.cgs = cgs;
    t.po = to == "po" ? po_shown : po;
    t.jo = to == "jo" ? jo_shown : jo;
    return t;
}

std::string text(std::string_view s) {
    return core::dump_quoted(s);
}

std::string hex(std::uint32_t v) {
    return core::dump_hex(v);
}

// The block fields that the passes write, one per line.
struct BlockField {
    const char* name;
    std::function<std::string(const CommData&)> show;
};
const std::vector<BlockField>& block_fields() {
    using B = const CommData&;
    static const std::vector<BlockField> f = {
        {"chip_known", [](B b) { return std::to_string(b.chip_known); }},
        {"chip_name", [](B b) { return text(core::field_text(b.chip_name)); }},
        {"chip_macro", [](B b) { return text(core::field_text(b.chip_macro)); }},
        {"chip_code", [](B b) { return hex(b.chip_code); }},
        {"device_file", [](B b) { return text(core::field_text(b.device_file)); }},
        {"version", [](B b) { return hex(b.version); }},
        {"device_format", [](B b) { return hex(b.device_format); }},
        {"muldiv_mode", [](B b) { return std::to_string(b.muldiv_mode); }},
        {"target_chip", [](B b) { return text(core::field_text(b.target_chip)); }},
        {"device_version", [](B b) { return text(core::field_text(b.device_version)); }},
        {"unit_bank", [](B b) { return std::to_string(b.unit_bank); }},
        {"bank_func", [](B b) { return std::to_string(b.bank_func); }},
        {"banked_static", [](B b) { return std::to_string(b.banked_static); }},
        {"tmp_flags", [](B b) { return hex(b.tmp_flags); }},
        {"error_count", [](B b) { return std::to_string(b.error_count); }},
        {"warning_count", [](B b) { return std::to_string(b.warning_count); }},
        {"abort_flag", [](B b) { return std::to_string(b.abort_flag); }},
    };
    return f;
}

std::string temp_name(const CommData& b, const std::string& nn) {
    return std::string(core::field_text(b.tmp_dir)) + std::string(core::field_text(b.tmp_base)) +
           ".$" + nn;
}

// The dump pass: opens the record files the flags name, as a later pass would.
void dump_pass(CommData& own, const Options& opt) {
    core::msginit();
    std::cout << "block:\n";
    for (const BlockField& f : block_fields())
        std::cout << "  " << f.name << ": " << f.show(own) << "\n";
    core::DumpInput in;
    const struct {
        std::uint16_t flag;
        const char* name;
        int* slot;
    } files[] = {
        {0x0002, "$11", &in.vmsym}, {0x0004, "$12", &in.vmnode}, {0x0008, "$13", &in.vmmac}};
    for (const auto& f : files)
        if (own.tmp_flags & f.flag) *f.slot = core::vopen(f.name);
    core::setvmsym(in.vmsym);
    core::setvmnode(in.vmnode);
    front::PassLeftovers left = front::pass_leftovers();
    in.mactbl_pos = left.mactbl_pos;
    in.macro_count = left.macro_count;
    in.last_predefined = left.last_predefined;
    in.symbols = left.file_symbols;
    if (own.tmp_flags & 0x0080) in.macro_refs = temp_name(own, "17");
    if (own.tmp_flags & 0x0100) in.symbol_refs = temp_name(own, "18");
    std::ostringstream out;
    core::dump_records(in, opt.dump, out);
    std::cout << out.str();
    std::cout.flush();
    for (const auto& f : files)
        if (*f.slot >= 0) core::vclose(*f.slot, 1);
    core::msgshut();
}

// The output pass after the front end, with the instruction and function-information
// records of the missing passes present and empty.
int run_lo(CommData& block) {
    if (block.error_count == 0) {
        core::CommData* saved = core::current_block();
        core::setcomdata(&block);
        for (const char* name : {"$30", "$31"})
            core::vclose(core::vcreate(name, 4), 1);
        core::setcomdata(saved);
        block.tmp_flags2 |= 0x0006;
    }
    std::fflush(stdout);
    return lo(&block);
}

int run_dump(CommData& block, const Options& opt) {
    static CommData own;
    static CommData* caller = nullptr;
    std::fflush(stdout);
    return core::run_pass(&block, own, caller, [&] { dump_pass(own, opt); });
}

bool parse_options(int& argc, char**& argv, Options& opt) {
    while (argc > 0 && std::strncmp(argv[0], "--", 2) == 0) {
        std::string a = argv[0];
        if (a == "--all-macros") {
            opt.dump.all_macros = true;
        } else if (a == "--tokens" || a == "--text") {
            opt.listing = a == "--tokens" ? front::Listing::Tokens : front::Listing::Text;
        } else if (a == "--trace") {
            opt.trace = true;
        } else if (a == "--records") {
            opt.records = true;
        } else if (a == "--lo" || a == "--lo-clean" || a == "--lo-only") {
            opt.lo = true;
            opt.lo_clean = a == "--lo-clean";
            opt.lo_only = a == "--lo-only";
        } else if (a == "--no-dump") {
            opt.no_dump = true;
        } else if (a == "--code") {
            opt.code_only = true;
        } else if (a == "--positions") {
            opt.dump.positions = true;
        } else if ((a == "--to" || a == "--occupy") && argc > 1) {
            (a == "--to" ? opt.to : opt.occupy) = argv[1];
            --argc, ++argv;
        } else {
            std::fprintf(stderr, "q3vrec: unknown option '%s'\n", a.c_str());
            return false;
        }
        --argc, ++argv;
    }
    if (!opt.occupy.empty() &&
        (opt.occupy.size() != 2 || !std::isdigit(static_cast<unsigned char>(opt.occupy[0])) ||
         !std::isdigit(static_cast<unsigned char>(opt.occupy[1])))) {
        std::fprintf(stderr, "q3vrec: --occupy takes two digits\n");
        return false;
    }
    return true;
}

} // namespace

int verb_c(int argc, char** argv) {
    Options opt;
    if (!parse_options(argc, argv, opt)) return 3;
    if (std::find(std::begin(kStopNames), std::end(kStopNames), opt.to) == std::end(kStopNames)) {
        std::fprintf(stderr, "q3vrec: unknown pass '%s'\n", opt.to.c_str());
        return 3;
    }
    driver::DriverState d;
    d.passes = built_passes(opt.to);

    ::setenv("HOMEQ3V0", platform::program_dir().c_str(), 1);
    std::vector<char*> args{const_cast<char*>("ccq3v0")};
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);

    front::set_listing(opt.listing);
    front::set_parse_trace(opt.trace);
    driver::apply_name_mode(d);
    driver::init_block(d);
    CommData& b = d.block;
    std::string occupied;
    int code = 0;
    try {
        if (driver::prepare_block(d, static_cast<int>(args.size()) - 1, args.data()) == 0) return 0;
        if (!opt.occupy.empty()) {
            occupied = temp_name(b, opt.occupy);
            ::mkdir(occupied.c_str(), 0700);
        }
        // The driver's own sequence up to the stage asked for; a pass that is not built yet
        // ends the run as it does in ccq3v0.
        int rc = opt.lo_only ? 0 : driver::run_pass_sequence(d, opt.to);
        if (rc == 0 && opt.lo_clean) b.error_count = 0;
        if (rc == 0 && opt.lo) rc = run_lo(b);
        const bool dump = !opt.no_dump && !opt.lo &&
                          ((opt.listing == front::Listing::None && !opt.trace) || opt.records);
        const bool records = dump && opt.to != "sa" && opt.to != "xo";
        if (rc == 0 && dump && !(records && opt.code_only)) rc = run_dump(b, opt);
        if (rc == 0 && records)
            print_code(b, opt.to == "po"   ? "$30 after po:"
                          : opt.to != "jo" ? nullptr
                          : last_ran       ? "$30 after jo:"
                                           : "$30 (jo did not run):");
        if (rc != 0 || b.abort_flag != 0) throw driver::DriverAbort{2};
        code = b.error_count != 0 ? 1 : 0;
    } catch (const driver::DriverAbort& a) {
        code = a.exit_code;
    }
    driver::remove_temp_files(d);
    if (!occupied.empty()) ::rmdir(occupied.c_str());
    if (code == 2) std::printf("Program aborted.\n");
    std::fflush(stdout);
    return code;
}

} // namespace q3v::q3vrec
