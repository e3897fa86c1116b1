// Segments from input sections and MERGE statements, and their placement in memory areas.
#include <algorithm>
#include <optional>

#include "asm/linker/allocation.h"
#include "asm/linker/context.h"

namespace q3v::link {

namespace fm = q3v::formats;

// Adds two packed bit addresses, with the byte in the low 16 bits and the bit number in bits 16 to
// 18. Plain addition would not carry from bit 7 into the byte. For example 0x60010 + 0x30002 has
// bit sum 9, which becomes bit 1 and one more byte, giving 0x10013. The byte part wraps at 16
// bits.
uint32_t add_bit_address(uint32_t a, uint32_t b) {
    uint32_t byte = (a & 0xFFFF) + (b & 0xFFFF);
    uint32_t bit = ((a >> 16) & 7) + ((b >> 16) & 7);
    if (bit > 7) {
        bit -= 8;
        byte += 1;
    }
    return (bit << 16) | (byte & 0xFFFF);
}

// Rebases a value from its input section's address to the section's output address, so
// output_address must be set first. With base 0x100, value 0x120 and output address 0x2400 the
// result is 0x2420.
uint32_t moved_value(const InSection& s, uint32_t value, bool banked) {
    uint32_t base = s.sec->address;
    if (s.segment && s.segment->type() == fm::kSectionBit)
        return add_bit_address(value - (base & 0xFFFF), s.output_address);
    // The sum is confined to 16 bits, or 20 when banked, and the bits of the value above that pass
    // through unchanged.
    uint32_t mask = banked ? 0xFFFFF : 0xFFFF;
    return (value & ~mask) | ((value - base + s.output_address) & mask);
}

// Builds one row per memory the device has: name, attribute, first and last address, then a low
// and a high bound. Last addresses are inclusive.
std::vector<DefaultArea> default_area_table(const Linker& l) {
    const Device& d = l.dev;
    std::vector<DefaultArea> t;
    if (d.has_rom) {
        uint32_t end = d.rom_end;
        // When start and end coincide on an unbanked device, the ROM limit supplies the real end.
        if (!d.banked() && d.rom_start == d.rom_end && d.has_limit) end = d.rom_limit;
        bool bank0_boot = false;
        if (l.opt.boot) {
            uint32_t fs = l.opt.boot_address;
            // A boot address outside the banks cuts ROM just below it, so 0x1000 gives an end of
            // 0xFFF; zero is kept as zero because subtracting would wrap. A boot address at or
            // above the bank start leaves ROM whole and cuts bank 0 instead.
            if (!d.banked() || fs < d.bank_start)
                end = fs ? fs - 1 : 0;
            else
                bank0_boot = true;
        }
        t.push_back({"ROM", "RX", d.rom_start, end, 0, d.has_limit ? d.rom_limit : 0xFFFF});
        if (bank0_boot)
            t.push_back({"BANK0", "RWX", d.bank_start, uint32_t(l.opt.boot_address - 1),
                         d.bank_start, uint32_t(l.opt.boot_address - 1)});
    }
    if (d.has_ram) {
        // The low bound is the first address after ROM, or 0 when there is no ROM or RAM begins
        // exactly there.
        uint32_t lo = d.has_rom ? d.rom_end + 1 : 0;
        if (d.ram_start == lo) lo = 0;
        t.push_back({"RAM", "RWX", d.ram_start, d.ram_end, lo, d.ram_end});
    }
    if (d.has_lram)
        t.push_back({"LRAM", "RWX", d.lram_start, d.lram_end, d.lram_start, d.lram_end});
    if (d.has_dspram)
        t.push_back({"DSPRAM", "RWX", d.dspram_start, d.dspram_end, d.dspram_start, d.dspram_end});
    if (d.has_ixram)
        t.push_back({"IXRAM", "RWX", d.ixram_start, d.ixram_end, d.ixram_start, d.ixram_end});
    // This condition is false exactly when the shortened BANK0 row was added above, so the name
    // cannot appear twice.
    if (d.banked() && !(l.opt.boot && d.has_rom && l.opt.boot_address >= d.bank_start))
        for (int n = 0; n < d.bank_mark; ++n) {
            // Bank n lies n * 0x10000 above bank 0, so a bank start of 0x8000 becomes 0x28000 for
            // bank 2. The last bank has an end of its own.
            uint32_t start = d.bank_start + uint32_t(n) * 0x10000;
            uint32_t end =
                (n == d.bank_mark - 1 ? d.last_bank_end : d.bank_end) + uint32_t(n) * 0x10000;
            std::string name = "BANK" + std::to_string(n);
            t.push_back({name, "RWX", start, end, start, end});
        }
    return t;
}

// Turns the placement kind into a rank from 0 to 8, its index in the table; segment_order_key
// places higher ranks earlier. Attributes 0 and 20 override the kind. Kind 20 gives 5, and kind 1,
// the last entry, gives 8. An unlisted kind gives 0.
int placement_rank(const Segment& s) {
    if (s.attribute == 0) return 0;
    if (s.attribute == 20) return 2;
    static const int kinds[] = {0, 2, 8, 4, 6, 12, 20, 22, 1};
    for (int i = 0; i < 9; ++i)
        if (s.placement.kind == kinds[i]) return i;
    return 0;
}

// Packs three criteria into one integer, smallest first: the group, then the reversed rank, then
// the section type. Each lower part stays below 16, so it cannot spill into the one above. A code
// segment of kind 1 with an ordinary attribute gets (1 * 16 + 7) * 16 + 1 = 369, and one of kind 0
// gets 497, so it comes later.
int segment_order_key(const Segment& s) {
    bool calf_empty = s.name == "@@CALF" && s.size == 0;
    // Security ID segments form the first group and an empty @@CALF the last.
    int key = calf_empty ? 2 : s.attribute == fm::kAttrSecurId ? 0 : 1;
    key = key * 16 + (15 - placement_rank(s));
    int sub = 12;
    if (s.type() == fm::kSectionCode)
        sub = s.attribute == fm::kAttrFixed ? 0 : 1;
    else if (s.type() == fm::kSectionData) {
        // Listed data attributes get 2 to 8 by position, ahead of other data at 9 and bit segments
        // at 10.
        static const int order[] = {21, 22, 12, 19, 17, 16, 18};
        sub = 9;
        for (int i = 0; i < 7; ++i)
            if (s.attribute == order[i]) sub = 2 + i;
    } else if (s.type() == fm::kSectionBit) {
        sub = 10;
    }
    return key * 16 + sub;
}

// The areas are held by unique_ptr, so the returned pointer stays valid when the list grows; the
// list keeps ownership.
Area* Linker::find_area(const std::string& name) const {
    for (const auto& a : areas)
        if (a->name == name) return a.get();
    return nullptr;
}

Segment* Linker::find_segment(const std::string& name) const {
    for (const auto& s : segments)
        if (s->name == name) return s.get();
    return nullptr;
}

// Turns the device's table rows into areas and registers their names. Keys in the name table start
// with an asterisk, and the value 4 marks an area.
void Linker::default_areas() {
    std::vector<DefaultArea> table = default_area_table(*this);
    uint32_t rom_top = dev.banked() ? dev.bank_end : dev.rom_end;
    if (flash_start && flash_start > rom_top) report(3, 428);
    // Both options are switched off after the message so that special_segments does not create
    // segments for them.
    if (opt.lmf_input && (opt.monitor_size || opt.security)) {
        report(0, 434);
        opt.monitor_size = 0;
        opt.security = false;
    }
    for (const DefaultArea& d : table) {
        // A name that is already registered, whatever its kind, suppresses the default row.
        if (name_kind("*" + d.name)) continue;
        auto a = std::make_unique<Area>();
        a->name = d.name;
        a->start = d.start;
        // The end is inclusive, so 0 to 0xFFFF gives a size of 0x10000.
        a->size = d.end - d.start + 1;
        a->attribute = d.attribute;
        names["*" + d.name] = 4;
        areas.push_back(std::move(a));
    }
}

namespace {

// Lowest address for code that brings no range of its own; default_area_for and place both rely on
// it.
uint32_t code_range_low(const Linker& l) {
    return l.flash_link ? l.flash_start : 0x80;
}

} // namespace

// Decides whether a section may join a segment, by flags, attribute and placement. It reports a
// mismatch itself, so callers just drop the section.
bool Linker::compatible(Segment* seg, InSection* s) {
    const fm::Placement& p = s->sec->placement;
    const fm::Placement& q = seg->placement;
    // A segment from a MERGE statement may differ from its sections in the class bits, so these
    // are left out of the comparison.
    uint32_t mask = seg->from_merge ? ~fm::kSectionClassMask : 0xFFFFFFFF;
    bool ok = (seg->flags & mask) == (s->sec->flags & mask) && seg->attribute == p.attribute;
    // Arrangement 0x1000 holds a single section.
    if (seg->arrangement() == 0x1000 && !seg->sections.empty()) ok = false;
    // An address given for the segment overrides the sections' placements, so they need not agree.
    // Otherwise the section's kind bits select which parameters are compared.
    if (ok && !seg->address_given) {
        if ((p.kind & 1) && p.address != q.address) ok = false;
        if ((p.kind & 2) && p.address != q.address) ok = false;
        if ((p.kind & 4) && (p.range_low != q.range_low || p.range_high != q.range_high))
            ok = false;
        if ((p.kind & 8) && p.size_alignment != q.size_alignment) ok = false;
    }
    if (!ok) report(2, 202, {s->name, s->module->file});
    return ok;
}

// Appends a section to a segment: fixes its offset, grows the memory and raw sizes, and carries
// over its blocks. Offsets are relative to the segment, since its address is not known until
// placement.
void Linker::add_section(Segment* seg, InSection* s) {
    bool bit = seg->type() == fm::kSectionBit;
    uint32_t size = s->sec->memory_size;
    switch (seg->arrangement()) {
    // This arrangement packs sections with no padding between them.
    case 0x2000:
        s->offset = seg->size;
        seg->size = bit ? add_bit_address(seg->size, size) : seg->size + size;
        break;
    case 0:
    case 0x8000: {
        // Arrangement 0 aligns to 4 bytes and 0x8000 to 2, so after 5 bytes the next offset is 8
        // or 6. Bit sections are not padded, because their size is a packed bit address that
        // cannot be rounded this way.
        uint32_t align = seg->arrangement() ? 2 : 4;
        s->offset = bit ? seg->size : (seg->size + align - 1) / align * align;
        seg->size = bit ? add_bit_address(s->offset, size) : s->offset + size;
        break;
    }
    case 0x1000:
        if (!seg->sections.empty()) {
            report(2, 202, {s->name, s->module->file});
            s->dropped = true;
            return;
        }
        s->offset = 0;
        seg->size = size;
        break;
    default:
        report(3, 203, {seg->name});
        return;
    }
    s->segment = seg;
    // Raw offsets count stored data rather than memory, so a section without data takes up memory
    // but no raw space.
    s->raw_offset = seg->raw_size;
    seg->raw_size += uint32_t(s->sec->data.size());
    for (const fm::BlockRecord& b : s->sec->blocks) {
        fm::BlockRecord nb;
        nb.offset = b.offset + (bit ? (s->offset & 0xFFFF) : s->offset);
        // Provisional; number_output replaces it once the segment's address is known.
        nb.address = nb.offset;
        nb.length = b.length;
        // A section's first block extends the previous one when they touch. After a block of 8
        // bytes at 0, a section at offset 8 lengthens it, while one at 8 after only 5 bytes leaves
        // a gap and starts a new block.
        if (!seg->blocks.empty() && b.offset == 0 &&
            seg->blocks.back().offset + seg->blocks.back().length == nb.offset)
            seg->blocks.back().length += nb.length;
        else
            seg->blocks.push_back(nb);
    }
    seg->sections.push_back(s);
    if (opt.symbols) {
        seg->line_count += s->sec->line_count;
        if (seg->line_count > 65535) report(2, 117, {seg->name});
    }
}

// Gives a segment of free placement its default area (and, for code, the address range
// that keeps it above the option bytes).
static void default_area_for(Linker& l, Segment* seg, bool code_range_to_rom_end) {
    // An area or space that is already named takes precedence over the defaults.
    if (!seg->area_name.empty() || !seg->space_name.empty()) return;
    // Data with attribute 21 or 22 lives in ROM with the code; everything else defaults to RAM.
    bool rom = seg->type() == fm::kSectionCode ||
               (seg->type() == fm::kSectionData && (seg->attribute == 21 || seg->attribute == 22));
    if (rom) {
        seg->area_name = "ROM";
        if (seg->placement.kind == 0 || seg->attribute == 20 || seg->attribute == 21) {
            seg->placement.kind |= fm::kPlaceRange;
            seg->placement.range_low = code_range_low(l);
            seg->placement.range_high = l.dev.banked() ? 0xFFFFF : 0xFFFF;
            // Narrows the range to the last address of the ROM area. default_segments asks for
            // this and merge_segment does not.
            if (code_range_to_rom_end && seg->type() == fm::kSectionCode)
                if (Area* a = l.find_area("ROM"))
                    seg->placement.range_high = a->start + a->size - 1;
        }
    } else {
        seg->area_name = "RAM";
    }
}

// Collects the matching input sections of all modules, in module order, into a segment made by a
// MERGE statement. Names are compared on their first 8 characters, so longer names with the same
// beginning match too.
void Linker::merge_segment(Segment* seg) {
    std::string short_name = seg->name.substr(0, 8);
    for (auto& m : modules)
        for (InSection& s : m->sections) {
            // A section belongs to one segment at most, so an earlier statement keeps what it has
            // taken.
            if (s.segment || s.dropped || s.sec->name.substr(0, 8) != short_name) continue;
            uint32_t sflags = s.sec->flags;
            // A section flagged 0x1000 must stand alone. It forces that arrangement on a segment
            // that has none, and conflicts with any other.
            if (sflags & 0x1000) {
                if (seg->arrangement() == 0 || seg->arrangement() == 0x1000)
                    seg->flags |= 0x1000;
                else {
                    report(3, 208, {seg->name});
                    continue;
                }
            }
            // With a given address and no arrangement, sections are packed without alignment.
            if (seg->address_given && seg->arrangement() == 0) seg->flags |= 0x2000;
            // The section's fixed address and the segment's given one cannot both hold.
            if ((s.sec->placement.kind & fm::kPlaceFixed) && seg->address_given) {
                report(3, 209, {seg->name});
                continue;
            }
            // The first section sets the segment's character, against which compatible checks
            // later ones. An arrangement that was already given survives, as just the bits outside
            // the class are merged in.
            if (seg->sections.empty()) {
                if (seg->arrangement() == 0)
                    seg->flags = sflags;
                else
                    seg->flags |= sflags & ~fm::kSectionClassMask;
                seg->attribute = s.sec->placement.attribute;
                if (!seg->address_given) seg->placement = s.sec->placement;
                uint16_t k = s.sec->placement.kind, sk = seg->placement.kind;
                if ((k == 0 && sk == 0) || (k == 8 && sk == 8)) default_area_for(*this, seg, false);
            } else if (seg->arrangement() != 0x1000 && !seg->address_given) {
                if (!compatible(seg, &s)) {
                    s.dropped = true;
                    continue;
                }
            }
            add_section(seg, &s);
        }
}

// Gives the sections that no segment has claimed a home under their own full name: the first of a
// name creates the segment and later ones join it. It must follow merge_segment, or it would claim
// sections meant for MERGE statements.
void Linker::default_segments() {
    for (auto& m : modules)
        for (InSection& s : m->sections) {
            if (s.segment || s.dropped) continue;
            const fm::Placement& p = s.sec->placement;
            if (p.attribute == fm::kAttrSecurId && !dev.security_id) {
                report(3, 31);
                s.dropped = true;
                continue;
            }
            std::string key = "*" + upper(s.name);
            if (Segment* seg = find_segment(s.name)) {
                // The mark is tested first, so a segment with another mark drops the section
                // without compatible issuing a message.
                if (seg->output_mark == 1 && compatible(seg, &s))
                    add_section(seg, &s);
                else
                    s.dropped = true;
                continue;
            }
            // Kind 2 is a segment. A name already used for an area, attribute or space cannot
            // serve as a segment name as well.
            if (int k = name_kind(key); k && k != 2) {
                report(2, 201, {s.name});
                s.dropped = true;
                continue;
            }
            auto seg = std::make_unique<Segment>();
            seg->name = s.name;
            seg->flags = s.sec->flags;
            seg->placement = p;
            seg->attribute = p.attribute;
            seg->output_mark = 1;
            // A fixed address needs no particular area, so the segment is tied to the regular
            // space, number 0.
            if ((p.kind & fm::kPlaceFixed) && seg->area_name.empty() && seg->space_name.empty())
                seg->space_name = "REGULAR";
            if (p.kind == 0 || p.kind == 2 || p.kind == 8) default_area_for(*this, seg.get(), true);
            // These attributes replace whatever area default_area_for has just chosen.
            if (p.attribute == fm::kAttrLram) seg->area_name = "LRAM";
            if (p.attribute == fm::kAttrDspram) seg->area_name = "DSPRAM";
            if (p.attribute == fm::kAttrIxram) seg->area_name = "IXRAM";
            names[key] = 2;
            // The raw pointer is taken before the move, which leaves seg empty.
            Segment* sp = seg.get();
            segments.push_back(std::move(seg));
            add_section(sp, &s);
        }
}

// Enters each valid area as one free entry in the map of its space, keeping every map sorted by
// start and free of overlaps. An area that fails a check is left with in_space unset, and nothing
// can be placed in it.
void Linker::areas_into_spaces() {
    for (const auto& a : areas) {
        // Kind 8 is an attribute and 16 a space. Message 205 means the name exists as another
        // kind, 204 that it is unknown.
        if (name_kind("*" + a->attribute) != 8) {
            report(2, name_kind("*" + a->attribute) ? 205 : 204, {a->attribute});
            continue;
        }
        int sk = name_kind("*" + a->space);
        if (sk != 16) {
            report(2, sk ? 205 : 204, {a->space});
            continue;
        }
        if (a->space_number < 0 || a->space_number > 15) continue;
        auto& list = spaces[size_t(a->space_number)];
        auto it = list.begin();
        while (it != list.end() && it->start < a->start)
            ++it;
        // 64 bits keep an area that reaches the top of the 32-bit range from wrapping to a small
        // end.
        uint64_t end = uint64_t(a->start) + a->size;
        // Because the map is sorted and has no overlaps, testing the two neighbours is enough.
        // Areas that merely touch are accepted.
        if (it != list.begin()) {
            auto prev = std::prev(it);
            if (uint64_t(prev->start) + prev->size > a->start) {
                report(2, 108, {prev->area->name, a->name});
                continue;
            }
        }
        if (it != list.end() && end > it->start) {
            report(2, 108, {it->area->name, a->name});
            continue;
        }
        MapEntry e;
        e.area = a.get();
        e.start = a->start;
        e.size = a->size;
        list.insert(it, e);
        a->in_space = true;
    }
}

namespace {

// Takes [start, start + size) out of the free entries of one area, starting at entry `it`.
void take_range(std::list<MapEntry>& list, std::list<MapEntry>::iterator it, uint32_t start,
                uint32_t size, Segment* seg) {
    // Splits off the free part before the range. An entry from 0x80 to 0xFFF taken at 0x100 leaves
    // 0x80 free bytes in front, and `it` now begins at 0x100.
    if (it->start < start) {
        MapEntry before = *it;
        before.size = start - it->start;
        list.insert(it, before);
        it->size -= before.size;
        it->start = start;
    }
    // An empty segment gets a zero-length entry of its own in front, so it shows up in the map
    // while the free space stays whole.
    if (size == 0) {
        MapEntry z = *it;
        z.size = 0;
        z.segment = seg;
        list.insert(it, z);
        return;
    }
    uint32_t left = size;
    // The range may run over several adjacent entries. The caller must have checked that they are
    // free and touch one another.
    while (left && it != list.end()) {
        // The tail is copied before the segment is assigned, so it stays free.
        if (it->size > left) {
            MapEntry after = *it;
            after.start = it->start + left;
            after.size = it->size - left;
            it->size = left;
            list.insert(std::next(it), after);
        }
        it->segment = seg;
        left -= it->size;
        ++it;
    }
}

// Whole bytes a segment occupies. A bit size of 0x30010 is 0x10 bytes and 3 bits, which takes 0x11
// bytes.
uint32_t byte_size(const Segment& s) {
    if (s.type() != fm::kSectionBit) return s.size;
    return (s.size & 0xFFFF) + (((s.size >> 16) & 7) ? 1 : 0);
}

} // namespace

// Places a fixed special segment in the first area of `area_name` in space 0.
static bool place_fixed(Linker& l, Segment* seg, const std::string& area_name, bool by_end) {
    Area* area = nullptr;
    for (const auto& a : l.areas)
        if (a->name == area_name && a->space_number == 0 && a->in_space) {
            // With by_end, the area must end exactly at the last SFR address.
            if (by_end && a->start + a->size - 1 != l.dev.sfr_end) continue;
            area = a.get();
            break;
        }
    if (!area) return false;
    auto& list = l.spaces[0];
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Unlike place, this requires a single free entry to hold the whole segment.
        if (it->area != area || it->segment || it->not_free) continue;
        if (seg->address < it->start || seg->address + seg->size > it->start + it->size) continue;
        take_range(list, it, seg->address, seg->size, seg);
        seg->placed = true;
        seg->area = area;
        return true;
    }
    return false;
}

