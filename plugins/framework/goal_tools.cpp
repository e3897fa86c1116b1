/*
 * Predicts where a build puts the object and the assembler list of one source, and holds the small
 * file helpers used around that. GoalSourceOf first makes the source path full, then its extension
 * picks the way: an assembler source is resolved directly, while C and structured sources may pass
 * through an assembler step with settings of its own. ToolSet reads the options from the project
 * file, a user's parameter file can override them, and ResolveOutputPath turns the resulting name
 * into a path. When a parameter file cannot be read there is no answer, rather than one built from
 * half the options.
 */
#include "plugins/framework/goal_tools.h"

#include "plugins/framework/option_set_list.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/string_list.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace q3v::plugin {

// An empty file gives an empty vector, while nullopt means that the file could not be read;
// callers report only the second as a failure.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    struct stat st {};
    // Folders are refused here because opening one as a stream can succeed on Linux and fail only
    // at the first read.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return std::nullopt;
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(f, line);) {
        // The stream is binary, so the carriage return of a CR LF line is still there; one is cut,
        // and files with either line end read alike.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    // The loop ends with the fail bit set even at a normal end of file, so only the bad bit tells
    // of a read error.
    if (f.bad())
        return std::nullopt;
    return lines;
}

// Splits the words at line feeds, drops empty ones, and puts the lines of the user's parameter
// file where its "-f" word stood. With the user file "u.txt", the words "-a", "-fu.txt", "-b"
// become "-a", the lines of u.txt passed through line_form, and "-b". The position is kept because
// a later option can override an earlier one.
std::optional<std::vector<std::string>>
WordsWithUserFile(std::string_view words, std::string_view user, std::string_view project_dir,
                  std::string (*line_form)(const std::string&), std::string& failed) {
    // Must be quoted just as in the word list, since the whole word is compared below; a different
    // "-f" word passes through unchanged.
    const std::string user_word = user.empty() ? std::string() : "-f" + QuoteIfBlank(user);
    std::vector<std::string> out;
    for (const std::string& word : SplitString(words, '\n')) {
        if (word.empty()) continue;
        if (user_word.empty() || word != user_word) {
            out.push_back(word);
            continue;
        }
        std::string name;
        FindOptionInLine(word, "-f", name); // without its quotes
        const std::string path = MakeFullPath(project_dir, name);
        const auto lines = ReadTextLines(path);
        if (!lines) {
            // The name as written stands in when no full path could be made, so the caller has
            // something to show.
            failed = path.empty() ? name : path;
            return std::nullopt;
        }
        for (const std::string& l : *lines)
            out.push_back(line_form(l));
    }
    return out;
}

bool HoldsCommentMark(std::string_view name) {
    return name.find_first_of(";#") != std::string_view::npos;
}

// Leaves a file alone that already holds exactly this text, so its modification time does not move
// and nothing that depends on it looks out of date.
bool WriteWholeFile(const std::string& path, std::string_view text) {
    struct stat st {};
    // Comparing the sizes first spares reading a file that cannot match.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<uint64_t>(st.st_size) == text.size()) {
        std::ifstream in(path, std::ios::binary);
        std::string old(text.size(), '\0');
        // Equal bytes are not enough: without write access the code goes on to the open below, so
        // that a read-only file is reported as a failure and not as written.
        if (in.read(old.data(), static_cast<std::streamsize>(old.size())) && old == text &&
            ::access(path.c_str(), W_OK) == 0)
            return true;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a late error such as a full disk shows in the stream state
    // that is returned.
    f.close();
    return static_cast<bool>(f);
}

// Every line gets its CR LF, the last one too; no lines at all make an empty file.
bool WriteCrLfLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return WriteWholeFile(path, text);
}

void RemoveStaleFile(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link is removed and its target stays; a folder
    // is left in place.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
}

