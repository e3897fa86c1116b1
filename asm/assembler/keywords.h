// The reserved words of the language (from the instruction-set file) and the special
// function registers of the device (from the device file), with their lookups.
#pragma once

#include "asm/assembler/name_hash.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

class Diagnostics;

// One keyword: an instruction mnemonic (tokens 263-267) or a reserved word.
struct Keyword {
    std::string name;        // upper case
    uint16_t token = 0;      // token code
    uint16_t value = 0;      // register code, constant value
    uint16_t first_form = 0; // mnemonics: first operand form
    uint16_t form_count = 0;
};

class KeywordTable {
  public:
    static constexpr size_t kMaxLength = 11; // names of 12 or more characters are never keywords

    // Each part sorted by name (byte order); the constructor sorts them.
    KeywordTable(std::vector<Keyword> instructions, std::vector<Keyword> reserved);
    KeywordTable() = default;

    // Upper-cases the name. Until an instruction has been found on the statement the
    // instructions are searched first (a hit there sets instruction_found), afterwards the
    // reserved words first.
    const Keyword* lookup(std::string_view name, bool& instruction_found) const;
    // As lookup for a name already upper-cased into a key (of `size` bytes), with its
    // key_hash.
    const Keyword* lookup_key(const ShortKey& key, size_t size, uint32_t hash,
                              bool& instruction_found) const {
        if (size > kMaxLength) return nullptr;
        const Slot* s = probe(key, hash);
        if (!s) return nullptr;
        return in_lookup_order(s->ins >= 0 ? &ins_[s->ins] : nullptr,
                               s->rsv >= 0 ? &rsv_[s->rsv] : nullptr, instruction_found);
    }
    // Of the instruction and the reserved word of one name (null for none), the one a lookup
    // gives: the instruction until one has been found on the statement (which sets
    // instruction_found), afterwards the reserved word.
    static const Keyword* in_lookup_order(const Keyword* instruction, const Keyword* reserved,
                                          bool& instruction_found) {
        if (!instruction_found) {
            if (instruction) {
                instruction_found = true;
                return instruction;
            }
            return reserved;
        }
        return reserved ? reserved : instruction;
    }
    const Keyword* find_reserved(std::string_view upper_name) const;
    const Keyword* find_instruction(std::string_view upper_name) const;
    std::span<const Keyword> instructions() const { return ins_; }
    std::span<const Keyword> reserved() const { return rsv_; }
    // A keyword of this table by a number (instructions first, then reserved words) that
    // is smaller to keep than its address.
    uint32_t index_of(const Keyword& k) const {
        return &k >= ins_.data() && &k < ins_.data() + ins_.size()
                   ? static_cast<uint32_t>(&k - ins_.data())
                   : static_cast<uint32_t>(ins_.size() + (&k - rsv_.data()));
    }
    const Keyword& at(uint32_t index) const {
        return index < ins_.size() ? ins_[index] : rsv_[index - ins_.size()];
    }
    size_t size() const { return ins_.size() + rsv_.size(); }

  private:
    // Open-addressing index by name: one slot holds the instruction and the reserved word
    // of that name (-1 for none), so a lookup probes once for both parts.
    struct Slot {
        uint32_t hash = 0;
        int32_t ins = -1, rsv = -1;
        ShortKey key;
    };
    const Slot* probe(const ShortKey& key, uint32_t hash) const {
        if (slots_.empty()) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.hash == 0) return nullptr;
            if (s.hash == hash && s.key == key) return &s;
        }
    }
    const Slot* probe_upper(std::string_view upper) const;

    std::vector<Keyword> ins_, rsv_;
    std::vector<Slot> slots_;
};

// A special function register of the device.
struct Sfr {
    std::string name;   // upper case, at most 15 characters
    uint8_t flags = 0;  // 0x40 reserved for the debugger
    uint16_t token = 0; // 283 byte, 284 word, 285 bit register
    uint16_t address = 0;
    uint8_t rights[10] = {}; // bytes 26..35 of the device record: access rights
};

class SfrTable {
  public:
    static constexpr size_t kMaxLength = 15;
    static constexpr uint8_t kReservedFlag = 0x40;
    static constexpr uint8_t kHiddenFlags = 0x30;

    SfrTable() = default;
    // Drops hidden records (flags 0x10/0x20) and sorts by name.
    explicit SfrTable(std::vector<Sfr> records);

    // Upper-cases the name; a reserved register reports E2411 and is still returned.
    const Sfr* lookup(std::string_view name, Diagnostics* diag) const;
    // As lookup for a name already upper-cased into a key, with its key_hash.
    const Sfr* lookup_key(const ShortKey& key, uint32_t hash, Diagnostics* diag) const;
    size_t size() const { return sfrs_.size(); }
    // A register of this table by its number, as KeywordTable::index_of.
    uint32_t index_of(const Sfr& s) const { return static_cast<uint32_t>(&s - sfrs_.data()); }
    const Sfr& at(uint32_t index) const { return sfrs_[index]; }

  private:
    struct Slot {
        uint32_t hash = 0;
        int32_t index = -1;
        ShortKey key;
    };
    std::vector<Sfr> sfrs_;
    std::vector<Slot> slots_; // open-addressing index by name
};

// The keywords and the registers of a run in one index, so that a name is looked up once for
// both, by the name_hash of its upper-cased key (the hash the symbol table takes too). An entry
// holds the instruction, the reserved word and the register of its name (null for none).
class ReservedNames {
  public:
    struct Entry {
        ShortKey key;
        uint32_t hash = 0; // 0: an empty slot
        const Keyword* instruction = nullptr;
        const Keyword* reserved = nullptr;
        const Sfr* sfr = nullptr;
    };

    ReservedNames() = default;
    // Keywords of more than KeywordTable::kMaxLength characters are left out (never found
    // by a lookup); of equal names the first stays, as in the tables.
    ReservedNames(const KeywordTable& keywords, const SfrTable& sfrs);

    // The entry of a key (upper case, zero past the name) with the name_hash of the name;
    // null when the name is neither a keyword nor a register.
    const Entry* find(const ShortKey& key, uint32_t hash) const {
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Entry& e = entries_[i];
            if (e.hash == hash && e.key == key) return &e;
            if (e.hash == 0) return nullptr;
        }
    }
    // The keyword of an entry, in KeywordTable::lookup_key's order.
    static const Keyword* keyword(const Entry& e, bool& instruction_found) {
        return KeywordTable::in_lookup_order(e.instruction, e.reserved, instruction_found);
    }

  private:
    Entry& enter(std::string_view name);

    // Open addressing, linear probing, at most half full; never without an empty slot.
    std::vector<Entry> entries_ = std::vector<Entry>(16);
    size_t mask_ = 15;
};

std::string to_upper(std::string_view s);

} // namespace q3v::asm_
