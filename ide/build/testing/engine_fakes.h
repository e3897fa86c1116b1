// Test doubles of the build engine's neighbours: a workspace that serves one project folder
// with a makefile the test writes, and a frame that records what the engine shows. With a
// ManualDispatcher, RunUntilIdle drives a build to its end.
#pragma once

#include "ide/build/make_engine.h"
#include "ui/core/dispatcher.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace q3v::ide::testing {

// The overrides read the public fields when they are called, so a change a test makes between two
// builds, or in the middle of one, shows in the engine's next question.
class FakeWorkspace : public WorkspaceServices {
  public:
    std::string dir;              // the project folder
    std::string makefile;         // absolute
    std::string makefileText;     // written by GenerateMakeFile / GenerateFileMakeFile
    std::string fileMakefileText; // for the one-source makefile
    // Answers HasCurrentProject and is also the result of SetCurPrjMakeFileName.
    bool current = true;
    bool generateFails = false;
    // Counts attempts of both generators, the ones refused through generateFails included.
    int generated = 0;
    std::string mode = "Debug";
    std::string title = "demo";
    std::string system = "grp";
    int toolCount = 1;
    std::vector<std::string> sources;
    std::map<std::string, std::string> outputs; // source -> output file
    // A program listed here counts as found; the mapped number is only its stage.
    std::map<std::string, int> stages;           // program word -> plug-in stage
    std::vector<BatchQueueEntry> batch;          // entries 1..; entry 0 is made here
    std::string project = "/p/demo.prj";
    std::vector<std::string> calls;              // "current <prj> <mode>", "mode <m>"

    bool HasCurrentProject() const override { return current; }
    std::string GetCurPrjMakeFileName() const override { return makefile; }
    // The path is stored even when the answer is false, so a later generation writes to the new
    // place.
    bool SetCurPrjMakeFileName(std::string_view p) override {
        makefile = std::string(p);
        return current;
    }
    std::string GetCurPrjDir() const override { return dir; }
    std::string GetCurPrjFilePath() const override { return project; }
    bool GenerateMakeFile(bool) override {
        ++generated;
        if (generateFails)
            return false;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the engine hears true. Binary mode keeps the line ends just as the test wrote them.
        std::ofstream(makefile, std::ios::binary) << makefileText;
        return true;
    }
    bool GenerateFileMakeFile(std::string_view) override {
        ++generated;
        if (generateFails)
            return false;
        // Goes to the same path as the project's makefile and replaces its text; only the source
        // text differs from GenerateMakeFile.
        std::ofstream(makefile, std::ios::binary) << fileMakefileText;
        return true;
    }
    std::string GetCurPrjSystemName() const override { return system; }
    std::string GetCurPrjTitle() const override { return title; }
    std::string GetCurPrjBuildMode() const override { return mode; }
    void SetCurPrjBuildMode(std::string_view m) override {
        mode = std::string(m);
        calls.push_back("mode " + mode);
    }
    int GetCurPrjToolCount() const override { return toolCount; }
    int GetCurPrjSourceCount() const override { return static_cast<int>(sources.size()); }
    std::string GetCurPrjSourceFile(int i) const override {
        return i >= 0 && i < GetCurPrjSourceCount() ? sources[static_cast<size_t>(i)] : "";
    }
    std::string GetSourceOutputFile(std::string_view source) override {
        auto it = outputs.find(std::string(source));
        return it == outputs.end() ? "" : it->second;
    }
    // With stages {"cc", 1}, "cc" answers 2 and sets stage 1; a program not listed answers 0 and
    // sets stage 2. The word is matched exactly, without a PATH search.
    int FindCurPrjTool(std::string_view program, int* stage) override {
        auto it = stages.find(std::string(program));
        *stage = it == stages.end() ? 2 : it->second;
        return it == stages.end() ? 0 : 2;
    }
    void CheckToolOutputs() override {}
    std::vector<std::string> BeginBuildOutputs() override { return {}; }
    void EndBuildOutputs() override {}
    std::vector<std::string> ToolsOutsideToolFolder() override { return {}; }
    bool CurPrjToolsStarted() override { return true; }
    // Entry 0 is built from the project and mode at the time of the call, so it follows earlier
    // SetCurrentProjectByPath and SetCurPrjBuildMode calls. Two entries in batch give a queue of
    // three.
    void MakeBatchBuildList(std::vector<BatchQueueEntry>& queue) override {
        queue.clear();
        queue.push_back({project, mode, 1});
        for (const BatchQueueEntry& e : batch)
            queue.push_back(e);
    }
    // Changes the project path but leaves dir, makefile and mode alone. The log holds the number
    // that was passed, as in "current /p/a.prj 1".
    bool SetCurrentProjectByPath(std::string_view prj, int how) override {
        project = std::string(prj);
        calls.push_back("current " + project + " " + std::to_string(how));
        return true;
    }
};

