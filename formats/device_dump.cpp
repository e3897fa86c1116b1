// Stable text form of a device file, for q3vdump and golden tests.
#include <cstdio>
#include <sstream>

#include "formats/device_file.h"
#include "formats/dump.h"
#include "formats/interrupt_source.h"

namespace q3v::formats {

namespace {

struct KindLabel {
    uint16_t kind;
    const char* label;
};
constexpr KindLabel kKindLabels[] = {
    {mi::rom, "ROM"},
    {mi::ram, "RAM"},
    {mi::ixram, "IXRAM"},
    {mi::lram_a, "LRAM"},
    {mi::lram_b, "LRAM"},
    {mi::dspram_a, "DSPRAM"},
    {mi::dspram_b, "DSPRAM"},
    {mi::address_limit, "address limit"},
    {mi::reserved_ram, "reserved RAM"},
    {mi::sfr_area, "SFR area"},
    {mi::sfr_range, "SFR definition range"},
    {mi::callt, "callt table"},
    {mi::callf, "callf area"},
    {mi::saddr_low, "short direct area (start)"},
    {mi::saddr_high, "short direct area (end)"},
};

const char* kind_label(uint16_t k) {
    for (const auto& l : kKindLabels)
        if (l.kind == k) return l.label;
    return "";
}

const char* access_label(uint16_t k) {
    switch (k) {
    case kSfrBit:
        return "bit";
    case kSfrByte:
        return "byte";
    case kSfrWord:
        return "word";
    }
    return "?";
}

std::string fmt(const char* f, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, f, args...);
    return buf;
}

// Printable form of a text field: other bytes as \xNN.
std::string quoted(std::string_view s) {
    std::string o = "\"";
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            o += char(c);
        else
            o += fmt("\\x%02X", c);
    }
    return o + "\"";
}

const char* right_text(unsigned r) {
    static const char* const t[] = {"-", "r", "w", "rw"};
    return t[r & 3];
}

void dump_header(const ContainerHeader& h, std::ostream& out) {
    out << "Device file\n";
    out << fmt("  lead byte          %02XH\n", h.lead);
    out << "  banner             " << quoted(std::string_view(h.banner.data(), h.banner.size()))
        << "\n";
    out << fmt("  byte 24H           %02XH\n", h.zero);
    out << fmt("  format version     %04XH\n", h.format_version);
    out << fmt("  file version       %04XH (%s)\n", h.file_version, version_text(h).c_str());
    out << fmt("  version letter     %04XH\n", h.version_letter);
    out << fmt("  magic              %04XH\n", h.magic);
    out << fmt("  chip code          %04XH\n", h.chip_code);
    out << fmt("  common chip code   %04XH\n", h.common_code);
    out << fmt("  instruction set    %u (raq3v0.is%c)\n", h.isa_selector,
               char('0' + (h.isa_selector % 10)));
    out << "  device name        " << quoted(h.device_name) << "\n";
    out << "  chip name          " << quoted(h.chip_name) << "\n";
    out << fmt("  directory entries  %u\n", h.directory_count);
}

// "IF0L.3 (FFE0H)": a flag by the byte register that holds it, when the file names one.
std::string flag_text(const DeviceFile& d, uint16_t address, uint8_t bit) {
    for (const auto& s : d.sfrs)
        if (s.address == address && s.access_kind == kSfrByte)
            return fmt("%s.%u (%04XH)", s.name.c_str(), bit, address);
    return fmt("%04XH.%u", address, bit);
}

void dump_interrupts(const DeviceFile& d, std::ostream& o) {
    auto sources = interrupt_sources(d);
    if (sources.empty()) return;
    o << fmt("\nInterrupt sources (%zu)\n", sources.size());
    for (const auto& s : sources) {
        std::string line = fmt("  %-10s vector %04XH  %-8s", s.name.c_str(), s.vector,
                               interrupt_kind_name(s.kind));
        if (s.kind != InterruptKind::Reset)
            line += "  request " + flag_text(d, s.request_address, s.request_bit);
        if (s.kind == InterruptKind::Maskable)
            line += "  mask " + flag_text(d, s.mask_address, s.mask_bit);
        line.erase(line.find_last_not_of(' ') + 1);
        o << line << "\n";
    }
}

} // namespace

