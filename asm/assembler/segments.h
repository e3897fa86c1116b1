// Segments and the location counter: the segment directives and ORG, the default code
// segment, location advance with its overflow check, labels, the data blocks and raw data
// of pass 2, the relocation entries of each segment, and the automatic-branch candidates
// with the relaxation that settles them between the passes.
#pragma once

#include "asm/assembler/expr.h"
#include "asm/assembler/line_records.h"
#include "formats/object_module.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace q3v::asm_ {

class Assembler;
struct Statement;
struct Symbol;

inline constexpr uint8_t kSegCode = 0x20, kSegData = 0x40, kSegBit = 0x60;
inline constexpr uint16_t kAlignFixed = 0x1000, kAlignFree = 0x2000, kAlignEven = 0x8000;
inline constexpr size_t kMaxSegments = 256;

// One automatic branch that may stay short (pass 1 facts; relaxed between the passes).
struct BranchCandidate {
    enum State : uint8_t { Undecided, Short, Long };
    uint16_t offset = 0;        // pass-1 offset of the branch in its segment
    uint32_t number = 0;        // running number among the segment's automatic branches
    Symbol* target = nullptr;   // none: absolute or "$"-relative target
    bool self_relative = false; // target is "$" + addend in this segment
    bool unplaced = false;      // the target symbol was not defined when the branch was read
    uint32_t addend = 0;        // absolute target, or "$" offset + addend
    State state = Undecided;
};

// A label tied to the automatic branches before it in its segment: its final offset is its
// pass-1 offset plus one byte for every one of them that becomes long. A symbol has at most
// one tie a segment; a symbol tied in more than one segment (only after a redefinition)
// reaches its older ties through `older`.
struct LabelTie {
    Symbol* symbol = nullptr;
    uint16_t segment = 0;
    uint16_t pass1_offset = 0;
    uint32_t candidates_before = 0;
    uint32_t older = 0; // the symbol's tie before this one, counted from 1; 0: none
};

struct Segment {
    uint16_t number = 0; // 1..256
    Symbol* name = nullptr;
    uint8_t type = kSegCode;
    uint8_t attribute = 0; // relocation attribute code
    uint16_t align_class = kAlignFree;
    uint16_t place_kind = 0; // 0 free, 1 absolute, 2 aligned, 4 range, 6 range and aligned
    uint16_t at = 0;         // address of an absolute segment
    uint16_t alignment = 0;  // 16: even addresses
    uint32_t low = 0, high = 0;
    int bank = -1;          // BANKn
    uint32_t bank_base = 0; // bank number in bits 16-19
    uint32_t limit = 0xFF00;
    uint32_t location = 0; // bytes; bits in a bit segment
    uint32_t size = 0;     // final location of pass 1 (after relaxation)
    uint32_t pass2_size = 0;
    bool overflow_reported = false;
    // Pass 2 output.
    std::vector<formats::BlockRecord> blocks;
    std::vector<uint8_t> data;
    std::vector<formats::Relocation> relocations; // symbol field: index into `reloc_symbols`
    std::vector<Symbol*> reloc_symbols;
    // Automatic branches.
    uint32_t branch_count = 0; // running number of the pass
    std::vector<uint8_t> long_bits;
    std::vector<BranchCandidate> candidates;

    bool is_absolute() const { return place_kind == 1; }
    bool is_bit() const { return type == kSegBit; }
    uint32_t start() const { return is_absolute() ? at : 0; }
    bool branch_long(uint32_t n) const {
        return n / 8 < long_bits.size() && (long_bits[n / 8] >> (n % 8)) & 1;
    }
    void set_branch_long(uint32_t n);
};

class SegmentTable final : public ExprEnv {
  public:
    explicit SegmentTable(Assembler& a);
    ~SegmentTable() override;

    // ExprEnv.
    uint16_t current_segment() const override { return cur_ ? cur_->number : 0; }
    uint16_t location() const override;
    SegmentView segment(uint16_t n) const override;
    unsigned bank_count() const override;
    int bank_of(uint32_t address) const override;
    bool undecided_between(uint16_t seg, uint16_t lo, uint16_t hi) const override;
    bool undecided_before(uint16_t seg, uint16_t offset) const override;

    void begin_pass(int pass);
    void end_pass();
    // Receives the segment entries and the code emissions for the line records.
    void set_line_records(LineRecords* l) { lines_ = l; }
    // Before each statement: the lexer's count of returns to the main source; when it moves
    // on, the stretch of an include file or macro expansion (and its code segment) is over.
    void note_main_returns(uint32_t n) { main_returns_ = n; }
    // Segment directives.
    void open_directive(const Statement& st);
    void org(const Statement& st);
    // The current segment; opens "?CSEG" when none is open.
    Segment& current_or_default();
    Segment* current() { return cur_; }
    Segment* get(uint16_t n) { return n >= 1 && n <= segs_.size() ? segs_[n - 1].get() : nullptr; }
    const std::vector<std::unique_ptr<Segment>>& all() const { return segs_; }

