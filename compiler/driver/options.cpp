/*
 * Runs the command-line analyser and carries its results into the common data block that the
 * passes receive. analyse_command_line must come first: it points the table's records at d.opt and
 * keeps the analyser that fill_block and report_command_error use. fill_block then needs the
 * command text already stored, since it may append the optimisation letters taken from the
 * environment. Within it the order matters: letters are checked before use, and the model is set
 * before the code bits, which the letter functions then modify.
 */
#include "compiler/driver/options.h"

#include "cmdline/comline.h"
#include "cmdline/file_names.h"
#include "compiler/driver/driver_options.h"
#include "compiler/driver/letters.h"
#include "platform/env.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace q3v::driver {
namespace {

using namespace q3v::cmdline;

constexpr const char* kDefaultOptimize = "cjlvw";
constexpr std::size_t kDefaultOptimizeMax = 89;

// The analyser and its table live for the whole run: the values point into it.
struct Analysis {
    std::vector<Option> table = driver_table();
    std::unique_ptr<Analyser> analyser;
};
// Null until analyse_command_line has run; the functions that use it do not test it.
Analysis* g_analysis = nullptr;

const char* text_or_empty(const char* p) {
    return p != nullptr ? p : "";
}

// A missing or empty value passes, since an option without letters has nothing to refuse. A
// refused one raises message 16 with the option's name and the whole text.
void check_letters(DriverState& d, LetterOption option, const char* name, const char* text) {
    if (text == nullptr || *text == '\0') return;
    if (!parse_letters(option, text)) c_abort(d, 16, name, text);
}

// A refused text becomes an empty list here, so it would have no effect and give no message;
// check_letters has to run earlier.
std::vector<Letter> letters_of(LetterOption option, const char* text) {
    return parse_letters(option, text_or_empty(text)).value_or(std::vector<Letter>{});
}

// True when the option named an output. The block is packed, so the caller assigns the
// output's kind itself instead of handing out a reference to a misaligned field.
bool store_output(DriverState& d, char (&field)[261], const char* name, const char* option) {
    if (name == nullptr || *name == '\0') return false;
    store_field(d, field, name, option);
    return true;
}

} // namespace

void report_command_error(DriverState&, int code, const char* text) {
    g_analysis->analyser->cl_errbox(code, -1, text);
    std::fflush(stdout);
    throw DriverAbort{2};
}

// The console is compared as an exact value before the device bit is tested, so it is not reported
// as a plain device. A negative kind counts as a file; without the k >= 0 test its sign bits could
// look like the device flag.
std::uint32_t output_kind(const char* name) {
    if (name == nullptr || *name == '\0') return core::kOutNone;
    int k = f_getkind(name);
    if (k == KIND_CON) return core::kOutConsole;
    if (k >= 0 && (k & KIND_DEVICE) != 0) return core::kOutDevice;
    return core::kOutFile;
}

void set_command_text(DriverState& d, int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
        // Reaching the field's size is already too long, because the terminator needs a byte.
        // Testing after each argument lets message 15 name the one that went over.
        if (text.size() >= sizeof d.block.cmdline) c_abort(d, 15, "", argv[i]);
    }
    store_field(d, d.block.cmdline, text, "");
}

int analyse_command_line(DriverState& d, int argc, char** argv) {
    static Analysis analysis;
    analysis = Analysis{};
    g_analysis = &analysis;
    OptionValues& o = d.opt;
    // Entries follow the DriverOption order exactly. DO_D and DO_NU share one array. A nullptr
    // marks a record without a variable here; DO_SM is one of these, and fill_block reads it from
    // the analyser instead.
    void* results[] = {
        &o.pmf,  &o.chip, &o.obj,  nullptr, &o.R,    nullptr, &o.Q,    nullptr, &o.G,    nullptr,
        &o.P,    nullptr, &o.K,    nullptr, o.D,     o.D,     nullptr, nullptr, o.I,     &o.A,
        nullptr, &o.SA,   nullptr, &o.E,    nullptr, &o.SE,   nullptr, &o.X,    nullptr, &o.LW,
        &o.LL,   &o.LT,   &o.LF,   nullptr, &o.W,    &o.V,    nullptr, &o.T,    &o.help, &o.Z,
        nullptr, &o.Y,    &o.help, &o.help, &o.LI,   nullptr, nullptr, &o.MF,   &o.input};
    // Catches a missing or extra entry, but not two entries in the wrong order.
    static_assert(std::size(results) == DO_INPUT + 1);
    for (std::size_t i = 0; i < std::size(results); ++i)
        analysis.table[i].result = results[i];
    Config config{analysis.table, driver_texts, cl_etable, stdout, stdin, {}};
    analysis.analyser = std::make_unique<Analyser>(config);
    int rc = analysis.analyser->comline(argc, argv, 0);
    std::fflush(stdout);
    return rc;
}

