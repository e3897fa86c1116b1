/*
 * Runs one compilation from the command line to the translator's exit code. CompilePanel brackets
 * the run by forgetting the noted input files, and compile does the steps, ending at the first one
 * that fails with a message on standard error, except for command-line errors, which only return
 * their code. The order of the steps matters, because clearing, copying the templates and
 * appending to CONF.inc all touch the same names in the output folder. File work there goes
 * through one NoFollowFolder, and a symbolic link in the place of a file to be written ends the
 * run.
 */
#include "panel/compilers/asm/panelasm_app.h"

#include "panel/compilers/translator/translate.h"
#include "panel/compilers/board/board_reader.h"
#include "platform/nofollow_folder.h"
#include "platform/run_files.h"

#include <cerrno>
#include <cstdio>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace q3v::panel::asmroute {
namespace fs = std::filesystem;

// The first argument is the program name and the second is taken as the location file whatever it
// looks like. Unknown switches are skipped, and when a switch is repeated the later one wins.
std::optional<AsmCompileArgs> ParseArguments(const std::vector<std::string>& args) {
    if (args.size() < 2) return std::nullopt;
    AsmCompileArgs a;
    a.location = args[1];
    bool have_output = false, have_board = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& s = args[i];
        const bool takes_value = s == "-o" || s == "-w" || s == "-t" || s == "-x" || s == "-y";
        // Checked before any branch steps `i`, so args[++i] below stays inside the list.
        if (takes_value && i + 1 >= args.size()) return std::nullopt;
        if (s == "-o") a.output_folder = args[++i], have_output = true;
        else if (s == "-w") a.work_folder = args[++i];
        else if (s == "-t") a.board_folder = args[++i], have_board = true;
        else if (s == "-x") {
            // Text without leading digits reads as 0, so "-x cols" is refused just like "-x 0".
            // Leaving "-x" out is accepted and keeps 0 columns, and rows are not checked at all.
            a.columns = board::leading_int(args[++i]);
            if (a.columns == 0) return std::nullopt;
        } else if (s == "-y") a.rows = board::leading_int(args[++i]);
        else if (s == "-c1") a.clock = ClockSource::Ring;
        else if (s == "-c2") a.clock = ClockSource::External;
        else if (s == "-c3") a.clock = ClockSource::Crystal;
        else if (s == "-eng") a.japanese = false;
        else if (s == "-jpn") a.japanese = true;
    }
    // An empty folder would put every path at the root of the file system.
    if (!have_output || !have_board || a.output_folder.empty() || a.board_folder.empty()) return std::nullopt;
    return a;
}

bool user_language_is_japanese() {
    for (const char* name : {"LC_ALL", "LANG"}) {
        const char* v = std::getenv(name);
        // The first variable that is set and not empty decides alone: LC_ALL=C with LANG=ja_JP
        // gives false.
        if (v && *v) return std::string_view(v).starts_with("ja");
    }
    return false;
}

std::string location_name(const std::string& path) {
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Starts at the last position where four characters fit and goes down, so the last ".loc" is
    // found first: "a.loc.loc" is cut at 5 and gives "a.loc". Names shorter than four characters
    // skip the loop. Whatever follows the match is dropped as well.
    for (std::size_t i = name.size() >= 4 ? name.size() - 4 + 1 : 0; i-- > 0;) {
        std::string part = name.substr(i, 4);
        // Setting bit 20H lowers ASCII letters and leaves the dot, 2EH, as it is.
        for (char& c : part) c = char(c | 0x20);
        if (part == ".loc") return name.substr(0, i);
    }
    return name;
}

