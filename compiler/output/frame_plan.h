// The entry and exit code of a function in the normal memory model, decided once from the
// function's header records: a list of instruction records, each with the size, clock count
// and stack change that the assembler source prints before it. The object writer encodes
// the list; the assembler source prints the same list, so both routes agree.
#pragma once

#include "compiler/codegen/record/oprec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace q3v::lo {

inline constexpr std::uint8_t kOpEntryLabel = 211;
inline constexpr std::uint8_t kOpPrologue = 219;
inline constexpr std::uint8_t kOpPascal = 236;
inline constexpr int kPrologueRecords = 11;

// The records a function begin is followed by.
struct FuncHeader {
    cg::OpRec begin;                                  // 201, 202, 220-234, 239
    cg::OpRec entry;                                  // 211
    std::array<cg::OpRec, kPrologueRecords> funcinfo; // 219
    cg::OpRec pascal;                                 // 236
};

// Reads the header records after the function begin at recs[i]; i is left after the last
// one read. Returns what is wrong with a malformed header, else null.
const char* read_func_header(const std::vector<cg::OpRec>& recs, std::size_t& i, FuncHeader& h);

// What the plan reads besides the records: the options and the function's type and vector.
struct FrameOptions {
    std::uint16_t code_option = 0; // bits 01H and 20H choose the frame method
    std::uint8_t helper_level = 0; // the prologue-helper option's level (0: not given)
    bool stack_check = false;      // library-variant bit 08H
    bool callt = false;            // the type's flag bit 0
    bool flashf = false;           // the type's flag bit 10
    bool has_vector = false;       // the type names an interrupt-vector record
    std::uint8_t vector_bank = 0;  // 0 no switch, 1-4 RB0-RB3, 255 nothing saved
    std::uint32_t stack_sym = 0;   // symbol of the interrupt stack (0: no switch)
    std::uint16_t stack_offset = 0;
    // The static model.
    std::uint16_t common_mode = 0;    // 0 none, 1 or 2
    std::uint16_t common_default = 0; // common-area bytes an interrupt saves by default
    std::uint8_t vector_common = 0;   // the vector's own common-area byte count (0: default)
};

// One entry of the plan: an instruction record, or (op 0) an information entry only.
struct PlanIns {
    cg::OpRec rec;
    std::uint8_t size = 0;
    std::uint8_t clocks = 0;
    std::int32_t stack = 0;
    bool instruction() const { return rec.op != 0; }
};

// The state the entry code leaves for the exit code, and the counters of the frame size.
struct FrameState {
    FuncHeader h;
    FrameOptions o;
    std::uint8_t func_opt = 0;
    std::uint32_t local_top = 0, paranum = 0, para_top = 0, rcnt = 0;
    bool bitret = false, noframe = false, flashf = false, nohlsave = false;
    std::uint8_t intbank = 0;
    std::uint32_t intsave = 0;
    bool stkswitch = false, kregsave = true, krhelper = false, cprep2used = false;
    std::uint32_t kregtop = 0, kregmask = 0, cprepcode = 0, cprepsize = 0;
    // The static model.
    std::uint32_t sregs = 0, sintsave = 0, svcommon = 0, scommon = 0;
    bool sretax = false, ax_moved = false;
    // Frame-size counters of the debug aux entry.
    bool intfflag = false;
    std::uint32_t intx_size = 0, nonax_size = 0;
};

// The entry code; st keeps what the exit code needs.
std::vector<PlanIns> plan_prologue(const FuncHeader& h, const FrameOptions& o, FrameState& st);
// The exit code from the state the entry code left.
std::vector<PlanIns> plan_epilogue(const FrameState& st);
// The same pair in the static model (no frame: parameters are stored to their static homes,
// the common area is saved and restored); staticx_size is the state's nonax_size.
std::vector<PlanIns> plan_prologue_static(const FuncHeader& h, const FrameOptions& o,
                                          FrameState& st);
std::vector<PlanIns> plan_epilogue_static(const FrameState& st);

} // namespace q3v::lo
