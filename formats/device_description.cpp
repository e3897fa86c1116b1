#include "formats/device_description.h"

#include "formats/interrupt_source.h"

#include <charconv>
#include <optional>
#include <set>

namespace q3v::formats {

namespace {

struct KindName {
    std::string_view name;
    uint16_t kind;
};
// Names of the memory-information kinds in descriptions (numbers are accepted as well).
constexpr KindName kKindNames[] = {
    {"rom", mi::rom},
    {"ram", mi::ram},
    {"ixram", mi::ixram},
    {"lram", mi::lram_a},
    {"lram2", mi::lram_b},
    {"dspram", mi::dspram_a},
    {"dspram2", mi::dspram_b},
    {"limit", mi::address_limit},
    {"resram", mi::reserved_ram},
    {"sfrarea", mi::sfr_area},
    {"sfrrange", mi::sfr_range},
    {"callt", mi::callt},
    {"callf", mi::callf},
    {"saddr", mi::saddr_low},
    {"saddr2", mi::saddr_high},
};

struct AccessName {
    std::string_view name;
    uint16_t kind;
};
constexpr AccessName kAccessNames[] = {{"bit", kSfrBit}, {"byte", kSfrByte}, {"word", kSfrWord}};

struct FlagName {
    std::string_view name;
    uint8_t flag;
};
constexpr FlagName kFlagNames[] = {
    {"hidden", kSfrHidden}, {"hidden2", kSfrHidden2}, {"reserved", kSfrDebugger}};

// Access selectors of the rights byte pair: key, byte (0 = offset 26, 1 = offset 27), shift.
struct SelectorName {
    std::string_view key;
    int byte;
    int shift;
};
constexpr SelectorName kSelectors[] = {
    {"bit", 0, 0}, {"sel2", 0, 2}, {"byte", 0, 4}, {"word", 0, 6}, {"sel16", 1, 0}};

std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> w;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size() || line[i] == '#') break;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '#')
            ++j;
        w.push_back(line.substr(i, j - i));
        i = j;
    }
    return w;
}

// 0x1F, 1FH or decimal.
std::optional<uint64_t> number(std::string_view s) {
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    } else if (s.size() > 1 && (s.back() == 'h' || s.back() == 'H')) {
        s.remove_suffix(1);
        base = 16;
    }
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (ec != std::errc() || p != s.data() + s.size() || v > 0xFFFFFFFFull) return std::nullopt;
    return v;
}

std::optional<uint8_t> right(std::string_view s) {
    if (s == "-") return kRightNone;
    if (s == "r") return kRightRead;
    if (s == "w") return kRightWrite;
    if (s == "rw") return kRightAny;
    return std::nullopt;
}

struct Parser {
    Parser(DeviceFile& d, std::vector<DescriptionError>& e) : dev(d), errors(e) {}
    DeviceFile& dev;
    std::vector<DescriptionError>& errors;
    unsigned line = 0;
    std::set<std::string> sfr_names;
    std::set<std::string> interrupt_names;
    std::set<std::string_view> seen_header; // header lines taken
    std::set<std::string_view> given;       // header lines present, good or not

    bool fail(std::string text) {
        errors.push_back({line, std::move(text)});
        return false;
    }

    bool num(std::string_view w, uint64_t max, uint64_t& out, const char* what) {
        auto v = number(w);
        if (!v || *v > max) return fail(std::string("bad ") + what + " '" + std::string(w) + "'");
        out = *v;
        return true;
    }

    bool name(std::string_view w, size_t max, const char* what) {
        if (w.size() > max)
            return fail(std::string(what) + " '" + std::string(w) + "' is longer than " +
                        std::to_string(max) + " characters");
        return true;
    }