namespace {

std::string join(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool matches(const std::string& name, bool base) {
    // The length test spares a file named just ".inc". Both patterns are case-sensitive.
    return base ? name.starts_with("BASE.") : name.size() > 4 && name.ends_with(".inc");
}

// Old results go first: the regular files "BASE.*", then "*.inc"; folders, symbolic links
// and the run's own location file stay.
void clear_results(const platform::NoFollowFolder& out) {
    for (bool base : {true, false})
        for (const std::string& name : out.names())
            if (matches(name, base)) out.remove_file(name);
}

// The message of a link refused at the path.
void report_link(const std::string& path) {
    std::fprintf(stderr, "panelasm: %s\n", platform::link_in_the_way(path).c_str());
}

// A copy into the output folder; false at a symbolic link in the way, after its message,
// and with `copied` false when the copy failed otherwise.
bool copy_in(const platform::NoFollowFolder& out, const std::string& from, const std::string& name,
             bool& copied) {
    copied = out.copy_in(from, name);
    // errno means something only after a failed copy and before the next library call, hence the
    // test on `copied` first. ELOOP is how a refused symbolic link shows itself.
    if (copied || errno != ELOOP) return true;
    report_link(out.path_of(name));
    return false;
}

int compile(const std::vector<std::string>& args) {
    const auto a = ParseArguments(args);
    if (!a) return kCommandLineError;
    // "-jpn" or "-eng" wins over the locale.
    const bool japanese = a->japanese.value_or(user_language_is_japanese());
    const std::string& out_path = a->output_folder;
    // Clearing old results in the board folder itself would delete the board's templates.
    std::error_code ec;
    // Compares the folders themselves, not their spelling, so "b" and "./b" count as the same. An
    // error here, such as a missing folder, is ignored, and out.open reports an unusable output
    // folder next.
    if (fs::equivalent(out_path, a->board_folder, ec)) return kCommandLineError;
    platform::NoFollowFolder out;
    if (!out.open(out_path)) {
        std::fprintf(stderr, "panelasm: output folder %s: %s\n", out_path.c_str(), std::strerror(errno));
        return 1;
    }
    // Noted before the first removal. clear_results picks files by name alone and makes no
    // exception of its own for a design called BASE.loc.
    platform::note_input(a->location);
    out.remove_stale_temporaries();
    bool copied = false;
    if (!copy_in(out, a->location, location_name(a->location) + ".loc", copied)) return 1;
    if (!copied) {
        std::fprintf(stderr, "panelasm: location file %s: %s\n", a->location.c_str(), std::strerror(errno));
        return 1;
    }
    // Comes after the location file was copied, so an unreadable design leaves the old results in
    // place, and before the templates, because BASE.asm, CONF.inc and MAC.inc match the very
    // patterns that are cleared.
    clear_results(out);
    // A missing template simply stays missing; a link in a template's place ends the run.
    for (const char* t : {"BASE.asm", "CONF.inc", "MAC.inc"})
        if (!copy_in(out, join(a->board_folder, t), t, copied)) return 1;
    board::AsmBoardValues board;
    if (std::string why; !board::ReadBoardXml(a->board_folder, japanese, board, &why)) {
        std::fprintf(stderr, "panelasm: %s: %s\n", board::board_file(a->board_folder, japanese).c_str(), why.c_str());
        return 1;
    }
    // Needs the template copied above, since the set-up is appended to CONF.inc only when that
    // file exists. The peripheral clock it returns goes to the translator below.
    const ConfResult conf = WriteConfInclude(board, a->location, out.path_of("CONF.inc"), a->clock);
    if (!conf.ok) {
        std::fprintf(stderr, "panelasm: %s: %s\n",
                     (conf.file.empty() ? board::board_file(a->board_folder, japanese) : conf.file).c_str(),
                     conf.why.c_str());
        return 1;
    }
    translator::TranslateRequest t;
    // The translator reads the design from the path the user gave, not from the copy in the output
    // folder.
    t.location = a->location;
    t.macro_code = out.path_of("PANEL.inc");
    t.init_code = out.path_of("PANEL_init.inc");
    t.columns = a->columns;
    t.rows = a->rows;
    t.japanese = japanese;
    t.route = translator::Route::Assembler;
    t.peripheral_clock = conf.peripheral_clock;
    // Only the file name of the log is kept, because the check below looks names up in the output
    // folder.
    const std::string log_name = fs::path(translator::log_path(t.location, t.macro_code)).filename().string();
    // Checked before the translator starts, so a link under one of these names ends the run with
    // kWriteError before anything is translated.
    for (const std::string& name : {std::string("PANEL.inc"), std::string("PANEL_init.inc"), std::string("var.inc"),
                                    log_name})
        if (out.kind(name) == platform::EntryKind::link) return report_link(out.path_of(name)), translator::kWriteError;
    return translator::TranslateLocationFile(t);
}

} // namespace

int CompilePanel(const std::vector<std::string>& args) {
    // The files this run reads are noted for this run alone.
    platform::forget_run_files();
    // The result is held so that the notes are dropped on every return path of compile, which
    // matters when one process runs several compilations, as tests do.
    const int code = compile(args);
    platform::forget_run_files();
    return code;
}

} // namespace q3v::panel::asmroute
