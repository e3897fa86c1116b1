/*
 * Describes the librarian's options as data for the framework's option set, and turns a filled set
 * into command-line words. LbSchema joins the defaults, the key order and the range check run
 * after loading; OptionText later reads the values and lists of a set and leaves out what is off,
 * empty or at its default.
 */
#include "plugins/librarian/lb_option_set.h"

#include "plugins/framework/option_text.h"
#include "plugins/framework/stored_ranges.h"
#include "plugins/librarian/res/strings.h"

#include <array>

namespace q3v::lbq3v0p {

namespace {

using plugin::IntegerKey;
using plugin::ListKey;
using plugin::OptionKey;
using plugin::TextKey;

// In the order of LbOption, which starts at 1, so an option's default is at its number less one:
// kWidth is 4 and takes index 3, 132.
constexpr std::array<int, kOptionCount> kDefaults = {0, 0, 0, 132, 66};

// The keys as a set stands in the file; it is read in the same order, "Version" first.
constexpr OptionKey kWriteOrder[] = {
    IntegerKey(plugin::kVersionItem, kKeyVersion),
    ListKey(kLibName, kKeyLibName),
    IntegerKey(kList, kKeyList),
    ListKey(kListName, kKeyListName),
    IntegerKey(kPub, kKeyPub),
    IntegerKey(kFormFeed, kKeyLF),
    IntegerKey(kWidth, kKeyLW),
    IntegerKey(kLength, kKeyLL),
    ListKey(kTempList, kKeyT),
    ListKey(kEtceteraList, kKeyEtcetera),
};

// The ranges the list page checks (message 1302 with the field's name and range).
constexpr plugin::StoredRange kRanges[] = {
    {kWidth, 72, 260, false, kMsgOutOfRange, kStrWidthName, kStrWidthRange},
    {kLength, 20, 32767, true, kMsgOutOfRange, kStrLengthName, kStrLengthRange},
};

void AfterLoad(plugin::COptionSet& set, const plugin::ProjectText&, plugin::OptionModule& m, int) {
    plugin::TakeStoredRanges(set, m, kRanges);
}

} // namespace

const plugin::OptionSchema& LbSchema() {
    static const plugin::OptionSchema schema = [] {
        // The reading order is kWriteOrder without its first entry, so the version key must stay
        // first there.
        plugin::OptionSchema s{
            kOptionCount, kListCount, kLbVersion, kDefaults, {}, std::span(kWriteOrder).subspan(1),
            kWriteOrder,  {},         nullptr,    nullptr};
        s.text_count = 0;
        s.after_load = AfterLoad;
        return s;
    }();
    return schema;
}

std::string OptionText(const plugin::COptionSet& set, std::string_view separator) {
    if (set.Current(kLibName).empty()) return std::string();
    const std::string sep(separator);
    std::string text;
    // kPub and kListName add no word here, since they belong to the LIST subcommand itself.
    if (set.GetValue(kList) == 1) {
        if (set.GetValue(kFormFeed) == 1) text += "-lf" + sep;
        // With a blank as separator, width 100 gives "-lw100 ", while the default 132 gives
        // nothing.
        if (const int w = set.GetValue(kWidth); w != set.GetDefault(kWidth))
            text += "-lw" + std::to_string(w) + sep;
        if (const int l = set.GetValue(kLength); l != set.GetDefault(kLength))
            text += "-ll" + std::to_string(l) + sep;
    }
    if (const std::string t = set.Current(kTempList); !t.empty())
        text += "-t" + plugin::QuoteIfBlank(t) + sep;
    // Added as typed, without quoting, so several words stay one piece with a single separator
    // after them.
    if (const std::string etc = set.Current(kEtceteraList); !etc.empty()) text += etc + sep;
    return text;
}

} // namespace q3v::lbq3v0p
