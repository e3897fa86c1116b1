/*
 * Checks the inputs of two analysis programs, builds their job text and hands it to one shared
 * runner, which writes the job, runs the program while polling Esc and moves its output over the
 * previous result. Whether an input is up to date is judged by modification times alone. A failed
 * check ends the command before a job file is written. The stack command first maps each source to
 * its assembler file through settings in the project file.
 */
#include "ide/build/other_family_tools.h"
#include "ide/build/build_messages.h"

#include "ide/util/file_util.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "ui/core/esc_watch.h"

#include <cstdio>
#include <optional>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

constexpr size_t kMaxPath = 260;
constexpr const char* kRunning = " を実行中です。中断する場合は、ESCを入力してください";
constexpr const char* kCancelled = " の実行を中断しました";

// Details of the messages, by tool.
struct ToolDetails {
    // Passed as the second number of a message box: the first tells the kind of failure, these
    // tell which tool it struck.
    int notCreated, notWritten, notStarted;
};
constexpr ToolDetails kDumpDetails{3773, 3743, 3642};
constexpr ToolDetails kStackDetails{3772, 3742, 3641};

// The modification time of a file whose status can be read.
std::optional<timespec> ModTime(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mtim;
}

// Seconds decide and nanoseconds only break a tie. Equal times are not less, so two files stamped
// at the same instant count as up to date.
bool IsLessThan(const timespec& value, const timespec& limit) {
    return value.tv_sec < limit.tv_sec ||
           (value.tv_sec == limit.tv_sec && value.tv_nsec < limit.tv_nsec);
}

// True when `file` is older than `other`; files without a readable status are not compared.
bool OlderThan(const std::string& file, const std::string& other) {
    const auto a = ModTime(file), b = ModTime(other);
    // False also covers a missing file, which is why the dump command tests that its input exists
    // before it compares times.
    return a && b && IsLessThan(*a, *b);
}

std::string Setting(const std::string& projectFile, const std::string& section, const char* key) {
    std::string value = platform::profile_get_string(projectFile, section, key, "");
    // A value of 260 bytes or more is cut to 259; shorter ones pass unchanged.
    if (value.size() >= kMaxPath) value.resize(kMaxPath - 1);
    return value;
}

// A folder setting: nullopt when it is not set; else the resolved path ("" when it cannot be
// resolved).
std::optional<std::string> ResolvedSetting(const std::string& projectFile,
                                           const std::string& section, const char* key) {
    const std::string value = Setting(projectFile, section, key);
    // Unset and unresolvable must stay distinct: nullopt lets the assembler file search go on to
    // the next setting, while an empty path ends it.
    if (value.empty()) return std::nullopt;
    std::string out;
    if (!CFileUtil::GetAbsolutePath(out, projectFile, value, kMaxPath + 1)) out.clear();
    return out;
}

// Writes the job file; 0, or the message that tells why it could not be written.
int WriteJobFile(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return msg::kF0116;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing flushes what stdio still buffers, so a full disk may show only here. It also runs
    // after a short write, so the stream is released either way.
    const bool closed = std::fclose(f) == 0;
    return written && closed ? 0 : msg::kF0115;
}

// Writes the job, runs the program and puts its result in place; the steps both tools share.
void RunTool(const std::string& name, const std::vector<std::string>& argv,
             const std::string& folder, const std::string& outputFile, const std::string& jobFile,
             const std::string& jobText, bool removeJob, const std::string& temporary,
             const std::string& result, const ToolDetails& details, MessageSink& messages,
             const OtherFamilyScreen& screen) {
    // The job has to be complete on disk before the program starts, because the command line only
    // names it.
    if (int failure = WriteJobFile(jobFile, jobText)) {
        messages.ShowMessageBox(
            failure, failure == msg::kF0116 ? details.notCreated : details.notWritten, {}, 0);
        return;
    }
    screen.setStatus(name + kRunning);
    platform::ProcessOptions options;
    options.argv = argv;
    options.working_folder = folder;
    options.output_file = outputFile;
    ui::ResetEsc();
    const platform::RunResult run = platform::run_process(options, [] { return ui::PollEsc(); });
    if (run.outcome == platform::RunOutcome::not_started) {
        screen.setStatus("");
        // The message names the program's path, so argv must hold at least that one entry.
        messages.ShowMessageBox(kMsgE1706, details.notStarted, {argv[0]}, 0);
        return;
    }
    // Placed before the cancel check so that a cancelled run loses its job file too.
    if (removeJob) std::remove(jobFile.c_str());
    if (run.outcome == platform::RunOutcome::cancelled) {
        screen.setStatus(name + kCancelled);
        return;
    }
    // The temporary file alone decides whether there is a result; an empty one counts.
    if (!CFileUtil::IsFileExist(temporary)) return;
    if (ReplaceFileWithBackup(temporary, result)) {
        screen.setStatus("");
        screen.openResult(result);
    }
}

