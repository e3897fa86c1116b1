#include "asm/assembler/line_replay.h"

#include "asm/assembler/keywords.h"

#include <cstring>

namespace q3v::asm_ {

namespace {

// A line's record: start (4 bytes), size (2), length (2), head (operand count, automatic branch,
// label), symbol and call counts, token, keyword number; the label, the symbols, the calls, the
// branch target and the operands, each operand with a byte of which fields follow.
constexpr uint8_t kHeadOperands = 3, kHeadAutoBranch = 4, kHeadLabel = 8;
constexpr uint8_t kHasCode = 1, kHasCode2 = 2, kHasIndirect = 4, kHasExpr = 8, kHasExpr2 = 16,
                  kHasKeyword = 32, kHasSfr = 64;
constexpr uint16_t kNoIndex = 0xFFFF;
constexpr size_t kMaxRecord = 512;
static_assert(4 + 2 + 2 + 3 + 2 + 2 + 8 * (1 + KeptLine::kMaxSymbols) + 6 * ExprBuilder::kMaxCalls +
                      1 + 2 * 16 <=
                  kMaxRecord,
              "a record fits its buffer");

struct Writer {
    uint8_t* p;
    template <class T> void put(T v) {
        std::memcpy(p, &v, sizeof v);
        p += sizeof v;
    }
};

struct Reader {
    const uint8_t* p;
    template <class T> T get() {
        T v;
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        return v;
    }
};

} // namespace

bool LineReplay::keep(const KeptLine& line) {
    if (line.start > UINT32_MAX || keywords_.size() >= kNoIndex || sfrs_.size() >= kNoIndex)
        return false;
    uint8_t buf[kMaxRecord];
    Writer w{buf};
    w.put(static_cast<uint32_t>(line.start));
    w.put(uint16_t{0}); // the size, set below
    w.put(line.length);
    w.put(static_cast<uint8_t>(line.operand_count | (line.auto_branch ? kHeadAutoBranch : 0) |
                               (line.label ? kHeadLabel : 0)));
    w.put(line.symbol_count);
    w.put(line.call_count);
    w.put(line.token);
    w.put(static_cast<uint16_t>(line.keyword ? keywords_.index_of(*line.keyword) : kNoIndex));
    if (line.label) w.put(line.label);
    for (size_t i = 0; i < line.symbol_count; ++i)
        w.put(line.symbols[i]);
    for (size_t i = 0; i < line.call_count; ++i) {
        const ExprCall& c = line.calls[i];
        w.put(static_cast<uint8_t>(c.kind));
        switch (c.kind) {
        case ExprCall::Constant:
            w.put(c.value);
            break;
        case ExprCall::SymbolRef: {
            size_t k = 0;
            while (k < line.symbol_count && line.symbols[k] != c.symbol)
                ++k;
            if (k == line.symbol_count) return false;
            w.put(static_cast<uint8_t>(k));
            break;
        }
        case ExprCall::Unary:
            w.put(c.op);
            w.put(c.a);
            break;
        case ExprCall::Binary:
            w.put(c.op);
            w.put(c.a);
            w.put(c.b);
            break;
        }
    }
    if (line.auto_branch) w.put(line.expr);
    for (size_t i = 0; i < line.operand_count; ++i) {
        const KeptOperand& o = line.operands[i];
        const uint8_t has = (o.code ? kHasCode : 0) | (o.code2 ? kHasCode2 : 0) |
                            (o.indirect ? kHasIndirect : 0) |
                            (o.expr != ExprCall::kNone ? kHasExpr : 0) |
                            (o.expr2 != ExprCall::kNone ? kHasExpr2 : 0) |
                            (o.keyword ? kHasKeyword : 0) | (o.sfr ? kHasSfr : 0);
        w.put(o.kind);
        w.put(has);
        if (has & kHasCode) w.put(o.code);
        if (has & kHasCode2) w.put(o.code2);
        if (has & kHasIndirect) w.put(o.indirect);
        if (has & kHasExpr) w.put(o.expr);
        if (has & kHasExpr2) w.put(o.expr2);
        if (has & kHasKeyword) w.put(static_cast<uint16_t>(keywords_.index_of(*o.keyword)));
        if (has & kHasSfr) w.put(static_cast<uint16_t>(sfrs_.index_of(*o.sfr)));
    }
    const auto size = static_cast<uint16_t>(w.p - buf);
    std::memcpy(buf + 4, &size, sizeof size);
    if (blocks_.empty() || blocks_.back().used + size > kBlockSize)
        blocks_.push_back(Block{std::make_unique_for_overwrite<uint8_t[]>(kBlockSize), 0});
    Block& b = blocks_.back();
    std::memcpy(b.data.get() + b.used, buf, size);
    b.used += size;
    return true;
}

bool LineReplay::take(size_t start, KeptLine& line) {
    while (read_block_ < blocks_.size()) {
        const Block& b = blocks_[read_block_];
        if (read_pos_ >= b.used) {
            ++read_block_, read_pos_ = 0;
            continue;
        }
        Reader r{b.data.get() + read_pos_};
        const uint32_t at = r.get<uint32_t>();
        const uint16_t size = r.get<uint16_t>();
        if (at > start) return false;
        read_pos_ += size;
        if (at < start) continue;
        line.start = at;
        line.length = r.get<uint16_t>();
        const auto head = r.get<uint8_t>();
        line.operand_count = head & kHeadOperands;
        line.auto_branch = head & kHeadAutoBranch;
        line.symbol_count = r.get<uint8_t>();
        line.call_count = r.get<uint8_t>();
        line.token = r.get<uint16_t>();
        const auto keyword = r.get<uint16_t>();
        line.keyword = keyword == kNoIndex ? nullptr : &keywords_.at(keyword);
        line.label = head & kHeadLabel ? r.get<Symbol*>() : nullptr;
        for (size_t i = 0; i < line.symbol_count; ++i)
            line.symbols[i] = r.get<Symbol*>();
        for (size_t i = 0; i < line.call_count; ++i) {
            ExprCall& c = line.calls[i];
            c = ExprCall{};
            c.kind = static_cast<ExprCall::Kind>(r.get<uint8_t>());
            switch (c.kind) {
            case ExprCall::Constant:
                c.value = r.get<uint16_t>();
                break;
            case ExprCall::SymbolRef:
                c.symbol = line.symbols[r.get<uint8_t>()];
                break;
            case ExprCall::Unary:
                c.op = r.get<uint16_t>();
                c.a = r.get<uint8_t>();
                break;
            case ExprCall::Binary:
                c.op = r.get<uint16_t>();
                c.a = r.get<uint8_t>();
                c.b = r.get<uint8_t>();
                break;
            }
        }
        line.expr = line.auto_branch ? r.get<uint8_t>() : ExprCall::kNone;
        for (size_t i = 0; i < line.operand_count; ++i) {
            KeptOperand& o = line.operands[i];
            o.kind = r.get<uint16_t>();
            const auto has = r.get<uint8_t>();
            o.code = has & kHasCode ? r.get<uint16_t>() : 0;
            o.code2 = has & kHasCode2 ? r.get<uint16_t>() : 0;
            o.indirect = has & kHasIndirect ? r.get<uint16_t>() : 0;
            o.expr = has & kHasExpr ? r.get<uint8_t>() : ExprCall::kNone;
            o.expr2 = has & kHasExpr2 ? r.get<uint8_t>() : ExprCall::kNone;
            o.keyword = has & kHasKeyword ? &keywords_.at(r.get<uint16_t>()) : nullptr;
            o.sfr = has & kHasSfr ? &sfrs_.at(r.get<uint16_t>()) : nullptr;
        }
        return true;
    }
    return false;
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