// Creates the generated segments that sit at fixed addresses and places them at once. It needs
// areas_into_spaces first, because place_fixed accepts only areas already in a space. allocate
// passes over generated segments, so this is their one placement.
void Linker::special_segments() {
    // Mark 1 makes number_output give the segment an output number; with 0xFFFF it just occupies
    // its addresses.
    auto make = [&](const char* name, uint32_t address, uint32_t size, uint16_t mark) {
        auto seg = std::make_unique<Segment>();
        seg->name = name;
        seg->address = address;
        seg->size = size;
        seg->output_mark = mark;
        seg->generated = true;
        seg->placement.kind = fm::kPlaceFixed;
        seg->placement.address = address;
        Segment* sp = seg.get();
        segments.push_back(std::move(seg));
        return sp;
    };
    auto place_rom = [&](Segment* s) {
        if (!place_fixed(*this, s, "ROM", false)) {
            report(3, 114);
            report(3, 212);
        }
    };
    if (opt.monitor_size) {
        place_rom(make("??NMIROM", 2, 2, 0xFFFF));
        // The size is one more than the option, so 0x200 takes 0x8F to 0x28F.
        place_rom(make("??OCDROM", 0x8F, uint32_t(opt.monitor_size) + 1, 0xFFFF));
    }
    // A security ID segment from the input takes precedence over a generated one.
    if (opt.security && dev.security_id && !input_security_segment) {
        Segment* s = make("?CSEGSI", kSecurityIdStart, 10, 1);
        s->flags = 0x1020;
        s->attribute = 1;
        s->blocks.push_back({kSecurityIdStart, 0, 10});
        s->data.assign(opt.security_id.begin(), opt.security_id.end());
        s->raw_size = 10;
        place_rom(s);
    }
    if (dev.has_sfr) {
        Segment* s = make("??SFRRAM", dev.sfr_start, dev.sfr_size, 0xFFFF);
        // The result is not used: without a RAM area ending at the last SFR address the segment
        // simply stays unplaced.
        place_fixed(*this, s, "RAM", true);
    }
}

