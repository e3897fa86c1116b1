// What the back end reads of the front end's symbol and type records, behind one small
// interface, and an in-memory table that serves fixtures, tests and the records tool.
#pragma once

#include "compiler/codegen/record/text_form.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace q3v::cg {

// The fields of a symbol record (and its type record) that the emitter and the allocators
// use, by symbol position; null for a position without a symbol.
class SymbolSource {
  public:
    virtual ~SymbolSource() = default;
    virtual const SymbolDecl* symbol_at(std::uint32_t pos) const = 0;
    // The type fields of the type record at a type position.
    virtual const SymbolDecl* type_at(std::uint32_t pos) const = 0;
    // Records were rewritten: facts read before may be stale.
    virtual void changed() const {}
};

// Storage-word bits and classes the back end tests.
inline constexpr std::uint16_t kStorageClassMask = 0x0F;
inline constexpr std::uint16_t kStorageAuto = 2;
inline constexpr std::uint16_t kStorageParam = 4;
inline constexpr std::uint16_t kStorageRegister = 0x10;
inline constexpr std::uint16_t kStorageShort = 0x20;
inline constexpr std::uint16_t kStorageFixed = 0x200;
inline constexpr std::uint8_t kQualVolatile = 0x01;

// Symbols and texts kept in memory; positions are laid out as in $11 (a symbol record
// spans 14 words and its type record 6 words after it, a text its length with the NUL,
// rounded up to words).
class MemorySymbols : public TextBinder, public TextNames, public SymbolSource {
  public:
    std::uint32_t declare(const SymbolDecl& sym) override;
    std::uint32_t symbol(std::string_view name) const override;
    std::uint32_t text(std::string_view text) override;
    std::string symbol_name(std::uint32_t pos) const override;
    std::optional<std::string> text_at(std::uint32_t pos) const override;
    const SymbolDecl* symbol_at(std::uint32_t pos) const override;
    const SymbolDecl* type_at(std::uint32_t pos) const override;
    static std::uint32_t type_position(std::uint32_t sym_pos) { return sym_pos + kSymWords; }

    static constexpr std::uint32_t kSymWords = 14;

  private:
    std::uint32_t next_ = 1;
    std::map<std::uint32_t, SymbolDecl> syms_;
    std::map<std::uint32_t, std::string> texts_;
};

} // namespace q3v::cg
