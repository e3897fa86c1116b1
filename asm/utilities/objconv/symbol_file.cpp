#include "asm/utilities/objconv/symbol_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "asm/utilities/objconv/hex_output.h"
#include "asm/utilities/objconv/messages.h"
#include "asm/utilities/objconv/outputs.h"
#include "platform/paths.h"

namespace q3v::objconv {

namespace {

namespace f = formats;

constexpr uint8_t kModuleLine = 0xFF;
constexpr uint8_t kClassReserved125 = 125;
constexpr uint8_t kClassBitLabel = 3;

struct SymbolRecord {
    std::string_view name;
    uint32_t value = 0;
    uint8_t attribute = 0;
    unsigned bank = 0;
};

bool by_name(const SymbolRecord& a, const SymbolRecord& b) {
    return a.name < b.name; // char_traits<char> compares as unsigned bytes
}

class SymbolWriter {
  public:
    SymbolWriter(const f::ObjectModule& m, bool banked, const std::string& name, Reporter& rep,
                 OutputSet& outs)
        : m_(m), banked_(banked), name_(name), rep_(rep), outs_(outs) {}

    void run() {
        write_publics();
        write_locals();
        for (unsigned b = 0; b < 16; ++b) {
            File& file = files_[b];
            if (!file.stream) continue;
            file.buf += "=\r\n\x1A";
            flush(file);
            outs_.commit(file.path);
            file.stream = nullptr;
        }
    }

  private:
    struct File {
        std::string path;
        std::FILE* stream = nullptr;
        std::string buf;
    };

    static bool is_public_class(uint8_t c) {
        return c == f::kClassExternal || c == f::kClassPublic || c == f::kClassPublicLabel;
    }

    uint8_t kind_attribute(int16_t section, const f::SymbolEntry& e) {
        if (section < 1 || static_cast<size_t>(section) > m_.sections.size())
            rep_.report(Msg::F4103, e.name.c_str());
        uint32_t kind = m_.sections[static_cast<size_t>(section) - 1].flags & f::kSectionTypeMask;
        if (kind == f::kSectionCode) return 1;
        if (kind == f::kSectionData) return 2;
        rep_.report(Msg::F4103, e.name.c_str());
        return 0;
    }

    // The attribute and section of a symbol; false when it is not written.
    bool classify(const f::SymbolEntry& e, uint8_t& attribute, int16_t& section) {
        const uint8_t c = e.storage_class;
        const bool label_class =
            c == kClassBitLabel || c == f::kClassLocalLabel || c == f::kClassPublicLabel;
        section = e.section;
        if ((e.type & 0x40) &&
            (c == f::kClassLocalAbsolute || c == f::kClassPublic || c == kClassBitLabel)) {
            attribute = 3;
            return true;
        }
        if (c == f::kClassModule) {
            attribute = kModuleLine;
            return true;
        }
        if (section == f::kSectionDebug) return false;
        if (section > 0) {
            if (!label_class && c != f::kClassPublic) return false;
            attribute = kind_attribute(section, e);
            return true;
        }
        if (section == f::kSectionUndefined) {
            if (c == kClassReserved125) {
                attribute = 1;
                return true;
            }
            rep_.report(Msg::E4200, e.name.c_str());
            if (c == kClassBitLabel || c == f::kClassLocalLabel || c == f::kClassPublicLabel) {
                section = 1;
                attribute = kind_attribute(1, e);
            } else {
                attribute = 0;
            }
            return true;
        }
        // Absolute symbols.
        if (c == f::kClassLocalAbsolute || c == f::kClassPublic) {
            attribute = 0;
            return true;
        }
        if (label_class) {
            section = 1;
            attribute = kind_attribute(1, e);
            return true;
        }
        return false;
    }

    static uint32_t output_value(const f::SymbolEntry& e, uint8_t attribute) {
        if (attribute != 3) return e.value;
        uint32_t byte = e.value & 0xFFFF;
        uint32_t bit = (e.value >> 16) & 7;
        if ((e.type & 0x340) == 0x340) return byte * 8 + bit - 0x7F000;
        if ((e.type & 0x240) == 0x240) return ((byte * 8) & 0x7FF) | bit | 0x800;
        if ((e.type & 0x140) == 0x140) return ((e.value * 8) & 0x7FFFF) | bit;
        return e.value;
    }

    bool record_of(const f::SymbolEntry& e, SymbolRecord& r) {
        int16_t section = 0;
        if (!classify(e, r.attribute, section)) return false;
        r.name = e.name;
        r.value = output_value(e, r.attribute);
        r.bank = section > 0 && static_cast<size_t>(section) <= m_.sections.size()
                     ? section_bank(m_.sections[static_cast<size_t>(section) - 1], banked_)
                     : 0;
        return true;
    }

    File& file(unsigned bank) {
        File& fl = files_[bank];
        if (!fl.stream) {
            fl.path = bank_symbol_name(name_, bank);
            fl.stream = outs_.open(fl.path);
            fl.buf = banked_ ? "#05\r\n" : "#04\r\n";
        }
        return fl;
    }

