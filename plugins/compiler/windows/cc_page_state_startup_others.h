// What the Startup Routine and Others pages show, computed from the edit copy without any
// window (see cc_page_state.h for the page state itself).
#pragma once

#include "plugins/compiler/windows/cc_page_state.h"

#include <string>

namespace q3v::ccq3v0p {

enum CCStartupOthersControl : int {
    // Others
    kIdcVerbose = 722,
    kIdcWarningLevel = 724,
    kIdcWarningSpin = 725,
    kIdcCommandFileBox = 595,
    kIdcTempFolder = 727,
    kIdcTempBrowse = 728,
    kIdcParameterFile = 564,
    kIdcParameterBrowse = 566,
    kIdcFuncInfo = 658,
    kIdcFuncInfoBrowse = 662,
    kIdcFuncInfoLabel = 660,
    kIdcOtherOptions = 730,
    kIdcReset = 509,
    kIdcReadOptionFile = 512,
    kIdcSaveOptionFile = 510,
    // Startup Routine
    kIdcStartupGroup = 732,
    kIdcUseStartup = 733,
    kIdcFixedArea = 734,
    kIdcObjectSelect = 735,
    kIdcObjectNormal = 736,
    kIdcObjectBoot = 737,
    kIdcObjectFlash = 738,
    kIdcStartupLabel = 739,
    kIdcStartupName = 740,
    kIdcLibraryGroup = 741,
    kIdcUseLibrary = 742,
    kIdcFloatPrintf = 743,
    kIdcNoMulDiv = 744,
    kIdcMulDivUnit = 666,
    kIdcLibraryLabel = 745,
    kIdcLibraryNames = 746,
};

// What the two pages need beyond the edit copy.
struct PageFacts {
    bool own_c_set = false;       // the sheet edits the own set of a C source
    bool has_sdr0 = false;        // the device has the multiplier/divider register
    bool function_info = false;   // the device supports function-information files
    std::string library_folder{}; // the start-up objects' folder
};

// The object selection as the page keeps it: Flash while -zf is on, Normal instead of Flash
// once -zf is off; anything else unchanged.
void AlignObjectSelection(CCOptionSet& edit);

// The library list of the page: the set's library names 1 to 3 that are not empty, joined
// with ",".
std::string LibraryListText(const CCOptionSet& edit, bool has_sdr0);

PageState StartupRoutineState(const CCOptionSet& edit, const PageFacts& facts,
                              const std::string& command_line);

// The four history combo boxes of the Others page: slots 9 (727), 10 (564), 12 (658) and 11
// (730), in that order. `modified`: something is not applied yet.
struct OthersView {
    HistoryView temporary{}, parameter{}, function_info{}, other{};
    bool modified = false;
};
PageState OthersState(const CCOptionSet& edit, const OthersView& view, const PageFacts& facts,
                      const std::string& command_line);

} // namespace q3v::ccq3v0p
