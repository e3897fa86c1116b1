/*
 * Gives texts 16-bit numbers and counts their references, with one mutex guarding a table's whole
 * state. add looks the text up first, then takes a freed slot, and grows the vector last; remove
 * frees a slot with its last reference. A number can therefore stand for a different text once its
 * references are gone.
 */
#include "platform/atoms.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace q3v::platform {

struct AtomTable::Impl {
    // With refs at 0 the slot is free: it is listed in free_slots and has no entry in by_text.
    struct Slot {
        std::string text;
        unsigned refs = 0;
    };
    mutable std::mutex lock;
    std::vector<Slot> slots; // slot i is atom kFirstAtom + i
    std::vector<size_t> free_slots;
    std::unordered_map<std::string, size_t> by_text;
};

AtomTable::AtomTable() : impl_(new Impl) {}
AtomTable::~AtomTable() {
    delete impl_;
}

AtomTable& AtomTable::local() {
    static AtomTable table;
    return table;
}

Atom AtomTable::add(std::string_view text) {
    if (text.empty()) return 0;
    std::lock_guard guard(impl_->lock);
    if (auto it = impl_->by_text.find(std::string(text)); it != impl_->by_text.end()) {
        ++impl_->slots[it->second].refs;
        return Atom(kFirstAtom + it->second);
    }
    size_t slot;
    if (!impl_->free_slots.empty()) {
        slot = impl_->free_slots.back();
        impl_->free_slots.pop_back();
    } else {
        // The highest slot index is 16382, which gives atom 0xC000 + 16382 = 0xFFFE and still fits
        // 16 bits.
        if (impl_->slots.size() >= kAtomCapacity) return 0;
        slot = impl_->slots.size();
        impl_->slots.emplace_back();
    }
    impl_->slots[slot] = {std::string(text), 1};
    impl_->by_text.emplace(std::string(text), slot);
    return Atom(kFirstAtom + slot);
}

Atom AtomTable::find(std::string_view text) const {
    std::lock_guard guard(impl_->lock);
    auto it = impl_->by_text.find(std::string(text));
    return it == impl_->by_text.end() ? 0 : Atom(kFirstAtom + it->second);
}

std::optional<std::string> AtomTable::name(Atom atom) const {
    std::lock_guard guard(impl_->lock);
    if (atom < kFirstAtom) return std::nullopt;
    const size_t slot = atom - kFirstAtom;
    if (slot >= impl_->slots.size() || impl_->slots[slot].refs == 0) return std::nullopt;
    return impl_->slots[slot].text;
}

bool AtomTable::remove(Atom atom) {
    std::lock_guard guard(impl_->lock);
    if (atom < kFirstAtom) return false;
    const size_t slot = atom - kFirstAtom;
    if (slot >= impl_->slots.size() || impl_->slots[slot].refs == 0) return false;
    if (--impl_->slots[slot].refs == 0) {
        // Erased first, because the key is the text that the next line clears.
        impl_->by_text.erase(impl_->slots[slot].text);
        impl_->slots[slot].text.clear();
        impl_->free_slots.push_back(slot);
    }
    return true;
}

size_t AtomTable::size() const {
    std::lock_guard guard(impl_->lock);
    return impl_->by_text.size();
}

} // namespace q3v::platform
