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
struct Statement;

class Encoder {
  public:
    Encoder(Assembler& a, SegmentTable& segs, ValueRules& rules)
        : a_(a), segs_(segs), rules_(rules) {}

    void instruction(const Statement& st);
    void auto_branch(const Statement& st);

  private:
    bool in_code_segment();
    void emit(const std::vector<uint8_t>& bytes);

    Assembler& a_;
    SegmentTable& segs_;
    ValueRules& rules_;
};

} // namespace q3v::asm_
