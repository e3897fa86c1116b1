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
template <class T> const T* search(const std::vector<T>& v, std::string_view name) {
    auto it = std::lower_bound(v.begin(), v.end(), name,
                               [](const T& k, std::string_view n) { return k.name < n; });
    return it != v.end() && it->name == name ? &*it : nullptr;
}
template <class T> void sort_by_name(std::vector<T>& v) {
    std::stable_sort(v.begin(), v.end(), [](const T& a, const T& b) { return a.name < b.name; });
}
} // namespace

KeywordTable::KeywordTable(std::vector<Keyword> instructions, std::vector<Keyword> reserved)
    : ins_(std::move(instructions)), rsv_(std::move(reserved)) {
    sort_by_name(ins_);
    sort_by_name(rsv_);
}

const Keyword* KeywordTable::find_reserved(std::string_view upper) const {
    return search(rsv_, upper);
}

const Keyword* KeywordTable::find_instruction(std::string_view upper) const {
    return search(ins_, upper);
}

const Keyword* KeywordTable::lookup(std::string_view name, bool& instruction_found) const {
    if (name.size() > kMaxLength) return nullptr;
    std::string up = to_upper(name);
    if (!instruction_found) {
        if (const Keyword* k = search(ins_, up)) {
            instruction_found = true;
            return k;
        }
        return search(rsv_, up);
    }
    if (const Keyword* k = search(rsv_, up)) return k;
    return search(ins_, up);
}

SfrTable::SfrTable(std::vector<Sfr> records) {
    for (Sfr& s : records)
        if (!(s.flags & kHiddenFlags)) sfrs_.push_back(std::move(s));
    sort_by_name(sfrs_);
}

const Sfr* SfrTable::lookup(std::string_view name, Diagnostics* diag) const {
    if (name.size() > kMaxLength) return nullptr;
    std::string up = to_upper(name);
    const Sfr* s = search(sfrs_, up);
    if (s && (s->flags & kReservedFlag) && diag) diag->error(Msg::E2411, up);
    return s;
}

} // namespace q3v::asm_
