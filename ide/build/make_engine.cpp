// The build run: start, steps, command results, stop, batch, end, totals and the build log.
#include "ide/build/make_engine.h"

#include "ide/build/build_messages.h"
#include "platform/codepage.h"
#include "ui/core/dispatcher.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr size_t kMaxCountedLine = 5119;
constexpr size_t kMaxCountedLines = 0x200000;
constexpr int kMaxDeletedSources = 2048;
// Must match the start of the line Totals writes, or CountMessages would add up the engine's own
// sums again.
constexpr std::string_view kOwnTotalsLine = "Build Total error(s) : ";

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The leading line break puts the totals at the start of a line, where CountMessages recognises
// them by their prefix.
std::string Totals(int errors, int warnings) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "\nBuild Total error(s) : %d  Total warning(s) : %d \n",
                  errors, warnings);
    return buf;
}

// The number after `pos` (leading blanks skipped), 0 when none.
int NumberAt(std::string_view s, size_t pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t'))
        ++pos;
    long long n = 0;
    // The bound stops the number at nine digits, so the result fits an int: "12345678901" gives
    // 123456789.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && n < 100000000)
        n = n * 10 + (s[pos++] - '0');
    return static_cast<int>(n);
}

// Length of the valid UTF-8 sequence at `i`, 0 when the bytes there are not one, -1 when the
// text ends inside a sequence that may still be completed.
int Utf8Sequence(std::string_view s, size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The length follows from the top bits of the first byte. A continuation byte standing first,
    // or a byte from 0xF8 up, gives 0.
    int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n <= 1)
        return n;
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes above 0xF4 would lie beyond the
    // last Unicode character.
    if (b == 0xC0 || b == 0xC1 || b > 0xF4)
        return 0;
    for (int k = 1; k < n; ++k) {
        // -1 is given only while the bytes so far fit: E3 81 at the end of the text may still be
        // completed, but E3 41 gives 0 at once.
        if (i + k >= s.size())
            return -1;
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    return n;
}

} // namespace

// Tool output in the locale's charset becomes CP932 for the output window. A sequence cut
// between two pieces is kept for the next one; NUL bytes and bytes that form no character
// become blanks, characters CP932 lacks '?'.
std::string ConvertToolOutput(std::string& pending, std::string_view piece) {
    std::string text = pending + std::string(piece);
    pending.clear();
    std::string out;
    out.reserve(text.size());
    // With CP932 as the locale's charset the bytes already fit the window. Only pairs have to be
    // kept whole and NUL bytes replaced.
    if (platform::active_code_page() == platform::kCodePageCp932) {
        for (size_t i = 0; i < text.size(); ++i) {
            auto b = static_cast<unsigned char>(text[i]);
            if (platform::is_cp932_lead(b)) {
                // A lead byte at the very end waits in pending for its trail byte in the next
                // piece.
                if (i + 1 >= text.size()) {
                    pending = text.substr(i);
                    break;
                }
                out += text[i];
                out += text[++i];
            } else {
                out += b == 0 ? ' ' : text[i];
            }
        }
        return out;
    }
    size_t run = 0; // start of the pending run of multi-byte characters
    // The run is converted as a whole first. Only if that fails is it taken character by
    // character, so one character unknown to CP932 costs one '?' and not the entire run.
    auto flushRun = [&](size_t end) {
        if (end <= run)
            return;
        std::string_view chunk(text.data() + run, end - run);
        if (auto c = platform::utf8_to_cp932(chunk)) {
            out += *c;
        } else {
            for (size_t k = 0; k < chunk.size();) {
                // The length is positive here, because the main loop lets only complete sequences
                // into a run; the loop therefore moves on each time.
                int n = Utf8Sequence(chunk, k);
                auto one = platform::utf8_to_cp932(chunk.substr(k, static_cast<size_t>(n)));
                out += one ? *one : "?";
                k += static_cast<size_t>(n);
            }
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80) {
            int n = Utf8Sequence(text, i);
            // What came before the cut sequence is written first, then its one to three bytes are
            // kept. With E3 pending and 81 82 0A arriving, the text becomes E3 81 82 0A: one
            // character and a line feed.
            if (n < 0) {
                flushRun(i);
                pending = text.substr(i);
                return out;
            }
            if (n > 0) {
                // The sequence only lengthens the run; flushRun writes it later.
                i += static_cast<size_t>(n);
                continue;
            }
        }
        flushRun(i);
        out += (b == 0 || b >= 0x80) ? ' ' : text[i];
        // The single byte at i has been written, so the next run can start no earlier than behind
        // it.
        run = ++i;
    }
    flushRun(i);
    return out;
}

