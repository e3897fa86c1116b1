// Function entry and exit in the assembler source: the function label, its PUBLIC and
// callt-table lines, and the instructions of the frame plan the object writer encodes.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/output/asm_text.h"
#include "compiler/output/frame_plan.h"
#include "compiler/output/symbol_types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace q3v::lo {

// The frame settings of the run (code options, helper level, stack check, common area).
FrameOptions run_frame_options(const core::CommData& b);
// The run's settings completed by the function's type: callt, FLASHF and its vector.
FrameOptions function_frame_options(const SymbolFile& f, std::uint32_t sym, FrameOptions base);

// The code sections a function begin names: the code and callf entries of the section table
// in force, the -ZF mode and the unit's bank (for the bank section of opcode 239).
struct CodeSections {
    std::string code = "@@CODE", calf = "@@CALF";
    bool code_absolute = false, calf_absolute = false;
    std::uint32_t code_address = 0, calf_address = 0;
    bool e_mode = false;
    unsigned unit_bank = 0;
};
// dbg_codeout bits of the bank sections: banks 1 to 15, the unit's bank.
inline constexpr std::uint32_t kBankSectionBits = 0x3FFFC;
// The bank section's name for a unit bank (16: the common bank name).
std::string bank_section(unsigned bank);

// What the function printer keeps from the entry code to the exit code.
struct AsmFrame {
    AsmEnv* env = nullptr;
    const SymbolFile* symbols = nullptr; // the function types; none: the run settings alone
    FrameOptions options;
    bool static_model = false;
    FrameState state;
    // Called right after the function's label with its text and the position after the
    // header records (the debug directives name the function there).
    std::function<void(const std::string& label, std::size_t next)> after_label;
    // A section line is written when a function begins in another code section than the
    // one before it; dbg_codeout keeps which lines were written (1 code, 2 callf, bank n
    // 1 << (n + 1), 0x20000 the unit's bank section); code_before is the code text written
    // before the first of them (it needs the code section's line of its own).
    CodeSections sections;
    std::uint8_t curr_func = 0;
    std::uint32_t dbg_codeout = 0;
    std::size_t code_before = std::string::npos;
    // The section of the first function, and whether a bank section was named before the
    // callf code section: the object numbers code, callf code and banks in that order, so
    // the source names the sections that order asks for ahead of the functions.
    std::uint8_t first_func = 0;
    bool calf_after_bank = false;
};

// Reads the header records from recs[i] (the function begin) and prints the function's
// label, PUBLIC and callt-table lines and its entry code; i is left after the header. A
// malformed header is an internal error: i is left after the function's end and the
// result is false.
bool put_funcbeg(AsmText& text, AsmFrame& frame, const std::vector<cg::OpRec>& recs,
                 std::size_t& i);
// The exit code of the function put_funcbeg opened.
void put_funcend(AsmText& text, AsmFrame& frame);
// The instructions of a plan, each with the plan's own size, clocks and stack change.
void put_plan(AsmText& text, const std::vector<PlanIns>& plan);

} // namespace q3v::lo
