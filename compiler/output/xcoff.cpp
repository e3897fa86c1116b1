/*
 * Assembles the object module from what the record walk left in UnitParts. build_object flushes
 * the staging, fills the header, and adds the eleven fixed sections, then the bank section if one
 * is due, then a section for each run of adjoining vectors and function-table slots. The size
 * checks come after the sections and may raise messages, so the diagnostics word is taken after
 * them. Symbols refer to sections by number, which makes the order of the sections part of the
 * format.
 */
#include "compiler/output/xcoff.h"

#include <cstdio>

namespace q3v::lo {
namespace {

using formats::Placement;
using formats::Section;

// Indexed by SecKind, so the order must follow that enum. It is not the order of the sections in
// the object, which is that of SecNumber.
constexpr const char* kNames[kSecKinds] = {"CODE",   "CALF",   "DATA", "INIT", "DATS", "INIS",
                                           "R_INIT", "R_INIS", "BITS", "CALT", "CNST"};
constexpr std::uint32_t kSaddrLow = 0xFE20, kSaddrHigh = 0xFEFF;

// A section takes one value from the first three and one arrangement from the rest. kBits has the
// bits of both kRom and kRam, so the kind must be compared under a mask, not tested bit by bit.
enum : std::uint32_t {
    kRom = 0x20,
    kRam = 0x40,
    kBits = 0x60,
    kFixed = 0x1000,
    kJoined = 0x2000,
    kEven = 0x8000,
};

Placement place(std::uint16_t kind, std::uint8_t attr, std::uint32_t addr = 0, std::uint32_t lo = 0,
                std::uint32_t hi = 0) {
    Placement p;
    p.kind = kind;
    p.attribute = attr;
    p.address = addr;
    p.range_low = lo;
    p.range_high = hi;
    return p;
}

// A fixed address wins over the even option: an absolute section gets kFixed whatever the
// alignment bits say.
std::uint32_t arrangement(const SecInfo& s, bool even) {
    return s.absolute ? kFixed : even ? kEven : kJoined;
}

} // namespace

SectionTable::SectionTable(bool e_mode) {
    for (int k = 0; k < kSecKinds; ++k)
        entries[k].name = std::string(e_mode ? "@E" : "@@") + kNames[k];
}

bool rename_section(SectionTable& tab, std::uint32_t kind, const std::string& name, bool absolute,
                    std::uint32_t address, std::uint32_t record) {
    // An index outside the table is refused before anything is changed. On success first_record
    // keeps its value, since only the naming record is stored here.
    if (kind >= kSecKinds) return false;
    SecInfo& e = tab.entries[kind];
    e.name = name.substr(0, 8);
    e.absolute = absolute;
    e.address = address;
    e.name_record = record;
    return true;
}

ObjectConfig ObjectConfig::from(const core::CommData& c) {
    ObjectConfig o;
    o.chip_code = c.chip_code;
    o.time_stamp = c.time_stamp;
    o.device_file = std::string(core::field_text(c.device_file));
    o.device_version = c.version;
    o.device_word2 = c.device_format;
    o.device_word3 = c.object_flags;
    o.device_word4 = c.device_word4;
    o.vector_base = c.vector_base;
    // Only the value 1 turns the mode on; any other value leaves the "@@" names and 2-byte
    // vectors. old_bank_spec below is read the same way.
    o.e_mode = c.flash_table == 1;
    o.section_options = c.reg_flags;
    o.debug_level = c.debug_level;
    o.bank_count = c.bank_count;
    o.bank_func = c.bank_func;
    o.old_bank_spec = c.old_bank_spec == 1;
    o.unit_bank = c.unit_bank;
    o.window_start = c.bank_word0;
    o.window_end = c.bank_word1;
    o.last_bank_end = c.bank_word3;
    return o;
}

std::string ObjectConfig::bank_section_name() const {
    // Bank 16 has no number in its name; unit bank 3 gives "@@BANK3".
    if (unit_bank == 16) return "@@BANK";
    char b[16];
    std::snprintf(b, sizeof b, "@@BANK%u", unsigned(unit_bank));
    return b;
}

// Splits the vectors into runs that can each be one contiguous section. Addresses 0, 2, 4 are
// slots 0, 1, 2 and make one group; 0, 4 are slots 0, 2 and make two. The input must be in slot
// order, since an entry is compared only with the one before it.
std::vector<Group> vector_groups(const std::vector<VectorSlot>& v) {
    std::vector<Group> out;
    for (std::uint32_t i = 0; i < v.size(); ++i) {
        const unsigned slot = (v[i].address >> 1) & 31;
        // The slot wraps at 32, so slot 0 opens a new group. The address test catches neighbours
        // in slot but not in memory: 0 and 0x42 are slots 0 and 1, yet 0x42 >= 0 + 4 splits them.
        // The test for i == 0 comes first and guards both v[i - 1] and out.back().
        const bool starts = i == 0 || slot == 0 ||
                            unsigned((v[i - 1].address >> 1) & 31) + 1 != slot ||
                            v[i].address >= v[i - 1].address + 4;
        if (starts) out.push_back({i, 0, v[i].address, ""});
        ++out.back().count;
    }
    return out;
}

std::vector<Group> ftbl_groups(const std::vector<FtblSlot>& f) {
    std::vector<Group> out;
    for (std::uint32_t i = 0; i < f.size(); ++i) {
        const bool starts = i == 0 || f[i].slot == 0 || f[i - 1].slot + 1 != f[i].slot;
        // The address of a function-table group is its first slot number; build_object turns it
        // into a real address. The count starts at 0 because the next line also counts the entry
        // that opened the group.
        if (starts) out.push_back({i, 0, f[i].slot, ""});
        ++out.back().count;
    }
    return out;
}

formats::ObjectModule build_object(const ObjectConfig& cfg, const SectionTable& tab, UnitParts& p,
                                   const ObjectMessages& msgs) {
    Staging& st = p.staging;
    // Must precede the section building, which reads sizes and contents from the staging.
    st.flush_all();
    const std::uint8_t opt = cfg.section_options;
    const bool e = cfg.e_mode;
    const bool banked = cfg.bank_function();

    formats::ObjectModule m;
    m.time_stamp = cfg.time_stamp;
    m.optional.chip_code = cfg.chip_code;
    m.optional.entry = 0;
    formats::ToolBlock& tb = m.optional.tool;
    tb.device_file = cfg.device_file.substr(0, formats::kDeviceFileNameField);
    tb.compiler_version = cfg.device_version;
    tb.device_version = cfg.device_word2;
    tb.flash_start = cfg.vector_base;
    tb.flash_option = cfg.device_word3;
    tb.name_case = 1;
    tb.compiler_value = cfg.device_word4;

    // One section per fixed kind, in section-number order.
    auto add = [&](SecKind k, std::uint32_t size, std::uint32_t type, bool even, Placement pl,
                   const Channel* contents, RelList rel, int lno) {
        const SecInfo& s = tab[k];
        Section sec;
        sec.name = s.name;
        sec.memory_size = size;
        sec.flags = type | arrangement(s, even);
        // A fixed address replaces the placement the caller chose, range and alignment included.
        sec.placement = s.absolute ? place(1, 1, s.address) : pl;
        // Null contents mark a section that has a size but no bytes in the file, as the RAM
        // sections do.
        if (contents) {
            sec.data = contents->contents();
            if (!sec.data.empty())
                sec.blocks.push_back(
                    {s.absolute ? s.address : 0, 0, std::uint32_t(sec.data.size())});
        }
        // kRelLists stands for no relocation list and a negative lno for no line records; neither
        // may be used as an index.
        if (rel < kRelLists) sec.relocations = p.relocs[rel];
        if (lno >= 0) {
            // The start index must be taken before the insert, as the section's lines go to the
            // end of the shared list.
            sec.line_first = std::uint32_t(m.lines.size());
            sec.line_count = std::uint32_t(p.lines[lno].size());
            m.lines.insert(m.lines.end(), p.lines[lno].begin(), p.lines[lno].end());
        }
        m.sections.push_back(std::move(sec));
    };
    const Placement none{};
    const Placement even2 = place(2, formats::kAttrUnitp, 2);
    // With the even option the short-direct sections take kind 6, whose address field carries 2;
    // without it kind 4 with 0. The range is the same in both.
    const Placement saddr = (opt & 8) ? place(6, formats::kAttrSaddrp, 2, kSaddrLow, kSaddrHigh)
                                      : place(4, formats::kAttrSaddr, 0, kSaddrLow, kSaddrHigh);
    // Whole bytes go in the low half and the leftover bits in the high half: 11 bits give 1 | 3 <<
    // 16 = 0x30001.
    const std::uint32_t bits = (p.bittop / 8) | (p.bittop % 8) << 16;
    add(kSecBits, bits, kBits, false, place(4, 0, 0, kSaddrLow, kSaddrHigh), nullptr, kRelLists,
        -1);
    add(kSecCnst, st.cdata.size(), kRom, opt & 2, (opt & 2) ? even2 : none, &st.cdata, kRelCnst,
        -1);
    add(kSecRInit, st.idata.size(), kRom, opt & 4, (opt & 4) ? even2 : none, &st.idata, kRelRInit,
        -1);
    // INIT has the size of R_INIT but no contents: the initial values are stored once, in the ROM
    // section, and this one only reserves the RAM. R_INIS and INIS pair up the same way.
    add(kSecInit, st.idata.size(), kRam, opt & 4, (opt & 4) ? even2 : none, nullptr, kRelLists, -1);
    add(kSecData, st.gdata.size(), kRam, opt & 4, (opt & 4) ? even2 : none, nullptr, kRelLists, -1);
    add(kSecRInis, st.sidata.size(), kRom, opt & 8, (opt & 8) ? even2 : none, &st.sidata, kRelRInis,
        -1);
    add(kSecInis, st.sidata.size(), kRam, opt & 8, saddr, nullptr, kRelLists, -1);
    add(kSecDats, st.sdata.size(), kRam, opt & 8, saddr, nullptr, kRelLists, -1);
    // Outside the -ZF mode the callt table is even regardless of the options and confined to 40H
    // to 7FH; in that mode it has neither constraint.
    add(kSecCalt, st.caltdata.size(), kRom, !e,
        e ? none : place(6, formats::kAttrCallt0, 2, 0x40, 0x7F), &st.caltdata, kRelCalt, -1);
    add(kSecCode, st.obj.size(), kRom, false, none, &st.obj, kRelCode, kLnoCode);
    add(kSecCalf, st.clf.size(), kRom, false,
        e ? none : place(4, formats::kAttrFixed, 0, 0x800, 0xFFF), &st.clf, kRelCalf, kLnoCalf);
    if (banked) {
        Section sec;
        sec.name = cfg.bank_section_name();
        sec.memory_size = st.bank.size();
        const unsigned n = cfg.unit_bank;
        // The old bank specification carries the bank number in the flags, bank 2 as 0x200, and
        // leaves the placement at its default. Otherwise the number shows in the address range.
        sec.flags = kRom | kJoined | ((cfg.old_bank_spec && n < 16) ? n << 8 : 0);
        if (!cfg.old_bank_spec) {
            // Bank 16 may lie anywhere from the window start to the end of the last bank. With 3
            // banks and a last end of 0x9FFF the upper bound is 0x30000 - 0x10000 + 0x9FFF =
            // 0x29FFF.
            if (n == 16)
                sec.placement =
                    place(4, 40, 0, cfg.window_start,
                          (std::uint32_t(cfg.bank_count) << 16) - 0x10000 + cfg.last_bank_end);
            else
                sec.placement = place(
                    4, std::uint8_t(formats::kAttrBank0 + n), 0, (n << 16) + cfg.window_start,
                    (n << 16) + (n + 1 == cfg.bank_count ? cfg.last_bank_end : cfg.window_end));
        }
        sec.data = st.bank.contents();
        if (!sec.data.empty()) sec.blocks.push_back({0, 0, std::uint32_t(sec.data.size())});
        sec.relocations = p.relocs[kRelBank];
        sec.line_first = std::uint32_t(m.lines.size());
        sec.line_count = std::uint32_t(p.lines[kLnoBank].size());
        m.lines.insert(m.lines.end(), p.lines[kLnoBank].begin(), p.lines[kLnoBank].end());
        m.sections.push_back(std::move(sec));
    }

    // Vector groups: 2-byte entries (3-byte br entries in the -ZF mode at the table base).
    const std::vector<Group> vg = vector_groups(p.vectors);
    for (const Group& g : vg) {
        Section sec;
        char name[16];
        std::snprintf(name, sizeof name, "%sVECT%02X", e ? "@E" : "@@", g.address & 0xFF);
        sec.name = name;
        // Two-byte slots become three-byte ones: address 4 is slot 2 and lands 4 * 3 / 2 = 6 bytes
        // past the base. The section name keeps the unscaled address.
        const std::uint32_t addr = e ? cfg.vector_base + g.address * 3 / 2 : g.address;
        sec.flags = kRom | kFixed;
        sec.placement = place(1, 1, addr);
        for (std::uint32_t i = 0; i < g.count; ++i) {
            const std::uint32_t at = std::uint32_t(sec.data.size());
            if (e)
                sec.data.insert(sec.data.end(), {0x9B, 0x00, 0x00});
            else
                sec.data.insert(sec.data.end(), {0x00, 0x00});
            formats::Relocation r;
            r.type = e ? 0x42 : 0x12;
            // In the -ZF mode the address follows the one-byte opcode, hence the offset by 1.
            r.offset = e ? at + 1 : at;
            r.symbol = p.vectors[g.first + i].symbol;
            sec.relocations.push_back(r);
        }
        sec.memory_size = std::uint32_t(sec.data.size());
        sec.blocks.push_back({addr, 0, sec.memory_size});
        m.sections.push_back(std::move(sec));
    }

    // Function-table groups.
    const unsigned fe = cfg.ftbl_entry_size();
    const std::vector<Group> fg = ftbl_groups(p.ftbl);
    for (const Group& g : fg) {
        Section sec;
        char name[16];
        std::snprintf(name, sizeof name, "@EXT%02X", g.address & 0xFF);
        sec.name = name;
        // Slot 3 with 3-byte entries and a base of 0 gives 3 * 3 + 96 = 0x69.
        const std::uint32_t addr = g.address * fe + cfg.vector_base + 96;
        sec.flags = kRom | kFixed;
        sec.placement = place(1, 1, addr);
        for (std::uint32_t i = 0; i < g.count; ++i) {
            const FtblSlot& f = p.ftbl[g.first + i];
            const std::uint32_t at = std::uint32_t(sec.data.size());
            auto rel = [&](std::uint16_t type, std::uint32_t off, std::uint32_t sym) {
                formats::Relocation r;
                r.type = type;
                r.offset = off;
                r.symbol = sym;
                sec.relocations.push_back(r);
            };
            // The bytes appended per entry must equal ftbl_entry_size(), or later slots would miss
            // their computed addresses. So on a banked device an unbanked function's 3-byte branch
            // is filled up with zeros to 8. A banked entry needs three relocations, two to the
            // function and one to rt_bcalle, which must be set by then.
            if (!cfg.bank_count) {
                sec.data.insert(sec.data.end(), {0x9B, 0x00, 0x00});
                rel(0x42, at + 1, f.symbol);
            } else if (f.banked) {
                sec.data.insert(sec.data.end(), {0x16, 0x00, 0x00, 0xA4, 0x00, 0x9B, 0x00, 0x00});
                rel(0x12, at + 1, f.symbol);
                rel(0x141, at + 4, f.symbol);
                rel(0x42, at + 6, p.rt_bcalle);
            } else {
                sec.data.insert(sec.data.end(), {0x9B, 0, 0, 0, 0, 0, 0, 0});
                rel(0x42, at + 1, f.symbol);
            }
        }
        sec.memory_size = std::uint32_t(sec.data.size());
        sec.blocks.push_back({addr, 0, sec.memory_size});
        m.sections.push_back(std::move(sec));
    }

    // Code-size checks, then the message state of the block.
    const std::uint32_t code = st.obj.size() + st.clf.size();
    // With banks, code may fill the area up to the window start exactly; without, 0x10000 bytes is
    // the first size that raises 110. The module is still built and returned.
    if (cfg.bank_count ? code > cfg.window_start : code > 0xFFFF) msgs.raise(110);
    if (banked) {
        // For a window of 0x8000 to 0x9FFF the limit is 0x2000 bytes; the last bank is measured by
        // its own end.
        std::uint32_t limit = 0xFFFF;
        if (!cfg.old_bank_spec)
            limit = (cfg.unit_bank + 1u == cfg.bank_count ? cfg.last_bank_end : cfg.window_end) -
                    cfg.window_start + 1;
        if (st.bank.size() > limit) msgs.raise(115);
    }
    // Read after both checks, so that messages 110 and 115 count in the header too.
    const auto [errors, warnings] = msgs.errors_warnings();
    tb.compiler_diagnostics = std::uint16_t((errors ? 1 : 0) | (warnings ? 2 : 0));

    // Relocations of vector and function-table sections live in those sections, not in p.relocs,
    // so the presence of a group has to count here.
    bool any_lines = false, any_relocs = !vg.empty() || !fg.empty();
    for (const auto& l : p.lines)
        any_lines |= !l.empty();
    for (const auto& r : p.relocs)
        any_relocs |= !r.empty();
    // Bits 4 and 1 report absence: they are set when there are no line records and no relocations.
    // An empty unit at debug level 0 gets 8 | 4 | 1 = 13.
    m.flags =
        std::uint16_t((cfg.debug_level == 0 ? 8 : 0) | (any_lines ? 0 : 4) | (any_relocs ? 0 : 1));
    m.symbols = p.symbols;
    return m;
}

} // namespace q3v::lo
