// A project entering the workspace from its file (the workspace's own list or the user's
// insertion), leaving it again, and the checks on its group.
#include "ide/project/file_encoding.h"
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// Loads a project file into an entry of projects_, ties it to a group in systems_, and undoes both
// on removal. InsertProject checks the path, calls LoadProject, and then makes the loaded project
// current; LoadProject only adds the progress display around LoadProjectSteps. An entry points to
// its group's name instead of holding a copy, so a group must outlive its projects. The tree, the
// batch build list and the host's project lists are told separately and have to follow each change
// of projects_.
constexpr const char* kMain = "VorazorOvazeri";
constexpr size_t kMaxPath = 260;

// True for a directory too, so one named like a project gets past this test and is refused when it
// is read.
bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Drops the folder and the extension: "b/base.prj" gives "base".
std::string BaseNameOf(std::string_view path) {
    return WithExtension(path.substr(FolderOf(path).size()), "");
}

// A blank in the file-name part, or a path that is empty or too long.
bool FileNameRefused(std::string_view path) {
    // A path of exactly 260 characters still passes; 261 are refused.
    if (path.empty() || path.size() > kMaxPath)
        return true;
    // Blanks in the folder part are accepted, since only the text after the folder is searched.
    return path.substr(FolderOf(path).size()).find(' ') != std::string_view::npos;
}

} // namespace

// Returns 1 when loaded, 0 when refused, -1 without a main window and -2 when preparing the file
// returned -1. The steps sit in their own method so that each of their early returns still reaches
// LoadProgressEnd.
int CWorkSpace::LoadProject(std::string_view systemName, const std::string& prjPath) {
    if (!host_.HasMainWindow())
        return -1;
    host_.LoadProgressStart();
    int result = LoadProjectSteps(systemName, prjPath);
    host_.LoadProgressEnd();
    return result;
}

int CWorkSpace::LoadProjectSteps(std::string_view systemName, const std::string& prjPath) {
    if (prjPath.empty() || !Exists(prjPath)) {
        host_.ShowMessageBox(msg::kE1024, 0, {prjPath}, kMbIconError);
        return 0;
    }
    if (FileLooksDamaged(prjPath)) {
        // Named and left as it is: no conversion, move or backup touches a file that is not text.
        host_.ShowMessageBox(msg::kF0118, 0, {prjPath}, kMbIconError);
        return 0;
    }
    int prepared = PrepareProjectFile(systemName, prjPath);
    if (prepared == -1)
        return -2;
    // The entry stays local until it is moved into projects_, so a return before that discards it
    // with all it has read.
    auto entry = MakeEntry();
    entry->existing = 1;
    CIniText text;
    if (LoadIni(text, prjPath) != IniLoad::ok) {
        host_.ShowMessageBox(msg::kF0118, 0, {prjPath}, kMbIconError);
        return 0;
    }
    if (!ReadProjectFile(text, prjPath, *entry))
        return 0;
    host_.LoadProgressStep(20);
    // The group: the name given, else the series display name made unique, else the file's
    // base name.
    std::string group = CutAtLineEnd(systemName).substr(0, kMaxPath);
    if (group.empty()) {
        const std::string& series = entry->data.GetSeriesName();
        group = series;
        // Counts up until the name is free: with "Series N" and "Series N(1)" taken, n = 1 gives a
        // taken name and n = 2 gives "Series N(2)". An empty series name skips the loop and leaves
        // the choice to the base name.
        for (int n = 1; !series.empty() && HasSystem(group); ++n)
            group = series + "(" + std::to_string(n) + ")";
        if (group.empty())
            group = BaseNameOf(prjPath);
    }
    int inGroup = 0;
    for (auto& p : projects_)
        if (p->systemName && *p->systemName == group) {
            // Comparing with the first member is enough, because later members had to match it
            // when they were loaded. Letter case does not matter.
            if (inGroup == 0 && !EqualNoCase(p->data.GetDevice(), entry->data.GetDevice())) {
                host_.ShowMessageBox(msg::kE1418, 0, {prjPath}, kMbIconError);
                return 0;
            }
            ++inGroup;
        }
    // The count excludes the new project, so a group that already holds the maximum is refused
    // here.
    if (inGroup >= kMaxProjectsPerSystem) {
        host_.ShowMessageBox(msg::kE1419, 0, {prjPath}, kMbIconError);
        return 0;
    }
    // The group is added only after the device and count checks, otherwise a refused project would
    // leave an empty group behind. The returned pointer also serves as the group's identity:
    // RemoveProject compares pointers, not names.
    const std::string* sys = AddSystem(group);
    if (!sys)
        return 0;
    entry->systemName = sys;
    host_.LoadProgressStep(40);
    std::vector<std::string> missing;
    ReadFileSection(text, *entry, kKindSource, &missing);
    ReadFileSection(text, *entry, kKindInclude, &missing);
    // Missing sources and includes are reported, but the load goes on and still returns 1.
    if (!missing.empty()) {
        host_.OutputLine(std::string(ui::LoadString(msg::kE1023).value_or("")));
        for (auto& m : missing)
            host_.OutputLine("\t" + m);
        host_.ShowMessageBox(msg::kE1023, 0, missing, kMbIconError);
    }
    host_.LoadProgressStep(50);
    entry->data.ReadSdbInfo();
    ReadFileSection(text, *entry, kKindOther, nullptr);
    host_.LoadProgressStep(70);
    ReadBuildCmdSection(text, *entry);
    entry->data.FillToolContext();
    SetupPrjTools(entry.get());
    ReadProjectMemos(text, prjPath);
    host_.LoadProgressStep(90);
    // entry is empty after the move, so the steps below work through added.
    CPrjEntry* added = projects_.emplace_back(std::move(entry)).get();
    // A converted project lists its OS sources among its own sources as well: they are the
    // OS's alone.
    if (prepared == 1) {
        CPrjData& d = added->data;
        bool removed = false;
        for (int i = 0, n = d.GetFileCount(kKindOsSource, false); i < n; ++i)
            if (const std::string* os = d.GetFileName(i, kKindOsSource, false))
                if (d.HasFile(kKindSource, *os, false)) {
                    // Copied first, because os points into data owned by d, which the removal is
                    // about to change.
                    std::string name = *os;
                    d.RemoveFileByName(name, kKindSource, false);
                    removed = true;
                }
        if (removed)
            SaveProject(added, kSaveSources | kSaveIncludes);
    }
    ChangeSrcFilePointerInFncInfomation(added);
    // Sources whose time stamps changed (all of them while the information is invalid)
    // are scanned again.
    for (int i = 0, n = added->data.GetFileCount(kKindSource, true); i < n; ++i)
        if (const std::string* src = added->data.GetFileName(i, kKindSource, true))
            if (functionInfoInvalid_ || CheckTimeStampSrcFile(*src))
                host_.RescanFunctions(*src, prjPath);
    host_.LoadProgressStep(100);
    return 1;
}