    void flush(File& fl) {
        if (!fl.buf.empty() &&
            std::fwrite(fl.buf.data(), 1, fl.buf.size(), fl.stream) != fl.buf.size())
            rep_.report(Msg::F4904, fl.path.c_str());
        fl.buf.clear();
    }

    void module_line(File& fl, std::string_view name) {
        fl.buf += banked_ ? ";FF     " : ";FF    ";
        fl.buf += name;
        fl.buf += "\r\n";
    }

    void symbol_line(File& fl, const SymbolRecord& r, bool first) {
        if (r.attribute == kModuleLine) {
            module_line(fl, r.name);
            return;
        }
        char head[32];
        std::snprintf(head, sizeof head, banked_ ? "%s%02x%05X" : "%s%02x%04X", first ? "<" : "",
                      static_cast<unsigned>(r.attribute), static_cast<unsigned>(r.value));
        fl.buf += head;
        fl.buf += r.name;
        fl.buf += "\r\n";
        if (fl.buf.size() >= (1u << 16)) flush(fl);
    }

    void write_publics() {
        std::vector<SymbolRecord> publics;
        for (const f::SymbolEntry& e : m_.symbols) {
            if (e.is_aux || !is_public_class(e.storage_class)) continue;
            SymbolRecord r;
            if (record_of(e, r)) publics.push_back(r);
        }
        // Stable: publics of equal name keep their table order, so the file is reproducible.
        std::stable_sort(publics.begin(), publics.end(), by_name);
        for (unsigned b = 0; b < 16; ++b) {
            bool first = true;
            for (const SymbolRecord& r : publics) {
                if (r.bank != b) continue;
                File& fl = file(b);
                if (first) fl.buf += banked_ ? ";FF     PUBLIC\r\n" : ";FF    PUBLIC\r\n";
                first = false;
                symbol_line(fl, r, false);
                if (interrupt_requested()) throw Aborted{};
            }
        }
    }

    // Index of the next symbol entry (not auxiliary) at or after i.
    size_t next_symbol(size_t i) const {
        while (i < m_.symbols.size() && m_.symbols[i].is_aux)
            ++i;
        return i;
    }

    void write_locals() {
        const auto& syms = m_.symbols;
        size_t i = 0;
        std::vector<SymbolRecord> locals;
        while (i < syms.size()) {
            const f::SymbolEntry& file_entry = syms[i];
            size_t second = next_symbol(i + 1);
            if (file_entry.is_aux || file_entry.storage_class != f::kClassFile ||
                second >= syms.size() || syms[second].storage_class != f::kClassModule)
                rep_.report(Msg::F4106);
            size_t end = file_entry.value == 0 ? syms.size() : file_entry.value;
            if (end <= second || end > syms.size()) rep_.report(Msg::F4106);

            locals.clear();
            std::array<bool, 16> present{};
            for (size_t k = second + 1; k < end; ++k) {
                const f::SymbolEntry& e = syms[k];
                if (e.is_aux || is_public_class(e.storage_class)) continue;
                SymbolRecord r;
                if (!record_of(e, r)) continue;
                locals.push_back(r);
                present[r.bank] = true;
            }
            std::stable_sort(locals.begin(), locals.end(), by_name);
            const std::string& module = syms[second].name;
            bool any = false;
            for (unsigned b = 0; b < 16; ++b) {
                if (!present[b]) continue;
                any = true;
                File& fl = file(b);
                module_line(fl, module);
                bool first = true;
                for (const SymbolRecord& r : locals) {
                    if (r.bank != b) continue;
                    symbol_line(fl, r, first);
                    first = false;
                }
            }
            if (!any) module_line(file(0), module);
            if (interrupt_requested()) throw Aborted{};
            i = end;
        }
    }

    const f::ObjectModule& m_;
    bool banked_;
    const std::string& name_;
    Reporter& rep_;
    OutputSet& outs_;
    std::array<File, 16> files_{};
};

} // namespace

std::string bank_symbol_name(const std::string& symbol_name, unsigned bank) {
    if (bank == 0) return symbol_name;
    size_t sep = platform::lastsep(symbol_name);
    size_t base = sep == std::string::npos ? 0 : sep + 1;
    size_t dot = symbol_name.rfind('.');
    std::string stem =
        dot != std::string::npos && dot >= base ? symbol_name.substr(0, dot) : symbol_name;
    return stem + ".S" + "0123456789ABCDEF"[bank & 0xF];
}

void write_symbol_files(const formats::ObjectModule& m, bool banked_device,
                        const std::string& symbol_name, Reporter& rep, OutputSet& outs) {
    if (m.symbols.empty() || symbol_name.empty()) return;
    SymbolWriter(m, banked_device, symbol_name, rep, outs).run();
}

} // namespace q3v::objconv
