/*
 * Carries out one panelcc run, from the command line to the generated C project. CompilePanel
 * parses the arguments and hands them to a Run, whose Compile goes through the steps in order and
 * stops at the first that fails. Each way out of Compile passes through Finish, which turns an
 * Outcome into console text, log line and exit code. Files are copied into the output folder
 * through NoFollowFolder, and a symbolic link met there is logged by name.
 */
#include "panel/compilers/cc/panelcc_app.h"

#include "panel/compilers/board/board_reader.h"
#include "panel/compilers/cc/c_project.h"
#include "panel/compilers/cc/error_log.h"
#include "panel/compilers/cc/panelcc_args.h"
#include "panel/compilers/cc/path_tools.h"
#include "panel/compilers/cc/port_scan.h"
#include "panel/compilers/cc/tool_registry.h"
#include "panel/compilers/translator/translate.h"
#include "platform/nofollow_folder.h"
#include "platform/paths.h"
#include "platform/run_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;

enum class Outcome {
    Success,
    NoProgramFolder,
    BoardUnreadable,
    LocationCopy,
    Scan,
    Translation,
    SrcCopy,
    IncludeCopy,
    ObjCopy,
    ProjectCopy,
    DirectiveCopy,
    Generation,
};

// One text per result, written to the error log and, but for success, to the console as
// well: the log carries the console's code.
struct OutcomeRow {
    Outcome outcome;
    const char* text;
    bool on_console;
    int exit_code;
};

// Finish searches this table without testing for its end, so every Outcome needs a row. Exit code
// 2 is not used here because CompilePanel returns it for a bad command line.
constexpr OutcomeRow kOutcomes[] = {
    {Outcome::Success, "0000:The compilation ended normally.", false, 0},
    {Outcome::NoProgramFolder, "5101:The error occurred while executing it.", true, 3},
    {Outcome::BoardUnreadable, "1010:The error occurred in xml file.", true, 4},
    {Outcome::LocationCopy, "5202:The error occurred while executing it.", true, 3},
    {Outcome::Scan, "4001:The error occurred while executing it.", true, 1},
    {Outcome::Translation, "1001:The error is found in the location file.", true, 1},
    {Outcome::SrcCopy, "5203:The error occurred while executing it.", true, 3},
    {Outcome::IncludeCopy, "5204:The error occurred while executing it.", true, 3},
    {Outcome::ObjCopy, "5205:The error occurred while executing it.", true, 3},
    {Outcome::ProjectCopy, "5206:The error occurred while executing it.", true, 3},
    {Outcome::DirectiveCopy, "5206:The error occurred while executing it.", true, 3},
    {Outcome::Generation, "1002:The error occurred in the code conversion.", true, 3},
};

constexpr const char* kBanner = "Panel Compiler Ver2.0\n\n";