namespace {

// Stands for a key that is absent, which TakesAssemblerOptions must tell apart from a key stored
// with an empty value.
constexpr const char* kMissing = "@NoEntry";
constexpr int kAsmSourceForm = 1157; // the compiler's "Outasmsrc": "-a"; else "-sa"

bool EndsWithDotName(std::string_view name) {
    // "name." marks a file without extension; ".", ".." and "x/.." are folders.
    if (name.empty() || name.back() != '.' || name == "." || name == "..")
        return false;
    return !(name.size() >= 3 && name.substr(name.size() - 3) == "/..");
}


// One tool's set of the source: its own when the project file holds one, else the mode's.
class ToolSet {
public:
    ToolSet(const SourceObjectContext& ctx, const char* base, const std::string& source)
        : ctx_(ctx) {
        const std::string section = std::string(base) + ctx.series_word;
        own_name_ = MakeSetName(section, ctx.mode, source);
        mode_name_ = MakeSetName(section, ctx.mode);
        // The presence of a "Version" key decides that the source has a set of its own; the other
        // keys are not looked at.
        per_source_ = ctx.file->Get(own_name_, "Version").has_value();
    }
    bool per_source() const { return per_source_; }
    std::string Get(const char* key) const {
        // The choice of set holds for all keys: one missing in the source's own set is not looked
        // up in the mode's set.
        const auto v = ctx_.file->Get(per_source_ ? own_name_ : mode_name_, key);
        return v ? *v : std::string(kMissing);
    }
    // The compiler's and structured assembler's assembler step takes the assembler's project
    // options unless the set turns them off: on is the value of a set that never stored one.
    bool TakesAssemblerOptions() const {
        // A missing key or "1" means on; other stored values, an empty one included, mean off.
        const std::string v = Get("Outasmoptall");
        return v == kMissing || v == "1";
    }
    // A value that is missing reads as empty.
    std::string Value(const char* key) const {
        const std::string v = Get(key);
        return v == kMissing ? std::string() : v;
    }
    // The last "-o" of the set's user parameter file replaces `name`; false when the file
    // cannot be read.
    bool UserOutput(std::string& name, std::string& failed) const {
        const std::string file = Value("Parameterfile0");
        if (file.empty())
            return true;
        const std::string path = MakeFullPath(ctx_.project_dir, file);
        const auto lines = ReadTextLines(path);
        if (!lines) {
            failed = path.empty() ? file : path;
            return false;
        }
        // Each line that has a "-o" overwrites the one before, and name keeps the set's value when
        // no line has one.
        for (const std::string& line : *lines)
            FindOptionInLine(line, "-o", name);
        return true;
    }

private:
    // Held by reference, so the context and its project file must outlive this object.
    const SourceObjectContext& ctx_;
    std::string own_name_, mode_name_;
    bool per_source_ = false;
};

std::optional<std::string> AssemblerStepObject(const SourceObjectContext& ctx,
                                               const ToolSet& tool, const std::string& asm_source,
                                               bool per_source, std::string& failed) {
    return AssemblerStepObjectPath(ctx, tool.TakesAssemblerOptions(), tool.Value("Outasmopt0"),
                                   asm_source, per_source, failed);
}

// What the compiler's set and parameter file say of its assembler source: whether it writes
// one, its name and the object name the user's file gives. nullopt when that file cannot be read.
struct CompilerAsm {
    bool writes = false;
    std::string name;
    std::string object;
};

// Starts from the set's choice between "-a" and "-sa", then lets the parameter file switch each
// form on or off line by line.
std::optional<CompilerAsm> CompilerAsmForm(const SourceObjectContext& ctx, const ToolSet& cc,
                                           std::string& failed) {
    bool a = false, sa = false;
    std::string a_name, sa_name;
    CompilerAsm out;
    if (cc.Value("Outasmsrcchk") == "1") {
        out.name = cc.Value("Outasmsrccmb0");
        (cc.Value("Outasmsrc") == std::to_string(kAsmSourceForm) ? a : sa) = true;
    }
    out.writes = a || sa;
    if (const std::string file = cc.Value("Parameterfile0"); !file.empty()) {
        const std::string path = MakeFullPath(ctx.project_dir, file);
        const auto lines = ReadTextLines(path);
        if (!lines) {
            failed = path.empty() ? file : path;
            return std::nullopt;
        }
        const auto form = [](const std::string& line, const char* on, const char* off,
                             bool& flag, std::string& name) {
            std::string arg, ignored;
            const int p_on = FindOptionInLine(line, on, arg);
            const int p_off = FindOptionInLine(line, off, ignored);
            if (p_on < 0 && p_off < 0)
                return;
            // The option further along the line wins, and a missing one counts as a negative
            // position: with "-na" alone the flag goes off, with "-a" alone it goes on, and "-a"
            // after "-na" leaves it on.
            flag = p_on > p_off;
            name = flag ? arg : std::string();
        };
        for (const std::string& line : *lines) {
            form(line, "-a", "-na", a, a_name);
            form(line, "-sa", "-nsa", sa, sa_name);
            FindOptionInLine(line, "-o", out.object);
        }
        out.writes = a || sa;
        out.name = a ? a_name : sa_name;
    }
    return out;
}

// Without assembler source the compiler writes the object itself and the name is resolved here;
// otherwise the assembler step decides, working from the name of the generated source.
std::optional<std::string> CObject(const SourceObjectContext& ctx, const std::string& source,
                                   std::string& failed) {
    const ToolSet cc(ctx, "Options.CC", source);
    const auto form = CompilerAsmForm(ctx, cc, failed);
    if (!form)
        return std::nullopt;
    const bool asm_output = form->writes;
    const std::string& asm_name = form->name;
    const std::string& object = form->object;
    const std::string base = OutputBaseName(source);
    const bool per_source = cc.per_source();
    if (!asm_output) {
        // A "-o" in the user's parameter file comes before the object name stored in the set.
        const std::string name = object.empty() ? cc.Value("Outobjectcmb0") : object;
        const std::string full =
            name.empty() ? ctx.project_dir : MakeFullPath(ctx.project_dir, name);
        if (full.empty())
            return std::nullopt;
        // A name from the mode's set serves many sources and so is taken as a folder: for main.c,
        // "out" gives out/main.rel. With a set of its own the source gets that form only if the
        // folder exists.
        if (!per_source || GetPathKind(full) == 2)
            return AppendBackslash(full) + base + ".rel";
        // A final dot asks for a file without extension, so "obj." becomes "obj" and not
        // "obj.rel".
        if (EndsWithDotName(name)) {
            std::string f = full;
            while (!f.empty() && f.back() == '.')
                f.pop_back();
            return f;
        }
        // Only the part after the last separator counts: "v1.2/obj" has no extension and becomes
        // "v1.2/obj.rel". Without a separator npos + 1 wraps to 0 and the whole name is searched.
        if (name.substr(name.find_last_of('/') + 1).find('.') != std::string::npos)
            return full;
        return full + ".rel";
    }
    const std::string asm_source =
        ResolveOutputPath(asm_name, ctx.project_dir, base, ".asm", per_source);
    return AssemblerStepObject(ctx, cc, asm_source, per_source, failed);
}

// The assembler's list words of a set: "-p" with its path or "-np" from "P" and "P0", then
// the lines of its parameter file (comments cut) after one blank each; false when that file
// cannot be read.
bool AssemblerListWords(const SourceObjectContext& ctx, const ToolSet& ra, std::string& words) {
    // Any value of "P" other than "1" or "0", a missing one included, adds no word and leaves the
    // decision to the words that follow.
    const std::string p = ra.Value("P");
    if (p == "1")
        words += "-p" + QuoteIfBlank(ra.Value("P0")) + " ";
    else if (p == "0")
        words += "-np ";
    const std::string file = ra.Value("Parameterfile0");
    if (file.empty())
        return true;
    const auto lines = ReadTextLines(MakeFullPath(ctx.project_dir, file));
    if (!lines)
        return false;
    for (const std::string& line : *lines)
        words += " " + StripComment(line);
    words += " ";
    return true;
}

// The list of the words' last "-p" (its path) unless a later "-np" turns it off; no word at
// all leaves the assembler's own list beside the project.
std::optional<std::string> ListDecision(const SourceObjectContext& ctx, const std::string& words,
                                        std::string_view base, bool per_source) {
    std::string path, ignored;
    const int off = FindOptionInLine(words, "-np", ignored);
    const int on = FindOptionInLine(words, "-p", path);
    // With neither option the empty path makes ResolveOutputPath choose the project folder and the
    // base name.
    if (on < 0 && off < 0)
        path.clear();
    else if (off > on)
        return std::nullopt;
    return ResolveOutputPath(path, ctx.project_dir, base, ".prn", per_source);
}

// The list of an assembler step run on a compiler's or structured assembler's output.
std::optional<std::string> StepList(const SourceObjectContext& ctx, const ToolSet& tool,
                                    std::string_view base) {
    std::string words;
    if (tool.TakesAssemblerOptions()) {
        const ToolSet ra(ctx, "Options.RA", std::string());
        if (!AssemblerListWords(ctx, ra, words))
            return std::nullopt;
    }
    // The tool's own assembler words go last, so that their "-p" or "-np" overrides the one from
    // the assembler's options.
    words += tool.Value("Outasmopt0") + " ";
    return ListDecision(ctx, words, base, tool.per_source());
}

// A source of a goal question made full, with its extension in small letters; nothing without
// a name, a project file or a full path.
struct GoalSource {
    std::string path, ext;
};
std::optional<GoalSource> GoalSourceOf(const SourceObjectContext& ctx, std::string_view name) {
    // The one check for a missing project file: ToolSet and the steps after it use the pointer
    // without asking again.
    if (name.empty() || !ctx.file)
        return std::nullopt;
    GoalSource g{MakeFullPath(ctx.project_dir, name), {}};
    if (g.path.empty())
        return std::nullopt;
    g.ext = LowerAscii(GetFileExt(g.path));
    return g;
}

} // namespace

