// The real-time OS of a project: its type in the project file, its files from the OS
// plug-in (codes 13 and 12) kept apart from the user's, the OS names registered with the
// other plug-ins (codes 24 and 25); the register mode; the OS settings and the
// link-directive generator run from their Tool-menu entries.
#include "ide/build/chains.h"
#include "ide/project/messages.h"
#include "ide/project/project_ini.h"
#include "ide/project/project_move.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Keeps the OS state of a project in step between the project file, the entry's lists and the
// plug-ins. UpdateProjectOsFiles rereads the OS type, copies the old OS lists, empties them, and
// has the add step compare the plug-in's new answer with the copies to decide which nodes and
// sections change. The registered names follow a withdraw-then-register path, with registeredNames
// as the record of what was sent. A changed OS type or register mode is written between a release
// and a reload of the plug-ins. The functions that call into plug-ins set up the device info and
// fill the tool context first.
constexpr const char* kOsSection = "Options.KAVOS";
constexpr const char* kOsKey = "OS Type";

// Returns copies, so a caller can go on using the names after the entry's list has been cleared or
// changed.
std::vector<std::string> FilesOf(const CPrjData& d, int kind) {
    std::vector<std::string> out;
    for (int i = 0; i < d.GetFileCount(kind, false); ++i)
        if (const std::string* n = d.GetFileName(i, kind, false))
            out.push_back(*n);
    return out;
}

bool HoldsNoCase(const std::vector<std::string>& list, std::string_view name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& s) { return EqualNoCase(s, name); });
}

// The paths of a chain made absolute against the project's folder; others are passed over.
std::vector<std::string> AbsoluteChain(QvPathBlock& first, const std::string& dir) {
    std::vector<std::string> out;
    for (const std::string& n : TakePathChain(first))
        if (auto abs = AbsolutePath(n, dir))
            out.push_back(*abs);
    return out;
}

// A value longer than limit is cut, not refused: with a limit of 258 a text of 300 bytes comes
// back as its first 258.
std::string ReadOsType(const std::string& prjPath, size_t limit) {
    CIniText text;
    LoadIni(text, prjPath);
    std::string os = IniGetString(text, kOsSection, kOsKey);
    if (os.size() > limit)
        os.resize(limit);
    return os;
}

// Loads, changes one key and saves, so the other keys of the file are carried over. Only a load
// that reports failed stops the write; every other load result goes on to it.
bool WriteKey(const std::string& prjPath, const char* section, const char* key,
              const std::string& value) {
    CIniText text;
    if (LoadIni(text, prjPath) == IniLoad::failed)
        return false;
    IniSet(text, section, key, value);
    return SaveIni(text, prjPath);
}

} // namespace

// The parameter os goes in as the type to write and, when openSettings is set, comes back as the
// type the file holds after the settings ran. The entry's osType is not touched here;
// UpdateProjectOsFiles reads it from the file.
void CWorkSpace::SetCurPrjOsType(std::string& os, bool openSettings) {
    if (!current_)
        return;
    // Release, write, load is the needed order: the plug-ins come back after the key is in the
    // file and so start with the new value. Mode 4 empties the entry's menu lists and mode 3 fills
    // them again; both leave the project lists and menus of the main window alone.
    ReleasePrjTools(current_, 4);
    WriteKey(current_->data.GetFilePath(), kOsSection, kOsKey, os);
    LoadPrjTools(current_, 3);
    if (openSettings) {
        RunOsSettings();
        // Read again because the settings entry may have changed the type in the project file.
        os = ReadOsType(current_->data.GetFilePath(), 258);
    }
}

// A null mode leaves the file and the plug-ins untouched, while an empty text is written like any
// other value.
void CWorkSpace::SetCurPrjRegMode(const char* mode) {
    if (!mode || !current_)
        return;
    ReleasePrjTools(current_, 4);
    WriteKey(current_->data.GetFilePath(), "Options.zcc", "RegMode", mode);
    LoadPrjTools(current_, 3);
}

// The index tool says which plug-in to ask, and a null entry stands for the current project. With
// notify false no tree node is touched, which is what the set-up of a project uses.
void CWorkSpace::UpdateProjectOsFiles(int tool, bool notify, CPrjEntry* entry) {
    if (!entry)
        entry = current_;
    if (!entry || entry->data.GetFilePath().empty())
        return;
    CPrjData& d = entry->data;
    d.osType = ReadOsType(d.GetFilePath(), 1023);
    // Taken before RemoveProjectOsFiles, which empties both lists. Without these copies the add
    // step could not tell a source the OS already owned from one the user added.
    std::vector<std::string> oldSources = FilesOf(d, kKindOsSource);
    std::vector<std::string> oldIncludes = FilesOf(d, kKindOsInclude);
    RemoveProjectOsFiles(notify, entry);
    // With no OS type the removal above is the whole job, and the plug-in is not called.
    if (!d.osType.empty())
        AddProjectOsFiles(tool, notify, entry, oldSources, oldIncludes);
}