// Resolves the area and space names of each segment into what place tests: a definite area, an
// attribute, or a space number. It must run before allocate.
void Linker::default_memory_areas() {
    for (const auto& sp : segments) {
        Segment* s = sp.get();
        if (s->generated) continue;
        if (s->name == "@@CALF" && s->size == 0) s->attribute = 0;
        // Code without an area falls back to ROM and the rest to RAM, provided that area lies in
        // the space the segment asks for.
        if (s->area_name.empty() && !(s->placement.kind & (fm::kPlaceFixed | fm::kPlaceRange))) {
            std::string a = s->type() == fm::kSectionCode ? "ROM" : "RAM";
            Area* area = find_area(a);
            int space = s->space_name.empty() ? 0 : name_kind("*" + s->space_name) == 16 ? 1 : -1;
            if (area && (s->space_name.empty() || upper(s->space_name) == area->space))
                s->area_name = a;
            (void)space;
        }
        if (!s->area_name.empty()) {
            int k = name_kind("*" + s->area_name);
            // An area name ties the segment to that area, while an attribute name admits any area
            // having that attribute.
            if (k == 4) {
                s->area = find_area(s->area_name);
                s->area_resolved = s->area != nullptr;
                if (s->area) s->space = s->area->space_number;
            } else if (k == 8) {
                s->is_attribute = true;
            } else {
                report(2, k ? 205 : 204, {s->area_name});
            }
        }
        // A resolved area already determines the space, so the space name matters only without
        // one.
        if (!s->space_name.empty() && !s->area_resolved) {
            int k = name_kind("*" + upper(s->space_name));
            if (k == 16) {
                std::string u = upper(s->space_name);
                // The number follows the first two characters, so a name such as EX3 gives 3.
                s->space = u == "REGULAR" ? 0 : std::atoi(u.c_str() + 2);
                s->flags = (s->flags & ~fm::kSectionBankMask) | (uint32_t(s->space) << 8);
            } else {
                report(2, k ? 205 : 204, {s->space_name});
            }
        }
        // Rounds a bit segment up to whole bytes, after which its size has no bit part: 0x30010
        // becomes 0x11.
        if (s->type() == fm::kSectionBit && ((s->size >> 16) & 7)) s->size = (s->size & 0xFFFF) + 1;
    }
}