    // Location where the statement being assembled starts its bytes.
    uint16_t statement_location() const { return location(); }

    // Inline for the common case (every instruction): a relocatable byte segment that stays
    // within its limit.
    void advance(uint32_t n) {
        Segment* s = cur_;
        if (s && within(*s, n)) {
            s->location = (s->location + n) & 0xFFFFu;
            return;
        }
        advance_any(n);
    }
    // Pass 1: advance; pass 2: append to the raw data, then advance. Inline as advance() is
    // for pass 1, and for pass 2 without assemble list when the bytes go on from the
    // segment's last block.
    void emit(const uint8_t* bytes, size_t n) {
        Segment* s = cur_;
        if (s && within(*s, n)) {
            if (pass_ == 1) {
                s->location = (s->location + n) & 0xFFFFu;
                return;
            }
            if (bare_bytes_ && n && !s->overflow_reported && !s->blocks.empty() &&
                s->blocks.back().offset + s->blocks.back().length == s->location) {
                // The line's record first, then its bytes, as emit_any does.
                if (lines_ && *source_debug_ && s->type == kSegCode)
                    lines_->statement_bytes(s->number, s->location, static_cast<uint32_t>(n));
                s->blocks.back().length += static_cast<uint32_t>(n);
                for (size_t i = 0; i < n; ++i)
                    s->data.push_back(bytes[i]);
                s->location = (s->location + static_cast<uint32_t>(n)) & 0xFFFFu;
                return;
            }
        }
        emit_any(bytes, n);
    }
    // `count` data items of `width` bytes each, as emit() of one after the other gives them:
    // in one go where all stay within the limit (the same bytes, line record and list).
    void emit_items(const uint8_t* bytes, size_t width, size_t count) {
        if (cur_ && within(*cur_, width * count)) return emit(bytes, width * count);
        for (size_t i = 0; i < count; ++i)
            emit(bytes + i * width, width);
    }
    // DS: the location jumps, a new data block starts.
    void reserve(uint32_t n);

    // A label of the current segment ("name:"); E2506/E2408/E2410 as the pass requires.
    void define_label(Symbol& s);

    // Ties of labels and of names EQU'd to a label or "$" (pass 1): the symbol's tie in
    // segment `seg` (nullptr: none), and setting it.
    const LabelTie* tie_of(const Symbol& s, uint16_t seg) const;
    void tie_label(Symbol& s, uint16_t seg, uint16_t pass1_offset, uint32_t candidates_before);

    // Automatic branches of the current segment.
    uint32_t next_branch_number() { return cur_ ? cur_->branch_count++ : 0; }
    void add_candidate(const BranchCandidate& c);
    void add_long_branch(uint32_t number);

    // Between the passes: sizes and branch relaxation.
    void relax();

    // Relocation entry of pass 2 at an address of the current segment.
    void add_relocation(uint16_t type, uint16_t address, Symbol* symbol, uint32_t addend);
    size_t relocation_total() const { return reloc_total_; }

  private:
    Segment* open(uint8_t type, uint16_t attr_token, uint8_t bank, const ExprNode* at, Symbol* name,
                  bool org);
    void close_current();
    void relax_segment(Segment& s, bool& deferred, BranchCandidate*& remembered);
    bool candidate_still_short(const Segment& s, const BranchCandidate& c) const;

    Assembler& a_;
    std::vector<std::unique_ptr<Segment>> segs_;
    void entered(const Segment& s);
    void code_line(const Segment& s);
    // advance for the segment already at hand.
    void advance_in(Segment& s, uint32_t n);
    // The inline paths' case: no start address, no bits, no message.
    static bool within(const Segment& s, size_t n) {
        return s.place_kind != 1 && !s.is_bit() && uint64_t{s.location} + n <= s.limit;
    }
    // The symbol's tie in segment seg, counted from 1; 0: none.
    uint32_t tie_number(const Symbol& s, uint16_t seg) const;
    void advance_any(uint32_t n);
    void emit_any(const uint8_t* bytes, size_t n);
    int pass_ = 1;
    bool bare_bytes_ = false; // pass 2 without assemble list
    const bool* source_debug_ = nullptr;

    Segment* cur_ = nullptr;
    // A code segment was selected inside the current include file or macro expansion.
    bool nested_code_selected_ = false;
    uint32_t main_returns_ = 0, selected_in_ = 0;
    size_t reloc_total_ = 0;
    LineRecords* lines_ = nullptr;
    std::vector<LabelTie> ties_;
};

} // namespace q3v::asm_
