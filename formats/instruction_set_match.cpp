// How a form's operand classes take the parser's operand descriptors, and how an accepted
// operand is merged into the template: the encoder's view of the instruction-set data.
#include "formats/instruction_set.h"

#include <algorithm>
#include <iterator>

namespace q3v::formats {

namespace {

// A defined bit symbol carries its relocatable/external flags in the kind's high byte.
constexpr uint16_t kBitSymbolFlags = 0x0C00;

bool is_saddr_class(uint16_t c) {
    return c == 13 || c == 14;
}

} // namespace

// The result depends on op.kind, op.code and op.code2 alone, never on value, bit or disp.
// FormCache builds its key on that, so a new test on another field has to join the key there.
// Rewritten is not an acceptance: the forms must be tried again with the changed operand. Yes can
// change op as well, so choose_form passes copies.
ClassMatch match_operand_class(uint16_t cls, OperandDesc& op, bool two, uint16_t limit) {
    const uint16_t k = op.kind, code = op.code;
    // The register number sits in the low four bits: X (128) gives 0, A (129) gives 1, C gives 2
    // and B gives 3. A test on num therefore covers any register word with the same low bits,
    // while a test on code takes one word only.
    const unsigned num = code & 15;
    auto yes = [](bool b) { return b ? ClassMatch::Yes : ClassMatch::No; };
    // An SFR inside the short direct area is used as a plain address.
    auto rewrite = [&](uint16_t kind) {
        op.kind = kind;
        op.value = op.code;
        return ClassMatch::Rewritten;
    };
    switch (cls) {
    case 1:
        return yes(k == opkind::reg && (two || num < 8));
    case 2:
        return yes(k == opkind::reg &&
                   (two ? num != 1 && num <= 7 : code != regcode::A && num < 8));
    case 3:
        return yes(two && k == opkind::reg && (code == regcode::C || code == regcode::B));
    case 4:
        return yes(k == opkind::pair);
    case 5:
        // AX (64) has zero low bits and is refused; BC (65), DE (70) and HL (71) pass.
        return yes(two && k == opkind::pair && (code & 15) != 0);
    case 6:
        return yes(!two && k == opkind::pair && code >= 68 && code <= 71);
    case 8:
        return yes(!two && k == opkind::absolute);
    case 9:
    case 10:
        return yes(k == opkind::absolute);
    case 11:
        // These two kinds become a plain SFR at once, without a comparison with the limit. The
        // operand's code must already be the SFR address, because Filler appends its low byte.
        if (k == opkind::special277 || k == opkind::special276) {
            op.kind = opkind::sfr;
            return ClassMatch::Yes;
        }
        if (k != opkind::sfr) return ClassMatch::No;
        // With the default limit FF1FH, an SFR at FF10H beside another operand turns into an expr
        // with value FF10H, while one at FF30H stays an SFR. A lone SFR is accepted here as it
        // stands.
        return two && code <= limit ? rewrite(opkind::expr) : ClassMatch::Yes;
    case 12:
        if (k != opkind::sfrp) return ClassMatch::No;
        return two && code <= limit ? rewrite(opkind::expr) : ClassMatch::Yes;
    case 13:
        // Unlike class 11, this rewrites a lone operand too. On the next pass the operand arrives
        // as an expr and the line below accepts it.
        if (k == opkind::sfr && code <= limit) return rewrite(opkind::expr);
        return yes(k == opkind::expr);
    case 14:
        if (k == opkind::sfrp && code <= limit) return rewrite(opkind::expr);
        return yes(k == opkind::expr);
    case 15:
        return yes(two && k == opkind::expr);
    case 17:
    case 18:
        return yes(two && k == opkind::immediate);
    case 20:
        return yes(k == opkind::relative);
    case 27:
        return yes(!two && k == opkind::ind);
    case 28:
        return yes(two && k == opkind::mem_ind);
    case 29:
        return yes(!two && k == opkind::mem_ind);
    case 32:
        return yes(k == opkind::bank);
    case 33:
        return yes(k == opkind::reg && code == regcode::A);
    case 34:
        return yes(!two && k == opkind::reg && code == regcode::X);
    case 35:
        if (k != opkind::pair || code != regcode::AX) return ClassMatch::No;
        // AX taken alone leaves with the code of X (128) while its kind stays pair, so a
        // successful match can change a code. FormCache stores codes as well as kinds for this
        // reason.
        if (!two) op.code = 128;
        return ClassMatch::Yes;
    case 37:
    case 55:
        // The class numbers 37 and 55 equal the operand kind numbers, so one comparison serves
        // both. Classes 41, 42 and 49 to 52 below rely on the same equality.
        if (k != cls) return ClassMatch::No;
        return code <= limit ? rewrite(opkind::addr_bit) : ClassMatch::Yes;
    case 38:
        // A flagged kind such as 0426H, which is 38 plus 0400H, matches like the bare 38.
        return yes((k & ~kBitSymbolFlags) == opkind::addr_bit);
    case 39:
        return yes(k == opkind::reg_bit && code == regcode::A);
    case 40:
        return yes(k == opkind::reg_bit && code == regcode::X);
    case 41:
    case 42:
        return yes(k == cls);
    case 43:
        return yes(k == opkind::status && (!two || code == regcode::PSW));
    case 46:
        return yes(k == opkind::status_bit && code == regcode::PSW);
    case 49:
    case 50:
    case 51:
    case 52:
        return yes(two && k == cls);
    case 53:
        return yes(!two && k == opkind::reg && code == regcode::B);
    case 54:
        return yes(!two && k == opkind::reg && code == regcode::C);
    case 56:
        return yes(two && k == opkind::absolute);
    case 256:
        return yes(two && k == opkind::ind && (code == regcode::HL || code == regcode::DE));
    case 272:
    case 528:
        // Both classes accept the same [HL+n]; they differ in Filler::operand, which merges 14 for
        // class 272 and 9 for class 528.
        return yes(two && k == opkind::ind_disp && code == regcode::HL);
    case 288:
    case 544:
        return yes(two && k == opkind::ind_index && code == regcode::HL &&
                   (op.code2 == regcode::C || op.code2 == regcode::B));
    case 512:
        return yes(two && k == opkind::ind && code == regcode::HL);
    case 768:
        return yes(k == opkind::ind && code == regcode::HL);
    case 8192:
        return yes(two && (k == opkind::ind_inc || k == opkind::ind_dec) && code == regcode::DE);
    case 16384:
        return yes(two && (k == opkind::ind_inc || k == opkind::ind_dec) && code == regcode::HL);
    case 32768:
        return yes(k == opkind::ind_bit && code == regcode::HL);
    default:
        // Class 0, the mark for no operand, also ends here, so a one-operand form cannot take two
        // descriptors.
        return ClassMatch::No;
    }
}

// ops is both input and output: on success it holds the kinds, codes and values that
// encode_absolute needs, still in source order. Rewrites stay in ops even when no form is found.
// The first form that fits wins, so the order of the forms in the set matters.
FormChoice choose_form(const InstructionSet& set, const Mnemonic& m, std::span<OperandDesc> ops,
                       uint16_t limit) {
    FormChoice choice;
    auto forms = set.forms_of(m);
    if (forms.empty() || ops.size() > 2) return choice;
    if (ops.empty()) {
        // Without operands there is no class to test, so the first form is taken as it is.
        choice.form = &forms[0];
        return choice;
    }
    // Each rewrite turns one SFR operand into a plain address, so few restarts are possible.
    for (int round = 0; round < 4; ++round) {
        bool restart = false;
        for (const auto& f : forms) {
            if (ops.size() == 1) {
                OperandDesc a = ops[0];
                ClassMatch r = match_operand_class(f.class1, a, false, limit);
                if (r == ClassMatch::Rewritten) {
                    ops[0] = a;
                    choice.sfr_as_saddr = restart = true;
                    break;
                }
                if (r == ClassMatch::Yes) {
                    ops[0] = a;
                    choice.form = &f;
                    return choice;
                }
                continue;
            }
            // The second pass, made only for forms with a swap field, offers ops[1] to class1 and
            // ops[0] to class2.
            for (int exchanged = 0; exchanged < (f.swap ? 2 : 1) && !restart; ++exchanged) {
                int i = exchanged, j = 1 - exchanged;
                OperandDesc a = ops[i], b = ops[j];
                ClassMatch r1 = match_operand_class(f.class1, a, true, limit);
                ClassMatch r2 = match_operand_class(f.class2, b, true, limit);
                // A rewrite of one operand counts even if the other operand does not fit this
                // form. Only the rewritten copy is stored; other changes made by the match are
                // dropped with the copies.
                if (r1 == ClassMatch::Rewritten || r2 == ClassMatch::Rewritten) {
                    if (r1 == ClassMatch::Rewritten) ops[i] = a;
                    if (r2 == ClassMatch::Rewritten) ops[j] = b;
                    choice.sfr_as_saddr = restart = true;
                    break;
                }
                if (r1 == ClassMatch::Yes && r2 == ClassMatch::Yes) {
                    ops[i] = a;
                    ops[j] = b;
                    choice.form = &f;
                    choice.swapped = exchanged == 1;
                    return choice;
                }
            }
            if (restart) break;
        }
        // A full pass without a rewrite would give the same answer again, so the search ends with
        // no form.
        if (!restart) break;
    }
    return choice;
}

FormChoice FormCache::choose(const InstructionSet& set, const Mnemonic& m,
                             std::span<OperandDesc> ops, uint16_t limit) {
    if (ops.size() > 2) return choose_form(set, m, ops, limit);
    // The set is recognised by its address alone, so its forms have to stay unchanged while a
    // cache is in use. The first call also comes through here and allocates the slots.
    if (set_ != &set) {
        set_ = &set;
        slots_.assign(kSlots, Slot{});
    }
    auto word = [](const OperandDesc& d) {
        return uint64_t{d.kind} | uint64_t{d.code} << 16 | uint64_t{d.code2} << 32;
    };
    // The form range stands for the mnemonic, and the operand count keeps a one-operand call apart
    // from a two-operand call whose second word is zero.
    const uint64_t key[3] = {uint64_t{m.first_form} | uint64_t{m.form_count} << 16 |
                                 uint64_t{limit} << 32 | uint64_t(ops.size()) << 48,
                             ops.size() > 0 ? word(ops[0]) : 0, ops.size() > 1 ? word(ops[1]) : 0};
    uint64_t h = key[0] * 0x9E3779B97F4A7C15ull;
    h = (h ^ key[1]) * 0x9E3779B97F4A7C15ull;
    h = (h ^ key[2]) * 0x9E3779B97F4A7C15ull;
    // The mask works because kSlots is a power of two. Keys that meet in one slot overwrite each
    // other; the full key is compared below, so this costs a new search but never gives a wrong
    // form.
    Slot& s = slots_[(h >> 40) & (kSlots - 1)];
    if (!s.used || s.key[0] != key[0] || s.key[1] != key[1] || s.key[2] != key[2]) {
        // Chosen on copies whose values differ from their codes, so that a rewrite (which
        // copies the code into the value, and is all that changes a value) shows.
        OperandDesc probe[2];
        for (size_t i = 0; i < ops.size(); ++i) {
            probe[i] = ops[i];
            // The complement can never equal the code: FF10H starts as 00EFH and reads FF10H only
            // after a rewrite. The original codes are kept next because the search may change
            // them.
            probe[i].value = uint16_t(~probe[i].code);
        }
        const uint16_t codes[2] = {probe[0].code, probe[1].code};
        s.choice = choose_form(set, m, std::span<OperandDesc>(probe, ops.size()), limit);
        s.used = true;
        std::copy(std::begin(key), std::end(key), s.key);
        for (size_t i = 0; i < ops.size(); ++i) {
            s.kind[i] = probe[i].kind;
            s.code[i] = probe[i].code;
            s.value_is_code[i] = probe[i].value == codes[i];
        }
    }
    // Repeats on the caller's operands what choose_form would have done to them. This also runs
    // when no form was found, since a failed search can leave an operand rewritten.
    for (size_t i = 0; i < ops.size(); ++i) {
        if (s.value_is_code[i]) ops[i].value = ops[i].code;
        ops[i].kind = s.kind[i];
        ops[i].code = s.code[i];
    }
    return s.choice;
}

namespace {

// b starts as the template and grows at its end, while L stays the template length. Fields
// therefore still reach the opcode bytes after an earlier operand has appended something. last()
// needs a template of at least one byte.
struct Filler {
    std::vector<uint8_t> b;
    size_t L;
    const EncodeContext& ctx;

