// The output pass's run over the record files that the earlier passes left: the symbol file
// $11, the instruction records $30, the function information $31 and, with -MF, the
// function-information data $20.
#pragma once

#include "formats/object_module.h"

#include "compiler/core/common_block.h"
#include "compiler/output/frame.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace q3v::lo {

inline constexpr std::uint16_t kTmpSymbolFile = 0x0002; // tmp_flags: $11
inline constexpr std::uint16_t kTmpFuncFile = 0x0400;   // tmp_flags: $20
inline constexpr std::uint16_t kTmpInstrFile = 0x0002;  // tmp_flags2: $30
inline constexpr std::uint16_t kTmpInfoFile = 0x0004;   // tmp_flags2: $31

// The state of one run, set up again by every run; the outputs after the object read it.
struct PassState {
    int vmsym = -1, vmasm = -1, vminfo = -1, vmfunc = -1; // record-file slots, -1: not open
    OutInfo info;                                         // CCQ3V_OUTINFO
    std::uint8_t direct_ass_flag = 1;                     // CCQ3V_DIRECTASSF
    bool realdebuginfo = false;                           // a debug level is set
    bool f113errflag = false;       // a function had too many labels: no source, no list
    bool w762outflag = false;       // the object's placement reported overlapping addresses
    core::CommData* comw = nullptr; // the driver's block, for publish_block
    volatile std::uint32_t* file_flag = nullptr; // 1 while an output file is worked on
    // The object's symbol table and the labels of its static entries, kept for the
    // assembler source's debug block.
    std::vector<formats::SymbolEntry> debug_symbols;
    std::unordered_map<std::uint32_t, std::uint32_t> static_labels;
};
const PassState& pass_state();

// The NUL-ended text at a position of $11 (a name, a file name).
std::string text_at(int vmsym, std::uint32_t pos);

// The unit's module name: the block's (#pragma NAME), else the source's base name without
// its extension, the name the assembler gives a module it reads from a source of that name,
// so that an object and the object assembled from the printed source name their module
// alike.
std::string unit_module_name(const core::CommData& block);

// The pass body on the pass's own copy of the block; comw is the driver's block, which is
// brought up to date after each temporary file is opened or closed. file_flag is 1 while
// the pass opens, writes, closes or moves an output file (the driver defers Ctrl-C).
void lomain(core::CommData& block, core::CommData* comw, volatile std::uint32_t& file_flag);

} // namespace q3v::lo
