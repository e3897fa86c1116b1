/*
 * Runs an external version-control client as a child process and turns its exit code and the first
 * line of its output file into document marks and messages. Prepare comes first: it fills in the
 * user, project and working folder, and while the working folder is empty, check-out is disabled
 * and opened files are not queried. The document commands go through Run, which builds the
 * argument vector, records it and waits, and then they act on the exit code. Output goes to one
 * shared path, so each run's output must be read and removed before the next run.
 */
#include "ide/build/vss_commands.h"
#include "ide/util/ascii_case.h"

#include "ide/util/registry_keys.h"
#include "platform/process.h"
#include "ui/core/busy_pump.h"
#include "ui/core/esc_watch.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

struct OperationText {
    const char* word;
    const char* title;
};
// Indexed by VssOperation, so the rows must keep the order of the enum: kVssGet is 7 and "get" is
// the eighth row.
constexpr OperationText kOperations[] = {
    {"checkin", "ﾁｪｯｸｲﾝ : "},
    {"checkout", "ﾁｪｯｸｱｳﾄ : "},
    {"undocheckout", "ﾁｪｯｸｱｳﾄの取り消し : "},
    {"project", "ﾌﾟﾛｼﾞｪｸﾄ名の取得 : "},
    {"workfold", "作業用ﾌｫﾙﾀﾞ : "},
    {"dir", "Dir : "},
    {"status", "Status : "},
    {"get", "最新ﾊﾞｰｼﾞｮﾝの取得 : "},
};

// "/w/a.prw" gives "/w" and "/a.prw" gives "/", because the root's slash must stay. A path without
// a slash gives an empty folder.
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StripTrailingSlash(std::string folder) {
    // The size test keeps "/" from becoming empty, while "/w//" becomes "/w".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}


} // namespace

const char* VssCommandWord(int operation) {
    // kVssGet is the upper bound of the table, so a new last operation must also change this test
    // and the one in VssTitle. Out-of-range values give an empty string, not null.
    return operation >= 0 && operation <= kVssGet ? kOperations[operation].word : "";
}

const char* VssTitle(int operation) {
    return operation >= 0 && operation <= kVssGet ? kOperations[operation].title : "";
}

// For a check-out of "/w/a.prw" with "-GF" the vector is the client, "checkout", "a.prw", "-GF",
// and the folder is "/w". The bare name is found only because the client runs in that folder.
// Without files the folder stays empty.
VssRun MakeVssRun(const std::string& vssPath, int operation, const std::vector<std::string>& files,
                  const std::vector<std::string>& options) {
    VssRun run;
    run.argv = {vssPath, VssCommandWord(operation)};
    run.title = VssTitle(operation);
    for (const std::string& f : files)
        run.argv.push_back(NameOf(f));
    run.argv.insert(run.argv.end(), options.begin(), options.end());
    if (!files.empty()) run.folder = FolderOf(files.front());
    return run;
}

int RunVssClient(const VssRun& run, const std::function<bool()>& escaped) {
    if (run.argv.empty() || run.argv.front().empty()) return -1;
    platform::ProcessOptions options;
    options.argv = run.argv;
    options.working_folder = run.folder;
    std::optional<platform::ChildProcess> child = platform::ChildProcess::start(options);
    if (!child) return -1;
    // Clears an earlier Esc, so that an old key press does not stop the client that has just
    // started.
    ui::ResetEsc();
    std::optional<int> status;
    bool stopped = false;
    ui::BusyWaitUntil([&] {
        // A zero wait only polls. The exit status is looked at before Esc, so a client that has
        // already ended reports its code even if the user pressed Esc in the same round.
        status = child->wait_for(std::chrono::milliseconds(0));
        if (status) return true;
        stopped = escaped && escaped();
        return stopped;
    });
    if (stopped) {
        child->terminate();
        return -1;
    }
    // The predicate ends the wait only with a status or with stopped set, and stopped has returned
    // above, so the status holds a value here.
    return *status;
}