// Keeps what the engine sends in plain containers, in order of arrival, and answers from fields
// the test sets beforehand.
class RecordingFrame : public BuildFrame {
  public:
    bool mainWindow = true;
    bool outputWindow = true;
    BuildSettings settings;
    std::string output;                 // every text, CP932, as appended
    std::vector<int> messages;          // ids shown
    // An id without an entry is answered with 1, so a test lists only the messages it wants
    // answered otherwise.
    std::map<int, int> answers;         // id -> answer
    std::vector<std::string> notices;   // "NREPBLD STA" ...
    std::vector<std::string> status;
    int debuggerStarts = 0;
    int saves = 0;
    bool saveResult = true;
    // Runs inside OutputText once output holds the new text, which lets a test act at a chosen
    // point of a build.
    std::function<void(std::string_view)> onText; // called after each append

    bool HasMainWindow() override { return mainWindow; }
    bool HasOutputWindow() override { return outputWindow; }
    // Opening empties the window, so output holds only the text since the last opening; messages,
    // notices and status are kept.
    bool OpenOutputWindow() override {
        output.clear();
        return true;
    }
    void OutputText(std::string_view text, bool) override {
        output += text;
        if (onText)
            onText(text);
    }
    // Splits the recorded text at CR, LF or CR LF. "a\r\nb" gives "a" and "b"; "a\n\nb" gives "a",
    // an empty line and "b".
    std::vector<std::string> OutputLines() override {
        std::vector<std::string> lines;
        std::string cur;
        for (size_t i = 0; i < output.size(); ++i) {
            char c = output[i];
            if (c == '\r' || c == '\n') {
                lines.push_back(cur);
                cur.clear();
                // The LF of a CR LF pair is skipped here; otherwise it would end a second, empty
                // line.
                if (c == '\r' && i + 1 < output.size() && output[i + 1] == '\n')
                    ++i;
            } else {
                cur += c;
            }
        }
        // Text after the last line end counts as a line only when there is some: "a\n" gives one
        // line, not two.
        if (!cur.empty())
            lines.push_back(cur);
        return lines;
    }
    int ShowMessage(int id, const std::vector<std::string>&) override {
        messages.push_back(id);
        auto it = answers.find(id);
        return it == answers.end() ? 1 : it->second;
    }
    void SetStatusText(std::string_view t) override { status.emplace_back(t); }
    void EnableBuildCombos(bool) override {}
    void ShowBuildModeInCombos(std::string_view) override {}
    void EnableFileDrop(bool) override {}
    bool SaveProjectDocuments() override {
        ++saves;
        return saveResult;
    }
    void OpenFileAtLine(std::string_view, int) override {}
    void StartDebugger() override { ++debuggerStarts; }
    void NotifyToolLink(std::string_view c, std::string_view w) override {
        notices.push_back(std::string(c) + " " + std::string(w));
    }
    BuildSettings Settings() override { return settings; }
};

// Runs the dispatcher's queue until the engine rests (or `limit` passes); false on time-out.
inline bool RunUntilIdle(ui::ManualDispatcher& d, const CMakeEngine& engine,
                         std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // The steady clock keeps the limit right when the system time is changed during a test.
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        d.RunPending();
        // Both conditions are needed: the queue can be empty while a build still runs, and calls
        // can still be queued when the engine no longer builds.
        if (!engine.IsBuilding() && d.queued() == 0)
            return true;
        // Looked at after the idle test, so a build that ends in the last round still counts as
        // finished. A call running inside RunPending is not cut short by the limit.
        if (std::chrono::steady_clock::now() > end)
            return false;
        // The short wait avoids a busy loop and still returns to the tests above when nothing gets
        // queued.
        d.WaitForQueued(1, std::chrono::milliseconds(50));
    }
}

} // namespace q3v::ide::testing