// Moves the memos History1, History2 and so on from the project file into memos_. Reading stops at
// the first empty key, so memos after a gap in the numbering are not reached.
void CWorkSpace::ReadProjectMemos(CIniText& text, const std::string& prjPath) {
    bool removed = false;
    for (int n = 1; n <= kMaxMemos; ++n) {
        std::string key = "History" + std::to_string(n);
        std::string v = IniGetString(text, kMain, key).substr(0, 279);
        if (v.empty())
            break;
        IniRemoveKey(text, kMain, key);
        removed = true;
        if (memos_.size() >= static_cast<size_t>(kMaxMemos))
            break;
        size_t comma = v.find(',');
        if (comma != std::string::npos) {
            // Stored as title, comma, text. A title such as "2024/01/02  03:04:05" has exactly 20
            // characters and is kept whole; a longer one is cut there, and the text at 256.
            memos_.push_back(v.substr(0, std::min<size_t>(comma, 20)) + "," +
                             v.substr(comma + 1, 256));
            continue;
        }
        char title[32] = {};
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        ::localtime_r(&now, &tm);
        // A memo without a comma has no title and gets the current local time. The size 21 is the
        // 20 characters of this format plus the terminating zero.
        std::strftime(title, 21, "%Y/%m/%d  %H:%M:%S", &tm);
        memos_.push_back(std::string(title) + "," + v.substr(0, 256));
    }
    // A file that held no memos is not rewritten.
    if (removed && SaveIni(text, prjPath))
        modified_ = true;
}

// Returns 1 when inserted, -1 when the workspace is full and 0 otherwise; the negative results of
// LoadProject also become 0. The checks run from the cheapest to the loading itself, and each
// shows its own message and returns.
int CWorkSpace::InsertProject(std::string_view systemName, const std::string& prjPath) {
    if (prjPath.empty())
        return 0;
    if (GetProjectCount() >= kMaxProjects) {
        host_.ShowMessageBox(msg::kE1427, 0, {}, kMbIconError);
        return -1;
    }
    if (FileNameRefused(prjPath)) {
        host_.ShowMessageBox(msg::kE1027, 0, {prjPath}, kMbIconError);
        return 0;
    }
    if (IsNetworkPath(prjPath)) {
        host_.ShowMessageBox(msg::kE1711, 0, {prjPath}, kMbIconError);
        return 0;
    }
    if (!HasExtension(prjPath, ".prj")) {
        host_.ShowMessageBox(msg::kE1712, 0, {prjPath}, kMbIconError);
        return 0;
    }
    if (IsProjectRegistered(prjPath)) {
        host_.ShowMessageBox(msg::kE1424, 0, {prjPath}, kMbIconError);
        return 0;
    }
    int loaded = LoadProject(systemName, prjPath);
    if (loaded == 1 && !host_.FunctionListEmpty())
        host_.UpdateCompletionList();
    // The project's own workspace file is written once the project is known to load: a
    // refused file gets no workspace beside it.
    if (loaded == 1) {
        // The group is taken from the loaded entry, since an empty systemName was replaced by a
        // generated name during the load.
        const CPrjEntry* e = FindProjectByPath(prjPath);
        MakeWorkspaceForProject(prjPath, e && e->systemName ? *e->systemName : systemName);
        int index = FindProjectIndex(prjPath);
        if (index >= 0)
            tree_->AddProjectNode(index, true);
        if (host_.HasMainWindow()) {
            host_.ClearProjectLists();
            host_.RefillProjectLists();
        }
        // This has to come before AddBatchBuildProject, which is handed current_ and would
        // otherwise get the previously current project.
        SetActiveProjectByPath(prjPath, kSwitchUser);
        tree_->NotifyViewOwnOptionItems();
        AddBatchBuildProject(current_);
        modified_ = true;
    }
    // Sent after a refused load as well, but not when one of the checks above returned early.
    host_.Notice("NREPWSP", "MODIFIED");
    return loaded == 1 ? 1 : 0;
}

