// What the compiler option pages show, computed from the edit copy without any window: per
// control whether it is enabled, checked, shown, its selected row and its text. A page's
// UpdatePage computes its state here and then shows it; the handlers that change the edit
// copy for a control are here too, so the pages and the tests share them.
#pragma once

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/framework/string_list.h"

#include <map>
#include <string>

namespace q3v::ccq3v0p {

// The controls of the pages (dialog ids).
enum CCPageControl : int {
    kIdcCommandLine = 501,
    // Preprocessor
    kIdcDefine = 503, kIdcUndefine = 504, kIdcInclude = 507, kIdcIncludeBrowse = 508,
    kIdcDefineEdit = 634, kIdcUndefineEdit = 636, kIdcIncludeEdit = 638,
    // Memory Model
    kIdcStaticModel = 511, kIdcStaticModelValue = 513, kIdcStaticModelSpin = 514,
    kIdcExtendStatic = 585, kIdcZm1 = 587, kIdcZm2 = 589, kIdcExtendGroup = 593,
    kIdcObjectGroup = 524, kIdcPascal = 528, kIdcFlash = 530, kIdcPrologue = 591,
    // Data Assign
    kIdcSaddrGlobal = 765, kIdcSaddrStatic = 762, kIdcSaddrLocal = 764, kIdcSaddrLocalLabel = 766,
    kIdcBitFieldMsb = 541, kIdcPackStruct = 551,
    // Optimize
    kIdcOptimizeGroup = 559, kIdcRecommended = 561, kIdcRecommendedBox = 562, kIdcQx1 = 563,
    kIdcQx2 = 565, kIdcQx3 = 567, kIdcCharBox = 573, kIdcCharBox2 = 575, kIdcCharUnexpand = 577,
    kIdcQc1 = 579, kIdcQc2 = 580, kIdcUnsignedChar = 581, kIdcSaddrBox = 583, kIdcUseSaddr = 584,
    kIdcSaddrBox2 = 586, kIdcQr1 = 588, kIdcQr2 = 590, kIdcAutoAllocation = 592,
    kIdcJumpOptimize = 598, kIdcLibraryCall = 604, kIdcLibraryBox = 606, kIdcQl1 = 608,
    kIdcQl2 = 610, kIdcQl3 = 611, kIdcQl4 = 612, kIdcAggressive = 625, kIdcAggressiveBox = 627,
    kIdcQw1 = 629, kIdcQw2 = 631, kIdcUsingHlb = 635, kIdcUsingHlBit = 637,
};

struct ControlState {
    bool enabled = true;
    bool checked = false;
    bool shown = true;
    int selected = -1;              // a combo box's row, a spin control's position
    std::string text;               // an edit's or a combo box's text
    plugin::StringList items;       // a history combo box's drop-down entries
    bool operator==(const ControlState&) const = default;
};

// The state of every control a page binds, by dialog id.
using PageState = std::map<int, ControlState>;

// The text and drop-down entries of the three history combo boxes of the Preprocessor page.
struct HistoryView {
    std::string text;
    plugin::StringList history;
};

PageState PreprocessorState(const HistoryView& define, const HistoryView& undefine,
                            const HistoryView& include, const std::string& command_line);
PageState MemoryModelState(const CCOptionSet& edit, const std::string& command_line);
PageState DataAssignState(const CCOptionSet& edit, const std::string& command_line);
// `group`: the row of combo 559 (rows 1-3 show their group, anything else group 0).
PageState OptimizeState(const CCOptionSet& edit, int group, const std::string& command_line);

// The ids of the Optimize page's group `group` (0-3).
bool InOptimizeGroup(int id, int group);

// Fills items 16-28 with the recommended combination for the -qx level of item 15.
void ApplyRecommendedOptimization(CCOptionSet& edit);
// An Optimize control was clicked: a check box now `checked`, a radio button chosen. 561 and
// the -qx buttons refill the recommended combination; any other option clears item 14.
// False when the id is not one of the page's option controls.
bool OptimizeClicked(CCOptionSet& edit, int control, bool checked);

// The item a check box of the Memory Model, Data Assign or Optimize page binds; 0 for none.
int CheckItem(int control);
// The item of a radio button of those pages; 0 for none.
int RadioItem(int control);

} // namespace q3v::ccq3v0p