void fill_block(DriverState& d) {
    core::CommData& b = d.block;
    OptionValues& o = d.opt;
    Analyser& an = *g_analysis->analyser;

    // Device directory; default optimisation letters from the environment.
    store_field(d, b.device_dir, text_or_empty(o.Y), "-Y");
    d.q_letters = text_or_empty(o.Q);
    // Only a defaulted -Q may be replaced from the environment; letters given on the command line
    // win.
    d.q_default = an.record(DO_Q).state == ST_DEFSTORED;
    if (d.q_default) {
        auto env = platform::get_env("CCQ3V_DEFAULT_OPTIMIZE");
        if (env && env->size() > kDefaultOptimizeMax) {
            std::printf("CCQ3V_DEFAULT_OPTIMIZE is too long.\n");
            c_abort(d, 101);
        }
        // The command text grows only when the letters differ from the built-in default: "w2"
        // appends " -qw2", while "cjlvw" appends nothing.
        if (env && !env->empty() && *env != kDefaultOptimize) {
            d.q_letters = *env;
            std::string text(core::field_text(b.cmdline));
            text += " -q" + d.q_letters;
            store_field(d, b.cmdline, text, "");
        }
    }

    // Letters are checked before any of them takes effect.
    check_letters(d, LetterOption::Q, "-Q", d.q_letters.c_str());
    check_letters(d, LetterOption::R, "-R", o.R);
    check_letters(d, LetterOption::K, "-K", o.K);
    check_letters(d, LetterOption::Z, "-Z", o.Z);

    // Names.
    store_field(d, b.param_file, text_or_empty(o.pmf), "-F");
    // -C without a chip leaves it to the source; no -C at all is an error.
    if (an.record(DO_C).offset < 0) c_abort(d, 24);
    store_field(d, b.chip_name, text_or_empty(o.chip), "-C");
    if (o.input == nullptr || *o.input == '\0') c_abort(d, 1);
    store_field(d, b.source_name, o.input, "");
    if (o.obj != nullptr && *o.obj != '\0') {
        store_field(d, b.obj_name, o.obj, "-O");
        b.obj_kind = output_kind(o.obj);
    }
    if (store_output(d, b.pp_name, o.P, "-P")) b.pp_kind = output_kind(o.P);
    if (o.SA != nullptr && *o.SA != '\0') {
        if (store_output(d, b.asm_name, o.SA, "-SA")) b.asm_kind = output_kind(o.SA);
        b.asm_mode = o.LI ? 2 : 1;
    }
    // Handled after -SA and writing the same name, kind and mode, so -A wins if both values are
    // present.
    if (o.A != nullptr && *o.A != '\0') {
        if (store_output(d, b.asm_name, o.A, "-A")) b.asm_kind = output_kind(o.A);
        b.asm_mode = 0;
    }
    if (store_output(d, b.ecc_name, o.E, "-E")) b.ecc_kind = output_kind(o.E);
    if (store_output(d, b.cer_name, o.SE, "-SE")) b.cer_kind = output_kind(o.SE);
    if (store_output(d, b.xref_name, o.X, "-X")) b.xref_kind = output_kind(o.X);

    // Model.
    const Option& sm = an.record(DO_SM);
    // -SM selects the static model even without a number; the size is then 0.
    if (sm.offset >= 0 && sm.state != ST_NONE) {
        int32_t size = 0;
        std::string v = an.value_text(DO_SM);
        if (!v.empty() && cl_atold(v.c_str(), &size) != 0) c_abort(d, 101);
        b.mem_model = 2;
        b.static_size = static_cast<std::uint16_t>(size);
    } else {
        b.mem_model = 1;
        b.static_size = 0;
    }
    // Must come before apply_r, where the letter c clears bit 0 of this value.
    b.reg_flags = 15;

    // Function-information file.
    if (o.MF != nullptr && *o.MF != '\0') {
        if (b.old_bank_spec) {
            c_abort(d, 56);
        } else {
            store_field(d, b.fin_name, o.MF, "-MF");
            b.fin_kind = 1;
        }
    }

    // Code bits, debug level.
    b.code_bits = b.mem_model == 2 ? 0x1 : 0x201;
    apply_q(d, letters_of(LetterOption::Q, d.q_letters.c_str()));
    apply_r(d, letters_of(LetterOption::R, o.R));
    // ST_NSTORED gives level 0 whatever o.G holds. Otherwise a G of 1 gives level 3 and any other
    // value level 1.
    if (an.record(DO_G).state == ST_NSTORED)
        b.debug_level = 0;
    else
        b.debug_level = o.G == 1 ? 3 : 1;
    // Can only be tested after apply_q, which records the letter m.
    if (d.given.Qm && b.chip_name[0] == '\0') c_abort(d, 24);

    // Lists, macros, include folders, list format, -Z.
    b.pp_bits = k_bits(letters_of(LetterOption::K, o.K));
    b.macro_count = 0;
    // Empty slots are skipped and the rest closed up: values in slots 0 and 2 go to macros[0] and
    // macros[1], with a count of 2.
    for (const char* m : o.D) {
        if (m == nullptr || *m == '\0') continue;
        store_field(d, b.macros[b.macro_count], m, "-D");
        ++b.macro_count;
    }
    b.include_count = 0;
    for (const char* dir : o.I) {
        if (dir == nullptr || *dir == '\0') continue;
        store_field(d, b.include_dirs[b.include_count], dir, "-I");
        ++b.include_count;
    }
    b.line_width = static_cast<std::uint32_t>(o.LW);
    b.page_length = static_cast<std::uint32_t>(o.LL);
    b.tab_width = static_cast<std::uint32_t>(o.LT);
    b.form_feed = o.LF ? 1 : 0;
    b.warning_level = static_cast<std::uint8_t>(o.W);
    b.verbose = o.V ? 1 : 0;
    d.given.Z = text_or_empty(o.Z);
    // Runs last because -Zd rounds the static size set above and -Zr adds to the finished code
    // bits.
    apply_z(d, letters_of(LetterOption::Z, o.Z));
}

} // namespace q3v::driver
