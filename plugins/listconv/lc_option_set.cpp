#include "plugins/listconv/lc_option_set.h"

#include "plugins/framework/option_text.h"
#include "plugins/listconv/res/strings.h"

#include <array>

namespace q3v::lcnvq3v0p {

namespace {

using plugin::KeyForm;
using plugin::OptionKey;

constexpr std::array<int, kOptionCount> kDefaults = {0, 0};

constexpr OptionKey Int(int item, int key) {
    return {item, KeyForm::integer, key};
}
constexpr OptionKey List(int item, int key) {
    return {item, KeyForm::list, key};
}

// Written in this order; read in the same order without the version.
constexpr OptionKey kWriteOrder[] = {
    Int(plugin::kVersionItem, kKeyVersion),
    Int(kRun, kKeyGo),
    List(kOList, kKeyO),
    List(kEList, kKeyEList),
    Int(kErrorList, kKeyE),
    List(kParameterfileList, kKeyParameterfile),
    List(kEtceteraList, kKeyEtcetera),
    Int(plugin::kSwitchItem, kKeyCommandFile),
};

} // namespace

const plugin::OptionSchema& ListSchema() {
    static const plugin::OptionSchema schema = [] {
        plugin::OptionSchema s{
            kOptionCount, kListCount, kListVersion, kDefaults, {}, std::span(kWriteOrder).subspan(1),
            kWriteOrder,  {},         nullptr,      nullptr};
        s.text_count = 0;
        return s;
    }();
    return schema;
}

std::string OptionText(const plugin::COptionSet& set, std::string_view separator) {
    if (set.GetValue(kRun) != 1)
        return std::string();
    const std::string sep(separator);
    std::string text;
    if (const std::string o = set.Current(kOList); !o.empty())
        text += "-o" + plugin::QuoteIfBlank(o) + sep;
    if (set.GetValue(kErrorList) == 1) {
        const std::string e = set.Current(kEList);
        text += "-e" + (e.empty() ? std::string() : plugin::QuoteIfBlank(e)) + sep;
    }
    if (const std::string f = set.Current(kParameterfileList); !f.empty())
        text += "-f" + plugin::QuoteIfBlank(f) + sep;
    if (const std::string etc = set.Current(kEtceteraList); !etc.empty())
        text += etc + sep;
    return text;
}

} // namespace q3v::lcnvq3v0p
