#include "asm/utilities/objconv/converter.h"

#include <csignal>
#include <new>
#include <optional>

#include "formats/device_file.h"
#include "formats/device_search.h"
#include "formats/object_module.h"
#include "asm/utilities/objconv/device_info.h"
#include "asm/utilities/objconv/hex_output.h"
#include "asm/utilities/objconv/messages.h"
#include "asm/utilities/objconv/outputs.h"
#include "asm/utilities/objconv/symbol_file.h"
#include "cmdline/conflict_check.h"
#include "platform/open_file.h"
#include "platform/signals.h"

namespace q3v::objconv {

namespace f = formats;

namespace {

constexpr const char* kVersion = "W3.80  [19 May 2005]";
constexpr const char* kProgram = "OCQ3V0";

// 0 before the conversion, 1 during it, 2 inside the abort path.
volatile std::sig_atomic_t g_phase = 0;

bool on_interrupt(int) {
    if (g_phase == 1) {
        request_interrupt(); // the writers stop at the next record and take the abort path
        return true;
    }
    if (g_phase == 2) return true;
    platform::signal_safe_print("program aborted.\n");
    return false;
}

bool on_fault(int) {
    platform::signal_safe_print("RAQ3V0 error C4999: Object Converter internal error\n"
                                "program aborted.\n");
    return false;
}

bool symbol_table_fault(f::ObjectFault fault) {
    switch (fault) {
    case f::ObjectFault::BadStringTable:
    case f::ObjectFault::StringOutOfRange:
    case f::ObjectFault::UnterminatedString:
    case f::ObjectFault::BadAuxCount:
    case f::ObjectFault::BadSectionNumber:
    case f::ObjectFault::NoFileEntry:
        return true;
    default:
        return false;
    }
}

void check_interrupt() {
    if (interrupt_requested()) throw Aborted{};
}

struct Run {
    const Options& o;
    Reporter& rep;
    std::optional<OutputSet> outs;
    HexSettings hex;
    DeviceInfo dev;
    f::ObjectModule module;

    void fill_option() {
        hex.fill = o.fill;
        hex.fill_byte = o.fill_byte;
        if (!o.fill) return;
        if (o.fill_size == kNotGiven) {
            if (o.fill_start != kNotGiven)
                rep.report(Msg::F4016_FillStart, unsigned(o.fill_byte), unsigned(o.fill_start),
                           kProgram);
            return;
        }
        uint32_t start = o.fill_start == kNotGiven ? 0 : o.fill_start;
        if (uint64_t(start) + o.fill_size - 1 > 0xFFFFF)
            rep.report(Msg::F4016_FillRange, unsigned(o.fill_byte), unsigned(start),
                       unsigned(o.fill_size), kProgram);
    }

    void fill_range() {
        if (!o.fill) return;
        if (o.fill_size != kNotGiven) {
            uint32_t start = o.fill_start == kNotGiven ? 0 : o.fill_start;
            hex.fill_start = start;
            hex.fill_end = start + o.fill_size - 1;
            if (!dev.banked() && hex.fill_end > dev.rom_end)
                rep.report(Msg::F4016_FillRange, unsigned(o.fill_byte), unsigned(start),
                           unsigned(o.fill_size), kProgram);
            return;
        }
        if (dev.rom_start == dev.rom_end) rep.report(Msg::F4107);
        hex.fill_start = dev.rom_start;
        hex.fill_end = dev.default_fill_end();
    }

    // The files read against the outputs named so far (the error list); the hex and symbol
    // files are checked as they are opened.
    void note_input(const std::string& path) {
        if (auto c = cmdline::check_input(path)) rep.conflict(c->output, c->input);
    }

