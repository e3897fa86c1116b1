// Line records of the code sections and the symbol-table steps that go with copying them:
// the function-start patch and the value of the last file entry.
#pragma once

#include "formats/object_module.h"

#include <cstdint>
#include <vector>

namespace q3v::lo {

// gen_lineno: one record at the current code offset when the debug level is not 0. A
// function-start record (line 0) carries the symbol position and the third value; values
// past 24 bits are reported (false) and the record is written all the same.
bool gen_lineno(std::vector<formats::LineRecord>& file, std::uint8_t debug_level,
                std::uint32_t offset, std::uint32_t sym_pos, std::uint16_t line,
                std::uint32_t third);

// copy_lno: the records as they go into the object at file offset f_pos; a function-start
// record gives its function's aux entry the record's file offset and loses its position bytes.
// Positions are symbol-table indexes here: the entry at the index, its aux entry after it.
std::vector<formats::LineRecord> copy_lno(const std::vector<formats::LineRecord>& file,
                                          std::uint32_t f_pos,
                                          std::vector<formats::SymbolEntry>& symbols);

// fix_filesym: the value of the ".file" entry at filepos, counting from gsympos.
void fix_filesym(std::vector<formats::SymbolEntry>& symbols, std::uint32_t filepos,
                 std::uint32_t gsympos, std::uint8_t debug_level);

} // namespace q3v::lo