// Lists the address ranges that segments without a fixed address must avoid. Bounds are inclusive,
// and the list is sorted because free_runs walks it in one pass.
std::vector<ReservedBytes> reserved_bytes(const Device& d) {
    std::vector<ReservedBytes> r;
    for (uint32_t i = 0; i < 5; ++i)
        if (d.option_defined[i])
            r.push_back(
                {kOptionByteStart + i, kOptionByteStart + i, "?CSEGOB" + std::to_string(i)});
    if (d.security_id) r.push_back({kSecurityIdStart, kSecurityIdEnd, "?CSEGSI", true});
    for (const auto& [low, high] : d.resram_ranges)
        r.push_back({low, high, "", false, true});
    std::stable_sort(r.begin(), r.end(),
                     [](const ReservedBytes& a, const ReservedBytes& b) { return a.low < b.low; });
    return r;
}

// The parts of [cs, ce) that a segment may take: all of it, or for a segment without a
// fixed address the runs between the device's option bytes, security ID and reserved RAM
// (the security-ID segment may take the security ID's bytes).
static std::vector<std::pair<uint64_t, uint64_t>>
free_runs(uint64_t cs, uint64_t ce, const std::vector<ReservedBytes>& reserved,
          const Segment& seg) {
    // Walks upwards, with `at` as the first address not yet handled. From 0x80 up to 0x200 with
    // 0xC0 to 0xC4 reserved, the runs are 0x80 up to 0xC0 and 0xC5 up to 0x200.
    std::vector<std::pair<uint64_t, uint64_t>> runs;
    uint64_t at = cs;
    for (const ReservedBytes& r : reserved) { // ascending by start
        if (r.security_id && seg.attribute == fm::kAttrSecurId) continue;
        // Ranges that overlap are harmless, since one already passed is skipped and `at` moves
        // only forward.
        if (r.high < at || r.low >= ce) continue;
        if (r.low > at) runs.push_back({at, r.low});
        at = uint64_t(r.high) + 1;
    }
    // At least one run is returned, possibly empty, so that an empty segment still has a start to
    // try.
    if (at < ce || runs.empty()) runs.push_back({at, std::max(at, ce)});
    return runs;
}

