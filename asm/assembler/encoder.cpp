#include "asm/assembler/encoder.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/relocation.h"
#include "asm/assembler/segments.h"

#include <cstring>

namespace q3v::asm_ {

namespace fm = q3v::formats;

namespace {

constexpr uint16_t kRelocatableBit = 0x0400, kExternalBit = 0x0800;
constexpr size_t kFailedSize = 5;

// The bytes of one instruction on the stack: the template, at most two bytes appended per
// operand, and room for a form's whole size (one byte wide).
class InstructionBytes {
  public:
    InstructionBytes(const uint8_t* tmpl, size_t n) : n_(n) { std::memcpy(b_, tmpl, n); }
    size_t size() const { return n_; }
    const uint8_t* data() const { return b_; }
    uint8_t& operator[](size_t i) { return b_[i]; }
    void push_back(uint8_t v) { b_[n_++] = v; }
    // Cut or zero-fill to the size pass 1 advanced by.
    void resize(size_t n) {
        if (n > n_) std::memset(b_ + n_, 0, n - n_);
        n_ = n;
    }

  private:
    uint8_t b_[fm::kIsMaxTemplate + 4 + 256];
    size_t n_;
};

// One operand as the form tests see it, with what the fill needs besides.
struct Op {
    fm::OperandDesc* d = nullptr; // in the array the form choice reads and rewrites
    const Operand* src = nullptr;
    Symbol* bit_symbol = nullptr; // flagged bit-symbol operand
    bool const_bit = false;       // bit number known (bit symbol, bit register)
    const Sfr* sfr = nullptr;     // device register whose access rights the form must meet
};

// The device register behind an SFR operand: the name itself, or the register an EQU alias
// or SFR bit symbol was made from (SFR-directive aliases name no device record).
const Sfr* operand_sfr(const Operand& o) {
    if (o.sfr) return o.sfr;
    if (!o.symbol) return nullptr;
    const uint8_t k = o.symbol->kind();
    if (k == kSfrAlias || k == kSfrpAlias || k == kBitSfr)
        return static_cast<const Sfr*>(o.symbol->extra);
    return nullptr;
}

// Fills op, which is fresh (its description too).
void describe(const Operand& o, SymbolTable& sy, Op& op) {
    op.src = &o;
    op.d->kind = o.kind;
    op.d->code = o.code;
    op.d->code2 = o.code2;
    switch (o.kind) {
    case kOpIndirectBit:
        op.d->code = o.code;
        break;
    case kOpSfr:
    case kOpSfrp:
    case kOpSfrBitOf:
        op.sfr = operand_sfr(o);
        break;
    case kOpSfrBit:
        op.sfr = operand_sfr(o);
        if (op.sfr) op.d->bit = sfr_bit_number(*op.sfr);
        op.const_bit = true;
        break;
    case kOpBitSymbol: {
        Symbol* s = o.symbol;
        if (!s || (!sy.defined(*s) && !(sy.pass() == 2 && s->kind() != kUndefined))) {
            op.d->kind = kOpRegisterBit;
            op.d->code = 129;
            op.const_bit = true;
            break;
        }
        op.const_bit = true;
        op.d->bit = static_cast<uint8_t>(s->value2 & 7);
        switch (s->kind()) {
        case kBitRegister:
            op.d->kind = s->value == 510 ? kOpClass274Bit : kOpRegisterBit;
            op.d->code = s->value;
            break;
        case kBitSfr:
            op.d->kind = kOpSfrBitOf;
            op.d->code = s->value;
            op.sfr = operand_sfr(o);
            break;
        default:
            op.d->kind = kOpAddressBit;
            op.d->value = s->value;
            if (s->is_external()) {
                op.d->kind |= kExternalBit;
                op.bit_symbol = s;
            } else if (s->segment != kSegNone && s->segment != kSegAbsolute) {
                op.d->kind |= kRelocatableBit;
                op.bit_symbol = s;
            }
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

uint8_t sfr_right(const Sfr& sfr, uint8_t selector, unsigned bit) {
    switch (selector) {
    case 1: {
        if (bit > 15) return 0;
        const uint8_t* w = sfr.rights + (bit < 8 ? 2 : 6);
        unsigned n = bit % 8;
        return static_cast<uint8_t>((w[n / 4] >> (2 * (n % 4))) & 3);
    }
    case 2:
        return (sfr.rights[0] >> 2) & 3;
    case 4:
        return (sfr.rights[0] >> 4) & 3;
    case 8:
        return (sfr.rights[0] >> 6) & 3;
    case 16:
        return sfr.rights[1] & 3;
    default:
        return 0;
    }
}

bool sfr_access_allowed(const Sfr& sfr, uint16_t requirement, unsigned bit) {
    if (requirement < 256) return true;
    const uint8_t right = sfr_right(sfr, static_cast<uint8_t>(requirement), bit);
    return right != 0 && (right == (requirement >> 8) || right == 3);
}

uint8_t sfr_bit_number(const Sfr& sfr) {
    for (unsigned n = 0; n < 8; ++n)
        if (sfr_right(sfr, 1, n)) return static_cast<uint8_t>(n);
    return 0;
}

// Fill classes that take a value from the location counter (relative displacements, the
// call tables' areas): their bytes do not follow from the text alone.
bool location_free(uint16_t cls) {
    switch (cls) {
    case 8:
    case 20:
    case 28:
    case 29:
        return false;
    default:
        return true;
    }
}

bool Encoder::in_code_segment() {
    Segment& s = segs_.current_or_default();
    if (s.type != kSegCode) {
        a_.diag().error(Msg::E2507);
        return false;
    }
    return true;
}

void Encoder::size_repeats(size_t source_bytes) {
    const size_t slots = slots_for_source(source_bytes, size_t{1} << kMaxRepeatBits);
    repeat_shift_ = 32 - std::countr_zero(slots);
    repeats_ = std::make_unique<Repeat[]>(slots);
}

bool Encoder::repeat(uint32_t origin) {
    const Repeat& r = repeat_slot(origin);
    const Segment* s = segs_.current();
    const bool pass2 = a_.pass() == 2;
    if (!r.holds(origin) || !(pass2 ? r.count : r.size) || !s || s->type != kSegCode) return false;
    if (pass2)
        segs_.emit(r.bytes, r.count);
    else
        segs_.advance(r.size);
    return true;
}

// What a plain line gave without a message, for the next lines of its text.
void Encoder::note_repeat(const Statement& st, uint64_t reports, uint8_t size, const uint8_t* bytes,
                          size_t count) {
    if (st.origin == Statement::kNoOrigin || a_.diag().reports() != reports ||
        count > sizeof(Repeat::bytes))
        return;
    Repeat& r = repeat_slot(st.origin);
    if (!r.holds(st.origin)) r = Repeat{~st.origin, 0, 0, {}};
    if (bytes) {
        r.count = static_cast<uint8_t>(count);
        std::memcpy(r.bytes, bytes, count);
    } else {
        r.size = size;
    }
}

void Encoder::instruction(const Statement& st) {
    const uint64_t reports = a_.diag().reports();
    if (!st.keyword || !in_code_segment()) return;
    const Keyword& k = *st.keyword;
    const bool pass2 = a_.pass() == 2;
    const uint16_t loc = segs_.statement_location();
    if (st.operands.size() > 2) {
        a_.diag().error(Msg::C2921);
        return;
    }
    // At most two operands: fixed arrays spare an allocation per instruction.
    const size_t n = st.operands.size();
    Op ops[2];
    fm::OperandDesc descs[2];
    for (size_t i = 0; i < n; ++i) {
        ops[i].d = &descs[i];
        describe(st.operands[i], a_.symbols(), ops[i]);
    }
    fm::FormChoice choice = choose(k, std::span<fm::OperandDesc>(descs, n));
    if (!choice.form) {
        a_.diag().error(Msg::E2202);
        const uint8_t zeros[kFailedSize] = {};
        segs_.emit(zeros, kFailedSize);
        return;
    }
    const fm::InstructionForm& f = *choice.form;
    if (!pass2) {
        segs_.advance(f.size);
        note_repeat(st, reports, f.size, nullptr, 0);
        return;
    }
    const size_t L = f.length;
    InstructionBytes b(f.tmpl.data(), L);
    if (choice.swapped && f.swap) {
        size_t byte = (f.swap >> 4) & 7;
        if (byte < b.size()) b[byte] = static_cast<uint8_t>(b[byte] | (1u << (f.swap & 7)));
    }
    const bool call = std::string_view(k.name) == "CALL";
    const uint16_t access = choice.swapped ? f.access_swapped : f.access;
    // The SFR rule of a form: E2326 and a zero field when the register refuses the access.
    auto sfr_ok = [&](const Op& op, unsigned bit) {
        if (!op.sfr || sfr_access_allowed(*op.sfr, access, bit)) return true;
        a_.diag().error(Msg::E2326);
        return false;
    };
    auto last = [&]() -> uint8_t& { return b[L - 1]; };
    auto addr = [&]() { return static_cast<uint16_t>(loc + b.size()); };
    auto append16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto bit_of = [&](const Op& op) -> uint8_t {
        if (op.const_bit) return op.d->bit;
        return rules_.bit_number(op.src->expr2);
    };
    auto fill = [&](uint16_t cls, Op& op, bool two) {
        const Operand& src = *op.src;
        const bool rewritten = (src.kind == kOpSfr || src.kind == kOpSfrp ||
                                src.kind == kOpSfrBitOf || src.kind == kOpSfrBit) &&
                               (op.d->kind == kOpExpr || op.d->kind == kOpAddressBit);
        switch (cls) {
        case 1:
        case 2:
        case 3:
        case 34:
        case 53:
        case 54:
            last() |= static_cast<uint8_t>(op.d->code & 15);
            break;
        case 33: // A is implied by the opcode of a two-operand form
            if (!two) last() |= static_cast<uint8_t>(op.d->code & 15);
            break;
        case 4:
        case 5:
        case 6:
            last() |= static_cast<uint8_t>((op.d->code & 3) * 2);
            break;
        case 27:
            if (op.d->code & 1) last() |= 4;
            break;
        case 32:
            last() |= static_cast<uint8_t>(op.d->code & 0x28);
            break;
        case 8: {
            uint16_t tw = static_cast<uint16_t>(L >= 2 ? (b[L - 2] | (b[L - 1] << 8)) : b[L - 1]);
            uint16_t v = rules_.callf(src.expr, static_cast<uint16_t>(loc + L - 2), tw);
            if (L >= 2) b[L - 2] |= static_cast<uint8_t>(v >> 8);
            last() = static_cast<uint8_t>(v);
            break;
        }
        case 28:
        case 29:
            last() |= rules_.callt(src.expr, static_cast<uint16_t>(loc + L - 1), last());
            break;
        case 9:
            append16(rules_.code16(src.expr, addr(), call));
            break;
        case 10:
            append16(rules_.data16(src.expr, addr()));
            break;
        case 56:
            append16(rules_.even16(src.expr, addr()));
            break;
        case 17:
            b.push_back(static_cast<uint8_t>(rules_.immediate(src.expr, addr(), 1)));
            break;
        case 18:
            append16(rules_.immediate(src.expr, addr(), 2));
            break;
        case 11:
        case 12:
            b.push_back(sfr_ok(op, 0) ? static_cast<uint8_t>(op.d->code) : 0);
            break;
        case 13:
        case 14:
            if (rewritten)
                b.push_back(sfr_ok(op, 0) ? static_cast<uint8_t>(op.d->value) : 0);
            else
                b.push_back(rules_.saddr(src.expr, addr(), cls == 14));
            break;
        case 15:
            rules_.count_one(src.expr);
            break;
        case 20:
            b.push_back(rules_.disp8(src.expr, addr()));
            break;
        case 37:
        case 55: {
            const uint8_t bit = bit_of(op);
            if (!sfr_ok(op, bit)) {
                b.push_back(0);
                break;
            }
            last() |= static_cast<uint8_t>(bit << 4);
            b.push_back(static_cast<uint8_t>(op.d->code));
            break;
        }
        case 38:
            if (op.bit_symbol) {
                uint16_t tw = last();
                uint16_t v =
                    rules_.bit_address(*op.bit_symbol, static_cast<uint16_t>(loc + L - 1), tw);
                last() = static_cast<uint8_t>(v);
                b.push_back(static_cast<uint8_t>(v >> 8));
            } else if (rewritten) {
                const uint8_t bit = bit_of(op);
                if (!sfr_ok(op, bit)) {
                    b.push_back(0);
                    break;
                }
                last() |= static_cast<uint8_t>(bit << 4);
                b.push_back(static_cast<uint8_t>(op.d->value));
            } else if (src.kind == kOpBitSymbol) {
                last() |= static_cast<uint8_t>(op.d->bit << 4);
                b.push_back(static_cast<uint8_t>(op.d->value));
            } else {
                last() |= static_cast<uint8_t>(bit_of(op) << 4);
                b.push_back(rules_.saddr(src.expr, addr(), false));
            }
            break;
        case 39:
        case 40:
        case 32768:
            last() |= static_cast<uint8_t>(bit_of(op) << 4);
            break;
        case 46:
            if (L >= 2) b[L - 2] |= static_cast<uint8_t>(bit_of(op) << 4);
            break;
        case 256:
        case 272:
        case 288:
        case 512:
        case 528:
        case 544: {
            bool first_set = cls < 512;
            if (op.d->kind == kOpIndirect) {
                last() |= static_cast<uint8_t>(first_set ? (op.d->code == 70 ? 5 : 7) : 15);
            } else if (op.d->kind == kOpIndexed) {
                last() |= static_cast<uint8_t>(first_set ? 14 : 9);
                b.push_back(static_cast<uint8_t>(rules_.immediate(src.expr2, addr(), 1)));
            } else if (op.d->kind == kOpIndexedReg) {
                last() |= static_cast<uint8_t>(op.d->code2 == 131 ? 11 : 10);
            }
            break;
        }
        case 8192:
        case 16384:
            if (op.d->kind == kOpIndirectDec) last() |= 16;
            break;
        default:
            break; // 35, 41-43, 49-52, 768: nothing to add
        }
    };
    if (n == 1) {
        fill(f.class1, ops[0], false);
    } else if (n == 2) {
        Op& first = ops[choice.swapped ? 1 : 0];
        Op& second = ops[choice.swapped ? 0 : 1];
        auto saddr_class = [](uint16_t c) { return c == 13 || c == 14; };
        if (saddr_class(f.class1) && saddr_class(f.class2)) {
            // Two short direct operands: the second one's byte comes first.
            fill(f.class2, second, true);
            fill(f.class1, first, true);
        } else {
            fill(f.class1, first, true);
            fill(f.class2, second, true);
        }
    }
    b.resize(f.size); // keep the size of pass 1 whatever a failed rule left out
    segs_.emit(b.data(), b.size());
    if (b.size() && (n < 1 || location_free(f.class1)) && (n < 2 || location_free(f.class2)))
        note_repeat(st, reports, 0, b.data(), b.size());
}

fm::FormChoice Encoder::choose(const Keyword& k, std::span<fm::OperandDesc> descs) {
    fm::Mnemonic m;
    // The forms are found by their index and count; the name stays unused.
    m.first_form = k.first_form;
    m.form_count = k.form_count;
    return forms_.choose(a_.device().isa, m, descs, a_.settings().sad2sfr ? 0xFEFF : 0xFF1F);
}

// What instruction() gives in pass 2 where the symbol's value and the form are known without
// the expression and give no message: an external name or a label of a relocatable segment
// (no bank check on a device without banks), in a code segment, for a 16-bit address field.
bool Encoder::symbol_operand(const Keyword& k, const Operand& o, Symbol& target) {
    const Segment* seg = segs_.current();
    if (a_.pass() != 2 || !seg || seg->type != kSegCode) return false;
    EvalResult r{true, ResultClass::Relocatable, kTypeRelocatable, 0};
    r.symbol = &target;
    if (target.is_external()) {
        if (target.kind() != kUndefined) return false;
        r.type = kTypeExternal;
    } else {
        if (target.kind() != kLabel || a_.device().bank_count >= 2) return false;
        const Segment* home = segs_.get(target.segment);
        if (!home || home->is_absolute()) return false;
    }
    // The choice depends on the mnemonic, the operand's kind and codes and the SFR limit.
    LastOperandForm& last = last_operand_form_;
    const bool sad2sfr = a_.settings().sad2sfr;
    if (last.keyword != &k || last.kind != o.kind || last.code != o.code || last.code2 != o.code2 ||
        last.indirect != o.indirect || last.sad2sfr != sad2sfr) {
        Op op;
        fm::OperandDesc desc;
        op.d = &desc;
        describe(o, a_.symbols(), op);
        last = {&k,
                o.kind,
                o.code,
                o.code2,
                o.indirect,
                sad2sfr,
                choose(k, std::span<fm::OperandDesc>(&desc, 1))};
    }
    const fm::FormChoice& choice = last.choice;
    if (!choice.form || choice.swapped) return false;
    const fm::InstructionForm& f = *choice.form;
    if (f.class1 != 9 && f.class1 != 10) return false;
    InstructionBytes b(f.tmpl.data(), f.length);
    const uint16_t v =
        rules_.relocated(r, f.class1 == 9 ? rel::kAddr16 : rel::kData16,
                         static_cast<uint16_t>(segs_.statement_location() + b.size()));
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.resize(f.size);
    segs_.emit(b.data(), b.size());
    return true;
}

void Encoder::auto_branch(const Statement& st) {
    if (!st.keyword || !in_code_segment()) return;
    if (std::string_view(st.keyword->name) != "BR") {
        a_.diag().error(Msg::E2201);
        return;
    }
    const EvalOptions how = a_.pass() == 1 ? EvalOptions{EvalContext::BranchTarget, false}
                                           : EvalOptions{EvalContext::Plain, false, true};
    Segment& seg = segs_.current_or_default();
    place_branch(seg, a_.exprs().evaluate(st.expr, how), st.expr, nullptr);
}

// What evaluating the target symbol alone gives, known from its kind without building its
// expression where that gives no message and needs no bank check; false when not known so.
bool Encoder::branch(const Keyword& keyword, Symbol& target) {
    Segment* seg = segs_.current();
    if (!seg || seg->type != kSegCode || std::string_view(keyword.name) != "BR") return false;
    const uint8_t kind = target.kind();
    EvalResult r{true, ResultClass::Relocatable, kTypeRelocatable, 0};
    r.symbol = &target;
    if (target.is_external()) {
        if (kind != kUndefined) return false;
        r.type = kTypeExternal;
    } else if (kind == kLabel) {
        // A label in an absolute segment is its address outside a pass-1 branch target; a
        // bank check in pass 2 may give messages.
        if (a_.pass() == 2 && a_.device().bank_count >= 2) return false;
        const Segment* ts = segs_.get(target.segment);
        if (ts && ts->is_absolute()) {
            r.type = kTypeKnownAddress;
            if (a_.pass() == 2)
                r = EvalResult{true, ResultClass::Absolute, kTypeKnownAddress,
                               static_cast<uint32_t>(ts->start() + target.value)};
        }
    } else if (kind != kUndefined || a_.pass() == 2) {
        return false; // pass 1: an undefined name is a forward reference; pass 2: E2407
    }
    place_branch(*seg, r, nullptr, &target);
    return true;
}

// The branch of a target evaluated to `r`, from the expression `expr` or the symbol `alone`
// (its expression built only for the long form of pass 2).
void Encoder::place_branch(Segment& seg, const EvalResult& r, const ExprNode* expr, Symbol* alone) {
    const uint32_t number = segs_.next_branch_number();
    const uint16_t loc = segs_.statement_location();
    if (a_.pass() == 1) {
        BranchCandidate c;
        c.offset = loc;
        c.number = number;
        bool can_short = false;
        if (r.ok && r.cls == ResultClass::Absolute) {
            can_short = seg.is_absolute();
            c.addend = r.value & 0xFFFF;
        } else if (r.ok && r.cls == ResultClass::Relocatable && r.location) {
            can_short = true;
            c.self_relative = true;
            c.addend = static_cast<uint16_t>(r.location->offset + r.value);
        } else if (r.ok && r.cls == ResultClass::Relocatable && r.symbol) {
            Symbol& t = *r.symbol;
            c.target = &t;
            c.addend = r.value;
            if (t.is_external() || t.is_bit_kind() || (t.attribute & kAttrBitValued) ||
                t.kind() == kSegmentName || t.kind() == kMacroName ||
                (t.kind() == kNumber && (t.attribute & kAttrAddress)))
                can_short = false;
            else if (t.kind() == kUndefined) {
                can_short = true;
                c.unplaced = true;
            } else if (t.segment == seg.number) {
                can_short = true;
            } else {
                Segment* o = segs_.get(t.segment);
                can_short = o && o->is_absolute() && seg.is_absolute();
            }
        }
        if (can_short) {
            segs_.add_candidate(c);
            segs_.advance(2);
        } else {
            segs_.add_long_branch(number);
            segs_.advance(3);
        }
        return;
    }
    if (!r.ok) {
        a_.diag().error(Msg::E2303);
        const uint8_t failed[] = {0x2C, 0x00, 0x00};
        segs_.emit(failed, sizeof failed);
        return;
    }
    bool want_long = seg.branch_long(number);
    if (!want_long) {
        int64_t target = -1, here = -1;
        if (r.cls == ResultClass::Absolute && seg.is_absolute()) {
            target = r.value & 0xFFFF;
            here = int64_t{seg.start()} + loc;
        } else if (r.cls == ResultClass::Relocatable && r.symbol && !r.symbol->is_external() &&
                   (r.symbol->segment == seg.number)) {
            target = (r.symbol->kind() == kSegmentName ? 0 : r.symbol->value) + int64_t{r.value};
            here = loc;
        }
        int64_t d = target - (here + 2);
        if (here >= 0 && d >= -128 && d <= 127) {
            const uint8_t near[] = {0xFA, static_cast<uint8_t>(d)};
            segs_.emit(near, sizeof near);
            return;
        }
    }
    if (!expr) expr = a_.exprs().symbol_ref(alone);
    uint16_t v = rules_.code16(expr, static_cast<uint16_t>(loc + 1), false);
    const uint8_t far[] = {0x9B, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    segs_.emit(far, sizeof far);
}

} // namespace q3v::asm_
