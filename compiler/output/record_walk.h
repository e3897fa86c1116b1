// The record walk of the object writer over $30: the pre-scan (vectors, function tables,
// section records, the file chain, the label count of every function), then the encoding
// pass that places variables and constants and turns every function into its entry code,
// body and exit code.
#pragma once

#include "compiler/core/pass_records.h"
#include "compiler/output/frame_plan.h"
#include "compiler/output/symbol_types.h"
#include "compiler/output/unit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::lo {

// gen_const's surroundings: texts of $11 and the writer's relocations.
class SymbolFileConsts : public ConstEnv {
  public:
    SymbolFileConsts(UnitWriter& w, SymbolFile& f) : w_(w), f_(f) {}
    std::string text(std::uint32_t pos, std::uint32_t len) override {
        std::string s(len, '\0');
        if (len != 0 && f_.has(pos, len)) f_.read(pos, s.data(), len);
        return s;
    }
    RelocEnv& reloc() override { return w_; }
    void internal_error(const char* file, int line, const char* text) override {
        w_.internal_error(file, line, text);
    }

  private:
    UnitWriter& w_;
    SymbolFile& f_;
};

// What the walk reads of the run.
struct WalkOptions {
    bool object = true;            // -O: variables and constants are placed
    bool asm_debug = false;        // -A with a debug level: the same, for the sizes
    bool func_info = false;        // -MF: function sizes go to the function-information file
    std::uint8_t model = 1;        // 2: static model
    std::uint16_t static_size = 0; // static-model common-area size
    bool padding_report = false;   // padding-report byte nonzero
    std::string source_name;       // the compilation's source file
    FrameOptions frame;            // code options, helper level, stack check
};

// One node of the file chain: a file index and the records that first name it.
struct FileNode {
    std::uint32_t file = 0;
    std::vector<std::uint32_t> positions;
};

// A function's size for the function-information file.
struct FuncSize {
    std::uint32_t sym = 0; // symbol position
    std::uint32_t size = 0;
};

// Short-direct and bit area limits of the models.
inline constexpr std::uint32_t kSregMax = 152, kSbitMax = 1216;
// The short-direct byte and bit limits of the memory model (the static model's common area
// takes from both).
struct ShortDirectLimits {
    std::uint32_t sregmax = kSregMax, sbitmax = kSbitMax;
};
inline ShortDirectLimits short_direct_limits(std::uint8_t model, std::uint32_t static_size) {
    if (model != 2) return {};
    const std::uint32_t common = static_size < 192 ? static_size : 192;
    return {192 - common, 1536 - 8 * common};
}
inline constexpr std::uint32_t kFixedFirst = 0xF000, kFixedEnd = 0xFF00;

class RecordWalk {
  public:
    RecordWalk(UnitWriter& w, std::vector<cg::OpRec>& recs, SymbolFile& f, const WalkOptions& o,
               SectionTable& tab);

    // The pre-scan; false when a function has too many labels (message 113).
    bool scan_asm();
    // The encoding pass and the end padding.
    void gen_module();

    // What the pre-scan collected.
    const std::vector<FileNode>& fchain() const { return fchain_; }
    std::uint32_t fchain_first() const { return fchain_.empty() ? 0 : fchain_.front().file; }
    std::uint32_t fchain_last() const { return fchain_.empty() ? 0 : fchain_.back().file; }
    const std::vector<std::uint32_t>& secfchain() const { return secfchain_; }
    std::uint32_t secfchain_next(std::uint32_t file) const;
    // The entry and exit code of each function, in the order they were written.
    const std::vector<std::vector<PlanIns>>& frames() const { return frames_; }
    const std::vector<FuncSize>& func_sizes() const { return func_sizes_; }
    std::uint32_t sregsize() const { return sregsize_; }
    std::uint32_t sbitsize() const { return sbitsize_; }
    bool w762outflag() const { return w762_; }
    // Resolves the vectors' and function tables' symbols to their entries (after the
    // chain's symbols are written).
    void resolve_tables();

  private:
    // Records.
    const cg::OpRec& rec(std::size_t i) const { return recs_[i]; }
    bool at_end() const { return pos_ >= recs_.size(); }
    const cg::OpRec& next() { return recs_[pos_++]; }

    void secnamxch(std::uint32_t pos);
    void fchain_add(std::uint32_t file, std::uint32_t position);
    void secfchain_add(std::uint32_t file);

