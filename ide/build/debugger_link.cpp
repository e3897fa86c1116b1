/*
 * Connects the development environment to a debugger that runs as a separate program. Texts such
 * as paths go out through named records, while short numeric messages tell the other side that
 * something changed or should be done. Nearly every outgoing operation first asks GetDebuggerWnd
 * for a live window and does nothing, or reports an error, without one. Incoming messages enter
 * through OnMessage and either answer from stored state or change it, as the download state does
 * for later starts and queued loads. Names of published records are collected along the way so
 * that RemoveRecords can take them away at exit.
 */
#include "ide/build/debugger_link.h"
#include "ide/util/ascii_case.h"

#include "ide/util/file_util.h"
#include "platform/command_words.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide {

namespace {

constexpr int kMaxLinesLooked = 0x200000;

// A path resolved against the project folder; as it stands when that fails.
std::string ResolveAgainst(const std::string& folder, const std::string& name) {
    // The base given to GetAbsolutePath is a file path, so a dummy file name "x" is appended to
    // the folder. An empty folder or a failed resolution gives an empty string, and the callers
    // choose what that means: ResolveTarget falls back to the unresolved name, PutSrcPathInfo
    // drops the source.
    std::string out;
    if (folder.empty() ||
        !CFileUtil::GetAbsolutePath(out, CFileUtil::AppendPath(folder, "x"), name))
        return {};
    return out;
}

// Each text stands twice, Japanese under its id and English under the id plus 10000, for example
// 2231 and 12231. The %s places are filled in order from the argument list, so both versions need
// the same number of them in the same order.
const ui::StringEntry kStrings[] = {
    {kMsgLoadModuleMissingQ2501, "Q2501: %s\r\n\r\nﾌｧｲﾙが見つかりません。ﾋﾞﾙﾄﾞしますか?"},
    {kMsgLoadModuleMissingQ2501 + 10000, "Q2501: %s\r\n\r\nThe file was not found. Build it?"},
    {kMsgNoDebuggerChosenQ2703, "Q2703: ﾃﾞｨﾊﾞｯｶﾞを選択していません。選択しますか?"},
    {kMsgNoDebuggerChosenQ2703 + 10000, "Q2703: No debugger is chosen. Choose one?"},
    {kMsgDownloadingE1510, "E1510: このｺﾏﾝﾄﾞは、ﾃﾞｨﾊﾞｯｶﾞでﾀﾞｳﾝﾛｰﾄﾞ中は、実行できません。\r\n"
                           "ﾀﾞｳﾝﾛｰﾄﾞ終了後、ｺﾏﾝﾄﾞを実行してください。"},
    {kMsgDownloadingE1510 + 10000,
     "E1510: This command cannot run while the debugger downloads.\r\n"
     "Run it after the download has ended."},
    {kMsgDebuggerStartFailedE1504, "E1504: %s\r\n\r\nﾃﾞｨﾊﾞｯｶﾞの起動に失敗しました。\r\n"
                                   "ﾊﾟｽおよびﾌｧｲﾙ名を確認してください。"},
    {kMsgDebuggerStartFailedE1504 + 10000, "E1504: %s\r\n\r\nThe debugger could not be started.\r\n"
                                           "Check the path and the file name."},
    {kMsgUserProgramRunningE1505, "E1505: ﾕｰｻﾞﾌﾟﾛｸﾞﾗﾑが実行中です。\r\n"
                                  "ﾌﾟﾛｸﾞﾗﾑを停止後、ｺﾏﾝﾄﾞを実行してください。"},
    {kMsgUserProgramRunningE1505 + 10000, "E1505: The user program is running.\r\n"
                                          "Stop the program, then run the command."},
    {kMsgRelatedFileSetQ2400, "Q2400: %sは、既に設定しています。 設定を変更しますか？\r\n\r\n"
                              "現在の設定:\r\n    %s\r\n\r\n変更後の設定:\r\n    %s"},
    {kMsgRelatedFileSetQ2400 + 10000, "Q2400: %s is already set. Change it?\r\n\r\n"
                                      "Now:\r\n    %s\r\n\r\nAfter the change:\r\n    %s"},
    {kMsgDownloadToDebugger, "%s をﾃﾞｨﾊﾞｯｶﾞにﾀﾞｳﾝﾛｰﾄﾞします。\n"},
    {kMsgDownloadToDebugger + 10000, "Downloading %s to the debugger.\n"},
};

} // namespace

