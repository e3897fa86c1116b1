// Pass 1 of the list converter: the object module and the load module read and checked, the
// symbols of this module gathered from both, and each object section tied to its place in
// the load module.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/object_module.h"
#include "asm/utilities/listconv/messages.h"

namespace q3v::listconv {

// An object section and where the linker put it.
struct SectionPlace {
    std::string name;
    uint32_t flags = 0;                       // the object section's flags
    uint32_t base = 0;                        // absolute start in the load module
    const formats::Section* placed = nullptr; // the load-module section it lies in

    bool absolute() const { return (flags & formats::kSectionFixed) != 0; }
    bool bit() const { return (flags & formats::kSectionTypeMask) == formats::kSectionBit; }
};

struct SymbolValue {
    uint32_t value = 0;
    bool bit = false; // lies in a bit section: byte address and bit number
};

class Program {
  public:
    formats::ObjectModule object;
    formats::ObjectModule load;
    std::vector<SectionPlace> sections;

    // The object section of a name (exact, else without regard to case); nullptr when none.
    const SectionPlace* section(std::string_view name) const;
    // A symbol's value: the load module's table first, then the object's.
    std::optional<SymbolValue> symbol(std::string_view name) const;
    // Up to `want` bytes of the load module at `address` of the section; the count got.
    size_t bytes_at(const SectionPlace& s, uint32_t address, size_t want, uint8_t* out) const;

    std::unordered_map<std::string, SymbolValue> object_symbols;
    std::unordered_map<std::string, SymbolValue> load_symbols;
};

// Reads and checks the two modules (F6101-F6104, F6108). `object_bytes` and `load_bytes` are
// the files' contents.
void read_modules(std::span<const uint8_t> object_bytes, const std::string& object_name,
                  std::span<const uint8_t> load_bytes, const std::string& load_name, Program& out,
                  Reporter& rep);

// Pass 1: symbol tables and section places (F6105); one progress dot per section matched.
void match_sections(Program& p, Reporter& rep);

} // namespace q3v::listconv
