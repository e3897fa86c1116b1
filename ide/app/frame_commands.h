// The main frame's commands that belong to no single document window: find and replace,
// repeated and word searches, global search and replace, file compare, the project search,
// mark jump, macro registration and registered macros, the four bars' visibility, the
// direct-selection boxes of the bars, the external help files and the help contents. Most
// hand the work to an object of another subsystem; FrameCommandHost's bodies are the
// stand-ins of those objects (nothing there, not busy), and the frame overrides what it has.
#pragma once

#include "ui/core/command.h"
#include "ide/util/command_ids.h"

#include <array>
#include <cstdint>
#include <string>

namespace q3v::ide::app {

// What the update rules read, taken once per update.
struct FrameCommandState {
    int searchableDocuments = 0; // CanSearch: editor documents + the second document list
    int editorDocuments = 0;
    bool childActive = false;
    bool editorViewActive = false; // the active child's active view is an editor view
    bool outputActive = false;     // ... and its document is the output document
    int selectionKind = 0;         // of the active editor view
    bool analysisBusy = false;
    bool buildBusy = false;
    bool workspaceOpen = false;
    bool currentProject = false;
    int currentProjectSources = 0;
    bool macroPlaying = false;
    // The bars in frame order (standard, build, plug-in, external tools).
    std::array<bool, 4> barVisible{};
    std::array<int, 4> barButtons{};
    bool searchCombo = false;    // the standard or the build bar holds the box
    bool buildModeCombo = false;
    bool projectCombo = false;
    std::array<std::string, 3> externalHelp; // "Help1".."Help3"
    // The run at the caret (FindWordAt mode 0): found, its class and its CP932 bytes; the
    // selected text of a one-line selection.
    bool caretRunFound = false;
    int caretRunClass = 0;
    std::string caretRun;
    std::string selectedText;
};

// Command ids of this group.
inline constexpr unsigned kIdSymbolBrowse = 30401;
inline constexpr int kProjectWordSize = 200;

class FrameCommandHost {
public:
    virtual ~FrameCommandHost() = default;
    virtual FrameCommandState State() = 0;
    // Find dialogs and the search engine.
    virtual bool FindDialogsExist() = 0;
    virtual void ShowFindDialog() = 0;
    virtual void ShowReplaceDialog() = 0;
    virtual void SetSearchDirection(int down) = 0;
    // PrepareSearchString(0); whether the engine has a search string.
    virtual bool PrepareSearchString() = 0;
    virtual void DoFind() = 0;
    // The application's search-key flag (set by the key that repeated the search).
    virtual bool SearchKeyFlag() = 0;
    virtual void ClearSearchKeyFlag() = 0;
    // Moves the focus to the OK button of the small find or replace dialog the engine
    // recorded, when it exists and is enabled.
    virtual void FocusSmallDialogOk() = 0;
    virtual void FindWordAtCaret(int down) = 0;
    virtual void ResetGroupingColors() = 0;
    virtual void RunGlobalSearch() = 0;
    virtual void RunGlobalReplace() = 0;
    virtual void StartFileCompare() = 0;
    virtual void SearchProject(const std::string& word) = 0;
    virtual void MarkJump() = 0;
    virtual void RunMacroRegistration() = 0;
    virtual void RunRegisteredMacro(unsigned id) = 0;
    // Messages (F0201).
    virtual void ShowMessage(int id) = 0;
    // Bars (frame order) and their boxes.
    virtual void ShowBar(int bar, bool visible) = 0;
    virtual void HideEditorCaret() = 0;
    virtual void FocusCombo(unsigned command) = 0;
    // External help: a ".chm" file goes to the desktop's handler; for other files the help
    // window tells that a keyword search (`key`, or the finder when `finder`) is not available.
    virtual void HandHelpFileToDesktop(const std::string& file) = 0;
    virtual void ShowKeywordHelpUnavailable(const std::string& file, const std::string& key, bool finder) = 0;
    // The key-operation recorder takes a command record (0x111) with this keyword id.
    virtual void RecordCommand(int keyword) = 0;
    virtual void ShowHelpContents() = 0;
};

class FrameCommands : public ui::CommandTarget {
public:
    explicit FrameCommands(FrameCommandHost& host) : host_(host) {}
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    void OnFind();
    void OnReplace();
    void OnFindUp() { RepeatSearch(0); }
    void OnFindDown() { RepeatSearch(1); }
    void OnGlobalSearch();
    void OnWordUp() { WordSearch(0); }
    void OnWordDown() { WordSearch(1); }
    void OnGlobalReplace() { host_.RunGlobalReplace(); }
    void OnExternalHelp(unsigned id);
    void OnMarkJump() { host_.MarkJump(); }
    void OnSymbolBrowse() {}
    void OnMacroRegister() { host_.RunMacroRegistration(); }
    void OnRegisteredMacro(unsigned id) { host_.RunRegisteredMacro(id); }
    void OnResetGrouping();
    void OnFileCompare() { host_.StartFileCompare(); }
    void OnProjectSearch();
    void OnBarToggle(unsigned id);
    void OnDirectCombo(unsigned id);
    void OnHelpContents() { host_.ShowHelpContents(); }

    void OnUpdateFind(ui::CmdUI& cmd);
    void OnUpdateReplace(ui::CmdUI& cmd);
    void OnUpdateAlways(ui::CmdUI& cmd) { cmd.Enable(true); }
    void OnUpdateWordSearch(ui::CmdUI& cmd);
    void OnUpdateNotAnalysing(ui::CmdUI& cmd);
    void OnUpdateExternalHelp(ui::CmdUI& cmd);
    void OnUpdateEditorView(ui::CmdUI& cmd);
    void OnUpdateProjectSearch(ui::CmdUI& cmd);
    void OnUpdateBarToggle(ui::CmdUI& cmd);
    void OnUpdateDirectCombo(ui::CmdUI& cmd);

    // The word the last update of 32932 took (at most 199 bytes, no lone lead byte).
    const std::string& ProjectWord() const { return project_word_; }

private:
    static const ui::CommandEntry<FrameCommands> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<FrameCommands>> CommandTable();
private:
    void RepeatSearch(int down);
    void WordSearch(int down);
    FrameCommandHost& host_;
    std::string project_word_;
};

// The bar of a toggle command (0-3), -1 for another id.
int BarOfToggle(unsigned id);
// The run's bytes as the project search takes them: at most 199, a lead byte left alone at
// the end removed.
std::string ProjectSearchWord(const std::string& bytes);

} // namespace q3v::ide::app
