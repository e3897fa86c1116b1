// The run of stq3v0: command line, files, device file, translation and the closing lines.
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "asm/utilities/preprocessor/device.h"
#include "asm/utilities/preprocessor/options.h"
#include "asm/utilities/preprocessor/preprocessor.h"
#include "cmdline/conflict_check.h"
#include "platform/open_file.h"
#include "platform/output_file.h"
#include "platform/signals.h"

namespace q3v::stq3v0 {

namespace {

constexpr const char* kVersion = "W3.80  [27 Aug 2004]";

// Runs in signal context, where stdio is not async-signal-safe, so the text goes out through the
// platform's own print call.
bool on_fault(int) {
    platform::signal_safe_print("\nProgram aborted.\n");
    return false;
}

// Only what this run began is removed: files of an earlier run at those names stay.
struct Files {
    platform::OutputFile output, error_list;

    void remove_all() {
        output.abandon();
        error_list.abandon();
    }
};

// Common end of a failed run, reached from the command line check and from both catch handlers.
// With kNoMsg only the closing text is printed. The reporter is detached before remove_all, so
// that it does not keep a stream belonging to an abandoned file. The result 2 is the exit code of
// an aborted run.
int abort_run(Reporter& rep, Files& files, const Abort& a) {
    if (a.index != kNoMsg) rep.print(a.index, a.extra);
    rep.set_error_list(nullptr);
    files.remove_all();
    std::fputs("\nProgram aborted.\n", stdout);
    std::fflush(stdout);
    return 2;
}

} // namespace

int run(int argc, char** argv) {
    std::printf("\nStructured assembler preprocessor for RAQ3V/0 %s\n", kVersion);
    std::fflush(stdout);
    // Ctrl-C takes the default path: the unfinished outputs (registered temporaries) are
    // removed, files of an earlier run stay as they were, and the run ends silently with 2.
    platform::SignalSetup sig;
    sig.on_fault = on_fault;
    platform::install_signal_handlers(sig);

    // These are declared outside the try block because the catch handlers still need rep and
    // files.
    Settings s;
    Reporter rep;
    Files files;
    int r = parse_command_line(argc, argv, s);
    // Zero ends the run at once with exit code 0, a positive value aborts it with 2, and a
    // negative value lets it go on.
    if (r == 0) return 0;
    if (r > 0) return abort_run(rep, files, Abort{kNoMsg, ""});
    try {
        SymbolTable symbols;
        if (!valid_suffix(s.suffix)) throw Abort{F1104, ""};
        // The inputs are made known before the output names are checked, and both steps come
        // before the first open. A name that clashes is therefore refused while no output has been
        // touched.
        cmdline::start_run_files();
        cmdline::check_input(s.source);
        cmdline::check_input(s.param_file);
        for (const std::string* out : {&s.output, &s.error_list})
            if (auto c = cmdline::check_output(*out))
                throw Abort{F1008, conflict_names(c->output, c->input)};
        if (!files.output.open(s.output)) throw Abort{F1101, s.output};
        if (!files.error_list.open(s.error_list)) throw Abort{F1101, s.error_list};
        rep.set_error_list(files.error_list.stream());
        auto data = platform::read_file(s.source);
        if (!data) throw Abort{F1101, s.source};
        std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
        rep.file = s.source;

        // The chip: -c, else the source's $PROCESSOR.
        std::string chip = s.chip;
        if (!s.chip_given) {
            unsigned stop = 0, at = 0;
            // Two lines come back: stop is the position reported when no chip is found, and at is
            // the position for messages while the device is loaded.
            chip = header_chip(text, symbols, rep, stop, at);
            if (chip.empty()) {
                rep.line = stop;
                throw Abort{F1107, ""};
            }
            rep.line = at;
        }
        DeviceInfo dev = load_device(chip, s.chip_given, s.device_dirs, symbols, rep);
        // The device path is known only after load_device, when the outputs are already open, so
        // it is checked here as a late input.
        if (auto c = cmdline::check_input(dev.path))
            throw Abort{F1008, conflict_names(c->output, c->input)};
        // A define may replace an earlier define but not a symbol of another kind. The count rises
        // only for a new name, so giving X twice adds one to symbols.defines.
        for (const auto& [name, value] : s.defines) {
            const Symbol* old = symbols.find(name);
            if (name.empty() || !is_name_start(static_cast<unsigned char>(name[0])) ||
                (old && old->code != code::define))
                throw Abort{F1105, ""};
            Symbol d;
            d.code = code::define;
            d.text = value;
            if (!old) ++symbols.defines;
            symbols.put(name, d);
        }
        std::fputs("start", stdout);
        std::fflush(stdout);

        Preprocessor pp(s, symbols, rep);
        pp.set_chip(chip);
        pp.set_isa_selector(dev.isa_selector);
        rep.line = 0;
        pp.translate(text, s.source);
        pp.finish();

        std::fputs("\n\n", stdout);
        // This is a reference to the preprocessor's own buffer, so the closing lines are already
        // in it when patch_diagnostics runs. That call has to stay ahead of fwrite for its changes
        // to reach the file.
        std::string& out = pp.output();
        out += "\n";
        out += "; Target chip : " + dev.device_name + "\n";
        out += "; Device file : " + dev.version + "\n";
        std::printf(" Target chip : %s\n Device file : %s\n", dev.device_name.c_str(),
                    dev.version.c_str());
        pp.patch_diagnostics(rep.errors() > 0, rep.warned());
        std::FILE* os = files.output.stream();
        if (std::fwrite(out.data(), 1, out.size(), os) != out.size()) throw Abort{F1101, s.output};
        std::printf("\nConversion complete, %u error(s) found.\n", rep.errors());
        std::fprintf(files.error_list.stream(), "Conversion complete, %u error(s) found.\n",
                     rep.errors());
        std::fflush(stdout);
        // Detached because both outcomes below finish with the list file while rep is still in
        // use.
        rep.set_error_list(nullptr);
        // With errors and no keep_output the result is dropped, and unlink also removes what an
        // earlier run left at that name. An abort differs: it leaves such a file alone.
        if (rep.errors() == 0 || s.keep_output) {
            if (!files.output.commit()) throw Abort{F1101, s.output};
        } else {
            files.output.abandon();
            ::unlink(s.output.c_str());
        }
        // A single warning is enough to keep the list. With neither errors nor warnings, a list
        // from an earlier run goes too.
        if (rep.errors() > 0 || rep.warned()) {
            // Ends with the end-of-file byte, as every list of the tool set does.
            std::fputc(0x1A, files.error_list.stream());
            if (!files.error_list.commit()) throw Abort{F1101, s.error_list};
        } else {
            files.error_list.abandon();
            ::unlink(s.error_list.c_str());
        }
        // Warnings alone still give 0.
        return rep.errors() > 0 ? 1 : 0;
    } catch (const Abort& a) {
        return abort_run(rep, files, a);
    } catch (const std::bad_alloc&) {
        return abort_run(rep, files, Abort{C1112, ""});
    }
}

} // namespace q3v::stq3v0
