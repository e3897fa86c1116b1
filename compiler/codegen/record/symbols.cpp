/*
 * Keeps symbols and texts in two maps that share one position counter starting at 1, which leaves
 * 0 free to mean not found.
 */
#include "compiler/codegen/record/symbols.h"

namespace q3v::cg {

std::uint32_t MemorySymbols::declare(const SymbolDecl& sym) {
    // Storing the name first moves the counter: in an empty table "abc" takes word 1, the symbol
    // gets position 2, and the next free position is 22.
    text(sym.name);
    std::uint32_t pos = next_;
    next_ += kSymWords + 6;
    syms_[pos] = sym;
    return pos;
}

std::uint32_t MemorySymbols::symbol(std::string_view name) const {
    for (const auto& [pos, s] : syms_)
        if (s.name == name) return pos;
    return 0;
}

std::uint32_t MemorySymbols::text(std::string_view t) {
    for (const auto& [pos, s] : texts_)
        if (s == t) return pos;
    std::uint32_t pos = next_;
    // Adds the NUL and rounds up, so four characters need two words.
    next_ += static_cast<std::uint32_t>((t.size() + 1 + 3) / 4);
    texts_[pos] = std::string(t);
    return pos;
}

std::string MemorySymbols::symbol_name(std::uint32_t pos) const {
    auto it = syms_.find(pos);
    return it == syms_.end() ? std::string() : it->second.name;
}

std::optional<std::string> MemorySymbols::text_at(std::uint32_t pos) const {
    auto it = texts_.find(pos);
    return it == texts_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

const SymbolDecl* MemorySymbols::symbol_at(std::uint32_t pos) const {
    auto it = syms_.find(pos);
    return it == syms_.end() ? nullptr : &it->second;
}

} // namespace q3v::cg

namespace q3v::cg {

const SymbolDecl* MemorySymbols::type_at(std::uint32_t pos) const {
    // The guard keeps the subtraction from wrapping below zero.
    return pos > kSymWords ? symbol_at(pos - kSymWords) : nullptr;
}

} // namespace q3v::cg