std::string ReadVssFirstLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    // getline removes only the line feed and the file is read as binary, so "abc\r\n" would
    // otherwise keep its carriage return. An empty file has already returned an empty string.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool VssStatusShowsCheckedOut(const std::string& line, const std::string& user) {
    size_t first = line.find(':');
    size_t last = line.rfind(':');
    // Two different colons are needed; with none or just one the line does not count as checked
    // out.
    if (first == std::string::npos || first >= last) return false;
    if (line.substr(first, last).find('[') != std::string::npos) return false;
    // The empty test is needed because an empty name is found in every line.
    return !user.empty() && LowerAscii(line).find(LowerAscii(user)) != std::string::npos;
}

std::vector<std::string> VssCheckInOptions(bool keepCheckedOut, const std::string& comment) {
    std::vector<std::string> options;
    if (keepCheckedOut) options.push_back("-K");
    if (comment.empty()) {
        options.push_back("-I-Y");
        options.push_back("-C-");
    } else {
        // The comment is joined to its switch in one vector element, so "new page" becomes "-Cnew
        // page" and its blank does not split it.
        options.push_back("-C" + comment);
    }
    return options;
}

std::string VssAccountName() {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return pw->pw_name;
    return {};
}

// ---- the commands ----------------------------------------------------------------------

int CVssCommands::Prepare() {
    if (CRegistryMicrosoft().GetString("SourceSafe", "API Current Database", "").empty()) {
        host_.ShowText(kVssNotFoundText);
        return 0;
    }
    values_.user = VssAccountName();
    if (values_.user.empty()) return 100;
    const std::string client = host_.Settings().vssPath;
    // Without a client path this still returns 0, but the project and working folder stay empty,
    // so CanCheckOut answers false.
    if (client.empty()) return 0;
    for (int op : {kVssProject, kVssWorkFolder}) {
        const std::string out = OutputPath();
        VssRun run = MakeVssRun(client, op, {}, {"-O" + out});
        runs_.push_back(run);
        if (RunVssClient(run, [this] { return host_.Escaped(); }) == 0) {
            std::string line = ReadVssFirstLine(out);
            if (op == kVssProject)
                values_.project = line;
            else
                values_.workingFolder = StripTrailingSlash(line);
        }
        // Removed after each run, failed or not, so the second query cannot read the first one's
        // line.
        std::remove(out.c_str());
    }
    return 0;
}

bool CVssCommands::CheckedOut(VssDoc doc) const {
    // Uses find and not operator[], which would add an entry for a document that was only asked
    // about. A document without marks counts as not checked out.
    auto it = marks_.find(doc);
    return it != marks_.end() && it->second.checkedOut;
}

bool CVssCommands::UnderSourceControl(VssDoc doc) const {
    auto it = marks_.find(doc);
    return it != marks_.end() && it->second.underControl;
}

bool CVssCommands::InWorkingFolder(const std::string& path) const {
    const std::string folder = StripTrailingSlash(FolderOf(path));
    // Only the folder itself matches, not its subfolders: with "/w/src", "/W/Src/a.prw" passes and
    // "/w/src/sub/a.prw" does not.
    return !values_.workingFolder.empty() && folder.size() == values_.workingFolder.size() &&
           ::strcasecmp(folder.c_str(), values_.workingFolder.c_str()) == 0;
}

bool CVssCommands::CanCheckOut(VssDoc doc) {
    // The null test stands first so that the host is not asked for the path of no document.
    return doc && InWorkingFolder(host_.DocumentPath(doc)) && !CheckedOut(doc) &&
           UnderSourceControl(doc) && !host_.Settings().vssPath.empty();
}

std::string CVssCommands::OutputPath() {
    std::string folder = host_.TempFolder();
    if (folder.empty()) folder = "/tmp";
    return StripTrailingSlash(folder) + "/vss.~tmp";
}

void CVssCommands::Failed() {
    host_.ShowMessage(vssmsg::kSsFailed, {});
}

int CVssCommands::Run(int operation, const std::string& file,
                      const std::vector<std::string>& options) {
    std::vector<std::string> files;
    if (!file.empty())
        files.push_back(file);
    else
        files.swap(files_);
    VssRun run = MakeVssRun(host_.Settings().vssPath, operation, files, options);
    if (!file.empty()) run.title += NameOf(file);
    runs_.push_back(run);
    int code = RunVssClient(run, [this] { return host_.Escaped(); });
    host_.SetStatusText(run.title);
    return code;
}