    void append(uint8_t v) { b.push_back(v); }
    void append16(uint16_t v) {
        // Low byte first: 1234H is appended as 34 12.
        append(uint8_t(v));
        append(uint8_t(v >> 8));
    }
    uint8_t& last() { return b[L - 1]; }
    void prev_or(uint8_t v) {
        if (L >= 2) b[L - 2] |= v;
    }

    // The operand's contribution: fields ORed into the template, bytes appended behind it.
    void operand(uint16_t cls, const OperandDesc& op, bool two) {
        // The bit number goes to bits 4 to 6: bit 3 becomes 30H, as in the 34H of "MOV1
        // CY,0FE20H.3".
        const uint8_t bit = uint8_t((op.bit & 7) << 4);
        switch (cls) {
        case 1:
        case 2:
        case 3:
        case 34:
        case 53:
        case 54:
            last() |= uint8_t(op.code & 15);
            break;
        case 33:
            // A is implied by the opcode of a two-operand form.
            if (!two) last() |= uint8_t(op.code & 15);
            break;
        case 4:
        case 5:
        case 6:
            // AX gives 0, BC 2, DE 4 and HL 6, so MOVW AX,HL ends up as C6H.
            last() |= uint8_t((op.code & 3) * 2);
            break;
        case 35:
            break;
        case 27:
            if (op.code & 1) last() |= 4;
            break;
        case 32:
            // RB3 has code 40 (28H), so both bits are set and SEL RB3 ends in F8H.
            last() |= uint8_t(op.code & 0x28);
            break;
        case 8: {
            // For CALLF !0A34H the offset is 234H: its high part 2 becomes 20H in the first byte,
            // giving 2CH, and 34H replaces the last template byte.
            uint16_t v = uint16_t(op.value - ctx.callf_low);
            prev_or(uint8_t(((v >> 8) << 4) & 0x70));
            last() = uint8_t(v);
            break;
        }
        case 28:
        case 29:
            // CALLT [0046H] gives 46H - 40H = 6, merged into the opcode as C7H.
            last() |= uint8_t((op.value & 0xFF) - ctx.callt_low);
            break;
        case 9:
        case 10:
        case 56:
        case 18:
            append16(op.value);
            break;
        case 17:
            append(uint8_t(op.value));
            break;
        case 11:
        case 12:
            append(uint8_t(op.code));
            break;
        case 13:
        case 14:
            append(uint8_t(op.kind == opkind::expr ? op.value : op.code));
            break;
        case 20:
            // The distance counts from the byte after the displacement, so the displacement must
            // be the last byte appended. BR $0110H at 0100H gives 0110H - 0102H = 0EH; in DBNZ
            // with a short address that byte comes first and the base moves to 0103H.
            append(uint8_t(op.value - (ctx.location + b.size() + 1)));
            break;
        case 37:
        case 55:
            last() |= bit;
            append(uint8_t(op.code));
            break;
        case 38:
            last() |= bit;
            append(uint8_t(op.value));
            break;
        case 39:
        case 40:
        case 32768:
            last() |= bit;
            break;
        case 46:
            // The last template byte of these forms is already the address 1EH, so the bit goes
            // into the byte before it: SET1 PSW.6 gives 6A 1E.
            prev_or(bit);
            break;
        case 256:
        case 272:
        case 288:
        case 512:
        case 528:
        case 544: {
            // Classes 256, 272 and 288 use one set of mode bits and 512, 528 and 544 another: [HL]
            // adds 7 in MOV A,[HL] (87H) but 15 in ADD A,[HL] (0FH). The indexed modes add 10 or
            // 11 in both.
            bool first_set = cls < 512;
            if (op.kind == opkind::ind) {
                last() |= first_set ? (op.code == regcode::DE ? 5 : 7) : 15;
            } else if (op.kind == opkind::ind_disp) {
                last() |= first_set ? 14 : 9;
                append(uint8_t(op.disp));
            } else if (op.kind == opkind::ind_index) {
                last() |= op.code2 == regcode::B ? 11 : 10;
            }
            break;
        }
        case 8192:
        case 16384:
            if (op.kind == opkind::ind_dec) last() |= 16;
            break;
        default:
            break; // 15, 41-43, 49-52, 768: nothing to add
        }
    }
};

} // namespace

// ops must be the operands as choose_form left them, because the rewritten kinds and values decide
// which byte is appended. A choice without a form gives an empty result.
std::vector<uint8_t> encode_absolute(const FormChoice& choice, std::span<const OperandDesc> ops,
                                     const EncodeContext& ctx) {
    if (!choice.form) return {};
    const InstructionForm& f = *choice.form;
    Filler fl{std::vector<uint8_t>(f.tmpl.begin(), f.tmpl.begin() + f.length), f.length, ctx};
    if (choice.swapped && f.swap) {
        // The high digit of swap names the template byte and the low digit its bit: 13H would set
        // bit 3, 08H, of byte 1.
        size_t byte = (f.swap >> 4) & 7;
        if (byte < fl.b.size()) fl.b[byte] |= uint8_t(1u << (f.swap & 7));
    }
    if (ops.size() == 1) {
        fl.operand(f.class1, ops[0], false);
    } else if (ops.size() == 2) {
        // first is the operand that matched class1, which is the second one written when the
        // choice is swapped.
        const OperandDesc& first = ops[choice.swapped ? 1 : 0];
        const OperandDesc& second = ops[choice.swapped ? 0 : 1];
        if (is_saddr_class(f.class1) && is_saddr_class(f.class2)) {
            // Two short direct operands: the second one's byte comes first.
            fl.operand(f.class2, second, true);
            fl.operand(f.class1, first, true);
        } else {
            fl.operand(f.class1, first, true);
            fl.operand(f.class2, second, true);
        }
    }
    return fl.b;
}

} // namespace q3v::formats
