/*
 * Serves the commands the manager delivers by acting on the environment, and sends the
 * environment's own commands and notices back through the manager. A served call enters at the
 * static callback, which recovers the client from the login's user value; the dispatcher then
 * decodes the argument text, runs one virtual handler and writes its reply. Issued commands go the
 * other way, and their output parameters keep their old values when the call or the decoding
 * fails. Both directions change one shared state, so a handler's answer can depend on an earlier
 * command or notice.
 */
#include "ide/build/toollink/divovuze_client.h"

#include "ide/build/toollink/toollink_codec.h"

#include <cstring>
#include <optional>

namespace q3v::ide::toollink {

namespace {

// Keyword lists in the order their indexes are used; an unknown word is the first.
#define CLSPRJ_WORDS                                                                               \
    { "SAVE", "QUIT" }
// Index 1 makes TLStaBld ask for a rebuild; index 0, and so an unknown word, asks for a plain
// build.
#define STABLD_WORDS                                                                               \
    { "BUILD", "REBUILD" }
// The order must match the enum below, since TLNSetIdeVrb switches on the index.
#define IDEVRB_WORDS                                                                               \
    { "MSG_ON", "MSG_OFF", "MENU_ON", "MENU_OFF" }
#define REPTGT_WORDS                                                                               \
    { "RUN", "BREAK", "BEFORERUN", "RESET", "LOAD" }
#define LNCDBG_WORDS                                                                               \
    { "WITH_DOWNLOAD", "WITHOUT_DOWNLOAD" }
// The index selects an entry of kSaveMode in TLNTrmDbg, so a word added here needs an entry there.
#define TRMDBG_WORDS                                                                               \
    { "WITH_SAVE", "WITHOUT_SAVE", "ASK_SAVE" }

enum { kMsgOn, kMsgOff, kMenuOn, kMenuOff };

// Reply buffer sizes: the member list and member names use the big one, number answers and the
// last error the small one.
constexpr int kBigReply = 1000;
constexpr int kSmallReply = 100;

} // namespace

// The object's address is registered as the callback's user value and the environment is kept by
// reference, so the client must stay where it is until it is destroyed and the environment must
// outlive it. A failed login or open does not throw; it shows in Ready().
CDivoVuzeClient::CDivoVuzeClient(ToolLinkEnvironment& env, const char* name,
                                 const char* description)
    : env_(env) {
    if (!name || !*name) name = kDefaultMemberName;
    loginId_ = DivoVuzeLogin(name, description ? description : "", kCommandList,
                             &CDivoVuzeClient::Callback, reinterpret_cast<intptr_t>(this));
    // On failure loginId_ keeps the manager's or binding's result, and no open is tried.
    if (loginId_ > 0) {
        const int open = DivoVuzeOpen(loginId_);
        // A failed open is stored as 0 and its code is dropped; the login stays and is given back
        // by the destructor.
        open_ = open > 0 ? open : 0;
    }
}

// The open handle was obtained with the login id, so it is closed before the logout. Each step
// runs only if its counterpart in the constructor succeeded.
CDivoVuzeClient::~CDivoVuzeClient() {
    if (open_ > 0) DivoVuzeClose(open_);
    if (loginId_ > 0) DivoVuzeLogout(loginId_);
}

intptr_t CDivoVuzeClient::Callback(intptr_t user, intptr_t, intptr_t command, intptr_t,
                                   const char* args, intptr_t, intptr_t sender, intptr_t,
                                   char* reply, intptr_t replySize) {
    auto* client = reinterpret_cast<CDivoVuzeClient*>(user);
    if (!client) return -1;
    // The range is tested at full width, before the cast to int: with a 64-bit intptr_t,
    // 0x100000001 would typically narrow to 1 and run the login handler.
    if (command < 1 || command > kServedCommands) return kNotServed;
    return client->Dispatch(static_cast<int>(command), args, static_cast<int>(sender), reply,
                            replySize);
}

// A handler runs only when the arguments it needs have decoded; otherwise the initial -10 stands
// and the reply buffer is left as it was. Arguments are read in sequence from one reader, so the
// order of the reads is the order in the text.
int CDivoVuzeClient::Dispatch(int command, const char* args, int sender, char* reply,
                              intptr_t replySize) {
    // Repeated from the callback because this method is public and can be called directly.
    if (command < 1 || command > kServedCommands) return kNotServed;
    // A null argument text is read as empty; building a string_view from a null pointer is
    // undefined.
    ArgReader in(args ? std::string_view(args) : std::string_view());
    std::string out;
    bool replies = false;
    int result = kBadArgument;
    std::optional<uint32_t> n;
    std::optional<int> k;
    switch (command) {
    case kRepLogin:
        if ((n = in.Number())) result = TLRepLogin(sender, *n);
        break;
    case kRepLogout:
        if ((n = in.Number())) result = TLRepLogout(sender, *n);
        break;
    case kOpnPrj:
        replies = true;
        result = TLOpnPrj(sender, in.Whole(), out);
        break;
    case kClsPrj:
        // The number must be present although the handler ignores it: "0,SAVE" closes, while
        // "SAVE" alone has no valid number and gives -10.
        if ((n = in.Number()) && (k = in.Keyword(CLSPRJ_WORDS))) result = TLClsPrj(sender, *n, *k);
        break;
    case kRefPrj:
        if ((n = in.Number())) {
            // Marked as replying only once the number has decoded, so a bad number leaves the
            // caller's buffer alone while a refusal by the handler empties it.
            replies = true;
            result = TLRefPrj(sender, *n, out);
        }
        break;
    case kStaBld: {
        // The first argument may be empty, as in ",REBUILD"; only the keyword after it matters.
        std::optional<std::string> text = in.Next();
        if (text && (k = in.Keyword(STABLD_WORDS))) result = TLStaBld(sender, *text, *k);
        break;
    }
    case kStpBld:
        result = TLStpBld(sender);
        break;
    case kRefBld:
        replies = true;
        result = TLRefBld(sender, out);
        break;
    case kNOpnWsp:
        result = TLNOpnWsp(sender, in.Whole());
        break;
    case kNClsWsp:
        result = TLNClsWsp(sender);
        break;
    case kNRefWsp:
        replies = true;
        result = TLNRefWsp(sender, out);
        break;
    case kNSetApj:
        result = TLNSetApj(sender, in.Whole());
        break;
    case kNRefApj:
        replies = true;
        result = TLNRefApj(sender, out);
        break;
    case kNRefPfn:
        replies = true;
        result = TLNRefPfn(sender, out);
        break;
    case kNGetPfn:
        if ((n = in.Number())) {
            replies = true;
            result = TLNGetPfn(sender, *n, out);
        }
        break;
    case kNOpnXef: {
        std::optional<std::string> file = in.Next();
        if (file && (n = in.Number())) result = TLNOpnXef(sender, *file, *n);
        break;
    }
    case kNSetIdeVrb:
        if ((k = in.Keyword(IDEVRB_WORDS))) result = TLNSetIdeVrb(sender, *k);
        break;
    case kNGetIdeHdl:
        replies = true;
        result = TLNGetIdeHdl(sender, out);
        break;
    case kRepTgt:
        // The keyword is consumed first, so Whole() takes what is left behind it.
        if ((k = in.Keyword(REPTGT_WORDS))) result = TLRepTgt(sender, *k, in.Whole());
        break;
    case kNLncDbg:
        if ((k = in.Keyword(LNCDBG_WORDS))) result = TLNLncDbg(sender, *k);
        break;
    case kNTrmDbg:
        if ((k = in.Keyword(TRMDBG_WORDS))) {
            replies = true;
            result = TLNTrmDbg(sender, *k, out);
        }
        break;
    default:
        return kNotServed;
    }
    // The reply is written whatever the result, so =OPNPRJ gives its text even when it fails. An
    // empty reply is written too, so that the caller does not read old buffer contents as an
    // answer.
    if (replies && !out.empty())
        WriteReply(reply, replySize, out);
    else if (replies)
        WriteReply(reply, replySize, "");
    return result;
}

// Served commands.

int CDivoVuzeClient::TLRepLogin(int, uint32_t id) {
    // The notice carries just an id, so the name is asked back from the manager while this command
    // is still being served. If that fails, or the name is another one, the login changes nothing
    // and is still answered with 0.
    std::string name;
    if (TLGetMemberName(id, name) >= 0 && name == kAnalysisToolName) {
        state_.controllingId = static_cast<int>(id);
        state_.managerDownShown = false;
    }
    return 0;
}

int CDivoVuzeClient::TLRepLogout(int, uint32_t id) {
    // 0 stands for no controlling member, so it is excluded before the ids are compared; a logout
    // with id 0 would otherwise match.
    if (state_.controllingId != 0 && static_cast<uint32_t>(state_.controllingId) == id) {
        GiveEnvironmentBack();
        StopWatchTimer();
        state_.controllingId = 0;
    }
    return 0;
}

int CDivoVuzeClient::TLOpnPrj(int, const std::string& path, std::string& reply) {
    // Set before the open, because the environment takes the flag over while opening.
    state_.openedByLink = true;
    const bool ok = env_.OpenWorkSpace(path);
    // The same text is returned for success and failure; only the result tells them apart. Unlike
    // TLNOpnWsp, this handler does not set the workspace-open mark itself.
    reply = "0x1";
    return ok ? 0 : kFailed;
}

int CDivoVuzeClient::TLClsPrj(int, uint32_t, int keyword) {
    // QUIT is refused even without the mark, so the one close that gets through is the close with
    // saving.
    if (state_.workspaceOpenMark || keyword == 1 /* QUIT */) return kBadArgument;
    return env_.CloseWorkSpace() ? 0 : kFailed;
}

int CDivoVuzeClient::TLRefPrj(int, uint32_t, std::string& reply) {
    if (state_.workspaceOpenMark) return kBadArgument;
    reply = env_.CurrentProjectFilePath();
    return 0;
}

int CDivoVuzeClient::TLStaBld(int, const std::string&, int keyword) {
    if (env_.Building()) return kFailed;
    // Keyword index 1 (REBUILD) becomes kind 3, index 0 becomes kind 2.
    return env_.StartBuild(keyword == 1 ? 3 : 2) ? 0 : kFailed;
}

int CDivoVuzeClient::TLStpBld(int) {
    // Stopping when nothing is being built counts as done.
    if (env_.Building()) env_.StopBuild();
    return 0;
}

int CDivoVuzeClient::TLRefBld(int, std::string& reply) {
    const int flag = env_.BuildErrorFlag();
    // The order of the tests decides: a negative flag gives NORMAL even during a build, and a
    // running build hides an earlier error. Flag 2 gives STA while building and ERR afterwards.
    reply = flag < 0 ? "NORMAL" : env_.Building() ? "STA" : flag == 0 ? "NORMAL" : "ERR";
    return 0;
}

int CDivoVuzeClient::TLNOpnWsp(int, const std::string& path) {
    state_.openedByLink = true;
    if (!env_.OpenWorkSpace(path)) return kFailed;
    // Reached only after a successful open; a failed one leaves the mark as it was. While it is
    // set, =CLSPRJ and =REFPRJ are refused.
    state_.workspaceOpenMark = true;
    return 0;
}

int CDivoVuzeClient::TLNClsWsp(int) {
    const bool closed = env_.CloseWorkSpace();
    // The mark is cleared even when the close fails, so =CLSPRJ and =REFPRJ are served again
    // either way.
    state_.workspaceOpenMark = false;
    return closed ? 0 : kFailed;
}

int CDivoVuzeClient::TLNRefWsp(int, std::string& reply) {
    reply = env_.WorkSpaceFilePath();
    return 0;
}

int CDivoVuzeClient::TLNSetApj(int, const std::string& path) {
    env_.SetActiveProjectByPath(path);
    return 0;
}

int CDivoVuzeClient::TLNRefApj(int, std::string& reply) {
    reply = env_.CurrentProjectFilePath();
    return 0;
}

int CDivoVuzeClient::TLNRefPfn(int, std::string& reply) {
    const int count = env_.ProjectCount();
    // A negative count fails with an empty reply; 0 is a valid count and is reported.
    if (count < 0) return kFailed;
    reply = NumberText(static_cast<uint32_t>(count));
    return 0;
}

int CDivoVuzeClient::TLNGetPfn(int, uint32_t n, std::string& reply) {
    const int count = env_.ProjectCount();
    // The command counts projects from 1, the environment from 0: with two projects, 2 asks for
    // index 1 and 3 is out of range. Out of range is not an error but an empty reply, and a
    // negative count is treated as 0 before the unsigned comparison.
    if (n >= 1 && n <= static_cast<uint32_t>(count > 0 ? count : 0))
        reply = env_.ProjectFilePath(static_cast<int>(n - 1));
    return 0;
}

int CDivoVuzeClient::TLNOpnXef(int, const std::string& path, uint32_t line) {
    if (path.empty()) return kFailed;
    // Lines above the largest int are held at that value, since a plain cast of 0x80000000 would
    // typically turn negative.
    env_.OpenFileAtLine(path, line > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(line));
    return 0;
}

int CDivoVuzeClient::TLNSetIdeVrb(int sender, int keyword) {
    // Whoever sends a switch word takes control, even a member other than the analysis tool, and
    // that member's logout then restores the environment.
    state_.controllingId = sender;
    switch (keyword) {
    case kMsgOff:
        SetMessagesOn(false);
        StartWatchTimerOnce();
        break;
    case kMenuOff:
        SetMenusOff(true);
        env_.AcceptDroppedFiles(false);
        env_.EnableBuildModeCombos(false);
        StartWatchTimerOnce();
        break;
    case kMsgOn:
        SetMessagesOn(true);
        // An ON word restores its own switch at once; the timer needs a second ON word to stop.
        ReleaseStep();
        break;
    case kMenuOn:
        SetMenusOff(false);
        env_.AcceptDroppedFiles(true);
        env_.EnableBuildModeCombos(true);
        ReleaseStep();
        break;
    }
    return 0;
}

int CDivoVuzeClient::TLNGetIdeHdl(int, std::string& reply) {
    reply = NumberText(env_.MainWindowHandle());
    return 0;
}

int CDivoVuzeClient::TLRepTgt(int, int, const std::string&) {
    return 0;
}

int CDivoVuzeClient::TLNLncDbg(int, int keyword) {
    // Index 0, WITH_DOWNLOAD, becomes true.
    return env_.StartDebuggerForAnalysisTool(keyword == 0) != 0 ? 0 : kFailed;
}

int CDivoVuzeClient::TLNTrmDbg(int, int keyword, std::string& reply) {
    if (!env_.DebuggerRunning()) {
        reply = "NO_TARGET";
        return 0;
    }
    // Maps the keyword index to the environment's save mode: WITH_SAVE 0 to 1, WITHOUT_SAVE 1 to
    // 2, ASK_SAVE 2 to 0. The index is not checked here, so callers must pass 0 to 2.
    static constexpr int kSaveMode[] = {1, 2, 0};
    // A cancelled end also returns 0; only the reply text shows it.
    reply = env_.TerminateDebugger(kSaveMode[keyword]) ? "SUCCESS" : "USER_CANCEL";
    return 0;
}

// The switches.

void CDivoVuzeClient::SetMessagesOn(bool on) {
    state_.messagesOn = on;
    env_.ShowMessageBoxes(on);
}

void CDivoVuzeClient::SetMenusOff(bool off) {
    state_.menusOff = off;
    env_.LockMenus(off);
}

void CDivoVuzeClient::StartWatchTimerOnce() {
    // A further OFF word while the timer runs keeps the release count, so in MSG_OFF, MSG_ON,
    // MENU_OFF, MENU_ON the last word stops the timer.
    if (state_.timerRunning) return;
    env_.StartWatchTimer();
    state_.timerRunning = true;
    state_.releaseCounter = 0;
}

// The first ON word arms the release, the second stops the timer.
void CDivoVuzeClient::ReleaseStep() {
    // The count stays at 1 after the stop, so later ON words stop the timer again until a new
    // start sets it back to 0.
    if (state_.releaseCounter == 1)
        StopWatchTimer();
    else
        state_.releaseCounter = 1;
}

void CDivoVuzeClient::StopWatchTimer() {
    // Passed on without looking at timerRunning, so the environment must accept a stop when no
    // timer runs.
    env_.StopWatchTimer();
    state_.timerRunning = false;
}

// Restores both groups of switches whichever of them was off, because the tool that would have
// sent the ON words has gone.
void CDivoVuzeClient::GiveEnvironmentBack() {
    SetMenusOff(false);
    SetMessagesOn(true);
    env_.AcceptDroppedFiles(true);
    env_.EnableBuildModeCombos(true);
}

int CDivoVuzeClient::ErrProc(int code) {
    // Both codes share one flag, so -13 after a shown -1 stays quiet.
    if ((code == kManagerGone || code == kManagerGoneToo) && !state_.managerDownShown) {
        state_.managerDownShown = true;
        env_.ShowManagerDown();
    }
    return 1;
}

void CDivoVuzeClient::Notice(std::string_view command, std::string_view argument) {
    int result = 0;
    if (command == "REPPRJ")
        result = TLRepPrj(argument);
    else if (command == "REPBLD")
        result = TLRepBld(argument);
    else if (command == "NREPWSP") {
        // The mark follows the workspace before the post goes out, so it is right even when the
        // manager cannot be reached. Other words, such as MODIFIED, leave it alone.
        if (argument == "OPEN")
            state_.workspaceOpenMark = true;
        else if (argument == "CLOSE")
            state_.workspaceOpenMark = false;
        result = TLNRepWsp(argument);
    } else if (command == "NREPAPJ")
        result = TLNRepApj(argument);
    else if (command == "NREPBLD")
        result = TLNRepBld(argument);
    if (result < 0) ErrProc(result);
}

// Issued commands.

int CDivoVuzeClient::Send(int command, const std::string& args, char* reply, int size) {
    // Emptied first, so a call that writes no reply is decoded as an empty text and not as
    // uninitialised memory.
    if (reply && size > 0) reply[0] = '\0';
    return DivoVuzeSend(open_, command, "", args.c_str(), reply, size);
}

int CDivoVuzeClient::Post(int command, const std::string& args) {
    return DivoVuzePost(open_, command, "", args.c_str());
}

int CDivoVuzeClient::TLGetMemberList(std::string& members) {
    char reply[kBigReply];
    const int r = Send(kGetMemberList, "", reply, sizeof reply);
    if (r < 0) return r;
    std::string_view text(reply);
    // The list is returned as one text with leading blanks and quotes removed but the commas kept.
    // A blank reply gives an empty list and still counts as success.
    const size_t start = text.find_first_not_of(" \t\v\f");
    members.clear();
    if (start == std::string_view::npos) return r;
    for (char c : text.substr(start))
        if (c != '"') members.push_back(c);
    return r;
}

int CDivoVuzeClient::TLGetMemberName(uint32_t id, std::string& name) {
    char reply[kBigReply];
    const int r = Send(kGetMemberName, ArgWriter().Number(id).Str(), reply, sizeof reply);
    if (r < 0) return r;
    ArgReader in(reply);
    std::optional<std::string> first = in.Next();
    if (!first) return kBadArgument;
    name = *first;
    return r;
}

namespace {

// Shared by the commands that answer with one number: a negative result passes through, a reply
// that does not start with a number gives -10, and anything after the first number is ignored.
int FirstNumber(int r, const char* reply, uint32_t& answer) {
    if (r < 0) return r;
    ArgReader in(reply);
    std::optional<uint32_t> n = in.Number();
    if (!n) return kBadArgument;
    answer = *n;
    return r;
}

} // namespace

int CDivoVuzeClient::TLChkSvrCmdStr(const std::string& command, uint32_t& answer) {
    char reply[kSmallReply];
    const int r = Send(kChkSvrCmdStr, ArgWriter().Quoted(command).Str(), reply, sizeof reply);
    return FirstNumber(r, reply, answer);
}

int CDivoVuzeClient::TLChkBind(uint32_t& answer) {
    char reply[kSmallReply];
    const int r = Send(kChkBind, "", reply, sizeof reply);
    return FirstNumber(r, reply, answer);
}

int CDivoVuzeClient::TLSetLastErr(uint32_t code1, uint32_t code2, const std::string& text1,
                                  const std::string& text2) {
    return Send(kSetLastErr,
                ArgWriter().Number(code1).Number(code2).Quoted(text1).Quoted(text2).Str(), nullptr,
                0);
}

int CDivoVuzeClient::TLGetLastErr(uint32_t& code1, uint32_t& code2, std::string& text1,
                                  std::string& text2) {
    char reply[kSmallReply];
    const int r = Send(kGetLastErr, "", reply, sizeof reply);
    if (r < 0) return r;
    ArgReader in(reply);
    std::optional<uint32_t> a = in.Number(), b = in.Number();
    std::optional<std::string> c = in.Next(), d = in.Next();
    // All four values are checked before the first is assigned, so a short reply such as "0x3,4"
    // changes none of the outputs.
    if (!a || !b || !c || !d) return kBadArgument;
    code1 = *a;
    code2 = *b;
    text1 = *c;
    text2 = *d;
    return r;
}

int CDivoVuzeClient::TLRepPrj(std::string_view keyword) {
    // The project notice always carries the number 1 in front, as in 0x1,MODIFIED.
    return Post(kRepPrj, ArgWriter().Number(1).Text(keyword).Str());
}

int CDivoVuzeClient::TLRepBld(std::string_view keyword) {
    return Post(kRepBld, ArgWriter().Text(keyword).Str());
}

int CDivoVuzeClient::TLNRepWsp(std::string_view keyword) {
    return Post(kNRepWsp, ArgWriter(kSmallReply).Text(keyword).Str());
}

int CDivoVuzeClient::TLNRepApj(std::string_view path) {
    // The path is quoted because it may contain commas, which would otherwise separate arguments;
    // the keyword notices go out bare.
    return Post(kNRepApj, ArgWriter().Quoted(path).Str());
}

int CDivoVuzeClient::TLNRepBld(std::string_view keyword) {
    return Post(kNRepBld, ArgWriter().Text(keyword).Str());
}

int CDivoVuzeClient::TLLodLmf(const std::string& file, uint32_t number, std::string_view keyword) {
    return Send(kLodLmf, ArgWriter().Quoted(file).Number(number).Text(keyword).Str(), nullptr, 0);
}

int CDivoVuzeClient::TLRstTgt() {
    return Send(kRstTgt, "", nullptr, 0);
}

int CDivoVuzeClient::TLNGetHdl(uint32_t& answer) {
    char reply[kSmallReply];
    const int r = Send(kNGetHdl, "", reply, sizeof reply);
    return FirstNumber(r, reply, answer);
}

} // namespace q3v::ide::toollink
