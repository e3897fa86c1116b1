// The object module of a run: segments, their raw data, block and relocation records, and
// the symbol table with the indexes relocations refer to, written after pass 2.
#pragma once

#include "formats/object_module.h"

namespace q3v::asm_ {

class Assembler;
class CompilerDebug;
class LineRecords;
class SegmentTable;

// The debug information of the run: source-level scopes and line records, the compiler's
// debug records and tool values (either may be absent).
struct DebugOutputs {
    const LineRecords* lines = nullptr;
    const CompilerDebug* debug = nullptr;
};

// The module as the run produced it (symbol indexes assigned on the way), the entries of the
// run's symbols in `indexed` (they follow the module's own entries, whose names the symbol
// table holds). A compiler-style source whose local labels do not begin with "?L" ends the
// run with F2114.
formats::ObjectModule build_object_module(Assembler& a, const SegmentTable& segs,
                                          const DebugOutputs& dbg,
                                          std::vector<formats::PlainSymbol>& indexed);

// Builds and writes the object file (renamed into place when complete); F2907/F2917 on
// failure, E2513 when there are 65536 line records or more.
void write_object_module(Assembler& a, const SegmentTable& segs, const DebugOutputs& dbg = {});

} // namespace q3v::asm_
