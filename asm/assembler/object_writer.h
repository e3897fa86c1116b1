// The object module of a run: segments, their raw data, block and relocation records, and
// the symbol table with the indexes relocations refer to, written after pass 2.
#pragma once

#include "asm/formats/object_module.h"

namespace q3v::asm_ {

class Assembler;
class SegmentTable;

// The module as the run produced it (symbol indexes assigned on the way).
formats::ObjectModule build_object_module(Assembler& a, const SegmentTable& segs);

// Builds and writes the object file (renamed into place when complete); F2907/F2917 on
// failure.
void write_object_module(Assembler& a, const SegmentTable& segs);

} // namespace q3v::asm_
