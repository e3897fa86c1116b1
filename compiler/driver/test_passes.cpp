/*
 * Wraps one shared routine, body, in a separate entry function for each pass name, so the whole
 * driver can run without the pass libraries. An entry hands body to core::run_pass; body reports
 * the block it received, then misbehaves in whatever way the environment asks of that pass.
 * Helpers that create temporary files change the pass's own block and must publish it, since the
 * driver's clean-up reads the driver's block. The file flags are written here and read by the
 * driver through the pointers in the table.
 */
#include "compiler/driver/test_passes.h"

#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_file.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace q3v::driver::testing {
namespace {

using core::CommData;

volatile std::uint32_t g_safileflag = 0;
volatile std::uint32_t g_xofileflag = 0;
volatile std::uint32_t g_lofileflag = 0;

// The whole value must match, so "cg" does not select cgs, and a list of passes selects none.
bool named(const char* var, const char* pass) {
    const char* v = std::getenv(var);
    return v != nullptr && std::strcmp(v, pass) == 0;
}

// Opens the log anew in append mode for each report, so reports of successive passes follow one
// another. The flush lets a test see "waiting" while the pass is still running. A log that cannot
// be opened drops the text silently.
void report(const std::string& text) {
    const char* log = std::getenv("CCQ3V_TESTPASS_LOG");
    std::FILE* f = log != nullptr ? std::fopen(log, "a") : stdout;
    if (f == nullptr) return;
    std::fputs(text.c_str(), f);
    std::fflush(f);
    if (f != stdout) std::fclose(f);
}

// Stops at n even when the field is full and has no final zero.
std::string text(const char* field, std::size_t n) {
    return std::string(field, ::strnlen(field, n));
}
// sizeof applies to the whole member (b).name, which must be an array; for a pointer member it
// would give the pointer's size.
#define FIELD(b, name) text((b).name, sizeof(b).name)

std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%x", v);
    return buf;
}

// Kind 1 with the name a.out prints as 1 'a.out'; an output without a name still shows its empty
// quotes.
std::string output(std::uint32_t kind, const std::string& name) {
    return std::to_string(kind) + " '" + name + "'";
}

// What the front end received from the driver.
std::string dump_block(const CommData& b) {
    std::string s;
    auto line = [&](const char* key, const std::string& value) {
        s += "  ";
        s += key;
        s += ": ";
        s += value;
        s += '\n';
    };
    line("stamp", std::to_string(b.stamp));
    // Numbers are not padded: parts 7, 8, 9, 10, 5 and 0 print as "7 8 9 10:5:0".
    line("time", std::to_string(b.time_parts[0]) + " " + std::to_string(b.time_parts[1]) + " " +
                     std::to_string(b.time_parts[2]) + " " + std::to_string(b.time_parts[3]) + ":" +
                     std::to_string(b.time_parts[4]) + ":" + std::to_string(b.time_parts[5]) +
                     " = " + std::to_string(b.time_stamp));
    line("program word", FIELD(b, prog_word));
    line("command line", FIELD(b, cmdline));
    line("parameter file", FIELD(b, param_file));
    line("source", FIELD(b, source_name));
    line("chip", FIELD(b, chip_name) + " device file " + FIELD(b, device_file));
    line("object", output(b.obj_kind, FIELD(b, obj_name)));
    line("preprocess list", output(b.pp_kind, FIELD(b, pp_name)) + " bits " + hex(b.pp_bits));
    line("assembler source",
         output(b.asm_kind, FIELD(b, asm_name)) + " mode " + std::to_string(b.asm_mode));
    line("cross reference", output(b.xref_kind, FIELD(b, xref_name)));
    line("error list", output(b.ecc_kind, FIELD(b, ecc_name)));
    line("source error list", output(b.cer_kind, FIELD(b, cer_name)));
    line("function information", output(b.fin_kind, FIELD(b, fin_name)));
    line("code bits", hex(b.code_bits));
    line("model", std::to_string(b.mem_model) + " size " + std::to_string(b.static_size) +
                      " memory mode " + std::to_string(b.mem_mode));
    line("debug", "option " + std::to_string(b.debug_opt) + " level " +
                      std::to_string(b.debug_info_lvl) + " information " +
                      std::to_string(b.debug_level));
    line("warning optimisation", std::to_string(b.warn_opt_level));
    line("register flags", std::to_string(b.reg_flags));
    std::string macros;
    // The limit keeps a wrong count from running on through the block, while the line below still
    // prints the count as received. The include folders are handled alike, with 65 as the limit.
    for (int i = 0; i < b.macro_count && i < 30; ++i)
        macros += " '" + FIELD(b, macros[i]) + "'";
    line("macros", std::to_string(b.macro_count) + macros);
    std::string dirs;
    for (int i = 0; i < b.include_count && i < 65; ++i)
        dirs += " '" + FIELD(b, include_dirs[i]) + "'";
    line("include folders", std::to_string(b.include_count) + dirs);
    line("list format", "width " + std::to_string(b.line_width) + " length " +
                            std::to_string(b.page_length) + " tab " + std::to_string(b.tab_width) +
                            " form feed " + std::to_string(b.form_feed));
    line("warning level",
         std::to_string(b.warning_level) + " verbose " + std::to_string(b.verbose));
    line("language", "portability " + std::to_string(b.portability) + " extensions " +
                         hex(b.lang_ext) + " kanji " + std::to_string(b.kanji_code) +
                         " promotion " + hex(b.promo_ext) + " flash " +
                         std::to_string(b.flash_table) + " b " + std::to_string(b.flag_26875));
    line("temporary", "'" + FIELD(b, tmp_dir) + "' '" + FIELD(b, tmp_base) + "'");
    line("device folder", "'" + FIELD(b, device_dir) + "'");
    line("banks", std::to_string(b.bank_count) + " words " + hex(b.bank_word0) + " " +
                      hex(b.bank_word1) + " " + hex(b.bank_word3) + " old spec " +
                      std::to_string(b.old_bank_spec));
    line("version", hex(b.version) + " object flags " + hex(b.object_flags));
    line("names",
         "long " + std::to_string(b.long_names) + " more info " + std::to_string(b.more_info));
    line("counts", std::to_string(b.error_count) + " errors " + std::to_string(b.warning_count) +
                       " warnings");
    return s;
}

