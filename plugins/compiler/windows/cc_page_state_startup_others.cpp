/*
 * Turns an option set into the display state of two property pages: for each control its value,
 * text and whether it is enabled. Each page function fills a StateBuilder by control ID and ends
 * with Finish, which takes the command line. StartupRoutineState first aligns the object selection
 * on a private copy, so showing the page never changes the caller's set. OthersState reads the set
 * directly and takes its four history combo boxes from the view. Disabled controls still get their
 * values.
 */
#include "plugins/compiler/windows/cc_page_state_startup_others.h"

#include "plugins/compiler/options/cc_startup.h"
#include "plugins/compiler/windows/cc_page_state_builder.h"

namespace q3v::ccq3v0p {

// Writes to the set it is given, so code that only displays must pass a copy, as
// StartupRoutineState does.
void AlignObjectSelection(CCOptionSet& edit) {
    edit.SetValue(kObjectsel, AlignedObjectsel(edit));
}

std::string LibraryListText(const CCOptionSet& edit, bool has_sdr0) {
    std::string out;
    for (const std::string& name : LibraryNames(edit, has_sdr0)) {
        // Empty names are skipped before the comma is added, so "a.lib", "" and "b.lib" give
        // "a.lib,b.lib". With no names the result is empty.
        if (name.empty()) continue;
        if (!out.empty()) out += ',';
        out += name;
    }
    return out;
}

PageState StartupRoutineState(const CCOptionSet& edit, const PageFacts& facts,
                              const std::string& command_line) {
    // The page shows the object selection as it keeps it.
    CCOptionSet aligned(edit);
    AlignObjectSelection(aligned);
    // The builder gets the aligned copy, and the direct reads below use it too, so the checked
    // button, the enabled buttons and the object name agree.
    StateBuilder s(aligned);
    const bool page = !facts.own_c_set;
    const bool startup = s.Check(kIdcUseStartup, kStartupchk) == 1;
    s.Enable({kIdcUseStartup}, page);
    s.Check(kIdcFixedArea, kFixation);
    s.Enable({kIdcFixedArea}, page && startup);
    s.Radio(kObjectsel, {kIdcObjectNormal, kIdcObjectBoot, kIdcObjectFlash});
    const bool flash = aligned.GetValue(kFlashobj) == 1;
    s.Enable({kIdcObjectSelect}, page && startup);
    s.Enable({kIdcObjectNormal, kIdcObjectBoot}, page && startup && !flash);
    s.Enable({kIdcObjectFlash}, page && startup && flash);
    s.Enable({kIdcStartupLabel, kIdcStartupName}, page && startup);

    const bool library = s.Check(kIdcUseLibrary, kLibrarychk) == 1;
    s.Enable({kIdcUseLibrary}, page);
    s.Check(kIdcFloatPrintf, kFloatingpoint);
    // The static model or kAutopascal disables this box even while the libraries are on; its check
    // mark stays.
    s.Enable({kIdcFloatPrintf}, page && aligned.GetValue(kStaticmodelchk) != 1 &&
                                    aligned.GetValue(kAutopascal) != 1 && library);
    s.Check(kIdcNoMulDiv, kMuleDivu);
    s.Enable({kIdcNoMulDiv}, page && library);
    s.Check(kIdcMulDivUnit, kMuldivunit);
    s.Enable({kIdcMulDivUnit}, page && library && facts.has_sdr0);
    s.Enable({kIdcLibraryLabel, kIdcLibraryNames}, page && library);
    s[kIdcLibraryNames].text = LibraryListText(aligned, facts.has_sdr0);
    s[kIdcStartupName].text = StartupObjectName(aligned, facts.library_folder);
    s[kIdcStartupGroup];
    s[kIdcLibraryGroup];
    return s.Finish(command_line);
}

PageState OthersState(const CCOptionSet& edit, const OthersView& view, const PageFacts& facts,
                      const std::string& command_line) {
    StateBuilder s(edit);
    s.Check(kIdcVerbose, kVerbose);
    // The level is not limited here: a stored 3 is shown as 3.
    const int level = edit.GetValue(kWarninglevel);
    s[kIdcWarningSpin].selected = level;
    s[kIdcWarningLevel].text = std::to_string(level);
    s.Check(kIdcCommandFileBox, kCommandFile);
    s.Enable({kIdcCommandFileBox}, !facts.own_c_set);
    const std::pair<int, const HistoryView*> combos[] = {{kIdcTempFolder, &view.temporary},
                                                         {kIdcParameterFile, &view.parameter},
                                                         {kIdcFuncInfo, &view.function_info},
                                                         {kIdcOtherOptions, &view.other}};
    for (const auto& [id, v] : combos) {
        s[id].text = v->text;
        s[id].items = v->history;
    }
    s.Enable({kIdcSaveOptionFile}, !view.modified);
    s.Enable({kIdcFuncInfo, kIdcFuncInfoBrowse, kIdcFuncInfoLabel},
             facts.function_info && edit.GetValue(kAutopascal) == 0 &&
                 edit.GetValue(kStaticmodelchk) == 0 && !facts.own_c_set);
    for (int id : {kIdcTempBrowse, kIdcParameterBrowse, kIdcReset, kIdcReadOptionFile})
        s[id];
    return s.Finish(command_line);
}

} // namespace q3v::ccq3v0p
