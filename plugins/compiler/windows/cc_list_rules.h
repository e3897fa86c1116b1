// The rules behind the compiler sheet's small dialogs, without a window: the comma-list check
// of the list editor, its button state and entry edits, the settings of the three lists, the
// assembler-option preview, Reset and the option data files.
#pragma once

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/framework/list_checks.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/framework/string_list.h"

#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

// Results of CheckListText.
enum ListCheck : int {
    kListOk = 0,
    kListTooMany = 1,
    kListEntryTooLong = 2,
    kListTotalTooLong = 3,
    kListDuplicate = 4,
};

// Checks a comma list: more entries than `count_limit` (1); then per entry in order the
// running length (entries plus one separator between them) over `total_limit` (3), the
// entry over `entry_limit` (2), a later equal entry (4). In path mode an entry counts with a
// final "/" and two entries are equal when they name the same folder (taken against `base`
// when relative: a final separator or a symbolic link makes no difference); otherwise
// entries compare exactly.
int CheckListText(std::string_view text, int total_limit, int count_limit, int entry_limit,
                  bool path_mode, std::string_view base = {});

// What the list editor of one list gets: caption, message caption and the messages of the
// check results 1 to 4, the limits, path mode and the sub-folder button.
struct ListEditSettings {
    int title_id;
    int caption_id;
    int too_many_id;
    int too_long_id; // results 2 and 3
    int duplicate_id;
    int total_limit;
    int entry_limit;
    int count_limit;
    bool path_mode;
    bool subfolders;
    int MessageOf(int result) const;
};
enum ListSlot : int { kListDefine = 0, kListUndefine = 1, kListInclude = 2 };
const ListEditSettings& ListSettings(int slot);

// Buttons: with nothing selected only Add; else Delete, Up unless the first row is
// selected or the list holds one row, Down unless the last row is selected or the list holds
// one row, Add subfolders when the list allows it.
plugin::ListButtons ListEditButtons(int count, int selection, bool subfolders);

// The items joined by `separator`, one put before an item whenever the text so far is not
// empty (leading empty items vanish).
std::string ListItemsText(const plugin::StringList& items, char separator);
// Inserts a non-empty text before the selected row (at the top with no selection) and
// returns the new selection; an empty text changes nothing (the selection returned).
int InsertListEntry(plugin::StringList& items, int selection, const std::string& text);
// Replaces the selected row: removed, then a non-empty text put in its place and selected.
// The new selection (-1 when the row was removed and nothing took its place).
int ReplaceListEntry(plugin::StringList& items, int selection, const std::string& text);

// The assembler-option preview: the assembler's own common text when `use_common`, then
// the dialog's text after a blank.
std::string AsmOptionPreview(bool use_common, std::string_view common, std::string_view text);

// Reset: every option to its default; the command-file switch stays.
void ResetKeepingCommandFile(CCOptionSet& set);

// Reads an option data file's `section` into the edit copy, whose name stays. A file that
// cannot be read, holds no such section or is no option file at all changes nothing and
// shows message 1046; false then.
bool ReadOptionDataInto(CCOptionSet& edit, const std::string& path, std::string_view section,
                        const plugin::PluginText& text);

} // namespace q3v::ccq3v0p
