// q3vsim: runs a hex file or load module on a simulated chip for the tests.
//
//   q3vsim -d DEVICE [--isa TABLE] [--steps N] [--start ADDR] [--regs] [--trace]
//          [--irq NAME@STEP]... [--dump ADDR,LEN]... [--expect ADDR=HEXBYTES]...
//          FILE.hex|FILE.lmf...
//
// Exit codes: 0 the program stopped at HALT or STOP and every check held; 1 a check
// failed, the run stopped on an error, or a file could not be read; 2 command line.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formats/object_module.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "tools/sim/loader.h"

namespace {

using namespace q3v;
using namespace q3v::sim;

constexpr const char* kProg = "q3vsim";

// Goes to stderr when usage() reports a command-line error, and to stdout ahead of kHelp for
// --help.
constexpr const char* kUsage =
    "usage: q3vsim -d DEVICE [--isa TABLE] [--steps N] [--start ADDR] [--regs] [--trace]\n"
    "       [--irq NAME@STEP]... [--analog ANIn=VALUE]... [--uart] [--uart-rx BYTE@STEP]...\n"
    "       [--pwm] [--lcd] [--dump ADDR,LEN]... [--expect ADDR=HEXBYTES]...\n"
    "       FILE.hex|FILE.lmf...\n";

// The default of 1000000 steps and the table name q3v0.isa are spelled out again in main, so a
// change there has to be made here as well.
constexpr const char* kHelp =
    "\n"
    "Runs hex files or a load module on a simulated Q3V0 chip from its reset vector (or\n"
    "--start) until HALT or STOP, then prints where it stopped. The hex files of one banked\n"
    "program are loaded together.\n"
    "\n"
    "  -d DEVICE          chip name (q3v0a12), device file name, or path of a device file;\n"
    "                     names are looked up in ../dev beside the program\n"
    "  --isa TABLE        instruction-set table (default: q3v0.isa beside the program)\n"
    "  --steps N          stop with an error after N instructions (default 1000000)\n"
    "  --start ADDR       start address in place of the reset vector at 0000H\n"
    "  --regs             print the registers at the end\n"
    "  --trace            print each instruction before it runs\n"
    "  --irq NAME@STEP    request the interrupt source NAME once STEP instructions have run\n"
    "  --analog ANIn=V    the A/D converter's input n (0-3) holds V (0-255) for the run\n"
    "  --uart             print the bytes the program wrote to TXS after the run, then each\n"
    "                     with the instructions run before its write\n"
    "  --uart-rx BYTE@STEP  the byte arrives in RXB with an INTSR request once STEP\n"
    "                     instructions have run (in the order of the --irq requests)\n"
    "  --pwm              print each setting of timer 5's PWM output after the run\n"
    "  --lcd              print what the character display on P12.0 (data) and P12.1\n"
    "                     (clock) shows after each change, after the run\n"
    "  --dump ADDR,LEN    print LEN bytes of memory from ADDR at the end\n"
    "  --expect ADDR=HEX  check that memory from ADDR holds the bytes HEX at the end\n"
    "  -h, --help         this help\n"
    "\n"
    "Numbers are decimal, 0x... or ...H. Exit code: 0 stopped at HALT or STOP and every\n"
    "check held; 1 a check failed, the run stopped on an error or a file could not be read;\n"
    "2 a command-line error.\n";

// Returns the exit code for command-line errors, so main can write "return usage(...)". An empty
// reason prints the usage text alone.
int usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "%s: %s\n", kProg, why.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

// Counterpart of usage() for files that cannot be read or loaded: it returns 1 and leaves out the
// usage text.
int fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", kProg, why.c_str());
    return 1;
}

// Decimal, 0x... or ...H, at most max.
bool parse_number(std::string_view s, uint64_t max, uint64_t& out) {
    // The prefix is tried before the suffix, and one of them at most is removed: "0x1F" gives 31
    // and "100H" gives 256, while "0x10H" fails because H is then no digit. Without either mark
    // the digits are decimal, so "1F" fails.
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    } else if (s.size() > 1 && (s.back() == 'h' || s.back() == 'H')) {
        base = 16;
        s.remove_suffix(1);
    }
    // Callers pass the text beside a separator, which may be empty, as in ",16" for --dump.
    // Without this test it would be read as 0.
    if (s.empty()) return false;
    uint64_t v = 0;
    for (char c : s) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0) return false;
        v = v * uint64_t(base) + uint64_t(d);
        // Tested after each digit, so v never exceeds max before the next multiplication. The
        // largest max in use is UINT32_MAX, which leaves ample room in 64 bits and keeps a long
        // digit string from wrapping round to a small value.
        if (v > max) return false;
    }
    // Written on success alone, so a refused number leaves the caller's default in place.
    out = v;
    return true;
}

