// The link between the environment and a running debugger or simulator: the shared records
// each side publishes, finding the debugger's window, starting the debugger for the current
// project and handing it the load module, publishing the project's name and source folders,
// and the main frame's answers to the messages 0x9DC-0x9EA the debugger and the device-file
// installer send. The records and the other programs' endpoints stand behind
// DebuggerLinkPlatform, the project, the engine and the frame behind DebuggerLinkHost, so the
// whole link is tested without a display and without other programs.
#pragma once

#include "ide/util/ascii_case.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q3v::ide {

// Messages between the environment, the debuggers and the installer.
inline constexpr uint32_t kDbgIsSrcPathReady = 0x9DC;   // dbg -> env
inline constexpr uint32_t kDbgSrcPathChanged = 0x9DD;   // env -> dbg
inline constexpr uint32_t kDbgStartDebug = 0x9DE;       // dbg -> env
inline constexpr uint32_t kDbgOpenSource = 0x9DF;       // dbg -> env, payload: path, lParam: line
inline constexpr uint32_t kDeviceFilesChanged = 0x9E0;  // installer -> env (posted)
inline constexpr uint32_t kDbgLoadModule = 0x9E1;       // env -> dbg, lParam r<<2|c<<1|s
inline constexpr uint32_t kDbgTerminate = 0x9E2;        // env -> dbg, wParam save mode
inline constexpr uint32_t kDbgPing = 0x9E3;             // dbg -> env
inline constexpr uint32_t kDbgIsReady = 0x9E4;          // dbg -> env
inline constexpr uint32_t kDbgProjectChanged = 0x9E5;   // env -> dbg, wParam 1 workspace closed
inline constexpr uint32_t kDbgIsProgramRunning = 0x9E6; // env -> dbg
inline constexpr uint32_t kDbgDownloadState = 0x9E7;    // dbg -> env, wParam state
inline constexpr uint32_t kDbgSetRelatedFile = 0x9E9;   // dbg -> env, payload: path
inline constexpr uint32_t kDbgOpenErrorList = 0x9EA;    // dbg -> env, payload: path

// Record names.
inline constexpr std::string_view kRecordOwnWindow = "PIP_OxHwnd.mem";
inline constexpr std::string_view kRecordIceWindow = "PIP_QuibHwnd.mem";
inline constexpr std::string_view kRecordSimWindow = "PIP_DornHwnd.mem";
inline constexpr std::string_view kRecordSrcPath = "PIP_SrcPath.mem";
inline constexpr std::string_view kRecordPrjName = "PIP_PrjName.mem";
inline constexpr std::string_view kRecordLmfName = "PIP_LmfName.mem";
inline constexpr std::string_view kRecordPelkInfo = "PIP_PelkInfo.mem";
inline constexpr std::size_t kAnalysisRecordSize = 268;

// Messages of the link (string ids).
inline constexpr int kMsgLoadModuleMissingQ2501 = 2231;
inline constexpr int kMsgNoDebuggerChosenQ2703 = 2216;
inline constexpr int kMsgDownloadingE1510 = 2230;
inline constexpr int kMsgDebuggerStartFailedE1504 = 2196;
inline constexpr int kMsgUserProgramRunningE1505 = 2197;
inline constexpr int kMsgRelatedFileSetQ2400 = 2213;
inline constexpr int kMsgDownloadToDebugger = 5074;
inline constexpr int kMsgNoDebuggerRunningE1511 = 2254;
// Adds the link's message texts to the string table (once; every link does it when made).
void RegisterDebuggerLinkStrings();

// An atom text carried in a payload: the bytes up to the first zero; nullopt when that text
// is longer than an atom may be (260 bytes), so an overlong text is refused, never cut into
// another file's name.
inline constexpr std::size_t kAtomTextMax = 260;
std::optional<std::string> DecodeAtomText(std::string_view payload);


// The folders of the source files, each once in first-seen order (exact comparison), joined
// by ";" without a trailing one. `sources` are absolute paths.
std::string JoinSourceFolders(const std::vector<std::string>& sources);

