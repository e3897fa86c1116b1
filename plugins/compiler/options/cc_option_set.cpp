/*
 * Gives access to the compiler's options by number and translates stored choice codes to page
 * controls and back. The number's range decides the path: options and lists go to the framework's
 * set, the four texts to an array kept here. The default texts are worked out from the shared
 * facts, so SetCCFacts must run before a set is built. Reading, writing and the difference calls
 * hand over to the framework, some after a small step of their own. The choice lookups share one
 * constant table and need no set.
 */
#include "plugins/compiler/options/cc_option_set.h"

#include "plugins/compiler/options/cc_startup.h"
#include "plugins/compiler/res/strings.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/stored_value.h"

#include <algorithm>
#include <cstdlib>

namespace q3v::ccq3v0p {

namespace {

bool IsOption(int number) {
    return number >= 1 && number <= kOptionCount;
}
bool IsList(int number) {
    return number >= kDefine && number <= kFunccall;
}
bool IsString(int number) {
    return number >= kStartupText && number <= kLibrary3Text;
}

// "A,B,," becomes "A,B", while "," and ",," both end as ",", since the last character is not
// removed.
std::string WithoutTrailingCommas(std::string text) {
    while (text.size() > 1 && text.back() == ',')
        text.pop_back();
    return text;
}

// The start-up object and library names of the default options.
std::array<std::string, 4> DefaultStrings(plugin::OptionModule* module) {
    // This must be a plain framework set: the constructors of CCOptionSet call this function, so
    // building one here would recurse without end.
    const plugin::COptionSet defaults(module, std::string(), 1);
    const auto libraries = LibraryNames(defaults, GetCCFacts().has_sdr0);
    return {StartupObjectName(defaults, GetCCFacts().library_folder), libraries[0], libraries[1],
            libraries[2]};
}

} // namespace

CCOptionSet::CCOptionSet(plugin::OptionModule* module, std::string key, int debug)
    : plugin::COptionSet(module, std::move(key), debug), debug_(debug),
      strings_(DefaultStrings(module)) {}

// The framework's set holds no start-up or library texts, so the new object gets the default ones.
// The const_cast is there because DefaultStrings takes a pointer to a non-const module.
CCOptionSet::CCOptionSet(const plugin::COptionSet& set, int debug)
    : plugin::COptionSet(set), debug_(debug),
      strings_(DefaultStrings(const_cast<plugin::OptionModule*>(set.module()))) {}

int CCOptionSet::ResetValue(int number) {
    if (IsOption(number)) {
        SetValue(number, GetDefault(number));
        return 1;
    }
    if (IsList(number)) {
        plugin::StringList list;
        CopyItems(number, list);
        // Dropping the last entry makes room for the empty one, so a full history keeps its
        // length: a,b,c,d,e becomes an empty entry and a,b,c,d. A list without entries ends with
        // one empty entry.
        if (!list.empty())
            list.pop_back();
        list.insert(list.begin(), std::string());
        SetValue(number, 0);
        for (size_t i = 0; i < list.size(); ++i)
            SetItem(number, static_cast<int>(i), list[i]);
    }
    return 0;
}

int CCOptionSet::GetString(int number, std::string& text) const {
    if (!IsString(number))
        return 0;
    text = strings_[static_cast<size_t>(number - kStartupText)];
    return 1;
}

int CCOptionSet::SetCurrent(int number, std::string text) {
    if (IsString(number)) {
        // These texts bypass the framework's set, so their trailing commas are dropped here.
        strings_[static_cast<size_t>(number - kStartupText)] = WithoutTrailingCommas(std::move(text));
        return 1;
    }
    return IsList(number) ? PushItem(number, std::move(text)) : 0;
}

void CCOptionSet::ResetToDefaults() {
    std::array<plugin::StringList, kListCount> lists;
    // The entries are copied before Reset, so putting them back does not depend on what Reset does
    // to the lists.
    for (int i = 0; i < kListCount; ++i)
        CopyItems(kDefine + i, lists[static_cast<size_t>(i)]);
    Reset(debug_);
    strings_ = DefaultStrings(const_cast<plugin::OptionModule*>(module()));
    // The earlier entries stay offered; an empty first entry means "not given".
    for (int i = 0; i < kListCount; ++i) {
        plugin::StringList& list = lists[static_cast<size_t>(i)];
        if (list.empty())
            continue;
        // Only one empty entry is taken out, and it returns at the front: X, empty, Y becomes
        // empty, X, Y. Without one, a full history loses its oldest entry, so the insertion below
        // cannot pass the depth.
        if (const auto empty = std::find(list.begin(), list.end(), std::string()); empty != list.end())
            list.erase(empty);
        else if (list.size() >= static_cast<size_t>(plugin::kHistoryDepth))
            list.pop_back();
        list.insert(list.begin(), std::string());
        SetValue(kDefine + i, 0);
        for (size_t k = 0; k < list.size(); ++k)
            SetItem(kDefine + i, static_cast<int>(k), list[k]);
    }
}

int CCOptionSet::Read(const plugin::ProjectText& file) {
    // A damaged "Version" is no set either; the set stays as it was.
    if (!module() || !plugin::StoredInteger(file.Get(name(), module()->KeyName(kKeyVersion))))
        return 0;
    Reset(debug_);
    // Without this, entries from before the call could survive where the file has none for a list.
    for (int list = kDefine; list <= kFunccall; ++list)
        SetValue(list, 0);
    return Load(file) ? 1 : 0;
}

bool CCOptionSet::Write(plugin::ProjectText& file) {
    // This changes the set in memory as well as the file, which is why the method is not const. It
    // has to come before Save to be stored.
    SetValue(kObjectsel, AlignedObjectsel(*this));
    return Save(file);
}

// Worked out from the current options on each call; a text given through SetCurrent(kStartupText)
// does not show here, only in GetString.
void CCOptionSet::GetStartupObject(std::string& text) const {
    text += StartupObjectName(*this, GetCCFacts().library_folder);
}

void CCOptionSet::GetLibraryName(std::string& text, int which) const {
    if (which < 1 || which > 3)
        return;
    text = LibraryNames(*this, GetCCFacts().has_sdr0)[static_cast<size_t>(which - 1)];
}

// The framework compares the sets, and its result is wrapped as a compiler set with this set's
// debug value. The four texts take no part in the comparison.
std::unique_ptr<CCOptionSet> CCOptionSet::MakeDifference(const CCOptionSet& old) const {
    const auto change = MakeChangeSet(old);
    return std::make_unique<CCOptionSet>(*change, debug_);
}

int CCOptionSet::HasDifference() const {
    return HasChanges();
}

int CCOptionSet::ApplyDifference(const CCOptionSet& difference, const CCOptionSet& edited) {
    return ApplyChangeSet(difference, edited);
}

// The caller owns the further blocks and frees them with free, but not the first. The first
// block's next must be null on entry, because a single folder leaves it unwritten.
int CCOptionSet::GetIncludeFolderChain(QvPathBlock* first) const {
    const plugin::StringList folders = plugin::SplitQuoted(Current(kInclude), ',');
    if (folders.empty())
        return -1;
    // Every length is checked before the first allocation, so a folder that is too long leaves the
    // chain untouched. A length equal to QV_PATH fails too, as the closing zero needs a place.
    for (const auto& f : folders)
        if (f.size() >= QV_PATH)
            return -1; // a folder cut short would name another one
    QvPathBlock* block = first;
    for (size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) {
            // calloc leaves next null, so the chain is properly ended after each step, even when a
            // later allocation fails.
            auto* next = static_cast<QvPathBlock*>(std::calloc(1, sizeof(QvPathBlock)));
            if (!next)
                return -1;
            block->next = next;
            block = next;
        }
        // std::string::copy writes no closing zero, so the next line adds it.
        folders[i].copy(block->text, folders[i].size());
        block->text[folders[i].size()] = '\0';
    }
    return 0;
}

