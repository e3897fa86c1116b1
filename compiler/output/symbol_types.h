// The type and derived-type words of a symbol entry, made from the symbol's type records in
// $11: the base type, up to eight pointer, function and array levels, the memory or
// function attribute, and the array dimensions of the debug aux entry.
#pragma once

#include "compiler/core/pass_records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace q3v::lo {

// The symbol file as the walk reads and writes it.
class SymbolFile {
  public:
    virtual ~SymbolFile() = default;
    virtual bool has(std::uint32_t pos, std::uint32_t bytes) const = 0;
    virtual void read(std::uint32_t pos, void* out, std::uint32_t bytes) const = 0;
    virtual void write(std::uint32_t pos, const void* in, std::uint32_t bytes) = 0;
    virtual std::string text(std::uint32_t pos) const = 0;

    template <class Rec> Rec load(std::uint32_t pos) const {
        Rec r;
        if (pos != 0 && has(pos, Rec::kSize)) read(pos, r.data(), Rec::kSize);
        return r;
    }
    template <class Rec> void store(std::uint32_t pos, const Rec& r) {
        if (pos != 0 && has(pos, Rec::kSize)) write(pos, r.data(), Rec::kSize);
    }
};

// $11 in its record slot.
class SlotSymbols : public SymbolFile {
  public:
    explicit SlotSymbols(int slot) : slot_(slot) {}
    bool has(std::uint32_t pos, std::uint32_t bytes) const override;
    void read(std::uint32_t pos, void* out, std::uint32_t bytes) const override;
    void write(std::uint32_t pos, const void* in, std::uint32_t bytes) override;
    std::string text(std::uint32_t pos) const override;

  private:
    int slot_;
};

struct TypeWord {
    std::uint16_t type = 0;    // base type and attribute bits
    std::uint16_t derived = 0; // two bits per level, the outermost in bits 0-1
    bool bit = false;          // a bit variable
    bool function = false;     // the outermost level is a function
    std::array<std::uint16_t, 4> dims{};
    int ndims = 0;
    std::uint32_t size = 0;    // bytes of the symbol's type
    std::uint32_t tag = 0;     // the tag symbol of a structure, union or enumeration base
    bool known_array = false;  // an array level of known size
    bool unknown_size = false; // the outermost level is an array of unknown size
    bool array() const {
        for (int l = 0; l < 8; ++l)
            if (((derived >> (2 * l)) & 3) == 3) return true;
        return false;
    }
};

// The words of a symbol's type; unknown_inner_array is called for each array level whose
// element is an array of unknown size.
TypeWord type_word(const SymbolFile& f, std::uint32_t sym, bool static_model,
                   const std::function<void()>& unknown_inner_array);

// The interrupt-attribute word of a function's debug aux entry, from its type's flags word
// (and its first vector record: an interrupt function on a stack of its own).
std::uint16_t interrupt_attributes(const SymbolFile& f, const core::TypRec& type,
                                   bool static_model);

} // namespace q3v::lo