// Finds the first free place in the segment's space that meets its area, range and alignment,
// takes it and records the address. It returns false and leaves the map unchanged if nothing fits.
bool Linker::place(Segment* seg) {
    auto& list = spaces[size_t(seg->space & 15)];
    const uint32_t size = byte_size(*seg);
    const fm::Placement& p = seg->placement;
    // When the user gave an area but no address, the fixed address or range from the input gives
    // way to that area.
    bool area_no_address = seg->area_given && !seg->address_given;
    bool fixed = (p.kind & fm::kPlaceFixed) && !area_no_address;
    uint32_t lo = p.range_low, hi = p.range_high;
    if ((p.kind & fm::kPlaceRange) && area_no_address) {
        seg->attribute = 0;
        lo = code_range_low(*this);
        hi = dev.banked() ? 0xFFFFF : 0xFFFF;
    }
    static const std::vector<ReservedBytes> kNone;
    // Fixed segments go where they say, and the reserved bytes concern space 0, so in both cases
    // nothing is cut out.
    const std::vector<ReservedBytes>& reserved =
        fixed || (seg->space & 15) != 0 ? kNone : device_reserved;
    // The start at which the segment fits in [cs, ce), if any.
    auto fit = [&](uint64_t cs, uint64_t ce) -> std::optional<uint64_t> {
        // Without alignment just the start of the run is tried, since a later start would only
        // leave less room.
        if (fixed || !(p.kind & (fm::kPlaceSizeAlign | fm::kPlaceAlign)))
            return cs + size <= ce ? std::optional<uint64_t>(cs) : std::nullopt;
        uint64_t start = cs;
        while (start < ce || (size == 0 && start == ce)) {
            uint64_t wend = ce;
            // The segment must not cross a multiple of the block size. With blocks of 0x100, a
            // start of 0x1F0 and a size of 0x20, the window ends at 0x200, so the next try starts
            // there and fits.
            if (p.kind & fm::kPlaceSizeAlign) {
                if ((p.kind & fm::kPlaceRange) && start < lo) start = lo;
                if (start == 0) start = code_range_low(*this);
                uint64_t blk = p.size_alignment ? p.size_alignment : 1;
                wend = std::min<uint64_t>(ce, (start / blk + 1) * blk);
            }
            if ((p.kind & fm::kPlaceAlign) && size) {
                // For this kind the address field holds the alignment, so 4 moves 0x81 to 0x84;
                // zero counts as 1.
                uint64_t al = p.address ? p.address : 1;
                start = (start + al - 1) / al * al;
                if (start >= ce) break;
            }
            if (start + size <= wend) return start;
            // Without blocks there is no later window to try in this run.
            if (!(p.kind & fm::kPlaceSizeAlign)) break;
            start = wend;
        }
        return std::nullopt;
    };
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->segment || it->not_free) continue;
        Area* area = it->area;
        if (seg->area_resolved && area != seg->area) continue;
        if (seg->is_attribute && area->attribute != seg->area_name) continue;
        uint64_t cs = it->start, ce = uint64_t(it->start) + it->size;
        // Free entries of the same area that touch count as one run, so a segment may span them.
        // The entry of an empty segment in between ends the run.
        for (auto n = std::next(it); n != list.end(); ++n) {
            if (n->segment || n->not_free || n->area != area || n->start != ce) break;
            ce += n->size;
        }
        if (fixed) {
            // The fixed address must lie inside the run; an empty segment may also sit exactly at
            // its end.
            if (p.address < cs || p.address >= ce) {
                if (!(size == 0 && p.address == ce)) continue;
            }
            cs = p.address;
        }
        if (p.kind & fm::kPlaceRange) {
            // Clips the run to the segment's range. The upper bound is inclusive, hence the 1
            // added in 64 bits.
            if (cs < lo) cs = lo;
            if (ce > uint64_t(hi) + 1) ce = uint64_t(hi) + 1;
            if (cs > hi && size != 0) continue;
            // A fixed segment below its range is refused here rather than moved up.
            if (fixed && cs != p.address) continue;
            if (cs > ce) {
                // An empty segment may start past its range (nothing of it lies there), in a
                // free entry that lies wholly after the range.
                if (size != 0 || cs <= hi) continue;
                ce = cs;
            }
        }
        std::optional<uint64_t> start;
        if (reserved.empty())
            start = fit(cs, ce);
        else
            for (const auto& [rs, re] : free_runs(cs, ce, reserved, *seg))
                if ((start = fit(rs, re))) break;
        if (!start) continue;
        // Find the entry holding the start.
        auto at = it;
        // In a joined run the start may lie in a later entry than `it`, and take_range must begin
        // at the one that contains it.
        while (at != list.end() && uint64_t(at->start) + at->size <= *start && at->size)
            ++at;
        if (at == list.end()) continue;
        take_range(list, at, uint32_t(*start), size, seg);
        seg->address = uint32_t(*start);
        seg->placed = true;
        seg->area = area;
        return true;
    }
    return false;
}