void RegisterDebuggerLinkStrings() {
    // The initialiser of a static local runs once per process, so making several links registers
    // the table a single time.
    static const bool registered = [] {
        ui::RegisterStrings(kStrings);
        return true;
    }();
    (void)registered;
}

// Both references are kept, not copied, so the platform and the host must outlive the link.
CDebuggerLink::CDebuggerLink(DebuggerLinkPlatform& platform, DebuggerLinkHost& host)
    : platform_(platform), host_(host) {
    RegisterDebuggerLinkStrings();
}

namespace {
// Not owned: whoever destroys the link must first set this to null or to another link.
CDebuggerLink* g_link = nullptr;
}

void SetDebuggerLink(CDebuggerLink* link) {
    g_link = link;
}
CDebuggerLink* GetDebuggerLink() {
    return g_link;
}


std::optional<std::string> DecodeAtomText(std::string_view payload) {
    const size_t zero = payload.find('\0');
    if (zero != std::string_view::npos) payload = payload.substr(0, zero);
    // The length is checked after the cut at the zero, so bytes behind the zero do not count. A
    // text of 260 bytes passes, one of 261 is refused; a payload without a zero is taken whole.
    if (payload.size() > kAtomTextMax) return std::nullopt;
    return std::string(payload);
}

std::string JoinSourceFolders(const std::vector<std::string>& sources) {
    std::vector<std::string> folders;
    for (const std::string& s : sources) {
        std::string folder;
        CFileUtil::SplitPath(s, &folder, nullptr);
        // A source without a folder part adds nothing, which keeps empty entries out of the list.
        // Sources in folders A, B and A again give "A;B".
        if (folder.empty()) continue;
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    std::string out;
    for (const std::string& f : folders) {
        if (!out.empty()) out += ';';
        out += f;
    }
    return out;
}

int FindFirstErrorLine(const std::vector<std::string>& lines,
                       const std::function<bool(const std::string&)>& exists) {
    // The cap also keeps the line count within int, the type of the returned index.
    const int n = static_cast<int>(std::min<size_t>(lines.size(), kMaxLinesLooked));
    for (int i = 0; i < n; ++i) {
        const std::string& l = lines[static_cast<size_t>(i)];
        const size_t open = l.find('(');
        // A bracket at position 0 would leave an empty file name.
        if (open == std::string::npos || open == 0) continue;
        size_t p = open + 1;
        while (p < l.size() && std::isdigit(static_cast<unsigned char>(l[p])))
            ++p;
        // At least one digit is required. In "a.c(12): E2225" the bracket is at 3, the digits end
        // at 6, "): " matches there, and the letter tested next is at 9.
        if (p == open + 1 || l.compare(p, 3, "): ") != 0) continue;
        p += 3;
        if (p >= l.size() || (l[p] != 'E' && l[p] != 'F')) continue;
        // The file check comes last because it is the costly one. A well-formed line whose file
        // does not exist does not end the search.
        if (exists(l.substr(0, open))) return i;
    }
    return -1;
}

// --- finding the debugger ---

void CDebuggerLink::ReadDebuggerRecords(uint32_t& ice, uint32_t& sim) {
    // An output is written only when its record names a live window and is otherwise left
    // untouched, so the caller must set both to 0 beforehand.
    if (uint32_t w = platform_.ReadWindowRecord(kRecordIceWindow); w && platform_.IsLiveWindow(w))
        ice = w;
    if (uint32_t w = platform_.ReadWindowRecord(kRecordSimWindow); w && platform_.IsLiveWindow(w))
        sim = w;
}

uint32_t CDebuggerLink::GetDebuggerWnd() {
    uint32_t ice = 0, sim = 0;
    ReadDebuggerRecords(ice, sim);
    if (ice == 0 && sim == 0) return 0;
    // The first choice prefers ice when both are live. Afterwards a cached window that still lives
    // is kept, even if the other kind has appeared since; only a dead one is replaced, by the same
    // preference.
    if (cachedWnd_ == 0) cachedWnd_ = sim != 0 && ice == 0 ? sim : ice;
    if (platform_.IsLiveWindow(cachedWnd_)) return cachedWnd_;
    if (sim != 0 && ice == 0) return cachedWnd_ = sim;
    if (ice != 0) return cachedWnd_ = ice;
    return 0;
}

// --- starting the debugger and the load module ---

std::string CDebuggerLink::ResolveTarget() {
    const std::string target = host_.CurPrjTarget();
    std::string path = ResolveAgainst(host_.CurPrjDir(), target);
    return path.empty() ? target : path;
}

// Returns 1 when a build was begun instead or the debugger was found or started, and 0 when the
// user backed out or the start was refused. The 1 does not prove that the load module was sent,
// since that result is not passed on.
int CDebuggerLink::StartDebugger(int request) {
    if (!host_.HasCurrentProject()) return 0;
    const std::string module = ResolveTarget();
    if (!platform_.FileExists(module)) {
        const int answer = host_.ShowMessage(kMsgLoadModuleMissingQ2501, {module});
        if (answer == ui::kIdYes) {
            host_.BuildThenDebug();
            return 1;
        }
        // Any answer other than Yes or Cancel goes on without the file, including the 0 that
        // ShowMessage gives when message boxes are off.
        if (answer == ui::kIdCancel) return 0;
    }
    uint32_t wnd = GetDebuggerWnd();
    std::string name, options;
    if (wnd == 0) {
        host_.GetCurPrjDebugger(name, options);
        if (name.empty()) {
            if (host_.ShowMessage(kMsgNoDebuggerChosenQ2703, {}) != ui::kIdOk) return 0;
            if (!host_.RunDebuggerSettings()) return 0;
        }
    }
    // The record is written before the program is started, so it is already in place when the new
    // process runs. The request flags are used up here, so the next ordinary start writes (0, 1)
    // again.
    if (analysisLaunch_) {
        PutAnalysisInfo(1, analysisDownload_ ? 1 : 0);
        analysisLaunch_ = analysisDownload_ = false;
    } else {
        PutAnalysisInfo(0, 1);
    }
    if (wnd != 0) {
        if (IsDebuggerDownloading() != 0) {
            host_.ShowMessage(kMsgDownloadingE1510, {});
            return 0;
        }
    } else {
        // Read again because the settings dialog above may have changed the name and options.
        host_.GetCurPrjDebugger(name, options);
        // Name, one blank, options: one command line, split into words by the command-line
        // rule (a quoted name may hold blanks). No shell sees it. A name that is an existing
        // file as it stands (the settings accept only such a name) is the program whole,
        // blanks and all.
        const std::string line = name + " " + options;
        std::vector<std::string> argv;
        if (name.find_first_of(" \t") != std::string::npos && name.front() != '"' &&
            platform_.FileExists(name)) {
            // Only the options are split here and the name goes in front as one word: name
            // "/opt/my dbg/d" with options "-a b" gives three words, the first still holding its
            // blank.
            argv = platform::split_command_words(options);
            argv.insert(argv.begin(), name);
        } else {
            argv = platform::split_command_words(line);
        }
        // An empty vector has no program to run and is reported like a failed start.
        if (argv.empty() || !platform_.StartProgram(argv)) {
            host_.ShowMessage(kMsgDebuggerStartFailedE1504, {line});
            return 0;
        }
    }
    // Looked up afresh, since a program started just above may not have published a live window
    // yet. In that case nothing is sent here and the start still counts as done.
    if (GetDebuggerWnd() != 0)
        SendLoadModuleToDebugger(ResolveTarget(), request, host_.CurPrjDebCpuReset() ? 1 : 0,
                                 host_.CurPrjDebSymReset() ? 1 : 0);
    return 1;
}

int CDebuggerLink::StartDebuggerForAnalysisTool(bool download) {
    // The flags carry the request into StartDebugger, which takes no parameter for it.
    analysisLaunch_ = true;
    analysisDownload_ = download;
    const int result = StartDebugger(1);
    // A start that ended before the record was written leaves no request for the next one.
    analysisLaunch_ = analysisDownload_ = false;
    return result;
}

int CDebuggerLink::SendLoadModuleToDebugger(const std::string& path, int request, int cpuReset,
                                            int symReset) {
    if (path.empty()) return 0;
    const uint32_t wnd = GetDebuggerWnd();
    if (wnd == 0) return 0;
    // A running user program blocks the load: the check comes before the window is raised or the
    // name record is replaced.
    if (IsUserProgramRunning() != 0) {
        host_.ShowMessage(kMsgUserProgramRunningE1505, {});
        return 0;
    }
    platform_.BringToFront(wnd);
    // The message below carries only flags and no path, so the path must be in its record first.
    // If it cannot be published, the message is not sent.
    if (!PutLmfNameInfo(path)) return 0;
    // Bit 2 is the request, bit 1 the CPU reset, bit 0 the symbol reset: request 1 with only the
    // CPU reset gives 4 + 2 = 6.
    const int64_t flags = (request & 1) << 2 | (cpuReset & 1) << 1 | (symReset & 1);
    platform_.Send(wnd, kDbgLoadModule, 0, flags);
    host_.OutputText("\n");
    host_.OutputText(ui::FormatMessageText(ui::StringText(kMsgDownloadToDebugger), {path}));
    return 1;
}

void CDebuggerLink::DownloadLoadModules(const std::vector<std::string>& others) {
    // The queue is set before the debugger is looked for, so it survives E1511. A later call with
    // an empty list leaves queue and index alone and carries on where they stand.
    if (!others.empty()) {
        downloadQueue_ = others;
        downloadIndex_ = 0;
    }
    if (GetDebuggerWnd() == 0) {
        host_.ShowMessage(kMsgNoDebuggerRunningE1511, {});
        return;
    }
    SendLoadModuleToDebugger(ResolveTarget(), 1, host_.CurPrjDebCpuReset() ? 1 : 0, host_.CurPrjDebSymReset() ? 1 : 0);
    if (downloadIndex_ < downloadQueue_.size()) host_.PostNextLoadModule();
}

void CDebuggerLink::SendNextLoadModule() {
    // While a download is in progress this step sends nothing and merely posts itself again, so
    // the same entry is tried on a later step. An empty path is passed over.
    if (downloadState_ == 0 && downloadIndex_ < downloadQueue_.size()) {
        const std::string path = downloadQueue_[downloadIndex_];
        if (!path.empty()) SendLoadModuleToDebugger(path, 1, 0, 0);
        ++downloadIndex_;
    }
    if (downloadIndex_ < downloadQueue_.size()) host_.PostNextLoadModule();
}

int64_t CDebuggerLink::IsUserProgramRunning() {
    const uint32_t wnd = GetDebuggerWnd();
    return wnd ? platform_.Send(wnd, kDbgIsProgramRunning, 0, 0) : 0;
}

int64_t CDebuggerLink::IsDebuggerDownloading() {
    // The stored state counts only while a debugger is found, so one that ended in mid-download
    // does not block the next start.
    return GetDebuggerWnd() ? downloadState_ : 0;
}

bool CDebuggerLink::TerminateDebugger(int saveMode) {
    const uint32_t wnd = GetDebuggerWnd();
    if (wnd == 0) return false;
    platform_.BringToFront(wnd);
    // Only a reply of 1 counts as success; no reply reads as 0 and gives false.
    return platform_.Send(wnd, kDbgTerminate, static_cast<uint32_t>(saveMode), 0) == 1;
}

// --- the records ---

void CDebuggerLink::PutSrcPathInfo() {
    // While this is set, OnDbgIsSrcPathReady answers 0, so a debugger asking during the rebuild
    // learns that the list is not ready.
    srcPathBusy_ = true;
    const std::string folder = host_.CurPrjDir();
    std::vector<std::string> sources;
    for (const std::string& s : host_.CurPrjSourceFiles()) {
        std::string abs = ResolveAgainst(folder, s);
        if (!abs.empty()) sources.push_back(std::move(abs));
    }
    if (platform_.PublishText(kRecordSrcPath, JoinSourceFolders(sources)))
        published_.emplace_back(kRecordSrcPath);
    srcPathBusy_ = false;
}

std::string CDebuggerLink::GetSrcPathInfo() {
    return platform_.ReadText(kRecordSrcPath).value_or(std::string());
}

void CDebuggerLink::NotifySrcPathChanged() {
    if (const uint32_t wnd = GetDebuggerWnd()) platform_.Send(wnd, kDbgSrcPathChanged, 0, 0);
}

void CDebuggerLink::PutPrjNameInfo(const std::string& prjPath) {
    if (platform_.PublishText(kRecordPrjName, prjPath)) published_.emplace_back(kRecordPrjName);
}

void CDebuggerLink::NotifyDebuggerProject(bool workspaceClosed) {
    const uint32_t wnd = GetDebuggerWnd();
    if (wnd == 0) return;
    platform_.BringToFront(wnd);
    platform_.Send(wnd, kDbgProjectChanged, workspaceClosed ? 1 : 0, 0);
    // Forgetting the window makes the next lookup choose afresh from the records.
    if (workspaceClosed) cachedWnd_ = 0;
}

bool CDebuggerLink::PutLmfNameInfo(const std::string& path) {
    if (!platform_.PublishText(kRecordLmfName, path)) return false;
    published_.emplace_back(kRecordLmfName);
    return true;
}

void CDebuggerLink::PutAnalysisInfo(uint32_t launch, uint32_t download) {
    if (platform_.PublishAnalysis(launch, download)) published_.emplace_back(kRecordPelkInfo);
}

void CDebuggerLink::SourcesAdded(const std::vector<std::string>& absolutePaths) {
    const std::string listed = GetSrcPathInfo();
    std::vector<std::string> entries;
    // Empty entries are skipped. For "a;b" the pieces start at 0 and 2, and the next start, 4,
    // ends the loop; an empty list yields no entries.
    for (size_t start = 0; start <= listed.size();) {
        const size_t semi = std::min(listed.find(';', start), listed.size());
        if (semi > start) entries.push_back(listed.substr(start, semi - start));
        start = semi + 1;
    }
    for (const std::string& p : absolutePaths) {
        std::string folder;
        CFileUtil::SplitPath(p, &folder, nullptr);
        const bool found = std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
            return EqualNoCase(e, folder);
        });
        if (!found) {
            // The whole list is rebuilt from the project's sources, so one unlisted folder is
            // enough and the rest need no check. The new files must already belong to the project
            // when this is called.
            PutSrcPathInfo();
            NotifySrcPathChanged();
            return;
        }
    }
}

