// The label table of the function being encoded, the unit's label chain of objects that
// get their symbol entries at the end, and the constant-data writer.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/output/reloc.h"
#include "compiler/output/staging.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::lo {

inline constexpr std::uint32_t kLabelWindow = 3000;

// Label-chain node types.
enum NodeType : std::uint8_t {
    kNodeSymbol = 0,
    kNodeString = 1,
    kNodeFirstWalk = 2,
    kNodeCallf = 3,
    kNodeCallt = 4,
    kNodeVector = 5,
    kNodeFuncRef = 6,
    kNodeSymbol8 = 8,
    kNodeFirstWalk9 = 9,
};

struct LabelNode {
    std::uint8_t type = 0;
    std::uint8_t done = 0;
    std::uint16_t section = 0;
    std::uint32_t subject = 0; // symbol position or label number; later the symbol index
    std::uint32_t address = 0;
    std::uint32_t extra = 0;
};

// The chain grows in memory; a node's identity is its index + 1 (0: none).
class LabelChain {
  public:
    std::uint32_t new_label(std::uint8_t type, std::uint32_t subject, std::uint16_t section = 0,
                            std::uint32_t address = 0, std::uint32_t extra = 0);
    LabelNode& get_labelptr(std::uint32_t id) { return nodes_.at(id - 1); }
    const std::vector<LabelNode>& nodes() const { return nodes_; }
    std::vector<LabelNode>& nodes() { return nodes_; }
    void clear() { nodes_.clear(); }

  private:
    std::vector<LabelNode> nodes_;
};

struct LabelEntry {
    std::uint16_t section = 0;     // sn_cnst for a constant label, 0 in code
    std::uint32_t node = 0;        // chain node of a constant label
    std::uint32_t offset = 0xFFFF; // in the function, or in the constants section
};

// The window of label numbers of the current function.
class LabelTable {
  public:
    void reset(std::uint32_t ltop);
    std::uint32_t ltop() const { return ltop_; }
    // The entry of a label number (bit 15 ignored); null outside the window.
    LabelEntry* at(std::uint32_t number);

  private:
    std::uint32_t ltop_ = 0;
    std::vector<LabelEntry> entries_ = std::vector<LabelEntry>(kLabelWindow);
};

// What the chain's symbol walks write through.
class LabelSymbols {
  public:
    virtual ~LabelSymbols() = default;
    virtual std::uint8_t storage_class(std::uint32_t sym) = 0; // 0 global, 1 static, 3 external
    virtual void entries(std::uint32_t sym) = 0;               // gen_struct or gen_symbol
    virtual std::uint32_t gen_constsym(std::uint32_t label, std::uint32_t extra,
                                       std::uint16_t section, std::uint32_t address) = 0;
    virtual std::uint32_t gen_callt(std::uint32_t sym, LabelNode& node) = 0;
    virtual void referenced_function(std::uint32_t sym) = 0;
    virtual void vector_symbol(const LabelNode& node) = 0;
    virtual void first_global() = 0; // the .file entry's value: the next index
    virtual void segment(std::uint16_t section) = 0;
    virtual void clear_segment() = 0;
    virtual void illegal_node() = 0;
};

// gen_label: local and static symbols, referenced functions, global definitions, then
// external references.
void gen_label(LabelChain& chain, LabelSymbols& out);

// What gen_const reads and hands on besides its channel and relocation list.
class ConstEnv {
  public:
    virtual ~ConstEnv() = default;
    // len bytes of the text at a position of $11.
    virtual std::string text(std::uint32_t pos, std::uint32_t len) = 0;
    virtual RelocEnv& reloc() = 0;
    virtual void internal_error(const char* file, int line, const char* text) = 0;
};

// The value of a four-byte data record (210/212): mode 3, a long or float as the generator
// writes it, carries its low word in op1 and its high word in op2; mode 4 the whole value.
inline std::uint32_t four_byte_value(const cg::OpRec& rec) {
    return rec.mode == 3 ? (rec.op1 & 0xFFFF) | (rec.op2 << 16) : rec.op1;
}

// gen_const: one 210/212 data record into a data section; the section offset of its first
// byte, or 0.
std::uint32_t gen_const(Channel& data, RelList16& rel, const cg::OpRec& rec, LabelTable& labels,
                        LabelChain& chain, ConstEnv& env, std::uint16_t sn_cnst);

} // namespace q3v::lo
