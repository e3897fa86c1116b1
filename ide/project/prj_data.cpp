/*
 * Holds one project in memory and keeps four file lists, a name index per list and the include
 * links between entries in step. AddFile makes a name absolute and enters it in list and index;
 * RemoveFileAt undoes both, drops links by address and may take further includes with it. Entries
 * live on the heap, so a pointer to an entry's name stays valid until that entry is removed, which
 * the links and the plug-in source table rely on. Set the project path before adding relative
 * names, and the series before the device. FillToolContext copies the current state, so run it
 * again after a change.
 */
#include "ide/project/prj_data.h"

#include "ide/project/function_info.h"
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace_host.h"
#include "platform/paths.h"

#include <algorithm>
#include <unordered_set>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// True for anything stat can reach, folders included; a path that cannot be examined counts as
// missing.
bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Installers write device file names in upper case: a name is opened as written, else by
// a case-insensitive match in its folder.
std::optional<std::string> FindDeviceFile(const std::string& path) {
    if (Exists(path))
        return path;
    // FolderOf keeps the trailing slash, so the rest of the path is the bare name and folder +
    // d_name below is a full path again. A path without a folder is searched for in the current
    // directory.
    std::string folder = FolderOf(path);
    std::string name = path.substr(folder.size());
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d)
        return std::nullopt;
    std::optional<std::string> found;
    while (dirent* e = ::readdir(d)) {
        // The first match in directory order wins when several names differ in case alone.
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = folder + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

// Copies text into a fixed field, cutting it at N - 1 so that the terminator always fits: 300
// characters put into a char[260] leave 259 and the '\0'.
template <size_t N> void Put(char (&field)[N], std::string_view text) {
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// "/w/p/" becomes "/w/p", while the root "/" stays as it is.
std::string WithoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

} // namespace

// Both pointers may be null and neither is owned. They must outlive the project, as the destructor
// still calls functionInfo.
CPrjData::CPrjData(WorkspaceHost* host, CFunctionInfo* functionInfo)
    : host_(host), functionInfo_(functionInfo), context_(new QvToolContext{}) {}

// The function records refer to sources by the address of their name. The body runs before the
// lists are destroyed, so the addresses are withdrawn, in one call for both source lists, while
// the strings still exist.
CPrjData::~CPrjData() {
    if (!functionInfo_)
        return;
    std::unordered_set<const std::string*> names;
    for (const FileList* list : {&sourceFiles_, &osSourceFiles_})
        for (const auto& e : *list)
            names.insert(&e->name);
    functionInfo_->ForgetNames(names);
}

// The folder comes with its trailing slash, and is empty while no project path is set.
std::string CPrjData::GetProjectDir() const {
    return FolderOf(filePath_);
}

// A project without a stored title goes by the file name without folder and extension. That stem
// is not limited when stored, so the cut is made here too.
std::string CPrjData::GetTitle() const {
    std::string t = title_;
    if (t.empty())
        t = std::string(platform::split_path(filePath_, false).stem);
    if (t.size() > kMaxTitle)
        t.resize(kMaxTitle);
    return t;
}

void CPrjData::SetTitle(std::string_view text) {
    title_ = std::string(text.substr(0, kMaxTitle));
}

// The old name is cleared first, so a series without a host or a "Name" value never keeps the name
// of the one before.
void CPrjData::SetSeries(std::string_view key) {
    series_ = std::string(key);
    seriesName_.clear();
    if (!series_.empty() && host_)
        seriesName_ = host_->GetValue(series_, "Name");
}

// Tests the name fetched by SetSeries, not the key, so the answer is false until a series with a
// name is set.
bool CPrjData::IsOtherFamily() const {
    return seriesName_.find("M4J2") != std::string::npos;
}

// Goes through two keys: the series' "Dev" value names the device key, which holds "Dir" and one
// value per device. With Dev = Q3V4.DEV, Dir = /d and q3v4100 = q3v4100.dev, the path tried is
// /d/q3v4100.dev. An absolute value needs no "Dir".
std::optional<std::string> CPrjData::LookUpDeviceFile() const {
    if (series_.empty() || device_.empty() || !host_)
        return std::nullopt;
    std::string devKey = host_->GetValue(series_, "Dev");
    if (devKey.empty())
        return std::nullopt;
    std::string dir = host_->GetValue(devKey, "Dir");
    std::string file = host_->GetValue(devKey, device_);
    if (file.empty())
        return std::nullopt;
    if (file[0] != '/') {
        if (dir.empty())
            return std::nullopt;
        file = platform::join_path(dir, file);
    }
    return FindDeviceFile(file);
}

bool CPrjData::SetDevice(std::string_view name) {
    if (name.empty())
        return false;
    // Stored before the lookup, which reads device_. The name stays set even when no file is found
    // and false is returned.
    device_ = std::string(name);
    if (auto found = LookUpDeviceFile()) {
        deviceFilePath_ = *found;
        return true;
    }
    if (host_)
        host_->ShowMessageBox(msg::kE1405, 0, {filePath_, device_}, kMbIconError);
    return false;
}

// The name decides debugMode only while pluginBuildModes is 0: exactly "Debug Build" gives 1, any
// other name 0. Otherwise debugMode is left alone.
void CPrjData::SetBuildMode(std::string_view name) {
    buildMode_ = std::string(name);
    if (pluginBuildModes == 0)
        debugMode = buildMode_ == "Debug Build" ? 1 : 0;
}

CPrjData::FileList* CPrjData::ListOf(int kind) {
    return const_cast<FileList*>(static_cast<const CPrjData*>(this)->ListOf(kind));
}

// Kind 3 has no list here, since other files are plain strings in otherFiles_. Callers must expect
// null for it and for unknown kinds.
const CPrjData::FileList* CPrjData::ListOf(int kind) const {
    switch (kind) {
    case kKindSource: return &sourceFiles_;
    case kKindInclude: return &includeFiles_;
    case kKindOsSource: return &osSourceFiles_;
    case kKindOsInclude: return &osIncludeFiles_;
    default: return nullptr;
    }
}

// Rewrites index and kind in place to the list that really holds the file. With three sources and
// two OS sources, index 4 of kind 1 becomes index 1 of kind 4, and index 5 fails. After a failure
// both may already be shifted, so callers must not use them.
bool CPrjData::Resolve(int& index, int& kind, bool withOs) const {
    const FileList* list = ListOf(kind);
    if (!list || index < 0)
        return false;
    if (index < static_cast<int>(list->size()))
        return true;
    if ((kind == kKindSource || kind == kKindInclude) && withOs) {
        index -= static_cast<int>(list->size());
        // The OS kinds lie three above their main kinds: 1 goes to 4 and 2 to 5. Changing the kind
        // constants would break this step and the other places that add 3.
        kind += 3;
        return index < static_cast<int>(ListOf(kind)->size());
    }
    return false;
}

int CPrjData::GetFileCount(int kind, bool withOs) const {
    const FileList* list = ListOf(kind);
    if (!list)
        return 0;
    int n = static_cast<int>(list->size());
    if (withOs && (kind == kKindSource || kind == kKindInclude))
        n += static_cast<int>(ListOf(kind + 3)->size());
    return n;
}

// Index and kind are by-value copies, so Resolve can shift them without the caller noticing.
const std::string* CPrjData::GetFileName(int index, int kind, bool withOs) const {
    if (!Resolve(index, kind, withOs))
        return nullptr;
    return &(*ListOf(kind))[static_cast<size_t>(index)]->name;
}

CPrjData::NameIndex* CPrjData::IndexOf(int kind) {
    switch (kind) {
    case kKindSource: return &nameIndex_[0];
    case kKindInclude: return &nameIndex_[1];
    case kKindOsSource: return &nameIndex_[2];
    case kKindOsInclude: return &nameIndex_[3];
    default: return nullptr;
    }
}

// Names that differ in case alone are the candidates of one file; the index finds them
// without a walk over the list.
PrjFileEntry* CPrjData::FindIn(int kind, std::string_view name) {
    NameIndex* index = IndexOf(kind);
    if (!index)
        return nullptr;
    // The key only narrows the search to names equal in lower case; SameFileName makes the
    // decision among them.
    auto [from, to] = index->equal_range(LowerAscii(name));
    for (auto it = from; it != to; ++it)
        if (SameFileName(it->second->name, name))
            return it->second;
    return nullptr;
}

// Searches the main list before the OS list. Kind 0 stands for no second search, as IndexOf has no
// index for it. The name is compared as given, so callers pass the absolute path.
PrjFileEntry* CPrjData::FindFileEntry(std::string_view name, int kind, bool withOs) {
    for (int k : {kind, withOs && (kind == kKindSource || kind == kKindInclude) ? kind + 3 : 0})
        if (PrjFileEntry* e = FindIn(k, name))
            return e;
    return nullptr;
}

const std::string* CPrjData::FindFileName(std::string_view name, int kind, bool withOs) {
    PrjFileEntry* e = FindFileEntry(name, kind, withOs);
    return e ? &e->name : nullptr;
}

bool CPrjData::HasFile(int kind, std::string_view name, bool withOs) {
    if (kind == kKindOther) {
        for (auto& o : otherFiles_)
            if (SameFileName(o, name))
                return true;
        return false;
    }
    return FindFileEntry(name, kind, withOs) != nullptr;
}

// An absolute name is taken as it is, up to 259 characters; any other is joined to the project
// folder. Without a project path a relative name has no meaning and gives nullopt.
std::optional<std::string> CPrjData::Resolved(std::string_view name) const {
    if (!name.empty() && name[0] == '/')
        return std::string(name.substr(0, 259));
    std::string dir = GetProjectDir();
    if (dir.empty())
        return std::nullopt;
    return AbsolutePath(name, dir);
}

// A file name holding a line break would break its line in the project file.
bool CPrjData::RefusedName(std::string_view name) const {
    if (name.find_first_of("\r\n") == std::string_view::npos)
        return false;
    if (host_)
        host_->ShowMessageBox(msg::kE1712, 0, {CutAtLineEnd(name)}, kMbIconError);
    return true;
}

// Returns the stored name, or null when nothing could be entered. A file already listed gives its
// existing name with *added false, so callers can use the pointer for links either way.
const std::string* CPrjData::AddFile(std::string_view name, int kind, bool* added, bool* exists) {
    if (added)
        *added = false;
    if (exists)
        *exists = true;
    if (name.empty() || RefusedName(name))
        return nullptr;
    auto path = Resolved(name);
    if (!path)
        return nullptr;
    // Only informs the caller: a missing file is still added. OS kinds are not checked and keep
    // *exists true.
    if (exists && kind != kKindOsSource && kind != kKindOsInclude && !Exists(*path))
        *exists = false;
    FileList* list = ListOf(kind);
    if (!list)
        return nullptr;
    if (PrjFileEntry* e = FindIn(kind, *path))
        return &e->name;
    auto entry = std::make_unique<PrjFileEntry>();
    entry->name = std::move(*path);
    // The index holds a bare pointer to the entry. It stays good after the move into the list,
    // because only ownership moves and not the entry.
    IndexOf(kind)->emplace(LowerAscii(entry->name), entry.get());
    list->push_back(std::move(entry));
    if (added)
        *added = true;
    return &list->back()->name;
}

// Removes the first match and stops. The name is compared with the stored absolute paths without
// being resolved first.
void CPrjData::RemoveFileByName(std::string_view name, int kind, bool withOs) {
    const FileList* list = ListOf(kind);
    if (!list)
        return;
    int n = GetFileCount(kind, withOs);
    if (kind == kKindOsSource || kind == kKindOsInclude)
        n = static_cast<int>(list->size());
    for (int i = 0; i < n; ++i) {
        const std::string* at = GetFileName(i, kind, withOs);
        if (at && SameFileName(*at, name)) {
            RemoveFileAt(i, kind, withOs);
            return;
        }
    }
}

void CPrjData::RemoveFileAt(int index, int kind, bool withOs) {
    // From here on index and kind mean the list that holds the entry, even if the caller counted
    // on into the OS list.
    if (!Resolve(index, kind, withOs))
        return;
    FileList* list = ListOf(kind);
    // Taken out of the list but kept alive to the end of the method: its name's address is still
    // needed to find links, and the nested removals below cannot alter the includes being walked.
    std::unique_ptr<PrjFileEntry> entry = std::move((*list)[static_cast<size_t>(index)]);
    list->erase(list->begin() + index);
    NameIndex* names = IndexOf(kind);
    auto [from, to] = names->equal_range(LowerAscii(entry->name));
    for (auto it = from; it != to; ++it)
        if (it->second == entry.get()) {
            // Names differing in case share a key, so the pointer picks the one index record to
            // drop.
            names->erase(it);
            break;
        }
    for (const std::string* inc : entry->includes) {
        if (!inc)
            break;
        PrjFileEntry* target = nullptr;
        for (int k : {kKindInclude, kKindOsInclude})
            for (auto& e : *ListOf(k))
                if (&e->name == inc)
                    target = e.get();
        if (!target)
            continue;
        auto& refs = target->referrers;
        auto it = std::find(refs.begin(), refs.end(), &entry->name);
        if (it != refs.end())
            refs.erase(it);
        // An include nothing else includes any more leaves the project with its last user.
        if (refs.empty() && target->name != entry->name) {
            // A copy, since the removal destroys the entry that target->name belongs to. The
            // nested call handles that include's own includes in the same way, so a whole chain
            // can go.
            std::string name = target->name;
            RemoveFileByName(name, kKindInclude, false);
        }
    }
    // Must come before the entry is freed on return, because ForgetName works with the address of
    // its name.
    if (functionInfo_ && (kind == kKindSource || kind == kKindOsSource)) {
        functionInfo_->RemoveSource(entry->name);
        functionInfo_->ForgetName(&entry->name);
    }
    // No link may point at the freed name.
    for (int k : {kKindSource, kKindInclude, kKindOsSource, kKindOsInclude})
        for (auto& e : *ListOf(k)) {
            std::erase(e->includes, &entry->name);
            std::erase(e->referrers, &entry->name);
        }
}

void CPrjData::ClearFiles(int kind) {
    FileList* list = ListOf(kind);
    if (!list)
        return;
    // One removal can take more entries of the same list with it, so the list is tested again each
    // round instead of counting down a size taken earlier.
    while (!list->empty())
        RemoveFileAt(0, kind, false);
}

// Records one direction only; the caller adds the opposite one with AddReferrerTo, on which
// RemoveFileAt bases its decision to drop an include. Kind is that of the entry called name, which
// is found by address, so an equal string from elsewhere matches nothing.
void CPrjData::AddIncludeTo(const std::string* name, const std::string* include, int kind) {
    for (int k : {kind, kind + 3})
        if (FileList* list = ListOf(k))
            for (auto& e : *list)
                if (&e->name == name) {
                    if (std::find(e->includes.begin(), e->includes.end(), include) ==
                        e->includes.end())
                        e->includes.push_back(include);
                    return;
                }
}

void CPrjData::AddReferrerTo(const std::string* name, const std::string* referrer, int kind) {
    for (int k : {kind, kind + 3})
        if (FileList* list = ListOf(k))
            for (auto& e : *list)
                if (&e->name == name) {
                    if (std::find(e->referrers.begin(), e->referrers.end(), referrer) ==
                        e->referrers.end())
                        e->referrers.push_back(referrer);
                    return;
                }
}

const std::string* CPrjData::GetOtherFile(int i) const {
    if (i < 0 || i >= GetOtherFileCount())
        return nullptr;
    return &otherFiles_[static_cast<size_t>(i)];
}

// Null also means the file is already listed, unlike AddFile. The pointer leads into the vector
// itself, so a later add or removal can invalidate it.
const std::string* CPrjData::AddOtherFile(std::string_view name) {
    if (name.empty() || RefusedName(name))
        return nullptr;
    auto path = Resolved(name);
    if (!path)
        return nullptr;
    for (auto& o : otherFiles_)
        if (SameFileName(o, *path))
            return nullptr;
    otherFiles_.push_back(std::move(*path));
    return &otherFiles_.back();
}

bool CPrjData::RemoveOtherFile(std::string_view name) {
    auto path = Resolved(name);
    if (!path)
        return false;
    for (auto it = otherFiles_.begin(); it != otherFiles_.end(); ++it)
        if (SameFileName(*it, *path)) {
            otherFiles_.erase(it);
            return true;
        }
    return false;
}

bool CPrjData::RemoveRelatedFileAt(int i) {
    if (i < 0 || i >= GetRelatedFileCount())
        return false;
    relatedFiles_.erase(relatedFiles_.begin() + i);
    return true;
}

const RelatedFileRecord* CPrjData::GetRelatedFile(int i) const {
    return i >= 0 && i < GetRelatedFileCount() ? &relatedFiles_[static_cast<size_t>(i)] : nullptr;
}

std::string CPrjData::GetBuildModeName(int i) const {
    if (i < 0 || i >= GetBuildModeCount())
        return {};
    return buildModes_[static_cast<size_t>(i)];
}

bool CPrjData::AddBuildModeName(std::string_view name) {
    if (std::find(buildModes_.begin(), buildModes_.end(), name) != buildModes_.end())
        return false;
    buildModes_.emplace_back(name);
    return true;
}

bool CPrjData::RemoveBuildModeName(std::string_view name) {
    auto it = std::find(buildModes_.begin(), buildModes_.end(), name);
    if (it == buildModes_.end())
        return false;
    buildModes_.erase(it);
    return true;
}

std::string CPrjData::GetCurrentTarget() const {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(targets.size()))
        return {};
    return targets[static_cast<size_t>(targetIndex)];
}

