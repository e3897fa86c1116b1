// The makefiles the workspace writes for the build engine: the project makefile and the
// one-source makefile of the compile command, and the clean command.
//
// Values the workspace puts into a makefile are made safe: a '$' is written "$$" (the engine
// reads it back as one '$'), a blank in a file name of a rule or GOAL "\ " as GNU make reads
// it, and a title or path holding CR, LF or '#' (which would end the
// line or start a comment), or a source or include name holding ';' as well (the tools'
// parameter files end a line there), stops the writing with E1711 naming it before any file
// is written. So does an output that is one of the build's inputs, with F0132. Both makefiles are
// written under a temporary name and renamed into place; the work file that the rule parts
// pass through is held exclusively and removed on every way out.
#include "ide/build/make_engine.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "platform/make_text.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace q3v::ide {

namespace {

constexpr const char* kJoin = " \\\r\n\t";
constexpr const char* kShell = "/bin/sh";
constexpr const char* kWorkFileName = "_MK_WORK.WRK";

std::string Dollars(std::string_view s) { return platform::make_dollars(s); }

// A file name as a rule names it (blanks escaped for make); the text was checked before.
std::string MakeName(std::string_view s) {
    auto name = platform::make_escape(s, platform::MakeText::name);
    return name ? *name : Dollars(s);
}

// True when the text cannot stand in the makefile as it is (make_text.h).
bool Unsafe(std::string_view s, platform::MakeText kind) {
    return !platform::make_escape(s, kind);
}

// The part of a path that the rules and parameter files carry: below the project folder
// they name it relative to the folder, elsewhere in full.
std::string_view NamedPart(std::string_view path, std::string_view prjDir) {
    if (path.size() > prjDir.size() && path.substr(0, prjDir.size()) == prjDir &&
        path[prjDir.size()] == '/')
        return path.substr(prjDir.size() + 1);
    return path;
}

std::string WithoutSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// The work file beside the project: created (or taken over from a run that did not end),
// locked for this writing alone, and removed when the writing ends, however it ends.
class WorkFile {
  public:
    explicit WorkFile(std::string path) : path_(std::move(path)) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
            busy_ = true;
        }
    }
    ~WorkFile() {
        if (fd_ >= 0) {
            ::unlink(path_.c_str());
            ::close(fd_);
        }
    }
    bool ok() const { return fd_ >= 0; }
    bool Write(std::string_view text) {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    bool ReadAll(std::string& out) {
        out.clear();
        if (::lseek(fd_, 0, SEEK_SET) != 0)
            return false;
        char buf[10240];
        for (;;) {
            ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            out.append(buf, static_cast<size_t>(n));
        }
    }

  private:
    std::string path_;
    int fd_ = -1;
    bool busy_ = false;
};

// Writes `text` to a temporary file beside `path` and renames it into place.
bool WriteReplacing(const std::string& path, std::string_view text, bool always = false) {
    // The same bytes again: the file and its time stay as they are (unless asked for).
    std::string old;
    struct stat st;
    if (!always && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<uint64_t>(st.st_size) == text.size() && platform::read_file_into(path, old) &&
        old == text)
        return true;
    std::string temp = path + ".new~";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
    return false;
}

// The targets of the rules in a part of the rule text, in their order: the text before the
// " : " of every line that is not a command.
std::vector<std::string> RuleTargets(std::string_view text) {
    std::vector<std::string> targets;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || line.front() == '\t' || line.front() == ' ' || line.front() == '#')
            continue;
        size_t colon = line.find(" : ");
        if (colon != std::string_view::npos && colon > 0)
            targets.emplace_back(line.substr(0, colon));
    }
    return targets;
}

} // namespace

// The dependency macro names of the sources, in order; a name that an earlier source already
// has gets "_2", "_3" ...
std::vector<std::string> DepMacroNames(const std::vector<std::string>& sources,
                                       std::string_view prjPath) {
    std::vector<std::string> names;
    names.reserve(sources.size());
    std::unordered_set<std::string> used;
    std::unordered_map<std::string, int> next; // the next suffix to try for a name
    for (const std::string& s : sources) {
        std::string base = CToolDLL::MakeDepMacroName(s, prjPath);
        std::string name = base;
        if (used.count(name)) {
            int& k = next.try_emplace(base, 2).first->second;
            do
                name = base + "_" + std::to_string(k++);
            while (used.count(name));
        }
        used.insert(name);
        names.push_back(std::move(name));
    }
    return names;
}

