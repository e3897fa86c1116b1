// Program flow of the linker: banner, options, temporaries, inputs, allocation, output.
#include "asm/linker/linker.h"

#include <csignal>
#include <cstdio>

#include "asm/linker/context.h"
#include "cmdline/conflict_check.h"
#include "platform/env.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "platform/signals.h"

namespace q3v::link {

// Both ways out of run_linker come through here: normal is true after a complete run and false
// after a FatalEnd, when neither module nor map is committed. The work files are closed before
// remove_all, because some systems refuse to delete an open file.
void Linker::cleanup(bool normal) {
    for (FILE* f : temp_streams)
        std::fclose(f);
    temp_streams.clear();
    temps.remove_all();
    bool want_module = opt.output.has_value();
    if (lmf.is_open()) {
        // For the module to stay, the run must have reached its end, an output name must be set,
        // and keep_module or the keep option must hold. Otherwise an opened module is abandoned,
        // even after a complete run.
        if (normal && want_module && (rep.keep_module || opt.keep)) {
            if (!lmf.commit())
                std::printf("RAQ3V0 error F3907: Can't write output file '%s'\n", lmf_name.c_str());
        } else {
            lmf.abandon();
        }
    }
    if (map_out.is_open()) {
        if (normal && (rep.keep_map || opt.keep))
            map_out.commit();
        else
            map_out.abandon();
    }
    // The error list is kept when a message was written to it, and ends with the
    // end-of-file byte, as every list of the tool set does.
    rep.out.close_error_list(rep.out.listed());
}

namespace {

bool on_interrupt(int) {
    platform::signal_safe_print("Program Aborted.\n");
    return false;
}

void run(Linker& l, int argc, char** argv) {
    std::printf("\n%s%s\n", kTitle, " [ 1 Jun 2006]");
    std::printf("   %s\n\n", "Linker for the Q3V/0 microcontroller family");
    std::fflush(stdout);
    l.init_names();
    // Negative aborts with exit code 2, zero ends with 0 before the temporary files are created,
    // and a positive value goes on. Both endings throw FatalEnd, so cleanup still runs.
    int r = l.parse_command_line(argc, argv);
    if (r < 0) {
        std::fputs("Program Aborted.\n", stdout);
        l.rep.exit_code = 2;
        throw FatalEnd{};
    }
    if (r == 0) {
        l.rep.exit_code = 0;
        throw FatalEnd{};
    }
    cmdline::start_run_files();
    for (const std::string* in : {&l.opt.param_file, &l.opt.directive_file})
        if (!in->empty()) cmdline::check_input(*in);
    if (l.opt.error_list) {
        l.note_output(*l.opt.error_list);
        if (!l.rep.out.open_error_list(*l.opt.error_list)) l.report(3, 904, {*l.opt.error_list});
    }
    // Temporary files.
    const std::string tdir = platform::temp_dir(l.opt.temp_dir);
    if (!l.temps.create(tdir, "LKXXXXXX"))
        l.report(3, 905, {platform::join_path(tdir, "LKXXXXXX")});
    for (unsigned n = 1; n <= 3; ++n) {
        FILE* f = l.temps.open_work(n);
        if (!f) l.report(3, 905, {l.temps.work_name(n)});
        l.temp_streams.push_back(f);
    }
    // Joins the arguments with single blanks and leaves out argv[0]. An argument with a blank
    // inside can't be told from two arguments afterwards.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) l.opt.command_text += ' ';
        l.opt.command_text += argv[i];
    }
    if (!l.opt.directive_file.empty()) {
        auto text = platform::read_file(l.opt.directive_file);
        if (!text) l.report(3, 902, {l.opt.directive_file});
        l.directive_text.assign(text->begin(), text->end());
    }
    l.read_inputs();
    // A MERGE directive names segments that come from the modules, so the directives can be parsed
    // only after read_inputs.
    if (!l.opt.directive_file.empty()) l.parse_directives();
    l.default_areas();
    l.abort_check();
    l.default_segments();
    l.areas_into_spaces();
    l.special_segments();
    l.default_memory_areas();
    l.allocate();
    l.option_bytes();
    l.number_output();
    if (l.opt.stack_area) l.make_stack_symbols();
    l.set_entry_address();
    if (l.opt.map) l.map_head();
    l.write_load_module();
    if (l.opt.map) l.map_tail();
}

} // namespace

int run_linker(int argc, char** argv) {
    // Stands outside the try block so that the handler can still reach its open files and exit
    // code after FatalEnd has unwound run.
    Linker l;
    platform::SignalSetup sig;
    sig.on_interrupt = on_interrupt;
    platform::install_signal_handlers(sig);
    try {
        run(l, argc, argv);
    } catch (const FatalEnd&) {
        std::fflush(stdout);
        l.cleanup(false);
        return l.rep.exit_code;
    }
    // Goes before the totals, so a failed commit is printed ahead of the closing summary.
    l.cleanup(true);
    if (l.rep.errors() || l.rep.warnings()) std::printf("\n");
    std::printf(" Target chip : %s\n Device file : %s\n\n", l.dev.chip_name.c_str(),
                l.dev.version_text.c_str());
    std::printf("Link complete, %5d error(s) and %5d warning(s) found.\n", l.rep.errors(),
                l.rep.warnings());
    std::fflush(stdout);
    return l.rep.exit_code;
}

} // namespace q3v::link
