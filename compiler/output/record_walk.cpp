#include "compiler/output/record_walk.h"

#include "compiler/output/asm_frame.h"

#include "compiler/codegen/record/text_form.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/messages.h"
#include "compiler/output/lines.h"
#include "compiler/output/walk.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace q3v::lo {
namespace {

using core::SymRec;
using core::TypRec;

constexpr std::uint8_t kOpBlock = 204, kOpBlockEnd = 205, kOpVar = 206, kOpLine = 208, kOpAsm = 209,
                       kOpConst = 210, kOpVector = 213, kOpAsm2 = 217, kOpSection = 218,
                       kOpFtable = 235;

std::uint32_t label_number(std::uint32_t op1) {
    return op1 & ~0x8000u;
}

} // namespace

RecordWalk::RecordWalk(UnitWriter& w, std::vector<cg::OpRec>& recs, SymbolFile& f,
                       const WalkOptions& o, SectionTable& tab)
    : w_(w), recs_(recs), f_(f), o_(o), tab_(tab), enc_(w, w.walk) {
    const ShortDirectLimits lim = short_direct_limits(o_.model, o_.static_size);
    sregmax_ = lim.sregmax;
    sbitmax_ = lim.sbitmax;
    w_.walk.model = o_.model;
    w_.walk.code_option = o_.frame.code_option;
    w_.records = &recs_;
}

// ---- the pre-scan ------------------------------------------------------------------------

void RecordWalk::fchain_add(std::uint32_t file, std::uint32_t position) {
    for (FileNode& n : fchain_)
        if (n.file == file) {
            n.positions.push_back(position);
            return;
        }
    fchain_.push_back({file, {position}});
}

void RecordWalk::secfchain_add(std::uint32_t file) {
    if (std::find(secfchain_.begin(), secfchain_.end(), file) == secfchain_.end())
        secfchain_.push_back(file);
}

std::uint32_t RecordWalk::secfchain_next(std::uint32_t file) const {
    if (file == 0) return secfchain_.empty() ? 0 : secfchain_.front();
    auto it = std::find(secfchain_.begin(), secfchain_.end(), file);
    if (it == secfchain_.end()) {
        w_.print("[ " + o_.source_name + "<" + std::to_string(__LINE__) +
                 "> secfchain_next: secfchain is panic] ");
        core::error(core::kMsgInternal, 0, 0);
        return 0;
    }
    return ++it == secfchain_.end() ? 0 : *it;
}

void RecordWalk::secnamxch(std::uint32_t pos) {
    const core::SecRec r = f_.load<core::SecRec>(pos);
    if (r.line() == 0) {
        secfchain_add(r.file());
        return;
    }
    // A section named after code (the output became assembler source) is referred to by
    // its first such record; the others rename their sections for the whole unit, and the
    // section symbols read the names from the same table.
    if (r.text_begun() == 1) {
        const std::uint32_t k = r.kind();
        if (k < kSecKinds && tab_.entries[k].first_record == 0) tab_.entries[k].first_record = pos;
        return;
    }
    if (r.name() == 0) {
        w_.print("[ " + o_.source_name + "<" + std::to_string(__LINE__) +
                 "> secnamxch:no symbol record No] ");
        core::error(core::kMsgInternal, r.file(), int(r.line()));
        return;
    }
    if (!rename_section(tab_, r.kind(), f_.text(r.name()), r.has_addr() != 0, r.addr(), pos)) {
        w_.print("[ " + o_.source_name + "<" + std::to_string(__LINE__) +
                 "> secnamxch:illegal section] ");
        core::error(core::kMsgInternal, r.file(), int(r.line()));
    }
}

