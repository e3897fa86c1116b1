/*
 * Passes the names in the driver's block to the cmdline conflict checks and turns a clash into the
 * end of the run. start_run_files comes first, as the later checks compare against the list it
 * starts. The driver's own checks end in refuse, while a pass gets the message text back through
 * the installed hook.
 */
#include "compiler/driver/run_files.h"

#include "cmdline/comline.h"
#include "cmdline/conflict_check.h"
#include "compiler/core/read_check.h"
#include "compiler/driver/options.h"

#include <optional>

namespace q3v::driver {
namespace {

void refuse(DriverState& d, const std::optional<cmdline::Conflict>& c) {
    if (c) report_command_error(d, cmdline::E_CONFLICT, c->text().c_str());
}

// The text a pass's message 8 shows; kept until the next check.
std::string g_pass_conflict;

// A descriptor of 0 or more checks the file already open, a negative one goes by name. Null means
// no clash.
const char* pass_check(int fd, const char* name) {
    std::optional<cmdline::Conflict> c =
        fd >= 0 ? cmdline::check_input(fd, name) : cmdline::check_input(name);
    if (!c) return nullptr;
    g_pass_conflict = c->text();
    return g_pass_conflict.c_str();
}

} // namespace

void check_run_files(DriverState& d) {
    const core::CommData& b = d.block;
    refuse(d, cmdline::check_input(core::field_text(b.source_name)));
    if (b.param_file[0] != '\0') refuse(d, cmdline::check_input(core::field_text(b.param_file)));
    using core::field_text;
    const std::string_view outputs[] = {field_text(b.obj_name), field_text(b.pp_name),
                                        field_text(b.asm_name), field_text(b.ecc_name),
                                        field_text(b.cer_name), field_text(b.xref_name),
                                        field_text(b.fin_name)};
    // An empty name is an output that was not asked for.
    for (std::string_view name : outputs)
        if (!name.empty()) refuse(d, cmdline::check_output(name));
}

void start_run_files() {
    cmdline::start_run_files();
}

void check_read_file(DriverState& d, const std::string& path) {
    refuse(d, cmdline::check_input(path));
}

void install_read_check() {
    core::set_read_check(pass_check);
}

} // namespace q3v::driver