// Places the remaining segments in the order of segment_order_key, so the most constrained kinds
// choose first, and notes which option bytes they cover. The sort is stable, so equal keys keep
// the order in which the segments were created.
void Linker::allocate() {
    std::vector<Segment*> order;
    for (const auto& s : segments)
        if (!s->generated && !s->placed) order.push_back(s.get());
    std::stable_sort(order.begin(), order.end(), [](const Segment* a, const Segment* b) {
        return segment_order_key(*a) < segment_order_key(*b);
    });
    device_reserved = reserved_bytes(dev);
    for (Segment* s : order) {
        // With the security option the segment is exactly 10 bytes, whatever the input size; its
        // first section and block list are made to agree.
        if (s->attribute == fm::kAttrSecurId && opt.security) {
            s->size = 10;
            if (!s->sections.empty()) {
                s->sections.front()->sec->memory_size = 10;
                s->blocks.assign(1, {0, 0, 10});
            }
        }
        if (s->output_mark == 1 && !place(s)) report(2, 206, {s->name});
        if (!s->placed || s->space != 0) continue;
        uint64_t end = uint64_t(s->address) + byte_size(*s);
        // option_bytes reads these flags and generates no byte where a segment already supplies
        // one.
        for (int i = 0; i < 5; ++i) {
            uint32_t a = kOptionByteStart + uint32_t(i);
            if (a >= s->address && a < end) option_taken[size_t(i)] = true;
        }
        // A segment at a fixed address inside the option bytes and security ID is the
        // program's own bytes for them; one that reaches in from outside takes them.
        uint32_t block_end = dev.security_id ? kSecurityIdEnd : kOptionByteStart + 4;
        if (s->address >= kOptionByteStart && end <= uint64_t(block_end) + 1) continue;
        // Reserved RAM is passed over, and the first overlap found is the one reported.
        for (const ReservedBytes& r : device_reserved)
            if (!r.reserved_ram && r.low < end && r.high >= s->address) {
                report(2, 211, {s->name, r.name});
                break;
            }
    }
}