void CDebuggerLink::RemoveRecords() {
    // A record published repeatedly is listed repeatedly; sorting brings equal names together so
    // that unique leaves one removal for each.
    std::sort(published_.begin(), published_.end());
    published_.erase(std::unique(published_.begin(), published_.end()), published_.end());
    for (const std::string& name : published_)
        platform_.RemoveRecord(name);
    published_.clear();
}

// --- the main frame's handlers ---

std::optional<int64_t> CDebuggerLink::OnMessage(uint32_t msg, uint32_t wparam, int64_t lparam,
                                                std::string_view payload) {
    switch (msg) {
    case kDbgIsSrcPathReady:
    case kDbgIsReady:
        return OnDbgIsSrcPathReady();
    case kDbgStartDebug:
        return OnDbgStartDebug();
    case kDbgOpenSource:
        return OnDbgOpenSource(payload, lparam);
    case kDeviceFilesChanged:
        return OnDeviceFilesChanged();
    case kDbgPing:
        return 1;
    case kDbgDownloadState:
        return OnDbgDownloadState(wparam);
    case kDbgSetRelatedFile:
        return OnDbgSetRelatedFile(payload);
    case kDbgOpenErrorList:
        return OnDbgOpenErrorList(payload);
    default:
        // Kept apart from a handled message that answers 0, so the caller can pass foreign
        // messages on.
        return std::nullopt;
    }
}

