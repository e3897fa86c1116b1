// Instruction encoding: an instruction statement's operands are matched against its
// mnemonic's forms from the instruction-set file, the chosen form's template is filled with
// register, pair, bit and field values (through the value rules), and the bytes go to the
// current code segment. Automatic branches ("BR expr") take their short or long form.
#pragma once

#include "asm/assembler/table_size.h"
#include "formats/instruction_set.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace q3v::asm_ {

class Assembler;
class SegmentTable;
struct EvalResult;
struct ExprNode;
struct Keyword;
struct Operand;
struct Segment;
struct Symbol;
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
    // An automatic branch whose target is the symbol name `target` alone, without its
    // statement: false, with nothing done, where the statement is needed.
    bool branch(const Keyword& keyword, Symbol& target);
    // An instruction of one operand whose expression is the symbol name `target` alone, without
    // its statement (`operand` holds the rest): false, with nothing done, where the statement
    // is needed.
    bool symbol_operand(const Keyword& keyword, const Operand& operand, Symbol& target);

    // Plain instruction lines of one text (Statement::origin): what the first of them gave
    // in this pass, its size in pass 1 and its bytes in pass 2, serves the others where it
    // followed from the text alone (no message, no field taken from the location). False,
    // with nothing done, when that is not known or the line is not in a code segment.
    bool repeat(uint32_t origin);
    // Before pass 1: the table of plain lines for a source of this many bytes.
    void size_repeats(size_t source_bytes);

  private:
    bool in_code_segment();
    formats::FormChoice choose(const Keyword& keyword, std::span<formats::OperandDesc> descs);
    void place_branch(Segment& seg, const EvalResult& r, const ExprNode* expr, Symbol* alone);
    // All zero is an empty slot (zero-filled at once): the key is the complement of the
    // origin, and no line has origin kNoOrigin.
    struct Repeat {
        uint32_t key;
        uint8_t size;  // pass 1
        uint8_t count; // pass 2: bytes known
        uint8_t bytes[8];
        bool holds(uint32_t origin) const { return key == ~origin; }
    };
    static constexpr int kMaxRepeatBits = 14;
    Repeat& repeat_slot(uint32_t origin) const {
        return repeats_[(origin * 0x9E3779B1u) >> repeat_shift_];
    }
    void note_repeat(const Statement& st, uint64_t reports, uint8_t size, const uint8_t* bytes,
                     size_t count);

    Assembler& a_;
    SegmentTable& segs_;
    ValueRules& rules_;
    formats::FormCache forms_;
    // symbol_operand()'s last form choice: its lines come one after another as a rule.
    struct LastOperandForm {
        const Keyword* keyword = nullptr;
        uint16_t kind = 0, code = 0, code2 = 0, indirect = 0;
        bool sad2sfr = false;
        formats::FormChoice choice;
    } last_operand_form_;
    int repeat_shift_ = 32 - std::countr_zero(kFewestSlots);
    std::unique_ptr<Repeat[]> repeats_ = std::make_unique<Repeat[]>(kFewestSlots);
};

} // namespace q3v::asm_
