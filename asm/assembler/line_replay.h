// Instruction lines of the main source as pass 1 parsed them, kept so that pass 2 builds
// the same statements again without reading their text: the statement's words and operands,
// the symbols met after the first name and the expression builder's calls. The parser keeps
// only lines whose parse depends on nothing that can change between the passes but the state
// of those symbols, and takes a kept line only while each symbol still reads as a plain
// symbol name; everything else is parsed again.
#pragma once

#include "asm/assembler/expr.h"
#include "asm/assembler/statement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace q3v::asm_ {

class KeywordTable;
class SfrTable;

struct KeptOperand {
    uint16_t kind = kOpNone;
    uint16_t code = 0, code2 = 0, indirect = 0;
    uint8_t expr = ExprCall::kNone, expr2 = ExprCall::kNone; // calls that built the values
    const Keyword* keyword = nullptr;
    const Sfr* sfr = nullptr;
};

struct KeptLine {
    static constexpr size_t kMaxSymbols = 8;
    size_t start = 0;    // offset of the line in the main source
    uint16_t length = 0; // its bytes, the line end included
    bool auto_branch = false;
    // A DB or DW line (operands: the items' values, their `expr` alone kept) or a PUBLIC,
    // EXTRN or EXTBIT line (the symbols: the names); its kind follows from the token.
    bool directive = false;
    uint16_t token = 0;
    const Keyword* keyword = nullptr;
    Symbol* label = nullptr;
    uint8_t expr = ExprCall::kNone; // the target of an automatic branch
    uint8_t operand_count = 0;
    KeptOperand operands[2];
    uint8_t symbol_count = 0;
    Symbol* symbols[kMaxSymbols] = {}; // met after the first name, in order
    uint8_t call_count = 0;
    ExprCall calls[ExprBuilder::kMaxCalls];
};

// What a record says without reading it whole: `origin` numbers the record of the first line
// of the same text (its own when it is that line; none past the numbers), `plain` a line
// of an instruction with no symbol, no label and no automatic branch, whose bytes follow
// from its text alone; `label` the label of a line that would be plain without it (null
// otherwise);
// `target` and `keyword` a line without label whose one expression is one symbol name alone
// (null otherwise): an automatic branch to it, or with `operand` an instruction of one
// operand (which target_operand() gives).
struct KeptHead {
    uint32_t origin = Statement::kNoOrigin;
    uint16_t length = 0;
    bool plain = false;
    bool operand = false;
    Symbol* label = nullptr;
    Symbol* target = nullptr;
    const Keyword* keyword = nullptr;
};

// The kept lines, packed in the order of their offsets (a few dozen bytes a line) in blocks
// that are filled one after the other, so that growing never copies them.
class LineReplay {
  public:
    LineReplay(const KeywordTable& keywords, const SfrTable& sfrs)
        : keywords_(keywords), sfrs_(sfrs) {}

    // Pass 1: lines come in increasing offsets. The record kept, or null when the line
    // cannot be packed (a call's symbol that is not among the line's symbols, an offset past
    // 32 bits).
    const uint8_t* keep(const KeptLine& line);
    // Pass 1: a line of the same text as the one `record` was kept for, at `start` (its
    // record refers to the first one's).
    bool keep_again(const uint8_t* record, size_t start);
    // Pass 1: a line "label:" whose text after the colon is that of the line `record` was
    // kept for (with a label of its own, which the copy's replaces), `length` bytes in all.
    bool keep_labelled(const uint8_t* record, size_t start, Symbol& label, size_t length);
    // The line a record holds.
    void read(const uint8_t* record, KeptLine& line) const;
    // Pass 2: back to the first line; take() is then asked for increasing offsets and
    // passes over the lines that were not asked for.
    void rewind() { read_block_ = 0, read_pos_ = 0; }
    bool take(size_t start, KeptLine& line);
    // As take, the record itself (null when none is kept for `start`).
    const uint8_t* take(size_t start);
    KeptHead head(const uint8_t* record) const;
    // The operand of a line whose head has `operand`: its kind and codes (no expression).
    Operand target_operand(const uint8_t* record) const;
    // Frees the memory.
    void clear();
    size_t bytes() const;

    // Room left at the end of a block for the next record: more than any record needs.
    static constexpr size_t kRoom = 1024;

  private:
    static constexpr size_t kBlockSize = 64 * 1024;
    // Where the next record goes (inline: every kept line).
    uint8_t* room() {
        if (!blocks_.empty() && blocks_.back().used + kRoom <= kBlockSize)
            return blocks_.back().data.get() + blocks_.back().used;
        return new_block();
    }
    uint8_t* new_block();
    [[gnu::noinline]] bool keep_whole(const uint8_t* record, size_t start);
    // The record a copy's origin number names.
    const uint8_t* origin_of(uint32_t origin) const {
        return blocks_[origin >> 16].data.get() + (origin & 0xFFFF);
    }
    struct Block {
        std::unique_ptr<uint8_t[]> data;
        size_t used = 0;
    };
    const KeywordTable& keywords_;
    const SfrTable& sfrs_;
    std::vector<Block> blocks_;
    size_t read_block_ = 0, read_pos_ = 0;
};

} // namespace q3v::asm_
