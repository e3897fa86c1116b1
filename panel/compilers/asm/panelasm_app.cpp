#include "panel/compilers/asm/panelasm_app.h"

#include "panel/compilers/translator/translate.h"
#include "panel/compilers/board/board_reader.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace q3v::panel::asmroute {
namespace fs = std::filesystem;

std::optional<AsmCompileArgs> ParseArguments(const std::vector<std::string>& args) {
    if (args.size() < 2) return std::nullopt;
    AsmCompileArgs a;
    a.location = args[1];
    bool have_output = false, have_board = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& s = args[i];
        const bool takes_value = s == "-o" || s == "-w" || s == "-t" || s == "-x" || s == "-y";
        if (takes_value && i + 1 >= args.size()) return std::nullopt;
        if (s == "-o") a.output_folder = args[++i], have_output = true;
        else if (s == "-w") a.work_folder = args[++i];
        else if (s == "-t") a.board_folder = args[++i], have_board = true;
        else if (s == "-x") {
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
        if (v && *v) return std::string_view(v).starts_with("ja");
    }
    return false;
}

std::string location_name(const std::string& path) {
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (std::size_t i = name.size() >= 4 ? name.size() - 4 + 1 : 0; i-- > 0;) {
        std::string part = name.substr(i, 4);
        for (char& c : part) c = char(c | 0x20);
        if (part == ".loc") return name.substr(0, i);
    }
    return name;
}

namespace {

std::string join(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool matches(const std::string& name, bool base) {
    return base ? name.starts_with("BASE.") : name.size() > 4 && name.ends_with(".inc");
}

// Old results go first: "BASE.*", then "*.inc"; folders stay.
void clear_results(const std::string& folder) {
    for (bool base : {true, false}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            std::error_code ignored;
            if (e.is_regular_file(ignored) && matches(e.path().filename().string(), base)) fs::remove(e.path(), ignored);
        }
    }
}

bool copy_replacing(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (fs::equivalent(from, to, ec)) return true;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

} // namespace

int CompilePanel(const std::vector<std::string>& args) {
    const auto a = ParseArguments(args);
    if (!a) return kCommandLineError;
    const bool japanese = a->japanese.value_or(user_language_is_japanese());
    const std::string& out = a->output_folder;
    // Clearing old results in the board folder itself would delete the board's templates.
    std::error_code ec;
    if (fs::equivalent(out, a->board_folder, ec)) return kCommandLineError;
    if (!copy_replacing(a->location, join(out, location_name(a->location) + ".loc"))) return 1;
    clear_results(out);
    for (const char* t : {"BASE.asm", "CONF.inc", "MAC.inc"}) copy_replacing(join(a->board_folder, t), join(out, t));
    board::AsmBoardValues board;
    if (!board::ReadBoardXml(a->board_folder, japanese, board)) return 1;
    const ConfResult conf = WriteConfInclude(board, a->location, join(out, "CONF.inc"), a->clock);
    if (!conf.ok) return 1;
    translator::TranslateRequest t;
    t.location = a->location;
    t.macro_code = join(out, "PANEL.inc");
    t.init_code = join(out, "PANEL_init.inc");
    t.columns = a->columns;
    t.rows = a->rows;
    t.japanese = japanese;
    t.route = translator::Route::Assembler;
    t.peripheral_clock = conf.peripheral_clock;
    return translator::TranslateLocationFile(t);
}

} // namespace q3v::panel::asmroute
