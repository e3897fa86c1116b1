/*
 * Connects the main frame's command ids with their handlers and decides when each command is
 * available. OnCmdMsg hands the id and phase to the dispatcher together with the table; the
 * handlers read a state from host_, test it and call host_ for the effect. One value passes
 * between handlers through the object: OnUpdateProjectSearch stores the word in project_word_, and
 * OnProjectSearch searches for it.
 */
#include "ide/app/frame_commands.h"
#include "ide/util/ascii_case.h"


#include <algorithm>
#include <cctype>

namespace q3v::ide::app {

namespace {

// Selection kinds of a block of lines; one inside a line.
constexpr int kLineBlockSelection = 8;
constexpr int kLineBlockSelectionBoxed = 24;
constexpr int kNoSelection = 0;
constexpr int kLineSelection = 1;
// Classes of the run of characters at the caret.
constexpr int kRunClassWord = 0;
constexpr int kRunClassBlank = 2;
constexpr int kExternalHelpKeyword = 175;
constexpr size_t kHelpPathLimit = 260;
// The position in this array is the bar's number, used as the index into barVisible and
// barButtons. The order matters: OnUpdateBarToggle treats numbers 2 and up as the bars that fill
// themselves.
constexpr unsigned kBarToggles[] = {kIdStandardBarToggle, kIdBuildBarToggle, kIdPluginBarToggle, kIdExToolBarToggle};

// First bytes of two-byte Shift_JIS characters. The parameter is unsigned because a plain char may
// be negative and would then fall outside both ranges.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool EndsWithChm(const std::string& file) { return EndsWithNoCase(file, ".chm"); }

} // namespace

// The bar toggles and the project combo are entered as ranges of a single id, because their shared
// handlers take the id as an argument and work out from it which bar or box is meant.
const ui::CommandEntry<FrameCommands> FrameCommands::kCommands[] = {
    ui::Command(kIdFind, &FrameCommands::OnFind, &FrameCommands::OnUpdateFind),
    ui::Command(kIdFindUp, &FrameCommands::OnFindUp, &FrameCommands::OnUpdateFind),
    ui::Command(kIdFindDown, &FrameCommands::OnFindDown, &FrameCommands::OnUpdateFind),
    ui::Command(kIdReplace, &FrameCommands::OnReplace, &FrameCommands::OnUpdateReplace),
    ui::Command(kIdGlobalSearch, &FrameCommands::OnGlobalSearch, &FrameCommands::OnUpdateAlways),
    ui::Command(kIdWordUp, &FrameCommands::OnWordUp, &FrameCommands::OnUpdateWordSearch),
    ui::Command(kIdWordDown, &FrameCommands::OnWordDown, &FrameCommands::OnUpdateWordSearch),
    ui::Command(kIdGlobalReplace, &FrameCommands::OnGlobalReplace, &FrameCommands::OnUpdateNotAnalysing),
    ui::CommandRange(kIdExternalHelp1, kIdExternalHelp3, &FrameCommands::OnExternalHelp,
                     &FrameCommands::OnUpdateExternalHelp),
    ui::Command(kIdMarkJump, &FrameCommands::OnMarkJump, &FrameCommands::OnUpdateEditorView),
    ui::Command(kIdSymbolBrowse, &FrameCommands::OnSymbolBrowse),
    ui::Command(kIdMacroRegister, &FrameCommands::OnMacroRegister, &FrameCommands::OnUpdateAlways),
    ui::CommandRange(kIdFirstRegisteredCommand, kIdLastRegisteredCommand, &FrameCommands::OnRegisteredMacro),
    ui::Command(kIdResetGrouping, &FrameCommands::OnResetGrouping, &FrameCommands::OnUpdateEditorView),
    ui::Command(kIdFileCompare, &FrameCommands::OnFileCompare, &FrameCommands::OnUpdateAlways),
    ui::Command(kIdProjectSearch, &FrameCommands::OnProjectSearch, &FrameCommands::OnUpdateProjectSearch),
    ui::CommandRange(kIdStandardBarToggle, kIdStandardBarToggle, &FrameCommands::OnBarToggle,
                     &FrameCommands::OnUpdateBarToggle),
    ui::CommandRange(kIdBuildBarToggle, kIdBuildBarToggle, &FrameCommands::OnBarToggle,
                     &FrameCommands::OnUpdateBarToggle),
    ui::CommandRange(kIdPluginBarToggle, kIdPluginBarToggle, &FrameCommands::OnBarToggle,
                     &FrameCommands::OnUpdateBarToggle),
    ui::CommandRange(kIdExToolBarToggle, kIdExToolBarToggle, &FrameCommands::OnBarToggle,
                     &FrameCommands::OnUpdateBarToggle),
    ui::CommandRange(kIdSearchCombo, kIdBuildModeCombo, &FrameCommands::OnDirectCombo,
                     &FrameCommands::OnUpdateDirectCombo),
    ui::CommandRange(kIdProjectCombo, kIdProjectCombo, &FrameCommands::OnDirectCombo,
                     &FrameCommands::OnUpdateDirectCombo),
    ui::Command(kIdHelpContents, &FrameCommands::OnHelpContents),
};

std::span<const ui::CommandEntry<FrameCommands>> FrameCommands::CommandTable() { return kCommands; }

bool FrameCommands::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

// Gives -1 for an id that is no bar toggle; both callers then leave without touching a bar.
int BarOfToggle(unsigned id) {
    for (size_t i = 0; i < std::size(kBarToggles); ++i)
        if (kBarToggles[i] == id) return static_cast<int>(i);
    return -1;
}

// Keeps at most kProjectWordSize - 1 bytes and never ends in the middle of a two-byte character.
std::string ProjectSearchWord(const std::string& bytes) {
    std::string word = bytes.substr(0, std::min<size_t>(bytes.size(), kProjectWordSize - 1));
    // A lead byte whose trail byte was cut off (or is missing) is dropped.
    size_t i = 0;
    // Goes from the start, since a trail byte can have the value of a lead byte and the last byte
    // alone does not tell which it is. For the bytes 41 82 the walk steps over 41, finds 82
    // without a partner and leaves just 41.
    while (i < word.size()) {
        if (IsLeadByte(static_cast<unsigned char>(word[i]))) {
            if (i + 1 >= word.size()) {
                word.resize(i);
                break;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    return word;
}

// ---- searches ----

void FrameCommands::OnFind() {
    // Tested here as well as in the update handler, because RepeatSearch calls OnFind directly.
    if (host_.FindDialogsExist() && host_.State().childActive) host_.ShowFindDialog();
}

void FrameCommands::OnReplace() {
    if (host_.FindDialogsExist() && host_.State().childActive) host_.ShowReplaceDialog();
}

// Without a search string the Find dialog opens instead, except while a macro plays: then the
// search goes ahead without a dialog to wait for the user.
void FrameCommands::RepeatSearch(int down) {
    const FrameCommandState s = host_.State();
    if (s.searchableDocuments <= 0 || !s.childActive) return;
    host_.SetSearchDirection(down);
    const bool hasString = host_.PrepareSearchString();
    if (!hasString && !s.macroPlaying) {
        OnFind();
        host_.ClearSearchKeyFlag();
        return;
    }
    host_.DoFind();
    // The flag is read before it is cleared. Both ways out after the first test clear it, so it
    // does not carry over into the next search.
    if (host_.SearchKeyFlag()) host_.FocusSmallDialogOk();
    host_.ClearSearchKeyFlag();
}

void FrameCommands::OnGlobalSearch() {
    // Tested before the search starts; with 64 editor documents open only the message appears.
    if (host_.State().editorDocuments >= 64) {
        host_.ShowMessage(2002); // F0201: no more windows
        return;
    }
    host_.RunGlobalSearch();
}

void FrameCommands::WordSearch(int down) {
    const FrameCommandState s = host_.State();
    if (s.editorDocuments > 0 && s.childActive) host_.FindWordAtCaret(down);
}

void FrameCommands::OnResetGrouping() {
    const FrameCommandState s = host_.State();
    if (s.editorDocuments > 0 && s.childActive) host_.ResetGroupingColors();
}

void FrameCommands::OnProjectSearch() {
    // Uses the word stored by the update handler, not the caret's present place; an empty word
    // means no search.
    if (!project_word_.empty()) host_.SearchProject(project_word_);
}

void FrameCommands::OnUpdateFind(ui::CmdUI& cmd) {
    const FrameCommandState s = host_.State();
    cmd.Enable(s.searchableDocuments > 0 && s.editorViewActive);
}

// As for Find, but also off while an analysis runs.
void FrameCommands::OnUpdateReplace(ui::CmdUI& cmd) {
    const FrameCommandState s = host_.State();
    cmd.Enable(s.searchableDocuments > 0 && s.editorViewActive && !s.analysisBusy);
}

void FrameCommands::OnUpdateWordSearch(ui::CmdUI& cmd) {
    const FrameCommandState s = host_.State();
    // Looking for the word at the caret makes no sense with a block of lines selected, so both
    // block kinds switch it off.
    cmd.Enable(s.editorDocuments > 0 && s.editorViewActive && s.selectionKind != kLineBlockSelection &&
               s.selectionKind != kLineBlockSelectionBoxed);
}

void FrameCommands::OnUpdateNotAnalysing(ui::CmdUI& cmd) { cmd.Enable(!host_.State().analysisBusy); }

void FrameCommands::OnUpdateEditorView(ui::CmdUI& cmd) { cmd.Enable(host_.State().editorViewActive); }

void FrameCommands::OnUpdateProjectSearch(ui::CmdUI& cmd) {
    const FrameCommandState s = host_.State();
    if (!s.editorViewActive || !s.workspaceOpen || s.currentProjectSources <= 0) {
        cmd.Enable(false);
        return;
    }
    project_word_.clear();
    // Without a selection the run at the caret is taken, but only if it is a word; blanks and
    // other characters switch the command off. A selection inside one line is taken as it stands,
    // and other kinds of selection are refused.
    if (s.selectionKind == kNoSelection) {
        const bool word = s.caretRunFound && s.caretRunClass == kRunClassWord;
        if (word) project_word_ = ProjectSearchWord(s.caretRun);
        cmd.Enable(word);
    } else if (s.selectionKind == kLineSelection) {
        project_word_ = ProjectSearchWord(s.selectedText);
        cmd.Enable(true);
    } else {
        cmd.Enable(false);
    }
}

// ---- external help ----

void FrameCommands::OnExternalHelp(unsigned id) {
    const FrameCommandState s = host_.State();
    // The three ids are consecutive, so n is 0 to 2. It picks the help file and also the recorded
    // command, 175 to 177.
    const size_t n = id - kIdExternalHelp1;
    // True when the caret offers no keyword: no active editor, no run found, or a run of blanks.
    // The key is then empty.
    const bool finder = !s.childActive || !s.editorViewActive || !s.caretRunFound || s.caretRunClass == kRunClassBlank;
    const std::string key = finder ? std::string() : s.caretRun;
    const std::string file = s.externalHelp[n].substr(0, kHelpPathLimit);
    // The ending is compared without regard to case, so "A.CHM" goes to the desktop too.
    if (EndsWithChm(file)) host_.HandHelpFileToDesktop(file);
    else host_.ShowKeywordHelpUnavailable(file, key, finder);
    // Recorded whichever of the two branches ran.
    host_.RecordCommand(kExternalHelpKeyword + static_cast<int>(n));
}

void FrameCommands::OnUpdateExternalHelp(ui::CmdUI& cmd) {
    cmd.Enable(!host_.State().externalHelp[cmd.id() - kIdExternalHelp1].empty());
}

// ---- bars ----

void FrameCommands::OnBarToggle(unsigned id) {
    const int bar = BarOfToggle(id);
    if (bar < 0) return;
    // Toggles by asking for the opposite of what the state reports now.
    host_.ShowBar(bar, !host_.State().barVisible[static_cast<size_t>(bar)]);
}

void FrameCommands::OnUpdateBarToggle(ui::CmdUI& cmd) {
    const int bar = BarOfToggle(cmd.id());
    if (bar < 0) return;
    const FrameCommandState s = host_.State();
    const auto i = static_cast<size_t>(bar);
    // The plug-in and external-tool bars fill themselves; empty, they cannot be shown.
    if (bar >= 2 && s.barButtons[i] == 0) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    cmd.SetCheck(s.barVisible[i] ? 1 : 0);
    cmd.Enable(true);
}

void FrameCommands::OnDirectCombo(unsigned id) {
    // The caret is hidden first, while the editor still has the focus that the next call gives to
    // the combo box.
    host_.HideEditorCaret();
    host_.FocusCombo(id);
}

void FrameCommands::OnUpdateDirectCombo(ui::CmdUI& cmd) {
    const FrameCommandState s = host_.State();
    if (cmd.id() == kIdSearchCombo) {
        cmd.Enable(s.searchCombo && s.searchableDocuments > 0 && s.editorViewActive);
        return;
    }
    // The search combo has been dealt with above, so an id other than the build mode's is taken as
    // the project combo.
    const bool box = cmd.id() == kIdBuildModeCombo ? s.buildModeCombo : s.projectCombo;
    // Both boxes act on the workspace's current project, so they need one and are held back while
    // a build or an analysis runs.
    cmd.Enable(box && s.workspaceOpen && s.currentProject && !s.buildBusy && !s.analysisBusy);
}

} // namespace q3v::ide::app