// Appends one byte for each pair of digits, so "0105" gives 01 05. An odd count or no digits at
// all is refused. When a later pair is bad, the bytes before it are already in out, so a caller
// has to drop out on failure.
bool parse_hex_bytes(std::string_view s, std::vector<uint8_t>& out) {
    if (s.empty() || s.size() % 2) return false;
    for (size_t i = 0; i < s.size(); i += 2) {
        uint64_t v = 0;
        std::string t(s.substr(i, 2));
        // The result of parse_number below is ignored, so both characters must be known hex digits
        // here; otherwise a bad pair would be stored as 00. The cast keeps a negative char out of
        // isxdigit, which is undefined for it.
        if (!std::isxdigit(uint8_t(t[0])) || !std::isxdigit(uint8_t(t[1]))) return false;
        // The "0x" prefix forces base 16: "10" has to become 16, not ten.
        parse_number("0x" + t, 0xFF, v);
        out.push_back(uint8_t(v));
    }
    return true;
}

// A --irq request as typed. The name stays text until the device file is loaded, since the
// interrupt sources come from there.
struct IrqArg {
    std::string name;
    uint64_t step = 0;
};

// The source a --irq names, by the device's spelling or in upper case.
int find_source(const MemoryMap& map, std::string name) {
    // Both names are raised to upper case, so the comparison ignores case. The result is an index
    // into map.interrupts, the form request_interrupt takes, or -1 when no name matches; of two
    // equal names the first wins.
    for (char& c : name)
        c = char(std::toupper(uint8_t(c)));
    for (size_t i = 0; i < map.interrupts.size(); ++i) {
        std::string n = map.interrupts[i].name;
        for (char& c : n)
            c = char(std::toupper(uint8_t(c)));
        if (n == name) return int(i);
    }
    return -1;
}

void print_interrupt(const Machine& m, const formats::InterruptSource& s) {
    // Call this right after poll_interrupts accepts a source and before the next step. By then pc
    // is the handler's address and SP points at the pushed return address, with PSW above it: from
    // SP=FE00H, PSW lies at FDFFH and the return address at FDFDH.
    std::printf("interrupt %s: vector %04XH to %04XH, PSW and %04XH pushed\n", s.name.c_str(),
                s.vector, m.pc, m.read_word(uint16_t(m.sp())));
}

void print_requests(const Machine& m) {
    for (const auto& r : m.requests()) {
        const auto& s = m.map().interrupts[r.source];
        // A byte of 0 or more marks a request made by --uart-rx; plain --irq requests carry a
        // negative value.
        if (r.byte >= 0)
            std::printf("uart-rx %02X@%llu (%s): ", r.byte, static_cast<unsigned long long>(r.step), s.name.c_str());
        else
            std::printf("irq %s@%llu: ", s.name.c_str(), static_cast<unsigned long long>(r.step));
        // The order of these tests matters: a request that was not raised has nothing else to
        // report, and a received byte is settled before accepted is looked at. What remains is an
        // --irq request, where a negative accepted means that no handler was entered for it.
        if (!r.raised)
            std::printf("not raised, the run ended first\n");
        else if (r.byte >= 0)
            std::printf("received\n"); // the program polls the flag; INTSR stays masked
        else if (r.accepted >= 0)
            std::printf("%saccepted after %lld instructions\n",
                        r.merged ? "merged with the pending request, " : "",
                        static_cast<long long>(r.accepted));
        else
            std::printf("%spending\n", r.merged ? "merged with the pending request, " : "");
    }
}

struct Range {
    uint16_t addr = 0;
    // 32 bits wide because --dump allows a length of 10000H, the whole address space, which would
    // become 0 in 16 bits.
    uint32_t len = 0;
    std::vector<uint8_t> bytes; // --expect only
};

