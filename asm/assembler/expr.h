// Expressions: trees built while a statement is parsed (constants folded at once), evaluated
// when the statement's operation needs the value, in one of the evaluation contexts.
#pragma once

#include "asm/assembler/tokens.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

class Diagnostics;
class MemoryPool;
class SymbolTable;
struct Symbol;

// Operand types of evaluated nodes.
inline constexpr uint8_t kTypeNumber = 0, kTypeKnownAddress = 1, kTypeRelocatable = 2,
                         kTypeExternal = 3, kTypeBad = 255;

struct ExprNode {
    uint16_t code = 0;     // tok::kNumber constant, tok::kSymbol reference, tok::kNodeLocation,
                           // or an operator token code (tok::kNodeNeg for unary minus)
    uint8_t type = 0;      // filled in by evaluation
    bool bit_ref = false;  // a bit-symbol reference (under DATAPOS, BITPOS, MASK)
    bool dot_form = false; // DATAPOS/BITPOS of the form expression "." expression
    uint16_t value = 0;    // constant
    uint16_t offset = 0, segment = 0; // location counter
    Symbol* symbol = nullptr;
    ExprNode* left = nullptr;
    ExprNode* right = nullptr;
};

// What the evaluator needs to know of segments (implemented by the directive layer).
struct SegmentView {
    bool exists = false;
    bool absolute = false;  // placed at an address
    uint32_t start = 0;     // AT address of an absolute segment
    uint32_t bank_base = 0; // banked code segments
    int bank = -1;          // bank number 0..15, -1 none
    Symbol* name = nullptr; // the segment's name symbol
};

class ExprEnv {
  public:
    virtual ~ExprEnv() = default;
    virtual uint16_t current_segment() const { return 0; }
    virtual uint16_t location() const { return 0; }
    virtual SegmentView segment(uint16_t) const { return {}; }
    virtual unsigned bank_count() const { return 0; }
    // Bank index holding an address (banked devices), -1 when none.
    virtual int bank_of(uint32_t) const { return -1; }
    // Pass 1: is a branch candidate of still undecided size between two offsets / before one?
    virtual bool undecided_between(uint16_t, uint16_t, uint16_t) const { return false; }
    virtual bool undecided_before(uint16_t, uint16_t) const { return false; }
    // W2328 suppressed by option.
    virtual bool bank_warning_suppressed() const { return false; }
};

// Decisions of pass 1 replayed in pass 2 (differences of positions in one segment).
class DecisionRecord {
  public:
    explicit DecisionRecord(MemoryPool& pool, Diagnostics& diag) : pool_(pool), diag_(diag) {}
    void reset() { entries_.clear(), read_ = 0; }
    void rewind() { read_ = 0; }
    void append(bool taken);
    bool read(); // C2921 beyond what pass 1 wrote
    size_t size() const { return entries_.size(); }

  private:
    MemoryPool& pool_;
    Diagnostics& diag_;
    std::vector<uint8_t> entries_;
    size_t read_ = 0;
};

enum class EvalContext : uint8_t { Plain, AbsoluteRequired, Reservation, BranchTarget, Definition };

enum class ResultClass : uint8_t { Fail = 0, Absolute = 1, Relocatable = 2, Operator = 3 };

struct EvalResult {
    bool ok = false;
    ResultClass cls = ResultClass::Fail;
    uint8_t type = 0;
    uint32_t value = 0;                      // absolute value, or addend of a relocatable result
    Symbol* symbol = nullptr;                // relocation symbol (a segment's name symbol for "$")
    const ExprNode* location = nullptr;      // "$" kept as a relocatable node
    const ExprNode* operator_tree = nullptr; // class 3: the operator node over "+"(reloc, addend)
    bool forward_reference = false;          // some symbol of the expression is still undefined
    bool bit_definition = false;             // definition context: a bit-valued EQU number was used
};

struct EvalOptions {
    EvalContext context = EvalContext::Plain;
    bool defined_only = false; // forward references and externals fail
    bool bank_check = false;   // instruction operand checked for bank access
};

// One construction call of a statement's expressions, as ExprBuilder::calls() keeps it:
// arguments are earlier calls of the same statement, by index.
struct ExprCall {
    static constexpr uint8_t kNone = 0xFF; // no node (a null argument)
    enum Kind : uint8_t { Constant, SymbolRef, Unary, Binary };
    Kind kind = Constant;
    uint8_t a = kNone, b = kNone;
    uint16_t op = 0;    // Unary, Binary
    uint16_t value = 0; // Constant
    Symbol* symbol = nullptr;
};

// Builds and evaluates the expressions of one statement. 32 nodes per statement.
class ExprBuilder {
  public:
    static constexpr size_t kMaxNodes = 32;
    static constexpr size_t kMaxSegmentRefs = 4;
    static constexpr size_t kMaxCalls = 32;