// Each kind rests on a different device fact: banks, at least one debug record with on-chip
// debugging, or a value named SECURITY_ID. An unknown kind answers false.
bool HasLinkerOptionKind(const DeviceFeatures& device, int kind) {
    switch (kind) {
    case 1:
        return device.HasBanks();
    case 2:
        for (const auto& r : device.debug_records())
            if (r.on_chip_debug())
                return true;
        return false;
    case 3:
        return device.HasNamedValue("SECURITY_ID");
    default:
        return false;
    }
}

FolderRules GoalToolFolderRules(int question_id, int failure_id) {
    FolderRules rules;
    rules.question_id = question_id;
    rules.failure_id = failure_id;
    // With this off, EnsureFolder also creates a last part that has no final separator, so callers
    // must pass a folder and not the path of a file.
    rules.file_in_single_scope = false;
    return rules;
}

// Turns an option's name into an output file. With project "/p", base "main" and ".prn", an empty
// name gives /p/main.prn and an existing folder "out" gives /p/out/main.prn. If "list" does not
// exist, it gives /p/list.prn for a source with its own set and /p/list/main.prn otherwise. An
// empty result means that no full path could be made.
std::string ResolveOutputPath(std::string_view name, std::string_view project_dir,
                              std::string_view base, std::string_view extension,
                              bool per_source) {
    const std::string file = std::string(base) + std::string(extension);
    if (name.empty())
        return AppendBackslash(project_dir) + file;
    std::string full = MakeFullPath(project_dir, name);
    if (full.empty())
        return std::string();
    const bool dot_name = EndsWithDotName(name);
    if (dot_name) {
        // The dot marks a name without extension, so it is put back if the full path came without
        // it.
        if (full.back() != '.')
            full += '.';
    } else if (GetPathKind(full) == 2) {
        return AppendBackslash(full) + file;
    }
    // A final separator marks a folder even if it does not exist yet, so such a name goes on to
    // the folder form below.
    if (per_source && !EndsWithBackslash(name))
        return GetFileExt(full).empty() && !dot_name ? full + std::string(extension) : full;
    return AppendBackslash(full) + file;
}

