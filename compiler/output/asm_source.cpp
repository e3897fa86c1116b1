// asm_main: the assembler source (-A), written under its temporary name and moved to the
// -A name only when the run counted no error; or straight to the console or a device.
#include "compiler/output/asm_source.h"

#include "compiler/output/asm_frame.h"
#include "compiler/output/asm_info.h"
#include "compiler/output/asm_tables.h"
#include "compiler/output/list_header.h"
#include "platform/paths.h"

#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/output/lomain.h"
#include "compiler/output/record_walk.h"
#include "compiler/output/steps.h"
#include "compiler/output/walk.h"
#include "compiler/output/xcoff.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unordered_map>

namespace q3v::lo {

namespace {

// Turns the compiler's operation records into the text of an assembler source. asm_main loads the
// records into memory, reads section names and file order from them ahead of printing, and then
// has print_records walk them once, passing each to the frame, data, line or debug writer. Those
// writers share one AsmText, whose buffers source_body later joins in the order the assembler
// source needs. PassAsmEnv gives the printers their view of the symbol slot. Names, file order and
// the source's own file index must be settled before the walk, and everything that adds to the
// buffers must run before source_body reads them.
constexpr std::uint8_t kOpBlock = 204, kOpBlockEnd = 205, kOpVar = 206, kOpLine = 208, kOpAsm = 209,
                       kOpConst = 210, kOpAsm2 = 217, kOpSection = 218;

// Instruction records: the machine groups and the pseudo-operations that print as
// instructions (stack release, run-time calls).
bool prints_as_instruction(std::uint8_t op) {
    // The bounds are inclusive: 168 prints as an instruction, 169 does not, and 200 is the one
    // accepted value above the range.
    return (op >= 1 && op <= 168) || op == 200;
}

} // namespace

// Builds the control lines that open the source. A kanji mode that matches no table entry writes
// no $KANJICODE line at all.
std::string header_directives(const AsmHeader& h) {
    char b[512];
    std::string out;
    std::snprintf(b, sizeof b, "$PROCESSOR(%s)\n", h.chip.c_str());
    out += b;
    // $DEBUG needs a nonzero level with bit 1 clear: level 1 gives $DEBUG, while 0, 2 and 3 give
    // $NODEBUG.
    out += h.debug && !(h.debug & 2) ? "$DEBUG\n" : "$NODEBUG\n";
    out += "$NODEBUGA\n";
    static constexpr std::pair<std::uint8_t, const char*> kKanji[] = {
        {1, "NONE"}, {2, "SJIS"}, {4, "EUC"}};
    // The mode is compared whole, not as bits, so 3 would match neither 1 nor 2.
    for (const auto& [mode, name] : kKanji)
        if (h.kanji == mode) out += std::string("$KANJICODE ") + name + "\n";
    // Errors set bit 0 and warnings bit 1, so a run with both writes state 3. The values go out in
    // hex behind a fixed 0, because the assembler reads a number only if it starts with a digit:
    // 1A is written 01AH.
    const unsigned state = (h.errors ? 1u : 0u) | (h.warnings ? 2u : 0u);
    std::snprintf(b, sizeof b, "$TOL_INF\t03FH, 0%XH, 0%XH, 0%XH, 0%XH\n",
                  unsigned(h.device_version), state, unsigned(h.device_word3),
                  unsigned(h.vector_base));
    out += b;
    return out;
}

// Every path returns text starting with a newline, so the caller gets its separating line whether
// or not a NAME follows.
std::string name_line(const std::string& source_path, const std::string& module, bool debug) {
    // A unit without a module name keeps the assembler's own (the base name).
    if (debug || module.empty()) return "\n";
    // stem() drops the directory and the last extension: for dir/main.c and module main no NAME is
    // needed, for module start it is. The comparison is case-sensitive.
    if (std::filesystem::path(source_path).stem().string() == module) return "\n";
    return "\n\tNAME\t" + module + "\n";
}

namespace {

// Records before which a pending statement line is written (others only drop it).
bool takes_pending_line(std::uint8_t op) {
    // Codes left out, such as 201, 202, 209 and 218, discard the pending line. 206 is absent too,
    // but print_records keeps the line pending across it and never asks about it here.
    return (op >= 1 && op <= 200) || op == 203 || op == 204 || op == 205 || op == 207 ||
           op == 208 || op == 210 || op == 217;
}

} // namespace

// Walks the records once, in order. The loop header has no increment because a step may consume
// several records, so each branch must advance i itself. A null data, lines or dbg switches off
// the output that depends on it.
void print_records(AsmText& text, AsmFrame& frame, const std::vector<cg::OpRec>& recs,
                   AsmData* data, AsmLines* lines, AsmDebug* dbg) {
    // in_function holds what put_funcbeg returned, so the body of a function it declined is
    // skipped like code outside functions. pending marks a statement line not yet written; it is
    // set only when both dbg and lines exist, which is why the code that writes it tests neither.
    bool in_function = false, pending = false;
    // file follows line and variable records outside functions and stays fixed inside one, so a
    // function belongs to the file in force where it began. line follows every line record.
    std::uint32_t file = 0, line = 0;
    // The debug directives are written for the functions of the compilation's own source.
    auto debug_here = [&] {
        return dbg != nullptr && lines != nullptr && file == lines->source_file;
    };
    // The hook refers to this call's locals, while the frame outlives the call, so it must not be
    // invoked once print_records has returned.
    if (dbg != nullptr)
        frame.after_label = [&](const std::string& label, std::size_t next) {
            if (debug_here()) dbg->dglsym(label, recs, next);
        };
    for (std::size_t i = 0; i < recs.size();) {
        const cg::OpRec& r = recs[i];
        if (r.op == 0) { // deleted by the optimisers
            ++i;
            continue;
        }
        // A block's variable records leave the line pending: its line stands before the
        // statement that follows them, as in the object's line records.
        if (pending && r.op != kOpVar) {
            pending = false;
            if (takes_pending_line(r.op)) {
                // This runs before the current record is handled. If that record is itself a line
                // record, lines->line_no still holds the earlier statement's number, which is the
                // one wanted here.
                dbg->line_no = lines->line_no;
                dbg->dglline(0, 0);
            }
        }
        if (data != nullptr && r.op == kOpVar) {
            if (!in_function) file = data->var_file(r.op1);
            ++i;
            // i already stands on the record after the variable, which is where put_variable takes
            // over.
            data->put_variable(recs, i);
            continue;
        }
        if (data != nullptr && r.op == kOpConst) {
            ++i;
            // The line passed on is one more than the last line record's op2: a record with 10
            // gives 11.
            data->put_const(r, file, line + 1);
            continue;
        }
        if (r.op == kOpLine) {
            if (!in_function) file = r.op1;
            line = r.op2;
            if (lines != nullptr) lines->line_record(r);
            // Tests the record's own file rather than file, so a statement that comes from another
            // file inside a function of the own source gets no debug line.
            if (dbg != nullptr && in_function && lines != nullptr && r.op1 == lines->source_file)
                pending = true;
            ++i;
            continue;
        }
        if (function_begin(r.op)) {
            // The counters start again for each function, before put_funcbeg, so that whatever it
            // adds is counted for the new function.
            text.stack = text.stack_max = 0;
            text.code_size = text.code_clocks = 0;
            // i is not advanced in this branch: put_funcbeg has to move it past the begin record,
            // or the loop would meet the same record again.
            in_function = put_funcbeg(text, frame, recs, i);
            if (in_function && debug_here()) dbg->funcbeg();
            continue;
        }
        ++i;
        if (r.op == kOpFuncEnd) {
            if (in_function) {
                if (debug_here()) dbg->funcend();
                put_funcend(text, frame);
                // Taken after put_funcend, so the function's closing code is included, and before
                // funcsize. The entries follow the order of the printed functions; asm_main hands
                // them to put_codeinfo.
                text.func_sizes.push_back(
                    {text.code_size, text.code_clocks, std::uint32_t(text.stack_max)});
                if (debug_here()) dbg->funcsize();
            }
            in_function = false;
            continue;
        }
        if ((r.op == kOpAsm || r.op == kOpAsm2) && data != nullptr) {
            // Stands ahead of the in_function test, so assembler text outside functions is printed
            // too. Its debug line is written through the last callback, with the line number read
            // at the moment of the call.
            put_asmsrc(
                text, r, [&](std::uint32_t pos, std::uint32_t n) { return data->bytes(pos, n); },
                text.settings().debug,
                [&](unsigned n) {
                    if (!debug_here()) return;
                    dbg->line_no = lines->line_no;
                    dbg->dglline(0, n);
                });
            continue;
        }
        // From here on records matter only inside a printed function; block, label and instruction
        // records elsewhere are dropped.
        if (!in_function) continue;
        if (r.op == kOpBlock || r.op == kOpBlockEnd) {
            if (debug_here()) r.op == kOpBlock ? dbg->blockbeg() : dbg->blockend();
            continue;
        }
        if (r.op == kOpLabel) {
            // Only the low 15 bits are the label number: 0x8005 prints label 5.
            text.out_label(text.putlabel("", r.op1 & 0x7FFF));
            continue;
        }
        if (prints_as_instruction(r.op) || r.op == kOpCodeData) text.put_op(r);
    }
}

// Joins the buffers into the body: declarations, data sections, callt table, then code. Both data
// and frame may be null; without a frame the default section names apply and all the code counts
// as standing before a first function.
std::string source_body(const AsmText& text, const AsmData* data, const AsmFrame* frame) {
    std::string out =
        text.buf[kBufExtrn] + text.buf[kBufExtbit] + text.buf[kBufPublic] + text.buf[kBufEqu];
    // No "__mm" port externals: nothing defines them, and the object names none either.
    if (data != nullptr) out += data->sections();
    // With debug information the callt table is named even when it is empty.
    if (!text.buf[kBufCalt].empty() || text.settings().debug)
        out += "\n@@CALT\tCSEG\tCALLT0\n" + text.buf[kBufCalt];
    // Functions name their code sections in the buffer; code written before the first of
    // them needs the code section's line, and with debug information the code and callf
    // code sections are named first, so that they number as the object's (code, callf
    // code, bank) whichever a function names first.
    const std::string& code = text.buf[kBufCode];
    const std::size_t before =
        frame == nullptr ? code.size() : std::min(frame->code_before, code.size());
    // Line comments before the first function need no section.
    bool code_first = false;
    // Looks for the first line that is neither empty nor a comment, up to before. For "; x", an
    // empty line and a tabbed NOP, at goes 0, 4, 5 and the tab at 5 sets code_first. A last line
    // without a newline ends at before.
    for (std::size_t at = 0; at < before && !code_first;) {
        const std::size_t end = std::min(code.find('\n', at), before);
        code_first = end > at && code[at] != ';';
        at = end + 1;
    }
    const CodeSections c = frame ? frame->sections : CodeSections{};
    const bool debug = text.settings().debug;
    // Without debug information only the sections a later one would overtake: the code
    // section before a first function of another section, the callf code section before a
    // bank section named ahead of it.
    const bool other_first =
        frame != nullptr && frame->first_func != 0 && frame->first_func != kOpFuncBegin;
    // other_first means that a first function exists (first_func is not 0) and is not of the
    // ordinary kind. Any one of the three conditions is enough to name the code section ahead of
    // the buffer.
    if (code_first || debug || other_first)
        out += section_directive(c.code, "CSEG", c.code_absolute, c.code_address, "");
    if (frame != nullptr && (debug || frame->calf_after_bank))
        out += section_directive(c.calf, "CSEG", c.calf_absolute, c.calf_address,
                                 c.e_mode ? "" : "FIXED");
    if (!code.empty() || debug) out += "\n" + code;
    return out;
}

namespace {

// The symbol table of $11 as the printers read it; the console and the message system.
class PassAsmEnv : public AsmEnv, public AsmDataEnv {
  public:
    // The type_at callback holds this object's address, so a copy or a moved object would still
    // read through the old one; keep it where it was built.
    PassAsmEnv(int vmsym, const core::CommData& b) : vmsym_(vmsym) {
        sizes_.normal_model = b.mem_model != 2;
        sizes_.banked = ObjectConfig::from(b).bank_count != 0;
        sizes_.type_at = [this](std::uint32_t pos) { return type_at(pos); };
    }
    // Loads a symbol once and answers later calls from the cache. A position outside the slot is
    // cached as well, as a default AsmSymbol, so the symbol table must not change or grow once
    // printing has started.
    AsmSymbol symbol(std::uint32_t pos) const override {
        if (auto it = cache_.find(pos); it != cache_.end()) return it->second;
        AsmSymbol a;
        const std::uint32_t end = vmsym_ >= 0 ? core::vgetpos(vmsym_) : 0;
        // Positions count 4-byte words while kSize counts bytes, hence the division. Position 0
        // stands for no symbol.
        if (pos != 0 && pos + core::SymRec::kSize / 4 <= end) {
            const core::SymRec s = core::slot_load<core::SymRec>(vmsym_, pos);
            a.storage = std::uint8_t(s.storage());
            a.label_flag = std::uint8_t(s.level());
            a.value = s.value();
            // A symbol without a readable type keeps the default type_kind; its other fields are
            // still filled.
            if (s.type() != 0 && s.type() + core::TypRec::kSize / 4 <= end)
                a.type_kind =
                    std::uint8_t(core::slot_load<core::TypRec>(vmsym_, s.type()).kind_code());
            a.label = s.done2();
            a.file = s.file();
            a.line = s.line();
            a.fixed = std::uint16_t(s.absaddr());
            a.name = text_at(vmsym_, s.name());
        }
        return cache_[pos] = a;
    }
    void print(const std::string& t) override { std::fputs(t.c_str(), stdout); }
    void internal_error(const char* file, int line, const char* text) override {
        core::internal_check(file, line, text);
    }
    void abort() override { core::ccabort(); }