CMakeEngine::CMakeEngine(WorkspaceServices& workspace, BuildFrame& frame)
    : workspace_(workspace), frame_(frame) {
    msg::RegisterBuildStrings();
}

// The order matters: the dispatcher drops this object first, then the worker is stopped and waited
// for, since it calls methods of this object. The log closes last, when no worker can bring more
// text.
CMakeEngine::~CMakeEngine() {
    if (auto* d = ui::GetDispatcher())
        d->ForgetWindow(this);
    if (runner_) {
        runner_->RequestCancel();
        runner_->WaitForEnd(false);
    }
    CloseLog();
}

// ---- Output and the build log ---------------------------------------------------------

void CMakeEngine::WriteOutput(std::string_view utf8Text) {
    // The engine's own text goes to the log as UTF-8 and to the window as CP932, or unchanged if
    // it cannot be converted. It bypasses pendingBytes_, so it does not mix with a half character
    // of a tool.
    LogOutput(utf8Text);
    auto cp = platform::utf8_to_cp932(utf8Text);
    frame_.OutputText(cp ? *cp : std::string(utf8Text), true);
}

void CMakeEngine::OnOutputText(std::string_view text, bool toLog) {
    // The log gets the tool's bytes as they came, before conversion. The window may get nothing
    // for a piece that is only the start of a character.
    if (toLog)
        LogOutput(text);
    std::string cp = ConvertToolOutput(pendingBytes_, text);
    if (!cp.empty())
        frame_.OutputText(cp, true);
}

void CMakeEngine::LogOutput(std::string_view text) {
    if (log_ && !text.empty())
        std::fwrite(text.data(), 1, text.size(), log_);
}

std::string CMakeEngine::LogPathFor(std::string_view makefile) {
    // A dot counts only in the last path component: "/a.b/make" gives "/a.b/make.plg". The
    // compile-one name "app.mak_OxCmpile" gives "app.plg", the same log as "app.mak".
    size_t slash = makefile.rfind('/');
    size_t dot = makefile.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(makefile) + ".plg";
    return std::string(makefile.substr(0, dot)) + ".plg";
}

bool CMakeEngine::WriteBuildLog() {
    CloseLog();
    std::string name = workspace_.GetCurPrjMakeFileName();
    // A relative makefile name is taken from the project folder, so projectDir_ must be set before
    // this call.
    if (!name.empty() && name.front() != '/')
        name = projectDir_ + "/" + name;
    logPath_ = LogPathFor(name);
    if (FileExists(logPath_) && ::unlink(logPath_.c_str()) != 0) {
        frame_.ShowMessage(msg::kF0131, {});
        return false;
    }
    log_ = std::fopen(logPath_.c_str(), "wb");
    if (!log_) {
        frame_.ShowMessage(msg::kF0131, {});
        return false;
    }
    return true;
}

// Calling it again does nothing, and with log_ null LogOutput drops its text, so the end paths can
// call it without asking.
void CMakeEngine::CloseLog() {
    if (log_) {
        std::fclose(log_);
        log_ = nullptr;
    }
}

// ---- Totals ---------------------------------------------------------------------------

void CMakeEngine::CountMessages(std::string_view line, int* errors, int* warnings) {
    if (line.substr(0, kOwnTotalsLine.size()) == kOwnTotalsLine)
        return; // the engine's own totals of an earlier batch entry
    // Works on a lowercased copy of at most 5,119 bytes, so the patterns below are written in
    // small letters.
    std::string l(line.substr(0, kMaxCountedLine));
    for (char& c : l)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    // "Total error(s) : 2  Total warning(s) : 5" adds 2 and 5. The warning part is searched behind
    // the error part and may be missing.
    if (size_t p = l.find("total error(s) : "); p != std::string::npos) {
        p += std::strlen("total error(s) : ");
        *errors += NumberAt(l, p);
        if (size_t w = l.find("total warning(s) : ", p); w != std::string::npos)
            *warnings += NumberAt(l, w + std::strlen("total warning(s) : "));
        return;
    }
    // The second form: "complete, 1 error(s) and 2 warning(s)" adds 1 and 2.
    if (size_t p = l.find("complete,"); p != std::string::npos) {
        p += std::strlen("complete,");
        *errors += NumberAt(l, p);
        if (size_t w = l.find("error(s) and", p); w != std::string::npos)
            *warnings += NumberAt(l, w + std::strlen("error(s) and"));
        return;
    }
    if (l.find("program aborted") != std::string::npos) {
        *errors += 1;
        return;
    }
    // Matches the runner's line for a command that could not be started, at the start of a line
    // only.
    if (l.rfind("f0003:", 0) == 0)
        *errors += 1;
}