void CVssCommands::CheckOut(VssDoc doc) {
    const std::string out = OutputPath();
    int code = Run(kVssCheckOut, host_.DocumentPath(doc), {"-O" + out, "-I-", "-GF"});
    if (code == 100) {
        // The refusal text is in the output file, so it must be read before the removal below.
        host_.ShowMessage(vssmsg::kRefused, {ReadVssFirstLine(out)});
    } else if (code == -1) {
        Failed();
    } else {
        host_.UpdateReadOnlyState(doc);
        marks_[doc].checkedOut = true;
    }
    std::remove(out.c_str());
}

void CVssCommands::UndoCheckOut(VssDoc doc) {
    const std::string path = host_.DocumentPath(doc);
    // The question is asked only for a modified document, and any answer but 6 (Yes) leaves before
    // the client runs. A successful undo reloads the file and so replaces the edits.
    if (host_.DocumentModified(doc) && host_.ShowMessage(vssmsg::kUndoModified, {path}) != 6)
        return;
    int code = Run(kVssUndoCheckOut, path, {"-I-Y", "-GF"});
    if (code == -1) {
        Failed();
    } else if (code == 0) {
        host_.UpdateReadOnlyState(doc);
        host_.ReloadFromDisk(doc);
        marks_[doc].checkedOut = false;
    }
}

void CVssCommands::GetLatest(VssDoc doc) {
    int code = Run(kVssGet, host_.DocumentPath(doc), {});
    if (code == -1)
        Failed();
    else if (code == 0)
        host_.ReloadFromDisk(doc);
}

int CVssCommands::CheckIn(VssDoc doc) {
    std::vector<std::string> paths;
    if (doc) {
        paths.push_back(host_.DocumentPath(doc));
        host_.SaveDocument(doc);
    } else {
        const VssSettings settings = host_.Settings();
        bool asked = false;
        for (VssDoc d : host_.OpenDocuments()) {
            // With checkinOnClose off, no document gets past this test, so the call ends with
            // kVssCheckInNone and no question.
            if (!CheckedOut(d) || !settings.checkinOnClose) continue;
            // Asked once, at the first document that qualifies and before anything is saved, so No
            // or Cancel leaves all files as they were.
            if (!asked) {
                asked = true;
                int answer = host_.ShowMessage(vssmsg::kCheckInAll, {});
                if (answer == 7) return kVssCheckInNone;
                if (answer == 2) return kVssCheckInCancelled;
            }
            host_.SaveDocument(d);
            paths.push_back(host_.DocumentPath(d));
        }
    }
    if (paths.empty()) return kVssCheckInNone;
    bool keep = false;
    std::string comment;
    if (!host_.RunCheckInDialog(paths, keep, comment)) return kVssCheckInCancelled;
    // The dialog has reduced the paths to the ticked ones. They reach Run through files_, because
    // its empty file argument selects that list. With nothing ticked no client starts and the code
    // is 0.
    files_ = paths;
    int code = files_.empty() ? 0 : Run(kVssCheckIn, {}, VssCheckInOptions(keep, comment));
    if (code == -1) {
        Failed();
    } else if (doc && code == 0 && !paths.empty()) {
        marks_[doc].checkedOut = keep;
        if (!keep) host_.UpdateReadOnlyState(doc);
    }
    return kVssCheckInRun;
}

void CVssCommands::CheckStatusOnOpen(VssDoc doc, const std::string& path) {
    if (!InWorkingFolder(path)) return;
    // This first run only tells whether the file is known: 0 marks it as under control, 100 as
    // not. The status query follows only after 0, and its output is read only when it ends with 1.
    int code = Run(kVssDir, path, {});
    if (code == 0) {
        const std::string out = OutputPath();
        int status = Run(kVssStatus, path, {"-O" + out});
        if (status == 1) {
            if (VssStatusShowsCheckedOut(ReadVssFirstLine(out), values_.user))
                marks_[doc].checkedOut = true;
        } else if (status == -1) {
            Failed();
        }
        std::remove(out.c_str());
        marks_[doc].underControl = true;
    } else if (code == 100) {
        marks_[doc].underControl = false;
    } else if (code == -1) {
        Failed();
    }
}

} // namespace q3v::ide