void print_regs(const Machine& m) {
    // Indexed by the register number that reg8 takes, with the low half of each pair first (X
    // before A for AX). The values are those of the bank selected when the run ended, the one
    // shown as RB above them.
    static const char* const names[] = {"X", "A", "C", "B", "E", "D", "L", "H"};
    std::printf("PC=%04X SP=%04X PSW=%02X (Z=%d AC=%d CY=%d RB%u)", m.pc, m.sp(), m.psw(),
                m.flag(psw::Z), m.flag(psw::AC), m.flag(psw::CY), m.bank());
    std::printf("\n");
    for (unsigned r = 0; r < 8; ++r)
        std::printf("%s%s=%02X", r ? " " : "", names[r], m.reg8(r));
    std::printf("\n");
}

void print_dump(const Machine& m, const Range& r) {
    for (uint32_t off = 0; off < r.len; off += 16) {
        // Addresses wrap at 64 KB: 16 bytes from FFF8H print as one row labelled FFF8 whose last
        // eight values come from 0000H to 0007H.
        std::printf("%04X:", unsigned(uint16_t(r.addr + off)));
        for (uint32_t i = off; i < r.len && i < off + 16; ++i)
            std::printf(" %02X", m.read(uint16_t(r.addr + i)));
        std::printf("\n");
    }
}

void print_trace(const Machine& m) {
    Decoded d;
    // Bytes that do not decode print no line; main still calls step() on them afterwards.
    if (!m.decode_at(m.pc, d)) return;
    std::printf("%04X ", m.pc);
    // Always fills four byte columns so that the instruction text lines up: a two-byte instruction
    // gets two hex pairs and six spaces.
    for (unsigned i = 0; i < 4; ++i) {
        if (i < d.size)
            std::printf(" %02X", d.bytes[i]);
        else
            std::printf("   ");
    }
    std::printf("  %s\n", d.form->text.c_str());
}

// main asks for this text when the result is ok(); other endings are described by the message of
// the run result.
const char* reason_text(StopReason r) {
    switch (r) {
    case StopReason::Halt:
        return "HALT";
    case StopReason::Stop:
        return "STOP";
    default:
        return "error";
    }
}

// A device given as a path, else as a chip name or file name in ../dev beside the program.
std::string find_device(const std::string& arg) {
    // A path is returned without checking that it exists; loading it in main reports the failure.
    if (arg.find('/') != std::string::npos) return arg;
    // A file of this name in the current directory takes precedence over the one in ../dev.
    if (auto f = std::fopen(arg.c_str(), "rb")) {
        std::fclose(f);
        return arg;
    }
    // Plain concatenation, so program_dir() has to end with a separator. The default table path in
    // main relies on the same.
    std::string dir = platform::program_dir() + "../dev/";
    std::string name = arg;
    // The length test comes first because size() - 4 would wrap for a shorter name and make
    // compare throw. A name ending in .q3v is used as it is; others are turned into a file name by
    // device_file_name.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".q3v") != 0)
        name = formats::device_file_name(arg);
    return dir + name;
}

} // namespace

