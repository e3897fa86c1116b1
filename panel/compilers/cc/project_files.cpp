/*
 * Generates the texts of a buildable project from one ProjectValues and writes them into the
 * output folder. The text functions only build strings; WriteProjectFiles calls them in turn and
 * stops at the first failure. The build is described three times, in the build script, the
 * makefile and BuildCommands, and all three refer to the same .pcc, .plk and .poc parameter files,
 * so a changed name or step has to be changed in each. Quoting depends on the reader: ShellWord
 * for scripts, make_text for make, recipe_word for both, and in_quotes for parameter files.
 */
#include "panel/compilers/cc/project_files.h"

#include "panel/compilers/cc/path_tools.h"
#include "panel/compilers/cc/profile_entry.h"
#include "panel/compilers/cc/write_line.h"
#include "platform/nofollow_folder.h"

#include <algorithm>
#include <cerrno>
#include <sstream>

namespace q3v::panel::cc {
namespace {

// Lines ending in CR LF, through WriteLine.
class Lines {
  public:
    Lines& operator<<(std::string_view line) {
        WriteLine(m_out, line);
        return *this;
    }
    std::string str() const { return m_out.str(); }

  private:
    std::ostringstream m_out;
};

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// An absolute path, as the work folder is absolute, so it still holds after the build script has
// changed folder.
std::string error_log(const ProjectValues& v) { return v.work_folder + "/" + v.name + ".err"; }

// The redirection and the early end every step of the scripts has.
std::string script_step(const std::string& command, const ProjectValues& v) {
    // Output is appended, so the log collects every step. A bare exit passes on the status of the
    // command that failed.
    return command + " >> " + ShellWord(error_log(v)) + " 2>&1 || exit\n";
}

// The tool folder comes first, so its programs win over others of the same name. $PATH stays
// outside the single quotes because the shell must expand it when the script runs.
std::string path_line(const ProjectValues& v) { return "PATH=" + ShellWord(v.tools.programs) + ":\"$PATH\"\n"; }

std::string library_list(const ProjectValues& v) {
    std::string list;
    // Libraries a and b give "obj/a.LIB,obj/b.LIB"; an empty list gives an empty text.
    for (const auto& l : v.libraries) list += (list.empty() ? "obj/" : ",obj/") + l + ".LIB";
    return list;
}

std::string device_option(const ProjectValues& v) { return "-y" + in_quotes(v.tools.device); }

// A text of a rule or a variable of the makefile: make reads "$$" as one "$".
std::string make_text(std::string_view text) {
    std::string r;
    for (const char c : text) r += c == '$' ? "$$" : std::string(1, c);
    return r;
}

// A word of a recipe line, which the shell reads after make: quoted when the shell would
// read a character of it.
std::string recipe_word(std::string_view word) {
    // Bytes with the top bit set count as plain, so a name in UTF-8 letters is not quoted for them
    // alone.
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c & 0x80) ||
               std::string_view("_./%+,:=@-").find(c) != std::string_view::npos;
    };
    // Shell quoting comes first and the doubling of "$" last, the reverse of the order in which
    // they are read. For -fa$b.plk the makefile holds '-fa$$b.plk' in single quotes; make turns $$
    // into $, and the shell then removes the quotes.
    return make_text(std::all_of(word.begin(), word.end(), plain) ? std::string(word) : ShellWord(word));
}

bool write_file(const platform::NoFollowFolder& out, const std::string& name, const std::string& text,
                const ProjectLog& log) {
    if (out.write(name, text)) return true;
    // errno is tested right after the failed write, before another call can change it. ELOOP marks
    // a symbolic link at the path, which gets its own report.
    if (errno == ELOOP) ReportLinkInTheWay(log, out.path_of(name));
    else log("  (Cannot write " + out.path_of(name) + ")");
    return false;
}

} // namespace

