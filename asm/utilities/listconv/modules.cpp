/*
 * Reads the object module and the load module, then works out where the linker put each section
 * and symbol of the object module. read_modules must run before match_sections, which fills the
 * symbol tables and the section places from both modules. The look-ups by section name, symbol
 * name and address then answer from these. The section places point into the load module held in
 * the same Program, so its section vector must stay unchanged while they are in use.
 */
#include "asm/utilities/listconv/modules.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace q3v::listconv {

namespace f = formats;

namespace {

// The block records of one section are one memory request; 64 KB or more is refused.
constexpr size_t kLargestRequest = 0x10000;

// Folds ASCII a to z only, so the result does not depend on the locale.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

// Section numbers count from 1: number 1 is sections[0]. Zero, negative or too large numbers give
// false.
bool in_bit_section(const f::ObjectModule& m, int16_t section) {
    return section > 0 && size_t(section) <= m.sections.size() &&
           m.sections[size_t(section) - 1].type() == f::kSectionBit;
}

// A true result from the format readers means failure. Each report here is fatal and throws, so
// the order of the checks decides which message a file with several faults gets.
void read_one(std::span<const uint8_t> bytes, const std::string& name, f::ObjectModule& out,
              Reporter& rep, bool want_linked) {
    f::FileHeader h;
    if (f::read_file_header(bytes, h)) rep.report(Msg::NotQ3v, name.c_str());
    if (!want_linked && h.linked()) rep.report(Msg::RelLinked, name.c_str());
    if (want_linked) {
        if (h.symbol_count == 0) rep.report(Msg::LmfNoSymbols, name.c_str());
        if (!(h.flags & f::kFlagNoRelocations)) rep.report(Msg::LmfRelocations, name.c_str());
        if (!h.linked()) rep.report(Msg::LmfNotLinked, name.c_str());
    }
    if (f::read_object(bytes, out)) rep.report(Msg::NotQ3v, name.c_str());
    for (const f::Section& s : out.sections)
        if (s.blocks.size() * f::kBlockRecordSize >= kLargestRequest) rep.report(Msg::NoMemory);
}

} // namespace

// An exact match anywhere wins over a folded one, so "code" and "CODE" stay distinct when both
// exist. Returns null when neither pass finds the name.
const SectionPlace* Program::section(std::string_view name) const {
    for (const SectionPlace& s : sections)
        if (s.name == name) return &s;
    for (const SectionPlace& s : sections)
        if (same_name(s.name, name)) return &s;
    return nullptr;
}

// The load module's value comes first because it is the linked one; the object module's value
// serves only names not entered from there.
std::optional<SymbolValue> Program::symbol(std::string_view name) const {
    std::string key(name);
    if (auto it = load_symbols.find(key); it != load_symbols.end()) return it->second;
    if (auto it = object_symbols.find(key); it != object_symbols.end()) return it->second;
    return std::nullopt;
}

// Copies bytes from one block only and returns how many, which may be fewer than wanted. The raw
// data holds the blocks back to back, so pos sums the lengths of the blocks passed. With blocks
// 0x100 (4 bytes) and 0x200 (8 bytes), address 0x202 gives from = 4 + 2 = 6 and at most 6 bytes.
// An address outside the blocks gives 0.
size_t Program::bytes_at(const SectionPlace& s, uint32_t address, size_t want, uint8_t* out) const {
    if (!s.placed) return 0;
    size_t pos = 0; // the block's first byte in the raw data
    for (const f::BlockRecord& b : s.placed->blocks) {
        // Comparing the offset with the length avoids forming address + length, which could wrap
        // at the top of the range.
        if (address >= b.address && address - b.address < b.length) {
            size_t from = pos + (address - b.address);
            size_t in_block = b.length - (address - b.address);
            // The inner min keeps the unsigned subtraction from wrapping when the data is shorter
            // than the block records claim; n is then 0.
            size_t n = std::min(
                {want, in_block, s.placed->data.size() - std::min(from, s.placed->data.size())});
            if (n) std::memcpy(out, s.placed->data.data() + from, n);
            return n;
        }
        pos += b.length;
    }
    return 0;
}

void read_modules(std::span<const uint8_t> object_bytes, const std::string& object_name,
                  std::span<const uint8_t> load_bytes, const std::string& load_name, Program& out,
                  Reporter& rep) {
    read_one(object_bytes, object_name, out.object, rep, false);
    read_one(load_bytes, load_name, out.load, rep, true);
}

