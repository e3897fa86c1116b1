/*
 * Runs one compilation from the command line to an exit code. prepare_block fills the common block
 * in a fixed order, run passes it to the pass sequence and commits the outputs, and driver_main
 * turns a DriverAbort from either into its exit code, cleaning up on 2. Output moves are deferred
 * meanwhile, so that commit_outputs or discard_outputs settles them together. The signal handlers
 * receive no context and reach the same DriverState through g_state.
 */
#include "compiler/driver/driver.h"

#include "cmdline/file_names.h"
#include "compiler/core/output_commit.h"
#include "compiler/core/record_file.h"
#include "compiler/driver/cross_checks.h"
#include "compiler/driver/device_bank.h"
#include "compiler/driver/driver_state.h"
#include "compiler/driver/options.h"
#include "compiler/driver/pass_sequence.h"
#include "compiler/driver/run_files.h"
#include "compiler/driver/temp_base.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/env.h"
#include "platform/paths.h"
#include "platform/signals.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace q3v::driver {
namespace {

DriverState* g_state = nullptr;

// A null pointer means that the pass table supplies no such flag, which counts as no file
// operation running.
bool flag_set(const volatile std::uint32_t* flag) {
    return flag != nullptr && *flag != 0;
}

// Ctrl-C waits out no file operation: it is dropped while one runs, so no stream is left
// half written; otherwise the run ends through the abort path.
bool on_interrupt(int) {
    // Returning true drops the signal and lets the run go on; false lets it end. The state may be
    // null, as driver_main resets it before returning.
    const DriverState* d = g_state;
    if (core::commfileflag != 0) return true;
    if (d != nullptr && (flag_set(d->passes.safileflag) || flag_set(d->passes.xofileflag) ||
                         flag_set(d->passes.lofileflag)))
        return true;
    remove_temp_files_from_signal();
    core::discard_outputs();
    platform::signal_safe_print("Program aborted.\n");
    return false;
}

// Unlike on_interrupt, this does not look at the file flags: after a memory fault the run cannot
// go on until a file operation is done.
bool on_fault(int) {
    remove_temp_files_from_signal();
    core::discard_outputs();
    platform::signal_safe_print("[ ccq3v0<3042> illegal memory access] ");
    platform::signal_safe_print("CCQ3V0 error C0101: Internal error\n");
    platform::signal_safe_print("Program aborted.\n");
    return false;
}

void print_banner() {
    std::printf("\n");
    std::printf("%s %-6s C Compiler %s %s\n", "Q3V/0", "Series", "W3.70 ", "[ 1 Aug 2005]");
    std::printf("        Driver of the Q3V/0 C compiler passes\n");
}

} // namespace

void apply_name_mode(DriverState& d) {
    auto v = platform::get_env("CCQ3V_DOSFN");
    if (!v) {
        // With the variable unset, the second argument is 1 only on code page 932. Any value other
        // than ON or on leaves the mode as it was.
        cmdline::set_mode(1, platform::active_code_page() == 932 ? 1 : 0);
    } else if (*v == "ON" || *v == "on") {
        cmdline::set_mode(0, 1);
    }
    d.block.long_names = cmdline::filemode != 0 ? 1 : 0;
}