std::string FolderOf(const std::string& path) {
    std::string folder;
    CFileUtil::SplitPath(path, &folder, nullptr);
    return folder;
}

std::string NameOf(const std::string& path) {
    std::string name;
    CFileUtil::SplitPath(path, nullptr, &name);
    return name;
}

} // namespace

// Tries in turn the source itself if it is already assembler, the file's own AsmSrc0, the AsmSrc0
// for all files, IntDir0, and last the project file's folder. The first usable setting decides:
// when its folder lacks the file, the search stops there and `out` holds the path that was
// expected.
bool FindAsmFileOfSource(const std::string& projectFile, const std::string& source,
                         std::string& out) {
    out.clear();
    std::string ext;
    if (CFileUtil::GetExtension(source, ext) && (ext == ".s" || ext == ".S")) {
        out = source;
        return true;
    }
    // Only the file name counts: for b/a.c the section is "Options.zcc a.c" and the expected file
    // a.s, whatever the source's folder.
    const std::string name = NameOf(source);
    const std::string expected = CFileUtil::ChangeExtension(name, ".s");
    // A folder gives the expected name in it; `fileToo` takes another path as the file itself.
    auto candidate = [&](const std::string& resolved, bool fileToo) -> std::optional<bool> {
        // True or false settles the search and nullopt passes the setting over. An unresolved path
        // settles it as false, with `out` still empty from the start of the function.
        if (resolved.empty()) return false;
        if (CFileUtil::IsFolder(resolved)) {
            out = CFileUtil::AppendPath(resolved, expected);
            return CFileUtil::IsFileExist(out);
        }
        if (!fileToo) return std::nullopt;
        out = resolved;
        return CFileUtil::IsFileExist(out);
    };
    // With `fileToo` true the lambda has no path to nullopt, so the result can be dereferenced
    // unchecked.
    if (auto own = ResolvedSetting(projectFile, "Options.zcc " + name, "AsmSrc0"))
        return *candidate(*own, true);
    // These settings count only when they name an existing folder; one that resolves to something
    // else is skipped and the next is tried.
    for (auto [section, key] :
         {std::pair{"Options.zcc", "AsmSrc0"}, std::pair{"Options.zstruct", "IntDir0"}})
        if (auto folder = ResolvedSetting(projectFile, section, key))
            if (auto found = candidate(*folder, false)) return *found;
    if (!CFileUtil::GetAbsolutePath(out, projectFile, expected, kMaxPath + 1) || out.empty()) {
        // Empty `out` is how the caller learns that there is no path to report.
        out.clear();
        return false;
    }
    return CFileUtil::IsFileExist(out);
}

bool ReplaceFileWithBackup(const std::string& newFile, const std::string& resultFile) {
    const std::string backup = resultFile + ".bak";
    // Tested before anything moves, so a refusal leaves both files as they were. The suffix adds
    // four bytes: a result path of 256 passes, one of 257 does not.
    if (backup.size() > kMaxPath) return false;
    if (CFileUtil::IsFileExist(resultFile)) {
        // The old result must move aside before the new one takes its name; in the other order the
        // rename would overwrite it and nothing would be left to back up.
        std::remove(backup.c_str());
        std::rename(resultFile.c_str(), backup.c_str());
    }
    std::rename(newFile.c_str(), resultFile.c_str());
    return true;
}

// For /p/a.s and /p/my b.s the first lines are -asm /p/a.s and -asm "/p/my b.s"; the -out and
// -size lines follow once each.
std::string StackJobText(const std::vector<std::string>& asmFiles, const std::string& outputFile) {
    std::string text;
    for (const std::string& f : asmFiles)
        text += "-asm " + (f.find(' ') != std::string::npos ? "\"" + f + "\"" : f) + "\n";
    text += "-out " + outputFile + "\n";
    text += "-size \n";
    return text;
}

