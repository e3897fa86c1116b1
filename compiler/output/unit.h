// The writer's surroundings for the encoder and the relocation resolver: the staging
// channels, the relocation lists of the code sections, the symbol table, the label table
// and chain, and the compiler symbols the unit refers to.
#pragma once

#include "compiler/output/encoder.h"
#include "compiler/output/labels.h"
#include "compiler/output/reloc.h"
#include "compiler/output/symtab.h"
#include "compiler/output/xcoff.h"

#include <map>

namespace q3v::lo {

// A compiler symbol as the writer keeps it: what the encoder reads, its symbol-table index
// once written, and its callt or callf table label.
struct UnitSymbol {
    SymbolView view;
    std::uint32_t index = kNoIndex;
    std::uint32_t table_label = 0;
};

class UnitWriter : public EncoderEnv, public RelocEnv {
  public:
    UnitWriter(const ObjectConfig& cfg, std::uint8_t lib_variant = 0)
        : cfg_(cfg), lib_variant_(lib_variant) {}

    UnitParts parts;
    SymbolTable symbols;
    LabelTable labels;
    LabelChain chain;
    std::map<std::uint32_t, UnitSymbol> syms;
    RelList16 vrel, vrcf, vrba;
    WalkState walk;
    std::vector<cg::OpRec>* records = nullptr; // $30 for rewrites at cpos
    std::size_t cpos = 0;
    std::vector<std::string> internal;

    // The code list of the current code section and its offset counter.
    RelList16& code_list() { return walk.calfseg ? vrcf : walk.bankseg ? vrba : vrel; }
    std::uint32_t code_top() {
        return walk.calfseg   ? parts.staging.clf.size()
               : walk.bankseg ? parts.staging.bank.size()
                              : parts.staging.obj.size();
    }
    // Encodes and appends one record in the emitting walk.
    void emit(Encoder& enc, const cg::OpRec& rec);
    // The callt table symbols ("?" and the name) and the callf functions' own symbols of the
    // externals the chain holds, before relocations are resolved.
    void write_table_symbols();
    // Resolves the code lists and moves them into the parts.
    void finish_relocations();

    // EncoderEnv
    SymbolView symbol(std::uint32_t sym) const override;
    LabelView label(std::uint32_t number) const override;
    void gen_reloc(int action, int position, std::uint32_t c, std::uint32_t d, std::uint16_t type,
                   bool in_vrel) override;
    void new_label(int kind, std::uint32_t number) override;
    void put_raw(std::span<const std::uint8_t> bytes) override;
    void rewrite(const cg::OpRec& rec) override;
    void print(const std::string& text) override;
    void internal_error(const char* file, int line, const char* text) override;

    // RelocEnv
    std::uint8_t storage_class(std::uint32_t sym) const override;
    std::uint32_t sym_value(std::uint32_t sym) const override;
    std::uint32_t symindex(std::uint32_t sym) override;
    std::uint32_t symbol_index_as_is(std::uint32_t sym) override;
    std::uint32_t table_label(std::uint32_t sym, bool callt, std::uint32_t address) override;
    std::uint32_t node_symbol(std::uint32_t node) override;
    std::uint32_t callt_node_symbol(std::uint32_t sym) override;
    std::uint32_t gen_saddrsym(std::uint32_t code) override;
    std::uint32_t gen_rtlib(std::uint32_t index) override;
    std::uint32_t gen_calllab(std::uint32_t label, std::uint32_t address) override;

  private:
    ObjectConfig cfg_;
    std::uint8_t lib_variant_;
};

} // namespace q3v::lo
