// Interrupt vectors and function-table entries of the assembler source.
#include "compiler/output/asm_tables.h"

#include "compiler/core/pass_records.h"
#include "compiler/output/xcoff.h"

#include <algorithm>
#include <cstdio>

namespace q3v::lo {

namespace {

// Records with other codes are passed over. In both kinds op1 is the function's symbol and op2 its
// place in the table.
constexpr std::uint8_t kOpVector = 213, kOpFtable = 235;

// The buffer cuts text after 63 characters, so only short pieces go through here; function names
// are appended as strings.
std::string fmt(const char* f, auto... args) {
    char b[64];
    std::snprintf(b, sizeof b, f, args...);
    return b;
}

void directive(AsmText& text, const std::string& name, const std::string& attribute) {
    text.out_vf(kBufCode, "\n" + name + "\tCSEG\t" + attribute + "\n");
}

// Table entries carry no information comment.
void entry(AsmText& text, std::string_view mnemonic, std::string_view operand) {
    // Zero size and clock make the line writer leave out the column, and add nothing to the size,
    // clock and stack totals.
    text.set_instructioninfo(0, 0, 0);
    text.out_op1(mnemonic, operand);
}

} // namespace

void put_vect(AsmText& text, AsmDataEnv& env, const std::vector<cg::OpRec>& recs,
              const AsmTableSettings& set) {
    // One slot per vector, a later record of a slot replacing an earlier one.
    std::array<const cg::OpRec*, 32> slots{};
    // Vectors lie two bytes apart, so address 8 lands in slot 4; 32 slots cover addresses up to
    // 3EH.
    for (const cg::OpRec& r : recs)
        if (r.op == kOpVector) slots[(r.op2 & 0xFF) / 2] = &r;
    // Walking the slots puts the vectors in ascending address order, whatever the order of the
    // records.
    std::vector<VectorSlot> used;
    for (const cg::OpRec* r : slots)
        if (r != nullptr) used.push_back({std::uint16_t(r->op2), r->op1});
    const std::vector<Group> groups = vector_groups(used);
    std::size_t g = 0;
    for (std::size_t i = 0; i < used.size(); ++i) {
        const std::uint32_t a = used[i].address;
        // A group's first is an index into used, not an address. The directive goes out just
        // before that entry, and g moves on in step with i.
        if (g < groups.size() && groups[g].first == i) {
            if (set.e_mode)
                directive(text, fmt("%6s%02X", "@EVECT", unsigned(a & 0xFF)),
                          fmt("AT    0%04XH", unsigned(set.vector_base + a * 3 / 2)));
            else
                directive(text, fmt("%6s%02X", "@@VECT", unsigned(a & 0xFF)),
                          fmt("AT    %04XH", unsigned(a)));
            ++g;
        }
        const AsmVar f = env.var(used[i].symbol);
        if (set.e_mode) {
            entry(text, "br", "!_" + f.name);
        } else {
            const std::string label = fmt("_@vect%02x", unsigned(a & 0xFF));
            text.out_label(label);
            text.out_public(label);
            entry(text, "DW", "_" + f.name);
        }
        // A function defined elsewhere needs an EXTRN line, written only when findext returns 0
        // for its symbol.
        if ((f.storage & 0x0F) == core::kStExtern && text.sets.findext(used[i].symbol) == 0)
            text.out_extrn("_" + f.name);
    }
}

void put_functbl(AsmText& text, AsmDataEnv& env, const std::vector<cg::OpRec>& recs,
                 const AsmTableSettings& set) {
    // The index is the low byte of op2, so it cannot leave the 256 slots; a later record for a
    // slot wins.
    std::array<const cg::OpRec*, 256> slots{};
    for (const cg::OpRec& r : recs)
        if (r.op == kOpFtable) slots[r.op2 & 0xFF] = &r;
    std::vector<FtblSlot> used;
    for (const cg::OpRec* r : slots)
        if (r != nullptr) used.push_back({std::uint16_t(r->op2 & 0xFF), r->op1, false});
    const std::vector<Group> groups = ftbl_groups(used);
    // The stride must match the bytes written for each entry below, or the entries that follow in
    // a group would miss their addresses.
    const unsigned size = set.banks ? 8 : 3;
    std::size_t g = 0;
    for (std::size_t i = 0; i < used.size(); ++i) {
        const unsigned n = used[i].slot;
        if (g < groups.size() && groups[g].first == i) {
            // Slot 5 with base 0 starts at 5 * 3 + 96 = 6FH without banks, and at 5 * 8 + 96 = 88H
            // with them.
            directive(text, fmt("@EXT%02X", n),
                      fmt("AT    0%04XH", n * size + set.vector_base + 96));
            ++g;
        }
        const AsmVar f = env.var(used[i].symbol);
        if (!set.banks) {
            entry(text, "br", "!_" + f.name);
        } else if (f.bank != 0) {
            // A function in a bank is reached through the bank-call routine.
            text.set_instructioninfo(0, 0, 0);
            // The branch target goes into hl and its bank number into e before the jump to the
            // routine.
            text.out_op2("movw", "hl", "#_" + f.name);
            text.set_instructioninfo(0, 0, 0);
            text.out_op2("mov", "e", "#BANKNUM _" + f.name);
            entry(text, "br", "!@@bcalle");
            // insert reports true only for a name not yet in the set, so several banked entries
            // share one EXTRN line.
            if (text.rt_declared.insert("@@bcalle").second) text.out_extrn("@@bcalle");
        } else {
            entry(text, "br", "!_" + f.name);
            // The br takes three bytes, and five more fill the entry up to the eight-byte stride.
            entry(text, "DB", "(5)");
        }
    }
}

} // namespace q3v::lo
