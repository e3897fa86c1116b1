/*
 * Runs the output pass: it opens the record files, turns the instruction records into an object
 * module, then has the assembler source, the preprocess list and the error list written as the
 * block asks. The object step comes first even when no object is wanted, because it settles the
 * branch forms, debug symbols and flags that the later writers use. Results are shared through one
 * file-level state, which is reset at the start of a run. Whenever a temporary file is opened or
 * closed, the block's flag word changes and the block is published to the driver.
 */
#include "compiler/output/lomain.h"

#include "compiler/codegen/record/optable.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/output/asm_frame.h"
#include "compiler/output/frame.h"
#include "compiler/output/lines.h"
#include "compiler/output/record_walk.h"
#include "compiler/output/steps.h"
#include "compiler/output/unit.h"
#include "compiler/output/walk.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace q3v::lo {

namespace {

using core::CommData;

// pass_state() hands out a reference to this same object, so what a caller reads through it is
// replaced when the next run starts.
PassState g_pass;
// The record size in bytes has to fit the 8-bit type, which holds for records of up to 63 words
// (252 bytes).
constexpr std::uint8_t kRecSlotBytes = cg::kRecWords * 4;

// Raises the flag for the length of a scope, so an early return or an exception also lowers it.
// Scopes must not nest, since the inner one would clear the flag while the outer still works; a
// copy would do the same, hence the deleted copy operations.
struct FileFlag {
    explicit FileFlag(volatile std::uint32_t& f) : flag(f) { flag = 1; }
    ~FileFlag() { flag = 0; }
    volatile std::uint32_t& flag;
    FileFlag(const FileFlag&) = delete;
    FileFlag& operator=(const FileFlag&) = delete;
};

// Reads on from the slot's current position until vread returns 0. The order is kept, and
// write_back depends on it to work out where a record lies.
std::vector<cg::OpRec> read_records(int slot) {
    std::vector<cg::OpRec> recs;
    std::uint8_t b[kRecSlotBytes];
    while (core::vread(slot, b, kRecSlotBytes) != 0)
        recs.push_back(cg::decode_op(b));
    return recs;
}

// The branch forms the walk chose (bit 15 of their label operands) go back into $30, where
// the assembler-source writer reads them.
void write_back(int slot, const std::vector<cg::OpRec>& read, const std::vector<cg::OpRec>& now) {
    // Both vectors must hold the same records in the same order, with read at least as long as
    // now; records that did not change are left alone.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (read[i] == now[i]) continue;
        std::uint8_t b[kRecSlotBytes] = {};
        cg::encode(now[i], b);
        // Positions count 4-byte words and the first record starts at word 1, so record 2 lies at
        // 1 + 2 * kRecWords.
        core::vput(slot, static_cast<std::uint32_t>(1 + i * cg::kRecWords), b, kRecSlotBytes);
    }
}

} // namespace

std::string unit_module_name(const CommData& b) {
    const std::string given(core::field_text(b.module_name));
    if (!given.empty()) return given;
    // stem() drops the folder and the last extension only: src/t.c gives t, and a.b.c gives a.b.
    return std::filesystem::path(std::string(core::field_text(b.source_name))).stem().string();
}

std::string text_at(int vmsym, std::uint32_t pos) {
    std::string s;
    const std::uint32_t end = core::vgetpos(vmsym);
    // Position 0 stands for no text and gives an empty string. Text without a NUL ends at the end
    // of the file or at the length limit; the limit is tested once per word, so 65532 characters
    // still admit four more and the longest result is 65536.
    for (std::uint32_t p = pos; p != 0 && p < end && s.size() < 65535; ++p) {
        char w[4];
        core::vget(vmsym, p, w, 4);
        for (char c : w) {
            if (c == 0) return s;
            s.push_back(c);
        }
    }
    return s;
}