std::vector<ProfileEntry> ProjectEntries(const ProjectValues& v) {
    const std::string lmf = "./" + v.name + ".lmf", hex = "./" + v.name + ".hex";
    // No separator is added, so tools.library must bring its own trailing '/'; output_folder has
    // none and gets one below.
    const std::string startup = v.tools.library + "s0l.rel";
    std::vector<ProfileEntry> e = {
        {"VorazorOvazeri", "Path", v.output_folder + "/"},
        {"VorazorOvazeri", "Title", v.name},
        {"VorazorOvazeri", "Device", v.device_text},
        {"VorazorOvazeri", "Target", lmf},
        {"Options.CCQ3V0 0", "Startup", startup},
        {"Options.CCQ3V0 1", "Startup", startup},
        {"Options.OCQ3V0 0", "O0", hex},
        {"Options.OCQ3V0 1", "O0", hex},
        {"Options.LKQ3V0 0", "O0", lmf},
        {"Options.LKQ3V0 1", "O0", lmf},
    };
    // Without libraries no B0 entry is made and a B0 already in the project text stays. Passing
    // the empty list on would remove the key instead.
    if (const std::string libs = library_list(v); !libs.empty()) {
        e.push_back({"Options.LKQ3V0 0", "B0", libs});
        e.push_back({"Options.LKQ3V0 1", "B0", libs});
    }
    e.push_back({"Options.LKQ3V0 0", "OFILE", lmf});
    e.push_back({"Options.LKQ3V0 1", "OFILE", lmf});
    for (std::size_t i = 0; i < v.sources.size(); ++i)
        e.push_back({"SrcFile", "Source" + std::to_string(i + 1), "src/" + v.sources[i] + ".c"});
    // Sources count from 1 but headers from 9: the first header becomes Include9, the second
    // Include10.
    for (std::size_t i = 0; i < v.headers.size(); ++i)
        e.push_back({"IncFile", "Include" + std::to_string(i + 9), "include/" + v.headers[i] + ".h"});
    return e;
}

std::string WorkspaceText(const ProjectValues& v) {
    Lines l;
    l << "[System]" << "System1=" + v.name << "[" + v.name + "]" << "Project1=" + v.name + ".prj";
    return l.str();
}

std::string MakeScriptText(const ProjectValues& v) {
    // The file names are relative and there is no cd, so this script has to be started in the
    // output folder. make is the last command, so its status is the script's.
    return path_line(v) + "make -f " + ShellWord(v.name + ".mak") + " " + ShellWord(v.name + ".hex") + " >> " +
           ShellWord(error_log(v)) + " 2>&1\n";
}

std::string BuildScriptText(const ProjectValues& v) {
    std::string s = path_line(v);
    s += "cd " + ShellWord(v.output_folder) + " || exit\n";
    // Old results go first, so a build that ends early leaves no earlier .lmf or .hex behind. The
    // pattern is left unquoted for the shell to expand, and -f keeps rm quiet when nothing is
    // there.
    s += "rm -f obj/*.rel " + ShellWord(v.name + ".lmf") + " " + ShellWord(v.name + ".hex") + "\n";
    // Every compile comes before the link, and the link before the conversion, since each step
    // reads what the one before it made.
    for (const auto& m : v.sources) s += script_step("ccq3v0 -f" + ShellWord(m + ".pcc"), v);
    s += "\n" + script_step("lkq3v0 -f" + ShellWord(v.name + ".plk"), v);
    s += "\n" + script_step("ocq3v0 -f" + ShellWord(v.name + ".poc"), v);
    return s;
}

std::string MakefileText(const ProjectValues& v) {
    Lines l;
    l << "TITLE = " + make_text(v.name) << "INC = include" << "SRC = src" << "OBJ = obj" << "\r\n";
    l << "CC = ccq3v0" << "ST = stq3v0" << "RA = raq3v0" << "LK = lkq3v0" << "OC = ocq3v0" << "LCNV = lcnvq3v0"
      << "\r\n";
    std::string objects;
    // The backslash is put in front of each later object, not after each one, so the last line has
    // no continuation. Modules a and b give two lines, and only the first ends in a backslash.
    for (const auto& m : v.sources) objects += (objects.empty() ? "\t$(OBJ)/" : "\t\\\r\n\t$(OBJ)/") + m + ".rel";
    l << "OBJS = \\" << objects << "\r\n";
    const std::string lmf = make_text(v.name + ".lmf"), hex = make_text(v.name + ".hex");
    // The first rule of the makefile, so make without a target builds the .hex file; from there
    // the dependencies lead to the .lmf file and then to the objects.
    l << "GOAL : " + hex << "\r\n";
    for (const auto& m : v.sources) l << "$(OBJ)/" + m + ".rel : $(SRC)/" + m + ".c" << "\t$(CC) -f" + m + ".pcc";
    // Targets and prerequisites are read by make alone and use make_text; the recipe also passes
    // through the shell and needs recipe_word.
    l << lmf + " : $(OBJS)" << "\t$(LK) " + recipe_word("-f" + v.name + ".plk") << "\r\n";
    l << hex + " : " + lmf << "\t$(OC) " + recipe_word("-f" + v.name + ".poc");
    return l.str();
}

