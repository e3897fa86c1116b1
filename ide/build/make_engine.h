// The build engine: reads the project's makefile itself (macros, non-nested conditionals,
// dependency and command lines), walks it once from the top and runs the commands of every
// out-of-date target, one at a time, through the child-process runner; adds up the tools'
// errors and warnings, writes the build log and tells the frame the outcome.
//
// Everything runs on the UI thread. Steps and the runner's end are posted through
// ui::Dispatcher (window key: the engine), the runner's output texts are sent through it.
#pragma once

#include "ide/build/execute_child.h"
#include "ide/util/messages.h"
#include "ide/build/workspace_services.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::ide {

// Build kinds and the state word.
enum BuildState : int {
    kBuildRest = 0,
    kBuildBuild = 2,
    kBuildRebuild = 3,
    kBuildBatch = 4,
    kBuildBatchRebuild = 5,
    kBuildCompileOne = 6,
    kBuildStopSingle = 7,
    kBuildStopEntry = 8,
    kBuildStopBatch = 9,
};

// Outcomes of EndMake.
enum BuildOutcome : int {
    kOutcomeComplete = 0,
    kOutcomeFailed = 1,
    kOutcomeNoCommand = 2,
    kOutcomeUpToDate = 3,
    kOutcomeCancelled = 4,
};

// String ids of the build's messages and texts.
namespace buildmsg {
inline constexpr int kI3500 = 2166;  // build ended normally
inline constexpr int kI3501 = 2167;  // build errors found
inline constexpr int kF0400 = 2168;  // makefile syntax
inline constexpr int kI3502 = 2169;  // stopping the build
inline constexpr int kQ2500 = 2203;  // stop every build? (Yes, No, Cancel)
inline constexpr int kNoTools = 5076;
inline constexpr int kStatusTotals = 5068;
inline constexpr int kUpToDate = 5050;
inline constexpr int kCancelled = 5049;
inline constexpr const char kUpToDateText[] = "ﾀｰｹﾞｯﾄが最新です｡";
inline constexpr const char kCancelledText[] = "ﾕｰｻﾞｰの要求でﾋﾞﾙﾄﾞを中止しました。";
// Before an output that lies outside the project folder, in the output window and the log.
inline constexpr const char kOutsideOutputText[] = "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｫﾙﾀﾞ外の出力ﾌｧｲﾙ: ";
// Before a tool a plug-in found outside the tool folder, in the output window and the log.
inline constexpr const char kOtherToolText[] = "ﾂｰﾙ･ﾌｫﾙﾀﾞ外のﾂｰﾙを使います: ";
inline constexpr const char kF0004Text[] =
    "F0004: ﾒｲｸ･ﾌｧｲﾙが壊れています。ﾒｲｸ･ﾌｧｲﾙを作り直してください。";
} // namespace buildmsg

// Answers of a message box.
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
inline constexpr int kAnswerCancel = 2;

// The settings the engine reads (section "Quillo_Env").
struct BuildSettings {
    bool openLogFile = false;
    bool batchBuildErrStop = false;
    bool buildErrStop = false;
    bool dispMessageStopBuild = true;
};

// What the engine needs from the main frame and the application. Called on the UI thread.
class BuildFrame {
  public:
    virtual ~BuildFrame() = default;
    virtual bool HasMainWindow() = 0;
    virtual bool HasOutputWindow() = 0;
    // Opens the output window when there is none, else activates it; all its text deleted.
    virtual bool OpenOutputWindow() = 0;
    // Output text (UTF-8 or CP932 as `cp932` says) appended to the output window; lines may
    // arrive in pieces (a piece without a line end continues with the next text).
    virtual void OutputText(std::string_view text, bool cp932) = 0;
    // The output window's lines (CP932), for the totals.
    virtual std::vector<std::string> OutputLines() = 0;
    // A message box by string id (detail 0); the answer (kAnswer*), 0 while display is off.
    virtual int ShowMessage(int id, const std::vector<std::string>& args) = 0;
    virtual void SetStatusText(std::string_view text) = 0;
    // Tool-bar build-mode and project combo boxes; file dropping on the main window.
    virtual void EnableBuildCombos(bool on) = 0;
    virtual void ShowBuildModeInCombos(std::string_view mode) = 0;
    virtual void EnableFileDrop(bool on) = 0;
    // Saves the open documents that belong to the current project; false when one of them
    // was not written or a Save As was cancelled.
    virtual bool SaveProjectDocuments() = 0;
    virtual void OpenFileAtLine(std::string_view path, int line) = 0;
    virtual void StartDebugger() = 0;
    // Tool-link notices: command "NREPBLD" or "REPBLD" with its word; a negative answer goes
    // to the client's error handler.
    virtual void NotifyToolLink(std::string_view command, std::string_view word) = 0;
    virtual BuildSettings Settings() = 0;
};

// One line of the prepared makefile.
struct MakeLine {
    std::string text;
    int kind = 0; // 0 ignored, 1 macro definition, 2 dependency, 3 command
};

class CMakeEngine : private ChildSink {
  public:
    CMakeEngine(WorkspaceServices& workspace, BuildFrame& frame);
    ~CMakeEngine() override;
    CMakeEngine(const CMakeEngine&) = delete;
    CMakeEngine& operator=(const CMakeEngine&) = delete;

