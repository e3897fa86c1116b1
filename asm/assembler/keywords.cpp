/*
 * Builds the hash indexes that tell whether an upper-cased name is an instruction, a reserved word
 * or a device register. KeywordTable and SfrTable first sort their records, then fill a slot array
 * with positions in the sorted vectors; ReservedNames is built from both and points into them. In
 * all three indexes a zero hash marks an empty slot, which ends a probe, and collisions move on to
 * the next slot, wrapping by the mask. Entries are entered only during construction and none is
 * removed, so a probe may stop at the first gap.
 */
#include "asm/assembler/keywords.h"

#include "asm/assembler/diagnostics.h"

#include <algorithm>

namespace q3v::asm_ {

// Changes ASCII letters only, whatever the locale; bytes from 0x80 up pass through.
std::string to_upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

namespace {
// Stability matters: equal names keep their input order, which decides the one a lookup finds.
template <class T> void sort_by_name(std::vector<T>& v) {
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.name < b.name; });
}

// Power-of-two slot count at most half full.
size_t slot_count(size_t names) {
    // 8 names still fit 16 slots, 9 need 32. The spare slots guarantee that a probe for an absent
    // name ends.
    size_t n = 16;
    while (n < names * 2)
        n *= 2;
    return n;
}

} // namespace

KeywordTable::KeywordTable(std::vector<Keyword> instructions, std::vector<Keyword> reserved)
    : ins_(std::move(instructions)), rsv_(std::move(reserved)) {
    // Sorting must come before the indexing below, since slots store positions in the sorted
    // vectors.
    sort_by_name(ins_);
    sort_by_name(rsv_);
    slots_.resize(slot_count(ins_.size() + rsv_.size()));
    size_t mask = slots_.size() - 1;
    // Of equal names the first in sorted order is the one found.
    // Names longer than a key are never looked up (no keyword is that long).
    auto enter = [&](const std::string& name, int32_t index, bool ins) {
        ShortKey key;
        if (!make_short_key(name, key)) return;
        uint32_t h = key_hash(key);
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.hash == 0) {
                s.hash = h;
                s.key = key;
                (ins ? s.ins : s.rsv) = index;
                return;
            }
            if (s.hash != h || !(s.key == key)) continue;
            int32_t& slot = ins ? s.ins : s.rsv;
            // Reached when the name already has a slot: a reserved "AND" joins the instruction
            // "AND" there, while a second instruction "AND" changes nothing.
            if (slot < 0) slot = index;
            return;
        }
    };
    for (size_t i = 0; i < ins_.size(); ++i)
        enter(ins_[i].name, static_cast<int32_t>(i), true);
    for (size_t i = 0; i < rsv_.size(); ++i)
        enter(rsv_[i].name, static_cast<int32_t>(i), false);
}

// Expects upper case and does not fold: "and" misses "AND". Unlike lookup, it applies no
// kMaxLength limit, so a 12-character reserved word can be found here.
const KeywordTable::Slot* KeywordTable::probe_upper(std::string_view upper) const {
    ShortKey key;
    if (!make_short_key(upper, key)) return nullptr;
    return probe(key, key_hash(key));
}

const Keyword* KeywordTable::find_reserved(std::string_view upper) const {
    const Slot* s = probe_upper(upper);
    return s && s->rsv >= 0 ? &rsv_[s->rsv] : nullptr;
}

const Keyword* KeywordTable::find_instruction(std::string_view upper) const {
    const Slot* s = probe_upper(upper);
    return s && s->ins >= 0 ? &ins_[s->ins] : nullptr;
}

const Keyword* KeywordTable::lookup(std::string_view name, bool& instruction_found) const {
    if (name.size() > kMaxLength) return nullptr;
    ShortKey key;
    upper_short_key(name, key);
    return lookup_key(key, name.size(), key_hash(key), instruction_found);
}

SfrTable::SfrTable(std::vector<Sfr> records) {
    // Hidden records are dropped before indexing, so they count neither in size() nor in the
    // numbers of index_of.
    for (Sfr& s : records)
        if (!(s.flags & kHiddenFlags)) sfrs_.push_back(std::move(s));
    sort_by_name(sfrs_);
    slots_.resize(slot_count(sfrs_.size()));
    size_t mask = slots_.size() - 1;
    for (size_t k = 0; k < sfrs_.size(); ++k) {
        const std::string& name = sfrs_[k].name;
        ShortKey key;
        if (!make_short_key(name, key)) continue; // the device file allows no longer name
        uint32_t h = key_hash(key);
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.hash == 0) {
                s = {h, static_cast<int32_t>(k), key};
                break;
            }
            if (s.hash == h && s.key == key) break; // the first one stays
        }
    }
}

const Sfr* SfrTable::lookup(std::string_view name, Diagnostics* diag) const {
    if (name.size() > kMaxLength) return nullptr;
    ShortKey key;
    upper_short_key(name, key);
    return lookup_key(key, key_hash(key), diag);
}

const Sfr* SfrTable::lookup_key(const ShortKey& key, uint32_t h, Diagnostics* diag) const {
    // A default-constructed table has no slots; without this test the mask would wrap around and
    // the probe would read out of bounds.
    if (slots_.empty()) return nullptr;
    size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.hash == 0) return nullptr;
        if (s.hash != h || !(s.key == key)) continue;
        const Sfr& r = sfrs_[s.index];
        if ((r.flags & kReservedFlag) && diag) diag->error(Msg::E2411, r.name);
        return &r;
    }
}

// Entries keep addresses of records inside both tables, so the tables' records must outlive this
// index and stay in place.
ReservedNames::ReservedNames(const KeywordTable& keywords, const SfrTable& sfrs) {
    entries_.assign(slot_count(keywords.size() + sfrs.size()), Entry{});
    mask_ = entries_.size() - 1;
    for (const Keyword& k : keywords.instructions())
        if (k.name.size() <= KeywordTable::kMaxLength) {
            Entry& e = enter(k.name);
            if (!e.instruction) e.instruction = &k;
        }
    for (const Keyword& k : keywords.reserved())
        if (k.name.size() <= KeywordTable::kMaxLength) {
            Entry& e = enter(k.name);
            if (!e.reserved) e.reserved = &k;
        }
    for (uint32_t i = 0; i < sfrs.size(); ++i) {
        const Sfr& r = sfrs.at(i);
        if (r.name.size() > ShortKey::kMax) continue; // the device file allows no longer name
        Entry& e = enter(r.name);
        if (!e.sfr) e.sfr = &r;
    }
}

// Finds the entry of a name or claims an empty one, leaving its pointers for the constructor to
// set. The result of make_short_key is not checked, so callers must filter out names too long for
// a key.
ReservedNames::Entry& ReservedNames::enter(std::string_view name) {
    ShortKey key;
    make_short_key(name, key);
    // Must be the hash that callers pass to find: name_hash, not the key_hash of the two tables.
    const uint32_t h = name_hash(key, name.size());
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
        Entry& e = entries_[i];
        if (e.hash == 0) {
            e.key = key;
            e.hash = h;
        }
        // A slot just claimed matches here at once, so new and known names return the same way.
        if (e.hash == h && e.key == key) return e;
    }
}

} // namespace q3v::asm_