// Returns false when the entry has no OS files at all, and true once the lists have been emptied,
// whether or not the tree was told.
bool CWorkSpace::RemoveProjectOsFiles(bool notify, CPrjEntry* entry) {
    if (!entry)
        return false;
    CPrjData& d = entry->data;
    if (d.toolFiles.empty() && d.GetFileCount(kKindOsSource, false) == 0 &&
        d.GetFileCount(kKindOsInclude, false) == 0)
        return false;
    // Only a project of the workspace has nodes; the lists are emptied in any case, so that
    // an entry being set up (not yet or never in the list) loses its old OS files too.
    const std::string& prj = d.GetFilePath();
    if (notify && FindProjectIndex(prj) >= 0) {
        // A path can stand in the OS list and in the user's list at once. Its source node stays
        // while the user's list still names it.
        for (const std::string& s : FilesOf(d, kKindOsSource))
            if (!d.HasFile(kKindSource, s, false))
                tree_->RemoveSourceNode(prj, s, false);
        // An include the user also lists keeps its node and only loses the OS mark; the others
        // lose the node.
        for (const std::string& i : FilesOf(d, kKindOsInclude)) {
            if (d.HasFile(kKindInclude, i, false))
                tree_->UnmarkOsFileNode(prj, i);
            else
                tree_->RemoveIncludeNode(prj, i);
        }
    }
    d.toolFiles.clear();
    d.ClearFiles(kKindOsSource);
    d.ClearFiles(kKindOsInclude);
    return true;
}

// Every step works on the entry given, the temporary set-up entry of a project that is not
// current included: its lists, its sources and its file sections.
void CWorkSpace::AddProjectOsFiles(int tool, bool notify, CPrjEntry* entry,
                                   const std::vector<std::string>& oldSources,
                                   const std::vector<std::string>& oldIncludes) {
    // Leaves the entry as it is when the device information cannot be set up, since the tool
    // context handed to the plug-in below depends on it.
    if (!entry || !SetupPrjDeviceInfo(entry))
        return;
    CPrjData& d = entry->data;
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    const std::string& prj = d.GetFilePath();
    std::string dir = d.GetProjectDir();

    std::vector<std::string> toolFiles;
    QvPathBlock others{};
    entry->tools.GatewayCallAt(tool, QV_GET_OS_FILES, ctx, nullptr, &others);
    // Names the plug-in repeats are kept once: two answers of tk.cfg in a project folder /w/p/
    // give the single entry /w/p/tk.cfg.
    for (const std::string& f : AbsoluteChain(others, dir))
        AddUniqueString(toolFiles, f);
    d.toolFiles = std::move(toolFiles);

    std::vector<std::string> sources, includes;
    bool rewrite = false;
    QvPathBlock files{};
    entry->tools.GatewayCallAt(tool, QV_GET_EXTRA_OUTPUTS, ctx, nullptr, &files);
    for (const std::string& f : AbsoluteChain(files, dir)) {
        // Splits the answer by extension: headers go to the include list and everything else
        // counts as a source. Case does not matter, so os/TK.H is an include.
        if (HasExtension(f, ".h")) {
            // AddUniqueString tells whether the name was new, so a repeated name gets one node
            // only.
            if (AddUniqueString(includes, f) && notify)
                tree_->AddOsFileNode(prj, f, true);
            continue;
        }
        // A source the user added that the OS now claims stops being an ordinary source.
        if (!HoldsNoCase(oldSources, f) && d.HasFile(kKindSource, f, false)) {
            // The user's node goes before the OS node is added further down. For main.c, listed by
            // the user and absent from oldSources, the tree sees RemoveSourceNode and then
            // AddOsFileNode, and the rewrite takes it out of the file's source section.
            d.RemoveFileByName(f, kKindSource, false);
            if (notify)
                tree_->RemoveSourceNode(prj, f, false);
            rewrite = true;
        }
        if (AddUniqueString(sources, f) && notify)
            tree_->AddOsFileNode(prj, f, false);
    }
    // Clearing first makes the new answer replace the list instead of adding to it, also when the
    // caller has not removed the old files.
    d.ClearFiles(kKindOsSource);
    for (const std::string& s : sources)
        d.AddFile(s, kKindOsSource);
    d.ClearFiles(kKindOsInclude);
    for (const std::string& i : includes)
        d.AddFile(i, kKindOsInclude);

    // Old OS sources that the plug-in no longer names and the user does not list lose their node
    // here. Those named again or listed by the user are passed over.
    for (const std::string& s : oldSources) {
        if (HoldsNoCase(sources, s) || d.HasFile(kKindSource, s, true))
            continue;
        if (notify)
            tree_->RemoveOsFileNode(prj, s, false);
        rewrite = true;
    }
    for (const std::string& i : oldIncludes) {
        if (HoldsNoCase(includes, i))
            continue;
        // An old include the user does not list goes entirely and forces a save. One the user does
        // list stays in the project, so only its mark in the tree changes.
        if (!d.HasFile(kKindInclude, i, true)) {
            if (notify)
                tree_->RemoveOsFileNode(prj, i, true);
            rewrite = true;
        } else if (notify) {
            tree_->UnmarkOsFileNode(prj, i);
        }
    }
    // Set when a file left one of the lists, not when the plug-in merely named new ones. Only the
    // source and include sections are saved.
    if (rewrite) {
        SaveProject(entry, kSaveSources | kSaveIncludes);
        makefileOutOfDate_ = true;
    }
}

