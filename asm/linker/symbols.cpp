// The global symbol table: merging the modules' external names, entry address, stack symbols.
#include <cctype>

#include "asm/linker/context.h"

namespace q3v::link {

namespace fm = q3v::formats;

// Each step works modulo 65536 and the result lies in 0 to 1999. "abc" gives 97, then 970 + 98 =
// 1068, then 10680 + 99 = 10779, and 10779 % 2000 = 779. Characters count as signed, so a byte of
// 0x80 or more subtracts; reading them as unsigned would change the hash of such names.
uint16_t name_hash(const std::string& name) {
    uint16_t h = 0;
    for (char c : name)
        h = uint16_t(10 * h + int(static_cast<signed char>(c)));
    return uint16_t(h % 2000);
}

std::string upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Index 0 means "not found", so a real symbol must never sit in slot 0. The callers test the
// result as a boolean, and any_undefined starts its walk at 1 for the same reason.
uint32_t Linker::lookup(const std::string& name) const {
    auto it = global_index.find(name);
    return it == global_index.end() ? 0 : it->second;
}

// The emplace keeps an existing entry for the same name, so callers look the name up first; a
// second add would create a symbol that lookup cannot reach. The push may move the table, so no
// reference into globals should be held across this call.
uint32_t Linker::add_global(const GlobalSymbol& g) {
    uint32_t index = uint32_t(globals.size());
    globals.push_back(g);
    global_index.emplace(g.name, index);
    ++global_count;
    return index;
}

bool Linker::any_undefined() const {
    for (size_t i = 1; i < globals.size(); ++i)
        if (!globals[i].defined()) return true;
    return false;
}

namespace {

bool is_global_class(uint8_t c) {
    return c == fm::kClassExternal || c == fm::kClassPublic || c == fm::kClassPublicLabel;
}

} // namespace

// Records an entry name in flash_table at the slot given by the symbol's value. It does nothing
// unless opt.boot or flash_link is set, and it skips values above 256, so the table needs slots 0
// to 256.
void Linker::check_flash_entry(Module& m, const fm::SymbolEntry& s) {
    if (!opt.boot && !flash_link) return;
    if (s.value > 256) return;
    if (opt.boot && !s.name.empty()) {
        // The first character is replaced by an underscore, so an entry "@func" is checked against
        // a defined public "_func".
        std::string pub = "_" + s.name.substr(1);
        if (uint32_t g = lookup(pub);
            g && globals[g].defined() &&
            (globals[g].sclass == fm::kClassPublic || globals[g].sclass == fm::kClassPublicLabel))
            report(3, 432, {s.name, globals[g].def_file});
    }
    // One name may hold only one slot. The slot at the symbol's own value is left out here,
    // because entering the same name there again is allowed.
    for (size_t i = 0; i < flash_table.size(); ++i)
        if (i != s.value && flash_table[i] == s.name) report(3, 425, {s.name, m.file});
    // The first name to claim a slot keeps it; a different later name is reported and not stored.
    std::string& slot = flash_table[s.value];
    if (slot.empty())
        slot = s.name;
    else if (slot != s.name)
        report(3, 431, {s.value, m.file});
}

// Walks one module's symbols and merges the global ones into the table under one index per name.
// m.global_of maps a symbol's position in the module to that index and stays 0 for local and
// auxiliary entries. The result depends on module order where a rule below treats the entry
// already in the table (e) and the new one (n) differently.
void Linker::enter_symbols(Module& m) {
    auto& syms = m.obj.symbols;
    if (syms.empty() || syms[0].is_aux || syms[0].storage_class != fm::kClassFile)
        report(3, 401, {m.file});
    bool has_module_name = false;
    m.global_of.assign(syms.size(), 0);
    for (size_t i = 0; i < syms.size(); ++i) {
        const fm::SymbolEntry& s = syms[i];
        if (s.is_aux) continue;
        // Index just past the entry's auxiliary records. Setting i to aux_end - 1 lets the loop's
        // own increment land on the next primary entry.
        size_t aux_end = i + 1 + s.aux_count;
        switch (s.storage_class) {
        case fm::kClassFile:
            if (i + 1 < syms.size() && syms[i + 1].is_aux) m.source_name = syms[i + 1].file_name;
            // Must be known before the kClassScopeAsm entries are reached, since those are
            // collected only when it is set. The file entry is expected first for this reason.
            m.function_records = (s.type & 0x3F) != 0;
            // A file-local section that a merge names as "*NAME" gets its source file in the
            // name, so that equal local names of two files stay apart.
            for (InSection& sec : m.sections) {
                if (sec.name != sec.sec->name) continue; // already has its long name
                // The lookup uses at most eight characters in upper case, so "data" is sought as
                // "*DATA". If the name qualifies in the source file main.c, it becomes
                // "data*main.c".
                std::string key = "*" + upper(sec.sec->name.substr(0, 8));
                auto it = names.find(key);
                if (it != names.end() && it->second == 2 && (sec.sec->flags & 0x1F000) == 0x1000)
                    sec.name = sec.sec->name + '*' + m.source_name;
            }
            break;
        case fm::kClassModule:
            has_module_name = true;
            // On a duplicate, emplace leaves the first module's file in the map, and the message
            // names both files.
            if (auto [it, fresh] = module_names.emplace(s.name, m.file); !fresh)
                report(3, 410, {s.name, m.file, it->second});
            m.module_name = s.name;
            break;
        case fm::kClassScopeAsm:
            if (m.function_records) m.functions.push_back({uint32_t(i), s.section, s.value});
            break;
        default:
            break;
        }
        // Local entries are only counted, together with their auxiliary records. File and module
        // entries pass through here too.
        if (!is_global_class(s.storage_class)) {
            m.local_count += uint32_t(1 + s.aux_count);
            i = aux_end - 1;
            continue;
        }
        GlobalSymbol n;
        n.name = s.name;
        n.value = s.value;
        n.section = s.section;
        n.type = s.type;
        n.sclass = s.storage_class;
        n.aux_count = s.aux_count;
        n.attribute = s.attribute;
        for (size_t k = i + 1; k < aux_end && k < syms.size(); ++k)
            n.aux.push_back(syms[k]);
        // Section numbers start at 1, so number 1 is m.sections[0]. The stored pointer requires
        // that the elements of m.sections stay where they are afterwards.
        if (s.section > 0 && size_t(s.section) <= m.sections.size()) {
            n.def_section = &m.sections[size_t(s.section) - 1];
            n.def_file = m.file;
            n.def_module = &m;
            n.def_entry = i;
        } else if (s.section == fm::kSectionAbsolute) {
            n.def_file = m.file;
            n.def_module = &m;
        }
        uint32_t gi = lookup(s.name);
        if (!gi) {
            // Marks a reference that keeps its own auxiliary entries. The flag is cleared below
            // when a definition's entries replace them.
            if (!n.section && !n.aux.empty()) n.flags = kGlobalAuxKept;
            m.global_of[i] = add_global(n);
            i = aux_end - 1;
            continue;
        }
        m.global_of[i] = gi;
        GlobalSymbol& e = globals[gi];
        bool n_def = n.section != 0;
        bool e_def = e.section != 0;
        bool both_public = (n.sclass == fm::kClassPublic || n.sclass == fm::kClassPublicLabel) &&
                           (e.sclass == fm::kClassPublic || e.sclass == fm::kClassPublicLabel);
        // Two entries of one name must agree in bit 0x40 of the type, and at most one of them may
        // have a public class.
        bool compatible = ((e.type ^ n.type) & 0x40) == 0 && !both_public;
        if (compatible) {
            // A value of 3 in type bits 8 to 11 is tolerated against 0 by clearing it on the side
            // that has it. For example, e.type 0x0341 and n.type 0x0041 both end as 0x0041 and no
            // longer conflict.
            bool e3 = ((e.type >> 8) & 0xF) == 3, n3 = ((n.type >> 8) & 0xF) == 3;
            bool e0 = ((e.type >> 8) & 0xF) == 0, n0 = ((n.type >> 8) & 0xF) == 0;
            if (e3 && n0) e.type &= uint16_t(~0xF00);
            if (n3 && e0) n.type &= uint16_t(~0xF00);
        }
        // Types are compared only when both sides carry a type or an attribute; an entry with both
        // at zero matches anything.
        bool conflict = (n.type || n.attribute) && (e.type || e.attribute) &&
                        (n.type != e.type || n.attribute != e.attribute);
        bool exempt = n.sclass == fm::kClassExternal && n.attribute == 2 &&
                      e.sclass == fm::kClassPublic && e.attribute == 0;
        // Two definitions are tested first, so they give 404 even if their types also differ, and
        // the first one stays. After a 403 nothing is taken over, so a reference remains
        // undefined. Two matching references need no further work.
        if (n_def && e_def) {
            report(3, 404, {n.name, m.file, e.def_file});
        } else if ((conflict || !compatible) && !exempt) {
            report(3, 403, {n.name, m.file, e.def_file});
        } else if (n_def && !e_def) {
            e.value = n.value;
            e.section = n.section;
            if (!e.type && !e.attribute) {
                e.type = n.type;
                e.attribute = n.attribute;
                if (e.sclass == fm::kClassPublic && e.type == 0) e.sclass = fm::kClassPublicLabel;
            }
            if (((e.type >> 8) & 0xF) == 3) e.type = uint16_t((e.type & ~0x1F) | (n.type & 0x1F));
            if (e.sclass != fm::kClassPublic) e.sclass = n.sclass;
            // A function's own auxiliary entries carry its line-record pointer and the
            // indices of its debug entries; a reference's entries kept in their place would
            // be adjusted against the defining module, so the definition's replace them.
            bool function = is_function_symbol(n.sclass, n.attribute) && m.function_records;
            if (e.aux_count == 0 || (function && n.aux_count != 0)) {
                e.aux_count = n.aux_count;
                e.aux = n.aux;
                e.flags &= uint8_t(~kGlobalAuxKept);
            }
            if (function) e.flags |= kGlobalFunctionMerged;
            e.def_section = n.def_section;
            e.def_file = n.def_file;
            e.def_module = n.def_module;
            e.def_entry = n.def_entry;
        }
        i = aux_end - 1;
    }
    if (!has_module_name) report(3, 401, {m.file});
    // Function records that do not pair with the code sections mean that the module's line
    // records are not in function order.
    if (m.function_records) {
        size_t code = 0;
        for (const InSection& sec : m.sections)
            if ((sec.sec->flags & fm::kSectionTypeMask) == fm::kSectionCode) ++code;
        m.regroup_lines = m.functions.size() != code;
    }
}

// A name given by option is the only one tried. Otherwise the first of the four default names
// found in the table decides, even if its class makes it unusable. If none is found, the address
// stays 0 without a message. The value is copied as it stands at the time of the call.
void Linker::set_entry_address() {
    entry_address = 0;
    if (!opt.entry) return;
    auto usable = [](const GlobalSymbol& g) {
        return g.sclass == fm::kClassPublic || g.sclass == fm::kClassPublicLabel;
    };
    if (!opt.entry_name.empty()) {
        uint32_t g = lookup(opt.entry_name);
        if (!g)
            report(3, 408, {opt.entry_name});
        else if (!usable(globals[g]))
            report(3, 409, {opt.entry_name});
        else
            entry_address = globals[g].value;
        return;
    }
    for (const char* name : {"_@cstart", "_@CSTART", "_main", "_MAIN"}) {
        uint32_t g = lookup(name);
        if (!g) continue;
        if (usable(globals[g]))
            entry_address = globals[g].value;
        else
            report(3, 409, {name});
        return;
    }
}

void Linker::make_stack_symbols() {
    const std::string& area = *opt.stack_area;
    bool any_area = false;
    uint32_t best_start = 0, best_size = 0;
    // The reserved RAM (the register banks, a debug monitor's work area) lies at the top of
    // the RAM itself: measured down from the RAM's own end, not from the end of the SFR area
    // that follows it.
    uint32_t top = dev.ram_own_end + 1 > dev.resram15 ? dev.ram_own_end + 1 - dev.resram15 : 0;
    for (auto& space : spaces)
        for (const MapEntry& e : space) {
            if (!e.area || e.area->name != area) continue;
            any_area = true;
            if (e.segment || e.not_free) continue;
            uint32_t start = e.start, size = e.size;
            // Only the area named RAM is cut at the reserved part. With top at 0xFEE0, a free
            // piece at 0xFE00 of size 0x100 shrinks to 0xE0, and one starting at or above top is
            // skipped.
            if (area == "RAM" && start + size > top) {
                if (start >= top) continue;
                size = top - start;
            }
            // The strict comparison keeps the first of several pieces of equal size.
            if (size > best_size) {
                best_start = start;
                best_size = size;
            }
        }
    // An area that is declared but has no map entry still counts as existing, so it leads to 407
    // and not to 204.
    for (const auto& a : areas)
        if (a->name == area) any_area = true;
    // Both ends must be even. A piece at 0xFB01 of size 10 becomes 0xFB02 of size 8, ending at
    // 0xFB0A: one byte is lost at each end.
    if (best_start & 1) {
        best_start += 1;
        best_size = best_size >= 2 ? best_size - 2 : 0;
    }
    if (best_size & 1) best_size -= 1;
    // Clearing both values makes the two symbols 0 when no usable piece is left, and the test for
    // 407 relies on it.
    if (best_size < 2) best_start = best_size = 0;
    if (!any_area)
        report(3, 204, {area});
    else if (best_size == 0)
        report(3, 407);
    else if (best_size <= 10)
        report(3, 406);
    // Adds the symbol, or fills in an existing reference. An existing definition is replaced only
    // when flash_link is set; otherwise it is kept and reported as a duplicate.
    auto make = [&](const char* name, uint32_t value) {
        GlobalSymbol g;
        g.name = name;
        g.value = value;
        g.section = fm::kSectionAbsolute;
        g.sclass = fm::kClassPublic;
        g.def_file = "STACK-SYMBOL";
        uint32_t gi = lookup(name);
        if (!gi) {
            add_global(g);
        } else if (!globals[gi].defined() || flash_link) {
            GlobalSymbol& e = globals[gi];
            e.value = value;
            e.section = g.section;
            e.type = 0;
            e.sclass = g.sclass;
            e.attribute = 0;
            e.def_section = nullptr;
            e.def_file = g.def_file;
        } else {
            const GlobalSymbol& e = globals[gi];
            report(3, 404, {name, e.def_section ? e.def_file : "UNDEFIND-SYMBOL", "STACK-SYMBOL"});
        }
    };
    // The stack begins at the high end: a piece at 0xFB02 of size 8 gives _@STBEG 0xFB0A, just
    // past its last byte, and _@STEND 0xFB02.
    make("_@STBEG", best_start + best_size);
    make("_@STEND", best_start);
}

} // namespace q3v::link
