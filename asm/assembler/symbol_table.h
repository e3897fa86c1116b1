// One symbol table for the whole run: hashed lookup with the run's name rules (case folding,
// significant length), the creation list the object writer follows, the per-pass "defined"
// test and the phase check of values.
#pragma once

#include "asm/assembler/name_hash.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q3v::asm_ {

class Diagnostics;
class MemoryPool;
class StringPool;

enum SymbolKind : uint8_t {
    kUndefined = 0, // also external names
    kNumber = 1,    // EQU; with kAttrAddress an address
    kSetSymbol = 2,
    kSegmentName = 3,
    kMacroName = 5,
    kLabel = 6,
    kSfrAlias = 7,
    kSfrpAlias = 8,
    kModuleName = 9,
    kBitAddress = 16, // address.bit
    kBitRegister = 17,
    kBitSfr = 18,
    kBitMemory = 19,
    kBitSegment = 21,
};

inline constexpr uint16_t kKindMask = 0x1F;
inline constexpr uint16_t kAttrPublic = 0x20;
inline constexpr uint16_t kAttrExternal = 0x40;
inline constexpr uint16_t kAttrBitValued = 0x80;
inline constexpr uint16_t kAttrAddress = 0x100;
inline constexpr uint16_t kAttrDefinedPass2 = 0x8000;

// Flag bits: 0 never written; the set-aside mark is on a module name that NAME replaced, which
// stays out of the object until the source itself names the symbol.
inline constexpr uint8_t kFlagNotWritten = 0x01;
inline constexpr uint8_t kFlagSetAside = 0x04;

inline constexpr uint16_t kSegNone = 0;
inline constexpr uint16_t kSegAbsolute = 0xFFFF;
inline constexpr uint16_t kSegModule = 0xFFFE;

struct Symbol {
    char inline_name[9]; // names of up to 8 characters; empty when the name is in the pool
    uint8_t flags;       // bit 0: never written to the object module; 3: compiler debug
    uint16_t line;
    uint32_t pool_offset;
    uint16_t segment;
    uint16_t attribute;
    uint16_t value;
    uint16_t value2; // bit number of a bit symbol
    uint32_t tie;    // the segment table's latest label tie of the symbol, counted from 1
    uint32_t object_index;
    uint32_t sequence;
    uint32_t hash; // name_hash of the key
    Symbol* next_created;
    void* extra; // kind-specific record (macro record, segment record) of the users
    uint64_t spare;

    uint8_t kind() const { return attribute & kKindMask; }
    bool is_external() const { return attribute & kAttrExternal; }
    bool is_public() const { return attribute & kAttrPublic; }
    bool is_bit_kind() const { return kind() >= 16; }
};
static_assert(sizeof(Symbol) == 64, "a symbol fills one cache line");

class SymbolTable {
  public:
    static constexpr size_t kInitialSlots = 4096; // a power of two; doubles at 3/4 full
    static constexpr size_t kLongName = 256;
    static constexpr size_t kShortName = 8;

    SymbolTable(MemoryPool& pool, StringPool& strings, Diagnostics& diag);
    ~SymbolTable();

    // Name rules of the run: fold names to upper case (default), 256 or 8 significant chars.
    void set_rules(bool fold_case, bool long_names);
    bool folds_case() const { return fold_; }
    void set_pass(int pass) { pass_ = pass; }
    int pass() const { return pass_; }
    // Names beginning with "??ee" get flags 3 while compiler debug lines are in force.
    void set_compiler_debug(bool on) { compiler_debug_ = on; }

    static uint32_t hash(std::string_view key) { return name_hash(key.data(), key.size()); }
    // The key of a name under the run's rules (W2716 in pass 1 for an over-long kept name).
    std::string prepare(std::string_view name) const;

    // Returns the symbol and whether it existed before.
    std::pair<Symbol*, bool> find_or_enter(std::string_view name);
    // As find_or_enter; a new record gets object index -1.
    std::pair<Symbol*, bool> find_or_enter_unindexed(std::string_view name);
    // The name is taken exactly as given.
    std::pair<Symbol*, bool> find_or_enter_exact(std::string_view name);
    // True when a name upper-cased (upper_short_key) is its own key: names are
    // folded and it is within the significant length.
    bool upper_is_key(size_t size) const {
        return fold_ && size <= (long_ ? kLongName : kShortName);
    }
    // find_or_enter and find_macro for such a name of at most ShortKey::kMax bytes, upper-cased
    // into `key` (`size` bytes, zero past them), with its name_hash(key, size).
    // Inline: the lexer asks it for nearly every name; a new symbol goes out of line.
    std::pair<Symbol*, bool> find_or_enter_upper(const ShortKey& key, size_t size, uint32_t h) {
        const auto [found, i] = probe(h, [&](const Symbol& s) { return same_key(s, key, size); });
        if (found) return {found, true};
        return {add_upper(i, key, size, h), false};
    }
    Symbol* find_macro_upper(const ShortKey& key, size_t size, uint32_t h) const;
    Symbol* find(std::string_view name) const;
    Symbol* find_macro(std::string_view name) const;