int64_t CDebuggerLink::OnDbgOpenSource(std::string_view payload, int64_t line) {
    const std::optional<std::string> path = DecodeAtomText(payload);
    if (!path || path->empty()) return 0;
    const int at = line <= 0 || line > 0x7FFFFFFF ? 1 : static_cast<int>(line);
    return host_.OpenFileAtLine(*path, at);
}

int64_t CDebuggerLink::OnDeviceFilesChanged() {
    deviceListChanged_ = true;
    host_.DeviceFilesChanged();
    return 0;
}

int64_t CDebuggerLink::OnDbgDownloadState(uint32_t state) {
    downloadState_ = state;
    return state;
}

int64_t CDebuggerLink::OnDbgSetRelatedFile(std::string_view payload) {
    // The order of the tests decides which code the sender gets when several conditions hold: an
    // open tool dialog (4) wins over a missing workspace or tool (2), then the wrong kind of
    // project (3), then a busy engine (1).
    if (host_.IsToolDialogRunning()) return 4;
    if (!host_.IsWorkSpaceOpen() || host_.CurPrjToolCount() < 1) return 2;
    if (!host_.IsCurPrjOtherFamily() || host_.IsLibraryProject()) return 3;
    if (host_.EngineState() != 0) return 1;
    // The name is only stored here; the user is asked when the main window is next activated. An
    // overlong name is stored as empty, which leaves nothing to ask.
    pendingRelated_ = DecodeAtomText(payload).value_or(std::string());
    return 0;
}

