// The program's local atom table: file names of title lines as 16-bit numbers with a count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

class AtomTable {
  public:
    // 0 for an empty name or a full table.
    uint16_t AddAtom(std::string_view name);
    // Lowers the count; the name goes when it reaches 0.
    void DeleteAtom(uint16_t atom);
    // Empty for an unknown atom.
    std::string GetAtomName(uint16_t atom) const;
    int LiveAtoms() const;

  private:
    struct Entry {
        std::string name;
        int count = 0;
    };
    std::vector<Entry> entries_; // atom n at index n - 0xC000
};

AtomTable& LocalAtoms();

} // namespace q3v::ide