    ExprBuilder(Diagnostics& diag, SymbolTable& symbols, DecisionRecord& decisions)
        : diag_(diag), symbols_(symbols), decisions_(decisions) {}

    void set_env(const ExprEnv* env) { env_ = env; }
    void set_pass(int pass) { pass_ = pass; }

    // Construction; each returns the new or folded node, or nullptr when the pool is
    // exhausted (E2301 once per statement) or an operand is missing.
    ExprNode* constant(uint16_t value);
    ExprNode* symbol_ref(Symbol* s);
    ExprNode* bit_symbol_ref(Symbol* s);
    ExprNode* location_counter();
    ExprNode* string_constant(std::string_view text);
    ExprNode* unary(uint16_t op, ExprNode* operand);
    ExprNode* binary(uint16_t op, ExprNode* left, ExprNode* right);
    ExprNode* dot_form(uint16_t op, ExprNode* byte_part, ExprNode* bit_part); // DATAPOS/BITPOS
    void mask_item(ExprNode* item);
    ExprNode* mask_end();

    EvalResult evaluate(const ExprNode* node, EvalOptions opt = {});

    // The construction calls of the statement so far, kept while `set_keep_calls` is on, so
    // that a later pass can build the same nodes again from the same calls: a call gives the
    // same result as the parse it stands for as long as its symbols are in the same state.
    // Not replayable after a call whose result depends on more than its arguments (the
    // location counter, bit symbols, DATAPOS/BITPOS forms, masks) or past kMaxCalls.
    void set_keep_calls(bool on) { keep_calls_ = on; }
    std::span<const ExprCall> calls() const { return {calls_.data(), calls_used_}; }
    bool calls_replayable() const { return keep_calls_ && calls_ok_; }
    // The index of the call that gave a node of this statement (ExprCall::kNone for null).
    uint8_t call_of(const ExprNode* n) const {
        return n ? producer_[static_cast<size_t>(n - nodes_.data())] : ExprCall::kNone;
    }
    // Makes one call again; `results` holds the nodes the earlier calls gave.
    ExprNode* replay(const ExprCall& c, ExprNode* const* results);

    // End of statement: every node, the mask accumulator and the bank memory are released.
    // Every line: nothing to do when the statement left every field clear_statement() resets
    // as it was (inline: most lines taken from their records build nothing).
    void end_statement() {
        if (used_ || eval_end_ != kMaxNodes || calls_used_ || seg_refs_ || overflow_ || mask_ ||
            mask_open_ || remembered_bank_ != -1 || !calls_ok_)
            clear_statement();
    }
    size_t nodes_used() const { return used_; }
    bool overflowed() const { return overflow_; }

  private:
    ExprNode* alloc();
    ExprNode* make_constant(uint16_t value);
    ExprNode* make_symbol_ref(Symbol* s);
    ExprNode* make_unary(uint16_t op, ExprNode* operand);
    ExprNode* make_binary(uint16_t op, ExprNode* left, ExprNode* right);
    ExprNode* kept(const ExprCall& c, ExprNode* result);
    void not_replayable() { calls_ok_ = false; }
    uint16_t fold(uint16_t op, uint16_t a, uint16_t b);
    bool eval(const ExprNode* n, EvalResult& r, int depth);
    bool eval_symbol(const ExprNode* n, EvalResult& r);
    bool eval_location(const ExprNode* n, EvalResult& r);
    bool eval_binary(const ExprNode* n, EvalResult& r, int depth);
    bool eval_unary(const ExprNode* n, EvalResult& r, int depth);
    bool decide(bool take_now);
    uint32_t full_address(const EvalResult& r) const;
    uint16_t segment_of(const EvalResult& r) const;
    bool in_absolute_segment(const EvalResult& r) const;
    uint16_t offset_of(const EvalResult& r) const;
    void clear_statement();

    Diagnostics& diag_;
    SymbolTable& symbols_;
    DecisionRecord& decisions_;
    const ExprEnv* env_ = nullptr;
    int pass_ = 1;
    std::array<ExprNode, kMaxNodes + 8> nodes_{};
    size_t eval_end_ = kMaxNodes; // evaluation nodes [kMaxNodes, eval_end_) are in use
    size_t used_ = 0;
    size_t seg_refs_ = 0;
    bool overflow_ = false;
    uint16_t mask_ = 0;
    bool mask_open_ = false;
    int remembered_bank_ = -1;
    EvalOptions opt_{};
    bool keep_calls_ = false;
    bool calls_ok_ = true;
    size_t calls_used_ = 0;
    std::array<ExprCall, kMaxCalls> calls_{};
    std::array<uint8_t, kMaxNodes> producer_{}; // the call that last gave each node
};

} // namespace q3v::asm_
