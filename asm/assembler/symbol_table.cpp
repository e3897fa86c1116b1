/*
 * Turns a name into a key under the run's rules, hashes it and probes an open-addressed slot array
 * whose entries carry creation numbers; the number leads to a symbol in a pool chunk. Entering
 * goes through probe, which may grow the slots before it picks the empty one that add then fills.
 * Symbols never move, so pointers to them survive growth, and the creation list threads through
 * them for the sweeps at the pass boundaries.
 */
#include "asm/assembler/symbol_table.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/memory_pool.h"
#include "asm/assembler/string_pool.h"

#include <cstring>
#include <new>

namespace q3v::asm_ {

// With 4096 slots the mask is 4095 and the first growth comes once 3072 symbols exist.
SymbolTable::SymbolTable(MemoryPool& pool, StringPool& strings, Diagnostics& diag)
    : pool_(pool), strings_(strings), diag_(diag), slots_(kInitialSlots), mask_(kInitialSlots - 1),
      grow_at_(kInitialSlots / 4 * 3) {}

SymbolTable::~SymbolTable() = default;

// Only later keys follow the new rules; symbols already entered keep the key and hash they were
// made with.
void SymbolTable::set_rules(bool fold_case, bool long_names) {
    fold_ = fold_case;
    long_ = long_names;
}

void SymbolTable::grow() {
    std::vector<Slot> bigger(slots_.size() * 2);
    const size_t mask = bigger.size() - 1;
    for (const Slot& old : slots_) {
        if (!old.sequence) continue;
        size_t i = old.hash & mask;
        // The entries are already distinct symbols, so no names are compared. The doubled table
        // starts 3/8 full (3072 of 8192 at first), so an empty slot is always met.
        while (bigger[i].sequence)
            i = (i + 1) & mask;
        bigger[i] = old;
    }
    slots_.swap(bigger);
    mask_ = mask;
    grow_at_ = static_cast<uint32_t>(slots_.size() / 4 * 3);
}

// The result may view either the caller's text or `buf`, so both must outlive it.
std::string_view SymbolTable::key_of(std::string_view name, char (&buf)[kLongName]) const {
    // Tested before the cut below, which loses the full length; plain lookups warn as well.
    if (!fold_ && long_ && name.size() > kLongName && pass_ == 1) diag_.warning(Msg::W2716);
    std::string_view key = name.substr(0, long_ ? kLongName : kShortName);
    if (!fold_) return key;
    size_t i = 0;
    while (i < key.size() && !(key[i] >= 'a' && key[i] <= 'z'))
        ++i;
    if (i == key.size()) return key;
    // The cut to at most kLongName characters is what makes the key fit `buf`.
    std::memcpy(buf, key.data(), key.size());
    for (; i < key.size(); ++i)
        if (buf[i] >= 'a' && buf[i] <= 'z') buf[i] = static_cast<char>(buf[i] - 'a' + 'A');
    return {buf, key.size()};
}

std::string SymbolTable::prepare(std::string_view name) const {
    char buf[kLongName];
    return std::string(key_of(name, buf));
}

std::string_view SymbolTable::name(const Symbol& s) const {
    if (s.inline_name[0]) return s.inline_name;
    return strings_.get(s.pool_offset);
}

bool SymbolTable::same_name(const Symbol& s, std::string_view key, uint32_t h) const {
    if (s.hash != h) return false;
    // A short name is inline, zero-padded: compared as one word with the key's bytes.
    if (key.size() <= kShortName && s.inline_name[0]) {
        uint64_t mine, lo, hi;
        std::memcpy(&mine, s.inline_name, 8);
        load_short(key.data(), key.size(), lo, hi);
        return mine == lo && s.inline_name[8] == '\0';
    }
    // Reached when the key is long or the symbol's name is pooled.
    return name(s) == key;
}

Symbol* SymbolTable::find(std::string_view name) const {
    char buf[kLongName];
    std::string_view key = key_of(name, buf);
    return find_key(key, hash(key));
}

Symbol* SymbolTable::find_key(std::string_view key, uint32_t h) const {
    return lookup(h, [&](const Symbol& s) { return same_name(s, key, h); }).first;
}

Symbol* SymbolTable::find_macro_upper(const ShortKey& key, size_t size, uint32_t h) const {
    return defined_macro(lookup(h, [&](const Symbol& s) { return same_key(s, key, size); }).first);
}

Symbol* SymbolTable::find_macro(std::string_view name) const {
    char buf[kLongName];
    std::string_view key = key_of(name, buf);
    // In pass 2 a macro is found only after it has been marked defined in that pass; its kind from
    // pass 1 is not enough.
    return defined_macro(find_key(key, hash(key)));
}

Symbol* SymbolTable::add_upper(size_t i, const ShortKey& key, size_t size, uint32_t h) {
    Symbol* s = add(i, h, false);
    const std::string_view name(key.c, size);
    if (size <= kShortName)
        std::memcpy(s->inline_name, key.c, 8); // zero past the name
    else
        s->pool_offset = strings_.add(name);
    note_debug_name(*s, name);
    return s;
}

std::pair<Symbol*, bool> SymbolTable::enter_key(std::string_view key, bool unindexed, uint32_t h) {
    // The slot index is good only until the next entry or growth, so add must use it at once.
    const auto [found, i] = probe(h, [&](const Symbol& s) { return same_name(s, key, h); });
    // `unindexed` has no effect on a symbol that already exists.
    if (found) return {found, true};
    Symbol* s = add(i, h, unindexed);
    if (key.size() <= kShortName) {
        std::memcpy(s->inline_name, key.data(), key.size());
        // For a name of 8 characters this is the ninth and last byte of the array.
        s->inline_name[key.size()] = '\0';
    } else {
        s->pool_offset = strings_.add(key);
    }
    note_debug_name(*s, key);
    return {s, false};
}

Symbol* SymbolTable::add(size_t i, uint32_t h, bool unindexed) {
    if (chunk_left_ == 0) {
        // Each symbol is value-initialized as it is taken: no zero-fill of the chunk.
        chunk_ = static_cast<Symbol*>(
            pool_.permanent_allocate(sizeof(Symbol) * kSymbolsPerChunk, false));
        chunk_left_ = kSymbolsPerChunk;
        // by_sequence works by position alone: number 513 is index 0 of the second chunk. Chunks
        // must therefore be listed in order and by their start, before chunk_ moves on.
        chunks_.push_back(chunk_);
    }
    Symbol* s = new (chunk_++) Symbol{};
    --chunk_left_;
    s->object_index = unindexed ? 0xFFFFFFFFu : 0;
    s->sequence = ++count_;
    s->hash = h;
    slots_[i] = {h, s->sequence};
    (last_ ? last_->next_created : first_) = s;
    last_ = s;
    return s;
}

void SymbolTable::note_debug_name(Symbol& s, std::string_view key) const {
    if (compiler_debug_ && key.size() >= 4 &&
        (key.substr(0, 4) == "??ee" || key.substr(0, 4) == "??EE"))
        s.flags = 3;
}

std::pair<Symbol*, bool> SymbolTable::find_or_enter(std::string_view name) {
    char buf[kLongName];
    return enter_key(key_of(name, buf), false);
}

std::pair<Symbol*, bool> SymbolTable::find_or_enter_unindexed(std::string_view name) {
    char buf[kLongName];
    return enter_key(key_of(name, buf), true);
}

// While folding is on, a name entered here with lower-case letters is not reached by find, whose
// key is upper-cased.
std::pair<Symbol*, bool> SymbolTable::find_or_enter_exact(std::string_view name) {
    return enter_key(name, false);
}

void SymbolTable::set_value(Symbol& s, uint16_t value) {
    // Compared before the store: going from 10 to 11 is reported, and setting 11 again is then
    // silent.
    if (pass_ == 2 && s.kind() != kSetSymbol && s.value != value) diag_.error(Msg::E2410);
    s.value = value;
    mark_defined(s);
}

void SymbolTable::set_kind(Symbol& s, uint8_t kind) {
    // The public, external and pass-2 marks survive a change of kind.
    s.attribute = static_cast<uint16_t>((s.attribute & ~kKindMask) | (kind & kKindMask));
}

uint32_t SymbolTable::object_value(const Symbol& s, uint32_t segment_start) const {
    if (s.is_external()) return 0;
    switch (s.kind()) {
    case kNumber:
    case kSetSymbol:
    case kLabel:
    case kSfrAlias:
    case kSfrpAlias:
        return s.value;
    case kSegmentName:
        return segment_start;
    case kBitRegister: {
        // 128 and 129 become 0 and 1, so value 129 with bit 3 gives 0x30001.
        uint32_t v = (s.value == 128 || s.value == 129) ? (s.value & 0xF) : s.value;
        return (uint32_t{s.value2} << 16) | v;
    }
    case kBitAddress:
    case kBitSfr:
    case kBitMemory:
    case kBitSegment:
        return (uint32_t{s.value2} << 16) | s.value;
    default:
        return 0;
    }
}

void SymbolTable::set_aside(Symbol& s) {
    set_kind(s, kUndefined);
    s.segment = kSegNone;
    // note_use clears the flags only when they equal exactly this pair. Entering the name does
    // that through probe; find does not.
    s.flags = kFlagNotWritten | kFlagSetAside;
}

void SymbolTable::check_count() {
    if (count_ >= 65536) diag_.report(Severity::Error, Msg::F2108);
}

void SymbolTable::end_pass2() {
    for (Symbol* s = first_; s; s = s->next_created)
        if (s->is_public() && s->segment == kSegNone && s->kind() == kUndefined)
            s->attribute &= ~kAttrPublic;
}

void SymbolTable::begin_pass2() {
    // Kinds and values stay, since set_value compares pass 2 against them.
    for (Symbol* s = first_; s; s = s->next_created)
        s->attribute &= ~kAttrDefinedPass2;
}

} // namespace q3v::asm_