// The index of the first line "name(digits): " followed by "E" or "F" whose name is an
// existing file (at most 2,097,152 lines looked at); -1 when there is none.
int FindFirstErrorLine(const std::vector<std::string>& lines,
                       const std::function<bool(const std::string&)>& exists);

class DebuggerLinkPlatform {
  public:
    virtual ~DebuggerLinkPlatform() = default;
    // The owner at offset 264 of a 268-byte window record; 0 when the record is missing,
    // short or damaged.
    virtual uint32_t ReadWindowRecord(std::string_view name) = 0;
    // The window (owner) exists and its endpoint accepts.
    virtual bool IsLiveWindow(uint32_t window) = 0;
    // A message sent to the window's endpoint and its reply (0 without one).
    virtual int64_t Send(uint32_t window, uint32_t msg, uint32_t wparam, int64_t lparam) = 0;
    // The raise request (the window is restored when minimised and brought to the front).
    virtual void BringToFront(uint32_t window) = 0;
    // A text record written with its terminating zero; false when it cannot be made.
    virtual bool PublishText(std::string_view name, std::string_view text) = 0;
    // A text record's text; nullopt when there is no such record.
    virtual std::optional<std::string> ReadText(std::string_view name) = 0;
    // The 268-byte analysis record with its two words at offsets 0 and 4.
    virtual bool PublishAnalysis(uint32_t launch, uint32_t download) = 0;
    // Our record removed (at exit).
    virtual void RemoveRecord(std::string_view name) = 0;
    // Starts a program from its argument vector, not waited for; false when it cannot start.
    virtual bool StartProgram(const std::vector<std::string>& argv) = 0;
    // A file that exists and is not a folder.
    virtual bool FileExists(const std::string& path) = 0;
};

class DebuggerLinkHost {
  public:
    virtual ~DebuggerLinkHost() = default;
    // The project.
    virtual bool HasCurrentProject() = 0;
    virtual bool IsWorkSpaceOpen() = 0;
    virtual std::string CurPrjDir() = 0;
    virtual std::string CurPrjTarget() = 0;
    virtual void GetCurPrjDebugger(std::string& name, std::string& options) = 0;
    virtual bool CurPrjDebCpuReset() = 0;
    virtual bool CurPrjDebSymReset() = 0;
    // The sources with the real-time OS files, as stored (relative to the project folder or
    // absolute).
    virtual std::vector<std::string> CurPrjSourceFiles() = 0;
    virtual int CurPrjToolCount() = 0;
    virtual bool IsCurPrjOtherFamily() = 0;
    virtual bool IsLibraryProject() = 0;
    virtual bool IsToolDialogRunning() = 0;
    // The build engine's state word (0 free).
    virtual int EngineState() = 0;
    // The current project's related file of input type 5 and that type's name.
    virtual std::string CurPrjRelatedFile5() = 0;
    virtual std::string InputType5Name() = 0;
    // Replaces the related file of input type 5 by `path`; false when it could not be set.
    virtual bool ReplaceRelatedFile(const std::string& path) = 0;

    // Commands and dialogs.
    virtual void BuildThenDebug() = 0;
    // The debugger settings dialog; true when it ended with OK.
    virtual bool RunDebuggerSettings() = 0;
    // A string-table message; the button that ended it, 0 when message boxes are off.
    virtual int ShowMessage(int id, const std::vector<std::string>& args) = 0;
    // Text to the output window (not to the build log).
    virtual void OutputText(std::string_view text) = 0;
    // The frame's open at a line: 0 done, 0x100 failed.
    virtual int OpenFileAtLine(const std::string& path, int line) = 0;
    // The number of documents; the newest document made an output document with its caret
    // on line `line` (-1: where the open left it).
    virtual int DocumentCount() = 0;
    virtual std::vector<std::string> NewestDocumentLines() = 0;
    virtual void MakeNewestDocumentOutput(int line) = 0;
    // The device-list-changed flag's readers refresh on their next show.
    virtual void DeviceFilesChanged() = 0;
    // Posts the next step of a multi-load download (CDebuggerLink::SendNextLoadModule).
    virtual void PostNextLoadModule() = 0;
};

