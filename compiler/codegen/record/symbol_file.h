// The back end's view of the symbol file: the fields of a symbol record and its type record
// that the emitter and the allocators use, read through the shared record accessors.
#pragma once

#include "compiler/codegen/record/symbols.h"

#include <cstdint>
#include <unordered_map>

namespace q3v::cg {

class SymbolFile : public SymbolSource {
  public:
    const SymbolDecl* symbol_at(std::uint32_t pos) const override;
    const SymbolDecl* type_at(std::uint32_t pos) const override;
    // Forgets what was read (a new unit, or records rewritten).
    void reset();
    void changed() const override {
        syms_.clear();
        types_.clear();
    }

  private:
    mutable std::unordered_map<std::uint32_t, SymbolDecl> syms_, types_;
};

// Size in bytes of a scalar kind: char, unsigned char, bit 1; short to unsigned int and
// pointer 2; long to long double 4; any other kind 0.
std::uint32_t kind_size(std::uint32_t kind);

// Size in bytes of a type as far as the back end needs it before the generator's typesize:
// scalars, pointers, arrays of them, and the recorded size of structures and unions (the
// sizes the front end gives them).
std::uint32_t scalar_type_size(std::uint32_t type_pos);

} // namespace q3v::cg
