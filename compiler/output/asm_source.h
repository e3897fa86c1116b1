// The assembler source's frame: the header directives, the module-name rule and the
// record walk of the instructions, as asm_main writes them.
#pragma once

#include "compiler/output/asm_data.h"
#include "compiler/output/asm_debug.h"
#include "compiler/output/asm_lines.h"
#include "compiler/output/asm_text.h"

#include <string>
#include <vector>

namespace q3v::lo {

struct AsmHeader {
    std::string chip;
    std::uint8_t debug = 0; // debug byte: bit 1 set prints $NODEBUG
    std::uint8_t kanji = 0; // 1 none, 2 Shift-JIS, 4 EUC
    std::uint16_t device_version = 0, device_word3 = 0, vector_base = 0;
    bool errors = false, warnings = false;
};

// $PROCESSOR, $DEBUG or $NODEBUG, $NODEBUGA, $KANJICODE and $TOL_INF.
std::string header_directives(const AsmHeader& h);

// The NAME line: only outside debug mode, and only when the module name differs from the
// source's base name (compared byte by byte); else an empty line.
std::string name_line(const std::string& source_path, const std::string& module, bool debug);

// The instructions of the records, function by function, with the code labels, and (given
// a data writer) the variables and string constants outside them; the lines go into the
// text's buffers.
struct AsmFrame;
void print_records(AsmText& text, AsmFrame& frame, const std::vector<cg::OpRec>& recs,
                   AsmData* data = nullptr, AsmLines* lines = nullptr, AsmDebug* dbg = nullptr);

// The buffers of a finished walk after the header: declarations, the data sections, then
// the callt table and the code section.
std::string source_body(const AsmText& text, const AsmData* data = nullptr,
                        const AsmFrame* frame = nullptr);

} // namespace q3v::lo