void CMakeEngine::CountOutputMessages(int* errors, int* warnings) {
    *errors = *warnings = 0;
    // The counts come from the lines in the output window, not from a running sum; without a
    // window both stay 0.
    if (!frame_.HasOutputWindow())
        return;
    std::vector<std::string> lines = frame_.OutputLines();
    size_t n = std::min(lines.size(), kMaxCountedLines);
    for (size_t i = 0; i < n; ++i)
        CountMessages(lines[i], errors, warnings);
}

bool WorkspaceServices::RemoveBuildOutput(const std::string& path) {
    // A file that is already gone counts as removed, also when it disappears between the check and
    // the unlink.
    return !FileExists(path) || ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// ---- Start ----------------------------------------------------------------------------

bool CMakeEngine::CompileFile(std::string_view source) {
    if (source.empty())
        return false;
    return StartBuild(kBuildCompileOne, source, true);
}

// File drop is off while the start steps run and comes back whether they succeed or not.
bool CMakeEngine::StartBuild(int kind, std::string_view source, bool fresh) {
    frame_.EnableFileDrop(false);
    bool ok = StartBuildSteps(kind, source, fresh);
    frame_.EnableFileDrop(true);
    return ok;
}

bool CMakeEngine::StartBuildSteps(int kind, std::string_view source, bool fresh) {
    bool batchKind = kind == kBuildBatch || kind == kBuildBatchRebuild;
    // A version-control command still running holds the runner: no build meanwhile.
    if (IsCommandRunning()) return false;
    // A batch kind may start while state_ is not at rest, because EndMake starts the next entry
    // with the state of the ended one still set.
    if (!workspace_.HasCurrentProject() || (state_ != kBuildRest && !batchKind) ||
        kind < kBuildBuild || kind > kBuildCompileOne ||
        (kind == kBuildCompileOne && source.empty()))
        return false;
    // Both flags start true and are cleared by StepMake: noCommand_ at the first command line met,
    // nothingRan_ at the first command started. The error flag is per build, so each batch entry
    // starts without one.
    noCommand_ = true;
    nothingRan_ = true;
    errorFlag_ = 0;
    FreeLines();
    pendingBytes_.clear();
    if (frame_.HasMainWindow())
        frame_.EnableBuildCombos(false);
    if (!frame_.SaveProjectDocuments()) {
        // A document the build reads was not written (its writer or Save As told the user
        // why): nothing is built from the file's older text, and a batch goes no further.
        if (batchKind)
            batchIndex_ = static_cast<int>(batch_.size());
        return RefuseStart(kind);
    }
    projectDir_ = workspace_.GetCurPrjDir();
    if (projectDir_.empty() || !workspace_.CurPrjToolsStarted())
        return RefuseStart(kind);
    if (kind == kBuildCompileOne) {
        // The project's own name is saved before the temporary one is set. A non-empty
        // savedMakeFile_ is also the sign for RestoreCompileMakefile that there is something to
        // give back.
        savedMakeFile_ = workspace_.GetCurPrjMakeFileName().substr(0, 260);
        if (savedMakeFile_.empty())
            return RefuseStart(kind);
        if (!workspace_.SetCurPrjMakeFileName(savedMakeFile_ + "_OxCmpile") ||
            !workspace_.GenerateFileMakeFile(source))
            return RefuseStart(kind);
    } else if (!workspace_.GenerateMakeFile(false)) {
        return RefuseStart(kind);
    }
    state_ = kind;
    frame_.NotifyToolLink("NREPBLD", "STA");
    frame_.NotifyToolLink("REPBLD", "STA");
    if (kind != kBuildCompileOne)
        workspace_.CheckToolOutputs();
    // Later batch entries go on in the log of the first. If an earlier entry was refused before
    // the log existed, the next one opens it.
    if (fresh || !log_) {
        if (!WriteBuildLog() || !frame_.OpenOutputWindow())
            return RefuseStart(kind);
    }
    // Outputs that a project places outside its folder are named in full in the log.
    for (const std::string& outside : workspace_.BeginBuildOutputs())
        WriteOutput(std::string(buildmsg::kOutsideOutputText) + outside + "\n");
    // So are tools that do not come from the tool folder (found on PATH, say).
    for (const std::string& tool : workspace_.ToolsOutsideToolFolder())
        WriteOutput(std::string(buildmsg::kOtherToolText) + tool + "\n");
    if (batchKind) {
        if (frame_.HasMainWindow()) {
            WriteOutput("\n---------- " + workspace_.GetCurPrjSystemName() + " - " +
                   workspace_.GetCurPrjTitle() + " (" + workspace_.GetCurPrjBuildMode() +
                   ") ----------\n\n");
        }
        // For a batch the refusal concerns this entry only: RefuseStart goes on to the next one.
        if (workspace_.GetCurPrjToolCount() == 0) {
            WriteOutput("KAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が起動されていません。\r\n\r\n");
            return RefuseStart(kind);
        }
    }
    if (!PrepareMakefile())
        return RefuseStart(kind);
    // A rebuild removes the outputs of the project's sources and a compile-one build that of its
    // one source; a plain build removes none and lets the dates decide.
    if (kind == kBuildRebuild || kind == kBuildBatchRebuild) {
        if (!DeleteTargets(nullptr))
            return RefuseStart(kind);
    } else if (kind == kBuildCompileOne) {
        std::string s(source);
        if (!DeleteTargets(&s))
            return RefuseStart(kind);
    }
    // The first command is not started from here but from a posted step, so the start returns
    // first.
    PostStep();
    return true;
}

// Restores the project's own makefile name after a compile-one build; its one-source
// makefile goes.
void CMakeEngine::RestoreCompileMakefile() {
    if (savedMakeFile_.empty())
        return;
    std::string temp = workspace_.GetCurPrjMakeFileName();
    if (!temp.empty() && temp.front() != '/')
        temp = projectDir_ + "/" + temp;
    if (temp != savedMakeFile_ && FileExists(temp))
        ::unlink(temp.c_str());
    workspace_.SetCurPrjMakeFileName(savedMakeFile_);
    // Emptied so that a second call does nothing; the refusal, abort and end paths can each call
    // this.
    savedMakeFile_.clear();
}

// Undoes a start that failed. In a batch the result is that of the next entry, so it can be true.
// The chain of refusals ends because RunNextBatchBuild raises batchIndex_ before each start.
bool CMakeEngine::RefuseStart(int kind) {
    FreeLines();
    if (kind == kBuildCompileOne)
        RestoreCompileMakefile();
    if (frame_.HasMainWindow())
        frame_.EnableBuildCombos(true);
    if (kind == kBuildBatch || kind == kBuildBatchRebuild) {
        if (batchIndex_ < static_cast<int>(batch_.size()))
            return RunNextBatchBuild(batchRebuild_);
        // Nothing is left to start: the batch ends as a batch ends.
        FinishBatch();
        frame_.ShowBuildModeInCombos(workspace_.GetCurPrjBuildMode());
    }
    CloseLog();
    logPath_.clear();
    state_ = kBuildRest;
    return false;
}

// Each step is a posted call, which returns to the message loop between commands; a stop can be
// asked for there.
void CMakeEngine::PostStep() {
    if (auto* d = ui::GetDispatcher())
        d->Post(this, [this] { StepMake(); });
}

// ---- Steps ----------------------------------------------------------------------------

void CMakeEngine::StepMake() {
    // A step that arrives after the build has ended, or while a command still runs, is ignored.
    if (state_ == kBuildRest || runner_)
        return;
    // A stop asked for between two commands: nothing more starts.
    if (IsCancelRequested()) {
        // The state is read before EndMake, which sets it back to rest.
        if (state_ == kBuildStopSingle && frame_.Settings().dispMessageStopBuild)
            frame_.ShowMessage(buildmsg::kI3502, {});
        EndMake(kOutcomeCancelled);
        return;
    }
    // The position is a member: each call goes on behind the command started by the call before
    // and leaves the loop once a command runs.
    for (; lineIndex_ < lines_.size(); ++lineIndex_) {
        const MakeLine& line = lines_[lineIndex_];
        if (line.kind == 2) {
            // A target line decides for the command lines that follow it, up to the next target
            // line. A rebuild does not look at dates.
            runCommands_ = state_ == kBuildRebuild || state_ == kBuildBatchRebuild ||
                           IsTargetOutOfDate(line.text);
        } else if (line.kind == 3) {
            // Cleared even when the command is then skipped: a makefile whose targets are current
            // ends as up to date, not as one without commands.
            noCommand_ = false;
            if (!runCommands_)
                continue;
            std::string_view text = line.text;
            size_t first = text.find_first_not_of(" \t");
            if (first == std::string_view::npos)
                continue;
            text.remove_prefix(first);
            long long limit;
            bool at;
            std::string_view command;
            // A line with nothing behind its prefixes is skipped. Prefixes that cannot be parsed
            // go on to ParseCommandLine, whose 0 aborts the build. The values read here are
            // dropped; that call stores the ones that count.
            if (ParsePrefixes(text, &limit, &at, &command) && command.empty())
                continue;
            // 0 means the command cannot be run, 1 that it was started, 2 that EndMake has already
            // run. After 2 the line index must not be touched, since EndMake may have loaded the
            // next batch entry.
            int r = ParseCommandLine(text);
            if (r == 0) {
                frame_.ShowMessage(buildmsg::kF0400, {});
                AbortBuild();
                return;
            }
            if (r == 1) {
                // Moved on now, because the next step comes only when the command has ended.
                ++lineIndex_;
                nothingRan_ = false;
            }
            return;
        }
    }
    bool shown = false;
    BuildSettings settings = frame_.Settings();
    bool single = state_ == kBuildBuild || state_ == kBuildRebuild;
    // With a debugger start waiting, the message comes before EndMake, which starts the debugger.
    if (single && settings.dispMessageStopBuild && debugAfterBuild_) {
        frame_.ShowMessage(errorFlag_ == 1 ? buildmsg::kI3501 : buildmsg::kI3500, {});
        shown = true;
    }
    // The order of the tests counts: without any command line nothing ran either, so the
    // no-command case must be asked before up to date.
    int outcome = errorFlag_ == 1 ? kOutcomeFailed
                  : noCommand_    ? kOutcomeNoCommand
                  : nothingRan_   ? kOutcomeUpToDate
                                  : kOutcomeComplete;
    EndMake(outcome);
    // After EndMake a batch state means that the next entry has started, so the message waits for
    // the last one. EndMake may have set errorFlag_ from the counted totals, hence the second look
    // at it.
    if (!shown && state_ != kBuildBatch && state_ != kBuildBatchRebuild &&
        settings.dispMessageStopBuild)
        frame_.ShowMessage(errorFlag_ == 1 ? buildmsg::kI3501 : buildmsg::kI3500, {});
}

// Ends the build without totals or end text, for a command line that cannot be run.
void CMakeEngine::AbortBuild() {
    RestoreCompileMakefile();
    CloseLog();
    workspace_.EndBuildOutputs();
    logPath_.clear();
    FreeLines();
    if (frame_.HasMainWindow())
        frame_.EnableBuildCombos(true);
    frame_.EnableFileDrop(true);
    debugAfterBuild_ = false;
    state_ = kBuildRest;
}

bool CMakeEngine::BatchGoesOn() const {
    // batchIndex_ already names the next entry while one is being built. Callers ask before
    // EndMake, which changes both the state and the index.
    return (state_ == kBuildBatch || state_ == kBuildBatchRebuild) &&
           batchIndex_ < static_cast<int>(batch_.size());
}

// Returns 0 when the line cannot be run, 1 when the command was started and 2 when an earlier
// error ended the build instead.
int CMakeEngine::ParseCommandLine(std::string_view text) {
    std::string_view command;
    if (!ParsePrefixes(text, &exitLimit_, &atFlag_, &command))
        return 0;
    std::string program = ProgramWord(command);
    // The length test leaves a word that is just ".exe" as it is.
    if (program.size() > 4 && program.compare(program.size() - 4, 4, ".exe") == 0)
        program.resize(program.size() - 4);
    stage_ = 2;
    // A program that is not one of the project's tools gets stage 2, whatever the search left in
    // stage_.
    if (workspace_.FindCurPrjTool(program, &stage_) == 0)
        stage_ = 2;
    // After a failed command only commands of stage 0 still run. The first one of another stage,
    // unknown programs included, ends the build as failed.
    if (errorFlag_ == 1 && stage_ != 0) {
        bool goesOn = BatchGoesOn();
        EndMake(kOutcomeFailed);
        if (!goesOn && frame_.Settings().dispMessageStopBuild)
            frame_.ShowMessage(buildmsg::kI3501, {});
        return 2;
    }
    return RunCommand(command) ? 1 : 0;
}

bool CMakeEngine::StartRunner(std::string_view commandLine, bool cancellable) {
    if (commandLine.empty() || runner_) return false;
    ChildCommand c;
    c.commandLine = std::string(commandLine);
    c.workingFolder = projectDir_;
    return StartChild(std::move(c), cancellable);
}

bool CMakeEngine::RunSingleCommand(std::string_view echo, std::vector<std::string> argv,
                                   std::string folder) {
    // Runs only while no build does. The argument vector is used as given, and the echo is just
    // the text shown for it.
    if (argv.empty() || runner_ || state_ != kBuildRest) return false;
    ChildCommand c;
    c.commandLine = std::string(echo);
    c.argv = std::move(argv);
    c.workingFolder = std::move(folder);
    pendingBytes_.clear();
    return StartChild(std::move(c), false);
}

// The result is true even if no worker could be created; that failure comes back as an end call,
// so callers have one way to learn of an end.
bool CMakeEngine::StartChild(ChildCommand c, bool cancellable) {
    runner_ = std::make_unique<CExecuteChild>(static_cast<ChildSink&>(*this));
    c.poll = pollInterval_;
    bool started = cancellable ? runner_->Start(c) : runner_->StartNoCancel(c);
    if (!started) {
        // No worker: its end comes at once, as for a command that could not start.
        runner_.reset();
        if (auto* d = ui::GetDispatcher()) {
            // Posted rather than called directly: the handler can end the build or ask for the
            // next step, and StepMake has not yet moved on from this command.
            if (cancellable)
                d->Post(this, [this] { OnChildEnded(kChildNotStarted, 1); });
            else
                d->Post(this, [this] { OnNoCancelChildEnded(); });
        }
    }
    return true;
}

bool CMakeEngine::RunCommand(std::string_view commandLine) {
    return StartRunner(commandLine, true);
}

bool CMakeEngine::RunCommandNoCancel(std::string_view commandLine) {
    return StartRunner(commandLine, false);
}

// ---- The runner's side (worker thread) ------------------------------------------------

void CMakeEngine::Output(std::string text) {
    // Called on the worker thread. The text is moved into the closure, and the window and log are
    // touched only in OnOutputText.
    if (auto* d = ui::GetDispatcher())
        d->Send(this, [this, t = std::move(text)] { OnOutputText(t, true); });
}

void CMakeEngine::Ended(int status, int exitCode) {
    // Posted, not sent: OnChildEnded waits for the worker, which must therefore be able to return
    // from this call first.
    if (auto* d = ui::GetDispatcher())
        d->Post(this, [this, status, exitCode] { OnChildEnded(status, exitCode); });
}

void CMakeEngine::NoCancelEnded() {
    if (auto* d = ui::GetDispatcher())
        d->Post(this, [this] { OnNoCancelChildEnded(); });
}

void CMakeEngine::DeleteRunner(bool wait) {
    if (!runner_)
        return;
    // WaitForEnd takes the opposite sense, whether not to wait, hence the negation.
    runner_->WaitForEnd(!wait);
    // The runner must be gone before the next command, since StartRunner refuses while one exists.
    runner_.reset();
}

void CMakeEngine::OnChildEnded(int status, int exitCode) {
    // The worker has sent its last text; it ends right after this post.
    DeleteRunner(true);
    // Bytes still waiting for the rest of a character can no longer be completed, so the window
    // gets one blank for each. The log already has them as they came.
    if (!pendingBytes_.empty()) {
        std::string rest;
        rest.swap(pendingBytes_);
        frame_.OutputText(std::string(rest.size(), ' '), true);
    }
    if (status == kChildCancelled || status == kChildNotStarted || status == kChildEnded)
        OnCommandEnded(status, exitCode);
}

void CMakeEngine::OnNoCancelChildEnded() {
    DeleteRunner(true);
}

void CMakeEngine::OnCommandEnded(int, int exitCode) {
    // A negative limit forgives nothing. With limit 2, exit code 2 passes and 3 is a failure.
    bool forgiven = exitLimit_ >= 0 && exitCode <= exitLimit_;
    bool failed = exitCode != 0 && !forgiven;
    if (failed)
        errorFlag_ = 1;
    // A command run outside a build, or one whose build is already over, has no next step.
    if (state_ == kBuildRest)
        return;
    BuildSettings settings = frame_.Settings();
    // In a stop state the build ends as cancelled, whatever the exit code was.
    if (state_ == kBuildStopSingle) {
        if (settings.dispMessageStopBuild)
            frame_.ShowMessage(buildmsg::kI3502, {});
        EndMake(kOutcomeCancelled);
        return;
    }
    if (state_ == kBuildStopEntry || state_ == kBuildStopBatch) {
        EndMake(kOutcomeCancelled);
        return;
    }
    // Without this setting the build goes on after a failure, and ParseCommandLine decides by
    // stage which commands still run.
    if (failed && settings.buildErrStop) {
        bool goesOn = BatchGoesOn();
        EndMake(kOutcomeFailed);
        if (!goesOn && settings.dispMessageStopBuild)
            frame_.ShowMessage(buildmsg::kI3501, {});
        return;
    }
    PostStep();
}

// ---- Stop -----------------------------------------------------------------------------

bool CMakeEngine::IsCancelRequested() const {
    return state_ == kBuildStopSingle || state_ == kBuildStopEntry || state_ == kBuildStopBatch;
}

// Only marks the stop; the build ends later, in OnCommandEnded when a command is running, or in
// the next StepMake between two commands. Asking again during a stop changes nothing.
void CMakeEngine::StopBuild() {
    switch (state_) {
    case kBuildRest:
    case kBuildStopSingle:
    case kBuildStopEntry:
    case kBuildStopBatch:
        return;
    case kBuildBatch:
    case kBuildBatchRebuild: {
        int answer = frame_.ShowMessage(buildmsg::kQ2500, {});
        // Yes stops the whole batch and No only the current entry; with another answer the build
        // goes on.
        if (answer == kAnswerYes)
            state_ = kBuildStopBatch;
        else if (answer == kAnswerNo)
            state_ = kBuildStopEntry;
        else
            return;
        break;
    }
    default:
        state_ = kBuildStopSingle;
        break;
    }
    if (runner_)
        runner_->RequestCancel();
}

// ---- Batch ----------------------------------------------------------------------------

bool CMakeEngine::StartBatchBuild(bool rebuild) {
    if (state_ != kBuildRest)
        return false;
    workspace_.MakeBatchBuildList(batch_);
    // Entry 0 is not built: FinishBatch returns to its project and mode. The work starts at 1, so
    // a list of fewer than two entries has nothing to do.
    batchIndex_ = 1;
    batchRebuild_ = rebuild;
    savedBuildMode_.clear();
    if (batch_.size() < 2)
        return false;
    return RunNextBatchBuild(rebuild);
}

bool CMakeEngine::RunNextBatchBuild(bool rebuild) {
    if (batchIndex_ < 0 || batchIndex_ >= static_cast<int>(batch_.size()))
        return false;
    batchRebuild_ = rebuild;
    // The mode saved from the previous entry must go back before the switch below, as it belongs
    // to the project that is still current.
    if (!savedBuildMode_.empty())
        workspace_.SetCurPrjBuildMode(savedBuildMode_);
    const BatchQueueEntry entry = batch_[static_cast<size_t>(batchIndex_)];
    bool fresh = batchIndex_ <= 1;
    // Raised before the start, so that a refusal or the end of this entry goes on with the
    // following one.
    ++batchIndex_;
    if (!workspace_.SetCurrentProjectByPath(entry.project, 1)) {
        // The project could not be made current, so there is no mode of it to restore later.
        savedBuildMode_.clear();
        return RefuseStart(rebuild ? kBuildBatchRebuild : kBuildBatch);
    }
    // Read after the project switch and before the entry's mode is set: this is the mode the
    // project had by itself.
    savedBuildMode_ = workspace_.GetCurPrjBuildMode();
    workspace_.SetCurPrjBuildMode(entry.mode);
    return StartBuild(rebuild ? kBuildBatchRebuild : kBuildBatch, {}, fresh);
}

// Gives the last built project its own mode back first, then makes the project of entry 0 current
// again with the mode noted there.
void CMakeEngine::FinishBatch() {
    if (!savedBuildMode_.empty())
        workspace_.SetCurPrjBuildMode(savedBuildMode_);
    savedBuildMode_.clear();
    if (!batch_.empty()) {
        workspace_.SetCurrentProjectByPath(batch_[0].project, 2);
        workspace_.SetCurPrjBuildMode(batch_[0].mode);
    }
}

// ---- End ------------------------------------------------------------------------------

void CMakeEngine::EndMake(int outcome) {
    BuildSettings settings = frame_.Settings();
    std::string endText;
    int errors = 0, warnings = 0;
    const int queue = static_cast<int>(batch_.size());
    switch (outcome) {
    case kOutcomeCancelled:
        endText = std::string("\n") + buildmsg::kCancelledText;
        // An index at the end of the list is how a batch is told to stop. When only the entry was
        // stopped the index stays, and the batch goes on below.
        if (state_ == kBuildStopBatch)
            batchIndex_ = queue;
        frame_.NotifyToolLink("NREPBLD", "CANCEL");
        frame_.NotifyToolLink("REPBLD", "CANCEL");
        break;
    case kOutcomeUpToDate:
        endText = std::string("\n") + buildmsg::kUpToDateText;
        frame_.NotifyToolLink("NREPBLD", "LASTUPDATE");
        break;
    case kOutcomeNoCommand:
        endText = std::string("\n") + buildmsg::kF0004Text;
        break;
    default:
        if (frame_.HasOutputWindow()) {
            CountOutputMessages(&errors, &warnings);
            endText = Totals(errors, warnings);
        }
        // This rests on the errors counted in the window, not on errorFlag_.
        if (errors > 0 && settings.batchBuildErrStop)
            batchIndex_ = queue;
        break;
    }
    bool batch = state_ == kBuildBatch || state_ == kBuildBatchRebuild ||
                 state_ == kBuildStopEntry || state_ == kBuildStopBatch;
    if (batch) {
        // More entries follow: the log stays open and the state is left to the next start. Totals
        // are not written here, because the last entry counts the whole window.
        if (batchIndex_ < queue) {
            FreeLines();
            if (outcome == kOutcomeUpToDate || outcome == kOutcomeCancelled)
                WriteOutput(endText);
            workspace_.EndBuildOutputs();
            RunNextBatchBuild(batchRebuild_);
            return;
        }
        FinishBatch();
        frame_.ShowBuildModeInCombos(workspace_.GetCurPrjBuildMode());
        // The last entry did nothing, but earlier ones may have left messages, so the totals are
        // counted here after all.
        if (outcome == kOutcomeUpToDate) {
            CountOutputMessages(&errors, &warnings);
            endText += "\n" + Totals(errors, warnings);
        }
        if (errors > 0)
            errorFlag_ = 1;
    }
    if (frame_.HasMainWindow())
        WriteOutput(endText);
    // Closed only after the end text was written, and before the log may be opened in the editor
    // below.
    CloseLog();
    workspace_.EndBuildOutputs();
    FreeLines();
    // A compile-one build (stopped or not) gives its makefile back.
    RestoreCompileMakefile();
    if (outcome == kOutcomeComplete || outcome == kOutcomeFailed) {
        frame_.NotifyToolLink("NREPBLD", outcome == kOutcomeComplete ? "NORMAL" : "ERR");
        if (outcome == kOutcomeFailed && settings.openLogFile && frame_.HasMainWindow())
            frame_.OpenFileAtLine(logPath_, 1);
        char buf[160];
        std::snprintf(buf, sizeof buf,
                      "ﾋﾞﾙﾄﾞ処理が終了しました。 (Build Total error(s) : %d  Total warning(s) : %d)",
                      errors, warnings);
        frame_.SetStatusText(buf);
    } else {
        // The outcomes that come here have an end text beginning with a line break, which the
        // status line does not need.
        frame_.SetStatusText(std::string_view(endText).substr(1));
    }
    frame_.NotifyToolLink("REPBLD", "STP");
    if ((state_ == kBuildBuild || state_ == kBuildRebuild) && errors == 0 && debugAfterBuild_)
        frame_.StartDebugger();
    logPath_.clear();
    if (frame_.HasMainWindow())
        frame_.EnableBuildCombos(true);
    debugAfterBuild_ = false;
    frame_.EnableFileDrop(true);
    // Set last, because the debugger test above still reads the kind of build, and a single build
    // is refused until the state is at rest.
    state_ = kBuildRest;
}

// ---- Outputs --------------------------------------------------------------------------

bool CMakeEngine::DeleteTargets(const std::string* source) {
    std::vector<std::string> names;
    if (source) {
        names.push_back(workspace_.GetSourceOutputFile(*source));
    } else {
        // At most 2,048 sources are looked at.
        int n = std::min(workspace_.GetCurPrjSourceCount(), kMaxDeletedSources);
        for (int i = 0; i < n; ++i)
            names.push_back(workspace_.GetSourceOutputFile(workspace_.GetCurPrjSourceFile(i)));
    }
    // Checked before anything is removed: one source without an output name means that no file is
    // deleted, and the call still succeeds.
    for (const std::string& n : names)
        if (n.empty())
            return true;
    for (std::string n : names) {
        if (n.front() != '/')
            n = projectDir_ + "/" + n;
        // The first file that cannot be removed stops the build start; outputs removed before it
        // stay removed.
        if (!workspace_.RemoveBuildOutput(n)) {
            frame_.ShowMessage(msg::kF0131, {});
            return false;
        }
    }
    return true;
}

} // namespace q3v::ide
