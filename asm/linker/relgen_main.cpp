// q3vrelgen: a test tool that writes object modules (and libraries) from a text description,
// for the linker's end-to-end fixtures.
//
//   q3vrelgen DESCRIPTION            writes the module named by its "output" line
//   q3vrelgen -l LIBRARY MODULE...   writes a library of the given modules
//
// Description lines (one a line, '#' comments; numbers decimal or 0x hex):
//   output NAME                 chip CODE DEVICE-FILE        file SOURCE        module NAME
//   section NAME code|data|bit [seq|even|complete] [at A] [attr N] [range LO HI] [align N]
//   data BYTE...                (a block at the section's end)   reserve N (memory only)
//   reloc TYPE OFFSET SYMBOL|- ADDEND
//   public NAME SECTION VALUE [TYPE]   extern NAME   local NAME SECTION VALUE [CLASS]
//   flash START OPTION   namecase N   old
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asm/formats/library_file.h"
#include "asm/formats/object_module.h"
#include "platform/open_file.h"

namespace fm = q3v::formats;

namespace {

// Builds binary object modules from line-based text, or packs finished modules into a library with
// an index of their public symbols. In module mode each line is split into words and added
// straight to the module, while symbols and relocations are collected on the side. After the last
// line the symbol table is put together in a fixed order, and only then can relocations be tied to
// symbol indexes. The result is serialised in memory and written in one go, so a description error
// leaves no output file behind.
uint32_t num(const std::string& s) {
    // Base 0 lets the prefix decide: 0x1F is 31, and a leading zero means octal, so 010 is 8. Text
    // that is not a number throws, which `main` reports with the line number.
    return uint32_t(std::stoul(s, nullptr, 0));
}

// Holds a relocation by symbol name until the symbol table exists. The section is kept as an index
// because the section vector may reallocate as it grows.
struct PendingReloc {
    size_t section;
    fm::Relocation r;
    std::string symbol;
};

// Hands back the exit code 2, so callers can print and leave in one return statement.
int fail(const std::string& what) {
    std::fprintf(stderr, "q3vrelgen: %s\n", what.c_str());
    return 2;
}

bool write_bytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too, since buffered bytes may fail to reach the disk only at this point.
    return std::fclose(f) == 0 && ok;
}