class CDebuggerLink {
  public:
    // Registers the link's message texts once per process.
    CDebuggerLink(DebuggerLinkPlatform& platform, DebuggerLinkHost& host);

    // Finding the debugger: the in-circuit debugger wins, a live cached window is kept.
    uint32_t GetDebuggerWnd();
    void ReadDebuggerRecords(uint32_t& ice, uint32_t& sim);

    // Build > Debug (request 1); 1 or 0.
    int StartDebugger(int request = 1);
    // The analysis tool's =NLNCDBG: the next start writes the analysis record as (1,
    // download) instead of (0, 1); the start's result.
    int StartDebuggerForAnalysisTool(bool download);
    int SendLoadModuleToDebugger(const std::string& path, int request, int cpuReset, int symReset);
    // The multi-load download: the project's own load module with its resets, then each of
    // `others` (request 1, no resets), one per posted step while the debugger is not
    // downloading. E1511 when no debugger runs (the queue is kept).
    void DownloadLoadModules(const std::vector<std::string>& others);
    // One posted step; posts the next while modules are waiting.
    void SendNextLoadModule();
    int64_t IsUserProgramRunning();
    int64_t IsDebuggerDownloading();
    bool TerminateDebugger(int saveMode);

    // The records.
    void PutSrcPathInfo();
    std::string GetSrcPathInfo();
    void NotifySrcPathChanged();
    void PutPrjNameInfo(const std::string& prjPath);
    void NotifyDebuggerProject(bool workspaceClosed);
    bool PutLmfNameInfo(const std::string& path);
    void PutAnalysisInfo(uint32_t launch, uint32_t download);
    // New source files: publishes and announces again when a folder is not listed yet.
    void SourcesAdded(const std::vector<std::string>& absolutePaths);
    // At exit: our records are removed.
    void RemoveRecords();

    // The main frame's message handlers; nullopt for a message that is not the link's.
    std::optional<int64_t> OnMessage(uint32_t msg, uint32_t wparam, int64_t lparam,
                                     std::string_view payload);
    int64_t OnDbgIsSrcPathReady() const { return srcPathBusy_ ? 0 : 1; }
    int64_t OnDbgStartDebug() { return StartDebugger(1); }
    int64_t OnDbgOpenSource(std::string_view payload, int64_t line);
    int64_t OnDeviceFilesChanged();
    int64_t OnDbgDownloadState(uint32_t state);
    int64_t OnDbgSetRelatedFile(std::string_view payload);
    int64_t OnDbgOpenErrorList(std::string_view payload);
    // The main window's activation: the pending related file offered (Q2400).
    void OnActivateMainWindow();

    bool DeviceListChanged() const { return deviceListChanged_; }
    // The flag as it was, then cleared: what a device list that refreshes asks.
    bool TakeDeviceListChanged() { return std::exchange(deviceListChanged_, false); }
    const std::string& PendingRelatedFile() const { return pendingRelated_; }

  private:
    std::string ResolveTarget();
    DebuggerLinkPlatform& platform_;
    DebuggerLinkHost& host_;
    uint32_t cachedWnd_ = 0;
    uint32_t downloadState_ = 0;
    bool srcPathBusy_ = false;
    bool analysisLaunch_ = false;
    bool analysisDownload_ = false;
    bool deviceListChanged_ = false;
    std::string pendingRelated_;
    bool relatedCheckOff_ = false;
    bool relatedQuestionOpen_ = false;
    std::vector<std::string> published_; // names of the records we made
    std::vector<std::string> downloadQueue_;
    size_t downloadIndex_ = 0;
};

// The environment's one link, for the commands that ask whether the user program runs
// (null in programs and tests without one).
void SetDebuggerLink(CDebuggerLink* link);
CDebuggerLink* GetDebuggerLink();

} // namespace q3v::ide
