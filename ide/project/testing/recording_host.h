// A workspace host for tests: records every message, notice and frame call, answers
// prompts from a script by message id (OK when nothing is scripted), serves the device
// registration from a table and the open windows from a list.
#pragma once

#include "ide/project/workspace_host.h"
#include "ui/core/ini_text.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace q3v::ide::testing {

// The editor's testing folder has a RecordingHost of its own, and some test programs link both; the
// inline namespace gives this one its own symbols (vtable, members) while callers keep writing
// testing::RecordingHost.
inline namespace workspace_host {

// Keeps one public list per family of calls, which a test reads after running the code under test,
// and public answer fields, which it fills beforehand. Order is kept within a list but not between
// lists: a status id and a frame call cannot be placed before or after one another. Plain queries
// such as BuildRunning or GetInt leave no trace. Nothing here empties a list, so a test that looks
// at a second step must clear it or allow for the earlier entries.
class RecordingHost : public WorkspaceHost {
  public:
    struct Shown {
        int id;
        std::vector<std::string> args;
    };

    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override {
        // Recorded before the script is consulted, so a prompt without a scripted answer shows up
        // as well.
        shown.push_back({id, args});
        auto it = answers.find(id);
        // The second test covers a queue whose answers are used up; front() on an empty deque is
        // undefined. With answers[5] = {2, 7}, three prompts with id 5 return 2, 7 and then kIdOk.
        if (it == answers.end() || it->second.empty())
            return kIdOk;
        int a = it->second.front();
        it->second.pop_front();
        return a;
    }
    int GetInt(std::string_view section, std::string_view key, int fallback) override {
        // Section and key are joined with one backslash, so section "A" and key "B" are looked up
        // as "A\B". Using find instead of the index operator keeps a lookup from adding an entry.
        auto it = ints.find(std::string(section) + "\\" + std::string(key));
        return it == ints.end() ? fallback : it->second;
    }
    // Hands back the default without looking in any table, so a text setting cannot be scripted
    // the way ints scripts a number.
    std::string GetString(std::string_view, std::string_view, std::string_view f) override {
        return std::string(f);
    }
    std::string GetValue(std::string_view key, std::string_view value) override {
        auto it = registry.find(std::string(key) + "\\" + std::string(value));
        // A missing value and one stored as empty text look the same to the caller.
        return it == registry.end() ? std::string() : it->second;
    }
    // The values of a key in the table's (name) order.
    std::vector<Value> GetValues(std::string_view key) override {
        std::vector<Value> values;
        // The closing backslash ends the key's name: without it "Q3V0.OX" would also match the
        // entries of "Q3V0.OX.DEV".
        std::string prefix = std::string(key) + "\\";
        // The map is sorted, so the entries sharing the prefix lie side by side and the loop can
        // stop at the first that differs. A further backslash marks a deeper key: for key "A",
        // "A\X" is returned as "X" while "A\B\X" is skipped. Names sort as text, which puts
        // "Tool10" before "Tool2".
        for (auto it = registry.lower_bound(prefix);
             it != registry.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
            if (it->first.find('\\', prefix.size()) == std::string::npos)
                values.push_back({it->first.substr(prefix.size()), it->second});
        return values;
    }
    void Notice(std::string_view name, std::string_view argument) override {
        // The separating blank is added even for an empty argument, so such a notice is recorded
        // with a blank at its end.
        notices.emplace_back(std::string(name) + " " + std::string(argument));
    }
    bool BuildRunning() override { return buildRunning; }
    std::string ProgramDir() override { return programDir; }
    std::string WindowsDir() override { return windowsDir; }
    void ShowOutputWindow() override { frame.emplace_back("ShowOutputWindow"); }
    void OutputLine(std::string_view line) override { output.emplace_back(line); }
    bool HasMainWindow() override { return mainWindow; }
    void StatusText(int id) override { status.push_back(id); }
    void ShowStatusText(std::string_view t) override { statusTexts.emplace_back(t); }
    void ClearProjectLists() override { frame.emplace_back("ClearProjectLists"); }
    void RefillProjectLists() override { frame.emplace_back("RefillProjectLists"); }
    void DropFunctionInfo(std::string_view s) override {
        frame.push_back("DropFunctionInfo " + std::string(s));
    }
    void RescanFunctions(std::string_view s, std::string_view p) override {
        frame.push_back("RescanFunctions " + std::string(s) + " " + std::string(p));
    }
    void PutPrjNameInfo(std::string_view p) override {
        frame.push_back("PutPrjNameInfo " + std::string(p));
    }
    void NotifyDebuggerProject() override { frame.emplace_back("NotifyDebuggerProject"); }
    // Writes fixed values so that a saved file comes out the same on each run. The call itself is
    // not recorded in frame.
    void WriteFrameKeys(CIniText& text) override {
        text.SetKey("VorazorOvazeri", "FrameMax", "0");
        text.SetKey("VorazorOvazeri", "FrameX", "10");
        text.SetKey("VorazorOvazeri", "FrameY", "20");
        text.SetKey("VorazorOvazeri", "FrameCX", "800");
        text.SetKey("VorazorOvazeri", "FrameCY", "600");
    }
    void WriteWindowPos(CIniText& text, OpenWindow::Kind kind) override {
        // Any kind other than projectWindow is written under OutputPos, so two such windows would
        // set the same key.
        if (kind == OpenWindow::Kind::projectWindow)
            text.SetKey("VorazorOvazeri", "PrjPos", "1,0,0,200,400");
        else
            text.SetKey("VorazorOvazeri", "OutputPos", "1,0,400,800,600");
    }
    bool ProjectWindowOpen() override { return projectWindowOpen; }
    std::vector<OpenWindow> OpenWindows() override { return windows; }
    std::vector<std::string> LayerIncludeFiles() override { return layerIncludes; }
    bool RunSettingsWizard(std::string_view, std::string_view path,
                           ProjectSettings& settings) override {
        // The path and the incoming settings are stored before the cancel test, so a cancelled run
        // can be checked too. The copy must also come before the assignment below, which
        // overwrites the caller's settings.
        wizardRuns.emplace_back(path);
        wizardSaw = settings;
        if (!wizardAnswer)
            return false;
        // The answer is copied, not used up, so later runs get it again until the test changes it.
        settings = *wizardAnswer;
        return true;
    }

    void LoadProgressStart() override { progress.push_back(0); }
    // Positions share the list with the start and end marks, so a step of 0 or -1 could not be
    // told from them.
    void LoadProgressStep(int p) override { progress.push_back(p); }
    void LoadProgressEnd() override { progress.push_back(-1); }
    void UpdateCompletionList() override { frame.emplace_back("UpdateCompletionList"); }
    void LoadKeywordLists() override { frame.emplace_back("LoadKeywordLists"); }
    bool FunctionListEmpty() override { return functionListEmpty; }
    void SetBuildModeLists(const std::vector<std::string>& modes,
                           const std::string& current) override {
        // Brackets keep names with blanks apart: modes "Debug Build" and "Trial" with "Trial"
        // current give "SetBuildModeLists [Debug Build] [Trial] current [Trial]".
        std::string line = "SetBuildModeLists";
        for (auto& m : modes)
            line += " [" + m + "]";
        frame.push_back(line + " current [" + current + "]");
    }
    void ClearBuildModeLists() override { frame.emplace_back("ClearBuildModeLists"); }

    ui::MenuModel* MenuBar() override { return menuBar; }
    bool ChildWindowActive() override { return childActive; }
    void SetPluginButtons() override { bars.emplace_back("SetPluginButtons"); }
    void SetDebuggerButton(std::string_view d) override {
        bars.push_back("SetDebuggerButton " + std::string(d));
    }
    void ClearPluginBars() override { bars.emplace_back("ClearPluginBars"); }
    void RememberDebugger(std::string_view s, std::string_view d) override {
        bars.push_back("RememberDebugger " + std::string(s) + " " + std::string(d));
    }
    void ShowHelpFile(std::string_view f) override { help.push_back("file " + std::string(f)); }
    void ShowHelpNotAvailable() override { help.emplace_back("not available"); }

    // Ids come in the order shown, and a message shown twice appears twice.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (auto& s : shown)
            ids.push_back(s.id);
        return ids;
    }

    // Message id to the answers still to be given; ShowMessageBox takes them from the front.
    std::map<int, std::deque<int>> answers;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> registry; // "key\value" -> text
    std::vector<Shown> shown;
    std::vector<std::string> notices;
    std::vector<std::string> output;
    bool buildRunning = false;
    bool mainWindow = true;
    bool projectWindowOpen = false;
    std::vector<OpenWindow> windows;
    std::vector<std::string> layerIncludes;
    std::vector<int> status;
    std::vector<std::string> statusTexts;
    std::vector<int> progress; // 0 shown, positions, -1 removed
    bool functionListEmpty = true;
    std::vector<std::string> frame; // main-frame and debugger-link calls, in order
    std::optional<ProjectSettings> wizardAnswer; // none: the wizard is cancelled
    // Holds the settings of the latest run only, while wizardRuns keeps the path of each one.
    ProjectSettings wizardSaw;
    std::vector<std::string> wizardRuns;
    // A plain pointer that this class does not delete: the test owns the model and must keep it
    // alive while the host may hand it out.
    ui::MenuModel* menuBar = nullptr;
    bool childActive = false;
    std::vector<std::string> bars; // plug-in and debugger bar calls
    std::vector<std::string> help; // help shown
    std::string programDir = "/opt/q3v0/bin";
    std::string windowsDir = "/opt/q3v0/etc/q3v0";
};

} // namespace workspace_host
} // namespace q3v::ide::testing