bool dump_device(std::span<const uint8_t> file, std::ostream& out, std::string& err) {
    DeviceFile d;
    DeviceReadResult r = parse_device_file(file, device_read_spec(DeviceTool::Dump), d);
    if (!r.ok()) {
        err = "not a readable device file: " + describe(r);
        return false;
    }
    Container c;
    open_container(file, ContainerKind::Device, 0, c);

    std::ostringstream o;
    dump_header(d.header, o);

    o << "\nDirectory\n";
    for (const auto& e : c.directory)
        o << fmt("  %-2s  count %5u  offset %08XH\n", tag_text(e.tag).c_str(), e.count, e.offset);

    if (!d.memory.empty()) {
        o << fmt("\nMI memory information (%zu)\n", d.memory.size());
        for (const auto& m : d.memory) {
            o << fmt("  kind %2u%s  %08XH - %08XH", m.kind_value(),
                     (m.kind & mi::flag) ? " flag" : "     ", m.low, m.high);
            if (*kind_label(m.kind_value())) o << "  " << kind_label(m.kind_value());
            o << "\n";
        }
    }
    if (!d.sfrs.empty()) {
        o << fmt("\nSN special function registers (%zu)\n", d.sfrs.size());
        for (const auto& s : d.sfrs) {
            o << fmt("  %-15s %04XH %-4s flags %02XH  bit=%-2s sel2=%-2s byte=%-2s word=%-2s "
                     "sel16=%-2s  bits %08XH %08XH",
                     s.name.c_str(), s.address, access_label(s.access_kind), s.flags,
                     right_text(s.rights), right_text(s.rights >> 2), right_text(s.rights >> 4),
                     right_text(s.rights >> 6), right_text(s.rights16), s.bit_rights_lo,
                     s.bit_rights_hi);
            if (s.hidden()) o << " hidden";
            if (s.debugger_reserved()) o << " reserved";
            o << "\n";
        }
    }
    if (!d.values.empty()) {
        o << fmt("\nVN named values (%zu)\n", d.values.size());
        for (const auto& v : d.values)
            o << fmt("  %-15s %04XH %04XH %04XH %04XH\n", v.name.c_str(), v.words[0], v.words[1],
                     v.words[2], v.words[3]);
        o << "  security ID " << (d.has_security_id() ? "yes" : "no") << ", option bytes "
          << (d.has_option_bytes() ? "yes" : "no") << "\n";
        dump_interrupts(d, o);
    }
    if (!d.banks.empty()) {
        o << fmt("\nBS banks (%zu)\n", d.banks.size());
        for (const auto& b : d.banks)
            o << fmt("  window %08XH - %08XH  n %u (%u banks)  last end %08XH\n", b.window_start,
                     b.window_end, b.n(), b.bank_count(), b.last_end);
    }
    if (!d.option_bytes.empty()) {
        o << fmt("\nCG option bytes (%zu)\n", d.option_bytes.size());
        for (const auto& g : d.option_bytes) {
            o << fmt("  head %08XH  words %08XH %08XH %08XH\n", g.head, g.bytes01, g.bytes23,
                     g.byte4);
            const uint32_t w[3] = {g.bytes01, g.bytes23, g.byte4};
            for (unsigned i = 0; i < 5; ++i) {
                uint32_t word = w[i / 2];
                unsigned hi = i % 2;
                bool defined = ((word >> (16 + 8 * hi)) & 0xFF) != 0;
                o << fmt("    option byte %u  %02XH%s\n", i, (word >> (8 * hi)) & 0xFF,
                         defined ? "" : " (not defined)");
            }
        }
    }
    if (!d.debug.empty()) {
        o << fmt("\nEV debug (%zu)\n", d.debug.size());
        for (const auto& e : d.debug) {
            o << " ";
            for (uint8_t b : e.bytes)
                o << fmt(" %02X", b);
            o << (e.on_chip_debug() ? "  on-chip debug\n" : "\n");
        }
    }
    for (const auto& x : d.others)
        o << fmt("\n%s (not interpreted): %u records at %08XH\n", tag_text(x.tag).c_str(), x.count,
                 x.offset);
    out << o.str();
    return true;
}

} // namespace q3v::formats
