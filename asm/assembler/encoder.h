// Instruction encoding: an instruction statement's operands are matched against its
// mnemonic's forms from the instruction-set file, the chosen form's template is filled with
// register, pair, bit and field values (through the value rules), and the bytes go to the
// current code segment. Automatic branches ("BR expr") take their short or long form.
#pragma once

#include "asm/formats/instruction_set.h"

#include <cstdint>
#include <vector>

namespace q3v::asm_ {

class Assembler;
class SegmentTable;
class ValueRules;
struct Sfr;
struct Statement;

// The two-bit access right of a device SFR for an access selector (1 bit, 2, 4 byte, 8 word,
// 16); `bit` names the bit for selector 1. Unknown selectors have no right.
uint8_t sfr_right(const Sfr& sfr, uint8_t selector, unsigned bit);

// A form's access requirement (selector in the low byte, right in the high byte) against the
// SFR: a word below 256 asks for nothing; else the right must be the one asked for or any.
bool sfr_access_allowed(const Sfr& sfr, uint16_t requirement, unsigned bit);

// The bit a bit register stands for: the lowest bit its device record gives a right to.
uint8_t sfr_bit_number(const Sfr& sfr);

class Encoder {
  public:
    Encoder(Assembler& a, SegmentTable& segs, ValueRules& rules)
        : a_(a), segs_(segs), rules_(rules) {}

    void instruction(const Statement& st);
    void auto_branch(const Statement& st);

  private:
    bool in_code_segment();

    Assembler& a_;
    SegmentTable& segs_;
    ValueRules& rules_;
    formats::FormCache forms_;
};

} // namespace q3v::asm_