namespace {

struct MakefileParts {
    std::string macros; // header, project macros, tool macros and the macro parts of rules
    std::string rules;  // the rule parts (through the work file)
};

// The fixed header and the six macros that describe the project.
std::string HeaderAndProjectMacros(const CPrjData& d, const std::string& title,
                                   const std::string& prjDir, const std::string& toolDir) {
    std::string m = "#\r\n# Project manager generated MAKEFILE\r\n#\r\n";
    m += "TITLE = " + Dollars(title) + "\r\n";
    m += "DEVFILE = " + Dollars(d.GetDeviceFilePath()) + "\r\n";
    m += "PROJDIR = " + Dollars(prjDir) + "\r\n";
    m += "TOOLDIR = " + Dollars(toolDir) + "\r\n";
    m += "WORKDIR = " + Dollars(prjDir) + "\r\n";
    m += std::string("DEBUG = ") + (d.debugMode == 1 ? "DEBUG" : "") + "\r\n\r\n";
    return m;
}

} // namespace

bool CWorkSpace::ExportMakeFile() {
    if (!CurPrjToolsStarted())
        return false;
    exporting_ = true;
    const bool ok = GenerateMakeFile(true);
    exporting_ = false;
    return ok;
}

bool CWorkSpace::CurPrjToolsStarted() {
    if (!current_)
        return true;
    const std::string failed = current_->tools.FailedStart();
    if (failed.empty())
        return true;
    host_.ShowMessageBox(msg::kF0129, 0, {failed}, kMbIconError);
    return false;
}

