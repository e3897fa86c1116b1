// The environment's member of the tool-link manager: `CDivoVuzeClient` logs in as "Orvex"
// with the 35-name command list, serves commands 1 to 21 on the environment and issues
// commands 22 to 35. What the served commands act on is the environment's
// (`ToolLinkEnvironment`); the switches an outside tool holds over the environment (menus
// and message boxes off, the watch timer) are kept here in `ToolLinkState`.
#pragma once

#include "ide/build/toollink/divovuze_binding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::ide::toollink {

// The registered command list: every fifth name is followed by eight blanks.
inline constexpr const char* kCommandList =
    "=REPLOGIN,=REPLOGOUT,=OPNPRJ,=CLSPRJ,=REFPRJ        "
    ",=STABLD,=STPBLD,=REFBLD,=NOPNWSP,=NCLSWSP        "
    ",=NREFWSP,=NSETAPJ,=NREFAPJ,=NREFPFN,=NGETPFN        "
    ",=NOPNXEF,=NSETIDEVRB,=NGETIDEHDL,=REPTGT,=NLNCDBG        "
    ",=NTRMDBG,GETMEMBERLIST,GETMEMBERNAME,CHKSVRCMDSTR,CHKBIND        "
    ",SETLASTERR,GETLASTERR,REPPRJ,REPBLD,NREPWSP        "
    ",NREPAPJ,NREPBLD,LODLMF,RSTTGT,NGETHDL        ";
inline constexpr const char* kMemberName = "Orvex";
inline constexpr const char* kDefaultMemberName = "DivoVuze_IDEDBG_Cmd";
// The analysis tool's member name.
inline constexpr const char* kAnalysisToolName = "Pelk";
inline constexpr int kServedCommands = 21;

// Command numbers: positions in kCommandList.
enum Command : int {
    kRepLogin = 1,
    kRepLogout,
    kOpnPrj,
    kClsPrj,
    kRefPrj,
    kStaBld,
    kStpBld,
    kRefBld,
    kNOpnWsp,
    kNClsWsp,
    kNRefWsp,
    kNSetApj,
    kNRefApj,
    kNRefPfn,
    kNGetPfn,
    kNOpnXef,
    kNSetIdeVrb,
    kNGetIdeHdl,
    kRepTgt,
    kNLncDbg,
    kNTrmDbg,
    kGetMemberList,
    kGetMemberName,
    kChkSvrCmdStr,
    kChkBind,
    kSetLastErr,
    kGetLastErr,
    kRepPrj,
    kRepBld,
    kNRepWsp,
    kNRepApj,
    kNRepBld,
    kLodLmf,
    kRstTgt,
    kNGetHdl
};

// What the served commands do in the environment. User-interface thread.
class ToolLinkEnvironment {
  public:
    virtual ~ToolLinkEnvironment() = default;
    // The workspace: File > Open Workspace's open (replacing the open one); the close with
    // saving; the paths the commands report (empty when there is none).
    virtual bool OpenWorkSpace(const std::string& path) = 0;
    virtual bool CloseWorkSpace() = 0;
    virtual std::string WorkSpaceFilePath() = 0;
    virtual std::string CurrentProjectFilePath() = 0;
    virtual void SetActiveProjectByPath(const std::string& path) = 0;
    virtual int ProjectCount() = 0;
    virtual std::string ProjectFilePath(int index) = 0;
    // The build engine: kind 2 build, 3 rebuild (false when it did not start); the error
    // flag is negative until the first build of the run starts.
    virtual bool Building() = 0;
    virtual bool StartBuild(int kind) = 0;
    virtual void StopBuild() = 0;
    virtual int BuildErrorFlag() = 0;
    // The main frame.
    virtual void OpenFileAtLine(const std::string& path, int line) = 0;
    virtual uint32_t MainWindowHandle() = 0;
    virtual void ShowMessageBoxes(bool on) = 0;
    virtual void LockMenus(bool on) = 0;
    virtual void AcceptDroppedFiles(bool on) = 0;
    virtual void EnableBuildModeCombos(bool on) = 0;
    // The watch timer (id 4, every 5000 ms): each tick sends GETMEMBERLIST; at -1 the
    // manager has gone and the tick stops the timer, calls ErrProc and gives the
    // environment back.
    virtual void StartWatchTimer() = 0;
    virtual void StopWatchTimer() = 0;
    // F0700: the manager no longer answers.
    virtual void ShowManagerDown() = 0;
    // The debugger: a start the analysis tool asked for (1 started, 0 not); whether one
    // runs; ending it with save mode 0 ask, 1 save, 2 do not save (true when it ended).
    virtual int StartDebuggerForAnalysisTool(bool download) = 0;
    virtual bool DebuggerRunning() = 0;
    virtual bool TerminateDebugger(int saveMode) = 0;
};

// The switches an outside tool holds; process-wide in the environment.
struct ToolLinkState {
    int controllingId = 0; // the member that last switched the environment, or the analysis tool
    bool menusOff = false;
    bool messagesOn = true;
    bool timerRunning = false;
    int releaseCounter = 0;
    bool openedByLink = false; // set by the link's opens, taken over by the environment's open
    bool workspaceOpenMark = false;
    bool managerDownShown = false;
};

