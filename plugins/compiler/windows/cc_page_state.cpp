/*
 * Turns the edit copy into the PageState of the Preprocessor, Memory Model, Data Assign and
 * Optimize pages, and turns clicks on Optimize controls back into edits. The state functions only
 * read the set and name their control and item pairs directly, while the click path finds the item
 * through the two binding tables; a new option therefore has to be added in both places. Within a
 * state function the order matters, because a later Enable overwrites an earlier one for the same
 * control.
 */
#include "plugins/compiler/windows/cc_page_state.h"

#include "plugins/compiler/windows/cc_page_state_builder.h"

#include <initializer_list>

namespace q3v::ccq3v0p {
namespace {

// Pairs a dialog control with the option item it edits. Item 0 is the lookups' answer for "not
// bound", so it cannot be used in a table.
struct Binding {
    int control;
    int item;
};

constexpr Binding kChecks[] = {
    {kIdcStaticModel, kStaticmodelchk}, {kIdcExtendStatic, kExtstaticchk},
    {kIdcPascal, kAutopascal},          {kIdcFlash, kFlashobj},
    {kIdcPrologue, kUseprologue},       {kIdcBitFieldMsb, kBitfieldmsb},
    {kIdcPackStruct, kPacstructchk},    {kIdcRecommended, kMaxoptimizechk},
    {kIdcCharUnexpand, kCharunexpandchk}, {kIdcUnsignedChar, kUnsignedchar},
    {kIdcUseSaddr, kUsesaddrchk},       {kIdcAutoAllocation, kAutoallocationchk},
    {kIdcJumpOptimize, kJumpoptimize},  {kIdcLibraryCall, kLibrarycallchk},
    {kIdcUsingHlb, kUsinghlb},          {kIdcUsingHlBit, kUsinghlbit},
    {kIdcAggressive, kAggressivechk},
};

// Several buttons share one item here, and the item holds a code instead of a control id.
// ControlToCode and CodeToControl translate between the two. No control may also appear in
// kChecks, since a click is treated as one kind or the other.
constexpr Binding kRadios[] = {
    {kIdcZm1, kExtstatic}, {kIdcZm2, kExtstatic}, {kIdcQx1, kMaxoptimize},
    {kIdcQx2, kMaxoptimize}, {kIdcQx3, kMaxoptimize}, {kIdcQc1, kCharunexpand},
    {kIdcQc2, kCharunexpand}, {kIdcQr1, kUsesaddr}, {kIdcQr2, kUsesaddr},
    {kIdcQl1, kLibrarycall}, {kIdcQl2, kLibrarycall}, {kIdcQl3, kLibrarycall},
    {kIdcQl4, kLibrarycall}, {kIdcQw1, kAggressive}, {kIdcQw2, kAggressive},
};

struct GroupRange {
    int first;
    int last;
};
// Both ends are inclusive and the index is the row of the group combo box. The ranges do not
// overlap, so an id belongs to at most one group: 569 is in group 0, and 570 is in none.
constexpr GroupRange kGroups[] = {{561, 569}, {573, 599}, {604, 614}, {619, 641}};

} // namespace

PageState PreprocessorState(const HistoryView& define, const HistoryView& undefine,
                            const HistoryView& include, const std::string& command_line) {
    PageState state;
    // The views are held by pointer so that building the table copies neither the texts nor the
    // histories.
    const std::pair<int, const HistoryView*> combos[] = {
        {kIdcDefine, &define}, {kIdcUndefine, &undefine}, {kIdcInclude, &include}};
    for (const auto& [id, view] : combos) {
        state[id].text = view->text;
        state[id].items = view->history;
    }
    // Indexing a std::map inserts a default entry, here enabled and shown. The statement has no
    // other purpose, but without it these controls would be absent from the page's state.
    for (int id : {kIdcDefineEdit, kIdcUndefineEdit, kIdcIncludeEdit})
        state[id];
    state[kIdcCommandLine].text = command_line;
    return state;
}

PageState MemoryModelState(const CCOptionSet& edit, const std::string& command_line) {
    StateBuilder s(edit);
    // Check returns the stored value besides setting the box, and only 1 counts as on.
    const bool sm = s.Check(kIdcStaticModel, kStaticmodelchk) == 1;
    s.Enable({kIdcStaticModelValue, kIdcStaticModelSpin}, sm);
    const int value = edit.GetValue(kStaticmodel);
    s[kIdcStaticModelSpin].selected = value;
    s[kIdcStaticModelValue].text = std::to_string(value);
    s.Enable({kIdcExtendStatic}, sm);
    // The extension box keeps its item while -sm is off; it only counts with -sm.
    const bool ext = s.Check(kIdcExtendStatic, kExtstaticchk) == 1 && sm;
    // With the extension item at 1 but the static model off, the box stays checked yet disabled,
    // and both buttons are disabled too.
    s.Enable({kIdcZm1, kIdcZm2}, ext);
    s.Radio(kExtstatic, {kIdcZm1, kIdcZm2});
    const bool zr = s.Check(kIdcPascal, kAutopascal) == 1;
    const bool zf = s.Check(kIdcFlash, kFlashobj) == 1;
    const bool zd = s.Check(kIdcPrologue, kUseprologue) == 1;
    s.Enable({kIdcPascal}, !sm);
    // Has to follow the static model steps, because it overrides what they enabled. With the
    // Pascal item at 1 all six static model controls go off; otherwise just the main box is
    // switched on, and the others keep the state derived from `sm`.
    if (zr)
        s.Enable({kIdcStaticModel, kIdcStaticModelValue, kIdcStaticModelSpin, kIdcExtendStatic,
                  kIdcZm1, kIdcZm2},
                 false);
    else
        s.Enable({kIdcStaticModel}, true);
    // The prologue and flash boxes exclude each other: ticking one disables the other until it is
    // cleared.
    s.Enable({kIdcPrologue}, !zf);
    s.Enable({kIdcFlash}, !zd);
    return s.Finish(command_line);
}

PageState DataAssignState(const CCOptionSet& edit, const std::string& command_line) {
    StateBuilder s(edit);
    s.Choice(kIdcSaddrGlobal, kSaddrglobal);
    s.Choice(kIdcSaddrStatic, kSaddrstatic);
    s.Choice(kIdcSaddrLocal, kSaddrlocal);
    s.Check(kIdcBitFieldMsb, kBitfieldmsb);
    s.Check(kIdcPackStruct, kPacstructchk);
    // Depends on an item that the Memory Model page edits, so a change there alters this page as
    // well.
    s.Enable({kIdcSaddrLocal, kIdcSaddrLocalLabel}, edit.GetValue(kStaticmodelchk) == 1);
    return s.Finish(command_line);
}

bool InOptimizeGroup(int id, int group) {
    // Guards the array index below; an unknown group contains no id.
    if (group < 0 || group > 3)
        return false;
    return id >= kGroups[group].first && id <= kGroups[group].last;
}

PageState OptimizeState(const CCOptionSet& edit, int group, const std::string& command_line) {
    // Folds every other row into group 0, including the -1 of a combo box without a selection, so
    // the combo and the visible group agree.
    if (group < 1 || group > 3)
        group = 0;
    StateBuilder s(edit);
    s[kIdcOptimizeGroup].selected = group;
    const bool rec = s.Check(kIdcRecommended, kMaxoptimizechk) == 1;
    s.Enable({kIdcQx1, kIdcQx2, kIdcQx3}, rec);
    s.Radio(kMaxoptimize, {kIdcQx1, kIdcQx2, kIdcQx3});
    const bool c = s.Check(kIdcCharUnexpand, kCharunexpandchk) == 1;
    s.Enable({kIdcQc1, kIdcQc2}, c);
    s.Radio(kCharunexpand, {kIdcQc1, kIdcQc2});
    s.Check(kIdcUnsignedChar, kUnsignedchar);
    const bool d = s.Check(kIdcUseSaddr, kUsesaddrchk) == 1;
    s.Enable({kIdcQr1, kIdcQr2}, d);
    s.Radio(kUsesaddr, {kIdcQr1, kIdcQr2});
    s.Check(kIdcAutoAllocation, kAutoallocationchk);
    s.Check(kIdcJumpOptimize, kJumpoptimize);
    const bool e = s.Check(kIdcLibraryCall, kLibrarycallchk) == 1;
    s.Enable({kIdcQl1, kIdcQl2, kIdcQl3, kIdcQl4}, e);
    s.Radio(kLibrarycall, {kIdcQl1, kIdcQl2, kIdcQl3, kIdcQl4});
    s.Check(kIdcUsingHlb, kUsinghlb);
    s.Check(kIdcUsingHlBit, kUsinghlbit);
    const bool f = s.Check(kIdcAggressive, kAggressivechk) == 1;
    s.Enable({kIdcQw1, kIdcQw2}, f);
    s.Radio(kAggressive, {kIdcQw1, kIdcQw2});
    s.Enable({kIdcUsingHlb}, edit.GetValue(kStaticmodelchk) == 1);
    // These boxes bind no item, but FinishGroups can hide only controls that have an entry.
    // Without one, a box would get no hidden state when its group is not the chosen one.
    for (int id : {kIdcRecommendedBox, kIdcCharBox, kIdcCharBox2, kIdcSaddrBox, kIdcSaddrBox2,
                   kIdcLibraryBox, kIdcAggressiveBox})
        s[id];
    return s.FinishGroups(command_line, kIdcOptimizeGroup, &InOptimizeGroup, group);
}

// Reads the level from the set, so a caller that changes the level must store it first. It leaves
// both the level and the recommended check box alone; OptimizeClicked writes those.
void ApplyRecommendedOptimization(CCOptionSet& edit) {
    const int level = edit.GetValue(kMaxoptimize);
    edit.SetValue(kCharunexpandchk, 1);
    edit.SetValue(kCharunexpand, 1110);
    edit.SetValue(kUnsignedchar, 0);
    edit.SetValue(kUsesaddrchk, 0);
    edit.SetValue(kUsesaddr, 1117);
    edit.SetValue(kAutoallocationchk, 1);
    edit.SetValue(kJumpoptimize, 1);
    // The first level turns library calls off and keeps their old code. The second selects 1128,
    // and anything else, including a level that matches no button, selects 1131.
    if (CodeToControl(kMaxoptimize, level) == kIdcQx1) {
        edit.SetValue(kLibrarycallchk, 0);
    } else {
        edit.SetValue(kLibrarycallchk, 1);
        edit.SetValue(kLibrarycall, CodeToControl(kMaxoptimize, level) == kIdcQx2 ? 1128 : 1131);
    }
    edit.SetValue(kUsinghlb, 0);
    edit.SetValue(kUsinghlbit, 0);
    edit.SetValue(kAggressivechk, 1);
    edit.SetValue(kAggressive, 1138);
}

int CheckItem(int control) {
    for (const Binding& b : kChecks)
        if (b.control == control)
            return b.item;
    return 0;
}

int RadioItem(int control) {
    for (const Binding& b : kRadios)
        if (b.control == control)
            return b.item;
    return 0;
}

bool OptimizeClicked(CCOptionSet& edit, int control, bool checked) {
    if (!InOptimizeGroup(control, 0) && !InOptimizeGroup(control, 1) &&
        !InOptimizeGroup(control, 2) && !InOptimizeGroup(control, 3))
        return false;
    const int check_item = CheckItem(control);
    const int radio_item = RadioItem(control);
    // An id can lie in a group's range without being an option, such as box 562. Leaving here
    // keeps the set untouched for it.
    if (!check_item && !radio_item)
        return false;
    // Refills the combination on unticking as well as ticking; `checked` only decides the value
    // stored for the box itself at the end.
    if (control == kIdcRecommended) {
        ApplyRecommendedOptimization(edit);
    } else if (radio_item == kMaxoptimize) {
        // The new level goes in before the refill, which would otherwise build the combination for
        // the previous level.
        edit.SetValue(kMaxoptimize, ControlToCode(kMaxoptimize, control));
        ApplyRecommendedOptimization(edit);
    } else {
        // Changing a single option departs from the recommended combination, so its box is cleared
        // while the stored level stays.
        edit.SetValue(kMaxoptimizechk, 0);
    }
    // Runs after the refill so that the clicked control has the last word on its own item.
    // `checked` has no effect for a radio button.
    if (check_item)
        edit.SetValue(check_item, checked ? 1 : 0);
    else
        edit.SetValue(radio_item, ControlToCode(radio_item, control));
    return true;
}

} // namespace q3v::ccq3v0p