bool CWorkSpace::GenerateMakeFile(bool force) {
    if (!host_.HasMainWindow() || !current_ || !SetupPrjDeviceInfo(current_) ||
        current_->data.GetFilePath().empty())
        return false;
    CPrjData& d = current_->data;
    ScanCurPrjAllIncludes();
    tree_->UpdateCurProjectIncludes();
    std::string prjDir = WithoutSlash(d.GetProjectDir());
    auto makefile = AbsolutePath(d.GetMakeFileName(), prjDir);
    if (!makefile || d.GetMakeFileName().empty())
        return false;
    auto status = [&](int id, const char* suffix) {
        if (host_.HasMainWindow())
            host_.ShowStatusText(std::string(ui::LoadString(id).value_or("")) + suffix);
    };
    auto fail = [&](int message, const std::string& arg) {
        if (message)
            host_.ShowMessageBox(message, 0, {arg}, kMbIconError);
        status(msg::kStatusMakefileFailed, "");
        return false;
    };

    std::vector<std::string> sources;
    int n = d.GetFileCount(kKindSource, true);
    sources.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string* s = d.GetFileName(i, kKindSource, true);
        if (!s || s->empty())
            return fail(0, {});
        sources.push_back(*s);
    }
    const std::string title = d.GetTitle();
    const std::string toolDir = WithoutSlash(host_.ProgramDir());
    for (const std::string* v : std::initializer_list<const std::string*>{
             &title, &d.GetDeviceFilePath(), &prjDir, &toolDir})
        if (Unsafe(*v, platform::MakeText::value))
            return fail(msg::kE1711, *v);
    std::vector<std::vector<std::string>> sourceIncludes(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        if (Unsafe(NamedPart(sources[i], prjDir), platform::MakeText::name))
            return fail(msg::kE1711, sources[i]);
        CollectFileIncludes(sourceIncludes[i], sources[i], kKindSource);
        for (const std::string& inc : sourceIncludes[i])
            if (Unsafe(NamedPart(inc, prjDir), platform::MakeText::name))
                return fail(msg::kE1711, inc);
    }
    for (const auto* list : {&d.beforeCommands, &d.afterCommands})
        for (const std::string& c : *list)
            if (Unsafe(c, platform::MakeText::command))
                return fail(msg::kE1711, c);
    // Every build is checked, also one that finds its makefile up to date.
    if (!CheckBuildOutputs(*makefile))
        return fail(0, {});
    struct stat st;
    if (!force && !makefileOutOfDate_ && ::stat(makefile->c_str(), &st) == 0)
        return true;
    // Writing the makefile asks the plug-ins for their rules, which may change what they name.
    checkedOutputs_.reset();

    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    status(msg::kStatusMakefile, "");
    WorkFile work(prjDir + "/" + kWorkFileName);
    if (!work.ok())
        return fail(kMsgDiskWriteFailed, prjDir + "/" + kWorkFileName);

    CToolDLL& tools = current_->tools;
    std::string goal;
    tools.GetGoalFileName(ctx, goal, 275);
    if (Unsafe(goal, platform::MakeText::name))
        return fail(msg::kE1711, goal);

    MakefileParts p;
    p.macros = HeaderAndProjectMacros(d, title, prjDir, toolDir);
    tools.WriteToolMacros(ctx, p.macros, false);

    std::vector<std::string> depNames = DepMacroNames(sources, d.GetFilePath());
    ObjectList objects;
    // The parts of the rules that make what the build ends with: the goal rules and the
    // source rules after the link (such as the lists).
    std::vector<std::pair<size_t, size_t>> finalParts;
    auto finalPart = [&](auto&& write) {
        size_t from = p.rules.size();
        write();
        finalParts.emplace_back(from, p.rules.size());
    };
    // A plug-in that refused a rule has said why: the makefile is not written and nothing
    // is built, so the build stops before its first step rather than failing at a later one.
    bool refused = false;
    auto sourceRules = [&](auto&& write) {
        for (size_t i = 0; i < sources.size() && !refused; ++i)
            refused = !write(i);
        return !refused;
    };
    if (!sourceRules([&](size_t i) {
            return tools.WriteSourceRules2(ctx, p.macros, p.rules, sources[i], depNames[i]);
        }))
        return fail(0, {});
    finalPart([&] { refused = !tools.WriteGoalRules2(ctx, p.macros, p.rules); });
    if (refused || !sourceRules([&](size_t i) {
            return tools.WriteSourceRules1(ctx, p.macros, p.rules, sources[i], objects,
                                           depNames[i]);
        }))
        return fail(0, {});
    status(msg::kStatusMakefile, "  10%");
    std::string objectInput = objects.JoinedWithBlanks();
    finalPart([&] { refused = !tools.WriteGoalRules1(ctx, p.macros, p.rules, objectInput.c_str()); });
    if (refused)
        return fail(0, {});
    finalPart([&] {
        sourceRules([&](size_t i) {
            return tools.WriteSourceRules0(ctx, p.macros, p.rules, sources[i], depNames[i]);
        });
    });
    if (refused)
        return fail(0, {});
    status(msg::kStatusMakefile, "  20%");
    finalPart([&] { refused = !tools.WriteGoalRules0(ctx, p.macros, p.rules, objectInput.c_str()); });
    if (refused)
        return fail(0, {});
    std::vector<std::string> goalTargets;
    for (auto [from, to] : finalParts)
        for (std::string& t : RuleTargets(std::string_view(p.rules).substr(from, to - from)))
            if (std::find(goalTargets.begin(), goalTargets.end(), t) == goalTargets.end())
                goalTargets.push_back(std::move(t));
    if (!work.Write(p.rules))
        return fail(kMsgDiskWriteFailed, prjDir + "/" + kWorkFileName);

    if (!objects.IsEmpty())
        CToolDLL::WriteObjsMacro(p.macros, objects);
    int shown = 2;
    for (size_t i = 0; i < sources.size(); ++i) {
        tools.WriteDepMacro(ctx, p.macros, sources[i], &sourceIncludes[i], depNames[i]);
        int t = 2 + static_cast<int>((8 * (i + 1)) / sources.size());
        if (shown < t) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, " %3d0%%", t);
            status(msg::kStatusMakefile, suffix);
            shown = t;
        }
    }
    // GOAL needs every file the build ends with, named as the rules name them.
    if (!goal.empty()) {
        if (goalTargets.empty())
            goalTargets.push_back(MakeName(NamedPart(goal, prjDir)));
        p.macros += "GOAL :";
        for (const std::string& t : goalTargets)
            p.macros += " " + t;
        p.macros += "\r\n\r\n";
    }

    auto pseudoTarget = [&](const char* head, const std::vector<std::string>& commands) {
        if (commands.empty())
            return;
        p.macros += head;
        for (const std::string& c : commands)
            p.macros += std::string("\t") + kShell + " -c " + Dollars(c) + "\r\n";
    };
    pseudoTarget("BeforeBuild:\t\t#ビルド前の処理(疑似ターゲット)\r\n", d.beforeCommands);
    std::string rules;
    if (!work.ReadAll(rules))
        return fail(kMsgDiskWriteFailed, prjDir + "/" + kWorkFileName);
    p.macros += rules;
    pseudoTarget("AfterBuild:\t\t#ビルド後の処理(疑似ターゲット)\r\n", d.afterCommands);

    if (!WriteReplacing(*makefile, p.macros, exporting_))
        return fail(kMsgDiskWriteFailed, *makefile);
    status(msg::kStatusMakefileDone, "");
    makefileOutOfDate_ = false;
    return true;
}

