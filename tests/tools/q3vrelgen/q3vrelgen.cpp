// q3vrelgen: a test tool that writes object modules (and libraries) from text descriptions.
//
//   q3vrelgen DESCRIPTION            writes the modules the description names
//   q3vrelgen -l LIBRARY MODULE...   writes a library of the given modules
//
// Description lines (one a line, '#' comments; numbers decimal or 0x hex):
//   output FILE                 the module's file; another output line starts the next module
//   chip CODE [DEVICE-FILE]     device NAME     time SECONDS     linked
//   file SOURCE [VALUE]         the ".file" entry (default a.asm; VALUE default: the index of
//                               the first public or external symbol, 0 without any)
//   nofile                      no ".file" entry (an illegal module)
//   module NAME|-               the module entry (default A; - for none)
//   section NAME code|data|bit [seq|even|complete] [at A] [attr N] [range LO HI] [align N]
//   data BYTE...                (a block at the section's end)   reserve N (memory only)
//   reloc TYPE OFFSET SYMBOL|- ADDEND
//   public NAME SECTION VALUE [TYPE]   label NAME SECTION VALUE   extern NAME
//   local NAME SECTION VALUE [CLASS]   (symbols stand in the order written)
//   flash START OPTION   namecase N
//   raw FILE TEXT...            writes the text and a line feed to FILE (not a module)
//   link FILE NAME              makes NAME a hard link of FILE
//   symlink FILE NAME           makes NAME a symbolic link to FILE
// Exit code 0, or 2 with a message.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "formats/library_file.h"
#include "formats/object_module.h"
#include "platform/open_file.h"
#include "tests/tools/desc/description.h"

namespace fm = q3v::formats;
namespace td = q3v::testdesc;
using td::number;

namespace {

int fail(const std::string& what) {
    std::fprintf(stderr, "q3vrelgen: %s\n", what.c_str());
    return 2;
}

int make_library(int argc, char** argv) {
    fm::Library lib;
    std::vector<std::vector<uint8_t>> keep; // members point into these
    keep.reserve(size_t(argc));
    for (int i = 3; i < argc; ++i) {
        auto bytes = q3v::platform::read_file(argv[i]);
        if (!bytes) return fail(std::string("cannot read ") + argv[i]);
        keep.push_back(*bytes);
        fm::LibraryMember m;
        m.name = argv[i];
        m.date = "0";
        m.data = keep.back();
        std::vector<std::string> names;
        if (fm::module_public_symbols(keep.back(), names)) return fail("bad module");
        for (const std::string& n : names)
            lib.index.push_back({n, uint32_t(lib.members.size()), false, 0});
        lib.members.push_back(m);
    }
    lib.index_date = "0";
    std::vector<uint8_t> out;
    if (auto e = fm::write_library(lib, out)) return fail(e.message);
    return td::write_file(argv[2], out) ? 0 : fail("cannot write");
}

struct PendingReloc {
    size_t section;
    fm::Relocation r;
    std::string symbol;
};

struct Module {
    std::string output;
    fm::ObjectModule m;
    std::string source = "a.asm";
    bool file_entry = true;
    std::optional<uint32_t> file_value;
    std::string module = "A"; // empty: no module entry
    std::vector<fm::SymbolEntry> symbols;
    size_t first_global = SIZE_MAX; // index into symbols
    std::vector<PendingReloc> relocs;