// Three places can name the object, each overriding the one before: "O0" of the assembler's mode
// set, a "-o" in that set's parameter file, and a "-o" in outasmopt. The first two count only when
// common is set, and then ctx.file must not be null.
std::optional<std::string> AssemblerStepObjectPath(const SourceObjectContext& ctx,
                                                   bool common, std::string_view outasmopt,
                                                   std::string_view asm_source, bool per_source,
                                                   std::string& failed) {
    std::string name;
    if (common) {
        // The assembler's mode set, not a source's own.
        const std::string section = std::string("Options.RA") + ctx.series_word;
        const auto o0 = ctx.file->Get(MakeSetName(section, ctx.mode), "O0");
        name = o0 ? *o0 : std::string();
        const auto pf = ctx.file->Get(MakeSetName(section, ctx.mode), "Parameterfile0");
        if (pf && !pf->empty()) {
            const std::string path = MakeFullPath(ctx.project_dir, *pf);
            const auto lines = ReadTextLines(path);
            if (!lines) {
                failed = path.empty() ? *pf : path;
                return std::nullopt;
            }
            for (const std::string& line : *lines)
                FindOptionInLine(line, "-o", name);
        }
        // The assembler's mode set is shared between sources, so its name is read as a folder even
        // when the calling tool has a set for this source: "obj" gives obj/main.rel.
        per_source = false;
    }
    std::string o;
    // The return value and not the text decides, so a "-o" found without a path still replaces the
    // earlier name with an empty one.
    if (FindOptionInLine(outasmopt, "-o", o) >= 0)
        name = o;
    // The object is named after the assembler source and not the original: if main.c is compiled
    // to gen.asm, the object is gen.rel.
    return ResolveOutputPath(name, ctx.project_dir, OutputBaseName(asm_source), ".rel",
                             per_source);
}

