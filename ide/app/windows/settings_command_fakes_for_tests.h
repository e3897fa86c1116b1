// Stand-ins for the settings command's host and documents (tests and the benchmark): the
// documents and the frame record what was done to them; `user` acts in the sheet, which
// runs modeless, and chooses OK or Cancel.
#pragma once

#include "ide/app/app_settings.h"
#include "ide/app/recent_lists.h"
#include "ide/app/windows/editor_settings_command.h"
#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/util/registry_keys.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace q3v::ide::app::testing {

// Writes its calls into a log it shares with the host, each entry led by the document's name, so a
// test can check the order of calls across documents and frame. The log is held by reference and
// must outlive the document.
struct FakeDocument : SettingsDocument {
    std::string path;
    bool restored = false;
    int tab = 4, indent = 2;
    std::string title;
    std::vector<std::string>& log;
    std::string name;
    FakeDocument(std::vector<std::string>& l, std::string n, std::string p)
        : path(std::move(p)), log(l), name(std::move(n)) {}
    int TabWidth() override { return tab; }
    void SetTabWidth(int w) override {
        // Logged even when the width does not change, so a test sees the call itself and not just
        // its effect.
        tab = w;
        log.push_back(name + " tab " + std::to_string(w));
    }
    int IndentWidth() override { return indent; }
    void SetIndentWidth(int w) override {
        indent = w;
        log.push_back(name + " indent " + std::to_string(w));
    }
    std::string Path() override { return path; }
    bool Restored() override { return restored; }
    // Kept in a field and not in the log, so a test can check the last title but not when it was
    // set.
    void SetTitleText(const std::string& t) override { title = t; }
    void MarkSourcesForRewrite() override { log.push_back(name + " sources"); }
    void UpdateAllViews() override { log.push_back(name + " redraw"); }
    void PlaceCaret() override { log.push_back(name + " caret"); }
};

// Answers the settings command from plain fields that a test sets beforehand and reads afterwards.
// Some calls are logged, some counted, and a few do nothing.
struct FakeHost : EditorSettingsHost {
    AppSettings settings = DefaultSettings(3, 0xFFFFFF);
    RecentFileList files{"Recent File List", "File%d", kRecentCount, 30};
    RecentFileList workspaces{"Recent WorkSpace List", "File%d", kRecentCount, 30};
    CRegistry registry{"Orvex"};
    std::vector<std::string> log;
    // Declared after log, so the documents are destroyed before the log they refer to. Holding
    // them by pointer keeps the references returned by Add valid while the vector grows.
    std::vector<std::unique_ptr<FakeDocument>> docs;
    // Add does not set this; a test that needs an active document has to choose one itself.
    FakeDocument* active = nullptr;
    bool versionControl = false;
    bool timer = false;
    int counter = 1;
    int lastPage = 0;
    // What the user does in the sheet; true presses OK, false Cancel.
    std::function<bool(CQuilloSetupSheet&)> user = [](CQuilloSetupSheet&) { return true; };
    // Stays -1 until RunSheet has opened the sheet, which tells a test that no sheet was shown.
    int openedOn = -1;
    int recentTables = 0;
    int taken = 0;

    FakeDocument& Add(const std::string& name, const std::string& path) {
        docs.push_back(std::make_unique<FakeDocument>(log, name, path));
        return *docs.back();
    }
    AppSettings& Settings() override { return settings; }
    RecentFileList& RecentFiles() override { return files; }
    RecentFileList& RecentWorkspaces() override { return workspaces; }
    void UpdateRecentFileTable() override { ++recentTables; }
    bool VersionControlMode() override { return versionControl; }
    std::vector<SettingsDocument*> Documents() override {
        std::vector<SettingsDocument*> out;
        for (auto& d : docs)
            out.push_back(d.get());
        return out;
    }
    SettingsDocument* ActiveDocument() override { return active; }
    std::string MacroFolderOf(const std::string& dir) override {
        return dir.empty() ? "/home/user/.config/q3v0/" : dir;
    }
    CRegistry* Registry() override { return &registry; }
    // Handed out by reference, so a page number the command writes here is still there for the
    // next Run.
    int& LastSettingsPage() override { return lastPage; }
    bool AutoSaveTimerRunning() override { return timer; }
    void StartAutoSaveTimer() override {
        // No real timer is started. The flag changes with the log entry, so a later
        // AutoSaveTimerRunning gives the matching answer, and a test sets the minute counter by
        // hand.
        timer = true;
        log.push_back("timer 2 on");
    }
    void StopAutoSaveTimer() override {
        timer = false;
        log.push_back("timer 2 off");
    }
    int AutoSaveMinuteCounter() override { return counter; }
    void SetAutoSaveMinuteCounter(int m) override { counter = m; }
    void ShowFrameMaximised() override { log.push_back("frame maximised"); }
    void MaximiseActiveChild() override { log.push_back("child maximised"); }
    void CollectCompletionCandidates() override { log.push_back("candidates"); }
    void UpdateProjectColours() override {}
    void SetToolbarsFlat(bool flat) override { log.push_back(flat ? "bars flat" : "bars raised"); }
    void RefreshBars() override {}
    void SetSplitterScrollBar(bool horizontal, bool on) override {
        // Horizontal with on false gives "hscroll off"; vertical with on true gives "vscroll on".
        log.push_back(std::string(horizontal ? "hscroll " : "vscroll ") + (on ? "on" : "off"));
    }
    void MacroFolderChanged() override { log.push_back("macros reread"); }
    void SettingsTaken() override { ++taken; }
    std::string ProjectFolder() override { return {}; }
    EditButtonHooks EditButton() override { return {}; }
    SetupColourHost* Colours() override { return nullptr; }
    uint32_t WindowColour() override { return 0xFFFFFF; }
    QWidget* Owner() override { return nullptr; }
    int RunSheet(CQuilloSetupSheet& sheet) override {
        sheet.Create();
        // Read before the user function runs, since that may turn to another page.
        openedOn = sheet.GetActiveIndex();
        const bool ok = user(sheet);
        // The choice goes through the sheet's own button, so its handling of OK or Cancel takes
        // place before the result is read.
        sheet.PressButton(ok ? ui::kIdOk : ui::kIdCancel);
        const int r = sheet.result();
        sheet.hide();
        return r;
    }
    // Each run makes a new command, so whatever carries over from one run to the next is held in
    // this host.
    void Run() { CEditorSettingsCommand(*this).OnEditorSettings(); }
};

} // namespace q3v::ide::app::testing