void CDebuggerLink::OnActivateMainWindow() {
    if (relatedCheckOff_ || relatedQuestionOpen_ || pendingRelated_.empty() ||
        !host_.IsCurPrjOtherFamily())
        return;
    const std::string current = host_.CurPrjRelatedFile5();
    // The file is already set, ignoring case, so the request is dropped without a question.
    if (EqualNoCase(current, pendingRelated_)) {
        pendingRelated_.clear();
        return;
    }
    // The message box can cause another activation of the main window while it is open; this flag
    // keeps that from asking a second time.
    relatedQuestionOpen_ = true;
    const int answer = host_.ShowMessage(kMsgRelatedFileSetQ2400,
                                         {host_.InputType5Name(), current, pendingRelated_});
    relatedQuestionOpen_ = false;
    if (answer == ui::kIdYes) {
        host_.ReplaceRelatedFile(pendingRelated_);
        pendingRelated_.clear();
    } else {
        // Any answer but Yes keeps the pending name but stops the question on later activations.
        relatedCheckOff_ = true;
    }
}

int64_t CDebuggerLink::OnDbgOpenErrorList(std::string_view payload) {
    const std::optional<std::string> path = DecodeAtomText(payload);
    if (!path || path->empty()) return 0;
    const int before = host_.DocumentCount();
    host_.OpenFileAtLine(*path, 1);
    // A count that has not grown means no new document was made, so the newest one is not the list
    // and must not be turned into an output document.
    if (host_.DocumentCount() <= before) return 0;
    // Names in the list are taken against the list file's own folder.
    std::string folder;
    CFileUtil::SplitPath(*path, &folder, nullptr);
    // Gives -1 when no line matches, which leaves the caret where the open put it.
    const int line = FindFirstErrorLine(host_.NewestDocumentLines(), [&](const std::string& name) {
        const std::string abs = ResolveAgainst(folder, name);
        return platform_.FileExists(abs.empty() ? name : abs);
    });
    host_.MakeNewestDocumentOutput(line);
    return 0;
}

} // namespace q3v::ide
