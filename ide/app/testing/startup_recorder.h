// Recording stand-ins for what the start-up and the exit call: every call, with its
// arguments, goes to one log in order; the instance link runs on a fake clock.
#pragma once

#include "ide/app/handover.h"
#include "ide/app/startup_services.h"
#include "ide/app/testing/open_recorder.h"

#include <set>

namespace q3v::ide::app::testing {

// Shares CallLog with the other recorders, so start-up steps and instance-link calls appear in one
// sequence. The three silent queries, for an open workspace, the project file and the project
// window's document, read fields instead.
class RecordingStartup : public StartupServices {
public:
    explicit RecordingStartup(CallLog& log) : log_(log) {}

    // One answer serves every message id, so a test can't say Yes to one question and No to
    // another without overriding this.
    bool AskYesNo(int id) override {
        log_.Add("AskYesNo(" + std::to_string(id) + ")");
        return answerYes;
    }
    void ImportEditorShortcutKeys() override { log_.Add("ImportEditorShortcutKeys"); }
    void ImportEditorMacroFolder() override { log_.Add("ImportEditorMacroFolder"); }
    void LoadAccelerators() override { log_.Add("LoadAccelerators"); }
    void LoadShortcutKeys() override { log_.Add("LoadShortcutKeys"); }
    void LoadCustomMenus() override { log_.Add("LoadCustomMenus"); }
    void LoadContextMenuLists() override { log_.Add("LoadContextMenuLists"); }
    void RegisterDocumentTemplates() override { log_.Add("RegisterDocumentTemplates"); }
    void ToolLinkLogin() override { log_.Add("ToolLinkLogin"); }
    // The entry is written before the result is chosen, so a failed attempt shows in the log too.
    // The name put in failing must match this string exactly.
    bool CreateMainFrame() override {
        log_.Add("CreateMainFrame");
        return !failing.count("CreateMainFrame");
    }
    bool FindReplaceBuffersReady() override {
        log_.Add("FindReplaceBuffersReady");
        return !failing.count("FindReplaceBuffersReady");
    }
    void AcceptDroppedFiles() override { log_.Add("AcceptDroppedFiles"); }
    void ShowMainWindow(bool maximised) override {
        log_.Add(std::string("ShowMainWindow(") + (maximised ? "maximised" : "normal") + ")");
    }
    // The default record reports success; a test fills vss beforehand to play another outcome.
    VssEnvironment ReadVssEnvironment() override {
        log_.Add("ReadVssEnvironment");
        return vss;
    }
    void ShowMessageBox(int id) override { log_.Add("ShowMessageBox(" + std::to_string(id) + ")"); }
    void LoadKeywordLists() override { log_.Add("LoadKeywordLists"); }
    void RebuildProjectTree() override { log_.Add("RebuildProjectTree"); }
    void RefreshProjectWindow() override { log_.Add("RefreshProjectWindow"); }
    void OpenOutputWindow() override { log_.Add("OpenOutputWindow"); }
    void RestoreMainWindowIfMinimised() override { log_.Add("RestoreMainWindowIfMinimised"); }
    bool IsWorkspaceOpen() override { return workspaceOpen; }
    // Sets the flag that IsWorkspaceOpen reads, so later start-up steps see the workspace as open.
    // It succeeds for any path and does not look at failing.
    bool OpenWorkSpace(const std::string& path) override {
        log_.Add("OpenWorkSpace(" + path + ")");
        workspaceOpen = true;
        return true;
    }
    // Fails by path, not by method name: with "/a.c" in failing, that file is refused while "/b.c"
    // still opens, and both are logged.
    bool OpenFile(const std::string& path) override {
        log_.Add("OpenFile(" + path + ")");
        return !failing.count(path);
    }
    void OpenFileAtLine(const std::string& path, unsigned line) override {
        log_.Add("OpenFileAtLine(" + path + "," + std::to_string(line) + ")");
    }
    void RestoreAutoSavedFiles() override { log_.Add("RestoreAutoSavedFiles"); }
    void UpdateMainWindow() override { log_.Add("UpdateMainWindow"); }
    void LoadExternalTools() override { log_.Add("LoadExternalTools"); }
    void RebuildMenus() override { log_.Add("RebuildMenus"); }
    std::string CurrentProjectFilePath() override { return projectFile; }
    void InsertProjectToolMenus(const std::string& p) override {
        log_.Add("InsertProjectToolMenus(" + p + ")");
    }
    void FindMdiClient() override { log_.Add("FindMdiClient"); }
    void BuildSearchShortcutCache() override { log_.Add("BuildSearchShortcutCache"); }
    bool StartListening() override {
        log_.Add("StartListening");
        return !failing.count("StartListening");
    }
    void CreateFunctionListDialog() override { log_.Add("CreateFunctionListDialog"); }
    bool HasProjectWindowDocument() override { return projectWindowDocument; }
    void ApplyTreeColours() override { log_.Add("ApplyTreeColours"); }
    void RecordProgramVersion() override { log_.Add("RecordProgramVersion"); }
    void ReadMarkJumpList() override { log_.Add("ReadMarkJumpList"); }
    void DestroyFunctionListDialog() override { log_.Add("DestroyFunctionListDialog"); }
    void ClearFileKeywords() override { log_.Add("ClearFileKeywords"); }
    void FreeCommandCatalog() override { log_.Add("FreeCommandCatalog"); }
    void ToolLinkLogout() override { log_.Add("ToolLinkLogout"); }