bool CWorkSpace::GenerateFileMakeFile(std::string_view source) {
    if (!host_.HasMainWindow() || !current_ || !SetupPrjDeviceInfo(current_) || source.empty())
        return false;
    CPrjData& d = current_->data;
    std::string prjDir = WithoutSlash(d.GetProjectDir());
    auto full = AbsolutePath(source, prjDir);
    PrjFileEntry* entry = full ? d.FindFileEntry(*full, kKindSource, true) : nullptr;
    if (!entry)
        return false;

    std::string src = entry->name;
    bool changed = ScanCurPrjFileIncludes(src, kKindSource);
    changed = RemoveUnusedIncludes() || changed;
    if (changed)
        WriteIncFileSection();
    tree_->UpdateCurProjectIncludes();
    auto makefile = AbsolutePath(d.GetMakeFileName(), prjDir);
    if (!makefile || d.GetMakeFileName().empty())
        return false;
    const std::string title = d.GetTitle();
    const std::string toolDir = WithoutSlash(host_.ProgramDir());
    std::vector<std::string> includes;
    CollectFileIncludes(includes, src, kKindSource);
    for (const std::string* v : std::initializer_list<const std::string*>{
             &title, &d.GetDeviceFilePath(), &prjDir, &toolDir})
        if (Unsafe(*v, platform::MakeText::value)) {
            host_.ShowMessageBox(msg::kE1711, 0, {*v}, kMbIconError);
            return false;
        }
    for (const std::string& name : includes)
        if (Unsafe(NamedPart(name, prjDir), platform::MakeText::name)) {
            host_.ShowMessageBox(msg::kE1711, 0, {name}, kMbIconError);
            return false;
        }
    if (Unsafe(NamedPart(src, prjDir), platform::MakeText::name)) {
        host_.ShowMessageBox(msg::kE1711, 0, {src}, kMbIconError);
        return false;
    }
    if (!CheckBuildOutputs(*makefile))
        return false;
    checkedOutputs_.reset(); // a makefile is written: its rules may change what is named
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    WorkFile work(prjDir + "/" + kWorkFileName);
    if (!work.ok()) {
        host_.ShowMessageBox(kMsgDiskWriteFailed, 0, {prjDir + "/" + kWorkFileName}, kMbIconError);
        return false;
    }
    CToolDLL& tools = current_->tools;
    std::string goal;
    tools.GetGoalOutputName(ctx, goal);

    MakefileParts p;
    p.macros = HeaderAndProjectMacros(d, title, prjDir, toolDir);
    tools.WriteToolMacros(ctx, p.macros, true);

    // The same dependency macro name as in the project makefile.
    std::vector<std::string> sources;
    for (int i = 0; i < d.GetFileCount(kKindSource, true); ++i)
        if (const std::string* s = d.GetFileName(i, kKindSource, true))
            sources.push_back(*s);
    std::vector<std::string> names = DepMacroNames(sources, d.GetFilePath());
    std::string depName;
    for (size_t i = 0; i < sources.size(); ++i)
        if (sources[i] == src)
            depName = names[i];

    ObjectList objects;
    // A refused rule: the plug-in has said why, and nothing is compiled.
    if (!tools.WriteSourceRules1(ctx, p.macros, p.rules, src, objects, depName) ||
        !tools.WriteSourceRules0(ctx, p.macros, p.rules, src, depName))
        return false;
    if (!work.Write(p.rules)) {
        host_.ShowMessageBox(kMsgDiskWriteFailed, 0, {prjDir + "/" + kWorkFileName}, kMbIconError);
        return false;
    }
    CToolDLL::WriteObjsMacro(p.macros, objects);
    tools.WriteDepMacro(ctx, p.macros, src, &includes, depName);
    if (!goal.empty() && !Unsafe(goal, platform::MakeText::name))
        p.macros += "GOAL : " + MakeName(goal) + "\r\n\r\n";
    std::string rules;
    if (!work.ReadAll(rules) || !WriteReplacing(*makefile, p.macros + rules)) {
        host_.ShowMessageBox(kMsgDiskWriteFailed, 0, {*makefile}, kMbIconError);
        return false;
    }
    return true;
}

bool CWorkSpace::CleanCurProject() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return false;
    CPrjData& d = current_->data;
    d.FillToolContext();
    host_.OutputLine(ui::LoadString(msg::kTextCleaning).value_or(""));
    // Only what a build of the project wrote goes (the output record).
    BindOutputRecord(current_);
    current_->tools.CleanOutputs(host_, &d.MutableToolContext(), {});
    // The build log is the makefile's name with ".plg".
    if (auto makefile = AbsolutePath(d.GetMakeFileName(), d.GetProjectDir());
        makefile && !d.GetMakeFileName().empty())
        current_->tools.RemoveOutput(CMakeEngine::LogPathFor(*makefile));
    host_.OutputLine(ui::LoadString(msg::kTextCleaned).value_or(""));
    return true;
}

} // namespace q3v::ide
