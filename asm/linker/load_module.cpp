// The load-module writer: output sections, patched raw data, line records and symbols.
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "asm/linker/allocation.h"
#include "asm/linker/auxiliary.h"
#include "asm/linker/context.h"
#include "asm/linker/line_groups.h"
#include "platform/clock.h"

namespace q3v::link {

namespace fm = q3v::formats;

namespace {

// One entry of a module's symbol index, by input symbol index.
struct IndexEntry {
    // Stays false in the slots of auxiliary entries, so a relocation or line record that names
    // such a slot is reported instead of used.
    bool present = false;
    uint32_t output_index = 0;
    uint32_t value = 0;
    // False for a global without a definition and for a local whose section got no segment;
    // apply_group then leaves the field unpatched.
    bool resolved = false;
    std::string name;
    std::string def_file;
};

// Symbols of these classes take their value from the global table through the module's global_of;
// other classes are handled as locals of their module.
bool is_global_class(uint8_t c) {
    return c == fm::kClassExternal || c == fm::kClassPublic || c == fm::kClassPublicLabel;
}

// A line position of an auxiliary entry, moved once the output's line table is laid out.
struct LineFix {
    size_t symbol = 0;   // in the output symbol table
    size_t module = 0;   // in link order
    uint32_t record = 0; // in that module's line table
};
// Where each input line record went: output section slot and position in it.
struct LinePlace {
    // UINT32_MAX marks a record that did not reach the output, and the final fix pass skips it.
    uint32_t slot = UINT32_MAX;
    uint32_t index = 0;
};

// Copies one input section into its segment's buffer and patches it there. The index must already
// hold the whole symbol table of the module, since a relocation may name any entry of it.
struct SectionWriter {
    Linker& l;
    Module& m;
    InSection& s;
    std::vector<IndexEntry>& index;
    std::vector<uint8_t>& out; // the segment's raw data
    RelocContext ctx;

    std::string seg_name() const { return s.name.substr(0, 8); }

    // Two cursors move forward together: raw counts the bytes used of the section's packed data,
    // and ri is the next relocation. Relocations are expected in ascending offset order, like the
    // blocks; one that falls behind the current piece is reported with 301 and skipped.
    void run() {
        const fm::Section& sec = *s.sec;
        const auto& relocs = sec.relocations;
        size_t ri = 0;
        uint32_t raw = 0;
        uint32_t last_piece = 0;
        for (const fm::BlockRecord& b : sec.blocks) {
            uint32_t end = b.offset + b.length;
            uint32_t pos = b.offset;
            // Data of this block, placed in the segment's raw data.
            uint8_t* data = out.data() + s.raw_offset + raw;
            // Turns a section offset into a place in the buffer: in a block at offset 0x100,
            // offset 0x104 is data + 4.
            auto at = [&](uint32_t off) { return data + (off - b.offset); };
            if (raw + b.length <= sec.data.size())
                std::copy_n(sec.data.data() + raw, b.length, data);
            while (pos < end) {
                // A block is handled in pieces of at most 1000 bytes, and the piece start is what
                // the messages show. A field is not split between pieces: for a 4-byte field at
                // 998 in a 2000-byte block, 1002 exceeds 1000, so the piece ends at 998 and the
                // next one runs from 998 to 1998.
                uint32_t piece_end = std::min(pos + 1000, end);
                last_piece = pos;
                while (ri < relocs.size() && relocs[ri].offset < piece_end) {
                    size_t gend = ri + 1;
                    // Consecutive records at one offset form a chain that yields a single field,
                    // so they are taken together.
                    while (gend < relocs.size() && relocs[gend].offset == relocs[ri].offset)
                        ++gend;
                    uint32_t o = relocs[ri].offset;
                    // The field is as wide as the group's last record: that is what is written.
                    uint32_t w = uint32_t(fm::relocation_field_bytes(relocs[gend - 1].type));
                    // The offset lies in a gap between blocks or before the first one, where there
                    // are no bytes to patch. Each record of the group gets its own message.
                    if (o < pos) {
                        for (size_t k = ri; k < gend; ++k)
                            l.report(3, 301,
                                     {m.file, seg_name(), pos, relocation_name(relocs[k].type)});
                        ri = gend;
                        continue;
                    }
                    // A field that runs past its block would overwrite bytes that belong to
                    // something else. With a block ending at 8, a 2-byte field at 7 is refused,
                    // with one message for the group.
                    if (o + w > end) {
                        l.report(3, 301,
                                 {m.file, seg_name(), pos, relocation_name(relocs[ri].type)});
                        ri = gend;
                        continue;
                    }
                    if (o + w > piece_end) {
                        piece_end = o;
                        break;
                    }
                    apply_group(ri, gend, at(o), pos);
                    ri = gend;
                }
                pos = piece_end;
            }
            // The raw data holds the blocks back to back, without the gaps between their offsets:
            // after blocks of 4 bytes at 0 and at 0x10, raw is 8.
            raw += b.length;
        }
        // What is left lies beyond the last block, or the section has no blocks; it is reported
        // against the last piece visited.
        for (; ri < relocs.size(); ++ri)
            l.report(3, 301, {m.file, seg_name(), last_piece, relocation_name(relocs[ri].type)});
        // Done after copying and patching, so that the ID given to the linker replaces the bytes
        // from the object file. The size test keeps a short segment from being overrun.
        if (s.segment->attribute == fm::kAttrSecurId && l.opt.security) {
            for (size_t i = 0; i < 10 && s.raw_offset + i < out.size(); ++i)
                out[s.raw_offset + i] = l.opt.security_id[i];
        }
    }

