// The object's symbol table as the writer builds it: the file, module and section group
// that heads every object, and the work-area, run-time routine and code-label symbols
// that relocations resolve to, each created once.
#pragma once

#include "formats/object_module.h"
#include "compiler/output/labels.h"
#include "compiler/output/xcoff.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace q3v::lo {

inline constexpr std::uint16_t kNoIndex = 0xFFFF;

// A section record of $11 as the section symbols read it.
struct SectionRecordView {
    bool named = false;
    std::string name;
    std::uint32_t line = 0; // 0: a file-start record
    std::uint32_t next = 0;
};

struct FileGroup {
    std::string source;     // source path (common block 27137)
    std::string module;     // module name (27398)
    bool long_names = true; // long-name mode (29666)
    // The double-byte lead test of the block's kanji mode; null: single-byte text.
    int (*lead)(int byte) = nullptr;
    // The section record at a $11 position (nullopt: none there), and the internal-error
    // report of a damaged one; without a reader the sections have their base names only.
    std::function<std::optional<SectionRecordView>(std::uint32_t pos)> section_record = {};
    std::function<void(const char* text)> internal_error = {};
};

// The module name cut to 8 bytes, never inside a double-byte character.
std::string module_symbol_name(const std::string& name, int (*lead)(int));

class SymbolTable {
  public:
    SymbolTable();
    std::uint32_t symidx() const { return std::uint32_t(entries_.size()); }
    const std::vector<formats::SymbolEntry>& entries() const { return entries_; }
    std::vector<formats::SymbolEntry>& entries() { return entries_; }

    // The heading group, once per object; every appender runs it first. Outside the -ZF
    // mode each vector gets a chain node for its "_@vect" symbol.
    void gen_filename(const ObjectConfig& cfg, const SectionTable& tab, const FileGroup& fg,
                      const std::vector<VectorSlot>& vectors, const std::vector<FtblSlot>& ftbl,
                      LabelChain* chain = nullptr);
    // The ".file" entry's value: the index of the first global entry (the next one).
    void first_global();
    std::uint32_t gsympos() const { return gsympos_; } // where the file entry's count starts
    bool group_written() const { return fputflag_; }
    std::uint32_t sx_code() const { return sx_code_; }

    std::uint32_t put_symentry(formats::SymbolEntry e);
    std::uint32_t gen_saddrsym(std::uint32_t code);
    std::uint32_t gen_rtlib(std::uint32_t index, std::uint8_t lib_variant);
    std::uint32_t gen_calllab(std::uint32_t label, std::uint32_t address);
    // Index of a work-area symbol's table slot for a code.
    static std::uint32_t saddr_index(std::uint32_t code);
    static std::uint32_t saddr_value(std::uint32_t code);

  private:
    // The symbol of a data section, then one more for every name its section records gave
    // it in the source (each name once in a row).
    void gen_sectname2(const SecInfo& entry, SecNumber number, const FileGroup& fg);
    std::vector<formats::SymbolEntry> entries_;
    bool fputflag_ = false;
    std::uint32_t sx_code_ = 0;
    std::uint32_t gsympos_ = 0;
    std::array<std::uint16_t, 150> saddrndx_;
    std::array<std::uint16_t, 282> rtlibndx_;
    std::array<std::uint16_t, 30> stdlibndx_;
};

} // namespace q3v::lo