std::string join(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// Makes the folder absolute without its trailing slash: /a/b/../c/ becomes /a/c, while the root
// stays "/". If the path cannot be made absolute, the folder is used as given.
std::string absolute_folder(const std::string& folder) {
    std::error_code ec;
    std::string path = fs::absolute(folder, ec).lexically_normal().string();
    if (ec) path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Keeps a reference to the arguments, which must outlive it. m_out and m_copy are filled in by
// Compile, and CopyTranslatorLog needs both.
class Run {
  public:
    Run(const CcCompileArgs& a, bool japanese)
        : m_args(a), m_japanese(japanese), m_log(join(a.work_folder, a.location_name + ".err")) {}

    int Compile(const std::string& version);

  private:
    int Finish(Outcome outcome, bool copy_log) const;
    // 1 when every file was copied (single failures aside); 0 without a usable source or
    // target folder, or at a symbolic link in the way.
    int CopyFolderFiles(const std::string& source, const std::string& folder) const;
    // A copy into the output folder; a link in the way is reported.
    bool CopyIn(const std::string& from, const std::string& name) const;
    void CopyTranslatorLog() const;
    // The line of a link refused at the path.
    void ReportLink(const std::string& path) const;

    const CcCompileArgs& m_args;
    bool m_japanese;
    ErrorLog m_log;
    platform::NoFollowFolder m_out;
    std::string m_copy; // <output>/<name>.loc
};

// The translator's log is copied before the result is appended, because that copy may itself log a
// link; the result thus stays the last line. Pass `copy_log` only once m_copy is set.
int Run::Finish(Outcome outcome, bool copy_log) const {
    const OutcomeRow* row = kOutcomes;
    while (row->outcome != outcome) ++row;
    if (row->on_console) std::fprintf(stderr, "%s\n", row->text);
    if (copy_log) CopyTranslatorLog();
    m_log.Append(row->text);
    return row->exit_code;
}

void Run::ReportLink(const std::string& path) const {
    ReportLinkInTheWay([&](const std::string& line) { m_log.Append(line); }, path);
}

bool Run::CopyIn(const std::string& from, const std::string& name) const {
    if (m_out.copy_in(from, name)) return true;
    // errno belongs to the copy_in just above, so no other call may come between them.
    if (errno == ELOOP) ReportLink(m_out.path_of(name));
    return false;
}

void Run::CopyTranslatorLog() const {
    // Only the file name is kept, as the log has the same name in both folders.
    const std::string name =
        fs::path(translator::log_path(m_copy, join(m_args.output_folder, "PANEL.inc"))).filename().string();
    platform::NoFollowFolder work;
    // A missing log or a work folder that cannot be opened is passed over, leaving the run's
    // result as it is.
    if (!work.open(m_args.work_folder) || m_out.kind(name) != platform::EntryKind::file) return;
    work.remove_stale_temporaries();
    // Nothing is copied when the work folder is the output folder.
    if (!work.copy_in(m_out.path_of(name), name) && errno == ELOOP) ReportLink(work.path_of(name));
}

int Run::CopyFolderFiles(const std::string& source, const std::string& folder) const {
    const std::string target = join(m_args.output_folder, folder);
    if (source.empty() || folder.empty()) return m_log.Append("  (Dir is NULL)"), 0;
    if (!PathExists(source, true)) return m_log.Append("  (SrcDir is nothing)"), 0;
    platform::NoFollowFolder from, to;
    if (!to.open_in(m_out, folder, true)) {
        if (errno == ELOOP) ReportLink(target);
        return 0;
    }
    // Copying a folder onto itself would let the generation change the board's own files.
    std::error_code ec;
    // The target has been opened by now, so both folders exist and can be compared as folders
    // rather than as spellings of a path.
    if (fs::equivalent(source, target, ec)) return m_log.Append("  (SrcDir is the target)"), 0;
    if (!from.open(source)) return 0;
    // Comes after the comparison, so nothing is removed from the board's own folder when it is the
    // target.
    to.remove_stale_temporaries();
    for (const std::string& name : from.names()) {
        // The board's sub-folders are not copied; a link in the board is its own affair.
        if (!PathExists(from.path_of(name), false)) continue;
        // A link ends the copying; after another failure the loop goes on to the next file and the
        // folder still counts as copied.
        if (!to.copy_in(from.path_of(name), name) && errno == ELOOP) return ReportLink(to.path_of(name)), 0;
    }
    return 1;
}

int Run::Compile(const std::string& version) {
    const CcCompileArgs& a = m_args;
    // Done before the first possible Finish, so the log holds the lines of this run alone.
    m_log.Clear();
    if (a.program_folder.empty()) return Finish(Outcome::NoProgramFolder, false);
    platform::note_input(a.location);
    m_out.open(a.output_folder);
    m_out.remove_stale_temporaries();
    // An earlier run's results would be taken for this run's, whatever stops it.
    for (const char* ext : {".hex", ".lmf", ".map"}) m_out.remove_file(a.location_name + ext);
    board::CcBoardValues board;
    if (!board::ReadBoardXml(a.board_folder, m_japanese, board)) return Finish(Outcome::BoardUnreadable, false);
    // Set before the first Finish that copies the translator's log, whose name is derived from it.
    m_copy = join(a.output_folder, a.location_name + ".loc");
    if (!CopyIn(a.location, a.location_name + ".loc")) {
        m_log.Append(a.location);
        m_log.Append(join(a.output_folder, a.location_name));
        return Finish(Outcome::LocationCopy, false);
    }
    PortUsage ports;
    // The ports are read from the original location file, while the translator works on the copy.
    if (!ScanPortUsage(a.location, ports)) return Finish(Outcome::Scan, false);

    translator::TranslateRequest t;
    t.location = m_copy;
    t.macro_code = join(a.output_folder, "PANEL.inc");
    t.columns = a.columns;
    t.rows = a.rows;
    t.japanese = m_japanese;
    t.route = translator::Route::C;
    const std::string log_name = fs::path(translator::log_path(t.location, t.macro_code)).filename().string();
    // The translator is given plain paths, not m_out, so links at these names are looked for
    // before it starts. It has written no log yet, hence the false.
    for (const std::string& name : {std::string("PANEL.inc"), std::string("var.inc"), log_name})
        if (m_out.kind(name) == platform::EntryKind::link)
            return ReportLink(m_out.path_of(name)), Finish(Outcome::Translation, false);
    // From here on the translator has run, and its log is copied whether the run succeeds or
    // fails.
    if (translator::TranslateLocationFile(t) != translator::kOk) return Finish(Outcome::Translation, true);

    const struct {
        const char* folder;
        Outcome failure;
    } folders[] = {{"src", Outcome::SrcCopy}, {"include", Outcome::IncludeCopy}, {"obj", Outcome::ObjCopy}};
    // The folders are taken in turn and the first failure ends the run: if src fails, include and
    // obj are not touched.
    for (const auto& f : folders)
        if (!CopyFolderFiles(join(a.board_folder, f.folder), f.folder)) {
            m_log.Append(join(a.board_folder, f.folder));
            return Finish(f.failure, true);
        }
    // The project file takes the location's name, so for chain.loc base.prj becomes chain.prj;
    // lk.dr keeps its own.
    if (!CopyIn(join(a.board_folder, "base.prj"), a.location_name + ".prj")) return Finish(Outcome::ProjectCopy, true);
    if (!CopyIn(join(a.board_folder, "lk.dr"), "lk.dr")) return Finish(Outcome::DirectiveCopy, true);
    ProjectRequest request;
    // The generated files name both folders, so they hold wherever the project is built from.
    request.output_folder = absolute_folder(a.output_folder);
    request.work_folder = absolute_folder(a.work_folder);
    request.name = a.location_name;
    request.device = board.device;
    request.device_text = board.device_text;
    request.compiler_version = version;
    ConfigValues& c = request.config;
    c.ims = board.ims;
    c.ixs = board.ixs;
    c.pin = board.pin;
    c.address = NetworkSetting("IPAddress");
    c.mask = NetworkSetting("IPMask");
    c.clock = a.clock;
    c.ports = ports;
    c.pull_ups = board.pull_ups;
    // The request is moved from here and must not be read afterwards.
    const bool generated = GenerateCProject(std::move(request), m_log);
    return Finish(generated ? Outcome::Success : Outcome::Generation, true);
}

// An empty result makes Compile stop with NoProgramFolder. It is returned when the program's
// folder is "./" or has no slash in it; otherwise trailing slashes are dropped, /opt/panel/
// becoming /opt/panel.
std::string program_folder() {
    std::string dir = platform::program_dir();
    if (dir == "./" || dir.find('/') == std::string::npos) return {};
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

} // namespace

bool UserLanguageIsJapanese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // The first variable with a value decides, even against Japanese: LC_ALL=en_US with
        // LANG=ja_JP gives false. An empty variable is passed over.
        if (v && *v) return std::string_view(v).starts_with("ja");
    }
    return false;
}

int CompilePanel(const std::vector<std::string>& argv) {
    const std::string version = FindCompilerVersion();
    std::fputs(kBanner, stderr);
    // Skips the program name; the test for an empty argv keeps the start from passing the end.
    ParsedArgs parsed = ParseArguments(std::vector<std::string>(argv.begin() + (argv.empty() ? 0 : 1), argv.end()));
    if (parsed.outcome == ArgOutcome::Refused) std::fprintf(stderr, "%s\n", parsed.message.c_str());
    // A command line missing an argument is no success either.
    if (parsed.outcome != ArgOutcome::Ready) return std::fputs(kUsageText, stderr), 2;
    parsed.args.program_folder = program_folder();
    // The locale counts only when the command line chose no language. `parsed` has to stay alive
    // as long as `run`, which refers to its args.
    Run run(parsed.args, parsed.japanese.value_or(UserLanguageIsJapanese()));
    // The files this run reads are noted for this run alone.
    platform::forget_run_files();
    const int code = run.Compile(version);
    platform::forget_run_files();
    return code;
}

} // namespace q3v::panel::cc
