// Structured-assembler sources: the header search for $PROCESSOR, then the translation with a
// small device (byte, word and bit registers of every access right).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "asm/utilities/preprocessor/device.h"
#include "asm/utilities/preprocessor/preprocessor.h"

namespace fm = q3v::formats;
namespace st = q3v::stq3v0;

namespace {

fm::SfrName sfr(const char* name, uint16_t addr, uint16_t kind, uint8_t rights, uint8_t flags = 0) {
    fm::SfrName s;
    s.name = name;
    s.address = addr;
    s.access_kind = kind;
    s.rights = rights;
    s.flags = flags;
    return s;
}

// Built on the first call and then shared by every input; the const reference keeps one run from
// changing what the next one sees.
const fm::DeviceFile& device() {
    static const fm::DeviceFile dev = [] {
        fm::DeviceFile d;
        fm::MemoryInfo m;
        m.kind = 0x18;
        m.low = 0xFE20;
        m.high = 0xFF1F;
        d.memory.push_back(m);
        // RSV and HID agree in kind (4) and rights (0x30), so only their flags, 0x40 and 0x10, set
        // them apart.
        d.sfrs = {sfr("P0", 0xFF00, 4, 0x33),       sfr("PM0", 0xFF20, 4, 0x33),
                  sfr("ADCR", 0xFF16, 4, 0x10),     sfr("TXS", 0xFF18, 4, 0x20),
                  sfr("TM0", 0xFF30, 8, 0x40),      sfr("CR00", 0xFF12, 8, 0xC0),
                  sfr("TMIF0", 0xFFE0, 1, 0x03),    sfr("RSV", 0xFFF8, 4, 0x30, 0x40),
                  sfr("HID", 0xFFF0, 4, 0x30, 0x10)};
        return d;
    }();
    return dev;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Opened once per process and left open, so repeated inputs do not use up file handles; both
    // reporters print to it.
    static std::FILE* sink = std::fopen("/dev/null", "w");
    st::Reporter rep;
    rep.set_console(sink);
    st::SymbolTable symbols;
    // An Abort here ends only the header search. The translation below still runs on the same
    // text, with its own reporter and symbol table, so nothing carries over.
    try {
        unsigned stop = 0, at = 0;
        (void)st::header_chip(text, symbols, rep, stop, at);
    } catch (const st::Abort&) {
    }

    st::Reporter rep2;
    rep2.set_console(sink);
    st::SymbolTable symbols2;
    st::Settings s;
    // The chip is fixed, not taken from the search above, so a text that names no processor is
    // translated too.
    s.chip = "Q3V0A12";
    s.chip_given = true;
    s.source = "t.src";
    try {
        st::enter_device_symbols(device(), symbols2, rep2);
        st::Preprocessor pp(s, symbols2, rep2);
        pp.set_chip(s.chip);
        // The low bit of the first byte picks the selector, and that byte stays part of the text:
        // 'A' (0x41) gives 2, 'B' (0x42) gives 0. The size test comes first, so empty input gives
        // 0 without reading data.
        pp.set_isa_selector(size > 0 && (data[0] & 1) ? 2 : 0);
        rep2.file = s.source;
        pp.translate(text, s.source);
        pp.finish();
        // Comes after finish() so that the error and warning state passed on includes what
        // finish() reports.
        pp.patch_diagnostics(rep2.errors() > 0, rep2.warned());
    } catch (const st::Abort&) {
    }
    return 0;
}
