// Relocation entries: requested by the encoders and the constant-data writer in whatever
// terms they have, resolved to symbol-table indexes by writereloc before the object is
// assembled.
#pragma once

#include "formats/object_module.h"

#include <cstdint>
#include <vector>

namespace q3v::lo {

// Reference kinds of an entry waiting in its list.
enum RefKind : std::uint8_t {
    kRefIndex = 0,   // already a symbol-table index (or none)
    kRefSymbol = 1,  // compiler symbol
    kRefSaddr = 2,   // short-direct work-area code
    kRefConst = 3,   // node of a constant label
    kRefRtlib = 4,   // run-time routine (bit 15: standard library)
    kRefCallt = 5,   // compiler symbol of a callt function
    kRefCallf = 7,   // compiler symbol of a callf function
    kRefCodeLab = 8, // code label number
};

struct RelEntry {
    std::uint16_t type = 0;
    std::uint8_t kind = 0;
    std::uint32_t address = 0;
    std::uint32_t target = formats::kNoSymbol;
    std::uint32_t addend = 0;
    bool operator==(const RelEntry&) const = default;
};

// One relocation list with the section offset counter its positions count from.
struct RelList16 {
    std::vector<RelEntry> entries;
    std::uint32_t bytes() const { return std::uint32_t(entries.size() * 16); }
};

// What gen_reloc and writereloc ask of the rest of the writer.
class RelocEnv {
  public:
    virtual ~RelocEnv() = default;
    virtual std::uint8_t
    storage_class(std::uint32_t sym) const = 0; // low nibble of the storage byte
    virtual std::uint32_t sym_value(std::uint32_t sym) const = 0;
    virtual std::uint32_t symindex(std::uint32_t sym) = 0; // writes the symbol first when needed
    virtual std::uint32_t symbol_index_as_is(std::uint32_t sym) = 0; // record offset 36
    // The callt or callf label of a symbol (record offset 40): created when it has none.
    virtual std::uint32_t table_label(std::uint32_t sym, bool callt, std::uint32_t address) = 0;
    virtual std::uint32_t node_symbol(std::uint32_t node) = 0;      // constant-label node's index
    virtual std::uint32_t callt_node_symbol(std::uint32_t sym) = 0; // its callt node's index
    virtual std::uint32_t gen_saddrsym(std::uint32_t code) = 0;
    virtual std::uint32_t gen_rtlib(std::uint32_t index) = 0;
    virtual std::uint32_t gen_calllab(std::uint32_t label, std::uint32_t address) = 0;
    virtual void internal_error(const char* file, int line, const char* text) = 0;
};

// gen_reloc: an entry for action 0-11 at position + base (the list's section offset
// counter for the code lists, 0 for the data lists); callt and callf requests add their
// second entry. Work-area codes are normalised to the symbol of their first byte.
void gen_reloc(RelocEnv& env, RelList16& list, std::uint32_t base, int action,
               std::uint32_t position, std::uint32_t c, std::uint32_t d, std::uint16_t type);

// writereloc: resolves every entry of the list in place.
void writereloc(RelocEnv& env, RelList16& list);

// The resolved list in the object format's form.
std::vector<formats::Relocation> to_object(const RelList16& list);

} // namespace q3v::lo
