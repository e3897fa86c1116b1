#include "asm/assembler/line_replay.h"

#include "asm/assembler/keywords.h"

#include <cstddef>
#include <cstring>

namespace q3v::asm_ {

namespace {

// A line's record, written straight into its block: a fixed head, then the label and the
// symbols, the calls and the operands, each a fixed piece copied whole (no field by field
// packing: a few more bytes a line, far fewer instructions).
struct RecordHead {
    uint32_t start;
    uint32_t origin; // block << 16 | position of the first record of the same text
    uint16_t size, length;
    uint8_t head; // operand count, automatic branch, label, copy
    uint8_t symbol_count;
    uint8_t call_count;
    uint8_t expr; // the target of an automatic branch
    // The record of a copy ends here (kCopySize, two words: copied in two moves): the rest is
    // its origin's, and so are the two fields above.
    uint16_t token, keyword;
};
struct RecordCall {
    uint8_t kind, a, b, symbol; // symbol: its index among the line's symbols
    uint16_t op, value;
};
struct RecordOperand {
    uint16_t kind, code, code2, indirect, keyword, sfr;
    uint8_t expr, expr2;
    uint16_t unused;
};
// kHeadCopy: a head alone, whose line has the text of its origin: the rest is the origin's;
// with kHeadOwnLabel the line has a label of its own before the origin's text after its label,
// and the symbol follows the head.
// kHeadBranch: no label, and one symbol alone (its only call and symbol) for an automatic
// branch's target or the one operand's expression of an instruction (with no keyword or
// SFR in the operand).
// kHeadDirective: a data or name-list line; a data line's operands are the values of its
// items, one byte each (the call that built it).
constexpr uint8_t kHeadOperands = 3, kHeadAutoBranch = 4, kHeadLabel = 8, kHeadCopy = 16,
                  kHeadBranch = 32, kHeadDirective = 64, kHeadOwnLabel = 128;
constexpr uint16_t kNoIndex = 0xFFFF;
constexpr size_t kCopySize = offsetof(RecordHead, token);
static_assert(kCopySize == 16);
static_assert(64 * 1024 <= 0x10000, "a position in a block fits 16 bits");
constexpr size_t kMaxRecord = sizeof(RecordHead) + sizeof(Symbol*) * (1 + KeptLine::kMaxSymbols) +
                              sizeof(RecordCall) * ExprBuilder::kMaxCalls +
                              sizeof(RecordOperand) * 2;
static_assert(kMaxRecord <= LineReplay::kRoom, "room() leaves room for any record");

template <class T> uint8_t* put(uint8_t* p, const T& v) {
    std::memcpy(p, &v, sizeof v);
    return p + sizeof v;
}

template <class T> const uint8_t* get(const uint8_t* p, T& v) {
    std::memcpy(&v, p, sizeof v);
    return p + sizeof v;
}

// The part of a record's head every record has (the other fields are left zero).
RecordHead own_head(const uint8_t* record) {
    RecordHead h;
    std::memcpy(&h, record, kCopySize);
    h.token = h.keyword = 0;
    return h;
}

// A record's head: a copy's own part only.
RecordHead head_of(const uint8_t* record) {
    RecordHead h = own_head(record);
    if (!(h.head & kHeadCopy))
        std::memcpy(reinterpret_cast<uint8_t*>(&h) + kCopySize, record + kCopySize,
                    sizeof h - kCopySize);
    return h;
}

} // namespace

uint8_t* LineReplay::new_block() {
    blocks_.push_back(Block{std::make_unique_for_overwrite<uint8_t[]>(kBlockSize), 0});
    return blocks_.back().data.get();
}

const uint8_t* LineReplay::keep(const KeptLine& line) {
    // An index that does not fit its field (a table of kNoIndex entries or more) is refused.
    const uint32_t keyword = line.keyword ? keywords_.index_of(*line.keyword) : kNoIndex;
    if (line.start > UINT32_MAX || (line.keyword && keyword >= kNoIndex)) return nullptr;
    uint8_t* const begin = room();
    uint8_t* p = begin + sizeof(RecordHead);
    if (line.label) p = put(p, line.label);
    // A few symbols: one by one, not through a library copy of a variable size.
    for (size_t i = 0; i < line.symbol_count; ++i)
        p = put(p, line.symbols[i]);
    for (size_t i = 0; i < line.call_count; ++i) {
        const ExprCall& c = line.calls[i];
        RecordCall rc{static_cast<uint8_t>(c.kind), c.a, c.b, 0, c.op, c.value};
        if (c.kind == ExprCall::SymbolRef) {
            size_t k = 0;
            while (k < line.symbol_count && line.symbols[k] != c.symbol)
                ++k;
            if (k == line.symbol_count) return nullptr;
            rc.symbol = static_cast<uint8_t>(k);
        }
        p = put(p, rc);
    }
    if (line.directive)
        for (size_t i = 0; i < line.operand_count; ++i)
            *p++ = line.operands[i].expr;
    else
        for (size_t i = 0; i < line.operand_count; ++i) {
            const KeptOperand& o = line.operands[i];
            const uint32_t k = o.keyword ? keywords_.index_of(*o.keyword) : kNoIndex;
            const uint32_t r = o.sfr ? sfrs_.index_of(*o.sfr) : kNoIndex;
            if ((o.keyword && k >= kNoIndex) || (o.sfr && r >= kNoIndex)) return nullptr;
            p = put(p, RecordOperand{o.kind, o.code, o.code2, o.indirect, static_cast<uint16_t>(k),
                                     static_cast<uint16_t>(r), o.expr, o.expr2, 0});
        }
    const size_t block = blocks_.size() - 1;
    const KeptOperand& o = line.operands[0];
    const bool alone = line.keyword && !line.label && !line.directive && line.symbol_count == 1 &&
                       line.call_count == 1 && line.calls[0].kind == ExprCall::SymbolRef;
    const bool branch =
        alone && (line.auto_branch ? line.operand_count == 0 && line.expr == 0
                                   : line.operand_count == 1 && o.expr == 0 &&
                                         o.expr2 == ExprCall::kNone && !o.keyword && !o.sfr);
    const RecordHead h{
        .start = static_cast<uint32_t>(line.start),
        .origin = block <= 0xFFFF ? static_cast<uint32_t>(block << 16 | blocks_.back().used)
                                  : Statement::kNoOrigin,
        .size = static_cast<uint16_t>(p - begin),
        .length = line.length,
        .head = static_cast<uint8_t>(line.operand_count | (line.auto_branch ? kHeadAutoBranch : 0) |
                                     (line.label ? kHeadLabel : 0) | (branch ? kHeadBranch : 0) |
                                     (line.directive ? kHeadDirective : 0)),
        .symbol_count = line.symbol_count,
        .call_count = line.call_count,
        .expr = line.auto_branch ? line.expr : ExprCall::kNone,
        .token = line.token,
        .keyword = static_cast<uint16_t>(keyword)};
    put(begin, h);
    blocks_.back().used += h.size;
    return begin;
}

// Every repeated line of pass 1: the origin's first part copied as it stands, then the copy's
// own fields set in place (no head assembled on the stack).
bool LineReplay::keep_again(const uint8_t* record, size_t start) {
    if (start > UINT32_MAX) return false;
    uint32_t origin;
    std::memcpy(&origin, record + offsetof(RecordHead, origin), sizeof origin);
    if (origin == Statement::kNoOrigin) return keep_whole(record, start);
    uint8_t* const begin = room();
    std::memcpy(begin, record, kCopySize); // fixed size: two moves
    const auto start32 = static_cast<uint32_t>(start);
    const auto size = static_cast<uint16_t>(kCopySize);
    std::memcpy(begin + offsetof(RecordHead, start), &start32, sizeof start32);
    std::memcpy(begin + offsetof(RecordHead, size), &size, sizeof size);
    begin[offsetof(RecordHead, head)] |= kHeadCopy;
    blocks_.back().used += kCopySize;
    return true;
}

// No origin number to refer to: a whole copy.
bool LineReplay::keep_whole(const uint8_t* record, size_t start) {
    uint8_t* const begin = room();
    RecordHead h = head_of(record);
    h.start = static_cast<uint32_t>(start);
    std::memcpy(begin, record, h.size);
    std::memcpy(begin, &h, sizeof h);
    blocks_.back().used += h.size;
    return true;
}

bool LineReplay::keep_labelled(const uint8_t* record, size_t start, Symbol& label, size_t length) {
    RecordHead h = own_head(record);
    if (start > UINT32_MAX || length > UINT16_MAX || h.origin == Statement::kNoOrigin ||
        (h.head & kHeadCopy))
        return false;
    uint8_t* const begin = room();
    h.start = static_cast<uint32_t>(start);
    h.length = static_cast<uint16_t>(length);
    h.size = kCopySize + sizeof(Symbol*);
    h.head = static_cast<uint8_t>((h.head & ~kHeadBranch) | kHeadCopy | kHeadLabel | kHeadOwnLabel);
    std::memcpy(begin, &h, kCopySize);
    Symbol* const s = &label;
    put(begin + kCopySize, s);
    blocks_.back().used += h.size;
    return true;
}

bool LineReplay::take(size_t start, KeptLine& line) {
    const uint8_t* record = take(start);
    if (record) read(record, line);
    return record != nullptr;
}

const uint8_t* LineReplay::take(size_t start) {
    while (read_block_ < blocks_.size()) {
        const Block& b = blocks_[read_block_];
        if (read_pos_ >= b.used) {
            ++read_block_, read_pos_ = 0;
            continue;
        }
        const uint8_t* const record = b.data.get() + read_pos_;
        const RecordHead h = own_head(record);
        if (h.start > start) return nullptr;
        read_pos_ += h.size;
        if (h.start < start) continue;
        return record;
    }
    return nullptr;
}

KeptHead LineReplay::head(const uint8_t* record) const {
    const RecordHead h = own_head(record);
    KeptHead k;
    k.origin = h.origin;
    k.length = h.length;
    const bool plain_after_label =
        h.symbol_count == 0 && !(h.head & (kHeadAutoBranch | kHeadDirective));
    if (plain_after_label && !(h.head & kHeadLabel)) {
        k.plain = true; // the rule in dense code
        return k;
    }
    // A copy's body is its origin's.
    const uint8_t* body = h.head & kHeadCopy ? origin_of(h.origin) : record;
    if (plain_after_label) {
        get(h.head & kHeadOwnLabel ? record + kCopySize : body + sizeof(RecordHead), k.label);
    } else if (h.head & kHeadBranch) {
        // The target is the first symbol of the body (no label).
        get(body + sizeof(RecordHead), k.target);
        k.keyword = &keywords_.at(head_of(body).keyword);
        k.operand = !(h.head & kHeadAutoBranch);
    }
    return k;
}

Operand LineReplay::target_operand(const uint8_t* record) const {
    const RecordHead h = own_head(record);
    const uint8_t* body = h.head & kHeadCopy ? origin_of(h.origin) : record;
    // After the head, the symbol and the call.
    RecordOperand ro;
    get(body + sizeof(RecordHead) + sizeof(Symbol*) + sizeof(RecordCall), ro);
    Operand o;
    o.kind = ro.kind;
    o.code = ro.code;
    o.code2 = ro.code2;
    o.indirect = ro.indirect;
    return o;
}

void LineReplay::read(const uint8_t* record, KeptLine& line) const {
    RecordHead h = head_of(record);
    const uint8_t* p = record + sizeof h;
    Symbol* own_label = nullptr;
    if (h.head & kHeadCopy) {
        // The origin's head and body, with the copy's offset, length and label.
        if (h.head & kHeadOwnLabel) get(record + kCopySize, own_label);
        const uint8_t* origin = origin_of(h.origin);
        const uint32_t start = h.start;
        const uint16_t length = h.length;
        h = head_of(origin);
        h.start = start;
        h.length = length;
        p = origin + sizeof h;
    }
    line.start = h.start;
    line.length = h.length;
    line.operand_count = h.head & kHeadOperands;
    line.auto_branch = h.head & kHeadAutoBranch;
    line.directive = h.head & kHeadDirective;
    line.symbol_count = h.symbol_count;
    line.call_count = h.call_count;
    line.token = h.token;
    line.keyword = h.keyword == kNoIndex ? nullptr : &keywords_.at(h.keyword);
    line.label = own_label;
    if (h.head & kHeadLabel) {
        Symbol* origin_label;
        p = get(p, origin_label);
        if (!own_label) line.label = origin_label;
    }
    for (size_t i = 0; i < line.symbol_count; ++i)
        p = get(p, line.symbols[i]);
    for (size_t i = 0; i < line.call_count; ++i) {
        RecordCall rc;
        p = get(p, rc);
        ExprCall& c = line.calls[i];
        c = ExprCall{};
        c.kind = static_cast<ExprCall::Kind>(rc.kind);
        switch (c.kind) {
        case ExprCall::Constant:
            c.value = rc.value;
            break;
        case ExprCall::SymbolRef:
            c.symbol = line.symbols[rc.symbol];
            break;
        case ExprCall::Unary:
            c.op = rc.op;
            c.a = rc.a;
            break;
        case ExprCall::Binary:
            c.op = rc.op;
            c.a = rc.a;
            c.b = rc.b;
            break;
        }
    }
    line.expr = h.expr;
    if (line.directive) {
        for (size_t i = 0; i < line.operand_count; ++i) {
            line.operands[i] = KeptOperand{};
            line.operands[i].expr = *p++;
        }
        return;
    }
    for (size_t i = 0; i < line.operand_count; ++i) {
        RecordOperand ro;
        p = get(p, ro);
        KeptOperand& o = line.operands[i];
        o.kind = ro.kind;
        o.code = ro.code;
        o.code2 = ro.code2;
        o.indirect = ro.indirect;
        o.expr = ro.expr;
        o.expr2 = ro.expr2;
        o.keyword = ro.keyword == kNoIndex ? nullptr : &keywords_.at(ro.keyword);
        o.sfr = ro.sfr == kNoIndex ? nullptr : &sfrs_.at(ro.sfr);
    }
}

void LineReplay::clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    rewind();
}

size_t LineReplay::bytes() const {
    size_t n = 0;
    for (const Block& b : blocks_)
        n += b.used;
    return n;
}

} // namespace q3v::asm_