namespace {

// A section record of $11, for the names the data sections were given in the source.
std::optional<SectionRecordView> section_at(int vmsym, std::uint32_t pos) {
    // An end of 0 for a slot that is not open makes the range test below reject any position.
    const std::uint32_t end = vmsym >= 0 ? core::vgetpos(vmsym) : 0;
    // The record size is rounded up to whole words, so a record cut off by the end of the file is
    // not loaded.
    if (pos == 0 || pos + (core::SecRec::kSize + 3) / 4 > end) return std::nullopt;
    const core::SecRec r = core::slot_load<core::SecRec>(vmsym, pos);
    return SectionRecordView{r.name() != 0, text_at(vmsym, r.name()), r.line(), r.next()};
}

// The compiler symbols the records name, as the encoder reads them.
void load_symbols(UnitWriter& w, const std::vector<cg::OpRec>& recs, int vmsym) {
    const std::uint32_t end = vmsym >= 0 ? core::vgetpos(vmsym) : 0;
    for (const cg::OpRec& r : recs) {
        const cg::OpInfo* info = cg::op_info(r.op);
        // An unknown operation or mode leaves m null, and the operand loop then does nothing.
        const cg::ModeForm* m = info ? cg::mode_form(*info, r.mode) : nullptr;
        const std::uint32_t v[3] = {r.op1, r.op2, r.op3};
        for (int i = 0; m != nullptr && i < 3; ++i) {
            // Symbols are keyed by their position in $11, the value the operands carry, so one
            // named by many records is loaded once.
            if (m->kind[i] != cg::Kind::Sym || v[i] == 0 || w.syms.count(v[i])) continue;
            if (v[i] + core::SymRec::kSize / 4 > end) {
                core::internal_check(__FILE__, __LINE__, "symbol beyond $11");
                continue;
            }
            core::SymRec s = core::slot_load<core::SymRec>(vmsym, v[i]);
            core::TypRec t;
            // A symbol with no type, or with a type position past the end, keeps the default type
            // record.
            if (s.type() != 0 && s.type() + core::TypRec::kSize / 4 <= end)
                t = core::slot_load<core::TypRec>(vmsym, s.type());
            // The storage word is split: its low byte goes into the view and its high byte into
            // the facts, so 0x0203 gives 0x03 here and 0x02 there.
            SymbolView view{static_cast<std::uint8_t>(s.storage()),
                            s.value(),
                            static_cast<std::uint8_t>(t.kind_code()),
                            {}};
            const std::string text = text_at(vmsym, s.name());
            // Names that begin with a dot are kept as they are and others get an underscore: main
            // becomes _main. An empty name becomes a lone underscore, so the first field of the
            // facts records whether there was a name.
            view.name = !text.empty() && text[0] == '.' ? text : "_" + text;
            SymbolFacts facts{s.name() != 0,
                              static_cast<std::uint8_t>(s.cls()),
                              static_cast<std::uint8_t>(s.storage() >> 8),
                              static_cast<std::uint8_t>(s.level()),
                              s.init() != 0,
                              s.done2(),
                              static_cast<std::uint16_t>(s.absaddr()),
                              static_cast<std::uint8_t>(t.kind() >> 8),
                              t.attr(),
                              static_cast<std::uint8_t>(t.extno()),
                              s.file(),
                              s.line()};
            w.syms[v[i]] = {view, facts};
        }
    }
}

WalkOptions walk_options(const CommData& b) {
    WalkOptions o;
    o.object = b.obj_kind != core::kOutNone;
    // Debug data for the source needs both an assembler output and a debug level; xcoff tests the
    // same pair before it keeps the debug symbols.
    o.asm_debug = b.asm_kind != core::kOutNone && b.debug_level != 0;
    o.func_info = (b.fin_kind & 1) != 0;
    o.model = b.mem_model;
    o.static_size = b.static_size;
    o.padding_report = b.padding_report != 0;
    o.source_name = std::string(core::field_text(b.source_name));
    o.frame = run_frame_options(b);
    return o;
}

// A function's aux entry holds the file offset of its group of line records (the record
// with line 0 naming the function's symbol), known once the module is laid out.
void set_line_offsets(formats::ObjectModule& m) {
    const std::uint64_t start = formats::line_records_offset(m);
    for (std::size_t k = 0; k < m.lines.size(); ++k) {
        const formats::LineRecord& l = m.lines[k];
        if (l.line != 0 || l.address + 1 >= m.symbols.size()) continue;
        formats::SymbolEntry& aux = m.symbols[l.address + 1];
        // A line record takes 8 bytes: with the records starting at offset 200, the group that
        // begins at record 3 gets 224.
        if (aux.is_aux) aux.set_aux_word(2, std::uint32_t(start + 8 * k));
    }
}

// The object: written under its temporary name, moved to the -O name only when no error
// has been counted by then.
void xcoff(CommData& b, CommData* comw, volatile std::uint32_t& file_flag, int vmsym, int vmasm) {
    const ObjectConfig cfg = ObjectConfig::from(b);
    UnitWriter w(cfg, b.lib_variant);
    SectionTable tab(cfg.e_mode);
    std::vector<cg::OpRec> recs = read_records(vmasm);
    load_symbols(w, recs, vmsym);
    w.file_group = {std::string(core::field_text(b.source_name)),
                    unit_module_name(b),
                    b.long_names != 0,
                    core::isq3vkanji,
                    [vmsym](std::uint32_t pos) { return section_at(vmsym, pos); },
                    [](const char* text) { core::internal_check(__FILE__, __LINE__, text); }};
    // The copy has to be taken before the walk changes recs; write_back compares the two to find
    // the records to store.
    const std::vector<cg::OpRec> read = recs;
    SlotSymbols file(vmsym);
    w.direct_ass_flag = g_pass.direct_ass_flag;
    const bool static_model = b.mem_model == 2;
    // The aux entries' sizes are the types' sizes in bytes.
    TypeSizeContext sizes;
    sizes.normal_model = !static_model;
    sizes.banked = cfg.bank_count != 0;
    sizes.type_at = [&file](std::uint32_t pos) { return file.load<core::TypRec>(pos); };
    // The callback refers to the locals file and sizes, so it can be called only while this
    // function runs. The size from typesize replaces whatever type_word put in that field.
    w.type_words = [&file, &sizes, static_model](std::uint32_t sym) {
        const core::SymRec s = file.load<core::SymRec>(sym);
        TypeWord tw = type_word(file, sym, static_model, [&] {
            const std::string name = file.text(s.name());
            core::error(741, s.file(), int(s.line()), name.c_str());
        });
        tw.size = typesize(s.type(), sizes);
        return tw;
    };
    RecordWalk walk(w, recs, file, walk_options(b), tab);
    // A failed scan does not stop the object step; the flag makes lomain leave out the assembler
    // source and the preprocess list.
    if (!walk.scan_asm()) g_pass.f113errflag = true;
    walk.gen_module();
    g_pass.w762outflag = walk.w762outflag();
    // This has to follow gen_module, which works on recs, and come before asm_main, which reads
    // the records from the slot.
    write_back(vmasm, read, recs);
    w.write_chain_symbols();
    walk.resolve_tables();
    w.finish_relocations();
    fix_filesym(w.symbols.entries(), 0, w.symbols.gsympos(), cfg.debug_level);
    w.parts.symbols = w.symbols.entries();
    if (b.asm_kind != core::kOutNone && b.debug_level != 0) {
        // The writer w ends with this function, so what the source's debug block needs is copied
        // into the pass state.
        g_pass.debug_symbols = w.parts.symbols;
        g_pass.static_labels = w.static_labels;
    }
    // The second callback reads the counts when it is called, so errors reported while the object
    // is being built are included.
    ObjectMessages msgs{[](int n) { core::error(n, 0, 0); },
                        [&b] { return std::make_pair(b.error_count != 0, b.warning_count != 0); }};
    formats::ObjectModule m = build_object(cfg, tab, w.parts, msgs);
    set_line_offsets(m);
    // Without an object the work above was still needed, for the rewritten records, the kept
    // symbols and the flags.
    if (b.obj_kind == core::kOutNone) return;

    std::vector<std::uint8_t> bytes;
    if (formats::write_object(m, bytes, {false})) {
        // Code past the size limits (110, 115) overflows the format's fields: the unit has
        // failed already and gets no object. Otherwise the writer and this pass disagree.
        if (b.error_count == 0) core::internal_check(__FILE__, __LINE__, "object not encodable");
        return;
    }
    char tmp_name[261];
    const std::string tmp = core::chgext(nullptr, "$02", tmp_name, sizeof tmp_name);
    // The bit is set and published before the file is created, so the driver already knows of the
    // temporary object if the pass stops during the write. It stays set on the error returns
    // below.
    b.obj_kind |= core::kOutTempExists;
    core::publish_block(b, comw);
    {
        FileFlag guard(file_flag);
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        if (f == nullptr) {
            core::error(902, 0, 0, tmp.c_str());
            return;
        }
        core::settmpfmode(2, core::kOwnerCore | core::kTmpStreamOpen, f);
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // fclose stands on the left of the || so that the stream is closed even after a short
        // write. Either failure gives error 901.
        if (std::fclose(f) != 0 || !ok) core::error(901, 0, 0, tmp.c_str());
        core::settmpfmode(2, core::kTmpStreamClosed, nullptr);
    }
    if (b.error_count != 0) return; // the driver's clean-up removes the temporary object
    {
        FileFlag guard(file_flag);
        const std::string target(core::field_text(b.obj_name));
        if (core::filemv(tmp.c_str(), target.c_str(), "wb", 0) != 0) {
            core::error(901, 0, 0, target.c_str());
            return;
        }
    }
    core::settmpfmode(2, core::kTmpNone, nullptr);
    // Cleared only once the move has succeeded, when no temporary object is left to remove.
    b.obj_kind &= ~core::kOutTempExists;
    core::publish_block(b, comw);
}

int open_flagged(CommData& b, CommData* comw, const char* name, std::uint16_t& word,
                 std::uint16_t bit) {
    const int slot = core::vopen(name);
    word |= bit;
    core::publish_block(b, comw);
    return slot;
}

void close_flagged(CommData& b, CommData* comw, int& slot, std::uint16_t& word, std::uint16_t bit) {
    // A negative slot means not open, and the slot is set to -1 after closing. lomain can
    // therefore call this for files it never opened, and a second call does nothing.
    if (slot < 0) return;
    core::vclose(slot, 0);
    slot = -1;
    // Clears one bit and keeps the rest: with $11 and $20 open the word has 0x0402 set, and
    // closing $20 leaves 0x0002.
    word &= static_cast<std::uint16_t>(~bit);
    core::publish_block(b, comw);
}

} // namespace

