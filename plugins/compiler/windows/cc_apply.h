// The compiler option sheet's edit state outside any window, and its apply step: the 13
// history slots behind the text combo boxes, the checks that may refuse an apply, and the
// apply that moves the edit copy into the working copy, the list of sets, the sources' own
// sets and the project file.
#pragma once

#include "plugins/compiler/compiler_plugin.h"
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/framework/string_list.h"

#include <array>
#include <optional>
#include <string>

namespace q3v::ccq3v0p {

inline constexpr int kSlotCount = 13;

// Folder checks of a slot's entries.
enum SlotFolderCheck : int { kNoFolderCheck = 0, kOutputFolder = 1, kTemporaryFolder = 2 };

// One row of the slot table: the list item a combo box mirrors and how its text is checked.
struct SlotRule {
    int list_item;
    int total_limit; // 0: none
    int count_limit;
    int entry_limit;
    bool list_check;      // a comma list checked against the limits and for duplicates
    bool no_entry_checks; // the macro lists: no per-entry checks
    int folder_check;     // SlotFolderCheck
    bool include_check;   // each entry an existing folder (duplicates compared as folders)
    bool file_check;      // each entry an existing file
    int title_id, total_id, count_id, entry_id, duplicate_id;
    const char* extension; // "" any
};

// The rules of slots 0-12 in order.
const std::array<SlotRule, kSlotCount>& SlotRules();

struct HistorySlot {
    std::string text;          // the combo box's text now shown
    plugin::StringList history; // most recent first, at most five
};

// The edit of one opening of the sheet: the edit copy, the history slots and the sheet-wide flags.
struct SheetEdit {
    explicit SheetEdit(CCOptionSet copy) : edit(std::move(copy)) {}
    CCOptionSet edit;
    std::array<HistorySlot, kSlotCount> history_slots{};
    bool modified = false;
    bool user_input = false;
};

// Each slot's text from entry 0 of its list in the edit copy and its history exactly the list.
void FillHistorySlots(SheetEdit& edit);
// The combo text of a slot changed (typed, or chosen from the history).
void SetSlotText(SheetEdit& edit, int slot, const std::string& text);
// Each choice item holding a code its row does not know takes the code of the control the
// pages show for it (the row's default), so that the sheet stores what it shows.
void KeepKnownChoiceCodes(CCOptionSet& set);

// A refusal: the message box's text (its title is string 1062).
struct Refusal {
    int message_id = 0;
    std::string text;
};

// The dialogs the apply asks (a window layer, or a test's script).
class SheetQuestions {
public:
    virtual ~SheetQuestions() = default;
    enum Scope : int { kScopeOwn = 0, kScopeAll = 752 };
    // Dialog 1032 for a C source: kScopeAll ("set as all option") or kScopeOwn (OK, Cancel).
    virtual int AskScope(const std::string& source) = 0;
    // Dialog 1035: 1 yes, 607 yes to all, 2 no, 609 no to all.
    virtual int AskApplyToSource(const std::string& source) = 0;
    // A missing folder of an entry (`kind` 1 output entry, 2 folder): true when it exists now.
    virtual bool EnsureFolder(const std::string& path, int kind) = 0;
    // A warning box titled 1062.
    virtual void Warn(const std::string& text) = 0;
};

// The slot's checks; nullopt when it passed (its text is then committed into the history
// and the edit copy's list). Relative folders and files are taken against `project_dir`.
std::optional<Refusal> ValidateHistorySlot(SheetEdit& edit, int slot,
                                           const std::string& project_dir, bool english,
                                           SheetQuestions& questions);
// The first of items 2, 45, 46, 47, 57 out of its range, as message 1040.
std::optional<Refusal> ValidateNumericOptions(const CCOptionSet& edit, bool english);
// The slot text to the head of its history (equal entries and an empty head dropped, five
// kept), then the history into the edit copy's list.
void CommitHistorySlot(SheetEdit& edit, int slot);

// Where the apply writes: the plug-in's working copy and sets, the project file.
struct ApplyTarget {
    CompilerPlugin& plugin;
    const QvToolContext& ctx;
    bool english = false;
};

// The sheet edits the own set of a C source: the scope is one source, and a C source.
bool EditsOwnCSet(const QvToolContext& ctx);

// OK/Apply: true when applied; false after a refusal was shown (nothing stored, the project
// file untouched; slots checked before the refusing one keep their committed history).
bool ApplySheetOptions(const ApplyTarget& target, SheetEdit& edit, SheetQuestions& questions);

} // namespace q3v::ccq3v0p