void match_sections(Program& p, Reporter& rep) {
    const f::ObjectModule& obj = p.object;
    const f::ObjectModule& lm = p.load;

    // Object symbols: externals and publics; the module's source files.
    std::unordered_set<std::string> files;
    // A file symbol carries its name in the auxiliary entry right after it, hence the look at i +
    // 1. The step at the end of the loop passes over auxiliary entries.
    for (size_t i = 0; i < obj.symbols.size(); ++i) {
        const f::SymbolEntry& s = obj.symbols[i];
        if (s.is_aux) continue;
        if (s.storage_class == f::kClassFile) {
            if (i + 1 < obj.symbols.size() && obj.symbols[i + 1].has_file_name)
                files.insert(obj.symbols[i + 1].file_name);
        } else if (s.storage_class == f::kClassExternal || s.storage_class == f::kClassPublic ||
                   s.storage_class == f::kClassPublicLabel) {
            p.object_symbols.try_emplace(s.name,
                                         SymbolValue{s.value, in_bit_section(obj, s.section)});
        }
        i += s.aux_count;
    }

    // Load-module symbols of this module's source files; section starts by name.
    struct Start {
        uint32_t value;
        int16_t section;
    };
    std::unordered_map<std::string, Start> starts;
    // try_emplace keeps the first value entered for a name; later symbols of the same name change
    // nothing.
    auto enter = [&](const f::SymbolEntry& s) {
        p.load_symbols.try_emplace(s.name, SymbolValue{s.value, in_bit_section(lm, s.section)});
    };
    // A file symbol at the very start means that the table is grouped by source file; otherwise
    // only externals and publics are taken.
    const bool grouped = !lm.symbols.empty() && !lm.symbols[0].is_aux &&
                         lm.symbols[0].storage_class == f::kClassFile;
    bool ours = false;
    for (size_t i = 0; i < lm.symbols.size(); ++i) {
        const f::SymbolEntry& s = lm.symbols[i];
        if (s.is_aux) continue;
        const size_t aux = s.aux_count;
        if (grouped && s.storage_class == f::kClassFile) {
            // Holds for all symbols up to the next file symbol.
            ours = i + 1 < lm.symbols.size() && lm.symbols[i + 1].has_file_name &&
                   files.count(lm.symbols[i + 1].file_name) != 0;
        } else if (grouped) {
            // The section symbol supplies both the start address and the number of the load module
            // section that holds it.
            if (ours && s.storage_class == f::kClassSection)
                starts.try_emplace(s.name, Start{s.value, s.section});
            // Symbols of the debug section are left out, except those of the module class.
            if (ours && (s.storage_class == f::kClassModule || s.section != f::kSectionDebug))
                enter(s);
            // The linker writes the global symbols after every module's group: a public or
            // external of this module takes its value from there.
            if (!ours &&
                (s.storage_class == f::kClassPublic || s.storage_class == f::kClassPublicLabel) &&
                p.object_symbols.count(s.name))
                enter(s);
        } else if (s.storage_class == f::kClassExternal || s.storage_class == f::kClassPublic ||
                   s.storage_class == f::kClassPublicLabel) {
            enter(s);
        }
        i += aux;
    }

    p.sections.clear();
    p.sections.reserve(obj.sections.size());
    for (const f::Section& s : obj.sections) {
        SectionPlace place;
        place.name = s.name;
        place.flags = s.flags;
        auto it = starts.find(s.name);
        if (it == starts.end()) // section names are cut to 8 characters, symbol names not
            it = std::find_if(starts.begin(), starts.end(), [&](const auto& e) {
                // The symbol must be longer than the field and its first 8 characters must equal
                // the whole section name: "LONGNAME1" fits section "LONGNAME", but not "LONG".
                return e.first.size() > f::kSectionNameField &&
                       e.first.compare(0, f::kSectionNameField, s.name) == 0;
            });
        // The report throws, so below this point the iterator is valid and the section number is
        // in 1 to lm.sections.size().
        if (it == starts.end() || it->second.section <= 0 ||
            size_t(it->second.section) > lm.sections.size())
            rep.report(Msg::NotInLmf, s.name.c_str());
        place.base = it->second.value;
        // An absolute section keeps the addresses the assembler gave it.
        if (place.absolute() && (s.placement.kind & f::kPlaceFixed))
            place.base = s.placement.address;
        // Points into p.load and owns nothing.
        place.placed = &lm.sections[size_t(it->second.section) - 1];
        p.sections.push_back(place);
        rep.progress(".");
    }
}

} // namespace q3v::listconv