bool RecordWalk::scan_asm() {
    fchain_.clear();
    secfchain_.clear();
    bool ok = true;
    bool in_func = false, reported = false;
    std::uint32_t first = 0, last_file = 0, ffile = 0, fline = 0;
    std::array<std::uint16_t, 32> vector_addr{};
    for (std::size_t i = 0; i < recs_.size(); ++i) {
        const cg::OpRec& r = recs_[i];
        if (r.op == kOpVector) {
            const unsigned slot = (r.op2 >> 1) & 31;
            vector_used_[slot] = true;
            vector_sym_[slot] = r.op1;
            vector_addr[slot] = std::uint16_t(r.op2);
        } else if (r.op == kOpFtable) {
            ftbl_.emplace_back(r.op2, r.op1);
        }
        if (!in_func) {
            std::uint32_t file = 0;
            if (function_begin(r.op)) {
                in_func = true;
                reported = false;
                first = i + 1 < recs_.size() ? label_number(recs_[i + 1].op1) : 0;
                ++i;
                continue;
            }
            if (r.op == kOpVar)
                file = f_.load<SymRec>(r.op1).file();
            else if (r.op == kOpLine)
                file = r.op1;
            else if (r.op == kOpSection)
                secnamxch(r.op1);
            if ((r.op == kOpVar || r.op == kOpLine) && file != 0 && file != last_file) {
                fchain_add(file, cg::position_of(i));
                last_file = file;
            }
            continue;
        }
        if (r.op == kOpLine) {
            ffile = r.op1;
            fline = r.op2;
        } else if (r.op == kOpLabel && label_number(r.op1) - first >= kLabelWindow) {
            ok = false;
            if (!reported) core::error(113, ffile, int(fline));
            reported = true;
        } else if (r.op == kOpFuncEnd) {
            in_func = false;
        }
    }
    // The compilation's own file goes last: fchain_last is the file whose lines are listed.
    auto src = std::find_if(fchain_.begin(), fchain_.end(),
                            [&](const FileNode& n) { return f_.text(n.file) == o_.source_name; });
    if (src != fchain_.end()) std::rotate(src, src + 1, fchain_.end());
    w_.source_file = fchain_last();

    w_.parts.vectors.clear();
    for (unsigned s = 0; s < 32; ++s)
        if (vector_used_[s]) w_.parts.vectors.push_back({vector_addr[s], vector_sym_[s]});
    std::stable_sort(ftbl_.begin(), ftbl_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    w_.parts.ftbl.clear();
    for (const auto& [slot, sym] : ftbl_) {
        const TypRec t = f_.load<TypRec>(f_.load<SymRec>(sym).type());
        w_.parts.ftbl.push_back({std::uint16_t(slot), sym, t.bank() != 0});
    }
    return ok;
}

void RecordWalk::resolve_tables() {
    for (VectorSlot& v : w_.parts.vectors)
        v.symbol = w_.symindex(v.symbol);
    for (FtblSlot& f : w_.parts.ftbl)
        f.symbol = w_.symindex(f.symbol);
}

// ---- the encoding pass -------------------------------------------------------------------

void RecordWalk::set_lineno(std::uint32_t file, std::uint32_t line) {
    if (file != 0) cur_file_ = file;
    cur_line_ = line;
}

void RecordWalk::gen_module() {
    try {
        // Pass 1: the tags of the unit's types get their entries first.
        if (debug()) {
            cur_file_ = fchain_first();
            for (const cg::OpRec& r : recs_) {
                if (function_begin(r.op)) {
                    const TypRec ft = f_.load<TypRec>(f_.load<SymRec>(r.op1).type());
                    gen_typetag(ft.ref());
                } else if (r.op == kOpVar) {
                    gen_vartag(r.op1);
                }
            }
        }
        cur_line_ = 0;
        pos_ = 0;
        while (!at_end()) {
            const std::size_t at = pos_;
            const cg::OpRec r = next();
            if (function_begin(r.op)) {
                w_.walk.calfseg = r.op == kOpFuncBeginCallf;
                w_.walk.bankseg = r.op != kOpFuncBegin && r.op != kOpFuncBeginCallf;
                const std::uint32_t first = at + 1 < recs_.size() ? recs_[at + 1].op1 : 0;
                w_.labels.reset(label_number(first));
                // Frame accesses are sized as they will be encoded: with this function's frame.
                w_.walk.localtop = r.op2;
                w_.walk.paramtop =
                    at + 1 < recs_.size()
                        ? 2 * std::uint32_t(__builtin_popcount(recs_[at + 1].op3 & 0xFF))
                        : 0;
                fix_labels(recs_, at + 1, enc_, w_.walk, w_.labels, &w_.cpos);
                if (!filename_done_) {
                    filename_done_ = true;
                    w_.symbols.gen_filename(w_.config(), tab_, w_.file_group, w_.parts.vectors,
                                            w_.parts.ftbl, &w_.chain);
                    w_.walk.sx_code = w_.symbols.sx_code();
                }
                pos_ = at;
                const std::uint8_t level = w_.config().debug_level;
                const bool include_file = level != 0 && cur_file_ != fchain_last();
                if (include_file) w_.set_debug_level(0);
                gen_func();
                w_.set_debug_level(level);
            } else if (r.op == kOpVar) {
                const SymRec s = f_.load<SymRec>(r.op1);
                set_lineno(s.file(), s.line());
                // Without an object the initial values are only stepped over.
                if (o_.object || o_.asm_debug)
                    alloc_var(r.op1);
                else
                    drop_constants(r.op2);
            } else if (r.op == kOpLine) {
                set_lineno(r.op1, r.op2);
            } else if (r.op == kOpConst && (r.mode == 10 || r.mode == 11)) {
                if ((o_.object || o_.asm_debug) && !sym_seen(r.op2)) {
                    SymbolFileConsts env(w_, f_);
                    gen_const(w_.parts.staging.cdata, w_.vcnst, r, w_.labels, w_.chain, env,
                              sn_cnst);
                }
            } else if (r.op == kOpVector || r.op == kOpSection || r.op == kOpFtable || r.op == 0) {
                // Taken by the pre-scan; a record the peephole pass deleted is nothing.
            } else {
                char b[48];
                std::snprintf(b, sizeof b, "unknown operation code %d.\n", int(r.op));
                w_.print(b);
                w_.internal_error(__FILE__, __LINE__, "unknown operation code");
            }
        }
        end_padding();
    } catch (const std::bad_alloc&) {
        core::error(106, cur_file_, int(cur_line_), "heap");
    }
}

FrameOptions RecordWalk::frame_options(std::uint32_t sym) const {
    return function_frame_options(f_, sym, o_.frame);
}

bool RecordWalk::read_header(FuncHeader& h) {
    if (const char* fault = read_func_header(recs_, pos_, h)) {
        w_.internal_error(__FILE__, __LINE__, fault);
        return false;
    }
    return true;
}

void RecordWalk::genins(const cg::OpRec& r) {
    w_.emit(enc_, r);
}

void RecordWalk::gen_procframe(int exit) {
    const bool static_model = o_.model == 2;
    std::vector<PlanIns> plan;
    if (exit == 0)
        plan = static_model ? plan_prologue_static(hdr_, frame_options(hdr_.begin.op1), frame_)
                            : plan_prologue(hdr_, frame_options(hdr_.begin.op1), frame_);
    else
        plan = static_model ? plan_epilogue_static(frame_) : plan_epilogue(frame_);
    for (const PlanIns& p : plan)
        if (p.instruction()) genins(p.rec);
    frames_.push_back(std::move(plan));
}

void RecordWalk::gen_funcsym(std::uint32_t sym) {
    const std::uint32_t offset = w_.code_top();
    auto it = w_.syms.find(sym);
    if (it != w_.syms.end()) it->second.view.value = offset;
    SymRec s = f_.load<SymRec>(sym);
    s.set_value(offset);
    f_.store(sym, s);
    const TypRec t = f_.load<TypRec>(s.type());
    if (debug()) {
        funcsym_ = w_.gen_symbol(sym);
        if (funcsym_ != kNoIndex) {
            w_.symbols.entries()[funcsym_].aux_count = 1;
            formats::SymbolEntry aux = formats::SymbolEntry::aux_entry();
            if (w_.type_words) {
                auto ti = w_.tag_index.find(w_.type_words(sym).tag);
                if (ti != w_.tag_index.end()) aux.set_aux_word(0, ti->second);
            }
            aux.set_aux_word(4, interrupt_attributes(f_, t, o_.model == 2));
            w_.symbols.put_symentry(std::move(aux));
        }
    } else
        w_.chain.new_label(kNodeSymbol, sym, std::uint16_t(w_.code_section()), offset, 0);
    if (t.attr() & 0x01) {
        const std::uint32_t entry = w_.parts.staging.caltdata.put(nullptr, 2);
        lo::gen_reloc(w_, w_.vcalt, 0, 0, entry, sym, 0, kRelWord);
        const std::uint32_t node = w_.table_label(sym, true, entry);
        w_.chain.get_labelptr(node).address = entry;
    } else if (t.attr() & 0x04) {
        w_.chain.new_label(kNodeFuncRef, sym);
    }
}

void RecordWalk::gen_func() {
    const std::size_t begin_at = pos_;
    if (!read_header(hdr_)) {
        while (!at_end() && next().op != kOpFuncEnd) {
        }
        return;
    }
    func_start_ = w_.code_top();
    funcsym_ = prevfunc_ = prevblok_ = kNoIndex;
    const std::uint32_t sym = hdr_.begin.op1;
    gen_funcsym(sym);
    std::uint32_t fin_entry = 0;
    if (o_.func_info) {
        const SymRec s = f_.load<SymRec>(sym);
        fin_entry = core::add_func_entry(s.name(), (s.storage() & 0x0F) == 1 ? 128 : 256);
    }
    {
        const std::uint32_t attr = f_.load<TypRec>(f_.load<SymRec>(sym).type()).attr();
        nonaflag_ = (attr & 0x70) != 0 || hdr_.funcinfo[0].mode == 1 ||
                    (hdr_.begin.op2 == 0 && hdr_.begin.op3 == 0);
    }
    w_.walk.localtop = hdr_.begin.op2;
    w_.walk.paramtop = 2 * std::uint32_t(__builtin_popcount(hdr_.entry.op3 & 0xFF));
    gen_procframe(0);
    prevblok_ = kNoIndex;
    if (debug()) {
        // The frame size of the function-begin entry: what the entry code pushed and the
        // automatic area, as the debugger finds the frame.
        const FrameState& fs = frame_;
        std::uint32_t size;
        if (o_.model == 2)
            size = fs.nonax_size;
        else if (fs.intfflag)
            size = hdr_.begin.op2 + fs.intx_size;
        else if (nonaflag_)
            size = fs.nonax_size;
        else
            size =
                hdr_.begin.op2 + w_.walk.paramtop +
                (hdr_.funcinfo[0].op1 == 2 || hdr_.funcinfo[0].op1 == 4 || hdr_.funcinfo[0].op1 == 5
                     ? 2
                 : hdr_.funcinfo[0].op1 == 3 || hdr_.funcinfo[0].op1 == 6 ? 4
                                                                          : 0);
        gen_debug(".bf", 101, w_.code_top());
        prevfunc_ = gen_aux5(kNoIndex, cur_line_, size, 0);
    }
    w_.walk.ladrs = 0;
    w_.walk.ftopadrs = w_.code_top();
    // Parameter declarations up to the function's block.
    while (!at_end() && rec(pos_).op != kOpBlock) {
        const cg::OpRec& r = next();
        if (r.op == kOpVar) {
            if (o_.model == 2)
                alloc_localstatic(r.op1);
            else
                gen_localsym(r.op1);
            continue;
        }
        char b[40];
        std::snprintf(b, sizeof b, "illegal op code %d\n", int(r.op));
        w_.print(b);
        w_.internal_error(__FILE__, __LINE__, "illegal op code");
        if (r.op == kOpFuncEnd) return;
    }
    if (debug() && !at_end()) {
        funclno_ = rec(pos_).op1 - 1;
        w_.funclno = funclno_;
        gen_lineno(line_list(), w_.config().debug_level, 0, funcsym_, 0, 0);
    }
    // The function's own block is described by its .bf/.ef entries: only the blocks inside
    // it get .bb/.eb (its end record is a plain line position below).
    if (!at_end()) next();
    while (!at_end()) {
        w_.cpos = pos_;
        const cg::OpRec r = next();
        if (r.op == kOpFuncEnd) break;
        if (r.op == kOpBlock)
            gen_block();
        else if (r.op == kOpVar)
            gen_var(r.op1);
        else if (r.op == kOpAsm || r.op == kOpAsm2)
            asm_text();
        else if (r.op == kOpConst) {
            SymbolFileConsts env(w_, f_);
            gen_const(w_.parts.staging.cdata, w_.vcnst, r, w_.labels, w_.chain, env, sn_cnst);
        } else
            gen_code(r);
    }
    if (debug()) {
        gen_debug(".ef", 101, w_.code_top());
        gen_aux6(kNoIndex, cur_line_ - funclno_);
    }
    gen_procframe(1);
    const std::uint32_t size = w_.code_top() - func_start_;
    if (debug() && funcsym_ != kNoIndex) {
        formats::SymbolEntry& aux = w_.symbols.entries()[funcsym_ + 1];
        aux.set_aux_word(1, size);
        aux.set_aux_word(3, w_.symbols.symidx());
        if (prevfunc_ != kNoIndex) gen_aux5(prevfunc_, 0, 0, w_.symbols.symidx());
    }
    if (o_.func_info) core::set_size(fin_entry, size);
    func_sizes_.push_back({sym, size});
    (void)begin_at;
}

std::vector<formats::LineRecord>& RecordWalk::line_list() {
    return w_.parts.lines[w_.walk.calfseg ? kLnoCalf : w_.walk.bankseg ? kLnoBank : kLnoCode];
}

std::uint32_t RecordWalk::gen_debug(const char* name, std::uint8_t cls, std::uint32_t value) {
    if (!debug()) return kNoIndex;
    const std::uint32_t at = w_.symbols.symidx();
    w_.symbols.put_symentry(
        formats::SymbolEntry::symbol(name, value, w_.code_section(), 0, cls, 1));
    return at;
}

std::uint32_t RecordWalk::gen_aux5(std::uint32_t at, std::uint32_t line, std::uint32_t size,
                                   std::uint32_t next) {
    if (!debug()) return kNoIndex;
    if (at == kNoIndex) {
        at = w_.symbols.symidx();
        w_.symbols.put_symentry(formats::SymbolEntry::aux_entry());
    }
    formats::SymbolEntry& e = w_.symbols.entries()[at];
    e.set_aux_word(1, e.aux_word(1) | (line & 0xFFFF) | (size & 0xFFFF) << 16);
    e.set_aux_word(3, e.aux_word(3) | next);
    return at;
}

std::uint32_t RecordWalk::gen_aux6(std::uint32_t at, std::uint32_t line) {
    return gen_aux5(at, line, 0, 0);
}

void RecordWalk::gen_blockbeg(std::uint32_t line) {
    const std::uint32_t here = w_.symbols.symidx();
    gen_debug(".bb", 100, w_.code_top());
    if (prevblok_ != kNoIndex) {
        w_.symbols.entries()[prevblok_].set_aux_word(3, here);
    } else if (prevfunc_ != kNoIndex) {
        w_.symbols.entries()[prevfunc_].set_aux_word(3, here);
        prevfunc_ = kNoIndex;
    }
    prevblok_ = gen_aux5(kNoIndex, line - funclno_, 0, 0);
}

void RecordWalk::gen_block() {
    if (debug()) gen_blockbeg(rec(pos_ - 1).op1);
    while (!at_end()) {
        w_.cpos = pos_;
        const cg::OpRec r = next();
        if (r.op == kOpBlock) {
            gen_block();
        } else if (r.op == kOpBlockEnd) {
            set_lineno(0, r.op1);
            if (debug()) {
                gen_debug(".eb", 100, w_.code_top());
                gen_aux6(kNoIndex, cur_line_ - funclno_);
            }
            return;
        } else if (r.op == kOpVar) {
            gen_var(r.op1);
        } else if (r.op == kOpAsm || r.op == kOpAsm2) {
            asm_text();
        } else if (r.op == kOpConst) {
            SymbolFileConsts env(w_, f_);
            gen_const(w_.parts.staging.cdata, w_.vcnst, r, w_.labels, w_.chain, env, sn_cnst);
        } else if (r.op == kOpFuncEnd) {
            --pos_; // the function's end closes the block
            return;
        } else {
            gen_code(r);
        }
    }
}

void RecordWalk::gen_code(const cg::OpRec& r) {
    auto put = [&](std::uint32_t v, std::uint32_t n) {
        const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                   std::uint8_t(v >> 24)};
        std::vector<std::uint8_t> bytes(n);
        for (std::uint32_t i = 0; i < n; ++i)
            bytes[i] = i < 4 ? b[i] : 0;
        w_.put_raw(bytes);
    };
    auto zeros = [&](std::uint32_t n) { w_.put_raw(std::vector<std::uint8_t>(n)); };
    switch (r.op) {
    case 0:
        return;
    case kOpBlockEnd:
        set_lineno(0, r.op1);
        return;
    case kOpLabel:
        if (w_.config().debug_level != 0 && r.op2 != 0) w_.gen_symbol(r.op2);
        return;
    case kOpLine:
        if (debug() && r.op1 == fchain_last())
            gen_lineno(line_list(), w_.config().debug_level, w_.code_top(), 0,
                       std::uint16_t(r.op2 - funclno_), 0);
        set_lineno(r.op1, r.op2);
        return;
    case kOpCodeData:
        switch (r.mode) {
        case 0:
            zeros(r.op1 & 0xFFFF);
            return;
        case 1:
            put(r.op1, 1);
            return;
        case 2:
            put(r.op1, 2);
            return;
        case 3:
        case 4:
            // A long or float of an automatic aggregate's image, both of its words.
            put(four_byte_value(r), 4);
            return;
        case 5:
            zeros(8);
            return;
        case 6:
            w_.gen_reloc(0, 0, r.op1, r.op2, kRelWord, false);
            zeros(2);
            return;
        case 7: {
            if (r.op3 != 0) {
                w_.gen_reloc(0, 0, r.op3, r.op2, kRelWord, false);
            } else if (const LabelEntry* l = w_.labels.at(r.op1)) {
                // op2: an offset into the labelled data ("abc" + 2).
                if (l->section != 0)
                    w_.gen_reloc(3, 0, l->node, r.op2, kRelWord, false);
                else
                    w_.gen_reloc(2, 0, w_.walk.sx_code + w_.walk.seg_index(),
                                 l->offset + w_.walk.ftopadrs + r.op2, kRelWord, false);
            }
            zeros(2);
            return;
        }
        case 8: {
            SymbolFileConsts env(w_, f_);
            const std::string s = env.text(r.op2, r.op3);
            w_.put_raw({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
            return;
        }
        case 9:
            w_.gen_reloc(0, 0, r.op1, 0, kRelBanknum, false);
            zeros(1);
            return;
        case 12:
            if (r.op2 != 0) w_.chain.new_label(kNodeFuncRef, r.op2);
            put(r.op1, 2);
            return;
        default:
            return;
        }
    default:
        w_.emit(enc_, r);
    }
}

} // namespace q3v::lo
