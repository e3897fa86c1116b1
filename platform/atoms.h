// The process's atom table: short numbers for texts (file names kept on document lines).
// Atoms compare their texts exactly and have no length limit; numbers run from 0xC000 up,
// so the table holds 16,383 texts and a full table answers 0. Each add counts a reference,
// each delete drops one. Thread-safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

using Atom = uint16_t;
inline constexpr Atom kFirstAtom = 0xC000;
inline constexpr size_t kAtomCapacity = 16383;

class AtomTable {
public:
    // The atom of the text (a new one, or the existing one with one more reference); 0 for
    // an empty text or a full table.
    Atom add(std::string_view text);
    // The atom of the text, 0 when it has none.
    Atom find(std::string_view text) const;
    std::optional<std::string> name(Atom atom) const;
    // Drops one reference; the atom is freed with its last one. False for an unknown atom.
    bool remove(Atom atom);
    size_t size() const;

    // The process-wide table.
    static AtomTable& local();

    AtomTable();
    ~AtomTable();
    AtomTable(const AtomTable&) = delete;
    AtomTable& operator=(const AtomTable&) = delete;

private:
    struct Impl;
    Impl* impl_;
};

} // namespace q3v::platform
