/*
 * Carries the option sheet's edits from its history slots into the stored option sets and the
 * project file. kRules describes each slot by index, and the validation functions check text
 * against it before anything is stored. ApplySheetOptions runs the whole sequence: ask for the
 * scope, validate slots and numbers, update the working set, offer a global change to sources with
 * sets of their own, then store and write. Refusals come back as values, while questions and
 * warnings go through SheetQuestions.
 */
#include "plugins/compiler/windows/cc_apply.h"

#include "plugins/compiler/helpers.h"
#include "plugins/compiler/windows/cc_list_rules.h"
#include "plugins/compiler/windows/res/cc_sheet_strings.h"
#include "plugins/framework/history_list.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"

#include <algorithm>
#include <cctype>

namespace q3v::ccq3v0p {
namespace {

// Builds the rule of a slot that holds one value rather than a list. The list check is off, so the
// zero limits and message ids are not used.
constexpr SlotRule kNoRule(int item, int folder = kNoFolderCheck, bool file = false,
                           bool no_entry = false, const char* ext = "") {
    return {item, 0, 0, 0, false, no_entry, folder, false, file, kMsgTitle, 0, 0, 0, 0, ext};
}

// The index is the slot number: kRules[i] belongs to history_slots[i], so reordering rows here
// also moves the slots.
constexpr std::array<SlotRule, kSlotCount> kRules = {{
    {kDefine, 7709, 30, 256, true, true, kNoFolderCheck, false, false, kMsgTitle,
     kMsgDefineLength, kMsgDefineCount, kMsgDefineLength, kMsgDefineTwice, ""},
    {kUndefine, 7709, 30, 256, true, true, kNoFolderCheck, false, false, kMsgTitle,
     kMsgUndefineLength, kMsgUndefineCount, kMsgUndefineLength, kMsgUndefineTwice, ""},
    {kInclude, 16575, 64, 259, true, false, kNoFolderCheck, true, false, kMsgTitle,
     kMsgIncludeLength, kMsgIncludeCount, kMsgIncludeLength, kMsgIncludeTwice, ""},
    kNoRule(kOutobjectcmb, kOutputFolder),
    kNoRule(kOutasmsrccmb, kOutputFolder),
    kNoRule(kOutasmopt, kNoFolderCheck, false, true),
    kNoRule(kOuterrlistcmb, kOutputFolder),
    kNoRule(kXreferencecmb, kOutputFolder),
    kNoRule(kPreprocesscmb, kOutputFolder),
    kNoRule(kTmpFile, kTemporaryFolder),
    kNoRule(kParameterfile, kNoFolderCheck, true),
    kNoRule(kOther),
    kNoRule(kFunccall, kNoFolderCheck, false, false, ".fin"),
}};

Refusal Message(int id, bool english) { return {id, SheetText(id, english)}; }

// The four-iterator form of equal also compares lengths, so a prefix does not match. The cast is
// needed because tolower is undefined for negative char values.
bool SameExtension(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The list check of the slot's text: the list editor's rule, so the sheet and the editor refuse
// the same lists with the same messages.
std::optional<Refusal> CheckList(const SlotRule& rule, const std::string& text,
                                 const std::string& project_dir, bool english) {
    switch (CheckListText(text, rule.total_limit, rule.count_limit, rule.entry_limit,
                          rule.include_check, project_dir)) {
    case kListTooMany: return Message(rule.count_id, english);
    case kListTotalTooLong: return Message(rule.total_id, english);
    case kListEntryTooLong: return Message(rule.entry_id, english);
    case kListDuplicate: return Message(rule.duplicate_id, english);
    default: return std::nullopt;
    }
}

// The first failing check decides the message. An empty entry passes the folder, extension and
// file checks, which lets the user clear an optional field.
std::optional<Refusal> CheckEntry(const SlotRule& rule, const std::string& entry,
                                  const std::string& project_dir, bool english,
                                  SheetQuestions& questions) {
    // In a slot without a list check the whole text arrives here unsplit, so a comma in it is
    // refused.
    if (entry.find_first_of("#,") != std::string::npos)
        return Message(kMsgBadFileName, english);
    if (rule.folder_check != kNoFolderCheck && !entry.empty() &&
        !questions.EnsureFolder(entry, rule.folder_check))
        return Refusal{}; // the folder dialog has told why
    if (*rule.extension && !entry.empty() &&
        !SameExtension(plugin::GetFileExt(entry), rule.extension))
        return Message(kMsgFinOnly, english);
    if (rule.include_check &&
        plugin::GetPathKind(plugin::MakeAbsolutePath(project_dir, entry)) != 2)
        return Message(kMsgNotFound, english);
    if (rule.file_check && !entry.empty() &&
        plugin::GetPathKind(plugin::MakeAbsolutePath(project_dir, entry)) != 1)
        return Message(kMsgNotFound, english);
    return std::nullopt;
}

// Both bounds are inclusive.
struct NumberRule {
    int item;
    int low;
    int high;
    bool zero_too; // 0 is accepted below the range
    int name_id;
    int range_id;
};

// With zero_too, kLines accepts 0 and 20 to 32767 but refuses 1 to 19.
constexpr NumberRule kNumbers[] = {
    {kStaticmodel, 0, 16, false, kNameStaticModel, kRangeStaticModel},
    {kColumns, 72, 132, false, kNameColumns, kRangeColumns},
    {kLines, 20, 32767, true, kNameLines, kRangeLines},
    {kTablength, 0, 8, false, kNameTab, kRangeTab},
    {kWarninglevel, 0, 2, false, kNameWarning, kRangeWarning},
};

// Fills the %s places in order. Each search starts again at the beginning, so the first argument
// must not hold %s itself. An argument without a place is dropped.
std::string Format(std::string pattern, const std::string& first, const std::string& second) {
    for (const std::string* arg : {&first, &second}) {
        const size_t at = pattern.find("%s");
        if (at == std::string::npos)
            break;
        pattern.replace(at, 2, *arg);
    }
    return pattern;
}

// The source part of a source set's name: what follows its first two blanks.
std::string SourceOfSetName(const std::string& name) {
    // Only the first two blanks are counted, so blanks within a source path survive:
    // "Options.CCQ3V0 0 my src.c" gives "my src.c", and the project set's name "Options.CCQ3V0 0"
    // gives an empty string.
    size_t at = name.find(' ');
    if (at != std::string::npos)
        at = name.find(' ', at + 1);
    return at == std::string::npos ? std::string() : name.substr(at + 1);
}

// Gives one warning for each limit bit that is set, then one that names the source. Zero bits stay
// silent.
void ReportLimits(int bits, const std::string& source, bool english,
                  SheetQuestions& questions) {
    const std::pair<int, int> kBits[] = {{kIncludeLimit, kMsgIncludeCount},
                                         {kDefineLimit, kMsgDefineCount},
                                         {kUndefineLimit, kMsgUndefineCount}};
    for (const auto& [bit, id] : kBits)
        if (bits & bit)
            questions.Warn(SheetText(id, english));
    if (bits)
        questions.Warn(SheetText(kMsgNotCarriedHead, english) + "\n\n" + source + "\n\n" +
                       SheetText(kMsgNotCarriedTail, english));
}

// Offers the change from the stored global set to the edited one to every source that has
// its own set.
void PropagateToSourceSets(const ApplyTarget& target, const CCOptionSet& edited,
                           SheetQuestions& questions) {
    // The stored set is the baseline of the comparison, so this has to run before the edited set
    // is stored under the same name.
    plugin::COptionSetList& sets = target.plugin.mutable_sets();
    const plugin::COptionSet* stored = sets.Find(edited.name());
    if (!stored)
        return;
    std::vector<std::string> names;
    if (!sets.FindSourceSets(edited.name(), plugin::SourcesOf(target.ctx), names))
        return;
    const CCOptionSet old(*stored, edited.debug());
    const std::unique_ptr<CCOptionSet> change = edited.MakeDifference(old);
    if (!change || !change->HasDifference())
        return;
    bool all = false;
    for (const std::string& name : names) {
        const std::string source = SourceOfSetName(name);
        // Answer 1 applies the change to this source, 607 to this one and all that follow without
        // asking again, and 609 ends the loop. Any other answer skips just this source. Sources
        // handled before a 609 keep their change.
        if (!all) {
            const int answer = questions.AskApplyToSource(source);
            if (answer == 609)
                return;
            if (answer == 607)
                all = true;
            else if (answer != 1)
                continue;
        }
        plugin::COptionSet* own = sets.Find(name);
        if (!own)
            continue;
        // ApplyDifference needs a CCOptionSet, so the change is made on a copy and its base part
        // is assigned back to the stored set.
        CCOptionSet view(*own, edited.debug());
        const int bits = view.ApplyDifference(*change, edited);
        static_cast<plugin::COptionSet&>(*own) = view;
        ReportLimits(bits, source, target.english, questions);
    }
}

} // namespace

const std::array<SlotRule, kSlotCount>& SlotRules() { return kRules; }

// The front of each option's list becomes the slot's text, and an empty list gives empty text. Old
// history is cleared first, so the sheet can be filled again.
void FillHistorySlots(SheetEdit& edit) {
    for (int i = 0; i < kSlotCount; ++i) {
        HistorySlot& slot = edit.history_slots[i];
        slot.history.clear();
        edit.edit.CopyList(kRules[i].list_item, slot.history);
        slot.text = slot.history.empty() ? std::string() : slot.history.front();
    }
}

// Slot text and entry 0 of the option's list must agree, so both are set here. The slot's history
// stays as it was until CommitHistorySlot.
void SetSlotText(SheetEdit& edit, int slot, const std::string& text) {
    edit.history_slots[slot].text = text;
    edit.edit.SetEntry(kRules[slot].list_item, 0, text);
}

// A code that is not among an option's choices is sent through its control and back, which
// replaces it with the code the control stands for. Known codes and options without choices are
// left alone.
void KeepKnownChoiceCodes(CCOptionSet& set) {
    for (int option = 1; option <= kOptionCount; ++option)
        if (const int code = set.GetValue(option);
            HasChoices(option) && !IsChoiceCode(option, code))
            set.SetValue(option, ControlToCode(option, CodeToControl(option, code)));
}

void CommitHistorySlot(SheetEdit& edit, int slot) {
    HistorySlot& s = edit.history_slots[slot];
    plugin::UpdateFileHistoryList(s.history, s.text, edit.edit, kRules[slot].list_item);
}

// Checks one slot and commits it to the history only when all its checks pass. Entry checks can
// have a side effect, as EnsureFolder may involve the user.
std::optional<Refusal> ValidateHistorySlot(SheetEdit& edit, int slot,
                                           const std::string& project_dir, bool english,
                                           SheetQuestions& questions) {
    const SlotRule& rule = kRules[slot];
    const std::string text = edit.history_slots[slot].text;
    const plugin::StringList parts = plugin::SplitString(text, ',');
    if (rule.list_check)
        if (auto refusal = CheckList(rule, text, project_dir, english))
            return refusal;
    // A list slot is checked part by part, any other as one text. Slots with no_entry_checks, such
    // as kOutasmopt, may therefore hold commas and #.
    if (!rule.no_entry_checks) {
        const plugin::StringList whole{text};
        for (const std::string& entry : rule.list_check ? parts : whole)
            if (auto refusal = CheckEntry(rule, entry, project_dir, english, questions))
                return refusal;
    }
    CommitHistorySlot(edit, slot);
    return std::nullopt;
}

// Stops at the first value out of range, so the user sees one message at a time, in table order.
std::optional<Refusal> ValidateNumericOptions(const CCOptionSet& edit, bool english) {
    for (const NumberRule& r : kNumbers) {
        const int v = edit.GetValue(r.item);
        if ((v >= r.low && v <= r.high) || (r.zero_too && v == 0))
            continue;
        return Refusal{kMsgOutOfRange,
                       Format(SheetText(kMsgOutOfRange, english), SheetText(r.name_id, english),
                              SheetText(r.range_id, english))};
    }
    return std::nullopt;
}

// Both conditions are needed: a nonzero scope with a source that is not C does not count as
// editing a source's own set.
bool EditsOwnCSet(const QvToolContext& ctx) {
    return ctx.scope != 0 && IsCSourceFile(plugin::Field(ctx.currentSource));
}

// Returns false when a check refuses or there is no working set. The order matters: nothing is
// stored before all checks have passed, though slots that passed ahead of a refused one already
// have their history committed in the edit.
bool ApplySheetOptions(const ApplyTarget& target, SheetEdit& edit, SheetQuestions& questions) {
    CompilerPlugin& plugin = target.plugin;
    const QvToolContext& ctx = target.ctx;
    const std::string source = plugin::Field(ctx.currentSource);
    const bool for_source = EditsOwnCSet(ctx);
    // "Set as all options" only takes effect once the checks have passed, so a refused
    // apply keeps the source's own set and its section.
    const bool as_global =
        for_source && questions.AskScope(source) == SheetQuestions::kScopeAll;

    const std::string project_dir = plugin::Field(ctx.projectDir);
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (auto refusal = ValidateHistorySlot(edit, slot, project_dir, target.english, questions)) {
            // An empty text means the user has already been told, so no second message is shown.
            if (!refusal->text.empty())
                questions.Warn(refusal->text);
            return false;
        }
    if (auto refusal = ValidateNumericOptions(edit.edit, target.english)) {
        questions.Warn(refusal->text);
        return false;
    }

    edit.modified = false;
    plugin.module().switch_value = edit.edit.GetValue(kCommandFile);
    const std::string project = plugin::ProjectFileOf(ctx);
    plugin::ProjectText file;
    const bool loaded = file.Load(project);
    if (as_global) {
        // The source's own name is saved before SetName replaces it, since Remove still needs it
        // to find the set that is given up.
        const std::string own = edit.edit.name();
        edit.edit.SetName(plugin.CurrentSetName(ctx, {}));
        plugin.mutable_sets().Remove(own, file);
    }
    plugin::COptionSet* working = plugin.mutable_working();
    if (!working)
        return false;
    *working = edit.edit;
    // Comes before Store, which would overwrite the old global values and leave no difference to
    // offer.
    if (ctx.scope == 0)
        PropagateToSourceSets(target, edit.edit, questions);
    plugin.mutable_sets().Store(*working);
    CCOptionSet written(*working, edit.edit.debug());
    // If the project file could not be loaded it is not written, which avoids saving over it with
    // incomplete text; the sets in memory keep the edit.
    if (loaded && written.Write(file))
        file.Save(project);
    return true;
}

} // namespace q3v::ccq3v0p
