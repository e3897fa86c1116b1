/*
 * Computes the states of the Debug, Output and Extend pages from the edit copy and holds the
 * number rules of the Output page. The Output page also draws on the sheet's history slots for its
 * path boxes, then passes through FinishGroups, which shows one group at a time; the other two
 * pages have no groups. LimitOutputLines and OutputSpinStep are the editing side: the first caps
 * the stored line count at the limit the display uses, the second works out the value after a spin
 * click.
 */
#include "plugins/compiler/windows/cc_page_state_debug_output.h"

#include "plugins/compiler/windows/cc_page_state_builder.h"

#include <algorithm>
#include <cstdint>

namespace q3v::ccq3v0p {
namespace {

// The Output page's groups: every control of a group lies in its id range.
struct OutputGroupRange {
    int first;
    int last;
};
constexpr OutputGroupRange kOutputGroups[] = {{651, 670}, {673, 685}, {688, 709}};

// Picks the bindings whose control id lies in the inclusive range, which lets pages share one
// table. A check box added to a page must have an id inside the range that page passes.
void ShowChecks(StateBuilder& s, int first_control, int last_control) {
    for (const CheckBinding& b : kDebugOutputChecks)
        if (b.control >= first_control && b.control <= last_control)
            s.Check(b.control, b.item);
}

} // namespace

PageState DebugState(const CCOptionSet& edit, const std::string& command_line) {
    StateBuilder s(edit);
    const bool on = s.Check(kIdcOutDebug, kOutdebugchk) == 1;
    s.Enable({kIdcG1, kIdcG2}, on);
    s.Radio(kOutdebug, {kIdcG2, kIdcG1});
    return s.Finish(command_line);
}

// A combo box without a selection gives -1 and so falls back to the first group.
int OutputGroupOf(int row) { return row == 1 || row == 2 ? row : 0; }

bool InOutputGroup(int id, int group) {
    if (group < 0 || group > 2)
        return false;
    return id >= kOutputGroups[group].first && id <= kOutputGroups[group].last;
}

PageState OutputState(const SheetEdit& sheet, int group, const std::string& label,
                      const std::string& command_line) {
    group = OutputGroupOf(group);
    const CCOptionSet& edit = sheet.edit;
    StateBuilder s(edit);
    s[kIdcOutputGroup].selected = group;
    // The path texts come from the sheet's history slots, not from option items. The browse
    // control is indexed only to create its entry, so that it is hidden along with its group.
    for (const OutputPath& p : kOutputPaths) {
        const HistorySlot& slot = sheet.history_slots[p.slot];
        s[p.combo].text = slot.text;
        s[p.combo].items = slot.history;
        s[p.browse];
        s[p.label].text = label;
    }
    const bool asm_on = s.Check(kIdcAsmSource, kOutasmsrcchk) == 1;
    s.Enable({kIdcAsmPath, kIdcAsmPathBrowse, kIdcAsmPathLabel, kIdcAsmA, kIdcAsmSa,
              kIdcAsmSaLi, kIdcAsmOptions},
             asm_on);
    s.Radio(kOutasmsrc, {kIdcAsmA, kIdcAsmSa, kIdcAsmSaLi});
    const bool err = s.Check(kIdcErrList, kOuterrlistchk) == 1;
    s.Enable({kIdcErrPath, kIdcErrPathBrowse, kIdcErrPathLabel, kIdcErrE, kIdcErrSe}, err);
    s.Radio(kOuterrlist, {kIdcErrE, kIdcErrSe});
    const bool xref = s.Check(kIdcXref, kXreference) == 1;
    s.Enable({kIdcXrefPath, kIdcXrefPathBrowse, kIdcXrefPathLabel}, xref);
    const bool pre = s.Check(kIdcPreprocess, kPreprocess) == 1;
    s.Enable({kIdcPrePath, kIdcPrePathBrowse, kIdcPrePathLabel, kIdcPreNoComment, kIdcPreDefine,
              kIdcPreIfdef, kIdcPreInclude, kIdcPreLine, kIdcPreNumber},
             pre);
    // Sets only the checked flags, so the enabling done just above for the preprocess controls
    // survives.
    ShowChecks(s, kIdcPreNoComment, kIdcFormFeed);
    for (const OutputNumber& n : kOutputNumbers) {
        int value = edit.GetValue(n.item);
        // The unsigned cast catches negative values too: -1 becomes 4294967295 and is shown as
        // 32767. Only the local copy changes, not the stored item.
        if (n.item == kLines && static_cast<uint32_t>(value) > 32767u)
            value = 32767;
        s[n.field].text = std::to_string(value);
        // The spin position is held within its range even where the text is not; a stored -1 in
        // another field reads "-1" beside position 0.
        s[n.spin].selected = std::clamp(value, 0, n.max);
        // Creates the entry of the control numbered one below the field, so these ids have to stay
        // adjacent.
        s[n.field - 1];
    }
    for (int id : {kIdcAsmSourceBox, kIdcAsmPathBox, kIdcObjectBox, kIdcErrBox, kIdcErrPathBox,
                   kIdcXrefBox, kIdcPreBox, kIdcPreKindBox})
        s[id];
    return s.FinishGroups(command_line, kIdcOutputGroup, &InOutputGroup, group);
}

bool LimitOutputLines(CCOptionSet& edit) {
    // Exactly 32767 is accepted; anything larger or negative is replaced, and the return value
    // tells the caller that the set changed.
    if (static_cast<uint32_t>(edit.GetValue(kLines)) <= 32767u)
        return false;
    edit.SetValue(kLines, 32767);
    return true;
}

int OutputSpinStep(int spin, int value, int delta) {
    // A spin that is not in the table keeps a maximum of 0, so any real step returns 0.
    int max = 0;
    for (const OutputNumber& n : kOutputNumbers)
        if (n.spin == spin)
            max = n.max;
    if (delta == 0)
        return value;
    // The step first puts the item beside the gap it must not land in.
    if (spin == kIdcColumnsSpin) {
        // Given a maximum of at least 73, down from 72 or less computes 73 - 1 and stays at 72,
        // while up from 0 to 71 computes 71 + 1 and also lands on 72.
        if (delta < 0 && value <= 72)
            value = 73;
        else if (delta > 0 && value >= 0 && value <= 71)
            value = 71;
    } else if (spin == kIdcLinesSpin) {
        // Down from 20 or less goes to 1 - 1 = 0, and up from 0 to 19 goes to 19 + 1 = 20 if the
        // maximum allows it, which skips 1 to 19.
        if (delta < 0 && value <= 20)
            value = 1;
        else if (delta > 0 && value >= 0 && value <= 19)
            value = 19;
    }
    // Only the sign of `delta` counts, so -5 still moves by one.
    const int step = delta < 0 ? -1 : 1;
    // The inner clamp comes before the step: with a maximum of 100, 250 stepped down gives 99, and
    // a huge value cannot overflow. The outer one holds the result at the ends.
    return std::clamp(std::clamp(value, 0, max) + step, 0, max);
}

PageState ExtendState(const CCOptionSet& edit, const std::string& command_line) {
    StateBuilder s(edit);
    ShowChecks(s, kIdcAnsi, kIdcNoIntExpand);
    s.Radio(kKanjicode, {kIdcKanjiSjis, kIdcKanjiEuc, kIdcKanjiNone});
    s[kIdcSourceRuleBox];
    s[kIdcKanjiBox];
    return s.Finish(command_line);
}

} // namespace q3v::ccq3v0p