// The pairs of the choice table; the fallback pair is named by its position in the row.
namespace {

struct Pair {
    int code;
    int control;
};
// An initializer_list does not own its elements: a copied row still points at the arrays that
// belong to kChoices. The fallback must be a valid index into pairs, as the lookups do not check
// it.
struct ChoiceRow {
    int option;
    std::initializer_list<Pair> pairs;
    size_t fallback;
};
// Codes are unique only within a row: 1068 is control 5 for kSaddrglobal but 1 for kSaddrstatic. A
// lookup therefore needs the option as well as the code.
const ChoiceRow kChoices[] = {
    {kExtstatic, {{1115, 587}, {1116, 589}}, 0},
    {kSaddrglobal, {{1066, 0}, {1062, 1}, {1063, 2}, {1064, 3}, {1067, 4}, {1068, 5}, {1069, 6},
                    {1070, 7}}, 0},
    {kSaddrstatic, {{1072, 0}, {1068, 1}, {1069, 2}, {1070, 3}, {1073, 4}, {1074, 5}, {1075, 6},
                    {1076, 7}}, 0},
    {kSaddrlocal, {{1079, 0}, {1075, 1}, {1076, 2}, {1077, 3}, {1080, 4}, {1081, 5}, {1082, 6},
                   {1083, 7}}, 0},
    {kMaxoptimize, {{1103, 563}, {1104, 565}, {1105, 567}, {1106, 569}}, 1},
    {kCharunexpand, {{1110, 579}, {1111, 580}}, 0},
    {kUsesaddr, {{1116, 588}, {1117, 590}}, 1},
    {kLibrarycall, {{1128, 608}, {1129, 610}, {1130, 611}, {1131, 612}}, 0},
    {kAggressive, {{1138, 629}, {1139, 631}}, 0},
    {kOutdebug, {{1154, 646}, {1153, 645}}, 1},
    {kOutasmsrc, {{1157, 651}, {1158, 652}, {1159, 654}}, 0},
    {kOuterrlist, {{1173, 673}, {1174, 674}}, 0},
    {kKanjicode, {{1210, 713}, {1211, 714}, {1212, 715}}, 0},
    {kObjectsel, {{1305, 736}, {1306, 737}, {1307, 738}}, 0},
};

const ChoiceRow* RowOf(int option) {
    for (const auto& row : kChoices)
        if (row.option == option)
            return &row;
    return nullptr;
}

} // namespace

int ControlToCode(int option, int control) {
    const ChoiceRow* row = RowOf(option);
    if (!row)
        return 0;
    for (const auto& p : row->pairs)
        if (p.control == control)
            return p.code;
    // An unknown control such as 999 for kMaxoptimize takes the pair at index 1 and gives 1104.
    return row->pairs.begin()[row->fallback].code;
}

bool HasChoices(int option) {
    return RowOf(option) != nullptr;
}

// Tells a real code from one that CodeToControl would silently replace by the fallback.
bool IsChoiceCode(int option, int code) {
    const ChoiceRow* row = RowOf(option);
    if (!row)
        return false;
    for (const auto& p : row->pairs)
        if (p.code == code)
            return true;
    return false;
}

// A result of 0 is ambiguous: it is a real control of the three kSaddr rows and also the answer
// for an option without a row. HasChoices tells these apart.
int CodeToControl(int option, int code) {
    const ChoiceRow* row = RowOf(option);
    if (!row)
        return 0;
    for (const auto& p : row->pairs)
        if (p.code == code)
            return p.control;
    return row->pairs.begin()[row->fallback].control;
}

} // namespace q3v::ccq3v0p
