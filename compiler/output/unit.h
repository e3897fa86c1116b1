// The writer's surroundings for the encoder and the relocation resolver: the staging
// channels, the relocation lists of the code sections, the symbol table, the label table
// and chain, and the compiler symbols the unit refers to.
#pragma once

#include "compiler/output/encoder.h"
#include "compiler/output/labels.h"
#include "compiler/output/reloc.h"
#include "compiler/output/symbol_types.h"
#include "compiler/output/symtab.h"
#include "compiler/output/xcoff.h"

#include <array>
#include <functional>
#include <map>
#include <unordered_map>

namespace q3v::lo {

// What the symbol entry of a compiler symbol is made from: its $11 record and type record.
struct SymbolFacts {
    bool named = true;           // the record names the symbol (else a label number does)
    std::uint8_t cls = 0;        // class byte
    std::uint8_t storage_hi = 0; // storage word bits 8-15 (the view has the low byte)
    std::uint8_t block = 0;      // block byte
    bool initialised = false;    // an initialiser is recorded
    std::uint32_t label = 0;     // label number of a static local
    std::uint16_t address = 0;   // fixed address (storage bit 200H)
    std::uint8_t quals = 0;      // the type's qualifier byte (02H const)
    std::uint32_t type_attr = 0; // the type's flags word (offset 12)
    std::uint8_t type_extno = 0; // the type's byte 21
    std::uint32_t file = 0;      // the declaring file's index
    std::uint32_t line = 0;      // the declaration's line
};

// A compiler symbol as the writer keeps it: what the encoder reads, what its entry is made
// from, its symbol-table index once written, and its callt or callf table label.
struct UnitSymbol {
    SymbolView view;
    SymbolFacts facts{};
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
    RelList16 vcalt, vcnst, vrinit, vrinis; // the data sections' lists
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
    // The symbols of the label chain in their walks, then the external-memory port symbols;
    // before relocations are resolved.
    void write_chain_symbols();
    // gen_symbol: the entry of a compiler symbol, once; its index, or kNoIndex when it is
    // written already or has neither name nor label.
    std::uint32_t gen_symbol(std::uint32_t sym);
    // gen_extlabel: "__mm" and the port address for every external-memory port in use.
    void gen_extlabel();
    std::array<std::uint8_t, 512> extmemalloc{}; // FD00H-FEFFH: 1 when the port is used
    // By symbol-table index: the compiler label a static or label symbol is placed through
    // (the assembler source's debug block names it by that label).
    std::unordered_map<std::uint32_t, std::uint32_t> static_labels;
    FileGroup file_group; // the heading group's names
    // The compilation's source file (the last of the file chain, 0 while unknown).
    std::uint32_t source_file = 0;
    std::uint32_t funclno = 0;                        // the current function's first line - 1
    std::map<std::uint32_t, std::uint32_t> tag_index; // tag symbol -> its entry's index
    std::uint8_t direct_ass_flag = 1;                 // CCQ3V_DIRECTASSF
    // The type and derived words of a compiler symbol (none: both 0).
    std::function<TypeWord(std::uint32_t sym)> type_words;
    const ObjectConfig& config() const { return cfg_; }
    // A function from an include file is written without debug information.
    void set_debug_level(std::uint8_t level) { cfg_.debug_level = level; }
    // The section of the current code: @@CALF, the bank section or @@CODE.
    std::int16_t code_section() const;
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