    // Gathers a variable's symbol and type fields afresh on each call, without the cache. A
    // position outside the slot gives a default AsmVar.
    AsmVar var(std::uint32_t pos) const override {
        AsmVar v;
        if (!in_file(pos, core::SymRec::kSize)) return v;
        const core::SymRec s = core::slot_load<core::SymRec>(vmsym_, pos);
        v.name = text_at(vmsym_, s.name());
        v.cls = std::uint8_t(s.cls());
        v.storage = std::uint16_t(s.storage());
        v.number = std::uint8_t(s.level());
        v.label = s.done2();
        v.fixed = std::uint16_t(s.absaddr());
        v.file = s.file();
        v.line = s.line();
        const core::TypRec t = type_at(s.type());
        v.kind = std::uint8_t(t.kind_code());
        v.is_const = (t.kind() & core::kTqConst) != 0;
        v.attr = t.attr();
        v.bank = std::uint8_t(t.bank());
        core::TypRec e = t;
        // Steps through nested arrays to the innermost element: for int a[2][3] elem_kind is that
        // of int, while size below is still that of the whole array. The guard ends the walk after
        // 64 steps, even on a type chain that loops.
        for (int guard = 0; e.kind_code() == core::kTyArray && guard < 64; ++guard)
            e = type_at(e.list());
        v.elem_kind = std::uint8_t(e.kind_code());
        v.size = typesize(s.type(), sizes_);
        return v;
    }
    std::string text_bytes(std::uint32_t pos, std::uint32_t n) const override {
        return bytes(pos, n);
    }
    std::string bytes(std::uint32_t pos, std::uint32_t n) const override {
        std::string out;
        if (vmsym_ < 0 || n == 0) return out;
        const std::uint32_t end = core::vgetpos(vmsym_);
        if (pos >= end) return out;
        // Cuts the request to what the slot holds: with pos 10, end 12 and n 20, 8 bytes come
        // back, so callers may get fewer than n. The 64-bit product cannot overflow where a 32-bit
        // one could.
        out.resize(std::size_t(std::min<std::uint64_t>(n, std::uint64_t(end - pos) * 4)));
        core::vget(vmsym_, pos, out.data(), std::uint32_t(out.size()));
        return out;
    }
    // The number of arguments picks the form of core::error; arguments after the second are
    // ignored.
    void message(int number, std::uint32_t file, std::uint32_t line,
                 const std::vector<std::string>& args) override {
        const char* a1 = args.size() > 0 ? args[0].c_str() : nullptr;
        const char* a2 = args.size() > 1 ? args[1].c_str() : nullptr;
        if (a2 != nullptr)
            core::error(number, file, int(line), a1, a2);
        else if (a1 != nullptr)
            core::error(number, file, int(line), a1);
        else
            core::error(number, file, int(line));
    }
    void internal_error(const char* text) override {
        core::internal_check(__FILE__, __LINE__, text);
    }