// A row of the display in double quotes: printable ASCII as it is (a double quote and a
// backslash after a backslash), other codes as \xHH.
static std::string shown_row(const std::string& row) {
    std::string out = "\"";
    for (char ch : row) {
        // Where char is signed, a code such as B1H would be negative and print as FFFFFFB1; the
        // conversion makes it \xB1.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') out += {'\\', ch};
        else if (c >= 0x20 && c < 0x7F) out += ch;
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\"";
}

// Options are first collected without opening a file, because interrupt and register names can be
// resolved only against the device. Then come the device file, the instruction table, the decoder
// and the machine; requests and peripherals are attached before the program is loaded and run. The
// reports and checks follow in a fixed order, whatever the order of the options.
int main(int argc, char** argv) {
    std::string device, isa;
    std::vector<std::string> files; // the main hex file and the files of its banks, or a module
    uint64_t steps = 1000000, start = 0;
    bool have_start = false, regs = false, trace = false;
    std::vector<Range> dumps, expects;
    std::vector<IrqArg> irqs;
    std::vector<std::pair<unsigned, uint8_t>> analog;
    std::vector<std::pair<uint8_t, uint64_t>> received; // byte, step
    bool uart = false;
    bool pwm = false;
    bool lcd = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not see it again. It is
        // taken even if it begins with a dash: "-d --regs" names a device "--regs". At the end of
        // the line it returns false and leaves out unchanged.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        } else if (a == "-d" || a == "--device") {
            if (!value(device)) return usage("missing device after " + a);
        } else if (a == "--isa") {
            if (!value(isa)) return usage("missing table after --isa");
        } else if (a == "--steps") {
            if (!value(v) || !parse_number(v, UINT32_MAX, steps) || steps == 0)
                return usage("bad step count '" + v + "'");
        } else if (a == "--start") {
            if (!value(v) || !parse_number(v, 0xFFFF, start))
                return usage("bad start address '" + v + "'");
            have_start = true;
        } else if (a == "--regs") {
            regs = true;
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--irq") {
            IrqArg q;
            size_t at = 0;
            // The tests run from left to right: the position of '@' must be known before the text
            // after it is cut out. "INTP0@" passes the search but leaves an empty number, which
            // parse_number refuses.
            if (!value(v) || (at = v.rfind('@')) == std::string::npos || at == 0 ||
                !parse_number(std::string_view(v).substr(at + 1), UINT32_MAX, q.step))
                return usage("bad interrupt request '" + v + "' (NAME@STEP)");
            q.name = v.substr(0, at);
            irqs.push_back(q);
        } else if (a == "--analog") {
            uint64_t ch = 0, val = 0;
            size_t eq = 0;
            // Six characters is the shortest valid form, "ANI0=5". As the prefix ANI holds no '=',
            // eq is at least 3 and eq - 3 cannot wrap. "ANI=123" fails because its input number is
            // empty.
            if (!value(v) || v.size() < 6 || v.compare(0, 3, "ANI") != 0 || (eq = v.find('=')) == std::string::npos ||
                !parse_number(std::string_view(v).substr(3, eq - 3), 3, ch) ||
                !parse_number(std::string_view(v).substr(eq + 1), 255, val))
                return usage("bad analog input '" + v + "' (ANIn=VALUE, n 0-3, VALUE 0-255)");
            analog.emplace_back(unsigned(ch), uint8_t(val));
        } else if (a == "--pwm") {
            pwm = true;
        } else if (a == "--lcd") {
            lcd = true;
        } else if (a == "--uart") {
            uart = true;
        } else if (a == "--uart-rx") {
            uint64_t byte = 0, at_step = 0;
            size_t at = 0;
            if (!value(v) || (at = v.rfind('@')) == std::string::npos || at == 0 ||
                !parse_number(std::string_view(v).substr(0, at), 255, byte) ||
                !parse_number(std::string_view(v).substr(at + 1), UINT32_MAX, at_step))
                return usage("bad received byte '" + v + "' (BYTE@STEP)");
            received.emplace_back(uint8_t(byte), at_step);
        } else if (a == "--dump") {
            Range r;
            uint64_t ad = 0, len = 0;
            size_t comma = 0;
            if (!value(v) || (comma = v.find(',')) == std::string::npos ||
                !parse_number(std::string_view(v).substr(0, comma), 0xFFFF, ad) ||
                !parse_number(std::string_view(v).substr(comma + 1), 0x10000, len))
                return usage("bad range '" + v + "' (ADDR,LEN)");
            r.addr = uint16_t(ad);
            r.len = uint32_t(len);
            dumps.push_back(r);
        } else if (a == "--expect") {
            Range r;
            uint64_t ad = 0;
            size_t eq = 0;
            if (!value(v) || (eq = v.find('=')) == std::string::npos ||
                !parse_number(std::string_view(v).substr(0, eq), 0xFFFF, ad) ||
                !parse_hex_bytes(std::string_view(v).substr(eq + 1), r.bytes))
                return usage("bad check '" + v + "' (ADDR=HEXBYTES)");
            r.addr = uint16_t(ad);
            // Kept equal to the number of bytes, since the check loop at the end uses len as its
            // bound for indexing bytes.
            r.len = uint32_t(r.bytes.size());
            expects.push_back(r);
        } else if (!a.empty() && a[0] == '-') {
            return usage("unknown option '" + a + "'");
        } else {
            files.push_back(a);
        }
    }
    if (device.empty()) return usage("no device (-d)");
    if (files.empty()) return usage("no program file");
    if (isa.empty()) isa = platform::program_dir() + "q3v0.isa";

    formats::DeviceFile dev;
    std::string dev_path = find_device(device);
    auto dr = formats::load_device_file(dev_path,
                                        formats::device_read_spec(formats::DeviceTool::Dump), dev);
    if (!dr.ok()) return fail("device file '" + dev_path + "': " + formats::describe(dr));

    formats::InstructionTable table;
    std::string err;
    if (!load_instruction_table(isa, table, err)) return fail(err);
    MemoryMap map = MemoryMap::from_device(dev);
    Decoder decoder;
    // The selector comes from the device, so the decoder accepts the instruction set of that chip.
    // With selector 1, for example, the MULU and DIVUW encodings stay undefined.
    if (!Decoder::build(table, map.isa_selector, decoder, err)) return fail(isa + ": " + err);

    Machine m(decoder, map);
    for (const auto& q : irqs) {
        int i = find_source(m.map(), q.name);
        // Still a command-line error with exit code 2, although it can be found only once the
        // device is loaded.
        if (i < 0) return usage("no interrupt source '" + q.name + "' in " + dev.header.chip_name);
        if (m.map().interrupts[size_t(i)].kind == formats::InterruptKind::Reset)
            return usage("'" + q.name + "' is the reset source, which cannot be requested");
        m.request_interrupt(size_t(i), q.step);
    }
    if (!analog.empty()) {
        // The register addresses are taken from the device file by name, and a pointer left null
        // means that the chip lacks the register. The serial, PWM and display blocks below look
        // theirs up in the same way.
        const formats::SfrName *result = nullptr, *select = nullptr;
        for (const auto& sfr : dev.sfrs) {
            if (sfr.name == "ADCR") result = &sfr;
            if (sfr.name == "PMC2") select = &sfr;
        }
        if (!result || !select)
            return usage(dev.header.chip_name + " has no A/D converter (ADCR and PMC2) for --analog");
        m.attach_converter(result->address, select->address);
        for (const auto& [ch, val] : analog) m.set_analog_input(ch, val);
    }
    if (uart || !received.empty()) {
        const formats::SfrName *transmit = nullptr, *receive = nullptr;
        for (const auto& sfr : dev.sfrs) {
            if (sfr.name == "TXS") transmit = &sfr;
            if (sfr.name == "RXB") receive = &sfr;
        }
        const int source = find_source(m.map(), "INTSR");
        // TXS, RXB and INTSR are all required, even when just one of --uart and --uart-rx is
        // given.
        if (!transmit || !receive || source < 0)
            return usage(dev.header.chip_name + " has no serial channel (TXS, RXB and INTSR) for --uart");
        if (uart) m.attach_transmitter(transmit->address);
        // Queued after the --irq requests above. The extra byte and the RXB address set these
        // apart from plain requests for the same source.
        for (const auto& [byte, at_step] : received) m.request_interrupt(size_t(source), at_step, byte, receive->address);
    }
    if (pwm) {
        // Inside this block regs hides the flag of the same name that --regs sets. The index ties
        // the arrays together: names[i] is looked up into regs[i], and the four are passed to
        // attach_pwm in that order.
        const formats::SfrName* regs[4] = {};
        const char* names[4] = {"TMC5", "CR50", "CR51", "TCL5"};
        for (const auto& sfr : dev.sfrs)
            for (int i = 0; i < 4; ++i)
                if (sfr.name == names[i]) regs[i] = &sfr;
        for (const auto* r : regs)
            if (!r) return usage(dev.header.chip_name + " has no PWM timer (TMC5, CR50, CR51 and TCL5) for --pwm");
        m.attach_pwm(regs[0]->address, regs[1]->address, regs[2]->address, regs[3]->address);
    }
    if (lcd) {
        const formats::SfrName* port = nullptr;
        for (const auto& sfr : dev.sfrs)
            if (sfr.name == "P12") port = &sfr;
        if (!port) return usage(dev.header.chip_name + " has no port 12 (P12) for the display of --lcd");
        // Bit 1 of the port is the clock and bit 0 the data. Swapping the two numbers would shift
        // in the wrong pin.
        m.attach_lcd(port->address, 1, 0);
    }
    for (const std::string& file : files) {
        auto data = platform::read_file(file);
        if (!data) return fail("cannot read '" + file + "': " + std::strerror(errno));
        Image image;
        // The content decides, not the file extension: the first two bytes, low byte first, are
        // compared with the two object magics. A file shorter than two bytes goes to the hex
        // parser.
        bool object =
            data->size() >= 2 && (((*data)[0] | (*data)[1] << 8) == formats::kObjectMagic ||
                                  ((*data)[0] | (*data)[1] << 8) == formats::kObjectMagicOld);
        bool parsed =
            object ? parse_load_module(*data, map, image, err)
                   : parse_intel_hex(std::string_view(reinterpret_cast<const char*>(data->data()),
                                                      data->size()),
                                     image, err);
        if (!parsed) return fail(file + ": " + err);
        if (!load_image(image, m, err)) return fail(file + ": " + err);
    }
    // The reset vector at 0000H gives the start unless the command line does.
    m.pc = have_start ? uint16_t(start) : m.read_word(0x0000);

    RunResult r;
    // Tracing drives the machine one instruction at a time so that lines can be printed in
    // between. Interrupts are polled before the trace line, since an acceptance moves pc and the
    // line must show the handler's first instruction.
    if (trace) {
        while (m.last().reason == StopReason::None) {
            if (m.last().steps >= steps) {
                m.run(steps); // records the step limit
                break;
            }
            if (const auto* s = m.poll_interrupts()) print_interrupt(m, *s);
            // The poll may itself end the run; without this second test one more instruction would
            // be printed and stepped.
            if (m.last().reason != StopReason::None) break;
            print_trace(m);
            m.step();
        }
        r = m.last();
    } else {
        r = m.run(steps);
    }
    // Becomes 1 on a run error or a failed check and is never set back. The reports and checks
    // below still run after an error.
    int rc = 0;
    if (r.ok()) {
        std::printf("%s at %04XH after %llu instruction%s\n", reason_text(r.reason), r.pc,
                    static_cast<unsigned long long>(r.steps), r.steps == 1 ? "" : "s");
    } else {
        std::printf("%s: %s after %llu instruction%s\n", kProg, r.message.c_str(),
                    static_cast<unsigned long long>(r.steps), r.steps == 1 ? "" : "s");
        rc = 1;
    }
    print_requests(m);
    if (uart) {
        std::printf("uart sent:");
        for (const auto& s : m.sent()) std::printf(" %02X", s.byte);
        std::printf("\n");
        for (const auto& s : m.sent())
            std::printf("uart %llu: %02X\n", static_cast<unsigned long long>(s.step), s.byte);
    }
    if (pwm) {
        // The count clock as the divisor of the peripheral clock; TCL5 values above 4 are
        // shown as they are.
        static const unsigned kDivisors[] = {1, 4, 16, 64, 4096};
        for (const auto& p : m.pwm_settings()) {
            // The stored period is one less than the count shown, so 99 prints as 100; adding 1u
            // keeps 255 from wrapping and gives 256. The clock test also bounds the index into
            // kDivisors: clock 2 prints as fprs/16.
            std::printf("pwm %llu: ", static_cast<unsigned long long>(p.step));
            if (!p.on) std::printf("off\n");
            else if (p.clock < 5)
                std::printf("fprs/%u, period %u, high %u\n", kDivisors[p.clock], p.period + 1u, unsigned(p.high));
            else std::printf("TCL5=%02X, period %u, high %u\n", p.clock, p.period + 1u, unsigned(p.high));
        }
    }
    if (lcd)
        for (const auto& c : m.lcd_changes())
            std::printf("lcd %llu: %s %s\n", static_cast<unsigned long long>(c.step), shown_row(c.rows[0]).c_str(),
                        shown_row(c.rows[1]).c_str());
    if (regs) print_regs(m);
    for (const auto& d : dumps)
        print_dump(m, d);
    for (const auto& e : expects) {
        for (uint32_t i = 0; i < e.len; ++i) {
            // Wraps past FFFFH to 0000H, as print_dump does.
            uint16_t ad = uint16_t(e.addr + i);
            uint8_t got = m.read(ad);
            if (got != e.bytes[i]) {
                std::printf("%s: check failed at %04XH: expected %02X, found %02X\n", kProg, ad,
                            e.bytes[i], got);
                rc = 1;
                // Leaves the inner loop alone: one --expect reports its first mismatch, and the
                // next one is still checked.
                break;
            }
        }
    }
    // After a run error rc is already 1, so this line is withheld even if all the bytes matched.
    if (!expects.empty() && rc == 0) std::printf("checks passed\n");
    return rc;
}