    // Starts from the value of the first record's symbol and feeds each record's result into the
    // next one; the symbols of later records are not looked at. The caller has already checked
    // that the final width fits in the block.
    void apply_group(size_t first, size_t end, uint8_t* field, uint32_t piece) {
        const auto& relocs = s.sec->relocations;
        const fm::Relocation& r0 = relocs[first];
        uint32_t sv = 0;
        std::string sym_name, sym_file;
        if (r0.symbol != fm::kNoSymbol) {
            // The group is still computed after this message, with 0 as the symbol's value.
            if (r0.symbol >= index.size() || !index[r0.symbol].present) {
                l.report(3, 303, {m.file, seg_name(), piece, relocation_name(r0.type)});
            } else {
                const IndexEntry& e = index[r0.symbol];
                // An undefined global was already reported with 405 while the index was built, so
                // the field keeps its copied bytes without another message.
                if (!e.resolved) return;
                sv = e.value;
                sym_name = e.name;
                sym_file = e.def_file;
            }
        }
        uint32_t p = s.output_address + r0.offset;
        uint32_t value = sv;
        for (size_t k = first; k < end; ++k) {
            const fm::Relocation& r = relocs[k];
            RelocResult res = compute_relocation(r.type, p, value, r.addend, ctx);
            for (int msg : res.messages)
                l.report(3, msg, {m.file, seg_name(), sym_name, p, relocation_name(r.type)});
            const fm::RelocKindInfo* kind = fm::find_relocation_kind(r.type);
            // Compares the bank of the field with the bank of the target. Two different
            // non-negative banks, such as 0 and 1, give 403; if they differ and one is negative,
            // such as -1 and 1, the result is 411 unless the link is exempt from it.
            if (ctx.banked && kind && kind->code_address) {
                int bp = bank_of(p + r.addend, ctx), bs = bank_of(value + r.addend, ctx);
                if (bp >= 0 && bs >= 0 && bp != bs)
                    l.report(3, 403, {sym_name, m.file, sym_file});
                else if (!l.exempt_bank_warning && bp != bs)
                    l.report(2, 411, {m.file, seg_name(), p, sym_name});
            }
            // Must follow the bank check, which needs the value that went into this record and not
            // its result.
            value = res.value;
        }
        // The low byte goes first: 0x1234 in a 2-byte field is stored as 0x34, 0x12.
        size_t w = fm::relocation_field_bytes(relocs[end - 1].type);
        for (size_t i = 0; i < w; ++i)
            field[i] = uint8_t(value >> (8 * i));
    }
};

} // namespace

// Output indices of globals are settled before any symbol is written, because line records and
// symbols written early can name globals that come much later. Each module's symbols are then
// handled before its sections, and line pointers are filled in last, once the line table has its
// place.
void Linker::write_load_module() {
    fm::ObjectModule lm;
    lm.time_stamp = uint32_t(platform::now());
    std::vector<Segment*> out_segments;
    for (auto& list : spaces)
        for (MapEntry& e : list) {
            Segment* s = e.segment;
            // Several map entries can share one segment, which must go out once.
            if (!s || std::find(out_segments.begin(), out_segments.end(), s) != out_segments.end())
                continue;
            if (s->output_mark == 0xFFFF) continue;
            if (s->output_mark != 1) {
                report(3, 207, {s->name.substr(0, 8)});
                continue;
            }
            out_segments.push_back(s);
        }
    std::sort(out_segments.begin(), out_segments.end(), [](const Segment* a, const Segment* b) {
        return a->output_number < b->output_number;
    });
    std::vector<std::vector<uint8_t>> data(out_segments.size());
    std::vector<std::vector<fm::LineRecord>> lines(out_segments.size());
    // The slot indexes data, lines and later lm.sections alike, which relies on the sorted
    // segments being numbered 1, 2, 3 and so on without a gap.
    auto seg_slot = [&](const Segment* s) { return size_t(s->output_number - 1); };
    for (Segment* s : out_segments) {
        // Generated segments bring their finished bytes. The others start as zeros, so gaps
        // between the input sections placed in them read as 0.
        if (s->generated)
            data[seg_slot(s)] = s->data;
        else
            data[seg_slot(s)].assign(s->raw_size, 0);
    }

    // Output index of every global symbol: after all locals, in table order.
    uint32_t total_locals = 0;
    for (auto& m : modules)
        total_locals += m->local_count;
    {
        uint32_t next = total_locals;
        // Entry 0 is skipped because a global_of value of 0 means no global. Each global takes one
        // place plus one per auxiliary entry: after 16 locals, a function with one auxiliary entry
        // gets index 16 and the next global 18.
        for (size_t i = 1; i < globals.size(); ++i) {
            if (globals[i].module_written) continue;
            globals[i].output_index = next;
            next += uint32_t(1 + globals[i].aux.size());
        }
    }
    // The defining entry of a global that goes out with this module's symbols.
    auto module_global = [&](const Module& m, const fm::SymbolEntry& sy) -> GlobalSymbol* {
        if (!is_global_class(sy.storage_class) || sy.section <= 0) return nullptr;
        // The position is found by pointer difference, so sy must refer to the element inside the
        // module's own table and not to a copy.
        uint32_t g = m.global_of[size_t(&sy - m.obj.symbols.data())];
        if (!g || !globals[g].module_written || globals[g].def_module != &m ||
            &m.obj.symbols[globals[g].def_entry] != &sy)
            return nullptr;
        return &globals[g];
    };
    // Counts positions exactly as the writing loop below does, and the two must stay in step. For
    // a module starting at 4, a file entry with one auxiliary entry and a module entry take 4 to
    // 6, so a function that follows gets 7. Globals that do not go out here take no place.
    for (auto& mp : modules) {
        if (!mp->function_records) continue;
        uint32_t pos = mp->first_output_symbol;
        const auto& syms = mp->obj.symbols;
        for (size_t i = 0; i < syms.size(); ++i) {
            const fm::SymbolEntry& sy = syms[i];
            if (sy.is_aux) continue;
            if (!is_global_class(sy.storage_class)) {
                pos += uint32_t(1 + sy.aux_count);
            } else if (GlobalSymbol* g = module_global(*mp, sy)) {
                g->output_index = pos;
                pos += uint32_t(1 + g->aux.size());
            }
            i += sy.aux_count;
        }
    }
    // The file offset of the output's line records is unknown until the sections are laid out, so
    // these positions are collected now and filled in at the end.
    std::vector<LineFix> line_fixes;
    std::vector<std::vector<LinePlace>> line_places(modules.size());
    std::vector<uint64_t> line_starts(modules.size());
    // Writes an owner's auxiliary entries, adjusted for the output.
    auto push_aux = [&](const fm::SymbolEntry& owner, const fm::SymbolEntry* aux, size_t count,
                        size_t module, bool only_first_word_set) {
        AuxRule rule = aux_rule(owner);
        const Module& m = *modules[module];
        for (size_t k = 0; k < count; ++k) {
            fm::SymbolEntry a = aux[k];
            // A global's entries are adjusted when their first word is set; a function's
            // always, since its line pointer and end index stand in later words (a
            // function with no tag would keep offsets into its object file).
            if (!only_first_word_set || a.aux_word(0) != 0 || rule.line_word) {
                // A true result means word 2 points to a line record by its offset in the object
                // file. It is turned into a record number: with records starting at 184 and 8
                // bytes long, offset 200 is record 2. Word 2 is cleared first, so a pointer that
                // does not hit a record stays 0.
                if (adjust_aux(rule, m.first_output_symbol, a)) {
                    uint64_t off = a.aux_word(2);
                    uint64_t start = line_starts[module];
                    a.set_aux_word(2, 0);
                    if (off >= start && (off - start) % fm::kLineRecordSize == 0 &&
                        (off - start) / fm::kLineRecordSize < m.obj.lines.size())
                        line_fixes.push_back({lm.symbols.size(), module,
                                              uint32_t((off - start) / fm::kLineRecordSize)});
                }
            }
            lm.symbols.push_back(a);
        }
    };

    std::unordered_map<const Module*, size_t> order;
    for (size_t i = 0; i < modules.size(); ++i)
        order[modules[i].get()] = i;
    // An unknown or null module gives modules.size(), which the caller tests for.
    auto module_order = [&](const Module* m) {
        auto it = order.find(m);
        return it == order.end() ? modules.size() : it->second;
    };

    RelocContext ctx;
    ctx.upper_limit = dev.has_limit ? dev.upper_limit : 0xFFFF;
    ctx.banked = dev.banked();
    ctx.bank_start = dev.bank_start;
    ctx.bank_end = dev.bank_end;

    for (size_t mi = 0; mi < modules.size(); ++mi) {
        auto& mp = modules[mi];
        Module& m = *mp;
        // Must be set before push_aux runs for this module; the global symbols written after this
        // loop use it as well.
        line_starts[mi] = line_records_offset(m.obj);
        line_places[mi].resize(m.obj.lines.size());
        // Global indices are 16-bit in the output's consumers.
        if (globals.size() - 1 > 0xFFFF) report(3, 423);
        auto& syms = m.obj.symbols;
        std::vector<IndexEntry> index(syms.size());
        uint32_t out_pos = m.first_output_symbol;
        for (size_t i = 0; i < syms.size(); ++i) {
            const fm::SymbolEntry& sy = syms[i];
            if (sy.is_aux) continue;
            IndexEntry& e = index[i];
            e.present = true;
            e.name = sy.name;
            if (is_global_class(sy.storage_class)) {
                uint32_t g = m.global_of[i];
                GlobalSymbol* gs = g ? &globals[g] : nullptr;
                // The value comes from the global table and not from this module's entry, so a
                // reference in one module and the definition in another give the same address.
                if (gs && gs->defined()) {
                    e.value = gs->value;
                    e.resolved = true;
                    e.def_file = gs->def_file;
                    e.output_index = gs->output_index;
                } else {
                    report(3, 405, {sy.name, m.file});
                    if (gs) gs->attribute = 0;
                    if (gs) e.output_index = gs->output_index;
                }
                if (GlobalSymbol* g = module_global(m, sy)) {
                    if (opt.symbols) {
                        fm::SymbolEntry ge = fm::SymbolEntry::symbol(
                            g->name, g->value, g->section, g->type, g->sclass,
                            uint8_t(g->aux.size()), g->attribute);
                        lm.symbols.push_back(ge);
                        push_aux(ge, g->aux.data(), g->aux.size(), mi, false);
                    }
                    // The place taken is that of the global's own auxiliary entries, whose number
                    // can differ from the input entry's; the step of i below follows the input.
                    out_pos += uint32_t(1 + g->aux.size());
                }
                i += sy.aux_count;
                continue;
            }
            e.output_index = out_pos;
            e.def_file = m.file;
            uint32_t value = sy.value;
            int16_t section = sy.section;
            InSection* in = nullptr;
            // Section numbers count from 1. If the number is outside the table, or the section has
            // no segment, the symbol keeps its input value and section and stays unresolved.
            if (sy.section > 0 && size_t(sy.section) <= m.sections.size()) {
                in = &m.sections[size_t(sy.section) - 1];
                if (in->segment) {
                    value = moved_value(*in, sy.value, dev.banked());
                    section = int16_t(in->segment->output_number);
                    e.resolved = true;
                }
            } else if (sy.section == fm::kSectionAbsolute || sy.section == fm::kSectionDebug) {
                e.resolved = true;
            }
            e.value = value;
            if (sy.storage_class == kClassFlashEntry) check_flash_entry(m, sy);
            // Code of a flash-area link lies from the flash start up; a segment below it
            // belongs to the boot image.
            if (sy.storage_class == fm::kClassSection && flash_link && !m.linked_input &&
                e.resolved && value < flash_start)
                report(3, 429, {sy.name, m.file});
            if (opt.symbols) {
                fm::SymbolEntry copy = sy;
                copy.value = value;
                copy.section = section;
                // In a load module each module block's file entry chains to the next
                // block's file entry (0 in the last block), which is how the converters
                // walk the blocks.
                if (sy.storage_class == fm::kClassFile)
                    copy.value = &mp == &modules.back() ? 0 : m.first_output_symbol + m.local_count;
                lm.symbols.push_back(copy);
                // The count is limited to what follows in the table, so an entry at the very end
                // that claims auxiliary entries does not read past it.
                size_t n = std::min<size_t>(sy.aux_count, syms.size() - i - 1);
                push_aux(sy, syms.data() + i + 1, n, mi, false);
            }
            if (opt.local_list && opt.map) list_local(m, sy, value);
            out_pos += uint32_t(1 + sy.aux_count);
            i += sy.aux_count;
        }

        // Holds, for each section, the numbers of its line records in output order. Within this
        // loop the name hides the module map declared above.
        std::vector<std::vector<uint32_t>> order =
            line_order(m, m.regroup_lines && !flash_link && opt.symbols);
        for (InSection& s : m.sections) {
            // The test for output number 0 also protects seg_slot, which subtracts 1 from it.
            if (!s.segment || s.dropped || s.segment->output_number == 0) continue;
            size_t slot = seg_slot(s.segment);
            if (s.bad_relocation_pad) report(3, 101, {m.file});
            if (!s.sec->data.empty()) {
                SectionWriter w{*this, m, s, index, data[slot], ctx};
                w.run();
            }
            if (!opt.symbols) continue;
            // Unsigned wrap-around makes this work for a section moved down as well as up. A
            // section assembled at 0 and placed at 0x80 turns a line address of 4 into 0x84.
            uint32_t delta = s.output_address - s.sec->address;
            for (uint32_t k : order[size_t(s.number - 1)]) {
                const fm::LineRecord& lr = m.obj.lines[k];
                LinePlace& place = line_places[mi][k];
                fm::LineRecord o = lr;
                if (lr.line != 0) {
                    o.address = lr.address + delta;
                } else if (lr.address < index.size() && index[lr.address].present) {
                    o.address = index[lr.address].output_index;
                } else {
                    report(3, 302, {m.file, s.name.substr(0, 8)});
                    continue;
                }
                // Noted before the record is appended, so the list's size is the position it is
                // about to take.
                place = {uint32_t(slot), uint32_t(lines[slot].size())};
                lines[slot].push_back(o);
            }
        }
    }

    // Sections.
    for (Segment* s : out_segments) {
        fm::Section sec;
        sec.name = s->name.substr(0, 8);
        sec.address = s->address;
        sec.address2 = s->address;
        sec.memory_size = s->size;
        sec.flags = s->flags;
        sec.blocks = s->blocks;
        // The buffer is moved out, so this can happen only after all modules have written into it.
        sec.data = std::move(data[seg_slot(s)]);
        // Taken before the segment's records are appended, since the current size is where they
        // will start.
        sec.line_first = uint32_t(lm.lines.size());
        sec.line_count = uint32_t(lines[seg_slot(s)].size());
        lm.lines.insert(lm.lines.end(), lines[seg_slot(s)].begin(), lines[seg_slot(s)].end());
        lm.sections.push_back(std::move(sec));
    }

    // Global symbols.
    if (opt.symbols) {
        // Same order and same skipping as the pass that assigned the indices; a change in one
        // alone would make line records name the wrong symbols.
        for (size_t i = 1; i < globals.size(); ++i) {
            GlobalSymbol& g = globals[i];
            if (g.module_written) continue;
            bool function =
                (g.sclass == fm::kClassPublic || g.sclass == 3) && (g.attribute & 3) == 2;
            // External symbols and functions keep their class. The rest become public when
            // absolute or typed, otherwise public labels. The new class is stored in the table, so
            // the public list below sees it too.
            if (g.sclass != fm::kClassExternal && !function)
                g.sclass = (g.section == fm::kSectionAbsolute || g.type != 0)
                               ? fm::kClassPublic
                               : fm::kClassPublicLabel;
            fm::SymbolEntry e = fm::SymbolEntry::symbol(
                g.name, g.value, g.section, g.type, g.sclass, uint8_t(g.aux.size()), g.attribute);
            lm.symbols.push_back(e);
            size_t mi = module_order(g.def_module);
            // Entries of a global defined in a module's section are adjusted by that module's
            // positions; those marked as kept, or without such a definition, are copied unchanged.
            if (g.def_section && g.flags != kGlobalAuxKept && mi < modules.size())
                push_aux(e, g.aux.data(), g.aux.size(), mi, true);
            else
                lm.symbols.insert(lm.symbols.end(), g.aux.begin(), g.aux.end());
        }
    }
    if (opt.public_list && opt.map)
        for (size_t i = 1; i < globals.size(); ++i)
            list_public(globals[i]);

    // Headers.
    lm.flags = fm::kFlagLinked | fm::kFlagNoRelocations;
    if (lm.lines.empty()) lm.flags |= fm::kFlagNoLineRecords;
    if (all_no_locals) lm.flags |= fm::kFlagNoLocalSymbols;
    // The flags are replaced here, not extended. With symbols off push_aux is never called, so no
    // line fix can refer to the cleared tables.
    if (!opt.symbols) {
        lm.flags = 0x0F;
        lm.symbols.clear();
        lm.lines.clear();
    }
    lm.optional.chip_code = chip_code;
    lm.optional.entry = entry_address;
    lm.optional.format_word = first_format_version;
    lm.optional.has_tool_block = true;
    fm::ToolBlock tb = first_tool;
    // The link's device, not the first module's: a first module with the common chip code
    // (the C start-up) names whatever chip it was assembled for.
    if (!device_file_name.empty()) tb.device_file = device_file_name;
    tb.placement_offset = 0;
    tb.compiler_version = compiler_version;
    tb.preprocessor_version = preprocessor_version;
    tb.assembler_version = assembler_version;
    tb.linker_version = fm::kToolVersion;
    tb.device_version = device_version;
    tb.compiler_diagnostics = diag_compiler;
    tb.preprocessor_diagnostics = diag_pre;
    tb.assembler_diagnostics = diag_asm;
    // Bit 0 stands for errors and bit 1 for warnings, so both together give 3. Messages reported
    // after this point are not counted in the module.
    tb.linker_diagnostics = uint16_t((rep.errors() ? 1 : 0) | (rep.warnings() ? 2 : 0));
    tb.flash_start = flash_start;
    tb.flash_option = option_word_set ? option_word : first_tool.flash_option;
    tb.name_case = name_case;
    tb.compiler_value = compiler_value;
    lm.optional.tool = tb;

    // Line positions of function entries, now that the output's line table is laid out.
    if (!line_fixes.empty()) {
        // Needs the sections and their data in place, because the offset of the line records
        // depends on them.
        uint64_t start = line_records_offset(lm);
        for (const LineFix& f : line_fixes) {
            const LinePlace& p = line_places[f.module][f.record];
            // The record was dropped or its section not written, so the pointer keeps the 0 set in
            // push_aux.
            if (p.slot == UINT32_MAX) continue;
            const fm::Section& sec = lm.sections[p.slot];
            lm.symbols[f.symbol].set_aux_word(
                2, uint32_t(start + fm::kLineRecordSize * (sec.line_first + p.index)));
        }
    }

    // Without an output file the link still runs all the checks and lists above.
    if (!lmf.is_open()) return;
    std::vector<uint8_t> bytes;
    // A true result means failure, reported with the same message as a short write.
    if (fm::write_object(lm, bytes)) report(3, 907, {lmf_name});
    if (std::fwrite(bytes.data(), 1, bytes.size(), lmf.stream()) != bytes.size())
        report(3, 907, {lmf_name});
}

} // namespace q3v::link
