// Operand value rules: each evaluates an operand's expression, checks an absolute value
// against its field's range, and for a value the linker completes records relocation entries
// and returns the provisional field the object data carries.
#pragma once

#include "asm/assembler/expr.h"
#include "asm/assembler/messages.h"
#include "formats/relocation_kinds.h"

#include <cstdint>

namespace q3v::asm_ {

class Assembler;
class SegmentTable;
struct Symbol;

// Relocation types made by the assembler (kind | width).
namespace rel {
namespace fm = q3v::formats;
inline constexpr uint16_t kByte = fm::reloc_type(fm::kRelocWord, 1),
                          kWord = fm::reloc_type(fm::kRelocWord, 2),
                          kDisp8 = fm::reloc_type(fm::kRelocBranch, 1),
                          kAddr16 = fm::reloc_type(fm::kRelocAddr16, 2),
                          kData16 = fm::reloc_type(fm::kRelocAddr16Bank, 2),
                          kAddr11 = fm::reloc_type(fm::kRelocAddr11, 2),
                          kAddr5 = fm::reloc_type(fm::kRelocAddr5, 1),
                          kCompl = fm::reloc_type(fm::kRelocComplByte, 1),
                          kHigh = fm::reloc_type(fm::kRelocHigh, 2),
                          kLow = fm::reloc_type(fm::kRelocLow, 2),
                          kSaddr = fm::reloc_type(fm::kRelocSaddr, 1),
                          kSaddrp = fm::reloc_type(fm::kRelocSaddrp, 1),
                          kSaddrBit = fm::reloc_type(fm::kRelocSaddrBit, 2),
                          kBitSum = fm::reloc_type(fm::kRelocBitArith, 8),
                          kEven16 = fm::reloc_type(fm::kRelocAddr16Even, 2),
                          kDataPos = fm::reloc_type(fm::kRelocDataPos, 2),
                          kBitPos = fm::reloc_type(fm::kRelocBitPos, 1),
                          kBankNum = fm::reloc_type(fm::kRelocBankNum, 1);
static_assert(kByte == 0x11 && kDisp8 == 0x31 && kBitSum == 0xE8 && kBankNum == 0x141);
} // namespace rel

// The field value of a relocation type for S (target plus addend) at field address A.
uint32_t relocation_field(uint16_t type, uint32_t S, uint32_t A);

// How the source's compiler debug lines ask for symbols in the object module: full debug
// mode keeps every symbol by name, line-only mode keeps only the local labels.
enum class DebugSymbolMode : uint8_t { Off, LineOnly, Full };

class ValueRules {
  public:
    ValueRules(Assembler& a, SegmentTable& segs) : a_(a), segs_(segs) {}

    // Set by the compiler debug-line controls once they know the source's mode.
    void set_debug_mode(DebugSymbolMode mode) { debug_ = mode; }
    DebugSymbolMode debug_mode() const { return debug_; }
    // Local symbols go into the object module (option g, or compiler debug mode).
    bool local_symbols_out() const;

    // Every rule takes the field's address in the current segment. Failures report their
    // message and give 0; in pass 1 nothing is checked beyond what keeps sizes stable.
    uint8_t saddr(const ExprNode* e, uint16_t address, bool pair);
    uint8_t disp8(const ExprNode* e, uint16_t address);
    uint16_t code16(const ExprNode* e, uint16_t address, bool call);
    uint16_t data16(const ExprNode* e, uint16_t address);
    uint16_t even16(const ExprNode* e, uint16_t address);
    uint16_t immediate(const ExprNode* e, uint16_t address, int width);
    uint8_t complement(const ExprNode* e, uint16_t address);
    // CALLF: the two bytes to OR into the template word (high byte first in the buffer).
    uint16_t callf(const ExprNode* e, uint16_t address, uint16_t template_word);
    uint8_t callt(const ExprNode* e, uint16_t address, uint8_t template_byte);
    // A bit symbol with the relocatable or external flag: the two field bytes.
    uint16_t bit_address(Symbol& s, uint16_t address, uint16_t template_word);
    uint8_t bit_number(const ExprNode* e);
    // Shift count (must be 1).
    void count_one(const ExprNode* e);

    // DB/DW: the field for an evaluated data item (width 1 or 2).
    uint16_t data_item(const EvalResult& r, uint16_t address, int width);
    // The field of `type` for a relocatable value evaluated to `r`, its entries recorded.
    uint16_t relocated(const EvalResult& r, uint16_t type, uint16_t address) {
        return static_cast<uint16_t>(relocated_value(r, type, address).v);
    }

    // The symbol a relocation names: a symbol of a module segment may be replaced by its
    // segment, its value going into the addend.
    void choose_symbol(Symbol*& s, uint32_t& addend, uint16_t type) const;

  private:
    struct Value {
        bool ok = false;
        bool absolute = false;
        uint32_t v = 0;
    };
    // Evaluates and, for a relocatable or operator result, records the entries of `type`.
    Value value(const ExprNode* e, uint16_t type, uint16_t address);
    Value relocated_value(const EvalResult& r, uint16_t type, uint16_t address);
    // The target area of CALLF/CALLT and how a relocatable target is entered: a field of
    // `type` and an `entry` relocation over the instruction's template.
    struct CallArea {
        uint32_t low, high;
        Msg range_error;
        uint16_t type, entry;
        uint32_t template_value;
    };
    // A CALLF/CALLT target: E2303 when it cannot be evaluated; an absolute one outside the
    // area gets `range_error`.
    Value call_target(const ExprNode* e, uint16_t address, const CallArea& area);
    uint32_t symbol_now(const Symbol* s) const;
    bool pass2() const;

    Assembler& a_;
    SegmentTable& segs_;
    DebugSymbolMode debug_ = DebugSymbolMode::Off;
};

} // namespace q3v::asm_
