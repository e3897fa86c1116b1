/*
 * Checks and edits the lists of options behind the list dialogs, working on plain strings and
 * vectors with no window involved. CheckListText reports the first broken rule as a result code,
 * and MessageOf turns that code into the message id held in the slot's ListSettings. The editing
 * functions change the caller's list in place and return the index to select next, which
 * ListEditButtons can turn into button states. The rest builds the assembler option preview and
 * resets or loads a whole option set.
 */
#include "plugins/compiler/windows/cc_list_rules.h"

#include "plugins/compiler/res/command_strings.h"
#include "plugins/compiler/options/cc_storage.h"
#include "plugins/compiler/res/strings.h"
#include "plugins/compiler/windows/res/cc_sheet_strings.h"
#include "ui/core/prompt.h"
#include "plugins/framework/path_services.h"

namespace q3v::ccq3v0p {

namespace {

// "C:" means the current folder of the drive while "C:/" is its root, so PathForm must not add a
// slash to it.
bool IsBareDrive(std::string_view entry) {
    return entry.size() == 2 && entry[1] == ':';
}

std::string PathForm(std::string entry) {
    if (!entry.empty() && entry.back() != '/' && entry.back() != '\\' && !IsBareDrive(entry))
        entry += '/';
    return entry;
}

} // namespace

// The count is tested first, then the entries in turn for total length, own length and a later
// duplicate, so the earliest entry at fault decides the result. In path mode the lengths include
// the slash that PathForm adds: "inc" counts as 4.
int CheckListText(std::string_view text, int total_limit, int count_limit, int entry_limit,
                  bool path_mode, std::string_view base) {
    plugin::StringList entries = plugin::SplitQuoted(text, ',');
    if (static_cast<int>(entries.size()) > count_limit)
        return kListTooMany;
    if (path_mode)
        for (std::string& e : entries)
            e = PathForm(std::move(e));
    size_t running = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The separating commas count towards the total: "ab,cd" runs to 2 and then to 5.
        running += entries[i].size() + (i == 0 ? 0 : 1);
        if (running > static_cast<size_t>(total_limit))
            return kListTotalTooLong;
        if (entries[i].size() > static_cast<size_t>(entry_limit))
            return kListEntryTooLong;
        // The count limit keeps this comparison small.
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const bool same = path_mode ? plugin::SameFolder(entries[i], entries[j], base)
                                        : entries[i] == entries[j];
            if (same)
                return kListDuplicate;
        }
    }
    return kListOk;
}

int ListEditSettings::MessageOf(int result) const {
    switch (result) {
    case kListTooMany: return too_many_id;
    case kListEntryTooLong:
    case kListTotalTooLong: return too_long_id;
    case kListDuplicate: return duplicate_id;
    default: return 0;
    }
}

const ListEditSettings& ListSettings(int slot) {
    static const ListEditSettings kSettings[] = {
        {kStrEditOption, kStrCaption, kMsgDefineCount, kMsgDefineLength, kMsgDefineTwice, 7709,
         256, 30, false, false},
        {kStrEditOption, kStrCaption, kMsgUndefineCount, kMsgUndefineLength, kMsgUndefineTwice,
         7709, 256, 30, false, false},
        {kStrEditOption, kStrCaption, kMsgIncludeCount, kMsgIncludeLength, kMsgIncludeTwice,
         16575, 259, 64, true, true},
    };
    // A slot outside the table falls back to the define settings, so the index always stays in
    // range.
    return kSettings[slot >= kListDefine && slot <= kListInclude ? slot : kListDefine];
}

plugin::ListButtons ListEditButtons(int count, int selection, bool subfolders) {
    plugin::ListButtons b;
    if (selection < 0 || selection >= count)
        return b;
    b.remove = true;
    // The first entry cannot move up nor the last one down; with a single entry both stay off.
    b.up = count > 1 && selection != 0;
    b.down = count > 1 && selection != count - 1;
    b.subfolders = subfolders;
    return b;
}

std::string ListItemsText(const plugin::StringList& items, char separator) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty())
            out += separator;
        out += item;
    }
    return out;
}

// Inserts before the selected entry, or at the head when the selection is not valid. Empty text
// changes nothing and hands the selection back.
int InsertListEntry(plugin::StringList& items, int selection, const std::string& text) {
    if (text.empty())
        return selection;
    const int at = selection >= 0 && selection < static_cast<int>(items.size()) ? selection : 0;
    items.insert(items.begin() + at, text);
    return at;
}

// Without a valid selection this becomes an insert at the head. Empty text deletes the selected
// entry and returns -1, leaving nothing selected.
int ReplaceListEntry(plugin::StringList& items, int selection, const std::string& text) {
    if (selection < 0 || selection >= static_cast<int>(items.size()))
        return InsertListEntry(items, selection, text);
    items.erase(items.begin() + selection);
    if (text.empty())
        return -1;
    items.insert(items.begin() + selection, text);
    return selection;
}

std::string AsmOptionPreview(bool use_common, std::string_view common, std::string_view text) {
    std::string out = use_common ? std::string(common) : std::string();
    if (!text.empty()) {
        // The space is added only between two non-empty parts, so neither part alone gets a stray
        // blank.
        if (!out.empty())
            out += ' ';
        out += text;
    }
    return out;
}

void ResetKeepingCommandFile(CCOptionSet& set) {
    // Saved first because the reset covers the whole set, this item included.
    const int command_file = set.GetValue(kCommandFile);
    set.ResetToDefaults();
    set.SetValue(kCommandFile, command_file);
}

bool ReadOptionDataInto(CCOptionSet& edit, const std::string& path, std::string_view section,
                        const plugin::PluginText& text) {
    if (ReadOptionFile(edit, path, section))
        return true;
    text.Prompt(kMsgReadOptionFile, {}, ui::kMbOk | ui::kMbIconExclamation);
    return false;
}

} // namespace q3v::ccq3v0p