    std::string_view name(const Symbol& s) const;
    // Asked for nearly every name read: inline.
    bool defined(const Symbol& s) const {
        if (pass_ == 2) return (s.attribute & kAttrDefinedPass2) != 0;
        return s.kind() != kUndefined || s.is_external();
    }
    // Pass 2: a non-SET symbol must get its pass-1 value, else E2410 (stored all the same).
    void set_value(Symbol& s, uint16_t value);
    void set_kind(Symbol& s, uint8_t kind);
    void mark_defined(Symbol& s) {
        if (pass_ == 2) s.attribute |= kAttrDefinedPass2;
    }
    // What a lookup of the name does to the symbol besides finding it (a line read again
    // without its text goes through here): a module name set aside is written after all.
    void note_use(Symbol& s) const {
        if (s.flags == (kFlagNotWritten | kFlagSetAside)) s.flags = 0;
    }
    uint32_t object_value(const Symbol& s, uint32_t segment_start = 0) const;

    Symbol* first() const { return first_; }
    static Symbol* next(const Symbol* s) { return s->next_created; }
    uint32_t size() const { return count_; }
    // Before the object module is written: 65536 or more symbols is F2108 (as an error).
    void check_count();
    // End of pass 2: public symbols without a segment lose their public mark.
    void end_pass2();
    // Start of pass 2: the defined-in-pass-2 marks are cleared.
    void begin_pass2();

    Symbol* module_name() const { return module_; }
    void set_module_name(Symbol* s) { module_ = s; }
    // NAME replaced the module name: the old symbol is an unused name until the source uses it.
    void set_aside(Symbol& s);

  private:
    // As prepare, without allocating: the name itself when it needs no folding, else its
    // folded copy in `buf`.
    std::string_view key_of(std::string_view name, char (&buf)[kLongName]) const;
    Symbol* find_key(std::string_view key, uint32_t h) const;
    std::pair<Symbol*, bool> enter_key(std::string_view key, bool unindexed) {
        return enter_key(key, unindexed, hash(key));
    }
    std::pair<Symbol*, bool> enter_key(std::string_view key, bool unindexed, uint32_t h);
    void grow();
    bool same_name(const Symbol& s, std::string_view key, uint32_t h) const;
    // same_name for a key of the symbol's hash.
    bool same_key(const Symbol& s, const ShortKey& key, size_t size) const {
        if (size <= kShortName && s.inline_name[0]) {
            uint64_t mine, lo;
            std::memcpy(&mine, s.inline_name, 8);
            std::memcpy(&lo, key.c, 8);
            return mine == lo;
        }
        return name(s) == std::string_view(key.c, size);
    }
    // The symbol of hash h that `same` accepts, or null with the empty slot where it goes.
    template <class Same> std::pair<Symbol*, size_t> lookup(uint32_t h, Same same) const {
        size_t i = h & mask_;
        for (; slots_[i].sequence; i = (i + 1) & mask_)
            if (slots_[i].hash == h) {
                Symbol* s = by_sequence(slots_[i].sequence);
                if (same(*s)) return {s, i};
            }
        return {nullptr, i};
    }
    // lookup for entering a name: the table grows first when one more symbol would fill it
    // too much; a symbol found has its use noted.
    template <class Same> std::pair<Symbol*, size_t> probe(uint32_t h, Same same) {
        if (count_ >= grow_at_) grow();
        const auto found = lookup(h, same);
        if (found.first) note_use(*found.first);
        return found;
    }
    // s when it is a defined macro name, else null.
    Symbol* defined_macro(Symbol* s) const {
        return s && s->kind() == kMacroName && defined(*s) ? s : nullptr;
    }
    // A new symbol of an upper-cased key in the empty slot i.
    [[gnu::noinline]] Symbol* add_upper(size_t i, const ShortKey& key, size_t size, uint32_t h);
    // A new symbol in the empty slot i: its record, without its name.
    Symbol* add(size_t i, uint32_t h, bool unindexed);
    void note_debug_name(Symbol& s, std::string_view key) const;
    // The symbol of a creation number (counted from 1).
    Symbol* by_sequence(uint32_t n) const {
        return chunks_[(n - 1) / kSymbolsPerChunk] + (n - 1) % kSymbolsPerChunk;
    }

    // Open addressing, linear probing: a slot holds a symbol's hash and creation number (0:
    // empty), so that a probe compares hashes without reading the symbols (in a large table
    // a cache miss each); only a hash that matches reads its symbol.
    struct Slot {
        uint32_t hash = 0;
        uint32_t sequence = 0;
    };
    static constexpr size_t kSymbolsPerChunk = 512;

    MemoryPool& pool_;
    StringPool& strings_;
    Diagnostics& diag_;
    bool fold_ = true;
    bool long_ = true;
    bool compiler_debug_ = false;
    int pass_ = 0;
    std::vector<Slot> slots_;
    size_t mask_ = 0;      // slots_.size() - 1
    uint32_t grow_at_ = 0; // 3/4 of slots_.size()
    std::vector<Symbol*> chunks_;
    Symbol* first_ = nullptr;
    Symbol* last_ = nullptr;
    uint32_t count_ = 0;
    Symbol* module_ = nullptr;
    Symbol* chunk_ = nullptr;
    size_t chunk_left_ = 0;
};

} // namespace q3v::asm_