void RunDumpTool(const OtherFamilyProject& project, const DumpRequest& request,
                 MessageSink& messages, const OtherFamilyScreen& screen) {
    const std::string prj = project.ProjectFile();
    const bool loadModule = request.mode != 0;
    // An empty path skips the checks, and the tool still runs.
    if (loadModule && !request.loadModule.empty()) {
        if (!CFileUtil::IsFileExist(request.loadModule)) {
            messages.ShowMessageBox(kMsgF0604, 4520, {request.loadModule}, 0);
            return;
        }
        const std::pair<std::vector<std::string>, int> inputs[] = {{project.SourceFiles(), 4570},
                                                                   {project.IncludeFiles(), 4561}};
        // The first newer file ends the command, so one message appears at most. It names the load
        // module; the detail number tells whether a source or an include was newer.
        for (const auto& [files, detail] : inputs)
            for (const std::string& f : files)
                if (OlderThan(request.loadModule, f)) {
                    messages.ShowMessageBox(kMsgE1718, detail, {request.loadModule}, 0);
                    return;
                }
    } else if (!loadModule && !request.object.empty()) {
        if (!CFileUtil::IsFileExist(request.object)) {
            messages.ShowMessageBox(kMsgF0601, 4405, {request.object}, 0);
            return;
        }
        if (OlderThan(request.object, request.source)) {
            messages.ShowMessageBox(kMsgE1714, 4410, {request.object}, 0);
            return;
        }
    }
    const std::string& dumped = loadModule ? request.loadModule : request.object;
    const std::string folder = FolderOf(prj);
    // The load module's dump is named after the project, /p/app.prj giving /p/app.dmp. An object's
    // dump takes the object's name but lies in the project folder: /p/obj/main.obj gives
    // /p/main.dmp.
    const std::string result =
        loadModule ? CFileUtil::ChangeExtension(prj, ".dmp")
                   : CFileUtil::AppendPath(
                         folder, CFileUtil::ChangeExtension(NameOf(request.object), ".dmp"));
    const std::string tool = CFileUtil::AppendPath(project.ToolFolder(), "zdump");
    const std::string job =
        dumped.empty() || dumped.size() > kMaxPath ? std::string() : dumped + "\r\n";
    // The job and output names are relative here because the program runs in the project folder;
    // the full paths after them are the same two files as seen from this process.
    RunTool("zdump", {tool, std::string("@") + kDumpJob}, folder, kDumpTemp,
            CFileUtil::AppendPath(folder, kDumpJob), job, true,
            CFileUtil::AppendPath(folder, kDumpTemp), result, kDumpDetails, messages, screen);
}

void RunStackTool(const OtherFamilyProject& project, MessageSink& messages,
                  const OtherFamilyScreen& screen) {
    const std::string prj = project.ProjectFile();
    std::vector<std::string> asmFiles;
    for (const std::string& source : project.SourceFiles()) {
        std::string asmFile;
        if (FindAsmFileOfSource(prj, source, asmFile)) {
            // For a source that is itself assembler both paths are the same file, so this
            // comparison is false and it passes.
            if (OlderThan(asmFile, source)) {
                messages.ShowMessageBox(kMsgE1713, 4190, {asmFile}, 0);
                return;
            }
            asmFiles.push_back(asmFile);
        } else {
            if (!asmFile.empty()) messages.ShowMessageBox(kMsgF0600, 4400, {asmFile}, 0);
            return;
        }
    }
    const std::string folder = FolderOf(prj);
    const std::string temporary = CFileUtil::AppendPath(folder, kStackTemp);
    const std::string job = CFileUtil::AppendPath(folder, kStackJob);
    const std::string tool = CFileUtil::AppendPath(project.ToolFolder(), "zstack");
    // No output file is given, since the job's -out line already names the temporary file. The job
    // file stays after the run.
    RunTool("zstack", {tool, "@" + job}, folder, "", job, StackJobText(asmFiles, temporary), false,
            temporary, CFileUtil::ChangeExtension(prj, ".stk"), kStackDetails, messages, screen);
}

} // namespace q3v::ide
