// What both models' record writers share: writes into the record window, the line records
// merged or dropped, the short forms of small steps, and the volatile-object test.
#pragma once

#include "compiler/codegen/record/oprec.h"

#include <cstdint>

namespace q3v::cg {

// Appends the record and makes it the window's newest entry; its position.
std::uint32_t window_write(const OpRec& rec);
// Appends the record plainly: the window's newest entry becomes unusable. Its position.
std::uint32_t window_write_plain(const OpRec& rec);
// A line record: dropped after the definition of a variable at a numbered absolute
// address (0), written over a line record just before it, else appended. Its position.
std::uint32_t put_line_record(const OpRec& rec);
// Rewrites a record in place: a pair moved onto itself is dropped (true); with the short
// form allowed, steps of 1 and -1 become inc/dec forms; and/or/xor that change nothing are
// dropped.
bool shorten_or_drop(OpRec& rec, bool short_ok);
// Whether the symbol is a volatile object; with `reg_or_short` only one in a register or the
// short-direct area counts.
bool volatile_object(std::uint32_t sym, bool reg_or_short);

} // namespace q3v::cg