// An empty optional has two meanings: with failed filled in, that parameter file could not be
// read; with failed untouched, the source gives no object path, for instance because its extension
// is not handled. A returned string can still be empty when a name could not be made full.
std::optional<std::string> SourceObjectPath(const SourceObjectContext& ctx,
                                            std::string_view source_name, std::string& failed) {
    const auto goal = GoalSourceOf(ctx, source_name);
    if (!goal)
        return std::nullopt;
    const std::string& source = goal->path;
    const std::string& ext = goal->ext;
    const std::string base = OutputBaseName(source);
    if (ext == ".c")
        return CObject(ctx, source, failed);
    if (ext == ".asm") {
        const ToolSet ra(ctx, "Options.RA", source);
        std::string name = ra.Value("O0");
        if (!ra.UserOutput(name, failed))
            return std::nullopt;
        return ResolveOutputPath(name, ctx.project_dir, base, ".rel", ra.per_source());
    }
    if (ext == ".s") {
        const ToolSet st(ctx, "Options.ST", source);
        std::string name = st.Value("O0");
        if (!st.UserOutput(name, failed))
            return std::nullopt;
        // The structured assembler's "-o" names its assembler source and not the object, so the
        // path found here is only the input of the next step.
        const std::string asm_source =
            ResolveOutputPath(name, ctx.project_dir, base, ".asm", st.per_source());
        return AssemblerStepObject(ctx, st, asm_source, st.per_source(), failed);
    }
    return std::nullopt;
}

} // namespace q3v::plugin

namespace q3v::plugin {

// Gives the path of the assembler list, or nothing when no list is made or a file needed to decide
// could not be read. The object's base name is used for ".s" and ".c", and the source's own for
// ".asm".
std::optional<std::string> SourceListPath(const SourceObjectContext& ctx,
                                          std::string_view source_name,
                                          std::string_view object) {
    const auto goal = GoalSourceOf(ctx, source_name);
    if (!goal)
        return std::nullopt;
    const std::string& source = goal->path;
    const std::string& ext = goal->ext;
    if (ext == ".asm") {
        const ToolSet ra(ctx, "Options.RA", source);
        std::string words;
        if (!AssemblerListWords(ctx, ra, words))
            return std::nullopt;
        return ListDecision(ctx, words, OutputBaseName(source), ra.per_source());
    }
    if (ext == ".s")
        return StepList(ctx, ToolSet(ctx, "Options.ST", source), OutputBaseName(object));
    if (ext == ".c") {
        const ToolSet cc(ctx, "Options.CC", source);
        // Stays local: this function has no way to name the unreadable file, so the caller sees
        // only that there is no list.
        std::string failed;
        const auto form = CompilerAsmForm(ctx, cc, failed);
        // A compiler that writes its object directly runs no assembler step, so there is no
        // assembler list to look for.
        if (!form || !form->writes)
            return std::nullopt;
        return StepList(ctx, cc, OutputBaseName(object));
    }
    return std::nullopt;
}

} // namespace q3v::plugin