// The fields that the option cross-checks change, on one line.
std::string brief_block(const CommData& b) {
    return "code bits " + hex(b.code_bits) + " model " + std::to_string(b.mem_model) + "/" +
           std::to_string(b.static_size) + " memory mode " + std::to_string(b.mem_mode) +
           " debug " + std::to_string(b.debug_opt) + "/" + std::to_string(b.debug_info_lvl) +
           " promotion " + hex(b.promo_ext) + " kanji " + std::to_string(b.kanji_code) + " fin " +
           std::to_string(b.fin_kind) + " banks " + std::to_string(b.bank_count) +
           " object flags " + hex(b.object_flags) + " warnings " + std::to_string(b.warning_count);
}

// A temporary record file and the object's temporary file, left open for the clean-up.
void leave_temp_files(CommData& own, CommData* caller) {
    char name[261];
    core::chgext(nullptr, "$12", name, sizeof name);
    std::FILE* rec = std::fopen(name, "w+b");
    if (rec == nullptr) core::ccabort();
    std::fputs("records", rec);
    core::settmpfmode(12, core::kTmpStreamOpen | core::kOwnerFront, rec);
    core::chgext(nullptr, "$02", name, sizeof name);
    std::FILE* obj = std::fopen(name, "wb");
    if (obj == nullptr) core::ccabort();
    std::fputs("partial object", obj);
    core::settmpfmode(2, core::kTmpStreamOpen, obj);
    own.obj_kind |= core::kOutTempExists;
    // Without this the driver's block would lack the kOutTempExists bit, and remove_temp_files
    // would pass over the $02 file.
    core::publish_block(own, caller);
    report("  left temporary files\n");
}

// Reached only when CCQ3V_TESTPASS_WAIT names the pass, so the busy variable has no effect on its
// own. If no signal ends the run, 300 sleeps of 0.1 s make 30 s and the pass then carries on
// normally.
void wait_for_signal(const char* pass, volatile std::uint32_t& flag) {
    if (named("CCQ3V_TESTPASS_BUSY", pass)) {
        // Raised before "busy" is reported, so a test that sends its signal on reading that word
        // finds the flag set.
        flag = 1;
        report("busy\n");
        ::usleep(1500 * 1000);
        flag = 0;
    }
    report("waiting\n");
    for (int i = 0; i < 300; ++i)
        ::usleep(100 * 1000);
}

