#include "asm/assembler/keywords.h"

#include "asm/assembler/diagnostics.h"

#include <algorithm>

namespace q3v::asm_ {

std::string to_upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

namespace {
template <class T> void sort_by_name(std::vector<T>& v) {
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.name < b.name; });
}

// FNV-1a; never 0, which marks an empty slot.
uint32_t name_hash(const char* p, size_t n) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ static_cast<uint8_t>(p[i])) * 16777619u;
    return h ? h : 1;
}

// Power-of-two slot count at most half full.
size_t slot_count(size_t names) {
    size_t n = 16;
    while (n < names * 2)
        n *= 2;
    return n;
}

bool same(const std::string& a, const char* p, size_t n) {
    return a.size() == n && std::equal(a.begin(), a.end(), p);
}
} // namespace

uint32_t upper_name_hash(std::string_view name, char* buf) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        buf[i] = c;
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return h ? h : 1;
}

KeywordTable::KeywordTable(std::vector<Keyword> instructions, std::vector<Keyword> reserved)
    : ins_(std::move(instructions)), rsv_(std::move(reserved)) {
    sort_by_name(ins_);
    sort_by_name(rsv_);
    slots_.resize(slot_count(ins_.size() + rsv_.size()));
    size_t mask = slots_.size() - 1;
    // Of equal names the first in sorted order is the one found.
    auto enter = [&](const std::string& name, int32_t index, bool ins) {
        uint32_t h = name_hash(name.data(), name.size());
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.hash == 0) {
                s.hash = h;
                (ins ? s.ins : s.rsv) = index;
                return;
            }
            if (s.hash != h) continue;
            const std::string& other = s.ins >= 0 ? ins_[s.ins].name : rsv_[s.rsv].name;
            if (other != name) continue;
            int32_t& slot = ins ? s.ins : s.rsv;
            if (slot < 0) slot = index;
            return;
        }
    };
    for (size_t i = 0; i < ins_.size(); ++i)
        enter(ins_[i].name, static_cast<int32_t>(i), true);
    for (size_t i = 0; i < rsv_.size(); ++i)
        enter(rsv_[i].name, static_cast<int32_t>(i), false);
}

const KeywordTable::Slot* KeywordTable::probe(const char* name, size_t size, uint32_t h) const {
    if (slots_.empty()) return nullptr;
    size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.hash == 0) return nullptr;
        if (s.hash == h && same(s.ins >= 0 ? ins_[s.ins].name : rsv_[s.rsv].name, name, size))
            return &s;
    }
}

const Keyword* KeywordTable::find_reserved(std::string_view upper) const {
    const Slot* s = probe(upper.data(), upper.size(), name_hash(upper.data(), upper.size()));
    return s && s->rsv >= 0 ? &rsv_[s->rsv] : nullptr;
}

const Keyword* KeywordTable::find_instruction(std::string_view upper) const {
    const Slot* s = probe(upper.data(), upper.size(), name_hash(upper.data(), upper.size()));
    return s && s->ins >= 0 ? &ins_[s->ins] : nullptr;
}

const Keyword* KeywordTable::lookup(std::string_view name, bool& instruction_found) const {
    if (name.size() > kMaxLength) return nullptr;
    char up[kMaxLength];
    uint32_t h = upper_name_hash(name, up);
    return lookup_upper({up, name.size()}, h, instruction_found);
}

const Keyword* KeywordTable::lookup_upper(std::string_view upper, uint32_t h,
                                          bool& instruction_found) const {
    if (upper.size() > kMaxLength) return nullptr;
    const Slot* s = probe(upper.data(), upper.size(), h);
    if (!s) return nullptr;
    const Keyword* ins = s->ins >= 0 ? &ins_[s->ins] : nullptr;
    const Keyword* rsv = s->rsv >= 0 ? &rsv_[s->rsv] : nullptr;
    if (!instruction_found) {
        if (ins) {
            instruction_found = true;
            return ins;
        }
        return rsv;
    }
    return rsv ? rsv : ins;
}

SfrTable::SfrTable(std::vector<Sfr> records) {
    for (Sfr& s : records)
        if (!(s.flags & kHiddenFlags)) sfrs_.push_back(std::move(s));
    sort_by_name(sfrs_);
    slots_.resize(slot_count(sfrs_.size()));
    size_t mask = slots_.size() - 1;
    for (size_t k = 0; k < sfrs_.size(); ++k) {
        const std::string& name = sfrs_[k].name;
        uint32_t h = name_hash(name.data(), name.size());
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.hash == 0) {
                s = {h, static_cast<int32_t>(k)};
                break;
            }
            if (s.hash == h && sfrs_[s.index].name == name) break; // the first one stays
        }
    }
}

const Sfr* SfrTable::lookup(std::string_view name, Diagnostics* diag) const {
    if (name.size() > kMaxLength) return nullptr;
    char up[kMaxLength];
    uint32_t h = upper_name_hash(name, up);
    return lookup_upper({up, name.size()}, h, diag);
}

const Sfr* SfrTable::lookup_upper(std::string_view upper, uint32_t h, Diagnostics* diag) const {
    if (upper.size() > kMaxLength || slots_.empty()) return nullptr;
    const char* up = upper.data();
    size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.hash == 0) return nullptr;
        const Sfr& r = sfrs_[s.index];
        if (s.hash != h || !same(r.name, up, upper.size())) continue;
        if ((r.flags & kReservedFlag) && diag) diag->error(Msg::E2411, r.name);
        return &r;
    }
}

} // namespace q3v::asm_
