// Debug directives of the assembler source: the $DGS block that restates the object's
// symbol table, the $DGL lines (a function's symbol index, statement lines) and the debug
// labels at function and block boundaries, so that the assembler rebuilds the object's
// debug entries.
#pragma once

#include "formats/object_module.h"
#include "compiler/codegen/record/oprec.h"
#include "compiler/output/asm_text.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace q3v::lo {

struct AsmDebugSettings {
    bool write = true;     // bit 1 of the debug byte clear: the lines are written
    bool old_bank = false; // the old bank scheme is in force
    std::uint8_t bank_number = 0;
};

class AsmDebug {
  public:
    AsmDebug(AsmText& text, const AsmDebugSettings& set) : text_(text), set_(set) {}

    // The $DGS block for the object's symbol table; labels gives, by entry index, the
    // compiler label of a static or label symbol printed through one. An entry of a storage
    // class the block cannot state leaves `error` set.
    std::string error;
    std::string dgs(const std::vector<formats::SymbolEntry>& symbols,
                    const std::unordered_map<std::uint32_t, std::uint32_t>& labels);
    // At a function's label: its symbol index, and the line of its first block (the block
    // record among the records from `next`).
    void dglsym(const std::string& name, const std::vector<cg::OpRec>& recs, std::size_t next);
    // "$DGL 1,offset" (flag 1) or the statement line relative to the function's (flag 0).
    void dglline(int flag, std::uint32_t offset);
    void funcbeg() { label("bf"); }
    void funcend() { label("ef"); }
    void funcsize() { label("ee"); }
    void blockbeg();
    void blockend();

    std::uint32_t line_no = 0; // the current source line, as the line writer leaves it

  private:
    void label(const std::string& text);
    void reset_blocks();

    AsmText& text_;
    AsmDebugSettings set_;
    struct Function {
        std::uint32_t index;
        std::string name;
    };
    std::vector<Function> functbl_;
    std::size_t cursor_ = 0;
    std::int32_t symidx_ = -1;
    std::string funcname_;
    std::uint32_t funclno_ = 0;
    int blk_next_ = -1, blk_cur_ = 0;
    std::vector<int> blk_stack_;
};

} // namespace q3v::lo
