#include <sys/stat.h>

#include <cstdio>
#include <new>
#include <optional>

#include "asm/utilities/listconv/list_rewrite.h"
#include "asm/utilities/listconv/listconv.h"
#include "asm/utilities/listconv/messages.h"
#include "asm/utilities/listconv/modules.h"
#include "asm/utilities/listconv/options.h"
#include "cmdline/conflict_check.h"
#include "platform/open_file.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/signals.h"

namespace q3v::listconv {

namespace {

constexpr const char* kBanner[] = {
    "\nList Conversion Program for RAQ3V/0 ", "W3.80  ", "[ 1 Mar 2006]\n",
    "   Absolute lists from assemble lists and load modules\n", "\n"};

bool on_interrupt(int) {
    // The default path that follows removes every output still being written.
    platform::signal_safe_print("\nProgram aborted.\n");
    return false;
}

bool on_fault(int) {
    platform::signal_safe_print("RAQ3V0 error C6999: Internal error\nProgram aborted.\n");
    return false;
}

std::optional<struct timespec> modified(const std::string& name) {
    struct stat st;
    if (::stat(name.c_str(), &st) != 0) return std::nullopt;
    return st.st_mtim;
}

bool newer(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

struct Run {
    const Options& o;
    Reporter& rep;
    platform::OutputFile output;
    std::FILE* list = nullptr;

    ~Run() {
        if (list) std::fclose(list);
    }

    struct timespec time_of(const std::string& name) {
        std::optional<struct timespec> t = modified(name);
        if (!t) rep.report(Msg::OpenError, name.c_str());
        return *t;
    }

    std::vector<uint8_t> read(const std::string& name) {
        std::optional<std::vector<uint8_t>> b = platform::read_file(name);
        if (!b) rep.report(Msg::OpenError, name.c_str());
        return std::move(*b);
    }

    void go() {
        cmdline::start_run_files();
        for (const std::string* in : {&o.param_file, &o.list, &o.object, &o.load})
            cmdline::check_input(*in);
        for (const std::string* out : {&o.output, &o.error_list})
            if (auto c = cmdline::check_output(*out))
                rep.report(Msg::Conflict, c->output.c_str(), c->input.c_str());
        if (!o.error_list.empty()) rep.open_error_list(o.error_list);
        list = std::fopen(o.list.c_str(), "rb");
        if (!list) rep.report(Msg::OpenError, o.list.c_str());

        const struct timespec lmf_time = time_of(o.load);
        if (newer(time_of(o.object), lmf_time))
            rep.report(Msg::LmfOlderThanRel, o.load.c_str(), o.object.c_str());

        Program program;
        std::vector<uint8_t> rel = read(o.object);
        std::vector<uint8_t> lmf = read(o.load);
        read_modules(rel, o.object, lmf, o.load, program, rep);

        rep.progress("Pass1: start");
        match_sections(program, rep);
        rep.progress("\n");

        if (newer(time_of(o.list), lmf_time))
            rep.report(Msg::LmfOlderThanPrn, o.load.c_str(), o.list.c_str());

        if (!output.open(o.output)) rep.report(Msg::OpenError, o.output.c_str());

        rep.progress("Pass2: start");
        ListReader reader(list);
        convert_list(reader, output.stream(), program, rep, o.list);
        rep.progress("\n");

        if (platform::device_kind(o.output) == platform::Device::none)
            std::fputc(0x1A, output.stream());
        if (!output.commit()) rep.report(Msg::WriteError, o.output.c_str());
        rep.progress("\nConversion complete.\n");
        rep.finish();
    }
};

} // namespace

int run(int argc, char** argv) {
    for (const char* line : kBanner)
        std::fputs(line, stdout);
    std::fflush(stdout);
    platform::SignalSetup sig;
    sig.on_interrupt = on_interrupt;
    sig.on_fault = on_fault;
    sig.interrupt_exit_code = 2;
    sig.fault_exit_code = 2;
    platform::install_signal_handlers(sig);

    Options o;
    switch (parse_options(argc, argv, o)) {
    case ParseResult::Done:
        return 0;
    case ParseResult::Failed:
        return 2;
    case ParseResult::Run:
        break;
    }

    Reporter rep;
    Run r{o, rep, {}, nullptr};
    try {
        try {
            r.go();
        } catch (const std::bad_alloc&) {
            rep.report(Msg::NoMemory);
        }
    } catch (const Aborted&) {
        r.output.abandon();
        rep.aborted();
        return 2;
    }
    return 0;
}

} // namespace q3v::listconv
