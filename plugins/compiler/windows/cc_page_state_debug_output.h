// What the Debug, Output and Extend pages show, computed from the edit copy without any
// window, and the Output page's number steps.
#pragma once

#include "plugins/compiler/windows/cc_apply.h"
#include "plugins/compiler/windows/cc_page_state.h"
#include "plugins/compiler/windows/res/cc_sheet_strings.h"

#include <string>

namespace q3v::ccq3v0p {

enum CCDebugOutputControl : int {
    // Debug
    kIdcOutDebug = 643, kIdcG2 = 645, kIdcG1 = 646,
    // Output
    kIdcOutputGroup = 649,
    kIdcAsmA = 651, kIdcAsmSa = 652, kIdcAsmSaLi = 654, kIdcAsmSourceBox = 656,
    kIdcAsmSource = 657, kIdcAsmPathBox = 659, kIdcAsmPathLabel = 661, kIdcAsmPath = 663,
    kIdcAsmPathBrowse = 664, kIdcObjectBox = 665, kIdcObjectPathLabel = 667, kIdcObjectPath = 668,
    kIdcObjectPathBrowse = 669, kIdcAsmOptions = 670,
    kIdcErrE = 673, kIdcErrSe = 674, kIdcErrBox = 675, kIdcErrList = 676, kIdcErrPathBox = 677,
    kIdcErrPathLabel = 678, kIdcErrPath = 679, kIdcErrPathBrowse = 680,
    kIdcXref = 681, kIdcXrefBox = 682, kIdcXrefPathLabel = 683, kIdcXrefPath = 684,
    kIdcXrefPathBrowse = 685,
    kIdcPreBox = 688, kIdcPreprocess = 689, kIdcPrePathLabel = 690, kIdcPrePath = 691,
    kIdcPrePathBrowse = 692, kIdcPreKindBox = 693, kIdcPreNoComment = 694, kIdcPreDefine = 695,
    kIdcPreIfdef = 696, kIdcPreInclude = 697, kIdcPreLine = 698, kIdcPreNumber = 699,
    kIdcFormFeed = 700, kIdcColumnsLabel = 701, kIdcColumns = 702, kIdcColumnsSpin = 703,
    kIdcLinesLabel = 704, kIdcLines = 705, kIdcLinesSpin = 706, kIdcTabLabel = 707,
    kIdcTab = 708, kIdcTabSpin = 709,
    // Extend
    kIdcSourceRuleBox = 711, kIdcKanjiBox = 712, kIdcKanjiSjis = 713, kIdcKanjiEuc = 714,
    kIdcKanjiNone = 715, kIdcAnsi = 716, kIdcIntAsChar = 717, kIdcLongAsInt = 718,
    kIdcCppComment = 719, kIdcNestComment = 720, kIdcNoIntExpand = 721,
};

// A number field of the Output page with its spin control.
struct OutputNumber {
    int field;
    int spin;
    int item;
    int max;        // the spin's range is 0 to max
    int max_length; // characters of the field
};
inline constexpr OutputNumber kOutputNumbers[] = {
    {kIdcColumns, kIdcColumnsSpin, kColumns, 132, 3},
    {kIdcLines, kIdcLinesSpin, kLines, 32767, 5},
    {kIdcTab, kIdcTabSpin, kTablength, 8, 1},
};

// A path combo box of the Output page: its history slot, browse button, label edit and the
// browser's title string.
struct OutputPath {
    int slot;
    int combo;
    int browse;
    int label;
    int title_id;
};
inline constexpr OutputPath kOutputPaths[] = {
    {3, kIdcObjectPath, kIdcObjectPathBrowse, kIdcObjectPathLabel, kTitleObjectPath},
    {4, kIdcAsmPath, kIdcAsmPathBrowse, kIdcAsmPathLabel, kTitleAsmPath},
    {6, kIdcErrPath, kIdcErrPathBrowse, kIdcErrPathLabel, kTitleErrorListPath},
    {7, kIdcXrefPath, kIdcXrefPathBrowse, kIdcXrefPathLabel, kTitleCrossReferencePath},
    {8, kIdcPrePath, kIdcPrePathBrowse, kIdcPrePathLabel, kTitlePreprocessPath},
};

// The check boxes of the three pages and their items.
struct CheckBinding {
    int control;
    int item;
};
inline constexpr CheckBinding kDebugOutputChecks[] = {
    {kIdcOutDebug, kOutdebugchk},    {kIdcAsmSource, kOutasmsrcchk},
    {kIdcErrList, kOuterrlistchk},   {kIdcXref, kXreference},
    {kIdcPreprocess, kPreprocess},   {kIdcPreNoComment, kPrenocomment},
    {kIdcPreDefine, kPredefine},     {kIdcPreIfdef, kPreifdef},
    {kIdcPreInclude, kPreinclude},   {kIdcPreLine, kPreline},
    {kIdcPreNumber, kPrenumber},     {kIdcFormFeed, kFormfeed},
    {kIdcAnsi, kAnsi},               {kIdcIntAsChar, kTreatinttochar},
    {kIdcLongAsInt, kTreatlongtoint}, {kIdcCppComment, kCpraspras},
    {kIdcNestComment, kCommentnest}, {kIdcNoIntExpand, kIntunexpand},
};

PageState DebugState(const CCOptionSet& edit, const std::string& command_line);

// The group combo 649's row as the group shown: rows 1 and 2 their group, anything else 0.
int OutputGroupOf(int row);
// Whether a control of the Output page belongs to group `group` (0-2).
bool InOutputGroup(int id, int group);
// `label`: the text of the five label edits (output path, or output file for a C source's
// own set). The path combo boxes carry their slot's text and history.
PageState OutputState(const SheetEdit& edit, int group, const std::string& label,
                      const std::string& command_line);
// Item 46 read as unsigned above 32767 becomes 32767 (the page stores what its field shows);
// true when it changed.
bool LimitOutputLines(CCOptionSet& edit);
// The value a step of `delta` on an Output spin control gives its field, from the item's
// value: the columns skip 1 to 71 (down from 72 or less stays at 72, up from 0-71 gives 72),
// the lines skip 1 to 19 (down from 20 or less gives 0, up from 0-19 gives 20); then the
// step within the spin's range.
int OutputSpinStep(int spin, int value, int delta);

PageState ExtendState(const CCOptionSet& edit, const std::string& command_line);

} // namespace q3v::ccq3v0p