bool CWorkSpace::RemoveProject(int index, bool activateFirst) {
    CPrjEntry* entry = GetProject(index);
    if (!entry)
        return false;
    if (entry == current_) {
        tree_->MarkCurProject(false);
        // The tools are released while the entry still exists; the erase below destroys it.
        ReleasePrjTools(entry, 0);
        current_ = active_ = nullptr;
    }
    const std::string* sys = entry->systemName;
    // Group name and path are copied because the entry, and possibly the group's own string, are
    // gone before their last use.
    std::string group = sys ? *sys : std::string();
    std::string prjPath = entry->data.GetFilePath();
    tree_->RemoveProjectNode(group, prjPath);
    RemoveBatchBuildProject(prjPath);
    if (active_ == entry)
        active_ = nullptr;
    std::erase_if(projects_, [&](const auto& p) { return p.get() == entry; });
    if (host_.HasMainWindow()) {
        host_.ClearProjectLists();
        host_.RefillProjectLists();
    }
    // Removing a project that was not current leaves the current one as it is, whatever
    // activateFirst says.
    if (activateFirst && !current_ && !projects_.empty())
        SetCurrentProject(projects_.front().get(), kSwitchUser);
    // Runs after the erase, so the removed project no longer counts as a user of its group.
    bool used = std::any_of(projects_.begin(), projects_.end(),
                            [&](const auto& p) { return p->systemName == sys; });
    if (!used) {
        tree_->DeleteSystemNode(group);
        std::erase_if(systems_, [&](const auto& s) { return s.get() == sys; });
    }
    if (host_.HasMainWindow())
        for (auto& p : projects_)
            for (int i = 0, n = p->data.GetFileCount(kKindSource, true); i < n; ++i)
                if (const std::string* src = p->data.GetFileName(i, kKindSource, true))
                    if (CheckTimeStampSrcFile(*src))
                        host_.RescanFunctions(*src, p->data.GetFilePath());
    host_.Notice("NREPWSP", "MODIFIED");
    modified_ = true;
    return true;
}

// Answers from the file alone, without loading the project. The first project found in the group
// decides by its device, and a group without projects accepts any device. The number of members is
// not looked at here; LoadProjectSteps does that.
bool CWorkSpace::CanProjectJoinSystem(std::string_view systemName, const std::string& prjPath) {
    CIniText text;
    if (LoadIni(text, prjPath) != IniLoad::ok) {
        host_.ShowMessageBox(msg::kF0118, 0, {prjPath}, kMbIconError);
        return false;
    }
    std::string device = IniGetString(text, kMain, "Device");
    for (auto& p : projects_)
        if (p->systemName && *p->systemName == systemName)
            return EqualNoCase(p->data.GetDevice(), device);
    return true;
}

void CWorkSpace::SetProjectTitle(std::string_view prjPath, std::string_view title) {
    CPrjEntry* e = FindProjectByPath(prjPath);
    if (!e)
        return;
    // The title becomes the value of one INI line, so it ends at the first line break. If nothing
    // is left, the file's base name is used.
    std::string t = CutAtLineEnd(title);
    if (t.empty())
        t = BaseNameOf(prjPath).substr(0, kMaxPath);
    // Taken before SetTitle, so that the lists are refilled only when the title really changed.
    std::string old = e->data.GetStoredTitle();
    e->data.SetTitle(t);
    CIniText text;
    if (LoadIni(text, e->data.GetFilePath()) != IniLoad::ok)
        return;
    IniSet(text, kMain, "Title", t);
    SaveIni(text, e->data.GetFilePath());
    tree_->RenameProjectNode(e->data.GetFilePath(), t);
    if (old != t && host_.HasMainWindow()) {
        host_.ClearProjectLists();
        host_.RefillProjectLists();
    }
}

} // namespace q3v::ide