// The output pass's object file: written under its temporary name, then moved into place.
void write_object(CommData& own, CommData* caller) {
    // An object that goes to no file, or has no name, leaves nothing to write.
    if ((own.obj_kind & core::kOutFile) == 0 || own.obj_name[0] == '\0') return;
    char tmp[261];
    core::chgext(nullptr, "$02", tmp, sizeof tmp);
    g_lofileflag = 1;
    std::FILE* f = std::fopen(tmp, "wb");
    g_lofileflag = 0;
    if (f == nullptr) core::ccabort();
    // The bit and the open stream are made known before the first byte is written, so an abort
    // from here on leaves a file that the clean-up can find.
    own.obj_kind |= core::kOutTempExists;
    core::settmpfmode(2, core::kTmpStreamOpen, f);
    core::publish_block(own, caller);
    std::fprintf(f, "test object of %s for %s\n", own.source_name, own.chip_name);
    std::fclose(f);
    // The stream is closed, so its entry must be emptied first thing; otherwise the clean-up would
    // close it a second time.
    core::settmpfmode(2, core::kTmpNone, nullptr);
    // On failure the bit is still set and the temporary file gets deleted. It is cleared and
    // published only once the file has its final name.
    if (core::filemv(tmp, own.obj_name, nullptr, 0) != 0) core::ccabort();
    own.obj_kind &= ~core::kOutTempExists;
    core::publish_block(own, caller);
}

// The order matters when several variables name the same pass: temporary files are left first, so
// that a wait, exception or abort after them exercises the clean-up. An exception or abort skips
// both the object file and msgshut.
void body(const char* pass, CommData& own, CommData* caller, volatile std::uint32_t& flag) {
    std::string head = std::string("pass ") + pass;
    core::msginit();
    if (std::strcmp(pass, "sa") == 0) {
        if (std::getenv("CCQ3V_TESTPASS_BRIEF"))
            report(head + ": " + brief_block(own) + "\n");
        else
            report(head + "\n" + dump_block(own));
        // Any value of this variable counts, even an empty one; the same goes for the brief
        // report.
        if (!std::getenv("CCQ3V_TESTPASS_NOCHIP")) {
            std::string chip = FIELD(own, chip_name);
            // A chip given as "abc" becomes target "ABC". The cast is needed because toupper is
            // undefined for negative char values.
            for (char& c : chip)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            (void)core::set_field(own.target_chip, chip);
            (void)core::set_field(own.device_version, "V1.00");
            // With no name from the command line chip_known keeps its value, and the driver's own
            // chip check decides.
            if (!chip.empty()) own.chip_known = 1;
        }
    } else {
        report(head + ": code bits " + hex(own.code_bits) + " model " +
               std::to_string(own.mem_model) + " width " + std::to_string(own.line_width) +
               " length " + std::to_string(own.page_length) + " errors " +
               std::to_string(own.error_count) + "\n");
    }
    if (named("CCQ3V_TESTPASS_TEMP", pass)) leave_temp_files(own, caller);
    if (named("CCQ3V_TESTPASS_WAIT", pass)) wait_for_signal(pass, flag);
    if (named("CCQ3V_TESTPASS_ERROR", pass)) core::error(105, 0, 0);
    if (named("CCQ3V_TESTPASS_THROW", pass)) throw std::runtime_error("test pass failure");
    if (named("CCQ3V_TESTPASS_ABORT", pass)) core::ccabort();
    if (std::strcmp(pass, "lo") == 0) write_object(own, caller);
    core::msgshut();
}

// Every pass name yields its own function with its own static block and caller pointer, so no pass
// sees what another left in its copy.
template <const char* Name, volatile std::uint32_t* Flag> int entry(CommData* block) {
    static CommData own;
    static CommData* caller = nullptr;
    return core::run_pass(block, own, caller, [&] { body(Name, own, caller, *Flag); });
}

// For passes without a flag in the table: wait_for_signal can set it like the others, but the
// driver never sees it.
volatile std::uint32_t g_noflag = 0;
// Named arrays, because a string literal cannot be a template argument.
constexpr char kSa[] = "sa", kXo[] = "xo", kCg[] = "cg", kCgs[] = "cgs", kPo[] = "po", kJo[] = "jo",
               kLo[] = "lo";

int plain_close(std::FILE* f) {
    return std::fclose(f);
}

} // namespace

PassTable test_pass_table() {
    PassTable t;
    t.sa = entry<kSa, &g_safileflag>;
    t.xo = entry<kXo, &g_xofileflag>;
    t.cg = entry<kCg, &g_noflag>;
    t.cgs = entry<kCgs, &g_noflag>;
    t.po = entry<kPo, &g_noflag>;
    t.jo = entry<kJo, &g_noflag>;
    t.lo = entry<kLo, &g_lofileflag>;
    t.safclose = plain_close;
    t.xofclose = plain_close;
    t.lofclose = plain_close;
    t.safileflag = &g_safileflag;
    t.xofileflag = &g_xofileflag;
    t.lofileflag = &g_lofileflag;
    return t;
}

} // namespace q3v::driver::testing
