/*
 * Carries one build from the design check to the flash writer on a thread of its own. Start copies
 * the board, the design and the settings into a BuildSetup; StartWith joins an earlier thread and
 * launches RunBuild on that copy. The passes must run in order: the design check writes the
 * location copy that the compiler is given, and the compiler pass sets the output folder and base
 * name that the commands, the HEX step and the error display read. Progress gathers in m_output
 * and goes to the frame as posts, ending with OnBuildDone.
 */
#include "panel/app/build_thread.h"

#include "panel/app/document.h"
#include "panel/app/startup.h"
#include "panel/app/zentro_strings.h"
#include "platform/command_words.h"
#include "platform/process.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace q3v::panel::app {

namespace fs = std::filesystem;

namespace {

// std::tolower is undefined for negative values other than EOF, so a char above 127 has to pass
// through unsigned char first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The length test comes first because the subtraction from s.end() would otherwise step before the
// start of the string.
bool EndsWithNoCase(const std::string& s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

// A wildcard of one '*' at the start or the end ("BASE.*", "*.inc"), compared in any case.
bool MatchesNoCase(const std::string& name, const std::string& pattern) {
    // front() needs a pattern that is not empty. "*.inc" compares the tail ".inc"; "BASE.*" drops
    // its last character and compares the head "BASE.".
    if (pattern.front() == '*') return EndsWithNoCase(name, pattern.substr(1));
    const std::string head = pattern.substr(0, pattern.size() - 1);
    return name.size() >= head.size() &&
           std::equal(head.begin(), head.end(), name.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

// Gathers the matches before removing them, since it is unspecified whether a directory iterator
// notices entries that go while it runs. A folder that cannot be opened gives no entries, and a
// file that cannot be removed is passed over.
void DeleteMatching(const std::string& folder, const std::string& pattern) {
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (!e.is_directory(ec) && MatchesNoCase(e.path().filename().string(), pattern)) doomed.push_back(e.path());
    for (const auto& p : doomed) fs::remove(p, ec);
}

// Goes on behind the inserted text, so a replacement that itself contains the placeholder is not
// expanded again and cannot loop for ever.
void ReplaceAll(std::string& s, std::string_view what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// The design's name without its folder and without a ".loc" or ".def" ending (any case).
std::string BaseOf(const std::string& location) {
    // Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
    // "/designs/lamp.LOC" gives "lamp", while "/designs/lamp.txt" keeps its ending.
    std::string name = location.substr(location.rfind('/') + 1);
    if (EndsWithNoCase(name, ".loc") || EndsWithNoCase(name, ".def")) name.resize(name.size() - 4);
    return name;
}

// Gives -1 on an error, so a file that cannot be measured differs from an empty one, which gives
// 0.
long long SizeOf(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
}

// Copies `from` over `to` through a temporary file beside `to`: the old file stays when
// anything fails.
bool CopyReplacing(const std::string& from, const std::string& to) {
    const std::string temp = to + ".new";
    std::error_code ec;
    // The size comparison catches a short copy before the old file is touched.
    if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec) || SizeOf(temp) != SizeOf(from)) {
        fs::remove(temp, ec);
        return false;
    }
    // The temporary file lies in the same folder, so this is a rename within one file system,
    // which on POSIX replaces the target in one step.
    fs::rename(temp, to, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

std::string BuildMessageText(int id, bool japanese) { return ZentroText(id, japanese); }

// The first matching line decides. In "    0800H byte(s) real data" the cut at 'H' leaves "
// 0800", the blanks go, and base 16 gives 2048.
std::optional<long> RomFigureFromMap(const std::string& map_text) {
    std::istringstream in(map_text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("byte(s) real data") == std::string::npos) continue;
        std::string number = line.substr(0, line.find('H'));
        const size_t first = number.find_first_not_of(' ');
        number = first == std::string::npos ? std::string() : number.substr(first);
        return std::strtol(number.c_str(), nullptr, 16);
    }
    return std::nullopt;
}

std::string ResolveProgram(const std::string& word, const std::string& program_folder) {
    if (word.empty() || word.find('/') != std::string::npos) return word;
    std::string name = word;
    // The ending is cut for the PATH lookup too: "tool.exe" that is not beside the designer comes
    // back as "tool".
    if (EndsWithNoCase(name, ".exe")) name.resize(name.size() - 4);
    if (!program_folder.empty()) {
        const std::string beside = program_folder + (program_folder.back() == '/' ? "" : "/") + name;
        // access with X_OK also succeeds for a folder that may be searched, so folders are ruled
        // out separately.
        if (::access(beside.c_str(), X_OK) == 0 && !fs::is_directory(beside)) return beside;
    }
    return name;
}

std::chrono::seconds SecondsFromEnv(const char* name, std::chrono::seconds fallback) {
    // An unset or empty variable, "0", a negative number and a word such as "abc", which strtol
    // reads as 0, all lead to the fallback.
    if (const char* s = std::getenv(name); s && *s) {
        const long v = std::strtol(s, nullptr, 10);
        if (v > 0) return std::chrono::seconds(v);
    }
    return fallback;
}

// Reads the environment at each call, so a change applies to the next program started. The seconds
// widen to milliseconds without loss.
std::chrono::milliseconds ChildLimit() { return SecondsFromEnv("Q3V_BUILD_LIMIT_S", std::chrono::minutes(10)); }

// Starts the child, then alternates between moving its output to the file and asking whether it
// has ended, until it ends or the limit passes. Callers must look at `started` and `timed_out`
// before `exit_code`: a child that never started leaves the code at 0.
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& folder,
                  const std::string& output_file, std::chrono::milliseconds limit) {
    ChildRun run;
    int out = -1;
    if (!output_file.empty()) {
        // O_TRUNC drops what an earlier command left, so the file holds the output of one run.
        // O_CLOEXEC keeps this descriptor from staying open in programs started later.
        out = ::open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // Without the file the output has no place to go; the command still runs.
    }
    platform::ProcessOptions options;
    options.argv = argv;
    options.working_folder = folder;
    options.capture_output = out >= 0;
    auto child = platform::ChildProcess::start(options);
    if (!child) {
        // errno is read before close, which could change it. A failed start that left errno at 0
        // counts as ENOENT, so the message still carries a number.
        run.error = errno ? errno : ENOENT;
        if (out >= 0) ::close(out);
        return run;
    }
    run.started = true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string chunk;
    // Copies what the pipe holds into the file; false once the output has ended.
    const auto drain = [&] {
        if (out < 0) return false;
        chunk.clear();
        const bool open = child->read_available(chunk);
        for (size_t done = 0; done < chunk.size();) {
            const ssize_t n = ::write(out, chunk.data() + done, chunk.size() - done);
            // A failed write drops the rest of this chunk only. The pipe goes on being read, so a
            // full disk does not leave the child stuck on a full pipe.
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        return open;
    };
    bool piped = out >= 0;
    for (;;) {
        // While the pipe is open its data wakes the loop; a child that closed its output is
        // asked for its end every 50 ms.
        if (piped) {
            child->wait_output(std::chrono::milliseconds(50));
            piped = drain();
        }
        // With an open pipe wait_output has already done the waiting, so this only asks; without
        // one the 50 ms here keep the loop from spinning.
        if (auto status = child->wait_for(piped ? std::chrono::milliseconds(0) : std::chrono::milliseconds(50))) {
            run.exit_code = *status;
            break;
        }
        // Tested after the exit status, so a child that has ended by the deadline is not reported
        // as timed out. The steady clock ignores changes of the system time.
        if (std::chrono::steady_clock::now() >= deadline) {
            run.timed_out = true;
            run.error = ETIMEDOUT;
            run.exit_code = child->terminate(std::chrono::milliseconds(2000));
            break;
        }
    }
    // Picks up what the child wrote between the last read and its end, often the very lines that
    // name the error.
    drain();
    if (out >= 0) ::close(out);
    return run;
}

CBuildThread::CBuildThread() = default;

// Destroying a std::thread that is still joinable would call std::terminate.
CBuildThread::~CBuildThread() { Join(); }

void CBuildThread::Join() {
    // The test lets Join be called before a start and more than once; join on a thread that is not
    // joinable throws.
    if (m_thread.joinable()) m_thread.join();
}

// Without a board the setup keeps its defaults: 16 columns, 40 rows, no location text and a passed
// design check. Without the application object the compiler, the commands and the writer fields
// taken from it stay at their defaults as well.
void CBuildThread::Start(const BuildRequest& request) {
    BuildSetup s;
    s.location_file = request.location_file;
    s.work_folder = request.work_folder;
    s.board_folder = request.board_folder;
    s.device = request.device;
    s.build_needed = request.build_needed;
    s.japanese = request.japanese;
    s.language_from_command_line = request.language_from_command_line;
    if (CPanelBoard* board = request.board) {
        s.columns = board->GetColumnCount();
        s.rows = board->GetRowCount();
        s.location_text = board->SaveLocationText();
        // The design is checked here, before the thread starts; RunDesignCheck on the worker only
        // reports this stored verdict.
        s.design_ok = board->CheckBoard() != 0;
        s.design_report = board->GetReportText();
    }
    if (const CZtQ3VApp* app = GetZentroApp()) {
        const CBoardInfo& b = app->m_board;
        s.system_clock = b.m_nSystemClock;
        s.panel_compiler = b.m_strPanelCompiler;
        s.build_commands = b.m_buildCommands;
        s.project_folder = app->m_settings.m_strProject;
        s.program_folder = app->m_strProgramFolder;
        s.writer.writer_command = b.m_strWriterCommand;
        s.writer.interface_name = b.m_strInterface;
        s.writer.write_com = app->m_settings.m_nWriteCOM;
        s.writer.write_wait = app->m_settings.m_nWriteWait;
        s.writer.writer = app->m_settings.m_strWriter;
        s.writer.writer_options = app->m_settings.m_strWriterOptions;
    }
    StartWith(request, std::move(s));
}

void CBuildThread::StartWith(const BuildRequest& request, BuildSetup setup) {
    // Must come before the assignments: a thread still running reads m_request, m_setup and
    // m_output, and assigning to a joinable std::thread would end the program.
    Join();
    m_request = request;
    m_setup = std::move(setup);
    // These four writer fields are taken from the build's own, replacing what the caller put
    // there, so compiler and writer work with the same device and folders.
    m_setup.writer.board_folder = m_setup.board_folder;
    m_setup.writer.device = m_setup.device;
    m_setup.writer.work_folder = m_setup.work_folder;
    m_setup.writer.program_folder = m_setup.program_folder;
    m_output.clear();
    m_thread = std::thread([this] {
        const int result = RunBuild();
        BuildMessages* to = m_request.messages;
        // Captures the receiver and the result but not `this`, so the post may run after the
        // worker has been deleted.
        Post([to, result] {
            if (to) to->OnBuildDone(result);
        });
    });
}

// Without a dispatcher the call is dropped and the build carries on.
void CBuildThread::Post(std::function<void()> call) {
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->Post(m_request.window, std::move(call));
}

// Posts the whole text, not just the new piece, so the receiver can replace what it shows. The
// copy is made here because m_output may have grown by the time the post runs.
void CBuildThread::ReportProgress(const std::string& text) {
    m_output += text;
    BuildMessages* to = m_request.messages;
    Post([to, copy = m_output] {
        if (to) to->OnBuildText(copy);
    });
}

void CBuildThread::Report(int id, const std::vector<std::string>& args) {
    ReportProgress(ui::FormatMessageText(BuildMessageText(id, m_setup.japanese), args) + "\r\n");
}

// Asks for the kind as well as the presence: a file where a folder is wanted gives false.
// fs::status follows links, so a link to a folder counts as a folder.
bool CBuildThread::PathExists(const std::string& path, bool folder) {
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return false;
    return fs::is_directory(st) == folder;
}

// A dot counts only behind the last '/': "/designs/lamp.loc" gives "/designs/lamp.hex", and
// "/a.b/lamp" gives "/a.b/lamp.hex". Any ending is replaced here, whereas BaseOf cuts only ".loc"
// and ".def".
std::string CBuildThread::HexPath() const {
    const std::string& loc = m_setup.location_file;
    const size_t slash = loc.rfind('/');
    const size_t dot = loc.rfind('.');
    const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? loc.substr(0, dot) : loc;
    return stem + ".hex";
}

// Returns 1 only once the flash writer step has been run. A stopped build, a HEX file that was not
// made and a refused write all give 0, so the text alone tells them apart.
int CBuildThread::RunBuild() {
    // After StartWith m_output is empty, so this posts an empty text that replaces the previous
    // build's.
    ReportProgress("");
    if (m_setup.work_folder.empty()) return 0;
    Report(kBtStarted);
    if (m_startPause.count() > 0) std::this_thread::sleep_for(m_startPause);
    if (!RunDesignCheck()) {
        Report(kBtStopped);
        return 0;
    }
    if (!RunPanelCompiler()) {
        // The error file is shown before the stop line, so that line ends the text. `false`
        // selects the compiler's logs, `true` the commands' build.err.
        ShowErrorFile(false);
        Report(kBtStopped);
        return 0;
    }
    if (!RunBoardCommands()) {
        ShowErrorFile(true);
        Report(kBtStopped);
        return 0;
    }
    // HEX step: the board's BASE.hex wins over the file named after the design.
    const std::string hex = HexPath();
    std::string source = m_outputFolder + "/BASE.hex";
    if (!PathExists(source, false)) source = m_outputFolder + "/" + BaseOf(m_setup.location_file) + ".hex";
    // An empty or absent result is not copied, which leaves the HEX file of an earlier build
    // beside the design. In a build without changes the source is the file still lying in the
    // output folder.
    const bool copied = PathExists(source, false) && SizeOf(source) > 0 && CopyReplacing(source, hex);
    if (!copied || !PathExists(hex, false) || SizeOf(hex) <= 0) {
        Report(kBtHexNotCreated);
        return 0;
    }
    Report(kBtTerminated);
    // The map is looked up under the design's name. When it is absent or has no matching line,
    // only the figure is left out and the build goes on.
    const std::string map = m_outputFolder + "/" + m_baseName + ".map";
    if (PathExists(map, false)) {
        std::ifstream in(map, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (const auto figure = RomFigureFromMap(text.str())) {
            ReportProgress("\r\n" +
                           ui::FormatMessageText(BuildMessageText(kBtRomSize, m_setup.japanese),
                                                 {std::to_string(*figure)}) +
                           "\r\n\r\n");
            BuildMessages* to = m_request.messages;
            const int value = static_cast<int>(*figure);
            Post([to, value] {
                if (to) to->OnBuildRomSize(value);
            });
        }
    }
    // The HEX file is in place: a build without changes offers it again.
    if (CZtQ3VDoc* doc = m_request.document) Post([doc] { doc->SetBuildNeeded(false); });
    // The post that clears the build flag is queued before this question, so a refused write
    // leaves it clear too.
    if (!AskToWrite()) {
        Report(kBtWriterCanceled);
        return 0;
    }
    Report(kBtWriterStarted);
    StartFlashWriter(m_setup.writer, hex, m_setup.japanese, [this](const std::string& t) { ReportProgress(t); });
    // The result is 1 however the writer ends; its outcome appears in the text.
    return 1;
}

bool CBuildThread::AskToWrite() {
    ui::Dispatcher* d = ui::GetDispatcher();
    if (!d) return false;
    // Starts as Cancel, so a prompt that did not run counts as a refusal.
    int answer = ui::kIdCancel;
    const std::string text = BuildMessageText(kBtBuildCompleted, m_setup.japanese);
    // `answer` is captured by reference, which relies on Send returning only when the call can no
    // longer run; a Post here would write to a dead variable.
    const bool ran = d->Send(m_request.window, [&answer, text] {
        answer = ui::PromptText(kBtBuildCompleted, text, ui::kMbOkCancel | ui::kMbIconQuestion);
    });
    return ran && answer == ui::kIdOk;
}

// Reports the verdict taken in Start. When a build is needed it first clears the work folder and
// writes the location copy; otherwise the files there stay as they are.
bool CBuildThread::RunDesignCheck() {
    if (m_setup.build_needed) {
        // Comes before the copy is written, because "*.loc" would match the new file as well.
        for (const char* pattern : {"BASE.*", "*.inc", "PANEL.*", "*.log", "*.loc", "*.err", "*.hex"})
            DeleteMatching(m_setup.work_folder, pattern);
        if (m_setup.location_file.find('/') == std::string::npos) {
            Report(kBtStopped);
            return false;
        }
        m_locationCopy = m_setup.work_folder + "/" + BaseOf(m_setup.location_file) + ".loc";
        std::ofstream out(m_locationCopy, std::ios::binary | std::ios::trunc);
        out << m_setup.location_text;
        out.close();
        // Tested after close, since buffered text may reach the disk only then and a full disk
        // would show up no earlier.
        if (!out) {
            Report(kBtStopped);
            return false;
        }
    }
    Report(kBtPass1);
    if (!m_setup.design_ok) {
        if (m_setup.design_report.empty()) Report(kBtErrorFound);
        else ReportProgress(m_setup.design_report + "\r\n");
        return false;
    }
    return true;
}

// Works out where the output goes, then runs the compiler unless nothing has changed. A failed run
// returns false without a message of its own; RunBuild then shows the error file.
bool CBuildThread::RunPanelCompiler() {
    Report(kBtPass2);
    if (m_setup.location_file.find('/') == std::string::npos) {
        Report(kBtStopped);
        return false;
    }
    // With an existing project folder "/projects" the design "lamp" builds into "/projects/lamp";
    // otherwise the work folder takes its place.
    const std::string base =
        !m_setup.project_folder.empty() && PathExists(m_setup.project_folder, true) ? m_setup.project_folder
                                                                                     : m_setup.work_folder;
    m_baseName = BaseOf(m_setup.location_file);
    m_outputFolder = base + "/" + m_baseName;
    if (!PathExists(m_outputFolder, true)) {
        std::error_code ec;
        fs::create_directories(m_outputFolder, ec);
        if (!PathExists(m_outputFolder, true)) return false;
    }
    // Leaves after the names are set and before the old HEX file is deleted, since the HEX step of
    // a build without changes needs both.
    if (!m_setup.build_needed) return true;
    // A compiler that ends with 0 but writes no HEX file would otherwise have the previous one
    // taken for its result.
    DeleteMatching(m_outputFolder, "*.hex");
    DeleteMatching(m_outputFolder, "*.lmf");
    // Empty when this pass is called without RunDesignCheck having written a copy; the name is
    // then formed the same way.
    if (m_locationCopy.empty()) m_locationCopy = m_setup.work_folder + "/" + m_baseName + ".loc";

    std::vector<std::string> argv = platform::split_command_words(m_setup.panel_compiler);
    // An empty compiler setting gives no words, and front() needs one. The empty name then fails
    // to start and is reported as "(,2)".
    if (argv.empty()) argv.emplace_back();
    // Keeps the word as configured for the error message, because the first argument becomes a
    // resolved path.
    const std::string named = argv.front();
    argv.front() = ResolveProgram(named, m_setup.program_folder);
    // Each value is an argument of its own, so a folder name with spaces needs no quotes. The
    // clock is joined to its option: 2 gives "-c2".
    for (const std::string& a :
         {m_locationCopy, std::string("-o"), m_outputFolder, std::string("-w"), m_setup.work_folder, std::string("-t"),
          m_setup.board_folder, std::string("-x"), std::to_string(m_setup.columns), std::string("-y"),
          std::to_string(m_setup.rows), "-c" + std::to_string(m_setup.system_clock)})
        argv.push_back(a);
    if (m_setup.language_from_command_line) argv.push_back(m_setup.japanese ? "-jpn" : "-eng");
    const ChildRun run = RunChild(argv, m_setup.work_folder, "", ChildLimit());
    if (!run.started || run.timed_out) {
        Report(kBtCommandError, {named, std::to_string(run.error)});
        return false;
    }
    return run.exit_code == 0;
}

bool CBuildThread::RunBoardCommands() {
    Report(kBtPass3);
    if (!m_setup.build_needed) return true;
    // Drops the first two characters: "Q3V0E60" gives "V0E60". A name of two characters or fewer
    // gives an empty string.
    const std::string device = m_setup.device.size() > 2 ? m_setup.device.substr(2) : std::string();
    const std::string err = m_setup.work_folder + "/build.err";
    for (const std::string& command : m_setup.build_commands) {
        std::vector<std::string> argv = platform::split_command_words(command);
        if (argv.empty()) continue;
        // The command is split before the placeholders are filled in, so an output folder with
        // spaces stays one word.
        for (std::string& word : argv) {
            ReplaceAll(word, "${OUTPUTPATH}", m_outputFolder);
            ReplaceAll(word, "${OUTPUTFILE}", m_outputFolder + "/" + m_baseName);
            ReplaceAll(word, "${DEVICE}", device);
        }
        // Resolved after the replacement, which lets a command begin with ${OUTPUTPATH}.
        argv.front() = ResolveProgram(argv.front(), m_setup.program_folder);
        // Each command overwrites build.err, and the first failure ends the pass, so the file
        // holds the output of the command that failed.
        const ChildRun run = RunChild(argv, m_outputFolder, err, ChildLimit());
        if (!run.started || run.timed_out) {
            Report(kBtCommandError, {command, std::to_string(run.error)});
            return false;
        }
        if (run.exit_code != 0) return false;
    }
    return true;
}

void CBuildThread::ShowErrorFile(bool build_err) {
    ReportProgress("\r\n");
    // After the build commands their build.err; after the panel compiler the first *.err of
    // the work folder in name order (its own error log).
    std::string file;
    if (build_err && PathExists(m_setup.work_folder + "/build.err", false)) {
        file = m_setup.work_folder + "/build.err";
    } else {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(m_setup.work_folder, ec))
            if (!e.is_directory(ec) && MatchesNoCase(e.path().filename().string(), "*.err"))
                names.push_back(e.path().string());
        // Directory order is unspecified; sorting makes the choice the same from run to run.
        std::sort(names.begin(), names.end());
        if (!names.empty()) file = names.front();
        // The assembler route's compiler keeps no error file of its own: its translation log
        // in the output folder ends with the line it refused and the reason.
        const std::string log = m_outputFolder + "/" + m_baseName + ".log";
        if (!build_err && file.empty() && !m_outputFolder.empty() && PathExists(log, false)) file = log;
    }
    if (file.empty()) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    // Only the text before the first zero byte is shown.
    if (const size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
    ReportProgress(bytes + "\r\n");
}

} // namespace q3v::panel::app