    void go() {
        cmdline::start_run_files();
        cmdline::check_input(o.param_file);
        if (auto c = cmdline::check_output(rep.error_list_name()))
            rep.conflict(c->output, c->input);
        fill_option();

        const char* input = o.input.c_str();
        std::optional<std::vector<uint8_t>> bytes = platform::read_file(o.input);
        if (!bytes) rep.report(Msg::F4900, input);
        note_input(o.input);
        const size_t heads = f::kFileHeaderSize + f::kOptionalHeadSize + f::kToolBlockSize;
        if (bytes->size() < heads) rep.report(Msg::F4902, input);
        f::FileHeader header;
        if (f::read_file_header(*bytes, header)) rep.report(Msg::F4101, input);
        platform::ByteReader r(std::span<const uint8_t>(*bytes).subspan(f::kFileHeaderSize));
        f::OptionalHeader optional = f::decode_optional_header(r, true);

        // The device file named in the load module.
        f::SearchInput where;
        where.name = optional.tool.device_file;
        if (!o.device_dir.empty()) where.option_dirs.push_back(o.device_dir);
        f::SearchResult found =
            f::find_device_file(f::device_search_order(f::DeviceTool::Converter), where);
        f::DeviceFile device;
        if (!found.found ||
            !f::load_device_file(found.path, f::device_read_spec(f::DeviceTool::Converter), device)
                 .ok())
            rep.report(Msg::F4902, where.name.c_str());
        note_input(found.path);
        dev = device_info(device);

        if (!header.linked()) rep.report(Msg::F4104, input);
        fill_range();

        // The symbol table matters only to the symbol files.
        f::ObjectReadOptions read;
        read.symbols = !o.symbol_name.empty();
        f::ObjectError err = f::read_object(*bytes, module, read);
        if (err) rep.report(symbol_table_fault(err.fault) ? Msg::F4106 : Msg::F4902, input);
        bytes.reset();
        check_interrupt();

        outs.emplace(rep, o.keep_banks);
        if (!o.hex_name.empty()) {
            hex.hex_name = o.hex_name;
            hex.format = o.format;
            hex.ascending = o.ascending;
            hex.split = o.split;
            hex.cpu_addresses = o.cpu_addresses;
            convert_hex(module, dev, hex, rep, *outs);
        }
        check_interrupt();
        if (!o.symbol_name.empty())
            write_symbol_files(module, dev.banked(), o.symbol_name, rep, *outs);
        check_interrupt();
    }
};

} // namespace

int convert(const Options& o, std::FILE* console) {
    Reporter rep(console);
    rep.set_error_list(o.error_list);
    Run run{o, rep, std::nullopt, {}, {}, {}};
    g_phase = 1;
    try {
        try {
            run.go();
        } catch (const std::bad_alloc&) {
            run.module = {};
            rep.report(Msg::F4105);
        }
        char line[160];
        rep.summary_line(" Target chip : " + run.dev.chip + "\n");
        rep.summary_line(" Device file : " + run.dev.version + "\n\n");
        std::snprintf(line, sizeof line,
                      "Object Conversion Complete,  %5d error(s) and %5d warning(s) found.\n",
                      rep.errors(), rep.warnings());
        rep.summary_line(line);
        if (run.outs) run.outs->finish();
        g_phase = 0;
        if (!rep.close_error_list()) return 2;
        return rep.errors() ? 1 : 0;
    } catch (const Aborted&) {
        g_phase = 2;
        if (run.outs) run.outs->abort();
        rep.aborted();
        g_phase = 0;
        return 2;
    }
}

int run(int argc, char** argv) {
    std::printf("\nQ3V/0 Series Object Converter %s\n\n", kVersion);
    std::fflush(stdout);
    platform::install_signal_handlers({on_interrupt, on_fault, 2, 2});
    Options o;
    switch (parse_options(argc, argv, o, stdout)) {
    case ParseResult::Done:
        return 0;
    case ParseResult::Failed:
        return 2;
    case ParseResult::Run:
        break;
    }
    int rc = convert(o, stdout);
    std::fflush(stdout);
    return rc;
}

} // namespace q3v::objconv
