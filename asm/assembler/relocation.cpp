#include "asm/assembler/relocation.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/segments.h"

namespace q3v::asm_ {

uint32_t relocation_field(uint16_t type, uint32_t S, uint32_t A) {
    return formats::relocation_field_value(type, S, A) & formats::relocation_field_limit(type);
}

bool ValueRules::local_symbols_out() const {
    return a_.settings().local_symbols || debug_ == DebugSymbolMode::Full;
}

bool ValueRules::pass2() const {
    return a_.pass() == 2;
}

uint32_t ValueRules::symbol_now(const Symbol* s) const {
    if (!s || s->is_external()) return 0;
    if (s->kind() == kSegmentName) return 0;
    return a_.symbols().object_value(*s);
}

void ValueRules::choose_symbol(Symbol*& s, uint32_t& addend, uint16_t type) const {
    if (!s || s->is_external() || s->segment == kSegNone || s->segment == kSegAbsolute ||
        s->segment == kSegModule || s->kind() == kSegmentName)
        return;
    Segment* seg = segs_.get(s->segment);
    if (!seg) return;
    std::string_view n = a_.symbols().name(*s);
    bool local_label = n.size() >= 2 && n[0] == '?' && n[1] == 'L' && !s->is_public();
    const bool g = a_.settings().local_symbols;
    bool keep = local_label
                    ? local_symbols_out() || formats::reloc_kind(type) == formats::kRelocBitArith
                    : debug_ == DebugSymbolMode::Full || (g && debug_ == DebugSymbolMode::Off);
    if (keep) return;
    addend += s->value;
    s = seg->name;
}

ValueRules::Value ValueRules::relocated_value(const EvalResult& r, uint16_t type,
                                              uint16_t address) {
    Value out;
    out.ok = true;
    if (r.cls == ResultClass::Relocatable) {
        Symbol* s = r.symbol;
        uint32_t addend = r.value;
        if (!s && r.location) {
            const Segment* seg = segs_.get(r.location->segment);
            s = seg ? seg->name : nullptr;
            addend += r.location->offset;
        }
        uint32_t S = symbol_now(s) + addend;
        choose_symbol(s, addend, type);
        segs_.add_relocation(type, address, s, addend);
        out.v = relocation_field(type, S, address);
        return out;
    }
    // Operator over a relocatable value: the operator's entry, then the rule's own.
    const ExprNode* top = r.operator_tree;
    const ExprNode* add = top ? top->left : nullptr;
    const ExprNode* inner = add ? add->left : nullptr;
    uint16_t op_type = 0;
    switch (top ? top->code : 0) {
    case tok::kHigh:
        op_type = rel::kHigh;
        break;
    case tok::kLow:
        op_type = rel::kLow;
        break;
    case tok::kBanknum:
        op_type = rel::kBankNum;
        break;
    case tok::kDatapos:
        op_type = rel::kDataPos;
        break;
    case tok::kBitpos:
        op_type = rel::kBitPos;
        break;
    default:
        a_.diag().error(Msg::C2921);
        return {};
    }
    Symbol* s = inner ? inner->symbol : nullptr;
    uint32_t addend = add->value;
    if (inner && inner->code == tok::kNodeLocation) {
        const Segment* seg = segs_.get(inner->segment);
        s = seg ? seg->name : nullptr;
        addend += inner->offset;
    }
    uint32_t S1 = relocation_field(op_type, symbol_now(s) + addend, address);
    choose_symbol(s, addend, op_type);
    segs_.add_relocation(op_type, address, s, addend);
    segs_.add_relocation(type, address, nullptr, r.value);
    out.v = relocation_field(type, S1 + r.value, address);
    return out;
}

ValueRules::Value ValueRules::value(const ExprNode* e, uint16_t type, uint16_t address) {
    EvalResult r = a_.exprs().evaluate(e, {EvalContext::Plain, false, true});
    if (!r.ok) {
        a_.diag().error(Msg::E2303);
        return {};
    }
    if (r.cls == ResultClass::Absolute) return {true, true, r.value & 0xFFFF};
    return relocated_value(r, type, address);
}

uint8_t ValueRules::saddr(const ExprNode* e, uint16_t address, bool pair) {
    Value v = value(e, pair ? rel::kSaddrp : rel::kSaddr, address);
    if (!v.ok) return 0;
    if (v.absolute) {
        const DeviceData& d = a_.device();
        if (v.v < d.saddr_low || v.v > d.saddr_high) {
            a_.diag().error(Msg::E2315);
            return 0;
        }
        if (pair && (v.v & 1)) {
            a_.diag().error(Msg::E2317);
            return 0;
        }
    }
    return static_cast<uint8_t>(v.v);
}

uint8_t ValueRules::disp8(const ExprNode* e, uint16_t address) {
    EvalResult r = a_.exprs().evaluate(e, {EvalContext::Plain, false, true});
    if (!r.ok) {
        a_.diag().error(Msg::E2303);
        return 0;
    }
    Segment& cur = segs_.current_or_default();
    int64_t target = -1, here = -1;
    if (r.cls == ResultClass::Absolute) {
        if (!cur.is_absolute()) {
            // The linker turns an absolute target into a displacement.
            if (r.value > a_.device().address_limit) {
                a_.diag().error(Msg::E2316);
                return 0;
            }
            segs_.add_relocation(rel::kDisp8, address, nullptr, r.value & 0xFFFF);
            return static_cast<uint8_t>(relocation_field(rel::kDisp8, r.value, address));
        }
        target = r.value & 0xFFFF;
        here = int64_t{cur.start()} + address + cur.bank_base;
        target += cur.bank_base;
    } else if (r.cls == ResultClass::Relocatable && !r.location && r.symbol &&
               !r.symbol->is_external() &&
               (r.symbol->segment == cur.number ||
                (r.symbol->kind() == kSegmentName && r.symbol == cur.name))) {
        target = int64_t{symbol_now(r.symbol)} + r.value;
        here = address;
    } else if (r.cls == ResultClass::Relocatable) {
        Value v = relocated_value(r, rel::kDisp8, address);
        return static_cast<uint8_t>(v.v);
    } else {
        a_.diag().error(Msg::E2303);
        return 0;
    }
    if (target > a_.device().address_limit + int64_t{cur.bank_base} &&
        r.cls == ResultClass::Absolute) {
        a_.diag().error(Msg::E2316);
        return 0;
    }
    int64_t d = target - (here + 1);
    if (d < -128 || d > 127) {
        a_.diag().error(Msg::E2312);
        return 0;
    }
    return static_cast<uint8_t>(d);
}

uint16_t ValueRules::code16(const ExprNode* e, uint16_t address, bool call) {
    Value v = value(e, rel::kAddr16, address);
    if (!v.ok) return 0;
    if (v.absolute && v.v > a_.device().address_limit &&
        !(call && v.v == 0x8100 && a_.settings().self)) {
        a_.diag().error(Msg::E2316);
        return 0;
    }
    return static_cast<uint16_t>(v.v);
}

uint16_t ValueRules::data16(const ExprNode* e, uint16_t address) {
    Value v = value(e, rel::kData16, address);
    return v.ok ? static_cast<uint16_t>(v.v) : 0;
}

uint16_t ValueRules::even16(const ExprNode* e, uint16_t address) {
    Value v = value(e, rel::kEven16, address);
    if (!v.ok) return 0;
    if (v.absolute && (v.v & 1)) {
        a_.diag().error(Msg::E2317);
        return 0;
    }
    return static_cast<uint16_t>(v.v);
}

uint16_t ValueRules::immediate(const ExprNode* e, uint16_t address, int width) {
    Value v = value(e, width == 1 ? rel::kByte : rel::kWord, address);
    if (!v.ok) return 0;
    if (v.absolute && width == 1 && v.v > 0xFF) {
        a_.diag().error(Msg::E2312);
        return 0;
    }
    return static_cast<uint16_t>(v.v);
}

uint8_t ValueRules::complement(const ExprNode* e, uint16_t address) {
    Value v = value(e, rel::kCompl, address);
    if (!v.ok) return 0;
    if (v.absolute) {
        if (v.v > 0xFF) {
            a_.diag().error(Msg::E2312);
            return 0;
        }
        return static_cast<uint8_t>(~v.v);
    }
    return static_cast<uint8_t>(v.v);
}

ValueRules::Value ValueRules::call_target(const ExprNode* e, uint16_t address,
                                          const CallArea& area) {
    EvalResult r = a_.exprs().evaluate(e, {EvalContext::Plain, false, true});
    if (!r.ok) {
        a_.diag().error(Msg::E2303);
        return {};
    }
    if (r.cls == ResultClass::Absolute) {
        uint32_t val = r.value & 0xFFFF;
        if (val < area.low || val > area.high) {
            a_.diag().error(area.range_error);
            return {};
        }
        return {true, true, val};
    }
    Value v = relocated_value(r, area.type, address);
    segs_.add_relocation(area.entry, address, nullptr, area.template_value);
    return v;
}

uint16_t ValueRules::callf(const ExprNode* e, uint16_t address, uint16_t template_word) {
    const DeviceData& d = a_.device();
    Value v = call_target(
        e, address,
        {d.callf_low, d.callf_high, Msg::E2314, rel::kAddr11, rel::kWord, template_word});
    if (!v.ok) return 0;
    if (v.absolute) {
        uint32_t t = v.v - d.callf_low;
        return static_cast<uint16_t>(((((t >> 8) << 4) & 0x70) << 8) | (t & 0xFF));
    }
    // The field word: low byte first in the object data (byte at address is the high part).
    return static_cast<uint16_t>(((v.v & 0xFF) << 8) | (v.v >> 8));
}

uint8_t ValueRules::callt(const ExprNode* e, uint16_t address, uint8_t template_byte) {
    const DeviceData& d = a_.device();
    Value v = call_target(
        e, address,
        {d.callt_low, d.callt_high, Msg::E2313, rel::kAddr5, rel::kByte, template_byte});
    if (!v.ok) return 0;
    if (v.absolute) {
        if (v.v & 1) {
            a_.diag().error(Msg::E2317);
            return 0;
        }
        return static_cast<uint8_t>((v.v & 0xFF) - d.callt_low);
    }
    return static_cast<uint8_t>(v.v);
}

uint16_t ValueRules::bit_address(Symbol& s, uint16_t address, uint16_t template_word) {
    uint32_t b = a_.symbols().object_value(s);
    if (!s.is_external() && !local_symbols_out()) {
        Segment* seg = segs_.get(s.segment);
        segs_.add_relocation(rel::kBitSum, address, seg ? seg->name : nullptr, b);
        segs_.add_relocation(rel::kSaddrBit, address, nullptr, template_word);
    } else {
        segs_.add_relocation(rel::kSaddrBit, address, &s, template_word);
    }
    uint32_t t = template_word;
    return static_cast<uint16_t>(t | ((b & 0xFF) << 8) | (((b >> 16) & 7) << 4));
}

uint8_t ValueRules::bit_number(const ExprNode* e) {
    EvalResult r = a_.exprs().evaluate(e, {EvalContext::AbsoluteRequired, false});
    if (!r.ok || r.cls != ResultClass::Absolute || r.type != kTypeNumber) {
        a_.diag().error(Msg::E2309);
        return 0;
    }
    if (r.value > 7) {
        a_.diag().error(Msg::E2310);
        return 0;
    }
    return static_cast<uint8_t>(r.value);
}

void ValueRules::count_one(const ExprNode* e) {
    EvalResult r = a_.exprs().evaluate(e, {EvalContext::AbsoluteRequired, false});
    if (!r.ok || r.cls != ResultClass::Absolute) {
        a_.diag().error(Msg::E2302);
        return;
    }
    if (r.value != 1) a_.diag().error(Msg::E2311);
}

uint16_t ValueRules::data_item(const EvalResult& r, uint16_t address, int width) {
    if (r.cls == ResultClass::Absolute) return static_cast<uint16_t>(r.value);
    Value v = relocated_value(r, width == 1 ? rel::kByte : rel::kWord, address);
    return static_cast<uint16_t>(v.v);
}

} // namespace q3v::asm_