// Asks the first OS plug-in only; the loop returns after it, whether or not the names differ.
void CWorkSpace::UpdateRegisteredOsNames() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return;
    CPrjData& d = current_->data;
    d.FillToolContext();
    for (int i = 0; i < current_->tools.GetToolCount(); ++i) {
        if (!IsOsTool(current_, i))
            continue;
        std::vector<std::string> names;
        CollectToolOptionNames(i, &d.MutableToolContext(), names);
        // Compares without regard to order: equal sizes and every new name found means no change.
        // Names b, c against registered a, b have equal size, but c is not found, so they differ.
        bool differ = names.size() != d.registeredNames.size() ||
                      std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                          return std::find(d.registeredNames.begin(), d.registeredNames.end(),
                                           n) == d.registeredNames.end();
                      });
        if (differ) {
            // The withdrawal must come first because it also empties registeredNames. Otherwise
            // RegisterOsNames would skip a name kept from before, such as b, as already
            // registered.
            WithdrawRegisteredOsNames();
            RegisterOsNames(names);
        }
        return;
    }
}

void CWorkSpace::WithdrawRegisteredOsNames() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return;
    CPrjData& d = current_->data;
    d.FillToolContext();
    for (const std::string& n : d.registeredNames)
        current_->tools.BroadcastCode25(&d.MutableToolContext(), n, current_->toolMenus[3]);
    // Cleared after the loop, which still walks the list while it broadcasts.
    d.registeredNames.clear();
}

void CWorkSpace::RegisterOsNames(const std::vector<std::string>& names) {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return;
    CPrjData& d = current_->data;
    d.FillToolContext();
    for (const std::string& n : names) {
        // Each name is recorded right after its broadcast, so this test also catches a name that
        // appears twice in names.
        if (std::find(d.registeredNames.begin(), d.registeredNames.end(), n) !=
            d.registeredNames.end())
            continue;
        current_->tools.BroadcastCode24(&d.MutableToolContext(), n);
        AddRegisteredOsName(n);
    }
}

// An empty name is never recorded, and without a current project nothing happens.
void CWorkSpace::AddRegisteredOsName(std::string_view name) {
    if (current_ && !name.empty())
        current_->data.registeredNames.emplace_back(name);
}

// Runs the first entry of menu list 3 whose plug-in offers OS settings. When none does, the user
// gets a message.
void CWorkSpace::RunOsSettings() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return;
    current_->data.FillToolContext();
    const auto& list = current_->toolMenus[3];
    for (const ToolMenuItem& item : list)
        if (current_->tools.HasOsSettingMenu(item.tool, list)) {
            // RunMenuEntry takes a pointer to a changeable item while the list is const here, so
            // it works on a copy.
            ToolMenuItem run = item;
            RunMenuEntry(&run, nullptr);
            return;
        }
    host_.ShowMessageBox(msg::kE1716, 0, {}, kMbIconError);
}

// Returns -1 without a usable project, 2244 when no plug-in offers the generator, and 0 once its
// entry was run. The 0 does not say how the run itself ended.
int CWorkSpace::RunLinkDirectiveGenerator() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return -1;
    current_->data.FillToolContext();
    const auto& list = current_->toolMenus[3];
    for (const ToolMenuItem& item : list)
        if (current_->tools.HasLinkDirectiveMenu(item.tool, list)) {
            ToolMenuItem run = item;
            RunMenuEntry(&run, nullptr);
            return 0;
        }
    return 2244;
}

// Applies the same test as RunLinkDirectiveGenerator but runs nothing, so a true answer means that
// call would find an entry.
bool CWorkSpace::CurPrjHasLinkDirectiveMenu() const {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return false;
    const auto& list = current_->toolMenus[3];
    return std::any_of(list.begin(), list.end(), [&](const ToolMenuItem& item) {
        return current_->tools.HasLinkDirectiveMenu(item.tool, list);
    });
}

} // namespace q3v::ide
