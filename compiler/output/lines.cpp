/*
 * Builds line records, copies them for the object file and adjusts symbol entries on the way.
 * gen_lineno hides a function's symbol-table index, the third value, in bytes of its
 * function-start record; copy_lno reads it back to find the aux entry, then clears those bytes.
 * fix_filesym works on the symbol table alone.
 */
#include "compiler/output/lines.h"

namespace q3v::lo {

bool gen_lineno(std::vector<formats::LineRecord>& file, std::uint8_t debug_level,
                std::uint32_t offset, std::uint32_t sym_pos, std::uint16_t line,
                std::uint32_t third) {
    if (debug_level == 0) return true;
    formats::LineRecord r;
    r.line = line;
    bool ok = true;
    if (line != 0) {
        r.address = offset;
    } else {
        ok = sym_pos <= 0xFFFFFF && third <= 0xFFFFFF;
        // A third value of 0x010203 puts 0x01 in the top address byte and 0x0302 in source_kind;
        // copy_lno depends on exactly this layout.
        r.address = (sym_pos & 0xFFFFFF) | ((third >> 16) & 0xFF) << 24;
        // Bytes 6 and 7: bits 8-15 and 0-7 of the third value.
        r.source_kind = std::uint16_t(((third >> 8) & 0xFF) | (third & 0xFF) << 8);
    }
    file.push_back(r);
    return ok;
}

std::vector<formats::LineRecord> copy_lno(const std::vector<formats::LineRecord>& file,
                                          std::uint32_t f_pos,
                                          std::vector<formats::SymbolEntry>& symbols) {
    std::vector<formats::LineRecord> out;
    out.reserve(file.size());
    for (formats::LineRecord r : file) {
        if (r.line == 0) {
            // The 24-bit position from bytes 7, 6 and 3.
            const std::uint32_t pos = ((r.source_kind >> 8) & 0xFF) | (r.source_kind & 0xFF) << 8 |
                                      ((r.address >> 24) & 0xFF) << 16;
            r.address &= 0x00FFFFFF;
            r.source_kind = 0;
            // f_pos is still this record's own offset here. An index with no aux entry behind it
            // changes nothing.
            if (pos + 1 < symbols.size() && symbols[pos + 1].is_aux)
                symbols[pos + 1].set_aux_word(2, f_pos);
        }
        out.push_back(r);
        f_pos += formats::kLineRecordSize;
    }
    return out;
}

void fix_filesym(std::vector<formats::SymbolEntry>& symbols, std::uint32_t filepos,
                 std::uint32_t gsympos, std::uint8_t debug_level) {
    if (filepos >= symbols.size()) return;
    // One less, because the first entry is then counted whatever its class. Starting at 5, classes
    // 0, 3, 0, 2 give 4 + 3 = 7.
    std::uint32_t n = symbols[filepos].value - 1;
    bool found = false;
    std::uint32_t i = gsympos;
    if (i < symbols.size()) {
        ++n;
        i += 1 + symbols[i].aux_count;
    }
    for (; i < symbols.size();) {
        const formats::SymbolEntry& e = symbols[i];
        bool stop = false;
        if (e.storage_class == 32) {
            const unsigned t = e.type >> 12;
            if (debug_level == 0 || t <= 2 || t == 5)
                stop = true;
            else
                found = true;
        } else if (e.storage_class == 2) {
            stop = true;
        } else if (e.storage_class == 3) {
            found = true;
        }
        if (stop) break;
        n += 1 + e.aux_count;
        i += 1 + e.aux_count;
    }
    // The old value stays unless a static or a debug-typed class 32 entry came before the stop.
    if (found) symbols[filepos].value = n;
}

} // namespace q3v::lo