    // Functions.
    void gen_func();
    bool read_header(FuncHeader& h);
    void gen_funcsym(std::uint32_t sym);
    void gen_block();
    void gen_code(const cg::OpRec& r);
    void gen_procframe(int exit);
    void genins(const cg::OpRec& r);
    FrameOptions frame_options(std::uint32_t sym) const;

    // Debug entries of functions and blocks.
    bool debug() const { return w_.config().debug_level != 0; }
    // Inline assembler text goes to the assembler source (the front end gave up the object
    // for it); the debug information of that source counts it as 128 bytes of code.
    void asm_text() {
        if (o_.asm_debug && !o_.object) w_.walk.ladrs += 128;
    }
    std::uint32_t gen_debug(const char* name, std::uint8_t cls, std::uint32_t value);
    std::uint32_t gen_aux5(std::uint32_t at, std::uint32_t line, std::uint32_t size,
                           std::uint32_t next);
    std::uint32_t gen_aux6(std::uint32_t at, std::uint32_t line);
    void gen_blockbeg(std::uint32_t line);
    std::vector<formats::LineRecord>& line_list();

    // Debug entries of tags.
    void char2enum(std::uint32_t type);
    std::uint32_t type_tag(std::uint32_t type) const;
    void gen_typetag(std::uint32_t type);
    void gen_vartag(std::uint32_t sym);
    std::uint32_t gen_struct(std::uint32_t tag);
    // A member's aux entry waits for the index of a tag whose entries are still being
    // written (structures that point at each other); patchaux fills them when it gets one.
    bool gettaginfo(std::uint32_t tag, std::uint32_t aux);
    void patchaux(std::uint32_t tag, std::uint32_t index);

    // Placement.
    bool sym_seen(std::uint32_t sym);
    void drop_constants(std::uint32_t count);
    void alloc_var(std::uint32_t sym);
    void gen_var(std::uint32_t sym);
    void gen_localsym(std::uint32_t sym);
    void alloc_localstatic(std::uint32_t sym);
    std::uint32_t gen_initval(Channel& ch, RelList16& rel, std::uint32_t count, bool even,
                              std::uint32_t file, std::uint32_t line);
    bool pad(Channel& ch, std::uint8_t flag, SecKind text, bool even, std::uint32_t size,
             std::uint32_t file, std::uint32_t line);
    void end_padding();
    void place_label(std::uint32_t sym, bool is_static, bool named, std::int16_t section,
                     std::uint32_t offset, std::uint32_t size);
    void sreg_add(std::uint32_t n, std::uint32_t file, std::uint32_t line);
    void sbit_add(std::uint32_t file, std::uint32_t line);
    void set_lineno(std::uint32_t file, std::uint32_t line);
    void write_offset(std::uint32_t sym, std::uint32_t offset, bool initialised);
    void const_record(const cg::OpRec& r, Channel& ch, RelList16& rel);
    std::string sym_name(std::uint32_t sym) const;

    UnitWriter& w_;
    std::vector<cg::OpRec>& recs_;
    SymbolFile& f_;
    WalkOptions o_;
    SectionTable& tab_;
    Encoder enc_;
    std::size_t pos_ = 0;

    std::vector<FileNode> fchain_;
    std::vector<std::uint32_t> secfchain_;
    std::array<std::uint32_t, 32> vector_sym_{};
    std::array<bool, 32> vector_used_{};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ftbl_; // slot, symbol position

    std::uint32_t cur_file_ = 0, cur_line_ = 0;
    std::uint32_t sregsize_ = 0, sbitsize_ = 0, sregmax_ = kSregMax, sbitmax_ = kSbitMax;
    std::vector<std::uint8_t> extmemalloc_ = std::vector<std::uint8_t>(kFixedEnd - kFixedFirst);
    std::vector<std::uint32_t> extmemvptr_ = std::vector<std::uint32_t>(kFixedEnd - kFixedFirst);
    bool w762_ = false;
    std::array<std::vector<std::uint32_t>, 512> hashsym_;
    bool filename_done_ = false;

    // Per function.
    FuncHeader hdr_;
    FrameState frame_;
    std::uint32_t func_start_ = 0;
    bool nonaflag_ = false;
    std::uint32_t funcsym_ = kNoIndex, funclno_ = 0, prevfunc_ = kNoIndex, prevblok_ = kNoIndex;
    std::vector<std::vector<PlanIns>> frames_;
    std::vector<FuncSize> func_sizes_;
    struct PendingTag {
        std::uint32_t tag = 0, aux = 0; // the tag symbol; the waiting aux entry's index
    };
    std::vector<PendingTag> pending_tags_;
};

} // namespace q3v::lo