    bool answerYes = false;
    bool workspaceOpen = false;
    bool projectWindowDocument = false;
    std::string projectFile;
    VssEnvironment vss;
    // Calls (by name, or a path for OpenFile) that fail.
    std::set<std::string> failing;

private:
    CallLog& log_;
};

// Another instance as the link sees it: its lock, and the time from which its endpoint
// accepts; messages sent are logged as "Send(0x4cc,<line>,<path>)" or "Send(0x4cc)".
class FakeInstanceLink : public InstanceLink {
public:
    explicit FakeInstanceLink(CallLog& log) : log_(log) {}

    // Overwrites the caller's text either way; an empty unusableBecause means usable and leaves
    // why empty.
    bool Usable(std::string& why) override {
        why = unusableBecause;
        return why.empty();
    }
    // Every attempt is counted in lockTries, but only a successful one is logged, so a long wait
    // does not fill the log.
    bool TryLock() override {
        ++lockTries;
        // A set time takes precedence over otherHoldsLock: with otherHoldsLockUntil = 500 the lock
        // is refused at 499 and granted at 500.
        if (otherHoldsLockUntil >= 0 && now < otherHoldsLockUntil) return false;
        if (otherHoldsLockUntil < 0 && otherHoldsLock) return false;
        log_.Add("Lock");
        return true;
    }
    void Unlock() override { log_.Add("Unlock"); }
    // Worked out afresh from the clock on each call and not logged: with otherListensFrom = 300 it
    // fails at 299 and succeeds from 300 on.
    bool Connect() override { return otherListensFrom >= 0 && now >= otherListensFrom; }
    int64_t Send(uint32_t msg, uint32_t, int64_t, std::string_view payload) override {
        // Sixteen bytes are enough for "0x", eight hex digits and the terminator.
        char id[16];
        std::snprintf(id, sizeof id, "0x%x", msg);
        if (payload.empty()) {
            log_.Add(std::string("Send(") + id + ")");
        } else {
            const auto f = platform::decode_hand_over(payload);
            log_.Add(std::string("Send(") + id + "," + std::to_string(f ? f->line : 0) + "," +
                     (f ? f->path : "?") + ")");
        }
        return 1;
    }
    void Disconnect() override {}
    int64_t NowMs() override { return now; }
    // Moves the fake clock instead of waiting, so retry loops finish at once and give the same
    // result each run. Nothing else in this class advances the time: a loop that polls without
    // sleeping would see it stand still.
    void SleepMs(int ms) override { now += ms; }
    bool PublishMainWindowRecord() override {
        log_.Add("PublishMainWindowRecord");
        return true;
    }
    void RemoveMainWindowRecord() override { log_.Add("RemoveMainWindowRecord"); }

    // Public, so a test can also set the time directly before or between calls.
    int64_t now = 0;
    bool otherHoldsLock = false;
    int64_t otherHoldsLockUntil = -1; // -1: as otherHoldsLock says, for ever
    int64_t otherListensFrom = -1;    // -1: never
    int lockTries = 0;
    std::string unusableBecause;

private:
    CallLog& log_;
};

} // namespace q3v::ide::app::testing