// Creates a one-byte segment with the device's default value for each defined option byte that no
// placed segment covers. It relies on option_taken, so allocate must come first.
void Linker::option_bytes() {
    for (int i = 0; i < 5; ++i) {
        if (!dev.option_defined[size_t(i)] || option_taken[size_t(i)]) continue;
        auto seg = std::make_unique<Segment>();
        seg->name = "?CSEGOB" + std::to_string(i);
        seg->address = kOptionByteStart + uint32_t(i);
        seg->size = 1;
        seg->flags = 0x1020;
        seg->attribute = 1;
        seg->output_mark = 1;
        seg->generated = true;
        seg->placement.kind = fm::kPlaceFixed;
        seg->placement.address = seg->address;
        seg->blocks.push_back({0, 0, 1});
        seg->data.push_back(dev.option_value[size_t(i)]);
        seg->raw_size = 1;
        Segment* sp = seg.get();
        segments.push_back(std::move(seg));
        auto& list = spaces[0];
        // If the address is not free the segment stays out of the map, and number_output, which
        // walks the map, gives it no number.
        for (auto it = list.begin(); it != list.end(); ++it)
            if (!it->segment && !it->not_free && it->start <= sp->address &&
                sp->address < it->start + it->size) {
                take_range(list, it, sp->address, 1, sp);
                sp->placed = true;
                sp->area = it->area;
                break;
            }
    }
}