class Q3V_TOOLLINK_API CDivoVuzeClient {
  public:
    // Logs in (empty or null name: kDefaultMemberName) and, on success, opens the link.
    CDivoVuzeClient(ToolLinkEnvironment& env, const char* name = kMemberName,
                    const char* description = "");
    virtual ~CDivoVuzeClient();
    CDivoVuzeClient(const CDivoVuzeClient&) = delete;
    CDivoVuzeClient& operator=(const CDivoVuzeClient&) = delete;

    int LoginId() const { return loginId_; }
    int OpenHandle() const { return open_; }
    bool Ready() const { return loginId_ > 0 && open_ > 0; }
    ToolLinkState& State() { return state_; }
    const ToolLinkState& State() const { return state_; }

    // The callback registered at login.
    static intptr_t Callback(intptr_t user, intptr_t, intptr_t command, intptr_t, const char* args,
                             intptr_t, intptr_t sender, intptr_t, char* reply, intptr_t replySize);
    // Decodes the arguments of served command `command`, runs its handler and writes its
    // reply: 0 done, -10 refused or a bad argument, -26 failed, -8 not a served command.
    int Dispatch(int command, const char* args, int sender, char* reply, intptr_t replySize);

    // Served commands (1 to 21); the reply text goes to `reply`.
    virtual int TLRepLogin(int sender, uint32_t id);
    virtual int TLRepLogout(int sender, uint32_t id);
    virtual int TLOpnPrj(int sender, const std::string& path, std::string& reply);
    virtual int TLClsPrj(int sender, uint32_t unused, int keyword);
    virtual int TLRefPrj(int sender, uint32_t unused, std::string& reply);
    virtual int TLStaBld(int sender, const std::string& unused, int keyword);
    virtual int TLStpBld(int sender);
    virtual int TLRefBld(int sender, std::string& reply);
    virtual int TLNOpnWsp(int sender, const std::string& path);
    virtual int TLNClsWsp(int sender);
    virtual int TLNRefWsp(int sender, std::string& reply);
    virtual int TLNSetApj(int sender, const std::string& path);
    virtual int TLNRefApj(int sender, std::string& reply);
    virtual int TLNRefPfn(int sender, std::string& reply);
    virtual int TLNGetPfn(int sender, uint32_t n, std::string& reply);
    virtual int TLNOpnXef(int sender, const std::string& path, uint32_t line);
    virtual int TLNSetIdeVrb(int sender, int keyword);
    virtual int TLNGetIdeHdl(int sender, std::string& reply);
    virtual int TLRepTgt(int sender, int keyword, const std::string& text);
    virtual int TLNLncDbg(int sender, int keyword);
    virtual int TLNTrmDbg(int sender, int keyword, std::string& reply);

    // Issued commands (22 to 35): the manager's result, -10 when the reply cannot be decoded.
    virtual int TLGetMemberList(std::string& members);
    virtual int TLGetMemberName(uint32_t id, std::string& name);
    virtual int TLChkSvrCmdStr(const std::string& command, uint32_t& answer);
    virtual int TLChkBind(uint32_t& answer);
    virtual int TLSetLastErr(uint32_t code1, uint32_t code2, const std::string& text1,
                             const std::string& text2);
    virtual int TLGetLastErr(uint32_t& code1, uint32_t& code2, std::string& text1,
                             std::string& text2);
    virtual int TLRepPrj(std::string_view keyword);
    virtual int TLRepBld(std::string_view keyword);
    virtual int TLNRepWsp(std::string_view keyword);
    virtual int TLNRepApj(std::string_view path);
    virtual int TLNRepBld(std::string_view keyword);
    virtual int TLLodLmf(const std::string& file, uint32_t number, std::string_view keyword);
    virtual int TLRstTgt();
    virtual int TLNGetHdl(uint32_t& answer);

    // A notice of the workspace or the build engine by command name ("REPPRJ", "REPBLD",
    // "NREPWSP", "NREPAPJ", "NREPBLD") with its word or path; a negative result goes to
    // ErrProc. "NREPWSP" "OPEN" and "CLOSE" also set and clear the workspace-open mark.
    void Notice(std::string_view command, std::string_view argument);
    // -1 and -13 show F0700 once (until the analysis tool logs in again); always 1.
    int ErrProc(int code);

    // The switches, as the handlers and the watch timer change them.
    void SetMessagesOn(bool on);
    void SetMenusOff(bool off);
    // The watch timer stopped (by the rules of the switches, or by its own tick when
    // GETMEMBERLIST answers -1: the main frame's tool-link watch).
    void StopWatchTimer();
    // What the environment gets back when the controlling tool has gone.
    void GiveEnvironmentBack();

  private:
    int Send(int command, const std::string& args, char* reply, int size);
    int Post(int command, const std::string& args);
    void StartWatchTimerOnce();
    void ReleaseStep();

    ToolLinkEnvironment& env_;
    ToolLinkState state_;
    int loginId_ = 0;
    int open_ = 0;
};

} // namespace q3v::ide::toollink
