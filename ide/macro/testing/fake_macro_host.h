// A recording MacroHost for the recorder's tests: flags as fields, every call to the frame
// and view logged as one line, and a scripted caret, clock and Esc key.
#pragma once

#include "ide/macro/macro_host.h"
#include "ide/macro/macro_recorder.h"

#include "platform/cp932_text.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace q3v::ide::macro::testing {

class FakeMacroHost : public MacroHost {
public:
    bool keyRecording = false, playing = false, selecting = false, stop = false;
    bool globalReplace = false;
    bool mainWindow = true, activeView = true, editorView = true, overwrite = false;
    bool haveCaret = true;
    MacroCaret caret;
    std::tm now{};
    int escapeAfterPolls = -1; // the poll that finds Esc; -1 never
    int polls = 0;
    int errorDialogAnswer = 2;
    bool objectSteps = false; // the search, grouping and mark objects are there
    std::set<uint32_t> disabled; // commands whose update handler disables them
    std::vector<std::string> log;
    std::vector<std::string> messages; // "id:text|text"
    std::vector<std::string> errorTexts;
    std::function<void(uint32_t)> onCommand;

    bool IsKeyRecording() override { return keyRecording && !playing && !globalReplace; }
    void SetKeyRecordingFlag(bool on) override { keyRecording = on; }
    bool IsPlaying() override { return playing; }
    void SetPlaying(bool on) override { playing = on; }
    void SetSelecting(bool on) override { selecting = on; }
    bool StopRequested() override { return stop; }
    void SetStopRequest(bool on) override { stop = on; }
    void UpdateAllTitles() override { log.push_back("titles"); }
    void RefreshCaretPanes() override {}
    int ShowMessage(int id, const std::vector<std::string>& texts) override {
        std::string s = std::to_string(id) + ":";
        for (size_t i = 0; i < texts.size(); ++i) s += (i ? "|" : "") + texts[i];
        messages.push_back(s);
        return 1;
    }
    int ShowErrorDialog(const std::string& text) override {
        errorTexts.push_back(text);
        return errorDialogAnswer;
    }
    void OpenMacroFileAtLine(const std::string& path, int line) override {
        log.push_back("open " + path + " at " + std::to_string(line));
    }
    bool HasMainWindow() override { return mainWindow; }
    void SendCommand(uint32_t id) override {
        if (disabled.count(id)) return;
        log.push_back("command " + std::to_string(id));
        if (onCommand) onCommand(id);
    }
    void PostCommand(uint32_t id) override { log.push_back("post " + std::to_string(id)); }
    void FileNew() override { log.push_back("new"); }
    void FileOpen() override { log.push_back("open"); }
    void OpenWorkspace() override { log.push_back("openworkspace"); }
    void CloseWorkspace() override { log.push_back("closeworkspace"); }
    bool HasActiveView() override { return activeView; }
    bool HasEditorView() override { return editorView; }
    void SendChar(uint32_t ch, uint32_t lparam) override {
        log.push_back("char " + std::to_string(ch) + (lparam ? "" : " 0") +
                      (overwrite ? " ovr" : ""));
    }
    void SendKeyDown(uint32_t vk, uint32_t) override { log.push_back("down " + std::to_string(vk)); }
    void SendKeyUp(uint32_t vk, uint32_t) override { log.push_back("up " + std::to_string(vk)); }
    bool IsOverwriteMode() override { return overwrite; }
    void SetInsertMode() override { overwrite = false; }
    void SetOverwriteMode() override { overwrite = true; }
    void LineStartTabs(bool add) override { log.push_back(add ? "tabs+" : "tabs-"); }
    bool PollEscape() override { return polls++ == escapeAfterPolls; }
    void Exec(const std::vector<std::string>& argv) override {
        std::string s = "exec";
        for (const auto& a : argv) s += " [" + a + "]";
        log.push_back(s);
    }
    void InfoBox(const std::string& text) override { log.push_back("info " + text); }
    std::tm Now() override { return now; }
    bool GetCaret(MacroCaret& c) override {
        if (!haveCaret) return false;
        c = caret;
        return true;
    }
    bool ActivateWindow(const std::string& name, bool readOnly, uint32_t number) override {
        log.push_back("window " + name + (readOnly ? " ro " + std::to_string(number) : ""));
        return true;
    }
    bool RunObjectStep(uint16_t keyword, CMacroRecorder&) override {
        log.push_back("object " + std::to_string(keyword));
        return objectSteps;
    }

    // The macro folder setting and the macro file dialog: each run takes the next answer
    // (Cancel when none is left) and notes the request and the title it was given.
    std::string macroDir;
    std::vector<std::string> editorPaths; // open editor documents
    struct DialogAnswer {
        DialogAnswer(int c, std::string p, std::optional<std::string> t = std::nullopt)
            : code(c), path(std::move(p)), title(std::move(t)) {}
        int code;
        std::string path;
        std::optional<std::string> title; // typed into the title field
    };
    std::vector<DialogAnswer> dialogAnswers;
    std::vector<MacroFileRequest> dialogRuns;
    std::vector<std::string> dialogTitles;
    std::string MacroFolderSetting() override { return macroDir; }
    // The fake keeps no undo records of its own to group.
    void BeginPlayedStep() override {}
    void EndPlayedStep() override {}
    void SetMacroFolderSetting(const std::string& folder) override { macroDir = folder; }
    int RunMacroFileDialog(const MacroFileRequest& request, std::string& title,
                           std::string& path) override {
        dialogRuns.push_back(request);
        dialogTitles.push_back(title);
        if (dialogRuns.size() > dialogAnswers.size()) return 2;
        const DialogAnswer& a = dialogAnswers[dialogRuns.size() - 1];
        if (a.title) title = *a.title;
        if (a.code == 1) path = a.path;
        return a.code;
    }
    bool IsEditorDocumentPath(const std::string& path) override {
        for (const std::string& p : editorPaths)
            if (platform::cp932::equal_nocase(p, path)) return true;
        return false;
    }
};

// The chars a log holds, as text (the bytes of "char N" lines).
std::string TypedText(const std::vector<std::string>& log);

} // namespace q3v::ide::macro::testing
