/*
 * Maps names to 16-bit atoms by their place in a vector and counts the uses of each. Adding a
 * known name raises its count, and deleting lowers it until the slot is free for another name.
 * Slots are reused but not erased, since removing one would renumber the atoms after it.
 */
#include "ide/editor/atom_table.h"

namespace q3v::ide {

namespace {
constexpr uint16_t kFirstAtom = 0xC000;
// 0x4000 entries: the last index, 0x3FFF, gives atom 0xFFFF, the largest that fits 16 bits.
constexpr size_t kMaxAtoms = 0x10000 - kFirstAtom;

// Case is ignored for A to Z only; other bytes must match exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
} // namespace

uint16_t AtomTable::AddAtom(std::string_view name) {
    if (name.empty()) return 0;
    size_t freeSlot = entries_.size();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].count > 0 && sameName(entries_[i].name, name)) {
            ++entries_[i].count;
            return uint16_t(kFirstAtom + i);
        }
        // The first free slot is only noted: the name may still live further on, and must not get
        // two atoms.
        if (entries_[i].count == 0 && freeSlot == entries_.size()) freeSlot = i;
    }
    if (freeSlot == entries_.size()) {
        if (entries_.size() >= kMaxAtoms) return 0;
        entries_.emplace_back();
    }
    entries_[freeSlot] = {std::string(name), 1};
    return uint16_t(kFirstAtom + freeSlot);
}

void AtomTable::DeleteAtom(uint16_t atom) {
    if (atom < kFirstAtom) return;
    const size_t i = atom - kFirstAtom;
    if (i < entries_.size() && entries_[i].count > 0 && --entries_[i].count == 0)
        entries_[i].name.clear();
}

std::string AtomTable::GetAtomName(uint16_t atom) const {
    if (atom < kFirstAtom) return {};
    const size_t i = atom - kFirstAtom;
    return i < entries_.size() && entries_[i].count > 0 ? entries_[i].name : std::string();
}

int AtomTable::LiveAtoms() const {
    int n = 0;
    for (const auto& e : entries_) n += e.count > 0;
    return n;
}

AtomTable& LocalAtoms() {
    static AtomTable table;
    return table;
}

} // namespace q3v::ide