// Numbers the placed segments from 1 by space and then address, and turns offsets into final
// addresses. Placement must be complete. It is meant for a single run, since the symbol counts
// below are added to.
void Linker::number_output() {
    uint16_t next = 1;
    real_data_size = 0;
    for (auto& list : spaces)
        for (MapEntry& e : list) {
            Segment* s = e.segment;
            // A segment spread over several map entries is numbered at the first one.
            if (!s || s->output_mark != 1 || s->output_number) continue;
            s->output_number = next++;
            // Bits 8-11 of an output section: on a banked device the bank the section was
            // placed in (the converter files bank n's code and symbols apart), elsewhere the
            // memory space.
            uint32_t space = dev.banked() ? (s->address >> 16) & 0xF : uint32_t(s->space & 15);
            s->flags = (s->flags & ~fm::kSectionBankMask) | (space << 8);
            bool bit = s->type() == fm::kSectionBit;
            for (InSection* in : s->sections)
                in->output_address =
                    bit ? add_bit_address(s->address, in->offset) : s->address + in->offset;
            for (fm::BlockRecord& b : s->blocks)
                b.address = s->address + b.offset;
            real_data_size += s->raw_size;
        }
    output_sections = uint16_t(next - 1);

    // A function defined in a module with function records goes out with that module's
    // symbols, next to its debug entries.
    for (size_t i = 1; i < globals.size(); ++i) {
        GlobalSymbol& g = globals[i];
        g.module_written = is_function_symbol(g.sclass, g.attribute) && g.def_module &&
                           g.def_section && g.def_module->function_records &&
                           !(g.flags & kGlobalFunctionMerged);
        // The symbol and its auxiliary entries now count as the module's, so this has to precede
        // the running total below.
        if (g.module_written) g.def_module->local_count += uint32_t(1 + g.aux.size());
    }
    uint32_t running = 0;
    for (auto& m : modules) {
        // Each module starts where the previous one ended: counts of 3 and 5 give first symbols 0
        // and 3.
        m->first_output_symbol = running;
        running += m->local_count;
    }
    // Globals move with their sections.
    for (size_t i = 1; i < globals.size(); ++i) {
        GlobalSymbol& g = globals[i];
        if (!g.def_section || g.section <= 0) continue;
        InSection* s = g.def_section;
        // A dropped section has no segment, so its symbols keep their values.
        if (!s->segment) continue;
        // Uses the output address set in the first loop, so the order of the two matters.
        g.value = moved_value(*s, g.value, dev.banked());
        g.section = int16_t(s->segment->output_number);
    }
}

} // namespace q3v::link
