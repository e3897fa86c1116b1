/*
 * Converts var.inc and PANEL.inc into C text, appends it to the board's panel.c, config.h and
 * panel.h, then has the project files written and the build run. One LineConverter sees the macro
 * code once per section and gathers usage counts on the way, while the process section also sets
 * pull-up bits. Both go into the request's ConfigValues, so config.h's text has to wait until
 * panel.c's is complete.
 */
#include "panel/compilers/cc/c_project.h"

#include "panel/compilers/board/board_reader.h"
#include "panel/compilers/cc/build_run.h"
#include "panel/compilers/cc/fields.h"
#include "panel/compilers/cc/path_tools.h"
#include "panel/compilers/cc/project_files.h"
#include "panel/compilers/cc/tool_registry.h"
#include "panel/compilers/cc/write_line.h"
#include "panel/compilers/translator/text_format.h"
#include "platform/codepage.h"
#include "platform/nofollow_folder.h"
#include "platform/text_reader.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

namespace q3v::panel::cc {
namespace {

std::string_view trim_front(std::string_view s) {
    const auto start = s.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view{} : s.substr(start);
}

// False at a line of no known kind, which is kept in `unknown`.
bool write_declarations(std::ostream& out, std::string_view var_inc, std::string& unknown) {
    WriteLine(out, "/*--- Variable declaration ---*/");
    platform::TextReader reader(var_inc);
    std::string_view raw;
    while (reader.next_line(raw)) {
        std::string_view line = trim_front(raw);
        if (line.empty() || line[0] == ';') continue;
        line = line.substr(0, line.find(';'));
        if (line.starts_with("P_")) continue;
        // FBT has to be tested before F, or FBT00 would be declared as a cell flag. Names have
        // fixed lengths: four characters for I_01, five for F0102.
        if (line.starts_with("I_")) WriteLine(out, "\tUCHAR " + std::string(line.substr(0, 4)) + ";");
        else if (line.starts_with("FBT")) continue;
        else if (line.starts_with("F")) WriteLine(out, "\tUCHAR " + std::string(line.substr(0, 5)) + " = 0;");
        else if (line.starts_with("W") || line.starts_with("BT")) continue;
        else return unknown = line, false;
    }
    return true;
}

bool is_lcd(std::string_view macro) { return macro == "LCD" || macro == "LCD2"; }

// The macro code read once for a section; "LCD" texts are checked on the first reading.
bool write_section(std::ostream& out, CodeSection section, std::string_view panel_inc, LineConverter& converter,
                   std::vector<std::string>& pull_ups, std::string& bad_text) {
    platform::TextReader reader(panel_inc);
    std::string_view raw;
    while (reader.next_line(raw)) {
        const auto line = PrepareMacroLine(raw);
        if (!line) continue;
        const std::string macro = FirstToken(*line);
        // Tested in the section that runs first and before Convert sees the line, so a bad text
        // ends the work early.
        if (section == SECT_DECL && is_lcd(macro) && !platform::cp932_to_utf8(*line)) {
            bad_text = *line;
            return false;
        }
        WriteLine(out, converter.Convert(section, *line));
        // All sections read the same lines, so one of them is enough to collect the pull-ups.
        if (section == SECT_PROC) ApplyPullUp(*line, pull_ups);
    }
    return true;
}

// Appends to a file the board supplied, writing the whole file anew under a temporary name;
// a missing file is not created, a symbolic link in its place is refused.
bool append_file(const platform::NoFollowFolder& folder, const std::string& name, const std::string& text,
                 const LogLine& log) {
    // A file that cannot be read falls through to the messages below, which need errno as the
    // failed call left it.
    auto old = folder.read(name);
    if (old && folder.write(name, *old + text)) return true;
    if (errno == ELOOP) ReportLinkInTheWay(log, folder.path_of(name));
    else log("  (Cannot write " + folder.path_of(name) + ")");
    return false;
}

// A folder of the output folder; a link in its place is refused.
bool open_folder(platform::NoFollowFolder& folder, const platform::NoFollowFolder& out, const char* name,
                 const LogLine& log) {
    if (folder.open_in(out, name, false)) return true;
    if (errno == ELOOP) ReportLinkInTheWay(log, out.path_of(name));
    else log("  (Cannot write " + out.path_of(name) + ")");
    return false;
}

} // namespace

// The pin is the third field after the macro name. "DGIN 0 1 P3.2,PU1,I_01" loses DGIN, then "0"
// and "1", leaving P3.2 up to the comma: port 3, bit 2, so entry 3 goes from "0" to "4".
void ApplyPullUp(std::string_view text, std::vector<std::string>& pull_ups) {
    const std::string macro = FirstToken(text);
    if ((macro != "DGIN" && macro != "DGOUT") || text.find("PU1") == std::string_view::npos) return;
    std::string line(text);
    ReplaceAll(line, "DGIN", "");
    ReplaceAll(line, "DGOUT", "");
    std::string_view rest = trim_front(line);
    for (int i = 0; i < 2; ++i) {
        const auto blank = rest.find(' ');
        // Without the npos test, blank + 1 would wrap to 0 and keep the whole text.
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    }
    std::string_view pin = rest.substr(0, rest.find(','));
    // remove_prefix on an empty view is undefined.
    if (!pin.empty()) pin.remove_prefix(1);
    const auto dot = pin.find('.');
    const int port = board::leading_int(pin.substr(0, dot));
    const int bit = dot == std::string_view::npos ? 0 : board::leading_int(pin.substr(dot + 1));
    // The sign is tested before the cast, which would make a negative port a huge index.
    if (port < 0 || std::size_t(port) >= pull_ups.size() || pull_ups[std::size_t(port)].empty()) return;
    // Keeps 1 << bit a positive int; P0.40 is ignored.
    if (bit < 0 || bit > 30) return;
    // ORed, so pins of one port add up: "4" from P3.2 becomes "5" with P3.0.
    pull_ups[std::size_t(port)] = translator::format("%d", board::leading_int(pull_ups[std::size_t(port)]) | (1 << bit));
}

PanelCode GeneratePanelCode(std::string_view var_inc, std::string_view panel_inc, LineConverter& converter,
                            std::vector<std::string>& pull_ups) {
    PanelCode code;
    std::ostringstream decl;
    // An unknown line does not return yet: the SECT_DECL texts still have to complete the first
    // stage.
    code.declarations_ok = write_declarations(decl, var_inc, code.unknown_line);
    WriteLine(decl, "\r\n");
    if (!write_section(decl, SECT_DECL, panel_inc, converter, pull_ups, code.bad_text)) return code;
    WriteLine(decl, "/*----------------------------*/");
    code.declarations = decl.str();
    // SECT_PROC is not reached then, so pull_ups stays as it was passed in.
    if (!code.declarations_ok) return code;

    std::ostringstream fn;
    // The result can be dropped: write_section fails only for SECT_DECL, which is already done.
    const auto section = [&](CodeSection s) { write_section(fn, s, panel_inc, converter, pull_ups, code.bad_text); };
    WriteLine(fn, "\r\nvoid panel_init0()\r\n{");
    section(SECT_DECLARE);
    WriteLine(fn, "\r\n");
    section(SECT_INIT0);
    WriteLine(fn, "}\r\n");
    WriteLine(fn, "void panel(void)\r\n{");
    section(SECT_INIT);
    WriteLine(fn, "\r\n");
    section(SECT_PROC);
    WriteLine(fn, "}");
    code.functions = fn.str();
    return code;
}

bool GenerateCSources(ProjectRequest& request, const LogLine& log, ProjectModules* lists) {
    platform::NoFollowFolder out, src, include;
    if (!out.open(request.output_folder)) return log("  (Cannot read " + request.output_folder + ")"), false;
    std::optional<std::string> inputs[2];
    const char* input_names[] = {"var.inc", "PANEL.inc"};
    for (int i = 0; i < 2; ++i) {
        // Both inputs are read before the first write, so a missing one leaves the board's files
        // untouched.
        inputs[i] = out.read(input_names[i]);
        if (!inputs[i]) return log("  (Cannot read " + out.path_of(input_names[i]) + ")"), false;
    }
    const std::string& var_inc = *inputs[0];
    const std::string& panel_inc = *inputs[1];

    LineConverter converter;
    // A reference, so the pull-ups, counts and kinds found below reach ConfigAppendix and the
    // caller.
    ConfigValues& config = request.config;
    const PanelCode code = GeneratePanelCode(var_inc, panel_inc, converter, config.pull_ups);
    if (!code.bad_text.empty()) return log("  (No CP932 form: " + code.bad_text + ")"), false;
    // Both parts in one write: panel.c never holds the declarations without the functions.
    if (!open_folder(src, out, "src", log) ||
        !append_file(src, "panel.c", code.declarations + (code.declarations_ok ? code.functions : ""), log))
        return false;
    if (!code.declarations_ok)
        return log("  (Unknown line in " + out.path_of("var.inc") + ": " + code.unknown_line + ")"), false;

    config.usage = converter.Usage();
    config.used_kinds = converter.UsedKinds();
    ModuleLists modules;
    // The order matters: ConfigAppendix adds the kinds' modules to modules, and
    // PanelHeaderAppendix writes include lines from them.
    if (!open_folder(include, out, "include", log) ||
        !append_file(include, "config.h", ConfigAppendix(config, modules), log) ||
        !append_file(include, "panel.h", PanelHeaderAppendix(modules, config.usage), log))
        return false;
    // Filled only when all three files were written.
    if (lists) {
        lists->sources = ModuleLists::SourceModules();
        lists->headers = modules.HeaderModules(config.usage);
        lists->libraries = ModuleLists::LibraryModules(config.usage);
    }
    return true;
}

// Takes its own copy of the request, since GenerateCSources fills in the config. A failure before
// the build returns at once and skips the removal.
bool GenerateCProject(ProjectRequest request, const ErrorLog& log) {
    ProjectValues project;
    project.tools = SetupToolFolders(request.compiler_version);
    const LogLine log_line = [&](const std::string& line) { log.Append(line); };
    ProjectModules modules;
    if (!GenerateCSources(request, log_line, &modules)) return false;
    project.name = request.name;
    project.output_folder = request.output_folder;
    project.work_folder = request.work_folder;
    project.device = request.device;
    project.device_text = request.device_text;
    project.sources = std::move(modules.sources);
    project.headers = std::move(modules.headers);
    project.libraries = std::move(modules.libraries);
    if (!WriteProjectFiles(project, log_line)) return false;
    // Kept until the end so that the intermediate files go after a failed build too.
    const bool built = RunBuild(project, log).built;
    RemoveIntermediateFiles(project.output_folder);
    return built;
}

} // namespace q3v::panel::cc
