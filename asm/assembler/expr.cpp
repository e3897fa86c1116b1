/*
 * Builds expression trees for the operands of a statement and works out their values. Operations
 * on plain numbers are folded while the tree is built; the rest waits for evaluate(), whose
 * context decides what may be used and gives an absolute value, a symbol or location with an
 * addend, or an operator tree for the linker. Construction and evaluation take nodes from two ends
 * of one fixed array, and clear_statement() releases both, so nodes are good for one statement.
 * Choices that depend on undecided code sizes are recorded in pass 1 and read back in the same
 * order in pass 2.
 */
#include "asm/assembler/expr.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/memory_pool.h"
#include "asm/assembler/symbol_table.h"

#include <algorithm>

namespace q3v::asm_ {

namespace {

using T = uint8_t;
// Marks a pair of types that can't be combined. It must be tested for before the result is used as
// a type, since the tables have only four rows and columns.
constexpr T X = kTypeBad;
// Result types of binary operators by left type (row) and right type (column).
constexpr T kAddTypes[4][4] = {{0, 1, 2, 3}, {1, 1, 2, 3}, {2, 2, X, X}, {3, 3, X, X}};
// Taking type 2 from type 2 gives a plain number, because a common base cancels out; eval_binary()
// still has to check that the base is common. Two type 3 values have no such difference.
constexpr T kSubTypes[4][4] = {{0, 0, X, X}, {1, 0, X, X}, {2, 2, 0, X}, {3, 3, X, X}};
// These operators have no relocatable result, so both sides must be of type 0 or 1 and the result
// is a plain number.
constexpr T kArithTypes[4][4] = {{0, 0, X, X}, {0, 0, X, X}, {X, X, X, X}, {X, X, X, X}};
// As for arithmetic, but two type 2 values may be compared; eval_binary() then requires the same
// segment.
constexpr T kRelTypes[4][4] = {{0, 0, X, X}, {0, 0, X, X}, {X, X, 0, X}, {X, X, X, X}};
constexpr T kMaskTypes[4] = {0, 0, 0, X};

// Plus and minus are left out on purpose: they can keep a relocation, while these operators reduce
// both sides to 16-bit numbers.
bool is_arith(uint16_t op) {
    switch (op) {
    case tok::kStar:
    case tok::kSlash:
    case tok::kMod:
    case tok::kShl:
    case tok::kShr:
    case tok::kAnd:
    case tok::kOr:
    case tok::kXor:
        return true;
    default:
        return false;
    }
}

} // namespace

// The size before the push is the index of the new entry, so a block is charged at entries 0,
// 1024, 2048 and so on. The entries themselves live in the vector.
void DecisionRecord::append(bool taken) {
    // Blocks of 1024 entries plus a link, as the pool hands them out.
    if (entries_.size() % 1024 == 0) pool_.charge(1028);
    entries_.push_back(taken ? 1 : 0);
}

bool DecisionRecord::read() {
    // Running out means that pass 2 asked for more decisions than pass 1 made. The access below
    // relies on fatal() not returning.
    if (read_ >= entries_.size()) {
        diag_.fatal(Msg::C2921);
    }
    return entries_[read_++] != 0;
}

// Hands out construction nodes from the front of the array. When they run out, the message is
// given once per statement and callers get null, which they pass on.
ExprNode* ExprBuilder::alloc() {
    if (used_ >= kMaxNodes) {
        if (!overflow_) diag_.error(Msg::E2301);
        overflow_ = true;
        return nullptr;
    }
    // clear_statement() only resets the count of these nodes, so the contents of an earlier
    // statement have to be wiped here.
    nodes_[used_] = ExprNode{};
    return &nodes_[used_++];
}

void ExprBuilder::clear_statement() {
    // Evaluation nodes live behind the construction nodes; only those taken need clearing.
    for (size_t i = kMaxNodes; i < eval_end_; ++i)
        nodes_[i] = ExprNode{};
    eval_end_ = kMaxNodes;
    used_ = 0;
    seg_refs_ = 0;
    overflow_ = false;
    mask_ = 0;
    mask_open_ = false;
    remembered_bank_ = -1;
    calls_used_ = 0;
    calls_ok_ = true;
}

// Records a call and notes which call produced the node. Folding changes a node in place, so the
// later call takes it over: for -5, constant(5) is call 0, unary() is call 1 and returns the same
// node, and the node then belongs to call 1.
ExprNode* ExprBuilder::kept(const ExprCall& c, ExprNode* result) {
    if (!keep_calls_) return result;
    // A full table only gives up the replay; the expression itself is still built.
    if (calls_used_ == kMaxCalls) {
        calls_ok_ = false;
        return result;
    }
    calls_[calls_used_] = c;
    if (result)
        producer_[static_cast<size_t>(result - nodes_.data())] = static_cast<uint8_t>(calls_used_);
    // A call that gave null also takes its number, so call numbers and results stay in step.
    ++calls_used_;
    return result;
}

// Repeats one recorded call with the nodes the earlier calls gave this time. The calls must be
// replayed in recorded order, because an operand is named by the number of its call. Symbols are
// looked at afresh, so definitions and messages follow the present state.
ExprNode* ExprBuilder::replay(const ExprCall& c, ExprNode* const* results) {
    auto arg = [&](uint8_t i) { return i == ExprCall::kNone ? nullptr : results[i]; };
    switch (c.kind) {
    case ExprCall::Constant:
        return constant(c.value);
    case ExprCall::SymbolRef:
        return symbol_ref(c.symbol);
    case ExprCall::Unary:
        return unary(c.op, arg(c.a));
    case ExprCall::Binary:
        return binary(c.op, arg(c.a), arg(c.b));
    }
    return nullptr;
}

ExprNode* ExprBuilder::constant(uint16_t value) {
    // The kind is not set, so this relies on ExprCall starting out as Constant.
    ExprCall c;
    c.value = value;
    return kept(c, make_constant(value));
}

ExprNode* ExprBuilder::symbol_ref(Symbol* s) {
    ExprCall c;
    c.kind = ExprCall::SymbolRef;
    c.symbol = s;
    return kept(c, make_symbol_ref(s));
}

ExprNode* ExprBuilder::unary(uint16_t op, ExprNode* n) {
    ExprCall c;
    c.kind = ExprCall::Unary;
    c.op = op;
    // The operand's call must be looked up before make_unary(), which may return the same node;
    // kept() then assigns it to the new call.
    c.a = call_of(n);
    return kept(c, make_unary(op, n));
}

ExprNode* ExprBuilder::binary(uint16_t op, ExprNode* l, ExprNode* r) {
    ExprCall c;
    c.kind = ExprCall::Binary;
    c.op = op;
    c.a = call_of(l);
    c.b = call_of(r);
    return kept(c, make_binary(op, l, r));
}

ExprNode* ExprBuilder::make_constant(uint16_t value) {
    ExprNode* n = alloc();
    if (!n) return nullptr;
    n->code = tok::kNumber;
    n->value = value;
    return n;
}

// Gives a constant for a plain number and a symbol node otherwise. An unknown name is silent in
// pass 1, since it may be defined further on, and reported in pass 2.
ExprNode* ExprBuilder::make_symbol_ref(Symbol* s) {
    if (!s) return nullptr;
    // The name is copied only for a message.
    auto name = [&] { return std::string(symbols_.name(*s)); };
    bool defined = symbols_.defined(*s) || s->is_external();
    // Pass 2: a symbol defined further on still has its pass-1 definition.
    bool known = defined || (pass_ == 2 && s->kind() != kUndefined);
    // A bit symbol has to be defined before its use even in pass 2, so this tests `defined` and
    // not `known`.
    if (s->is_bit_kind() && !defined) {
        diag_.error(Msg::E2406, name());
    } else if (pass_ == 2 && !known) {
        diag_.error(Msg::E2407, name());
    } else if (known && !s->is_external()) {
        switch (s->kind()) {
        case kNumber:
        case kSetSymbol:
        case kLabel:
        case kUndefined:
            break;
        default:
            diag_.error(Msg::E2304, name());
            // make_constant() is used and not constant(), because symbol_ref() records the whole
            // call and a second record would upset the numbering.
            return make_constant(0);
        }
        // Turning the number into a constant lets the surrounding operators fold at once. Numbers
        // marked as an address or bit value keep their symbol, because eval_symbol() refuses them
        // in some contexts.
        if (s->kind() == kNumber && (s->segment == kSegNone || s->segment == kSegAbsolute) &&
            !(s->attribute & (kAttrAddress | kAttrBitValued)))
            return make_constant(s->value);
    }
    ExprNode* n = alloc();
    if (!n) return nullptr;
    n->code = tok::kSymbol;
    n->symbol = s;
    return n;
}

ExprNode* ExprBuilder::bit_symbol_ref(Symbol* s) {
    // This call has no ExprCall kind, so an expression that uses it can't be repeated from the
    // record.
    not_replayable();
    if (!s) return nullptr;
    auto name = [&] { return std::string(symbols_.name(*s)); };
    bool defined = symbols_.defined(*s) || s->is_external();
    if (!defined) {
        diag_.error(pass_ == 2 ? Msg::E2407 : Msg::E2406, name());
        return constant(0);
    }
    switch (s->kind()) {
    case kBitMemory:
    case kBitSegment:
        break;
    // An external symbol has no kind of its own here but is accepted; one that is not external is
    // handled like a label or number.
    case kUndefined:
        if (s->is_external()) break;
        [[fallthrough]];
    case kLabel:
    case kNumber:
    case kSetSymbol:
        diag_.error(Msg::E2303);
        return constant(0);
    default:
        diag_.error(Msg::E2304, name());
        return constant(0);
    }
    ExprNode* n = alloc();
    if (!n) return nullptr;
    n->code = tok::kSymbol;
    n->symbol = s;
    // The flag makes eval_symbol() give the byte address, and BITPOS take the bit number from
    // value2.
    n->bit_ref = true;
    return n;
}

ExprNode* ExprBuilder::location_counter() {
    // The result depends on where the line stands, so repeating the calls for another line would
    // give the wrong location. Segment and offset are fixed now, not at evaluation.
    not_replayable();
    ExprNode* n = alloc();
    if (!n) return nullptr;
    n->code = tok::kNodeLocation;
    if (env_) {
        n->segment = env_->current_segment();
        n->offset = env_->location();
    }
    return n;
}

// The first character goes to the high byte: "AB" gives 4142H and "A" gives 41H. The cast to
// uint8_t keeps characters from 80H up from being sign-extended.
ExprNode* ExprBuilder::string_constant(std::string_view text) {
    if (text.size() > 2) {
        diag_.error(Msg::E2305);
        return constant(0);
    }
    uint16_t v = 0;
    for (char c : text)
        v = static_cast<uint16_t>((v << 8) | static_cast<uint8_t>(c));
    return constant(v);
}

uint16_t ExprBuilder::fold(uint16_t op, uint16_t a, uint16_t b) {
    switch (op) {
    case tok::kPlus:
        return static_cast<uint16_t>(a + b);
    case tok::kMinus:
        return static_cast<uint16_t>(a - b);
    case tok::kStar:
        return static_cast<uint16_t>(a * b);
    case tok::kSlash:
    case tok::kMod:
        // Division by zero is reported and gives 0, so evaluation goes on with a usable value.
        if (b == 0) {
            diag_.error(Msg::E2307);
            return 0;
        }
        return op == tok::kSlash ? a / b : a % b;
    case tok::kAnd:
        return a & b;
    case tok::kOr:
        return a | b;
    case tok::kXor:
        return a ^ b;
    case tok::kShr:
        // All bits are gone after 16 places, and a C++ shift by 32 or more would be undefined, so
        // large counts are settled here.
        return b > 15 ? 0 : static_cast<uint16_t>(a >> b);
    case tok::kShl:
        return b > 15 ? 0 : static_cast<uint16_t>(a << b);
    case tok::kEq:
        // True is 0FFH, not 1, for all comparisons.
        return a == b ? 0xFF : 0;
    case tok::kNe:
        return a != b ? 0xFF : 0;
    case tok::kGt:
        return a > b ? 0xFF : 0;
    case tok::kGe:
        return a >= b ? 0xFF : 0;
    case tok::kLt:
        return a < b ? 0xFF : 0;
    case tok::kLe:
        return a <= b ? 0xFF : 0;
    default:
        diag_.error(Msg::C2921);
        return 0;
    }
}

ExprNode* ExprBuilder::make_unary(uint16_t op, ExprNode* n) {
    if (!n) return nullptr;
    if (op == tok::kPlus) return n;
    // A number is changed in place without taking a new node: negating 1 gives 0FFFFH and HIGH
    // 1234H gives 12H.
    if (n->code == tok::kNumber) {
        uint16_t v = n->value;
        switch (op) {
        case tok::kNot:
            n->value = static_cast<uint16_t>(~v);
            return n;
        case tok::kNodeNeg:
            n->value = static_cast<uint16_t>(-v);
            return n;
        case tok::kHigh:
            n->value = v >> 8;
            return n;
        case tok::kLow:
            n->value = v & 0xFF;
            return n;
        case tok::kDatapos:
            return n;
        case tok::kBitpos:
            if (v > 7) diag_.error(Msg::E2303);
            return n;
        // A plain number belongs to no bank, so this is an error with 0 as the result.
        case tok::kBanknum:
            diag_.error(Msg::E2201);
            n->value = 0;
            return n;
        default:
            break;
        }
    }
    ExprNode* u = alloc();
    if (!u) return nullptr;
    u->code = op;
    u->left = n;
    return u;
}

ExprNode* ExprBuilder::make_binary(uint16_t op, ExprNode* l, ExprNode* r) {
    // A null operand means an earlier failure, so it is passed on without another message.
    if (!l || !r) return nullptr;
    if (l->code == tok::kNumber && r->code == tok::kNumber) {
        // The result replaces the left number. The right node stays taken until clear_statement().
        l->value = fold(op, l->value, r->value);
        return l;
    }
    ExprNode* b = alloc();
    if (!b) return nullptr;
    b->code = op;
    b->left = l;
    b->right = r;
    return b;
}

ExprNode* ExprBuilder::dot_form(uint16_t op, ExprNode* byte_part, ExprNode* bit_part) {
    not_replayable();
    if (!byte_part || !bit_part) return nullptr;
    // With two numbers the part the operator doesn't ask for can be dropped. Otherwise both stay
    // in the node, and eval_unary() picks the left one for DATAPOS and the right one for BITPOS.
    if (byte_part->code == tok::kNumber && bit_part->code == tok::kNumber)
        return unary(op, op == tok::kDatapos ? byte_part : bit_part);
    ExprNode* u = alloc();
    if (!u) return nullptr;
    u->code = op;
    u->dot_form = true;
    u->left = byte_part;
    u->right = bit_part;
    return u;
}

// Adds one item to the mask: bit numbers 0 and 3 give 0009H. An item that fails leaves p at 0 and
// so sets bit 0, which keeps the empty-mask message from following its own.
void ExprBuilder::mask_item(ExprNode* item) {
    not_replayable();
    mask_open_ = true;
    if (!item) return;
    const ExprNode* part = item;
    EvalResult r = evaluate(part, EvalOptions{});
    uint32_t p = 0;
    if (r.ok && r.type != kTypeBad && kMaskTypes[r.type & 3] == X) {
        diag_.error(Msg::E2303);
    } else if (!r.ok || r.cls != ResultClass::Absolute) {
        if (!(pass_ == 1 && r.forward_reference)) diag_.error(Msg::E2302);
    } else {
        p = r.value;
    }
    // For a bit symbol the value found above is its byte address, so the bit number replaces it.
    if (item->bit_ref && item->symbol) p = item->symbol->value2;
    if (p <= 15)
        mask_ = static_cast<uint16_t>(mask_ | (1u << p));
    else if (p > 16)
        mask_ = 0;
    if (mask_ == 0) diag_.error(Msg::E2306);
}

ExprNode* ExprBuilder::mask_end() {
    uint16_t m = mask_;
    mask_ = 0;
    mask_open_ = false;
    return constant(m);
}

// Runs one evaluation under the given options. On failure the forward reference mark is kept, so a
// caller in pass 1 can tell a name not yet defined from a real error.
EvalResult ExprBuilder::evaluate(const ExprNode* node, EvalOptions opt) {
    EvalResult r;
    if (!node) return r;
    // The options are put back afterwards, so an evaluation that contains another one doesn't
    // continue with the wrong context.
    EvalOptions saved = opt_;
    opt_ = opt;
    bool forward = false;
    r.ok = eval(node, r, 0);
    forward = r.forward_reference;
    opt_ = saved;
    if (!r.ok) {
        r.cls = ResultClass::Fail;
        r.forward_reference = forward;
    }
    return r;
}

// Pass 2 ignores its own view and takes the choice of pass 1, because sizes derived from it must
// not change. Both passes therefore have to reach this call for the same expressions in the same
// order.
bool ExprBuilder::decide(bool take_now) {
    if (pass_ == 2) return decisions_.read();
    decisions_.append(take_now);
    return take_now;
}

uint16_t ExprBuilder::segment_of(const EvalResult& r) const {
    if (r.location) return r.location->segment;
    return r.symbol ? r.symbol->segment : 0;
}

// This goes by the type alone, which eval_symbol() and eval_location() set from the segment.
bool ExprBuilder::in_absolute_segment(const EvalResult& r) const {
    return r.type == kTypeKnownAddress;
}

uint16_t ExprBuilder::offset_of(const EvalResult& r) const {
    uint32_t base = r.location ? r.location->offset : (r.symbol ? r.symbol->value : 0);
    return static_cast<uint16_t>(base + r.value);
}

// Adds the segment start and, with two or more banks, the bank base to the offset. An absolute
// result already contains them.
uint32_t ExprBuilder::full_address(const EvalResult& r) const {
    if (r.cls == ResultClass::Absolute) return r.value;
    uint32_t a = offset_of(r);
    if (env_) {
        SegmentView v = env_->segment(segment_of(r));
        a += v.start;
        if (env_->bank_count() >= 2) a += v.bank_base;
    }
    return a;
}

bool ExprBuilder::eval(const ExprNode* n, EvalResult& r, int depth) {
    // Trees nested deeper than 64 levels fail without a message of their own, which bounds the
    // recursion.
    if (!n || depth > 64) return false;
    switch (n->code) {
    case tok::kNumber:
        r = EvalResult{true, ResultClass::Absolute, kTypeNumber, n->value};
        return true;
    case tok::kSymbol:
        return eval_symbol(n, r);
    case tok::kNodeLocation:
        return eval_location(n, r);
    case tok::kNot:
    case tok::kNodeNeg:
    case tok::kHigh:
    case tok::kLow:
    case tok::kBanknum:
    case tok::kDatapos:
    case tok::kBitpos:
        return eval_unary(n, r, depth);
    default:
        // Only binary nodes reach this point with a right side. A dot form has one too, but its
        // operator is caught by the cases above.
        if (n->right) return eval_binary(n, r, depth);
        diag_.error(Msg::C2921);
        return false;
    }
}

bool ExprBuilder::eval_symbol(const ExprNode* n, EvalResult& r) {
    Symbol* s = n->symbol;
    EvalContext ctx = opt_.context;
    // In these contexts the value has to be usable at once or has to be a plain place, so address
    // and bit-valued numbers are refused below.
    bool restricted = ctx == EvalContext::AbsoluteRequired || ctx == EvalContext::Reservation ||
                      ctx == EvalContext::BranchTarget;
    bool defined =
        symbols_.defined(*s) || (pass_ == 2 && !opt_.defined_only && s->kind() != kUndefined);
    r = EvalResult{};
    // The address is not known yet, so the symbol itself is the result with addend 0. This is no
    // failure unless the caller asked for defined symbols only.
    if (s->is_external() || !defined) {
        if (!defined && !s->is_external()) r.forward_reference = true;
        if (opt_.defined_only) return false;
        r.cls = ResultClass::Relocatable;
        r.symbol = s;
        r.type = s->is_external() ? kTypeExternal : kTypeRelocatable;
        return true;
    }
    uint8_t kind = s->kind();
    // A bit symbol evaluates to the address of its byte; its bit number is fetched separately
    // through BITPOS.
    if (n->bit_ref || s->is_bit_kind()) {
        if (kind == kBitSegment) return false;
        SegmentView v = env_ ? env_->segment(s->segment) : SegmentView{};
        if (s->segment == kSegNone || s->segment == kSegAbsolute) {
            r = EvalResult{true, ResultClass::Absolute, kTypeNumber, s->value};
        } else if (v.absolute) {
            r = EvalResult{true, ResultClass::Absolute, kTypeKnownAddress, v.start + s->value};
        } else {
            r.cls = ResultClass::Relocatable;
            r.type = kTypeRelocatable;
            r.symbol = s;
        }
        r.ok = true;
        return true;
    }
    if (kind == kSetSymbol ||
        (kind == kNumber && (s->segment == kSegNone || s->segment == kSegAbsolute))) {
        if ((s->attribute & (kAttrAddress | kAttrBitValued)) && restricted) return false;
        if ((s->attribute & kAttrBitValued) && ctx == EvalContext::Definition)
            r.bit_definition = true;
        r.ok = true;
        r.cls = ResultClass::Absolute;
        r.type = kTypeNumber;
        r.value = s->value;
        return true;
    }
    if (kind != kLabel && kind != kNumber) return false;
    if (ctx == EvalContext::AbsoluteRequired) return false;
    SegmentView v = env_ ? env_->segment(s->segment) : SegmentView{};
    if (opt_.bank_check && env_ && env_->bank_count() >= 2) {
        int here = env_->segment(env_->current_segment()).bank;
        int there = v.bank;
        // Two known banks that differ are an error. If either is unknown, a difference is only
        // worth a warning.
        bool known = here >= 0 && here <= 16 && there >= 0 && there <= 16;
        if (known && here != there) {
            diag_.error(Msg::E2327);
            return false;
        }
        if (!known && here != there && !env_->bank_warning_suppressed()) diag_.warning(Msg::W2328);
    }
    r.ok = true;
    // Reservations, branch targets and definitions keep the symbol even in an absolute segment,
    // because they need the segment and offset to ask whether code in between is still undecided.
    if (!v.absolute || ctx == EvalContext::Reservation || ctx == EvalContext::BranchTarget ||
        ctx == EvalContext::Definition) {
        r.cls = ResultClass::Relocatable;
        r.symbol = s;
        r.type = v.absolute ? kTypeKnownAddress : kTypeRelocatable;
        return true;
    }
    uint32_t a = v.start + s->value;
    if (env_ && env_->bank_count() >= 2) {
        a += v.bank_base;
        // The absolute result no longer names its symbol, so the bank is kept aside for BANKNUM.
        remembered_bank_ = v.bank;
    }
    r.cls = ResultClass::Absolute;
    r.type = kTypeKnownAddress;
    r.value = a;
    return true;
}

bool ExprBuilder::eval_location(const ExprNode* n, EvalResult& r) {
    EvalContext ctx = opt_.context;
    if (ctx == EvalContext::AbsoluteRequired || ctx == EvalContext::Reservation) return false;
    SegmentView v = env_ ? env_->segment(n->segment) : SegmentView{};
    r = EvalResult{};
    r.ok = true;
    if (ctx == EvalContext::Definition || ctx == EvalContext::BranchTarget) {
        r.cls = ResultClass::Relocatable;
        r.location = n;
        r.type = v.absolute ? kTypeKnownAddress : kTypeRelocatable;
        return true;
    }
    if (v.absolute) {
        r.cls = ResultClass::Absolute;
        r.type = kTypeKnownAddress;
        r.value = v.start + n->offset;
        return true;
    }
    if (v.name) {
        // Relocations against a segment name are limited per statement; clear_statement() starts
        // the count again.
        if (seg_refs_ >= kMaxSegmentRefs) {
            diag_.error(Msg::E2301);
            return false;
        }
        ++seg_refs_;
    }
    r.cls = ResultClass::Relocatable;
    r.type = kTypeRelocatable;
    r.symbol = v.name;
    r.value = n->offset;
    if (!v.name) r.location = n;
    return true;
}

bool ExprBuilder::eval_binary(const ExprNode* n, EvalResult& r, int depth) {
    EvalResult a, b;
    if (!eval(n->left, a, depth + 1)) {
        r.forward_reference |= a.forward_reference;
        return false;
    }
    if (!eval(n->right, b, depth + 1)) {
        r.forward_reference = a.forward_reference || b.forward_reference;
        return false;
    }
    // The operand types are noted in the tree although the nodes are otherwise read-only during
    // evaluation.
    const_cast<ExprNode*>(n->left)->type = a.type;
    const_cast<ExprNode*>(n->right)->type = b.type;
    bool fwd = a.forward_reference || b.forward_reference;
    EvalContext ctx = opt_.context;
    uint16_t op = n->code;
    if (a.cls == ResultClass::Operator || b.cls == ResultClass::Operator) {
        // HIGH, LOW, BANKNUM ... of a relocatable value, plus or minus a number: the number is
        // the outer addend, which the linker adds to the operator's result.
        bool left = a.cls == ResultClass::Operator;
        const EvalResult& number = left ? b : a;
        if (number.cls != ResultClass::Absolute) return false;
        if (op == tok::kPlus) {
            r = left ? a : b;
            // The number goes to the outer addend. In LOW (EXT+3) + 1 the 3 is already inside the
            // operator tree, and only the 1 is added here.
            r.value += number.value;
        } else if (op == tok::kMinus && left) {
            r = a;
            r.value -= number.value;
        } else {
            return false;
        }
        r.forward_reference = fwd;
        return true;
    }
    auto absolute = [&](uint32_t v, uint8_t type) {
        r = EvalResult{true, ResultClass::Absolute, type, v};
        r.forward_reference = fwd;
        return true;
    };
    bool abs_a = a.cls == ResultClass::Absolute, abs_b = b.cls == ResultClass::Absolute;
    if (op == tok::kPlus) {
        uint8_t t = kAddTypes[a.type][b.type];
        if (t == X) return false;
        // Sums of plain numbers wrap at 16 bits. Addresses are not cut, since they may contain a
        // bank base.
        if (abs_a && abs_b)
            return absolute(t == kTypeNumber ? (a.value + b.value) & 0xFFFF : a.value + b.value, t);
        if (!abs_a && !abs_b) {
            // One side lies in an absolute segment: keep the other side's relocation.
            bool keep_a = !in_absolute_segment(a) || in_absolute_segment(b);
            EvalResult& keep = keep_a ? a : b;
            EvalResult& other = keep_a ? b : a;
            // The type table has already refused two open addresses, so the side folded into the
            // addend has a known full address.
            keep.value += full_address(other);
            r = keep;
        } else {
            r = abs_a ? b : a;
            r.value += abs_a ? a.value : b.value;
        }
        r.type = t;
        r.forward_reference = fwd;
        return true;
    }
    if (op == tok::kMinus) {
        uint8_t t = kSubTypes[a.type][b.type];
        if (t == X) return false;
        if (abs_a && abs_b)
            return absolute(t == kTypeNumber ? (a.value - b.value) & 0xFFFF : a.value - b.value, t);
        if (!abs_a && abs_b) {
            r = a;
            r.value -= b.value;
            r.type = t;
            r.forward_reference = fwd;
            return true;
        }
        if (abs_a) return false;
        if (ctx == EvalContext::BranchTarget) return false;
        bool recorded = ctx == EvalContext::Reservation || ctx == EvalContext::Definition;
        uint16_t sa = segment_of(a), sb = segment_of(b);
        if (a.symbol && b.symbol && (a.symbol->is_external() || b.symbol->is_external()))
            return false;
        // Within one segment the start cancels out, so offsets are enough: 12H - 10H gives 2, and
        // 10H - 12H wraps to 0FFFEH.
        if (!fwd && sa == sb && sa != 0) {
            uint16_t oa = offset_of(a), ob = offset_of(b);
            if (recorded) {
                // An undecided branch between the two places could still change the distance. The
                // lower offset is passed first, whichever side it is on.
                bool now =
                    !(env_ && env_->undecided_between(sa, ob < oa ? ob : oa, ob < oa ? oa : ob));
                if (!decide(now)) return false;
            }
            return absolute(static_cast<uint16_t>(oa - ob), kTypeNumber);
        }
        if (in_absolute_segment(b)) {
            if (recorded && in_absolute_segment(a)) {
                // Across two absolute segments each place can shift by itself, so nothing
                // undecided may lie before either of them.
                bool now = !(env_ && (env_->undecided_before(sa, offset_of(a)) ||
                                      env_->undecided_before(sb, offset_of(b))));
                if (!decide(now)) return false;
                return absolute((full_address(a) - full_address(b)) & 0xFFFF, kTypeNumber);
            }
            // The known address is taken off the addend and the relocation of the left side
            // remains.
            r = a;
            r.value -= full_address(b);
            r.type = t;
            r.forward_reference = fwd;
            return true;
        }
        return false;
    }
    if (is_arith(op)) {
        if (kArithTypes[a.type][b.type] == X) return false;
        uint32_t va = abs_a ? a.value : full_address(a);
        uint32_t vb = abs_b ? b.value : full_address(b);
        return absolute(fold(op, static_cast<uint16_t>(va), static_cast<uint16_t>(vb)),
                        kTypeNumber);
    }
    if (tok::is_relational(op)) {
        if (ctx == EvalContext::Definition) return false;
        if (kRelTypes[a.type][b.type] == X) return false;
        uint32_t va, vb;
        if (abs_a && abs_b) {
            // Offsets compare correctly only within one segment, where both share the same start.
            va = a.value, vb = b.value;
        } else if (!abs_a && !abs_b && segment_of(a) == segment_of(b)) {
            va = offset_of(a), vb = offset_of(b);
        } else {
            return false;
        }
        return absolute(fold(op, static_cast<uint16_t>(va), static_cast<uint16_t>(vb)),
                        kTypeNumber);
    }
    diag_.error(Msg::C2921);
    return false;
}

bool ExprBuilder::eval_unary(const ExprNode* n, EvalResult& r, int depth) {
    uint16_t op = n->code;
    const ExprNode* operand = n->left;
    if (n->dot_form) operand = op == tok::kDatapos ? n->left : n->right;
    EvalResult a;
    if (!eval(operand, a, depth + 1)) {
        r.forward_reference = a.forward_reference;
        return false;
    }
    const_cast<ExprNode*>(operand)->type = a.type;
    EvalContext ctx = opt_.context;
    bool restricted = ctx == EvalContext::AbsoluteRequired || ctx == EvalContext::Reservation ||
                      ctx == EvalContext::BranchTarget;
    bool abs = a.cls == ResultClass::Absolute;
    auto absolute = [&](uint32_t v, uint8_t type) {
        r = EvalResult{true, ResultClass::Absolute, type, v};
        r.forward_reference = a.forward_reference;
        return true;
    };
    auto operator_relocation = [&]() {
        // "+"(relocation, addend) under the operator, for the object writer.
        size_t base = kMaxNodes;
        // Finds the first free place behind the construction nodes; each tree takes three nodes in
        // a row from there.
        while (base < nodes_.size() && nodes_[base].code != 0)
            ++base;
        if (base + 3 > nodes_.size()) {
            diag_.error(Msg::E2301);
            return false;
        }
        ExprNode* reloc = &nodes_[base];
        ExprNode* add = &nodes_[base + 1];
        ExprNode* top = &nodes_[base + 2];
        // Remembers how far the nodes are used, so that clear_statement() wipes them all.
        eval_end_ = std::max(eval_end_, base + 3);
        *reloc = ExprNode{};
        if (a.location)
            *reloc = *a.location;
        else {
            reloc->code = tok::kSymbol;
            reloc->symbol = a.symbol;
        }
        *add = ExprNode{};
        add->code = tok::kPlus;
        add->left = reloc;
        // The addend rides in the "+" node's value; right stays empty for the writer.
        add->value = static_cast<uint16_t>(a.value);
        *top = ExprNode{};
        top->code = op;
        top->left = add;
        r = EvalResult{};
        r.ok = true;
        r.cls = ResultClass::Operator;
        r.type = a.type;
        r.symbol = a.symbol;
        r.location = a.location;
        // The addend now sits inside the tree, so the outer one starts at 0 and is left for
        // eval_binary().
        r.value = 0;
        r.operator_tree = top;
        r.forward_reference = a.forward_reference;
        return true;
    };
    switch (op) {
    case tok::kNot:
    case tok::kNodeNeg:
        if (!abs || a.type > 1) return false;
        return absolute(op == tok::kNot ? (~a.value) & 0xFFFF : (0u - a.value) & 0xFFFF, a.type);
    case tok::kHigh:
    case tok::kLow: {
        if (a.cls == ResultClass::Operator) return false;
        auto pick = [&](uint32_t v) { return op == tok::kHigh ? (v >> 8) & 0xFF : v & 0xFF; };
        if (abs) return absolute(pick(a.value), a.type);
        // Past this point the result could need the linker, which these contexts can't wait for.
        if (restricted) return false;
        if (a.location && in_absolute_segment(a))
            return absolute(pick(full_address(a)), kTypeKnownAddress);
        if (a.symbol && in_absolute_segment(a)) {
            if (ctx == EvalContext::Definition) {
                // An undecided branch before the symbol could move its address and so change
                // either byte, so a definition takes the value only if pass 1 could.
                bool now = !(env_ && env_->undecided_before(a.symbol->segment, a.symbol->value));
                if (!decide(now)) return false;
            }
            return absolute(pick(full_address(a)), kTypeKnownAddress);
        }
        return operator_relocation();
    }
    case tok::kBanknum:
        if (operand->code != tok::kSymbol) return false;
        // The bank comes from the symbol just evaluated, which eval_symbol() remembered; without
        // one the answer is 0.
        if (abs)
            return absolute(remembered_bank_ < 0 ? 0 : static_cast<uint32_t>(remembered_bank_),
                            kTypeKnownAddress);
        if (a.type == kTypeExternal) return operator_relocation();
        if (!env_ || env_->bank_count() < 2) return absolute(0, kTypeKnownAddress);
        {
            // A bank segment knows its bank; its base (bank << 16) lies below the window,
            // so looking the base up in the bank ranges would find none.
            const SegmentView seg = env_->segment(segment_of(a));
            int b = seg.bank >= 0 ? seg.bank : env_->bank_of(seg.bank_base);
            return absolute(b < 0 ? 0 : static_cast<uint32_t>(b), kTypeKnownAddress);
        }
    case tok::kDatapos:
        if (a.cls == ResultClass::Operator) return false;
        if (abs) return absolute(a.value, a.type);
        return operator_relocation();
    case tok::kBitpos:
        if (a.cls == ResultClass::Operator) return false;
        // A bit symbol knows its bit number even while its byte address is still relocatable. An
        // external one doesn't and is left to the linker.
        if (operand->bit_ref && operand->symbol && a.type != kTypeExternal)
            return absolute(operand->symbol->value2, kTypeNumber);
        if (abs) {
            if (a.value > 7) return false;
            return absolute(a.value, a.type);
        }
        return operator_relocation();
    default:
        diag_.error(Msg::C2921);
        return false;
    }
}

} // namespace q3v::asm_
