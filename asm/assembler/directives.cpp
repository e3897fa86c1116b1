// The data and symbol directives: DB, DW, DS, DBIT, EQU, SET, SFR, SFRP, PUBLIC, EXTRN,
// EXTBIT and NAME.
#include "asm/assembler/encoder.h"
#include "asm/assembler/lexer.h"
#include "asm/assembler/list_file.h"
#include "asm/assembler/passes.h"

namespace q3v::asm_ {

namespace {

// Most directives here give a symbol its kind and segment in pass 1 and only renew its value in
// pass 2.
bool pass1(const Assembler& a) {
    return const_cast<Assembler&>(a).pass() == 1;
}

// EQU of a register, SFR or bit operand: a bit symbol or an SFR alias.
void equ_register(Assembler& a, const Statement& st) {
    Diagnostics& diag = a.diag();
    SymbolTable& sy = a.symbols();
    Symbol& s = *st.name;
    if (s.is_public()) {
        diag.error(Msg::E2403, sy.name(s));
        return;
    }
    const Operand& o = st.equ_operand;
    // The defaults suit a bit of an SFR: the operand's code as address, no segment, the operand's
    // SFR record. Each case below changes only what differs.
    uint8_t kind = kBitSfr;
    uint16_t segment = kSegNone, value = o.code, bit = 0;
    const void* record = o.sfr;
    // Evaluates the bit number after the dot. It reports its own error and returns false, so the
    // callers just leave; a value with an address type is refused even when absolute.
    auto bit_value = [&]() {
        EvalResult r = a.exprs().evaluate(st.expr2, {EvalContext::AbsoluteRequired, true});
        if (!r.ok || r.cls != ResultClass::Absolute || r.type != kTypeNumber) {
            diag.error(Msg::E2309);
            return false;
        }
        if (r.value > 7) {
            diag.error(Msg::E2310);
            return false;
        }
        bit = static_cast<uint16_t>(r.value);
        return true;
    };
    switch (st.equ_form) {
    // The new name becomes a copy of an existing bit symbol, with the same byte, bit, segment and
    // record. The source must already be defined at this point and must not be external.
    case EquForm::BitSymbol: {
        Symbol* from = o.symbol;
        if (!from || from->is_external()) {
            diag.error(Msg::E2303);
            return;
        }
        if (!sy.defined(*from) || !from->is_bit_kind()) {
            diag.error(Msg::E2407, sy.name(*from));
            return;
        }
        kind = from->kind();
        segment = from->segment;
        value = from->value;
        bit = from->value2;
        record = from->extra;
        break;
    }
    case EquForm::RegisterDotExpr:
    case EquForm::Class274DotExpr:
        // Only these three operand codes may carry a bit number.
        if (o.code != 0x80 && o.code != 0x81 && o.code != 0x1FE) {
            diag.error(Msg::E2201);
            return;
        }
        if (!bit_value()) return;
        kind = kBitRegister;
        record = nullptr;
        break;
    case EquForm::SfrAliasDotExpr:
        // For an alias the address and the SFR record come from the alias symbol, not from the
        // operand's code.
        value = o.symbol ? o.symbol->value : 0;
        record = o.symbol ? o.symbol->extra : nullptr;
        if (!bit_value()) return;
        break;
    case EquForm::SfrDotExpr:
    case EquForm::Class276DotExpr:
    case EquForm::Class277DotExpr:
        if (!bit_value()) return;
        break;
    case EquForm::SfrBit:
        // The bit number is part of the SFR record here; without a record it stays 0.
        if (o.sfr) bit = sfr_bit_number(*o.sfr);
        break;
    case EquForm::Sfr:
    case EquForm::Sfrp:
        kind = st.equ_form == EquForm::Sfr ? kSfrAlias : kSfrpAlias;
        break;
    default:
        diag.error(Msg::C2921);
        return;
    }
    // Pass 2 renews the value alone; kind, segment, bit number and record stay as pass 1 left
    // them.
    if (pass1(a)) {
        sy.set_kind(s, kind);
        s.segment = segment;
        s.value = value;
        s.value2 = bit;
        s.extra = const_cast<void*>(record);
    } else {
        sy.set_value(s, value);
    }
}

// The value of a SET or SFR definition of st.name: E2408 when the name is `taken`, E2403
// when it is public, E2303 when the value is not absolute.
std::optional<uint16_t> definition_value(Assembler& a, const Statement& st, bool taken) {
    Diagnostics& diag = a.diag();
    SymbolTable& sy = a.symbols();
    Symbol& s = *st.name;
    // What counts as taken is the caller's decision: set() lets an earlier SET symbol through,
    // sfr() refuses every defined name.
    if (taken) {
        diag.error(Msg::E2408, sy.name(s));
        return {};
    }
    if (s.is_public()) {
        diag.error(Msg::E2403, sy.name(s));
        return {};
    }
    EvalResult r = a.exprs().evaluate(st.expr, {EvalContext::AbsoluteRequired, true});
    if (!r.ok || r.cls != ResultClass::Absolute) {
        diag.error(Msg::E2303);
        return {};
    }
    return static_cast<uint16_t>(r.value);
}

} // namespace

// `width` is the item size in bytes. Both passes have to emit the same number of bytes for a
// statement, or the labels after it would get different addresses in pass 2.
void StatementLayer::data(const Statement& st, int width) {
    Segment& seg = segs_.current_or_default();
    Diagnostics& diag = a_.diag();
    if (seg.is_bit()) {
        diag.error(Msg::E2506);
        return;
    }
    ExprBuilder& ex = a_.exprs();
    if (st.count_form) {
        EvalResult r = ex.evaluate(st.expr, {EvalContext::AbsoluteRequired, true});
        if (!r.ok || r.cls != ResultClass::Absolute) {
            diag.error(Msg::E2303);
            return;
        }
        // The count is cut to 16 bits and multiplied by the width: a count of 3 with width 2 emits
        // six zero bytes.
        std::vector<uint8_t> zeros(static_cast<size_t>(r.value & 0xFFFF) * width, 0);
        segs_.emit(zeros.data(), zeros.size());
        return;
    }
    for (const DataItem& item : st.items) {
        // Strings go out byte for byte whatever the width, with no padding.
        if (item.is_string) {
            segs_.emit(reinterpret_cast<const uint8_t*>(item.text.data()), item.text.size());
            continue;
        }
        uint8_t bytes[2] = {0, 0};
        // Items may refer to labels defined further on, so their values are worked out in pass 2
        // only. Pass 1 emits zeros of the same length to keep the location right.
        if (!pass1(a_)) {
            // Data words are not instruction operands: no bank check.
            EvalResult r = ex.evaluate(item.expr, {EvalContext::Plain, false, false});
            uint16_t v = 0;
            if (!r.ok) {
                // After an error the item is still emitted, as zero, so the addresses behind it do
                // not shift.
                diag.error(Msg::E2303);
            } else if (r.cls == ResultClass::Absolute) {
                v = static_cast<uint16_t>(r.value);
                // With width 1 the value 0FFH passes, while 100H gives E2312 and a zero byte.
                if (width == 1 && v > 0xFF) {
                    diag.error(Msg::E2312);
                    v = 0;
                }
            } else {
                // A value that is not absolute is handed on with the statement's location and the
                // item width; the word that comes back is what gets stored.
                v = rules_.data_item(r, segs_.statement_location(), width);
            }
            // Low byte first; with width 1 only bytes[0] is emitted.
            bytes[0] = static_cast<uint8_t>(v);
            bytes[1] = static_cast<uint8_t>(v >> 8);
        }
        segs_.emit(bytes, static_cast<size_t>(width));
    }
}

void StatementLayer::reserve(const Statement& st) {
    Segment& seg = segs_.current_or_default();
    if (seg.is_bit()) {
        a_.diag().error(Msg::E2506);
        return;
    }
    EvalResult r = a_.exprs().evaluate(st.expr, {EvalContext::Reservation, true});
    // A known address is accepted as a size only inside an absolute segment; a plain number is
    // accepted in any segment that is not a bit segment.
    if (!r.ok || r.cls != ResultClass::Absolute ||
        (r.type == kTypeKnownAddress && !seg.is_absolute())) {
        a_.diag().error(Msg::E2303);
        return;
    }
    segs_.reserve(r.value & 0xFFFF);
}

void StatementLayer::define_number(Symbol& s, uint16_t value, uint16_t segment,
                                   uint16_t attributes) {
    SymbolTable& sy = a_.symbols();
    if (pass1(a_)) {
        sy.set_kind(s, kNumber);
        // Attributes are added to those already there, so a PUBLIC that came before the definition
        // is kept.
        s.attribute = static_cast<uint16_t>(s.attribute | attributes);
        s.segment = segment;
        s.value = value;
        return;
    }
    sy.set_value(s, value);
}

void StatementLayer::equ(const Statement& st) {
    Diagnostics& diag = a_.diag();
    SymbolTable& sy = a_.symbols();
    if (!st.name) return;
    Symbol& s = *st.name;
    // defined() has to answer for the current pass: the kind set in pass 1 is still there in pass
    // 2, and taking it for a definition would reject each EQU on its second reading.
    if (sy.defined(s) || s.is_external()) {
        diag.error(Msg::E2408, sy.name(s));
        return;
    }
    ExprBuilder& ex = a_.exprs();
    switch (st.equ_form) {
    case EquForm::Expr: {
        EvalResult r = ex.evaluate(st.expr, {EvalContext::Definition, true});
        if (!r.ok || r.cls == ResultClass::Operator || r.type == kTypeExternal) {
            diag.error(Msg::E2303);
            return;
        }
        if (r.cls == ResultClass::Absolute) {
            // An absolute address and a plain number are kept apart: the address gets kSegAbsolute
            // and kAttrAddress, the number kSegNone.
            bool address = r.type == kTypeKnownAddress;
            define_number(s, static_cast<uint16_t>(r.value), address ? kSegAbsolute : kSegNone,
                          static_cast<uint16_t>((address ? kAttrAddress : 0) |
                                                (r.bit_definition ? kAttrBitValued : 0)));
            return;
        }
        // An address in a segment: relative to a label or to "$".
        uint16_t seg_no = r.location ? r.location->segment : r.symbol->segment;
        Segment* seg = segs_.get(seg_no);
        if (!seg) {
            diag.error(Msg::E2303);
            return;
        }
        // The offset counts from the location for "$", from 0 for a segment name, else from the
        // label's value. With a label at 10H, label+3 gives 13H.
        uint32_t base = r.location                         ? r.location->offset
                        : r.symbol->kind() == kSegmentName ? 0
                                                           : r.symbol->value;
        uint16_t v = static_cast<uint16_t>(base + r.value);
        if (pass1(a_)) {
            // Moves with the automatic branches before it, as a label does.
            uint32_t before = static_cast<uint32_t>(seg->candidates.size());
            // A name defined from a label must move with that label, not with the place of the
            // EQU. If two branch candidates stand before the label and five before the EQU, the
            // tie takes 2. For "$", or a label without a tie, all candidates so far count.
            if (!r.location && r.symbol)
                if (const LabelTie* t = segs_.tie_of(*r.symbol, seg_no))
                    before = t->candidates_before;
            segs_.tie_label(s, seg_no, v, before);
        }
        define_number(s, v, seg_no, kAttrAddress);
        return;
    }
    // "byte.bit" defines a bit symbol: 1.3 is bit 3 of byte 1, if that address is allowed. The bit
    // number is checked first, so a wrong one is reported before anything about the byte.
    case EquForm::ExprDotExpr: {
        if (s.is_public()) {
            diag.error(Msg::E2403, sy.name(s));
            return;
        }
        EvalResult bit = ex.evaluate(st.expr2, {EvalContext::AbsoluteRequired, true});
        if (!bit.ok || bit.cls != ResultClass::Absolute) {
            diag.error(Msg::E2309);
            return;
        }
        if (bit.value > 7) {
            diag.error(Msg::E2310);
            return;
        }
        EvalResult r = ex.evaluate(st.expr, {EvalContext::Definition, true});
        if (!r.ok || r.cls == ResultClass::Operator || r.type == kTypeExternal) {
            diag.error(Msg::E2303);
            return;
        }
        const DeviceData& d = a_.device();
        uint8_t kind = kBitMemory;
        uint16_t seg_no = kSegAbsolute;
        uint16_t byte = static_cast<uint16_t>(r.value);
        if (r.cls == ResultClass::Absolute) {
            // The short-address range is tested first and wins where it reaches above 0FF00H. With
            // a range of 0FE20H-0FF1FH, 0FF10H is a memory bit, 0FF20H an SFR bit, and 0FE00H
            // gives E2315.
            if (byte >= d.saddr_low && byte <= d.saddr_high) {
                kind = kBitMemory;
            } else if (byte >= 0xFF00) {
                kind = kBitSfr;
            } else {
                diag.error(Msg::E2315);
                return;
            }
        } else {
            // A byte in a segment keeps the segment's number and its offset there; the address
            // ranges are not tested for it.
            seg_no = r.location ? r.location->segment : r.symbol->segment;
            byte = static_cast<uint16_t>((r.location ? r.location->offset : r.symbol->value) +
                                         r.value);
        }
        if (pass1(a_)) {
            sy.set_kind(s, kind);
            s.segment = seg_no;
            s.value = byte;
            s.value2 = static_cast<uint16_t>(bit.value);
        } else {
            sy.set_value(s, byte);
        }
        return;
    }
    default:
        equ_register(a_, st);
        return;
    }
}

// A SET name may be given a new value any number of times, so pass 2 repeats the full definition
// and every use sees the value of the latest SET before it.
void StatementLayer::set(const Statement& st) {
    if (!st.name) return;
    Symbol& s = *st.name;
    // A name is free if it has no kind yet or is already a SET symbol; externals are refused.
    auto v = definition_value(
        a_, st, s.is_external() || (s.kind() != kUndefined && s.kind() != kSetSymbol));
    if (!v) return;
    SymbolTable& sy = a_.symbols();
    sy.set_kind(s, kSetSymbol);
    s.segment = kSegNone;
    sy.set_value(s, *v);
}

void StatementLayer::sfr(const Statement& st, bool pair) {
    Diagnostics& diag = a_.diag();
    SymbolTable& sy = a_.symbols();
    if (!st.name) return;
    Symbol& s = *st.name;
    auto value = definition_value(a_, st, sy.defined(s) || s.is_external());
    if (!value) return;
    const uint16_t v = *value;
    if (v < 0xFF00) {
        diag.error(Msg::E2318);
        return;
    }
    // A word register has to start at an even address.
    if (pair && (v & 1)) {
        diag.error(Msg::E2317);
        return;
    }
    // The device's SFR definition range bounds both bytes of a word register.
    const DeviceData& d = a_.device();
    // `last` is the address of the upper byte for a pair. With a range ending at 0FFFEH, a pair at
    // 0FFFEH is refused because its second byte is 0FFFFH, while a single SFR there passes.
    const uint32_t last = uint32_t{v} + (pair ? 1 : 0);
    // An upper bound of 0 is taken as no range given, and the test is skipped.
    if (d.sfr_def_high != 0 && (v < d.sfr_def_low || last > d.sfr_def_high)) {
        diag.error(Msg::E2318);
        return;
    }
    sy.set_kind(s, pair ? kSfrpAlias : kSfrAlias);
    s.segment = kSegNone;
    sy.set_value(s, v);
}

// Reserves one bit in a bit segment, whose location counts bits instead of bytes. The name is
// optional.
void StatementLayer::dbit(const Statement& st) {
    Segment& seg = segs_.current_or_default();
    SymbolTable& sy = a_.symbols();
    if (!seg.is_bit()) {
        a_.diag().error(Msg::E2508);
        return;
    }
    if (st.name) {
        Symbol& s = *st.name;
        // A name already in use is reported, but the bit is still reserved below, so later names
        // keep their places.
        if (sy.defined(s) || s.is_external()) {
            a_.diag().error(Msg::E2408, sy.name(s));
        } else if (pass1(a_)) {
            sy.set_kind(s, kBitSegment);
            s.segment = seg.number;
            // Location 13 becomes byte 1, bit 5.
            s.value = static_cast<uint16_t>(seg.location / 8);
            s.value2 = static_cast<uint16_t>(seg.location % 8);
        } else {
            sy.set_value(s, static_cast<uint16_t>(seg.location / 8));
        }
    }
    a_.list().show_bit_address(seg.start() + seg.location / 8, seg.location % 8);
    segs_.advance(1);
}

// A bad name is reported and skipped, and the rest of the list is still handled.
void StatementLayer::publics(std::span<Symbol* const> names) {
    SymbolTable& sy = a_.symbols();
    for (Symbol* s : names) {
        uint8_t k = s->kind();
        bool bad = s->is_external() || k == kSetSymbol || k == kSegmentName || k == kMacroName ||
                   k == kModuleName || k == kSfrAlias || k == kSfrpAlias || k == 10 ||
                   k == kBitRegister || k == kBitSfr;
        if (bad) {
            a_.diag().error(Msg::E2401, sy.name(*s));
            continue;
        }
        // In pass 1 an undefined name is fine, since its definition may follow. By pass 2 pass 1
        // has seen the whole source, so a name still without a kind gets E2404.
        if (pass1(a_)) {
            s->attribute |= kAttrPublic;
        } else if (k == kUndefined) {
            a_.diag().error(Msg::E2404, sy.name(*s));
        }
    }
}

void StatementLayer::externs(std::span<Symbol* const> names, bool bits) {
    SymbolTable& sy = a_.symbols();
    if (!pass1(a_)) {
        // Pass 2 sees the names as declared from here on (the lexer's bit-symbol test).
        for (Symbol* s : names)
            if (s->is_external()) sy.mark_defined(*s);
        return;
    }
    for (Symbol* s : names) {
        // Declaring a name external twice is only a warning if both declarations agree on bit or
        // non-bit; otherwise it is E2402.
        if (s->is_external()) {
            bool was_bit = s->is_bit_kind();
            if (was_bit != bits) {
                a_.diag().error(Msg::E2402, sy.name(*s));
                continue;
            }
            a_.diag().warning(bits ? Msg::W2705 : Msg::W2704, sy.name(*s));
            continue;
        }
        if (s->kind() != kUndefined || s->is_public()) {
            a_.diag().error(Msg::E2402, sy.name(*s));
            continue;
        }
        s->attribute |= kAttrExternal;
        // Only bit externals are given a kind here. The is_bit_kind() test above relies on it to
        // tell the two sorts apart when a name is declared again.
        if (bits) sy.set_kind(*s, kBitMemory);
        s->segment = kSegNone;
    }
}

// Reads the name character by character from the source reader instead of taking tokens from the
// lexer, so the characters allowed are decided here alone.
void StatementLayer::module_name(Lexer& lexer) {
    SourceReader& rd = lexer.reader();
    std::string name;
    int c;
    while ((c = rd.next()) == ' ' || c == '\t') {
    }
    bool bad = false;
    for (; c != SourceReader::kEof && c != ' ' && c != '\t' && c != ';' && c != '\n' && c != '\r';
         c = rd.next()) {
        static const std::string_view kIllegal = "()*+,./:<=>?[\\]|\"";
        // The range test comes first, so the cast to char sees only printable ASCII. An illegal
        // character is left out and the scan goes on, which gives one E2204 however many there
        // are.
        if (c < 0x20 || c > 0x7E || kIllegal.find(static_cast<char>(c)) != std::string::npos) {
            bad = true;
            continue;
        }
        // Characters past the eighth are dropped without a message: LONGMODULE becomes LONGMODU.
        if (name.size() < 8) name += static_cast<char>(c);
    }
    // The character that ended the name is given back, so that a line end or the start of a
    // comment is still there for the next read.
    if (c != SourceReader::kEof) rd.push_back();
    if (bad) a_.diag().error(Msg::E2204);
    if (name.empty()) {
        a_.diag().error(Msg::E2201);
        return;
    }
    // The checks above run in both passes, but the name is entered once, in pass 1.
    if (!pass1(a_)) return;
    // The first NAME wins; a later one gives a warning and changes nothing.
    if (name_seen_) {
        a_.diag().warning(Msg::W2703);
        return;
    }
    name_seen_ = true;
    SymbolTable& sy = a_.symbols();
    auto [s, found] = sy.find_or_enter(name);
    if (found && s->kind() != kModuleName) {
        a_.diag().error(Msg::E2408, sy.name(*s));
        return;
    }
    // If another symbol already serves as the module name, it is set aside before the new one
    // takes its place.
    if (Symbol* old = sy.module_name(); old && old != s) sy.set_aside(*old);
    sy.set_kind(*s, kModuleName);
    s->segment = kSegModule;
    sy.set_module_name(s);
}

} // namespace q3v::asm_