std::string CompilerParameterText(const ProjectValues& v, const std::string& module) {
    Lines l;
    // The compiler reads this file itself, so values stand in double quotes and not as shell
    // words. "./include", "./obj/" and "src/" are relative and count on the compiler running in
    // the output folder.
    l << "-c" + v.device << device_option(v) << "-i" + in_quotes(v.tools.include)
      << "-i" + in_quotes(v.tools.include) + "," + in_quotes("./include") << "-o" + in_quotes("./obj/") << "-ng" << "-zp"
      << "src/" + module + ".c";
    return l.str();
}

std::string LinkerParameterText(const ProjectValues& v) {
    Lines l;
    l << device_option(v) << "-o" + in_quotes(v.name + ".lmf") << in_quotes(v.tools.library + "s0l.rel") << "\r\n"
      << "-ng" << "-p" + in_quotes(v.name);
    // The project's own libraries are listed ahead of the two from the tool folder.
    for (const auto& lib : v.libraries) l << "-b" + in_quotes("obj/" + lib + ".LIB");
    l << "-b" + in_quotes(v.tools.library + "cl0.lib") << "-b" + in_quotes(v.tools.library + "cl0f.lib")
      << "-d" + in_quotes("./lk.dr") << "-sSTK";
    for (const auto& m : v.sources) l << "obj/" + m + ".rel";
    return l.str();
}

std::string ConverterParameterText(const ProjectValues& v) {
    Lines l;
    l << device_option(v) << in_quotes(v.name + ".lmf");
    return l.str();
}

std::vector<std::vector<std::string>> BuildCommands(const ProjectValues& v) {
    std::vector<std::vector<std::string>> commands;
    // Each element reaches the tool as one argument without a shell, so a name with a blank needs
    // no quoting here.
    for (const auto& m : v.sources) commands.push_back({"ccq3v0", "-f" + m + ".pcc"});
    commands.push_back({"lkq3v0", "-f" + v.name + ".plk"});
    commands.push_back({"ocq3v0", "-f" + v.name + ".poc"});
    return commands;
}

bool WriteProjectFiles(const ProjectValues& v, const ProjectLog& log) {
    platform::NoFollowFolder out;
    // The comma expression logs first and then yields false as the return value; the same form is
    // used below.
    if (!out.open(v.output_folder)) return log("  (Cannot write " + v.output_folder + ")"), false;
    if (!write_file(out, v.name + ".prw", WorkspaceText(v), log)) return false;
    // The project file is the board's copy with the entries set, written whole.
    const std::string prj = v.name + ".prj";
    // Checked before the read, so that a link is reported as such and not by the general message
    // below.
    if (out.kind(prj) == platform::EntryKind::link) return ReportLinkInTheWay(log, out.path_of(prj)), false;
    const auto copy = out.read(prj);
    // A copy that cannot be read and an entry that cannot stand in the file both end as nullopt
    // and share one message. Nothing has been written to the project file by then, so the board's
    // copy is still intact.
    const auto text = copy ? ProfileTextWithEntries(*copy, ProjectEntries(v)) : std::nullopt;
    if (!text) return log("  (Cannot write " + out.path_of(prj) + ")"), false;
    if (!write_file(out, prj, *text, log)) return false;
    if (!write_file(out, "make.sh", MakeScriptText(v), log)) return false;
    if (!write_file(out, "makeprj.sh", BuildScriptText(v), log)) return false;
    if (!write_file(out, v.name + ".mak", MakefileText(v), log)) return false;
    for (const auto& m : v.sources)
        if (!write_file(out, m + ".pcc", CompilerParameterText(v, m), log)) return false;
    // The && stops after a failed .plk, so the .poc file is not attempted.
    return write_file(out, v.name + ".plk", LinkerParameterText(v), log) &&
           write_file(out, v.name + ".poc", ConverterParameterText(v), log);
}

} // namespace q3v::panel::cc
