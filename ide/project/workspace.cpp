// The workspace object: groups, projects, creation, reset and closing.
#include "ide/project/workspace.h"
#include "ui/core/ini_text.h"
#include "ide/util/messages.h"

#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace_host.h"
#include "ui/core/file_end.h"

#include <algorithm>
#include <unordered_set>

namespace q3v::ide {

namespace {

// The workspace file's own sections: a group of that name would share its section with them.
constexpr std::string_view kReservedSystems[] = {"System", "BATCH_BUILD", "VorazorOvazeri",
                                                 ui::kFileEndName};

} // namespace

// Keeps group names and project titles on one line: "A\r\nB" gives "A". Text without a line end is
// returned whole.
std::string CutAtLineEnd(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// With too few commas the loop stops early and the result is shorter than fixed + 1: "a,b" with 3
// fixed gives {"a", "b"}. There is always at least one field, so callers must check the size
// before they index the later ones.
std::vector<std::string> SplitFromRight(std::string_view record, int fixed) {
    std::vector<std::string> right;
    for (int i = 0; i < fixed; ++i) {
        size_t comma = record.rfind(',');
        if (comma == std::string_view::npos)
            break;
        right.emplace_back(record.substr(comma + 1));
        record = record.substr(0, comma);
    }
    std::vector<std::string> out{std::string(record)};
    // The fields were gathered last first; the reverse iterators restore their order in the
    // record.
    out.insert(out.end(), right.rbegin(), right.rend());
    return out;
}

std::string CWorkSpace::GetWorkSpaceDir() const {
    return FolderOf(filePath_);
}

void CWorkSpace::Reset() {
    filePath_.clear();
    // Both point into projects_ without owning anything, so they are cleared before the entries
    // are destroyed.
    current_ = active_ = nullptr;
    modified_ = false;
    dependenciesChanged_ = false;
    // Projects go before the groups, because each entry's systemName points at a string that
    // systems_ owns.
    projects_.clear();
    systems_.clear();
    memos_.clear();
    batchBuild_.clear();
    keywords_.clear();
    // The frame's function records keep their names when the names' owners go.
    std::unordered_set<const std::string*> names;
    for (auto& n : sourceNameList_)
        names.insert(n.get());
    // The set holds addresses, not text, so this has to run before the list below frees the
    // strings.
    functionInfo_.ForgetNames(names);
    sourceNameList_.clear();
}

// The pointer stays good while other groups come and go, since each name has its own allocation;
// it ends when this group is renamed or removed.
const std::string* CWorkSpace::GetSystemName(int n) const {
    if (n < 0 || n >= GetSystemCount())
        return nullptr;
    return systems_[static_cast<size_t>(n)].get();
}

bool CWorkSpace::HasSystem(std::string_view name) const {
    return std::any_of(systems_.begin(), systems_.end(),
                       [&](const auto& s) { return *s == name; });
}

bool CWorkSpace::Reserved(std::string_view name) {
    if (std::find(std::begin(kReservedSystems), std::end(kReservedSystems), name) ==
        std::end(kReservedSystems))
        return false;
    host_.ShowMessageBox(msg::kE1410, 0, {}, kMbIconError);
    return true;
}

// Adding a name that exists returns the group already there, so projects of one group share one
// pointer and groups can be compared by address. Null means the name was refused and a message was
// shown.
const std::string* CWorkSpace::AddSystem(std::string_view name) {
    // Cut before the search, so an overlong name finds the group that was stored from it earlier.
    std::string cut = CutAtLineEnd(name).substr(0, 260);
    for (auto& s : systems_)
        if (*s == cut)
            return s.get();
    if (Reserved(cut))
        return nullptr;
    // Checked after the search: with 128 groups a new name is refused, but an existing one is
    // still returned.
    if (GetSystemCount() >= kMaxSystems) {
        host_.ShowMessageBox(msg::kE1425, 0, {}, kMbIconError);
        return nullptr;
    }
    systems_.push_back(std::make_unique<std::string>(std::move(cut)));
    return systems_.back().get();
}

// Returns null when the new name is taken, which includes the old name itself, when it is
// reserved, or when no group has the old name. The renamed group moves to the end: renaming A to D
// in A, B, C gives B, C, D.
const std::string* CWorkSpace::RenameSystem(std::string_view oldName, std::string_view newName) {
    std::string cut = CutAtLineEnd(newName).substr(0, 260);
    if (HasSystem(cut) || Reserved(cut))
        return nullptr;
    auto it = std::find_if(systems_.begin(), systems_.end(),
                           [&](const auto& s) { return *s == oldName; });
    if (it == systems_.end())
        return nullptr;
    auto renamed = std::make_unique<std::string>(std::move(cut));
    // Members are found by the address of the old name and moved to the new string before the
    // erase below frees the old one.
    for (auto& p : projects_)
        if (p->systemName == it->get())
            p->systemName = renamed.get();
    systems_.erase(it);
    systems_.push_back(std::move(renamed));
    host_.Notice("NREPWSP", "MODIFIED");
    modified_ = true;
    return systems_.back().get();
}

CPrjEntry* CWorkSpace::GetProject(int n) const {
    if (n < 0 || n >= GetProjectCount())
        return nullptr;
    return projects_[static_cast<size_t>(n)].get();
}

CPrjEntry* CWorkSpace::FindProjectByPath(std::string_view prjPath) const {
    if (prjPath.empty())
        return nullptr;
    for (auto& p : projects_)
        if (SameFileName(p->data.GetFilePath(), prjPath))
            return p.get();
    return nullptr;
}

std::unique_ptr<CPrjEntry> CWorkSpace::MakeEntry() {
    return std::make_unique<CPrjEntry>(&host_, &functionInfo_);
}

// Also drops the project's group when no other project uses it. The caller's pointer is dead
// afterwards.
void CWorkSpace::RemoveProject(CPrjEntry* entry) {
    if (current_ == entry)
        current_ = nullptr;
    if (active_ == entry)
        active_ = nullptr;
    // Read now, because the erase on the next line destroys the entry.
    const std::string* sys = entry->systemName;
    std::erase_if(projects_, [&](const auto& p) { return p.get() == entry; });
    bool used = std::any_of(projects_.begin(), projects_.end(),
                            [&](const auto& p) { return p->systemName == sys; });
    if (!used)
        std::erase_if(systems_, [&](const auto& s) { return s.get() == sys; });
}

// An empty wsPath adds the project to the open workspace; an empty prjPath creates a workspace
// without a project.
bool CWorkSpace::CreateProject(const std::string& wsPath, const std::string& prjFolder,
                               std::string_view systemName, const std::string& prjPath,
                               std::string_view title, std::string_view series,
                               std::string_view device) {
    bool newWorkspace = !wsPath.empty();
    if (newWorkspace) {
        openedBy_ = 0;
        modified_ = false;
    }
    CPrjEntry* added = nullptr;
    // Any failure below undoes what was done: the entry leaves again and a new workspace is
    // reset, so a retry starts from the same state.
    auto undo = [&] {
        // Stays null until the entry is in projects_; before that a failure simply lets the local
        // entry go.
        if (added)
            RemoveProject(added);
        if (newWorkspace)
            Reset();
        return false;
    };
    if (!prjPath.empty()) {
        auto entry = MakeEntry();
        CPrjData& d = entry->data;
        d.SetFilePath(prjPath);
        d.SetTitle(CutAtLineEnd(title));
        d.SetSeries(series);
        // An empty device is accepted and left unset; one that SetDevice refuses ends the
        // creation.
        if (!device.empty() && !d.SetDevice(device))
            return undo();
        if (!d.IsOtherFamily())
            d.debSymReset = 1;
        d.SetMakeFileName(WithExtension(prjPath, ".mak"));
        SetupPrjTools(entry.get());
        // The group comes after the device check, so a refused device leaves no empty group
        // behind.
        const std::string* sys = AddSystem(systemName);
        if (!sys)
            return undo();
        entry->systemName = sys;
        projects_.push_back(std::move(entry));
        added = projects_.back().get();
    }
    if (newWorkspace) {
        // SaveWorkSpace takes no path, so the member must be set first. The project is made active
        // before the save as well.
        filePath_ = wsPath;
        if (added)
            SetActiveProjectByPath(prjPath, kSwitchCreated);
        if (!SaveWorkSpace()) {
            host_.ShowMessageBox(msg::kF0121, 0, {wsPath}, kMbIconError);
            return undo();
        }
    } else if (added) {
        SetActiveProjectByPath(prjPath, kSwitchCreated);
    }
    if (added) {
        // The project file starts with just the version and the folder; SaveProject then writes
        // all its sections.
        CIniText text;
        IniSet(text, "VorazorOvazeri", "Version", "5.00");
        IniSet(text, "VorazorOvazeri", "Path", prjFolder);
        if (!SaveIni(text, prjPath) || !SaveProject(added))
            return undo();
    }
    return true;
}

// Returns false with the workspace still open when a build runs, the user cancels, or the
// workspace or its window state cannot be saved. Every such exit comes before Reset.
bool CWorkSpace::Close() {
    if (host_.BuildRunning())
        return false;
    if (modified_) {
        int answer = host_.ShowMessageBox(kMsgSaveChanges, 0, {filePath_}, 0);
        // Cancel stops the close and Yes saves; any other answer goes on and drops the changes.
        if (answer == kIdCancel)
            return false;
        if (answer == kIdYes) {
            if (IsReadOnlyFile(filePath_)) {
                host_.ShowMessageBox(kMsgReadOnlySettings, 0, {filePath_}, kMbIconError);
                return false;
            }
            if (!SaveWorkSpace()) {
                host_.ShowMessageBox(msg::kF0121, 0, {filePath_}, kMbIconError);
                return false;
            }
        }
    }
    if (makefileOutOfDate_)
        GenerateMakeFile(true);
    if (!SaveWindowState())
        return false;
    // From here to Reset the steps still need the open workspace: Reset clears the path, the
    // function names and the current project.
    WriteFncInformationData();
    if (current_) {
        SaveSdbInfoIfChanged(current_);
        ReleasePrjTools(current_, 0);
    }
    Reset();
    host_.ClearProjectLists();
    host_.PutPrjNameInfo("");
    // CloseForDivoVuze sets the flag to hold back both notices and sends its own after the close.
    if (!closingOnRequest_) {
        host_.Notice("REPPRJ", "CLOSE");
        host_.Notice("NREPWSP", "CLOSE");
    }
    closingOnRequest_ = false;
    return true;
}

bool CWorkSpace::CloseForDivoVuze() {
    closingOnRequest_ = true;
    bool closed = Close();
    // Close returns early on a refusal without clearing the flag, so it is cleared here too;
    // otherwise the next ordinary close would send no notices.
    closingOnRequest_ = false;
    if (closed)
        host_.Notice("NREPWSP", "CLOSE");
    return closed;
}

void CWorkSpace::SaveAndAnnounce(const std::string& prjPath) {
    // If the save fails, the modified flag stays as it was and no OPEN notice goes out, but the
    // project below is still made active.
    if (SaveWorkSpace()) {
        modified_ = false;
        host_.Notice("NREPWSP", "OPEN");
    }
    if (prjPath.empty())
        return;
    // The lists are filled before the switch, so the new project is in them when it becomes
    // active.
    host_.RefillProjectLists();
    SetActiveProjectByPath(prjPath, kSwitchAfterWizard);
    host_.Notice("NREPAPJ", prjPath);
}

} // namespace q3v::ide