void init_block(DriverState& d) {
    core::CommData& b = d.block;
    // apply_name_mode has already set this field, so it is carried over the memset that clears the
    // rest of the block.
    std::uint8_t long_names = b.long_names;
    std::memset(&b, 0, sizeof b);
    b.stamp = core::kCommStamp;
    time_t now = platform::now();
    struct tm t = platform::broken_down(now);
    // These are raw struct tm values, with years from 1900 and months from 0: 1 August 2005 starts
    // 105, 7, 1.
    const int parts[6] = {t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
    for (int i = 0; i < 6; ++i)
        b.time_parts[i] = static_cast<std::uint32_t>(parts[i]);
    // Local time as seconds: at UTC+9, 32400 is added to the UTC count before the cut to 32 bits.
    b.time_stamp = static_cast<std::uint32_t>(now + t.tm_gmtoff);
    std::memcpy(b.prog_word, "CCQ3V0", 7);
    b.flag_26875 = 1;
    b.debug_info_lvl = 1;
    b.long_names = long_names;
    if (platform::get_env("CCQ3V_MOREINFO")) b.more_info = 1;
    if (platform::get_env("CCQ3V0_OLDBANKSPEC")) b.old_bank_spec = 1;
}

namespace {

void closing_report(const core::CommData& b) {
    if (b.verbose || b.error_count != 0 || b.warning_count != 0) std::printf("\n");
    std::printf(" Target chip : %s\n", std::string(core::field_text(b.target_chip)).c_str());
    std::printf(" Device file : %s\n\n", std::string(core::field_text(b.device_version)).c_str());
    std::printf("Compilation complete, %4u error(s) and %4u warning(s) found.\n", b.error_count,
                b.warning_count);
}

int run(DriverState& d, int argc, char** argv) {
    core::CommData& b = d.block;
    if (prepare_block(d, argc, argv) == 0) return 0;
    if (run_pass_sequence(d) != 0 || b.abort_flag != 0) throw DriverAbort{2};
    // Every output of the run, or none of them.
    if (const char* failed = core::commit_outputs()) c_abort(d, 901, failed);
    remove_temp_files(d);
    closing_report(b);
    std::fflush(stdout);
    // Counted errors that did not abort the run give 1, after the outputs have been committed and
    // the temporary files removed.
    return b.error_count != 0 ? 1 : 0;
}

} // namespace

int prepare_block(DriverState& d, int argc, char** argv) {
    core::CommData& b = d.block;
    set_command_text(d, argc, argv);
    int rc = analyse_command_line(d, argc, argv);
    if (rc == 0) return 0;
    if (rc < 0) throw DriverAbort{2};
    fill_block(d);
    cross_check_options(d);
    start_run_files();
    reserve_temp_base(d);
    read_device_bank(d);
    // Needs the bank_count just read. It may still change mem_model, code_bits and fin_kind, so
    // object_option_flags has to come after it.
    cross_check_banks(d);
    // The outputs in force against the files read so far; later inputs check themselves.
    check_run_files(d);
    b.version = core::kCompilerVersion;
    b.object_flags = object_option_flags(b);
    b.device_word4 = 0;
    return 1;
}

int driver_main(int argc, char** argv, const PassTable& passes, bool signal_handlers) {
    auto state = std::make_unique<DriverState>();
    DriverState& d = *state;
    d.passes = passes;
    g_state = &d;
    ::setenv("HOMEQ3V0", platform::program_dir().c_str(), 1);
    if (signal_handlers) {
        platform::SignalSetup signals;
        signals.on_interrupt = on_interrupt;
        signals.on_fault = on_fault;
        platform::install_signal_handlers(signals);
    }
    install_read_check();
    core::defer_output_moves(true);

    apply_name_mode(d);
    print_banner();
    init_block(d);

    int code = 2;
    try {
        code = run(d, argc, argv);
    } catch (const DriverAbort& a) {
        code = a.exit_code;
    } catch (const std::bad_alloc&) {
        // Printed directly, since c_abort would throw a new DriverAbort from inside this handler
        // and out of driver_main.
        std::printf("%s error %s\n", d.block.prog_word, driver_message_text(21));
        code = 2;
    }
    if (code == 2) {
        core::discard_outputs();
        remove_temp_files(d);
        std::printf("Program aborted.\n");
    }
    std::fflush(stdout);
    core::defer_output_moves(false);
    // Cleared before the DriverState is destroyed on return, so a late signal finds null and not a
    // dangling pointer.
    g_state = nullptr;
    return code;
}

} // namespace q3v::driver