const PassState& pass_state() {
    return g_pass;
}

void lomain(CommData& b, CommData* comw, volatile std::uint32_t& file_flag) {
    PassState& p = g_pass;
    p = PassState{};
    p.comw = comw;
    p.file_flag = &file_flag;
    core::msginit();
    const bool error_list = (b.ecc_kind & 1) != 0 || (b.cer_kind & 1) != 0;
    const bool any_output =
        b.obj_kind != core::kOutNone || b.asm_kind != core::kOutNone || b.pp_kind != core::kOutNone;
    if (b.verbose == 1 && phase_line_wanted(error_list, b.error_count == 0, any_output)) {
        std::printf("Phase:list and object output\n");
        std::fflush(stdout);
    }
    p.info = outinfo_from(std::getenv("CCQ3V_OUTINFO"));
    p.direct_ass_flag = directass_from(std::getenv("CCQ3V_DIRECTASSF"));
    core::initq3vkanji();
    // $11 is opened only when the block's flag says it exists, and this happens even after errors
    // because the error list needs it.
    if (b.tmp_flags & kTmpSymbolFile) {
        p.vmsym = core::vopen("$11");
        core::setvmsym(p.vmsym);
    }
    // Once an error has been counted, the instruction records are not touched and no object,
    // source or preprocess list is made.
    if (b.error_count == 0) {
        p.vmasm = open_flagged(b, comw, "$30", b.tmp_flags2, kTmpInstrFile);
        p.vminfo = open_flagged(b, comw, "$31", b.tmp_flags2, kTmpInfoFile);
        p.realdebuginfo = b.debug_level != 0;
        if (b.fin_kind & 1) {
            p.vmfunc = open_flagged(b, comw, "$20", b.tmp_flags, kTmpFuncFile);
            core::open_func_file(b.fin_name, core::kFinRewrite, p.vmfunc);
        }
        // Must run before asm_main and ppl_main: it sets f113errflag, which decides whether they
        // run, and puts the chosen branch forms into $30.
        xcoff(b, comw, file_flag, p.vmsym, p.vmasm);
        if (!p.f113errflag) {
            if (b.asm_kind != core::kOutNone) asm_main(b);
            if (b.pp_kind != core::kOutNone) ppl_main(b);
        }
    }
    if (p.vmfunc >= 0) {
        // Merges this unit into the function-information file and rewrites it.
        core::close_func_file(0);
        close_flagged(b, comw, p.vmfunc, b.tmp_flags, kTmpFuncFile);
    }
    // Remembered here because close_flagged sets the slot to -1, while the last line still has to
    // know whether err_main had its symbol file.
    const bool symbols_open = p.vmsym >= 0;
    // Runs while $11 is still open, and after the other outputs, which can themselves report
    // errors.
    if (error_list && symbols_open) err_main(b);
    close_flagged(b, comw, p.vmsym, b.tmp_flags, kTmpSymbolFile);
    close_flagged(b, comw, p.vmasm, b.tmp_flags2, kTmpInstrFile);
    close_flagged(b, comw, p.vminfo, b.tmp_flags2, kTmpInfoFile);
    if (error_list && !symbols_open) core::msgshut();
}

} // namespace q3v::lo
