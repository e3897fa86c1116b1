/*
 * Keeps the chain of label nodes, finds labels by number, and writes constants into a data
 * channel. gen_const adds nodes for labelled strings and referenced functions and notes each
 * string's place in the LabelTable, where later constants look it up. Afterwards gen_label walks
 * the chain four times and hands the nodes to the symbol writer in the order local, referenced
 * functions, global, external.
 */
#include "compiler/output/labels.h"

#include <algorithm>

namespace q3v::lo {
namespace {

constexpr std::uint16_t kRelWordType = 0x12;
constexpr std::uint16_t kRelBanknumType = 0x141;

} // namespace

std::uint32_t LabelChain::new_label(std::uint8_t type, std::uint32_t subject, std::uint16_t section,
                                    std::uint32_t address, std::uint32_t extra) {
    // The result is the node's position counted from 1, which leaves 0 free to mean "no node", as
    // gen_const uses it.
    nodes_.push_back({type, 0, section, subject, address, extra});
    return std::uint32_t(nodes_.size());
}

void LabelTable::reset(std::uint32_t ltop) {
    ltop_ = ltop;
    std::fill(entries_.begin(), entries_.end(), LabelEntry{});
}

LabelEntry* LabelTable::at(std::uint32_t number) {
    // Bit 15 is dropped before the lookup: with ltop_ 3, number 8005H becomes 5 and gives entry 2.
    // The lower bound is tested first because the unsigned difference would wrap.
    number &= 0x7FFF;
    if (number < ltop_ || number - ltop_ >= kLabelWindow) return nullptr;
    return &entries_[number - ltop_];
}

void gen_label(LabelChain& chain, LabelSymbols& out) {
    // The segment is set before the type check, so an illegal node still selects its section, and
    // it is reported in each of the four walks.
    auto walk = [&](bool clear, auto&& visit) {
        if (clear) out.clear_segment();
        for (LabelNode& n : chain.nodes()) {
            out.segment(n.section);
            if (n.type == 7 || n.type > 9) {
                out.illegal_node();
                continue;
            }
            visit(n);
        }
    };
    auto is_symbol = [](const LabelNode& n) {
        return n.type == kNodeSymbol || n.type == kNodeSymbol8;
    };
    // Walk 1: local and static symbols, constant labels, symbols of the first walk.
    walk(true, [&](LabelNode& n) {
        if (is_symbol(n) && out.storage_class(n.subject) == 1)
            out.entries(n.subject);
        else if (n.type == kNodeString)
            n.subject = out.gen_constsym(n.subject, n.extra, n.section, n.address);
        else if (n.type == kNodeFirstWalk || n.type == kNodeFirstWalk9)
            out.entries(n.subject);
        else if (n.type == kNodeCallt && !n.done && out.storage_class(n.subject) == 1)
            out.gen_callt(n.subject, n);
    });
    // Walk 2: functions whose address is taken.
    walk(false, [&](LabelNode& n) {
        if (n.type == kNodeFuncRef && n.subject != 0) out.referenced_function(n.subject);
    });
    // Has to come after the local symbols and referenced functions and before the first global
    // one.
    out.first_global();
    // Walk 3: global definitions and vectors.
    walk(true, [&](LabelNode& n) {
        if (is_symbol(n) && out.storage_class(n.subject) == 0)
            out.entries(n.subject);
        else if (n.type == kNodeCallt && !n.done && out.storage_class(n.subject) == 0)
            out.gen_callt(n.subject, n);
        else if (n.type == kNodeVector)
            out.vector_symbol(n);
    });
    // Walk 4: external references.
    walk(true, [&](LabelNode& n) {
        if (is_symbol(n) && out.storage_class(n.subject) == 3)
            out.entries(n.subject);
        else if (n.type == kNodeCallf)
            out.entries(n.subject);
        else if (n.type == kNodeCallt && !n.done && out.storage_class(n.subject) == 3)
            out.gen_callt(n.subject, n);
    });
}

std::uint32_t gen_const(Channel& data, RelList16& rel, const cg::OpRec& rec, LabelTable& labels,
                        LabelChain& chain, ConstEnv& env, std::uint16_t sn_cnst) {
    const std::uint32_t op1 = rec.op1, op2 = rec.op2, op3 = rec.op3;
    auto bytes = [&](std::uint32_t v, int n) {
        std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                             std::uint8_t(v >> 24)};
        return data.put(b, std::uint32_t(n));
    };
    // Strings up to 65,535 bytes go whole, in pieces the channel's count can take.
    auto string = [&]() {
        const std::string s = env.text(op2, op3);
        // Read before the write, since this start offset is what the label entry and the node
        // need.
        const std::uint32_t at = data.size();
        data.put(reinterpret_cast<const std::uint8_t*>(s.data()), std::uint32_t(s.size()));
        return at;
    };
    auto reloc = [&](int action, std::uint32_t at, std::uint32_t c, std::uint32_t d,
                     std::uint16_t type) {
        gen_reloc(env.reloc(), rel, 0, action, at, c, d, type);
    };
    switch (rec.mode) {
    case 0:
        return data.put(nullptr, op1 & 0xFFFF);
    case 1:
        return bytes(op1, 1);
    case 2:
        return bytes(op1, 2);
    case 3:
    case 4:
        return bytes(four_byte_value(rec), 4);
    case 5:
        return data.put(nullptr, 8);
    case 6: {
        const std::uint32_t at = data.put(nullptr, 2);
        reloc(0, at, op1, op2, kRelWordType);
        return at;
    }
    case 7: {
        // A nonzero op3 names a symbol directly and leaves op1 unused; otherwise op1 is a label
        // number.
        if (op3 != 0) {
            const std::uint32_t at = data.put(nullptr, 2);
            reloc(0, at, op3, op2, kRelWordType);
            return at;
        }
        // op2: an offset into the labelled data ("abc" + 2).
        const LabelEntry* l = labels.at(op1);
        // The word holds the label's own offset and the relocation carries its node: a string at
        // offset 40 gives 28H 00H. A label outside the window gives 0 for both. The string has to
        // be generated first, or the entry still holds what reset left.
        const std::uint32_t at = bytes(l ? l->offset : 0, 2);
        reloc(3, at, l ? l->node : 0, op2, kRelWordType);
        return at;
    }
    case 8:
        return string();
    case 9: {
        const std::uint32_t at = data.put(nullptr, 1);
        reloc(0, at, op1, 0, kRelBanknumType);
        return at;
    }
    case 10:
    case 11: {
        const std::uint32_t at = string();
        // The node is made even when the label is outside the window; just the table entry is
        // skipped then.
        const std::uint32_t node = chain.new_label(kNodeString, op1, sn_cnst, at, op3);
        if (LabelEntry* l = labels.at(op1)) {
            l->section = sn_cnst;
            l->offset = at;
            l->node = node;
        }
        return at;
    }
    case 12:
        // The node is what makes walk 2 of gen_label report the function; the constant itself is
        // the plain word op1, without a relocation.
        if (op2 != 0) chain.new_label(kNodeFuncRef, op2);
        return bytes(op1, 2);
    default:
        return 0;
    }
}

} // namespace q3v::lo
