/*
 * Describes the assembler's option set as constant tables that refer to each other by item number:
 * keys, read and write order, defaults, comma list limits and number ranges. AssemblerSchema hands
 * out the one kSchema that gathers them, together with three functions called on a set's data:
 * LoadOld for the older text format, StoredOptionText for RA_OPT and AfterLoad for the ranges. The
 * functions keep no state and work on the set, project text and module passed in. An item number
 * changed in one table has to change in the others and in LoadOld too.
 */
#include "plugins/framework/raq3v0p/assembler_schema.h"

#include "plugins/framework/raq3v0p/assembler_options.h"

#include "plugins/framework/option_module.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/raq3v0p/res/strings.h"
#include "plugins/framework/stored_ranges.h"
#include "plugins/framework/stored_value.h"


namespace q3v::raq3v0p {

namespace {

using plugin::KeyForm;
using plugin::OptionKey;
constexpr KeyForm kInt = KeyForm::integer, kList = KeyForm::list, kText = KeyForm::text;

// Items: flags 1 G, 2 GA, 3 E, 4 P, 5 KA, 6 KS, 7 KX, 8 LF, 9 LW, 10 LL, 11 LT, 12 Z, 13 CS,
// 14 COMMON, 15 SELF; text 101 RA_OPT; histories 201 O, 202 E, 203 P, 204 LH, 205 I, 206 T,
// 207 D, 208 Parameterfile, 209 Etcetera.
constexpr int kDefaults[15] = {1, 1, 0, 1, 1, 0, 0, 0, 132, 66, 8, 0, 1, 0, 0};
// G and GA start from the set's debug mode, not from kDefaults: a set made with debug 0 begins
// with both off and gives the words -ng -nga.
constexpr int kDebugItems[] = {1, 2};
// Compared with the module's series_index, so these are index values and not counts.
constexpr int kSeries10 = 10;
constexpr int kSeries0 = 0;

constexpr OptionKey kVersion{plugin::kVersionItem, kInt, kKeyVersion};
constexpr OptionKey kO{201, kList, kKeyO};
constexpr OptionKey kG{1, kInt, kKeyG};
constexpr OptionKey kGA{2, kInt, kKeyGA};
constexpr OptionKey kE{3, kInt, kKeyE};
constexpr OptionKey kEList{202, kList, kKeyEList};
constexpr OptionKey kCommon{14, kInt, kKeyCommon, -1, true};
constexpr OptionKey kP{4, kInt, kKeyP};
constexpr OptionKey kPList{203, kList, kKeyPList};
constexpr OptionKey kKA{5, kInt, kKeyKA};
constexpr OptionKey kKS{6, kInt, kKeyKS};
constexpr OptionKey kKX{7, kInt, kKeyKX};
constexpr OptionKey kLF{8, kInt, kKeyLF};
constexpr OptionKey kLW{9, kInt, kKeyLW};
constexpr OptionKey kLL{10, kInt, kKeyLL};
constexpr OptionKey kLT{11, kInt, kKeyLT};
constexpr OptionKey kLH{204, kList, kKeyLH};
constexpr OptionKey kI{205, kList, kKeyI};
constexpr OptionKey kT{206, kList, kKeyT};
constexpr OptionKey kD{207, kList, kKeyD};
constexpr OptionKey kZ{12, kInt, kKeyZ, -1, true};
// The fourth field ties a key to one series. A set saved in series 0 therefore has a SELF line and
// no CS line, while COMMON and Z, with -1, are not tied to a series.
constexpr OptionKey kCS{13, kInt, kKeyCS, kSeries10};
constexpr OptionKey kSelf{15, kInt, kKeySelf, kSeries0, true};
constexpr OptionKey kParam{208, kList, kKeyParameterFile};
constexpr OptionKey kEtc{209, kList, kKeyEtcetera};
constexpr OptionKey kCmdFile{plugin::kSwitchItem, kInt, kKeyCommandFile};
constexpr OptionKey kRaOpt{plugin::kTextItem, kText, kKeyRaOpt};

// Holds every key of the write order except kVersion, and takes D before T where the write order
// has T first.
constexpr OptionKey kReadOrder[] = {kO,  kG,  kGA, kE,  kEList, kCommon, kP,  kPList,
                                    kKA, kKS, kKX, kLF, kLW,    kLL,     kLT, kLH,
                                    kI,  kD,  kT,  kZ,  kCS,    kSelf,   kParam, kEtc,
                                    kCmdFile, kRaOpt};
// Sections are written in this order, Version first. A key added to one of the two orders but not
// to the other would be saved and not read back, or the reverse.
constexpr OptionKey kWriteOrder[] = {kVersion, kO,  kG,  kGA, kE,  kEList, kCommon, kP,
                                     kPList,   kKA, kKS, kKX, kLF, kLW,    kLL,     kLT,
                                     kLH,      kI,  kT,  kD,  kZ,  kCS,    kSelf,   kParam,
                                     kEtc,     kCmdFile, kRaOpt};

// At most 64 include folders and 30 symbols. The last number is the bit ApplyChangeSet returns
// when that list overflows, so both together give 1 + 2 = 3.
constexpr plugin::CommaListRule kCommaLists[] = {{205, true, 64, 1}, {207, false, 30, 2}};

// The older format: E and P as "flag,path", plain LH, T and Etcetera, include folders in
// I1, I2, ... (at most 64).
void LoadOld(plugin::COptionSet& set, const plugin::ProjectText& file,
             const plugin::OptionModule& m) {
    using plugin::StoredInteger;
    using plugin::StoredText;
    const std::string& s = set.name();
    // The suffix serves the numbered include keys: the key's name followed by 1, 2 and so on.
    const auto get = [&](int key_id, const std::string& suffix = {}) {
        return file.Get(s, m.KeyName(key_id) + suffix);
    };
    // When no number can be read the item keeps its present value, unless zero is true, which
    // makes it 0. Z is the one item read that way.
    const auto integer = [&](int item, int key_id, bool zero) {
        auto v = StoredInteger(get(key_id));
        if (!v && zero)
            v = 0;
        if (v)
            set.SetValue(item, *v);
    };
    integer(1, kKeyG, false);
    integer(2, kKeyGA, false);
    // Splits at the first comma: "1,list/t.prn" sets the item to 1 and puts list/t.prn at the top
    // of the history. Without a comma the whole text is the flag and the history stays as it is. A
    // flag that is no number does not keep the path from being taken.
    const auto flag_and_path = [&](int item, int history, int key_id) {
        const auto v = StoredText(get(key_id));
        if (!v)
            return;
        const size_t comma = v->find(',');
        if (const auto flag = StoredInteger(v->substr(0, comma)))
            set.SetValue(item, *flag);
        if (comma != std::string::npos)
            set.SetItem(history, 0, v->substr(comma + 1));
    };
    flag_and_path(3, 202, kKeyE);
    flag_and_path(4, 203, kKeyP);
    const int numbers[][2] = {{5, kKeyKA}, {6, kKeyKS}, {7, kKeyKX}, {8, kKeyLF},
                              {9, kKeyLW}, {10, kKeyLL}, {11, kKeyLT}};
    for (const auto& [item, key] : numbers)
        integer(item, key, false);
    const int texts[][2] = {{204, kKeyLH}, {206, kKeyT}, {209, kKeyEtcetera}};
    for (const auto& [item, key] : texts)
        if (const auto v = StoredText(get(key)))
            set.SetItem(item, 0, *v);
    std::string includes;
    // The first missing number ends the list, so I1, I2 and I4 give two folders.
    for (int i = 1; i <= 64; ++i) {
        const auto v = StoredText(get(kKeyI, std::to_string(i)));
        if (!v)
            break;
        // Item 205 keeps the whole list as one comma-separated entry, so I1=inc and I2=lib become
        // "inc,lib".
        includes += (i > 1 ? "," : "") + *v;
    }
    if (!includes.empty())
        set.SetItem(205, 0, includes);
    integer(12, kKeyZ, true);
    // Matches the series given in kCS; in the other series item 13 is left alone.
    if (m.series_index == kSeries10)
        integer(13, kKeyCS, false);
}

// RA_OPT as stored: a parameter file named by a "-f" word is replaced by its lines, so tools
// that cannot read the assembler's parameter file see every option.
std::string StoredOptionText(const std::string& text, const plugin::OptionModule& m) {
    return ExpandParameterFile(text, m.project_dir);
}

// The ranges the Output page checks (message 605 with the field's name and range).
constexpr plugin::StoredRange kRanges[] = {
    {9, 72, 2046, false, 605, 810, 800},
    {10, 20, 32767, true, 605, 811, 801},
    {11, 0, 8, false, 605, 812, 802},
};

// Applies kRanges to LW, LL and LT after loading. The project text and the last argument are
// unnamed because the ranges do not need them.
void AfterLoad(plugin::COptionSet& set, const plugin::ProjectText&, plugin::OptionModule& m, int) {
    plugin::TakeStoredRanges(set, m, kRanges);
}

// Filled by position: 15 number items as in kDefaults, 9 histories (201 to 209) and 200, the
// number written as Version. The order of the functions matters as well, and nullptr leaves one of
// them out.
const plugin::OptionSchema kSchema{
    15, 9, 200, kDefaults, kDebugItems, kReadOrder, kWriteOrder, kCommaLists, LoadOld,
    StoredOptionText, nullptr, AfterLoad,
};

} // namespace

// The reference stays valid for the whole run, so a module may keep the schema's address.
const plugin::OptionSchema& AssemblerSchema() {
    return kSchema;
}

} // namespace q3v::raq3v0p