// Order does not count: {b, a} against {a, b} is no difference.
bool CPrjData::ReportedNamesDiffer(const std::vector<std::string>& names) const {
    if (names.size() != reportedNames.size())
        return true;
    for (const auto& n : names)
        if (std::find(reportedNames.begin(), reportedNames.end(), n) == reportedNames.end())
            return true;
    return false;
}

int CPrjData::FillToolContext() {
    QvToolContext& c = *context_;
    // Resets the whole record, so nothing from an earlier fill, or written by a plug-in, survives.
    c = QvToolContext{};
    std::string dir = WithoutTrailingSlash(GetProjectDir());
    Put(c.projectFile, filePath_);
    Put(c.title, GetTitle());
    Put(c.projectDir, dir);
    Put(c.series, series_);
    Put(c.deviceFile, deviceFilePath_);
    if (host_) {
        Put(c.toolDir, WithoutTrailingSlash(host_->ProgramDir()));
        std::string win = host_->WindowsDir();
        Put(c.deviceIni, win.empty() ? std::string("kavdev.ini")
                                     : platform::join_path(win, "kavdev.ini"));
    }
    Put(c.workDir, dir);
    c.languageId = 17;
    c.debugMode = static_cast<int32_t>(debugMode);
    sourceTable_.clear();
    sourceTableCut_ = false;
    for (const FileList* list : {&sourceFiles_, &osSourceFiles_})
        for (auto& e : *list) {
            if (e->name.empty())
                goto done;
            // Tested before adding, so exactly QV_MAX_SOURCES names are no cut; the next one is.
            if (sourceTable_.size() == QV_MAX_SOURCES) {
                sourceTableCut_ = true;
                goto done;
            }
            sourceTable_.push_back(e->name.c_str());
        }
done:
    // The plug-ins see at most 2,048 sources; the user hears of it once per project.
    if (sourceTableCut_ && !sourceTableCutShown_ && host_) {
        host_->ShowMessageBox(msg::kE1421, 0, {}, kMbIconError);
        sourceTableCutShown_ = true;
    }
    // The record borrows the table and the names in it. Both hold only until the next fill or the
    // removal of a source.
    c.sources = sourceTable_.empty() ? nullptr : sourceTable_.data();
    c.sourceCount = static_cast<int32_t>(sourceTable_.size());
    return c.sourceCount;
}

} // namespace q3v::ide
