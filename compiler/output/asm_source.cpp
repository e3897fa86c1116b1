// asm_main: the assembler source (-A), written under its temporary name and moved to the
// -A name only when the run counted no error; or straight to the console or a device.
#include "compiler/output/asm_source.h"

#include "compiler/output/asm_frame.h"

#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/output/lomain.h"
#include "compiler/output/steps.h"
#include "compiler/output/walk.h"
#include "compiler/output/xcoff.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unordered_map>

namespace q3v::lo {

namespace {

constexpr std::uint8_t kOpFuncBegin = 201, kOpFuncBeginCallf = 202, kOpFuncBeginBankFirst = 220,
                       kOpFuncBeginBankLast = 234, kOpFuncBeginBank = 239;

bool function_begin(std::uint8_t op) {
    return op == kOpFuncBegin || op == kOpFuncBeginCallf || op == kOpFuncBeginBank ||
           (op >= kOpFuncBeginBankFirst && op <= kOpFuncBeginBankLast);
}

// Instruction records: the machine groups and the pseudo-operations that print as
// instructions (stack release, run-time calls).
bool prints_as_instruction(std::uint8_t op) {
    return (op >= 1 && op <= 168) || op == 200;
}

} // namespace

std::string header_directives(const AsmHeader& h) {
    char b[512];
    std::string out;
    std::snprintf(b, sizeof b, "$PROCESSOR(%s)\n", h.chip.c_str());
    out += b;
    out += h.debug && !(h.debug & 2) ? "$DEBUG\n" : "$NODEBUG\n";
    out += "$NODEBUGA\n";
    static constexpr std::pair<std::uint8_t, const char*> kKanji[] = {
        {1, "NONE"}, {2, "SJIS"}, {4, "EUC"}};
    for (const auto& [mode, name] : kKanji)
        if (h.kanji == mode) out += std::string("$KANJICODE ") + name + "\n";
    const unsigned state = (h.errors ? 1u : 0u) | (h.warnings ? 2u : 0u);
    std::snprintf(b, sizeof b, "$TOL_INF\t03FH, 0%XH, 0%XH, 0%XH, 0%XH\n",
                  unsigned(h.device_version), state, unsigned(h.device_word3),
                  unsigned(h.vector_base));
    out += b;
    return out;
}

std::string name_line(const std::string& source_path, const std::string& module, bool debug) {
    if (debug) return "\n";
    if (std::filesystem::path(source_path).stem().string() == module) return "\n";
    return "\n\tNAME\t" + module + "\n";
}

void print_records(AsmText& text, AsmFrame& frame, const std::vector<cg::OpRec>& recs) {
    bool in_function = false;
    for (std::size_t i = 0; i < recs.size();) {
        const cg::OpRec& r = recs[i];
        if (function_begin(r.op)) {
            text.stack = text.stack_max = 0;
            text.code_size = 0;
            in_function = put_funcbeg(text, frame, recs, i);
            continue;
        }
        ++i;
        if (r.op == kOpFuncEnd) {
            if (in_function) put_funcend(text, frame);
            in_function = false;
            continue;
        }
        if (!in_function) continue;
        if (r.op == kOpLabel) {
            text.out_label(text.putlabel("", r.op1 & 0x7FFF));
            continue;
        }
        if (prints_as_instruction(r.op) || r.op == kOpCodeData) text.put_op(r);
    }
}

std::string source_body(const AsmText& text) {
    std::string out =
        text.buf[kBufExtrn] + text.buf[kBufExtbit] + text.buf[kBufPublic] + text.buf[kBufEqu];
    if (!text.buf[kBufCalt].empty()) out += "\n@@CALT\tCSEG\tCALLT0\n" + text.buf[kBufCalt];
    if (!text.buf[kBufCode].empty()) out += "\n@@CODE\tCSEG\n\n" + text.buf[kBufCode];
    return out;
}

namespace {

// The symbol table of $11 as the printers read it; the console and the message system.
class PassAsmEnv : public AsmEnv {
  public:
    explicit PassAsmEnv(int vmsym) : vmsym_(vmsym) {}
    AsmSymbol symbol(std::uint32_t pos) const override {
        if (auto it = cache_.find(pos); it != cache_.end()) return it->second;
        AsmSymbol a;
        const std::uint32_t end = vmsym_ >= 0 ? core::vgetpos(vmsym_) : 0;
        if (pos != 0 && pos + core::SymRec::kSize / 4 <= end) {
            const core::SymRec s = core::slot_load<core::SymRec>(vmsym_, pos);
            a.storage = std::uint8_t(s.storage());
            a.label_flag = std::uint8_t(s.level());
            a.value = s.value();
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

  private:
    int vmsym_;
    mutable std::unordered_map<std::uint32_t, AsmSymbol> cache_;
};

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
    volatile std::uint32_t& file_flag = p.file_flag ? *p.file_flag : unused;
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
        b.asm_kind |= core::kOutTempExists;
        core::settmpfmode(1, core::kOwnerCore | core::kTmpStreamOpen, f);
        core::publish_block(b, p.comw);
    }

    PassAsmEnv env(p.vmsym);
    AsmSettings set;
    set.debug = b.debug_level != 0;
    // The information column waits for the instruction accounting of the function writer.
    set.info = false;
    set.model = b.mem_model;
    set.lib_variant = b.lib_variant;
    AsmText text(env, set);
    SlotSymbols symbols(p.vmsym);
    AsmFrame frame{&env, &symbols, run_frame_options(b), b.mem_model == 2, {}};
    print_records(text, frame, records_of(p.vmasm));

    const ObjectConfig cfg = ObjectConfig::from(b);
    AsmHeader h{std::string(core::field_text(b.chip_name)),
                b.debug_level,
                b.kanji_code,
                cfg.device_version,
                cfg.device_word3,
                cfg.vector_base,
                b.error_count != 0,
                b.warning_count != 0};
    const std::string out =
        header_directives(h) +
        name_line(std::string(core::field_text(b.source_name)), unit_module_name(b),
                  b.debug_level != 0) +
        source_body(text) + "\tEND\n";
    file_flag = 1;
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    const int closed = console ? std::fflush(f) : std::fclose(f);
    file_flag = 0;
    if (!direct) core::settmpfmode(1, core::kTmpStreamClosed, nullptr);
    if (!written || closed != 0) core::error(901, 0, 0);
    // After an error the temporary source stays where the driver's clean-up removes it.
    if (direct || b.error_count != 0) return;
    file_flag = 1;
    const int moved = core::filemv(tmp.c_str(), path.c_str(), "w", 0);
    file_flag = 0;
    if (moved != 0) core::error(901, 0, 0);
    core::settmpfmode(1, core::kTmpNone, nullptr);
    b.asm_kind &= ~core::kOutTempExists;
    core::publish_block(b, p.comw);
}

} // namespace q3v::lo