    bool header_line(std::string_view key, const std::vector<std::string_view>& w) {
        given.insert(key);
        if (w.size() != 2) return fail("'" + std::string(key) + "' takes one value");
        // Values are checked before repeats, so a bad value is reported as such.
        ContainerHeader h = dev.header;
        uint64_t v = 0;
        if (key == "chip") {
            if (!name(w[1], kChipNameField, "chip name")) return false;
            h.chip_name = std::string(w[1]);
        } else if (key == "name") {
            if (!name(w[1], kDeviceNameField - 1, "device name")) return false;
            h.device_name = std::string(w[1]);
        } else if (key == "version") {
            // Hex digits, as the version is printed: "1.10" is V1.10.
            size_t dot = w[1].find('.');
            auto hex = [](std::string_view t) -> std::optional<uint64_t> {
                uint64_t x = 0;
                auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), x, 16);
                if (t.empty() || ec != std::errc() || p != t.data() + t.size() || x > 0xFF)
                    return std::nullopt;
                return x;
            };
            auto major = dot == std::string_view::npos ? std::nullopt : hex(w[1].substr(0, dot));
            auto minor = dot == std::string_view::npos ? std::nullopt : hex(w[1].substr(dot + 1));
            if (!major || !minor) return fail("bad version '" + std::string(w[1]) + "'");
            h.file_version = uint16_t(*major << 8 | *minor);
        } else if (key == "letter") {
            if (w[1].size() != 1) return fail("the version letter is one character");
            h.version_letter = uint8_t(w[1][0]);
        } else if (key == "format") {
            if (!num(w[1], 0xFFFF, v, "format version")) return false;
            h.format_version = uint16_t(v);
        } else if (key == "code") {
            if (!num(w[1], 0xFFFF, v, "chip code")) return false;
            h.chip_code = uint16_t(v);
        } else if (key == "common") {
            if (!num(w[1], 0xFFFF, v, "common chip code")) return false;
            h.common_code = uint16_t(v);
        } else if (key == "isa") {
            if (!num(w[1], 9, v, "instruction-set selector")) return false;
            h.isa_selector = uint8_t(v);
        }
        if (!seen_header.insert(key).second) return fail("'" + std::string(key) + "' given twice");
        dev.header = h;
        return true;
    }

    bool mem_line(const std::vector<std::string_view>& w) {
        if (w.size() != 4 && !(w.size() == 5 && w[4] == "flag"))
            return fail("'mem' takes KIND LOW HIGH [flag]");
        MemoryInfo m;
        bool named = false;
        for (const auto& k : kKindNames)
            if (k.name == w[1]) m.kind = k.kind, named = true;
        uint64_t v = 0;
        if (!named) {
            if (!num(w[1], 0x7FFF, v, "memory kind")) return false;
            m.kind = uint16_t(v);
        }
        if (!num(w[2], 0xFFFFFFFF, v, "low address")) return false;
        m.low = uint32_t(v);
        if (!num(w[3], 0xFFFFFFFF, v, "high address")) return false;
        m.high = uint32_t(v);
        if (m.high < m.low) return fail("high address below low address");
        if (w.size() == 5) m.kind |= mi::flag;
        dev.memory.push_back(m);
        return true;
    }

    bool sfr_line(const std::vector<std::string_view>& w) {
        if (w.size() < 4) return fail("'sfr' takes NAME ADDRESS bit|byte|word [RIGHTS...]");
        SfrName s;
        if (!name(w[1], kSfrNameField - 1, "SFR name")) return false;
        s.name = std::string(w[1]);
        if (!sfr_names.insert(s.name).second) return fail("SFR '" + s.name + "' given twice");
        uint64_t v = 0;
        if (!num(w[2], 0xFFFF, v, "SFR address")) return false;
        s.address = uint16_t(v);
        bool kind = false;
        for (const auto& a : kAccessNames)
            if (a.name == w[3]) s.access_kind = a.kind, kind = true;
        if (!kind) return fail("SFR kind '" + std::string(w[3]) + "' is not bit, byte or word");
        unsigned nbits = s.access_kind == kSfrWord ? 16 : 8;
        std::optional<uint64_t> bitno;
        for (size_t i = 4; i < w.size(); ++i) {
            std::string_view a = w[i];
            if (a.substr(0, 6) == "bitno=") {
                bitno = number(a.substr(6));
                if (!bitno || *bitno >= nbits)
                    return fail("bad SFR bit number '" + std::string(a) + "'");
                continue;
            }
            bool flag = false;
            for (const auto& f : kFlagNames)
                if (f.name == a) s.flags |= f.flag, flag = true;
            if (flag) continue;
            size_t eq = a.find('=');
            auto r = eq == std::string_view::npos ? std::nullopt : right(a.substr(eq + 1));
            if (!r) return fail("bad SFR attribute '" + std::string(a) + "'");
            std::string_view key = a.substr(0, eq);
            bool done = false;
            for (const auto& sel : kSelectors) {
                if (sel.key != key) continue;
                uint8_t& b = sel.byte ? s.rights16 : s.rights;
                b = uint8_t((b & ~(3u << sel.shift)) | unsigned(*r) << sel.shift);
                done = true;
            }
            auto set_bit = [&](unsigned n) {
                uint32_t& word = n < 8 ? s.bit_rights_lo : s.bit_rights_hi;
                unsigned sh = 2 * (n % 8);
                word = (word & ~(3u << sh)) | uint32_t(*r) << sh;
            };
            if (!done && key == "bits") {
                for (unsigned n = 0; n < nbits; ++n)
                    set_bit(n);
                done = true;
            }
            if (!done && key.size() > 3 && key.substr(0, 3) == "bit") {
                auto n = number(key.substr(3));
                if (!n || *n >= nbits)
                    return fail("bad SFR bit '" + std::string(key) + "' for a " +
                                std::string(w[3]) + " register");
                set_bit(unsigned(*n));
                done = true;
            }
            if (!done) return fail("bad SFR attribute '" + std::string(a) + "'");
        }
        // A bit register names one bit of its byte: the one given, else the lowest with a right.
        if (s.access_kind == kSfrBit) {
            unsigned n = 0;
            while (n < 7 && ((s.bit_rights_lo >> (2 * n)) & 3) == 0)
                ++n;
            s.bit_number = uint8_t(bitno ? *bitno : (s.bit_rights_lo == 0 ? 0 : n));
        }
        dev.sfrs.push_back(std::move(s));
        return true;
    }

    bool value_line(const std::vector<std::string_view>& w) {
        if (w.size() != 6) return fail("'value' takes NAME W0 W1 W2 W3");
        NamedValue v;
        if (!name(w[1], kSfrNameField - 1, "value name")) return false;
        v.name = std::string(w[1]);
        for (size_t i = 0; i < 4; ++i) {
            uint64_t x = 0;
            if (!num(w[2 + i], 0xFFFF, x, "value word")) return false;
            v.words[i] = uint16_t(x);
        }
        dev.values.push_back(std::move(v));
        return true;
    }

    // REGISTER.BIT of a byte register declared above.
    bool flag_bit(std::string_view w, uint16_t& address, uint8_t& bit, const char* what) {
        size_t dot = w.rfind('.');
        auto n = dot == std::string_view::npos ? std::nullopt : number(w.substr(dot + 1));
        if (!n || *n > 7)
            return fail(std::string("bad ") + what + " '" + std::string(w) + "' (REGISTER.BIT)");
        std::string_view reg = w.substr(0, dot);
        for (const auto& s : dev.sfrs)
            if (s.name == reg && s.access_kind == kSfrByte) {
                address = s.address;
                bit = uint8_t(*n);
                return true;
            }
        return fail(std::string(what) + " register '" + std::string(reg) +
                    "' is not a byte SFR given above");
    }

    // interrupt NAME VECTOR reset | nmi REQUEST | REQUEST MASK
    bool interrupt_line(const std::vector<std::string_view>& w) {
        InterruptSource s;
        bool reset = w.size() == 4 && w[3] == "reset";
        bool nmi = w.size() == 5 && w[3] == "nmi";
        bool maskable = w.size() == 5 && !nmi;
        if (!reset && !nmi && !maskable)
            return fail("'interrupt' takes NAME VECTOR reset|nmi REQUEST|REQUEST MASK");
        if (!name(w[1], kInterruptNameMax, "interrupt name")) return false;
        s.name = std::string(w[1]);
        if (!interrupt_names.insert(s.name).second)
            return fail("interrupt '" + s.name + "' given twice");
        uint64_t v = 0;
        if (!num(w[2], kVectorTableEnd - 2, v, "vector offset")) return false;
        if (v & 1) return fail("vector offset '" + std::string(w[2]) + "' is odd");
        s.vector = uint16_t(v);
        if (reset) {
            s.kind = InterruptKind::Reset;
        } else if (nmi) {
            s.kind = InterruptKind::NonMaskable;
            if (!flag_bit(w[4], s.request_address, s.request_bit, "request flag")) return false;
        } else {
            if (!flag_bit(w[3], s.request_address, s.request_bit, "request flag") ||
                !flag_bit(w[4], s.mask_address, s.mask_bit, "mask flag"))
                return false;
        }
        dev.values.push_back(encode_interrupt_source(s));
        return true;
    }

    bool banks_line(const std::vector<std::string_view>& w) {
        if (w.size() != 5) return fail("'banks' takes START END N LAST-END");
        if (!dev.banks.empty()) return fail("'banks' given twice");
        BankRecord b;
        uint64_t v = 0;
        if (!num(w[1], 0xFFFFFFFF, v, "bank window start")) return false;
        b.window_start = uint32_t(v);
        if (!num(w[2], 0xFFFFFFFF, v, "bank window end")) return false;
        b.window_end = uint32_t(v);
        if (!num(w[3], kMaxBanks - 1, v, "bank number")) return false;
        b.count_word = uint32_t(v);
        if (!num(w[4], 0xFFFFFFFF, v, "last bank end")) return false;
        b.last_end = uint32_t(v);
        if (b.window_end < b.window_start || b.last_end < b.window_start)
            return fail("bank window ends below its start");
        dev.banks.push_back(b);
        return true;
    }

    bool option_line(const std::vector<std::string_view>& w) {
        if (w.size() != 5) return fail("'option' takes HEAD BYTES01 BYTES23 BYTE4");
        OptionBytesRecord c;
        uint32_t* f[] = {&c.head, &c.bytes01, &c.bytes23, &c.byte4};
        for (size_t i = 0; i < 4; ++i) {
            uint64_t v = 0;
            if (!num(w[1 + i], 0xFFFFFFFF, v, "option word")) return false;
            *f[i] = uint32_t(v);
        }
        dev.option_bytes.push_back(c);
        return true;
    }

    bool debug_line(const std::vector<std::string_view>& w) {
        if (w.size() < 2 || w.size() > 9) return fail("'debug' takes one to eight bytes");
        DebugRecord d;
        for (size_t i = 1; i < w.size(); ++i) {
            uint64_t v = 0;
            if (!num(w[i], 0xFF, v, "debug byte")) return false;
            d.bytes[i - 1] = uint8_t(v);
        }
        dev.debug.push_back(d);
        return true;
    }

    void run(std::string_view text) {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find_first_of("\r\n", pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view l = text.substr(pos, end - pos);
            // CR LF and CR end a line as LF does.
            pos = end;
            if (pos < text.size() && text[pos] == '\r') ++pos;
            if (pos < text.size() && text[pos] == '\n') ++pos;
            ++line;
            auto w = split_words(l);
            if (w.empty()) continue;
            std::string_view k = w[0];
            if (k == "chip" || k == "name" || k == "version" || k == "letter" || k == "format" ||
                k == "code" || k == "common" || k == "isa")
                header_line(k, w);
            else if (k == "mem")
                mem_line(w);
            else if (k == "sfr")
                sfr_line(w);
            else if (k == "value")
                value_line(w);
            else if (k == "interrupt")
                interrupt_line(w);
            else if (k == "banks")
                banks_line(w);
            else if (k == "option")
                option_line(w);
            else if (k == "debug")
                debug_line(w);
            else
                fail("unknown keyword '" + std::string(k) + "'");
        }
        line = 0;
        if (!given.count("chip")) fail("no 'chip' line");
        if (!given.count("code")) fail("no 'code' line");
        if (dev.memory.empty()) fail("no 'mem' line");
        if (dev.values.empty()) fail("no 'value' or 'interrupt' line");
        auto too_many = [&](size_t n, const char* what) {
            if (n > 0xFFFF) fail(std::string("more than 65535 '") + what + "' lines");
        };
        too_many(dev.memory.size(), "mem");
        too_many(dev.sfrs.size(), "sfr");
        too_many(dev.values.size(), "value");
        too_many(dev.option_bytes.size(), "option");
        too_many(dev.debug.size(), "debug");
    }
};

} // namespace

bool parse_device_description(std::string_view text, DeviceFile& out,
                              std::vector<DescriptionError>& errors) {
    out = DeviceFile{};
    errors.clear();
    Parser p(out, errors);
    p.run(text);
    if (out.header.device_name.empty()) out.header.device_name = out.header.chip_name;
    return errors.empty();
}

} // namespace q3v::formats