    // Starting, stepping, stopping.
    bool StartBuild(int kind, std::string_view source, bool fresh);
    bool CompileFile(std::string_view source);
    // Fills the queue through the workspace and starts entry 1 (Batch build / rebuild).
    bool StartBatchBuild(bool rebuild);
    bool RunNextBatchBuild(bool rebuild);
    void StepMake();
    void StopBuild();
    void EndMake(int outcome);
    bool IsCancelRequested() const;
    int GetState() const { return state_; }
    bool IsBuilding() const { return state_ != kBuildRest; }
    // -1 before the first build of the run, then 0 or 1.
    int GetErrorFlag() const { return errorFlag_; }
    void SetDebugAfterBuild(bool on) { debugAfterBuild_ = on; }
    // The longest wait of the runner between two reads of the stop request.
    void SetPollInterval(std::chrono::milliseconds ms) { pollInterval_ = ms; }

    // The runner's messages (UI thread).
    void OnChildEnded(int status, int exitCode);
    void OnNoCancelChildEnded();
    bool RunCommand(std::string_view commandLine);
    bool RunCommandNoCancel(std::string_view commandLine);
    // One command outside a build (a version-control command): `echo` is what the output
    // window shows, `argv` what runs, in `folder`; the process-wide folder stays as it is.
    // False (the request dropped) while a build or another command runs.
    bool RunSingleCommand(std::string_view echo, std::vector<std::string> argv, std::string folder);
    // A single command started by RunSingleCommand has not ended yet.
    bool IsCommandRunning() const { return runner_ != nullptr && state_ == kBuildRest; }
    // Output text from the runner (raw bytes): the log gets them as they are, the window in
    // CP932 (locale charset converted, a sequence split between pieces carried over).
    void OnOutputText(std::string_view text, bool toLog);

    // The build log.
    void LogOutput(std::string_view text);
    const std::string& LogPath() const { return logPath_; }
    static std::string LogPathFor(std::string_view makefile);

    // Totals of the output window.
    void CountOutputMessages(int* errors, int* warnings);
    static void CountMessages(std::string_view line, int* errors, int* warnings);

    bool DeleteTargets(const std::string* source);

    // The makefile interpreter.
    bool PrepareMakefile();
    // The same on a text instead of the makefile (tests, fuzzing); no message shown.
    bool PrepareText(std::string_view text);
    bool IsTargetOutOfDate(std::string_view line) const;
    // 0 syntax error, 1 command started, 2 the build was stopped by an earlier error.
    int ParseCommandLine(std::string_view text);
    // Prefixes of a command text: false on a syntax error; `limit` -1 without '-'.
    static bool ParsePrefixes(std::string_view text, long long* limit, bool* at,
                              std::string_view* command);
    static std::string ProgramWord(std::string_view command);
    const std::string* FindMacro(std::string_view name) const;
    void FreeLines();
    const std::vector<MakeLine>& Lines() const { return lines_; }
    int LongestLine() const { return longest_; }

    // Reached only through the interpreter's steps; public for the tests.
    bool ReadMakefile(const std::string& path);
    bool ReadText(std::string_view text);
    void StripComments();
    void JoinContinuationLines();
    bool ExpandAllLines();
    bool DefineMacroLine(std::string_view line);
    bool ExpandMacros(std::string& line, int depth = 0);
    bool ClassifyLines();

    // The batch queue (entry 0: where the batch began).
    std::vector<BatchQueueEntry>& BatchQueue() { return batch_; }
    int BatchIndex() const { return batchIndex_; }

  private:
    // ChildSink, called on the worker thread: hands over to the UI thread.
    void Output(std::string text) override;
    void Ended(int status, int exitCode) override;
    void NoCancelEnded() override;

    bool StartBuildSteps(int kind, std::string_view source, bool fresh);
    bool RefuseStart(int kind);
    void RestoreCompileMakefile();
    void AbortBuild();
    bool BatchGoesOn() const;
    void FinishBatch();
    bool StartRunner(std::string_view commandLine, bool cancellable);
    bool StartChild(ChildCommand command, bool cancellable);
    bool WriteBuildLog();
    void CloseLog();
    void OnCommandEnded(int status, int exitCode);
    bool ProcessDirective(std::string_view line);
    bool EvaluateCondition(std::string_view condition, bool* result);
    bool CheckTargetLine(std::string_view line);
    void PostStep();
    void WriteOutput(std::string_view utf8Text); // the engine's own lines, window and log
    void DeleteRunner(bool wait);

    WorkspaceServices& workspace_;
    BuildFrame& frame_;
    int state_ = kBuildRest;
    std::vector<MakeLine> lines_;
    std::vector<std::pair<std::string, std::string>> macros_; // in order of first definition
    std::unordered_map<std::string, size_t> macroIndex_;
    int longest_ = 0;
    size_t lineIndex_ = 0;
    bool runCommands_ = false;
    bool noCommand_ = true;
    bool nothingRan_ = true;
    int errorFlag_ = -1;
    long long exitLimit_ = -1;
    bool atFlag_ = false;
    int stage_ = 2;
    bool debugAfterBuild_ = false;
    bool shownEndMessage_ = false;
    std::unique_ptr<CExecuteChild> runner_;
    FILE* log_ = nullptr;
    std::string logPath_;
    std::string savedMakeFile_;
    std::vector<BatchQueueEntry> batch_;
    int batchIndex_ = 1;
    std::string savedBuildMode_;
    bool batchRebuild_ = false;
    // Classification state.
    bool active_ = true;
    bool branchTaken_ = false;
    int directive_ = 6;
    // Locale-to-CP932 conversion of tool output: bytes of a sequence split between pieces.
    std::string pendingBytes_;
    std::string projectDir_;
    std::chrono::milliseconds pollInterval_{1000};
};

// Tool output in the locale's charset to CP932 for the output window; `pending` carries a
// sequence cut between two pieces.
std::string ConvertToolOutput(std::string& pending, std::string_view piece);

} // namespace q3v::ide
