// put_funcbeg / put_funcend: a function's label, its PUBLIC and callt-table lines and the
// entry and exit code of the frame plan, printed through the instruction printers.
#include "compiler/output/asm_frame.h"

#include "compiler/core/pass_records.h"
#include "compiler/output/walk.h"

namespace q3v::lo {

namespace {

constexpr std::uint32_t kVectorRecordSize = 14;
constexpr std::uint32_t kTypeCallt = 0x01, kTypeFlashf = 0x400;

} // namespace

FrameOptions run_frame_options(const core::CommData& b) {
    FrameOptions o;
    o.code_option = std::uint16_t(b.code_bits);
    o.helper_level = b.debug_opt ? b.debug_info_lvl : 0;
    o.stack_check = (b.lib_variant & 0x08) != 0;
    o.common_mode = b.mem_mode;
    o.common_default = b.static_size;
    return o;
}

FrameOptions function_frame_options(const SymbolFile& f, std::uint32_t sym, FrameOptions fo) {
    const core::TypRec t = f.load<core::TypRec>(f.load<core::SymRec>(sym).type());
    fo.callt = (t.attr() & kTypeCallt) != 0;
    fo.flashf = (t.attr() & kTypeFlashf) != 0;
    if (t.vect() != 0 && f.has(t.vect(), kVectorRecordSize)) {
        std::uint8_t v[kVectorRecordSize];
        f.read(t.vect(), v, kVectorRecordSize);
        fo.has_vector = true;
        fo.vector_bank = v[6];
        fo.stack_sym = std::uint32_t(v[7]) | std::uint32_t(v[8]) << 8 | std::uint32_t(v[9]) << 16 |
                       std::uint32_t(v[10]) << 24;
        fo.stack_offset = std::uint16_t(v[11] | v[12] << 8);
        fo.vector_common = v[13];
    }
    return fo;
}

std::string bank_section(unsigned bank) {
    if (bank == 16) return "@@BANK";
    return "@@BANK" + std::to_string(bank);
}

namespace {

// The section line of a function begin, and its bit of dbg_codeout.
std::string code_section_line(const CodeSections& c, std::uint8_t op, std::uint32_t& bit) {
    if (op == kOpFuncBeginCallf) {
        bit = 0x2;
        return section_directive(c.calf, "CSEG", c.calf_absolute, c.calf_address,
                                 c.e_mode ? "" : "FIXED");
    }
    if (op >= kOpFuncBeginBankFirst && op <= kOpFuncBeginBankLast) {
        const unsigned n = op - kOpFuncBeginBankFirst + 1;
        bit = 1u << (n + 1);
        return section_directive(bank_section(n), "CSEG", false, 0, "");
    }
    if (op == kOpFuncBeginBank) {
        bit = 0x20000;
        const std::string name = bank_section(c.unit_bank);
        return section_directive(name, "CSEG", false, 0, name.substr(2));
    }
    bit = 0x1;
    return section_directive(c.code, "CSEG", c.code_absolute, c.code_address, "");
}

} // namespace

void put_plan(AsmText& text, const std::vector<PlanIns>& plan) {
    for (const PlanIns& p : plan) {
        const int stack = text.stack;
        if (p.instruction()) {
            // The printer accounts the form it prints; the plan's triple is the one the
            // object encodes, and the two stay one by the printer tests.
            const std::uint32_t size = text.code_size;
            text.put_op(p.rec);
            text.code_size = size;
            text.instruction_size = p.size;
            text.instruction_clock = p.clocks;
            text.code_size += p.size;
        }
        text.stack = stack + p.stack;
        text.stack_max = std::max(text.stack_max, text.stack);
    }
}

bool put_funcbeg(AsmText& text, AsmFrame& frame, const std::vector<cg::OpRec>& recs,
                 std::size_t& i) {
    FuncHeader h;
    if (const char* fault = read_func_header(recs, i, h)) {
        if (frame.env != nullptr) frame.env->internal_error(__FILE__, __LINE__, fault);
        while (i < recs.size() && recs[i++].op != kOpFuncEnd) {
        }
        return false;
    }
    if (h.begin.op != frame.curr_func) {
        if (frame.code_before == std::string::npos) {
            frame.code_before = text.buf[kBufCode].size();
            frame.first_func = h.begin.op;
        }
        if (h.begin.op == kOpFuncBeginCallf && (frame.dbg_codeout & kBankSectionBits) != 0)
            frame.calf_after_bank = true;
        std::uint32_t bit = 0;
        text.out_vf(kBufCode, code_section_line(frame.sections, h.begin.op, bit));
        frame.dbg_codeout |= bit;
        frame.curr_func = h.begin.op;
    }
    const std::uint32_t sym = h.begin.op1;
    const FrameOptions o =
        frame.symbols ? function_frame_options(*frame.symbols, sym, frame.options) : frame.options;
    const AsmSymbol s = frame.env ? frame.env->symbol(sym) : AsmSymbol{};
    const std::string name = "_" + s.name;
    // A declaration before the definition may have made one of the names public already
    // (the callt-table name of a callt function, the label of any other): each is written once.
    const bool global = s.cls() != core::kStStatic;
    if (o.callt) {
        // The callt-table entry has a name of its own beside the function's, public only
        // when the function is.
        if (global) text.out_public(name);
        if (global && text.sets.findpub(sym) == 0) text.out_public("?" + s.name);
        text.out_vf(kBufCalt, "?" + s.name + ":\tDW\t" + name + "\n");
    } else if (global && text.sets.findpub(sym) == 0) {
        text.out_public(name);
    }
    text.out_label(name);
    if (frame.after_label) frame.after_label(name, i);
    put_plan(text, frame.static_model ? plan_prologue_static(h, o, frame.state)
                                      : plan_prologue(h, o, frame.state));
    // As the object's encoder addresses them: the locals' size, then two bytes per register
    // pair the entry code saves.
    text.set_frame(h.begin.op2, 2 * std::uint32_t(__builtin_popcount(h.entry.op3 & 0xFF)));
    return true;
}

void put_funcend(AsmText& text, AsmFrame& frame) {
    put_plan(text,
             frame.static_model ? plan_epilogue_static(frame.state) : plan_epilogue(frame.state));
}

} // namespace q3v::lo