int make_library(int argc, char** argv) {
    fm::Library lib;
    for (int i = 3; i < argc; ++i) {
        auto bytes = q3v::platform::read_file(argv[i]);
        if (!bytes) return fail(std::string("cannot read ") + argv[i]);
        // Lives until the program exits. When the outer vector grows, the inner vectors are moved,
        // so the bytes of earlier modules stay at the same address.
        static std::vector<std::vector<uint8_t>> keep;
        keep.push_back(*bytes);
        fm::LibraryMember m;
        m.name = argv[i];
        m.date = "0";
        m.data = keep.back();
        std::vector<std::string> names;
        // A true result means failure; on success `names` holds the module's public symbols.
        if (fm::module_public_symbols(keep.back(), names)) return fail("bad module");
        // Must run before the push_back below: the current member count is then this module's own
        // position, 0 for the first one.
        for (const std::string& n : names)
            lib.index.push_back({n, uint32_t(lib.members.size()), false, 0});
        lib.members.push_back(m);
    }
    lib.index_date = "0";
    std::vector<uint8_t> out;
    if (auto e = fm::write_library(lib, out)) return fail(e.message);
    return write_bytes(argv[2], out) ? 0 : fail("cannot write");
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "-l") return make_library(argc, argv);
    if (argc != 2) return fail("usage: q3vrelgen DESCRIPTION | -l LIBRARY MODULE...");
    std::ifstream in(argv[1]);
    if (!in) return fail("cannot read description");
    fm::ObjectModule m;
    m.optional.format_word = fm::kFormatWord;
    m.optional.tool.assembler_version = fm::kToolVersion;
    m.optional.tool.flash_option = 0xFFFF;
    std::string output, source = "a.asm", module = "A";
    std::vector<fm::SymbolEntry> locals, publics, externs;
    std::vector<PendingReloc> relocs;
    std::string line;
    int ln = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so that error messages give the real line of the
        // description.
        ++ln;
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        std::istringstream ss(line);
        std::vector<std::string> w;
        for (std::string t; ss >> t;)
            w.push_back(t);
        if (w.empty()) continue;
        // Missing words, bad numbers and a data line before any section all surface as exceptions
        // from at() or stoul, and are reported as file(line).
        try {
            const std::string& k = w[0];
            if (k == "output")
                output = w.at(1);
            else if (k == "chip") {
                m.optional.chip_code = uint16_t(num(w.at(1)));
                m.optional.tool.device_file = w.at(2);
            } else if (k == "file")
                source = w.at(1);
            else if (k == "module")
                module = w.at(1);
            else if (k == "flash") {
                m.optional.tool.flash_start = uint16_t(num(w.at(1)));
                m.optional.tool.flash_option = uint16_t(num(w.at(2)));
            } else if (k == "namecase")
                m.optional.tool.name_case = uint16_t(num(w.at(1)));
            else if (k == "section") {
                fm::Section s;
                s.name = w.at(1);
                const std::string& t = w.at(2);
                // Any word other than code and data selects 0x60.
                s.flags = t == "code" ? 0x20 : t == "data" ? 0x40 : 0x60;
                for (size_t i = 3; i < w.size(); ++i) {
                    if (w[i] == "seq")
                        s.flags |= 0x2000;
                    else if (w[i] == "even")
                        s.flags |= 0x8000;
                    else if (w[i] == "complete")
                        s.flags |= 0x1000;
                    else if (w[i] == "at") {
                        // Sets attribute 1 and the same flag as "complete". Words apply from left
                        // to right, so "attr" has to come after "at" to replace that 1.
                        s.placement.kind |= fm::kPlaceFixed;
                        s.placement.attribute = 1;
                        // The extra increment consumes the operand, so the loop does not take it
                        // for a section word.
                        s.placement.address = num(w.at(++i));
                        s.flags |= 0x1000;
                    } else if (w[i] == "attr")
                        s.placement.attribute = uint8_t(num(w.at(++i)));
                    else if (w[i] == "range") {
                        s.placement.kind |= fm::kPlaceRange;
                        s.placement.range_low = num(w.at(++i));
                        s.placement.range_high = num(w.at(++i));
                    } else if (w[i] == "align") {
                        s.placement.kind |= fm::kPlaceAlign;
                        // Shares the address field with "at", so if both appear the later one
                        // determines the value.
                        s.placement.address = num(w.at(++i));
                    } else
                        throw std::runtime_error("bad section word " + w[i]);
                }
                m.sections.push_back(s);
            } else if (k == "data") {
                // With no section yet, the index wraps to a huge value and at() throws. Data and
                // reserve lines extend the section defined last.
                fm::Section& s = m.sections.at(m.sections.size() - 1);
                fm::BlockRecord b;
                // Blocks start at the current memory size, so reserved space leaves a gap. In a
                // section at 0x100, two data bytes, "reserve 4" and more data put the second block
                // at offset 6, address 0x106, while `data` itself holds no filler.
                b.offset = s.memory_size;
                b.address = ((s.placement.kind & 1) ? s.placement.address : 0) + b.offset;
                // Bytes are hexadecimal without a prefix, unlike other numbers: "10" is 16.
                for (size_t i = 1; i < w.size(); ++i)
                    s.data.push_back(uint8_t(num("0x" + w[i])));
                b.length = uint32_t(w.size() - 1);
                s.memory_size += b.length;
                s.blocks.push_back(b);
            } else if (k == "reserve") {
                m.sections.at(m.sections.size() - 1).memory_size += num(w.at(1));
            } else if (k == "reloc") {
                PendingReloc p;
                p.section = m.sections.size() - 1;
                p.r.type = uint16_t(num(w.at(1)));
                p.r.offset = num(w.at(2));
                p.symbol = w.at(3);
                p.r.addend = num(w.at(4));
                relocs.push_back(p);
            } else if (k == "public") {
                uint16_t type = w.size() > 4 ? uint16_t(num(w[4])) : 0;
                // The section is given as a signed number, not a name, so negative values are
                // possible.
                publics.push_back(fm::SymbolEntry::symbol(
                    w.at(1), num(w.at(3)), int16_t(std::stoi(w.at(2))), type, fm::kClassPublic));
            } else if (k == "extern") {
                externs.push_back(fm::SymbolEntry::symbol(w.at(1), 0, 0, 0, fm::kClassExternal));
            } else if (k == "local") {
                uint8_t cls = w.size() > 4 ? uint8_t(num(w[4])) : fm::kClassLocalLabel;
                locals.push_back(fm::SymbolEntry::symbol(w.at(1), num(w.at(3)),
                                                         int16_t(std::stoi(w.at(2))), 0, cls));
            } else
                throw std::runtime_error("unknown line");
        } catch (const std::exception& e) {
            return fail(std::string(argv[1]) + "(" + std::to_string(ln) + "): " + e.what());
        }
    }
    // Three fixed records open the table: the file symbol, its auxiliary record and the module
    // symbol. Locals therefore start at index 3.
    m.symbols.push_back(
        fm::SymbolEntry::symbol(".file", 0, fm::kSectionDebug, 0, fm::kClassFile, 1));
    m.symbols.push_back(fm::SymbolEntry::file_name_aux(source));
    m.symbols.push_back(fm::SymbolEntry::symbol(module, 0, fm::kSectionDebug, 0, fm::kClassModule));
    // Locals have to come first, because the file symbol's value computed next relies on publics
    // and externals following them.
    for (auto* list : {&locals, &publics, &externs})
        for (const auto& s : *list)
            m.symbols.push_back(s);
    // Points the file symbol at the first public or external: with two locals that is index 5.
    // Without either kind it stays 0.
    if (!publics.empty() || !externs.empty()) m.symbols[0].value = uint32_t(3 + locals.size());
    // The first symbol with the name wins, so a local hides a public of the same name. Auxiliary
    // records are not matched but do count towards the index. A "-" leaves the symbol index as it
    // was initialised.
    for (PendingReloc& p : relocs) {
        if (p.symbol != "-") {
            size_t i = 0;
            for (; i < m.symbols.size(); ++i)
                if (!m.symbols[i].is_aux && m.symbols[i].name == p.symbol) break;
            if (i == m.symbols.size()) return fail("unknown symbol " + p.symbol);
            p.r.symbol = uint32_t(i);
        }
        m.sections[p.section].relocations.push_back(p.r);
    }
    if (output.empty()) return fail("no output line");
    std::vector<uint8_t> bytes;
    if (auto e = fm::write_object(m, bytes)) return fail(e.message);
    return write_bytes(output, bytes) ? 0 : fail("cannot write " + output);
}
