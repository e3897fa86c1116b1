// The opcodes of $30 and, per opcode, its modes: each operand's kind and the printed form.
// One table (optable.cpp) serves the text form, the checks of readers and the printers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace q3v::cg {

enum class Group : std::uint8_t {
    Word,
    Byte,
    IncDec,
    Shift,
    MulDiv,
    Call,
    PushPop,
    Branch,
    Dbnz,
    Bit,
    BitBranch,
    Other,
    Pseudo,
};

// What an operand holds for one opcode and mode.
enum class Kind : std::uint8_t {
    None, // unused (0 as written)
    Reg,  // register or work-area number
    Num,  // value, count or offset (signed when bit 31 is set)
    Sym,  // symbol position in $11 (0: none)
    Area, // offset, or a work-area code when the symbol operand before it is 0
    Code, // work-area code
    Addr, // absolute address
    Lab,  // label number, bit 15 the long form
    Bit,  // bit address (byte offset << 8) + bit index
    Mem,  // memory-form code
    Rt,   // run-time routine number
    Disp, // dbnz target: a label when the operand before it is 0, else a displacement
    Text, // position of a text in $11 (a name, a file name)
};

inline constexpr int kAnyMode = -1;

struct ModeForm {
    int mode;         // kAnyMode: every mode not listed before it
    Kind kind[3];     //
    const char* form; // assembler form: {n} operand n, {nm} symbol n plus offset m
};

struct OpInfo {
    std::uint8_t op;
    std::string_view mnemonic;
    Group group;
    std::span<const ModeForm> modes;
};

// The opcode's entry, or null for an unused number (0, the deleted record, has none).
const OpInfo* op_info(std::uint8_t op);
const OpInfo* op_by_name(std::string_view mnemonic);
// The form of a mode of the opcode, or null when the opcode has no such mode.
const ModeForm* mode_form(const OpInfo& info, std::uint8_t mode);
// Whether the opcode takes the mode (a table lookup; false for unused opcodes).
bool has_mode(std::uint8_t op, std::uint8_t mode);
// Every opcode of the table, in number order.
std::span<const OpInfo> all_ops();

} // namespace q3v::cg
