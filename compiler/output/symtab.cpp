/*
 * Builds the object's symbol table by appending, so an entry's index is the table size just before
 * it is put, and auxiliary entries take an index as well. gen_filename() writes the heading group
 * and must come first, because first_global() later fills in the value of entry 0, the file entry.
 * Work-area and run-time symbols are made on first request and their index is cached, with
 * kNoIndex marking a slot not used yet; code labels are appended on each call.
 */
#include "compiler/output/symtab.h"

#include "compiler/output/names.h"

#include <cstdio>
#include <set>

namespace q3v::lo {
namespace {

using formats::SymbolEntry;

constexpr std::uint8_t kClassExternal = 2, kClassStatic = 3, kClassFile = 103, kClassModule = 119,
                       kClassSection = 120;

std::string base_name(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string module_symbol_name(const std::string& name, int (*lead)(int)) {
    std::size_t n = 0;
    while (n < name.size()) {
        const std::size_t step = lead && lead(static_cast<unsigned char>(name[n])) ? 2 : 1;
        // The step is the whole character: after 7 bytes a double-byte one would reach 9, so the
        // name ends at 7. A lead byte at the very end, with no second byte, is dropped too.
        if (n + step > 8 || n + step > name.size()) break;
        n += step;
    }
    return name.substr(0, n);
}

SymbolTable::SymbolTable() {
    // The arrays have no initial values of their own, and 0 would be a valid index, so the empty
    // mark has to be filled in here.
    saddrndx_.fill(kNoIndex);
    rtlibndx_.fill(kNoIndex);
    stdlibndx_.fill(kNoIndex);
}

std::uint32_t SymbolTable::put_symentry(SymbolEntry e) {
    entries_.push_back(std::move(e));
    return std::uint32_t(entries_.size() - 1);
}

void SymbolTable::gen_filename(const ObjectConfig& cfg, const SectionTable& tab,
                               const FileGroup& fg, const std::vector<VectorSlot>& vectors,
                               const std::vector<FtblSlot>& ftbl, LabelChain* chain) {
    if (fputflag_) return;
    fputflag_ = true;
    // The value stays 0 until first_global() sets it; the final 1 announces the one auxiliary
    // entry with the file name that follows.
    put_symentry(SymbolEntry::symbol(".file", 0, formats::kSectionDebug, cfg.debug_level ? 0x3F : 0,
                                     kClassFile, 1));
    std::string file = base_name(fg.source);
    if (!fg.long_names && file.size() > formats::kAuxInlineFileName)
        file.resize(formats::kAuxInlineFileName);
    put_symentry(SymbolEntry::file_name_aux(file));
    put_symentry(SymbolEntry::symbol(module_symbol_name(fg.module, fg.lead), 0,
                                     formats::kSectionDebug, 0, kClassModule));
    struct Sec {
        SecKind kind;
        SecNumber number;
    };
    static constexpr Sec kOrder[] = {
        {kSecBits, sn_bits}, {kSecCnst, sn_cnst},    {kSecRInit, sn_r_init}, {kSecInit, sn_init},
        {kSecData, sn_data}, {kSecRInis, sn_r_inis}, {kSecInis, sn_inis},    {kSecDats, sn_dats},
        {kSecCalt, sn_calt}, {kSecCode, sn_code},    {kSecCalf, sn_calf}};
    for (const Sec& s : kOrder) {
        // These three get just their base symbol; the other sections go through gen_sectname2(),
        // which also adds the names given in the source.
        if (s.kind == kSecCalt || s.kind == kSecCode || s.kind == kSecCalf) {
            const std::uint32_t at =
                put_symentry(SymbolEntry::symbol(tab[s.kind].name, 0, s.number, 0, kClassSection));
            if (s.kind == kSecCode) sx_code_ = at;
        } else {
            gen_sectname2(tab[s.kind], s.number, fg);
        }
    }
    // Numbers from here on are handed out in order: the bank section if there is one, then each
    // vector group, then each ftbl group. Without a bank function the first vector section takes
    // sn_bank itself.
    std::int16_t next = sn_bank;
    if (cfg.bank_function()) {
        // The old bank form carries the bank number in the upper half of the value: bank 3 gives
        // 0x30000.
        put_symentry(SymbolEntry::symbol(cfg.bank_section_name(),
                                         cfg.old_bank_spec ? std::uint32_t(cfg.unit_bank) << 16 : 0,
                                         sn_bank, 0, kClassSection));
        ++next;
    }
    for (const Group& g : vector_groups(vectors)) {
        char name[16];
        std::snprintf(name, sizeof name, "%sVECT%02X", cfg.e_mode ? "@E" : "@@", g.address & 0xFF);
        // The nodes must be made before the section symbol below, which advances next. Each vector
        // is a two-byte slot: address 0x08 with i = 1 gives 0x08 << 8 | 2 = 0x0802.
        if (chain != nullptr && !cfg.e_mode)
            for (std::uint32_t i = 0; i < g.count; ++i) {
                const VectorSlot& v = vectors[g.first + i];
                chain->new_label(kNodeVector, v.symbol, std::uint16_t(next),
                                 std::uint32_t(v.address & 0xFF) << 8 | 2 * i, 2);
            }
        put_symentry(SymbolEntry::symbol(name, 0, next++, 0, kClassSection));
    }
    for (const Group& g : ftbl_groups(ftbl)) {
        char name[16];
        std::snprintf(name, sizeof name, "@EXT%02X", g.address & 0xFF);
        put_symentry(SymbolEntry::symbol(name, 0, next++, 0, kClassSection));
    }
}

void SymbolTable::gen_sectname2(const SecInfo& entry, SecNumber number, const FileGroup& fg) {
    put_symentry(SymbolEntry::symbol(entry.name, 0, number, 0, kClassSection));
    if (!fg.section_record) return;
    // Names are compared as the records store them: 8 characters and the end mark.
    auto key = [](const std::string& n) { return n.substr(0, 9); };
    std::string last = key(entry.name);
    const std::string base = last;
    std::set<std::uint32_t> seen; // a damaged chain must not loop
    for (std::uint32_t pos = entry.first_record; pos != 0 && seen.insert(pos).second;) {
        const std::optional<SectionRecordView> r = fg.section_record(pos);
        if (!r) {
            if (fg.internal_error) fg.internal_error("gen_sectname2:section record beyond $11");
            break;
        }
        // Taken before the checks below, so that a skipped record still leads on to its successor.
        pos = r->next;
        if (r->line == 0) continue;
        if (!r->named) {
            if (fg.internal_error) fg.internal_error("gen_sectname2:sec.name is NULL");
            continue;
        }
        // last changes only when a symbol is written. Records naming A, A, the base name, A, B, A
        // therefore give A, B, A: the base name in between does not make A count as new.
        if (key(r->name) == base || key(r->name) == last) continue;
        put_symentry(SymbolEntry::symbol(r->name, 0, number, 0, kClassSection));
        last = key(r->name);
    }
}

void SymbolTable::first_global() {
    if (entries_.empty()) return;
    entries_[0].value = symidx();
    // With 20 entries so far the file entry's value becomes 20 and gsympos_ 19.
    gsympos_ = symidx() - 1;
}

std::uint32_t SymbolTable::saddr_index(std::uint32_t code) {
    // Codes 138 to 143 are second codes for locations that 130 to 136 also name, so they share the
    // slots: 139 gives 2 * 139 - 178 = 100, the same as 132 - 32, and 143 gives 102, the same as
    // 134 - 32.
    if (code >= 138 && code <= 141) return 2 * code - 178;
    if (code == 142 || code == 143) return 4 * code - 470;
    // A code below 32 wraps to a huge unsigned number, which the bounds check in gen_saddrsym()
    // rejects.
    return code - 32;
}

std::uint32_t SymbolTable::saddr_value(std::uint32_t code) {
    if (code >= 32 && code <= 47) return code + 0xFE0;
    if ((code >= 64 && code <= 71) || (code >= 80 && code <= 87)) return code + 0xFD0;
    if (code >= 130 && code <= 137) return code + 0xFCA;
    // The steps of 2 and 4 match those in saddr_index(), so shared slots also agree on the value:
    // 139 gives 0x104E, as 132 does.
    if (code >= 138 && code <= 141) return 2 * code + 0xF38;
    if (code == 142 || code == 143) return 4 * code + 0xE14;
    return 0;
}

std::uint32_t SymbolTable::gen_saddrsym(std::uint32_t code) {
    const std::uint32_t index = saddr_index(code);
    if (index >= saddrndx_.size()) return formats::kNoSymbol;
    if (saddrndx_[index] != kNoIndex) return saddrndx_[index];
    saddrndx_[index] = std::uint16_t(symidx());
    // The name is looked up from the slot and not from the code, so code 139 gets the name of code
    // 132.
    std::string name(saddrsym(index + 32));
    if (name.size() > 8) name.resize(8);
    return put_symentry(SymbolEntry::symbol(name, saddr_value(code), 0, 0, kClassExternal));
}

std::uint32_t SymbolTable::gen_rtlib(std::uint32_t index, std::uint8_t lib_variant) {
    // Bit 15 selects the standard library table and the rest is the slot: 0x8005 is slot 5 there.
    // An index past the end of its table gives kNoSymbol.
    const bool std_lib = (index & 0x8000) != 0;
    const std::uint32_t i = index & 0x7FFF;
    std::uint16_t* cache = nullptr;
    std::string name;
    if (std_lib) {
        if (i >= stdlibndx_.size()) return formats::kNoSymbol;
        cache = &stdlibndx_[i];
        // The variant plays a part only while the name is being made; later calls return the
        // cached index whatever variant they pass. The first character of the routine's name is
        // dropped, and only names from the other table are cut to 8.
        if (*cache == kNoIndex) name = putlib_std(int(i), lib_variant).substr(1);
    } else {
        if (i >= rtlibndx_.size()) return formats::kNoSymbol;
        cache = &rtlibndx_[i];
        if (*cache == kNoIndex) {
            name = putlib_rt(i, lib_variant).substr(1);
            if (name.size() > 8) name.resize(8);
        }
    }
    if (*cache != kNoIndex) return *cache;
    *cache = std::uint16_t(symidx());
    return put_symentry(SymbolEntry::symbol(name, 0, 0, 0, kClassExternal));
}

std::uint32_t SymbolTable::gen_calllab(std::uint32_t label, std::uint32_t address) {
    char name[16];
    // Bit 15 of the label is left out of the name: 0x8005 becomes L0005.
    std::snprintf(name, sizeof name, "L%04u", label & 0x7FFF);
    return put_symentry(SymbolEntry::symbol(name, address + 4, sn_code, 4, kClassStatic));
}

} // namespace q3v::lo