  private:
    // Tests that a whole record fits, not just its first word. A negative slot number means there
    // is no symbol slot, and then nothing is in the file.
    bool in_file(std::uint32_t pos, std::size_t bytes) const {
        return vmsym_ >= 0 && pos != 0 && pos + bytes / 4 <= core::vgetpos(vmsym_);
    }
    core::TypRec type_at(std::uint32_t pos) const {
        if (!in_file(pos, core::TypRec::kSize)) return {};
        return core::slot_load<core::TypRec>(vmsym_, pos);
    }

    int vmsym_;
    TypeSizeContext sizes_;
    // Mutable because symbol() is const but fills it.
    mutable std::unordered_map<std::uint32_t, AsmSymbol> cache_;
};

// Records start at word 1, and an incomplete one at the end is left out. A record of 10 bytes
// would take 3 words.
std::vector<cg::InfoRec> infos_of(int slot) {
    std::vector<cg::InfoRec> infos;
    if (slot < 0) return infos;
    // Each record takes whole words.
    const std::uint32_t words = (cg::kInfoRecSize + 3) / 4, end = core::vgetpos(slot);
    for (std::uint32_t pos = 1; pos + words <= end; pos += words)
        infos.push_back(cg::get_info(slot, pos));
    return infos;
}

// Reads the slot from its beginning into memory, since asm_main goes over the records several
// times: for section names, file order, the own source, the printing and the tables. A negative
// slot gives an empty list.
std::vector<cg::OpRec> records_of(int slot) {
    std::vector<cg::OpRec> recs;
    if (slot < 0) return recs;
    core::vrewind(slot);
    std::uint8_t b[cg::kRecWords * 4];
    while (core::vread(slot, b, sizeof b) != 0)
        recs.push_back(cg::decode_op(b));
    return recs;
}

} // namespace

void asm_main(core::CommData& b) {
    const PassState& p = pass_state();
    volatile std::uint32_t unused = 0;
    // Set to 1 around the calls that open, write, close or move the file, and back to 0 after
    // them. Without a flag in the pass state the stores go to a dummy, so no use needs a test;
    // volatile keeps the compiler from dropping them.
    volatile std::uint32_t& file_flag = p.file_flag ? *p.file_flag : unused;
    // Either bit of 0x0C means no temporary file and no move at the end; 0x04 alone selects
    // stdout. With 0x08 the given name is opened directly.
    const bool direct = (b.asm_kind & 0x0C) != 0;
    const bool console = (b.asm_kind & 0x04) != 0;
    const std::string path(core::field_text(b.asm_name));
    char tmp_buf[4096];
    const std::string tmp = direct ? path : core::chgext(nullptr, "$01", tmp_buf, sizeof tmp_buf);
    file_flag = 1;
    std::FILE* f = console ? stdout : std::fopen(tmp.c_str(), "w");
    file_flag = 0;
    if (f == nullptr) {
        core::error(906, 0, 0);
        return;
    }
    if (!direct) {
        // Recorded and published as soon as the file is open, so that a later abort finds the
        // temporary file and its stream already known to the clean-up.
        b.asm_kind |= core::kOutTempExists;
        core::settmpfmode(1, core::kOwnerCore | core::kTmpStreamOpen, f);
        core::publish_block(b, p.comw);
    }

    PassAsmEnv env(p.vmsym, b);
    AsmSettings set;
    set.debug = b.debug_level != 0;
    // Each instruction's size and clocks in a comment column (CCQ3V_OUTINFO A or N: none).
    set.info = p.info.instruction_info;
    set.model = b.mem_model;
    set.lib_variant = b.lib_variant;
    AsmText text(env, set);
    SlotSymbols symbols(p.vmsym);
    AsmFrame frame;
    frame.env = &env;
    frame.symbols = &symbols;
    frame.options = run_frame_options(b);
    frame.static_model = b.mem_model == 2;
    const ObjectConfig cfg = ObjectConfig::from(b);
    AsmDataSettings dset;
    dset.section_options = cfg.section_options;
    dset.padding_report = b.padding_report != 0;
    dset.overlaps_reported = pass_state().w762outflag;
    dset.object_written = b.obj_kind != 0;
    dset.asm_word = b.asm_kind != 0;
    dset.debug = b.debug_level != 0;
    // The limits the object writer uses for the model.
    const ShortDirectLimits lim = short_direct_limits(b.mem_model, b.static_size);
    dset.sregmax = lim.sregmax;
    dset.sbitmax = lim.sbitmax;
    // The console gets 80 columns, files and devices 79. The line comments and the list header use
    // the same width.
    dset.line_width = (b.asm_kind & 0x04) ? 80 : 79;
    // The section names in force: SECTION pragmas given before any code rename their
    // sections for the whole unit, as in the object.
    SectionTable names(cfg.e_mode);
    const std::vector<cg::OpRec> recs = records_of(p.vmasm);
    std::vector<AsmDataSettings::SectionAt> after_code; // order holds the file index here
    for (const cg::OpRec& r : recs) {
        if (r.op != kOpSection || p.vmsym < 0) continue;
        const core::SecRec sr = core::slot_load<core::SecRec>(p.vmsym, r.op1);
        if (sr.line() == 0 || sr.name() == 0) continue;
        // Section names are limited to 8 characters: ABCDEFGHIJ becomes ABCDEFGH.
        const std::string name = text_at(p.vmsym, sr.name()).substr(0, 8);
        if (sr.text_begun() != 1)
            rename_section(names, sr.kind(), name, sr.has_addr() != 0, sr.addr(), r.op1);
        else
            after_code.push_back(
                {sr.kind(), sr.file(), sr.line(), name, sr.has_addr() != 0, sr.addr()});
    }
    // Copied only after the loop above, so that the frame, and the data settings below, see every
    // rename.
    frame.sections.code = names[kSecCode].name;
    frame.sections.code_absolute = names[kSecCode].absolute;
    frame.sections.code_address = names[kSecCode].address;
    frame.sections.calf = names[kSecCalf].name;
    frame.sections.calf_absolute = names[kSecCalf].absolute;
    frame.sections.calf_address = names[kSecCalf].address;
    frame.sections.e_mode = cfg.e_mode;
    frame.sections.unit_bank = b.unit_bank;
    for (std::size_t k = 0; k < dset.default_names.size(); ++k) {
        dset.default_names[k] = names.entries[k].name;
        dset.absolute[k] = names.entries[k].absolute;
        dset.address[k] = names.entries[k].address;
    }
    // The file chain: files in the order they first appear outside functions, the
    // compilation's own source last.
    std::unordered_map<std::uint32_t, std::uint32_t> file_order;
    {
        // Uses line and variable records outside functions only; each file enters the chain once,
        // at its first appearance.
        std::vector<std::uint32_t> chain;
        bool in_function = false;
        for (const cg::OpRec& r : recs) {
            if (function_begin(r.op)) in_function = true;
            if (r.op == kOpFuncEnd) in_function = false;
            if (in_function) continue;
            std::uint32_t f = 0;
            if (r.op == kOpLine) f = r.op1;
            if (r.op == kOpVar) f = env.var(r.op1).file;
            if (f != 0 && std::find(chain.begin(), chain.end(), f) == chain.end())
                chain.push_back(f);
        }
        const std::string src(core::field_text(b.source_name));
        auto it = std::find_if(chain.begin(), chain.end(),
                               [&](std::uint32_t f) { return text_at(p.vmsym, f) == src; });
        // Moves the own source to the end and keeps the others in order: 3, 7, 9 with 3 as the
        // source becomes 7, 9, 3, numbered 1, 2, 3.
        if (it != chain.end()) std::rotate(it, it + 1, chain.end());
        for (std::size_t k = 0; k < chain.size(); ++k)
            file_order[chain[k]] = std::uint32_t(k + 1);
    }
    // Numbers start at 1, so 0 is free to mean a file outside the chain.
    auto order_of = [&file_order](std::uint32_t file) {
        auto it = file_order.find(file);
        return it == file_order.end() ? 0u : it->second;
    };
    // Replaces the file index held in order by the file's place in the chain. This has to happen
    // before the records move into dset and AsmData is built.
    for (AsmDataSettings::SectionAt& r : after_code)
        r.order = order_of(r.order);
    dset.section_records = std::move(after_code);
    dset.file_order = order_of;
    AsmData data(text, env, dset);
    const std::string source(core::field_text(b.source_name));
    AsmLineSettings lset;
    lset.selector = b.asm_mode;
    lset.line_width = dset.line_width;
    lset.padding_report = dset.padding_report;
    std::unordered_map<std::uint32_t, std::string> file_names;
    // Looks each name up once. The returned reference stays valid as more names are added, because
    // an unordered_map does not move its elements when it grows.
    auto file_name = [&](std::uint32_t file) -> const std::string& {
        auto it = file_names.find(file);
        if (it == file_names.end()) it = file_names.emplace(file, text_at(p.vmsym, file)).first;
        return it->second;
    };
    AsmLines lines(
        text, lset, file_name,
        [&](int number, const std::string& name) { core::error(number, 0, 0, name.c_str()); },
        b.kanji_code == 2 || b.kanji_code == 4 ? core::isq3vkanji : nullptr);
    // Must precede print_records, whose debug tests compare against source_file. The first line
    // record carrying the source's name decides; without one the member keeps its initial value.
    for (const cg::OpRec& r : recs)
        if (r.op == kOpLine && file_name(r.op1) == source) {
            lines.source_file = r.op1;
            break;
        }
    // Lets the data writer pass on line records it meets itself, so that they reach lines just as
    // those from print_records do.
    data.line_hook = [&](const cg::OpRec& r) { lines.line_record(r); };
    std::unique_ptr<AsmDebug> dbg;
    std::string dgs;
    if (b.debug_level != 0) {
        AsmDebugSettings dbset{(b.debug_level & 2) == 0, b.old_bank_spec == 1, b.unit_bank};
        dbg = std::make_unique<AsmDebug>(text, dbset);
        // Made before the walk, but placed in the output only after the header directives. An
        // error in it ends the run.
        dgs = dbg->dgs(p.debug_symbols, p.static_labels);
        if (!dbg->error.empty()) {
            core::internal_check(__FILE__, __LINE__, dbg->error.c_str());
            core::ccabort();
        }
    }
    print_records(text, frame, recs, &data, &lines, dbg.get());
    lines.close();
    // With debug information the bank section is named too (its entries are the object's;
    // the callf code section is named ahead of the code).
    if (b.debug_level != 0) {
        // Not a second time when a bank function named it (by its number or as the
        // unit's bank): the assembler refuses a section named with two types.
        if (!(frame.dbg_codeout & kBankSectionBits) && cfg.bank_function()) {
            const std::string name = bank_section(b.unit_bank);
            // The section's type is its name without the first two characters: a name of the form
            // @@X gives X.
            text.out_vf(kBufCode, section_directive(name, "CSEG", false, 0, name.substr(2)));
        }
    }
    AsmTableSettings tset{cfg.e_mode, cfg.vector_base, cfg.bank_count != 0};
    // The vector and function tables and the last padding have to be done before source_body
    // gathers the text; anything added later would be missing from the output.
    put_vect(text, env, recs, tset);
    put_functbl(text, env, recs, tset);
    data.end_padding();

    // Filled by position, so the order must match AsmHeader's fields. The counts are read after
    // printing, so errors and warnings reported on the way show in the header's state.
    AsmHeader h{std::string(core::field_text(b.chip_name)),
                b.debug_level,
                b.kanji_code,
                cfg.device_version,
                cfg.device_word3,
                cfg.vector_base,
                b.error_count != 0,
                b.warning_count != 0};
    const std::string out =
        header_directives(h) + (b.debug_level != 0 ? "\n" + dgs : std::string()) +
        name_line(std::string(core::field_text(b.source_name)), unit_module_name(b),
                  b.debug_level != 0) +
        source_body(text, &data, &frame) +
        (b.debug_level != 0 ? data.closing_sections() : std::string()) + "\tEND\n";
    // Kept apart from out because it follows the END line. It stays empty unless function
    // information was asked for and its slot exists.
    std::string trailer;
    if (p.info.function_info && p.vminfo >= 0) {
        InfoSources src;
        src.text = [&](std::uint32_t pos) { return text_at(p.vmsym, pos); };
        src.fullpath = [](const std::string& name) {
            return platform::full_path(name).value_or(name);
        };
        if (b.kanji_code == 2 || b.kanji_code == 4) src.is_lead = core::isq3vkanji;
        if (!put_codeinfo(infos_of(p.vminfo), text.func_sizes, src, trailer)) {
            core::internal_check(__FILE__, __LINE__, "asm_main: Illegal function infomation.");
            core::ccabort();
        }
    }
    // The list header opens the source and the target chip and device file close it, at
    // the source's line width.
    SavedGeometry geometry(b);
    b.line_width = std::uint32_t(dset.line_width);
    ListHeader list(b, &file_flag);
    list.function_info = p.info.function_info && p.vminfo >= 0;
    list.paging(0, "", nullptr, nullptr, f);
    file_flag = 1;
    // A short count from either fwrite is a failure, and the trailer is not tried after one. An
    // empty trailer passes, as 0 written equals size 0.
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size() &&
                         std::fwrite(trailer.data(), 1, trailer.size(), f) == trailer.size();
    file_flag = 0;
    list.defileversion(0, f);
    file_flag = 1;
    // stdout is flushed but stays open for the rest of the process. The result counts as much as
    // the writes do, since buffered text may fail to reach the disk only at this point.
    const int closed = console ? std::fflush(f) : std::fclose(f);
    file_flag = 0;
    if (!direct) core::settmpfmode(1, core::kTmpStreamClosed, nullptr);
    if (!written || closed != 0) core::error(901, 0, 0, tmp.c_str());
    // After an error the temporary source stays where the driver's clean-up removes it.
    if (direct || b.error_count != 0) return;
    file_flag = 1;
    const int moved = core::filemv(tmp.c_str(), path.c_str(), "w", 0);
    file_flag = 0;
    if (moved != 0) core::error(901, 0, 0, path.c_str());
    // Done after the move, when the temporary name is no longer in use: the mode and the flag are
    // cleared and the block published again, so the clean-up does not look for that file.
    core::settmpfmode(1, core::kTmpNone, nullptr);
    b.asm_kind &= ~core::kOutTempExists;
    core::publish_block(b, p.comw);
}

} // namespace q3v::lo
