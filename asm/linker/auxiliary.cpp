// Auxiliary entries: which words name symbols and line records, by the owner's class.
#include "asm/linker/auxiliary.h"

#include <string_view>

#include "asm/linker/context.h"

namespace q3v::link {

namespace fm = q3v::formats;

namespace {

constexpr uint8_t kWord0 = 1 << 0; // tag index
constexpr uint8_t kWord3 = 1 << 3; // next or end index

// Owners known by class and name (the debug entries of blocks, functions and structures).
struct NamedRule {
    uint8_t sclass;
    std::string_view name;
    AuxRule rule;
};
constexpr NamedRule kNamedRules[] = {
    {fm::kClassBlock, ".bb", {kWord3, false}},        {fm::kClassBlock, ".eb", {0, false}},
    {fm::kClassFunction, ".bf", {kWord3, false}},     {fm::kClassFunction, ".ef", {0, false}},
    {fm::kClassEndOfStruct, ".eos", {kWord0, false}},
};

// Tag entries of structures, unions and enumerations: their end index.
constexpr uint8_t kTagClasses[] = {10, 12, 15};

} // namespace

AuxRule aux_rule(const fm::SymbolEntry& owner) {
    for (const NamedRule& r : kNamedRules)
        if (owner.storage_class == r.sclass && owner.name == r.name) return r.rule;
    if (is_function_symbol(owner.storage_class, owner.attribute)) return {kWord0 | kWord3, true};
    for (uint8_t c : kTagClasses)
        if (owner.storage_class == c) return {kWord3, false};
    // Other debug symbols: a tag index for structured types. Classes from 100 on (files,
    // sections, scope entries) carry no indices.
    if (owner.storage_class < fm::kClassBlock) return {kWord0, false};
    return {};
}

bool adjust_aux(const AuxRule& rule, uint32_t first_index, fm::SymbolEntry& aux) {
    for (size_t w = 0; w < 5; ++w)
        if ((rule.index_words >> w) & 1)
            if (uint32_t v = aux.aux_word(w)) aux.set_aux_word(w, v + first_index);
    return rule.line_word && aux.aux_word(2) != 0;
}

} // namespace q3v::link
