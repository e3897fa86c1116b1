/*
 * Describes the structured assembler's options as tables and turns a filled set into the
 * preprocessor's words. The schema joins defaults, stored keys, list limits and the reader of the
 * older layout, so that stored text becomes items of a COptionSet. BuildStOptionText then reads
 * those items in a fixed order, and the rule code splits its text at the "-f" word.
 */
#include "plugins/structured/st_options.h"

#include "plugins/framework/option_module.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/stored_value.h"
#include "plugins/structured/res/strings.h"

#include <array>

namespace q3v::stq3v0p {

namespace {

using plugin::KeyForm;
using plugin::OptionKey;
constexpr KeyForm kInt = KeyForm::integer, kList = KeyForm::list;

// Ordered as StValue, from item 1 on: kGS 1, kWTI 2, kWTO 3, kWTC 4, kZ 0, kOutasmoptall 1. Moving
// an enumerator without its number here changes the defaults silently.
constexpr std::array<int, 6> kDefaults = {1, 2, 3, 4, 0, 1};
// The debug argument of a set decides this item's start: a set made with debug 0 gives "-ngs"
// without any edit.
constexpr int kDebugItems[] = {kGS};

// Written in this order; read in the same order without the version.
constexpr OptionKey kWriteOrder[] = {
    {plugin::kVersionItem, kInt, kKeyVersion},
    {kO, kList, kKeyO},
    {kWTI, kInt, kKeyWTI},
    {kWTO, kInt, kKeyWTO},
    {kWTC, kInt, kKeyWTC},
    {kGS, kInt, kKeyGS},
    {kZ, kInt, kKeyZ},
    {kE, kList, kKeyE},
    {kOutasmoptall, kInt, kKeyOutasmoptall},
    {kOutasmopt, kList, kKeyOutasmopt},
    {kI, kList, kKeyI},
    {kSC, kList, kKeySC},
    {kD, kList, kKeyD},
    {kParameterfile, kList, kKeyParameterfile},
    {kEtcetera, kList, kKeyEtcetera},
    {plugin::kSwitchItem, kInt, kKeyCommandFile},
};

constexpr plugin::CommaListRule kCommaLists[] = {
    {kI, true, kMaxIncludeFolders, 1},
    {kD, false, kMaxSymbols, 2},
};

// The older layout: single values for O, E, I, SC and Etcetera, the tab counts as "i,o,c"
// in WT, symbols in D1, D2, ...
void LoadOld(plugin::COptionSet& set, const plugin::ProjectText& file,
             const plugin::OptionModule& m) {
    using plugin::StoredInteger;
    using plugin::StoredText;
    const auto get = [&](int key_id, const std::string& suffix = {}) {
        return file.Get(set.name(), m.KeyName(key_id) + suffix);
    };
    const int singles[][2] = {{kO, kKeyO}, {kE, kKeyE}, {kI, kKeyI}, {kSC, kKeySC},
                              {kEtcetera, kKeyEtcetera}};
    for (const auto& [item, key] : singles)
        if (const auto v = StoredText(get(key)))
            set.SetItem(item, 0, *v);
    // Three numbers or none: a value without two commas keeps the defaults.
    if (const auto wt = StoredText(get(kKeyWT))) {
        const size_t a = wt->find(',');
        // With "5,6,7" the commas are at 1 and 3, so the parts are "5", "6" and "7"; with "5,6"
        // there is no second comma and b stays npos.
        const size_t b = a == std::string::npos ? a : wt->find(',', a + 1);
        if (b != std::string::npos) {
            const auto i = StoredInteger(wt->substr(0, a));
            const auto o = StoredInteger(wt->substr(a + 1, b - a - 1));
            const auto c = StoredInteger(wt->substr(b + 1));
            // All three parts are parsed before the first is stored, so one bad number can't leave
            // a mix of old and default tabs.
            if (i && o && c) {
                set.SetValue(kWTI, *i);
                set.SetValue(kWTO, *o);
                set.SetValue(kWTC, *c);
            }
        }
    }
    for (const auto& [item, key] : {std::pair{kGS, kKeyGS}, std::pair{kZ, kKeyZ}})
        if (const auto v = StoredInteger(get(key)))
            set.SetValue(item, *v);
    std::string symbols;
    // The numbering must have no gap: D1=A, an empty D2 and D3=C give just "A".
    for (int n = 1; n < kMaxSymbols; ++n) {
        const auto v = StoredText(get(kKeyD, std::to_string(n)));
        if (!v || v->empty())
            break;
        symbols += (symbols.empty() ? "" : ",") + *v;
    }
    if (!symbols.empty())
        set.SetItem(kD, 0, symbols);
}

// The first two numbers count the StValue and StList items, so a new item needs its count raised
// as well as its row in kWriteOrder.
const plugin::OptionSchema kSchema{
    6,           8,           kStVersion, kDefaults, kDebugItems, std::span(kWriteOrder).subspan(1),
    kWriteOrder, kCommaLists, LoadOld,    nullptr,
};

} // namespace

const plugin::OptionSchema& StSchema() {
    return kSchema;
}

void BuildStOptionText(const plugin::COptionSet& set, std::string& text,
                       std::string_view separator) {
    const auto word = [&](const std::string& w) { text.append(w).append(separator); };
    const auto value = [&](int item) { return set.Current(item); };
    if (!value(kO).empty())
        word("-o" + plugin::QuoteIfBlank(value(kO)));
    const int wti = set.GetValue(kWTI), wto = set.GetValue(kWTO), wtc = set.GetValue(kWTC);
    // One changed tab writes all three, since the word is positional: a kWTC of 5 alone gives
    // "-wt2,3,5".
    if (wti != set.GetDefault(kWTI) || wto != set.GetDefault(kWTO) ||
        wtc != set.GetDefault(kWTC))
        word("-wt" + std::to_string(wti) + "," + std::to_string(wto) + "," +
             std::to_string(wtc));
    // Compared with 0 and not with the default, because a release set has 0 as its default and
    // still needs the word.
    if (set.GetValue(kGS) == 0)
        word("-ngs");
    if (!value(kE).empty())
        word("-e" + plugin::QuoteIfBlank(value(kE)));
    if (set.GetValue(kZ) == 1)
        word("-ze");
    else if (set.GetValue(kZ) == 2)
        word("-zn");
    if (!value(kI).empty())
        word("-i" + plugin::QuoteListItems(value(kI), ','));
    if (const std::string sc = value(kSC); !sc.empty() && sc != "p" && sc != "P")
        word("-sc" + sc);
    if (!value(kD).empty())
        word("-d" + value(kD));
    if (!value(kParameterfile).empty())
        word("-f" + plugin::QuoteIfBlank(value(kParameterfile)));
    // Free text goes last and unquoted, so it may hold several words; it lands behind "-f" and
    // thus behind the user's file.
    if (!value(kEtcetera).empty())
        word(value(kEtcetera));
}

} // namespace q3v::stq3v0p