    Module() {
        m.optional.format_word = fm::kFormatWord;
        m.optional.tool.assembler_version = fm::kToolVersion;
        m.optional.tool.flash_option = 0xFFFF;
    }
    fm::Section& section() {
        if (m.sections.empty()) throw td::Error("no section yet");
        return m.sections.back();
    }
    void add(fm::SymbolEntry s, bool global) {
        if (global && first_global == SIZE_MAX) first_global = symbols.size();
        symbols.push_back(std::move(s));
    }
};

fm::Section parse_section(const td::Line& l) {
    fm::Section s;
    s.name = l.at(1);
    const std::string& t = l.at(2);
    if (t == "code")
        s.flags = fm::kSectionCode;
    else if (t == "data")
        s.flags = fm::kSectionData;
    else if (t == "bit")
        s.flags = fm::kSectionBit;
    else
        throw td::Error("bad section type " + t);
    for (size_t i = 3; i < l.words.size(); ++i) {
        const std::string& w = l.words[i];
        if (w == "seq")
            s.flags |= fm::kSectionJoined;
        else if (w == "even")
            s.flags |= fm::kSectionEven;
        else if (w == "complete")
            s.flags |= fm::kSectionFixed;
        else if (w == "at") {
            s.placement.kind |= fm::kPlaceFixed;
            s.placement.attribute = 1;
            s.placement.address = number(l.at(++i));
            s.flags |= fm::kSectionFixed;
        } else if (w == "attr")
            s.placement.attribute = uint8_t(number(l.at(++i)));
        else if (w == "range") {
            s.placement.kind |= fm::kPlaceRange;
            s.placement.range_low = number(l.at(++i));
            s.placement.range_high = number(l.at(++i));
        } else if (w == "align") {
            s.placement.kind |= fm::kPlaceAlign;
            s.placement.address = number(l.at(++i));
        } else
            throw td::Error("bad section word " + w);
    }
    return s;
}

// The file-system statements, run as they are read.
void file_statement(const td::Line& l) {
    const std::string& k = l.words[0];
    const std::string& file = l.at(1);
    if (k == "raw") {
        std::ofstream(file, std::ios::binary) << l.rest(2) << "\n";
        return;
    }
    const std::string& name = l.at(2);
    if ((k == "link" ? ::link(file.c_str(), name.c_str())
                     : ::symlink(file.c_str(), name.c_str())) != 0)
        throw td::Error("cannot make " + name);
}

void statement(Module& d, const td::Line& l) {
    const std::string& k = l.words[0];
    fm::ObjectModule& m = d.m;
    if (k == "output")
        d.output = l.at(1);
    else if (k == "chip") {
        m.optional.chip_code = uint16_t(number(l.at(1)));
        if (l.words.size() > 2) m.optional.tool.device_file = l.words[2];
    } else if (k == "device")
        m.optional.tool.device_file = l.at(1);
    else if (k == "time")
        m.time_stamp = number(l.at(1));
    else if (k == "linked")
        m.flags |= fm::kFlagLinked;
    else if (k == "file") {
        d.source = l.at(1);
        if (l.words.size() > 2) d.file_value = number(l.words[2]);
    } else if (k == "nofile")
        d.file_entry = false;
    else if (k == "module")
        d.module = l.at(1) == "-" ? "" : l.at(1);
    else if (k == "flash") {
        m.optional.tool.flash_start = uint16_t(number(l.at(1)));
        m.optional.tool.flash_option = uint16_t(number(l.at(2)));
    } else if (k == "namecase")
        m.optional.tool.name_case = uint16_t(number(l.at(1)));
    else if (k == "section")
        m.sections.push_back(parse_section(l));
    else if (k == "data") {
        fm::Section& s = d.section();
        fm::BlockRecord b;
        b.offset = s.memory_size;
        b.address = ((s.placement.kind & fm::kPlaceFixed) ? s.placement.address : 0) + b.offset;
        for (size_t i = 1; i < l.words.size(); ++i)
            s.data.push_back(uint8_t(number("0x" + l.words[i])));
        b.length = uint32_t(l.words.size() - 1);
        s.memory_size += b.length;
        s.blocks.push_back(b);
    } else if (k == "reserve")
        d.section().memory_size += number(l.at(1));
    else if (k == "reloc") {
        PendingReloc p;
        d.section();
        p.section = m.sections.size() - 1;
        p.r.type = uint16_t(number(l.at(1)));
        p.r.offset = number(l.at(2));
        p.symbol = l.at(3);
        p.r.addend = number(l.at(4));
        d.relocs.push_back(p);
    } else if (k == "public" || k == "label") {
        uint16_t type = k == "public" && l.words.size() > 4 ? uint16_t(number(l.words[4])) : 0;
        uint8_t cls = k == "public" ? fm::kClassPublic : fm::kClassPublicLabel;
        d.add(
            fm::SymbolEntry::symbol(l.at(1), number(l.at(3)), int16_t(number(l.at(2))), type, cls),
            true);
    } else if (k == "extern")
        d.add(fm::SymbolEntry::symbol(l.at(1), 0, 0, 0, fm::kClassExternal), true);
    else if (k == "local") {
        uint8_t cls = l.words.size() > 4 ? uint8_t(number(l.words[4])) : fm::kClassLocalLabel;
        d.add(fm::SymbolEntry::symbol(l.at(1), number(l.at(3)), int16_t(number(l.at(2))), 0, cls),
              false);
    } else
        throw td::Error("unknown line");
}

int write_module(Module& d) {
    if (d.output.empty()) return fail("no output line");
    fm::ObjectModule& m = d.m;
    if (d.file_entry) {
        m.symbols.push_back(
            fm::SymbolEntry::symbol(".file", 0, fm::kSectionDebug, 0, fm::kClassFile, 1));
        m.symbols.push_back(fm::SymbolEntry::file_name_aux(d.source));
    }
    if (!d.module.empty())
        m.symbols.push_back(
            fm::SymbolEntry::symbol(d.module, 0, fm::kSectionDebug, 0, fm::kClassModule));
    size_t head = m.symbols.size();
    if (d.file_entry) {
        if (d.file_value)
            m.symbols[0].value = *d.file_value;
        else if (d.first_global != SIZE_MAX)
            m.symbols[0].value = uint32_t(head + d.first_global);
    }
    m.symbols.insert(m.symbols.end(), d.symbols.begin(), d.symbols.end());
    for (PendingReloc& p : d.relocs) {
        if (p.symbol != "-") {
            size_t i = 0;
            for (; i < m.symbols.size(); ++i)
                if (!m.symbols[i].is_aux && m.symbols[i].name == p.symbol) break;
            if (i == m.symbols.size()) return fail("unknown symbol " + p.symbol);
            p.r.symbol = uint32_t(i);
        }
        m.sections[p.section].relocations.push_back(p.r);
    }
    std::vector<uint8_t> bytes;
    if (auto e = fm::write_object(m, bytes)) return fail(d.output + ": " + e.message);
    return td::write_file(d.output, bytes) ? 0 : fail("cannot write " + d.output);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "-l") return make_library(argc, argv);
    if (argc != 2) return fail("usage: q3vrelgen DESCRIPTION | -l LIBRARY MODULE...");
    std::vector<td::Line> lines;
    if (!td::read_lines(argv[1], lines)) return fail("cannot read description");
    std::vector<Module> mods;
    bool files = false;
    for (const td::Line& l : lines) {
        try {
            const std::string& k = l.words[0];
            if (k == "raw" || k == "link" || k == "symlink") {
                file_statement(l);
                files = true;
                continue;
            }
            if (mods.empty() || (k == "output" && !mods.back().output.empty())) mods.emplace_back();
            statement(mods.back(), l);
        } catch (const std::exception& e) {
            return fail(std::string(argv[1]) + "(" + std::to_string(l.number) + "): " + e.what());
        }
    }
    if (mods.empty() && !files) return fail("no output line");
    for (Module& d : mods)
        if (int rc = write_module(d)) return rc;
    return 0;
}
