// Build modes and targets of the current project: the plug-ins that keep modes report them
// and are told of changes; without such a plug-in the project has the two built-in modes.
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include "ide/util/file_util.h"
#include "platform/paths.h"

#include <cstdlib>
#include <cstring>

namespace q3v::ide {

namespace {

// These two names are both the entries of the built-in mode list and the values passed to
// SetBuildMode, so the selected mode always matches a list entry.
constexpr const char* kDebugBuild = "Debug Build";
constexpr const char* kReleaseBuild = "Release Build";

// Copies at most N - 1 bytes and always terminates the field, so a longer text is cut: a char[128]
// request keeps the first 127 bytes of a name.
template <size_t N> void Put(char (&field)[N], std::string_view text) {
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// The length is bounded by the field size, so a name that fills the whole field without a
// terminator is still read within the block.
std::string NameOf(const QvNameBlock& b) {
    return std::string(b.name, strnlen(b.name, sizeof b.name));
}

std::string ExtensionOf(std::string_view path) {
    return std::string(platform::split_path(path, false).ext);
}

} // namespace

// Acts only on an empty mode list, so modes reported by a plug-in take precedence.
// UpdateCurPrjBuildModes therefore calls it after every plug-in has been asked. A debugMode of 1
// selects the debug mode, any other value the release mode.
void CWorkSpace::SetBuiltinBuildModes(CPrjData& d) {
    if (d.GetBuildModeCount() != 0)
        return;
    d.pluginBuildModes = 0;
    d.AddBuildModeName(kDebugBuild);
    d.AddBuildModeName(kReleaseBuild);
    d.SetBuildMode(d.debugMode == 1 ? kDebugBuild : kReleaseBuild);
}

std::string CWorkSpace::GetCurPrjBuildMode() const {
    return current_ ? current_->data.GetBuildMode() : std::string();
}

int CWorkSpace::GetCurPrjBuildModeCount() const {
    return current_ ? current_->data.GetBuildModeCount() : 0;
}

std::string CWorkSpace::GetCurPrjBuildModeName(int i) const {
    return current_ ? current_->data.GetBuildModeName(i) : std::string();
}

int CWorkSpace::GetProjectBuildModeCount(int n) const {
    const CPrjEntry* e = GetProject(n);
    return e ? e->data.GetBuildModeCount() : 0;
}

std::string CWorkSpace::GetProjectBuildModeName(int n, int i) const {
    const CPrjEntry* e = GetProject(n);
    if (!e)
        return {};
    // Index -1 asks for the project's selected mode instead of an entry of its list.
    return i == -1 ? e->data.GetBuildMode() : e->data.GetBuildModeName(i);
}

bool CWorkSpace::CurPrjHasPluginBuildModes() const {
    return current_ && current_->data.pluginBuildModes == 1;
}

// Asks one make plug-in for its modes. Because a non-empty list ends the call at once, the loop in
// UpdateCurPrjBuildModes takes the modes of the first plug-in that names any, and lists of several
// plug-ins are not merged.
void CWorkSpace::CollectPluginBuildModes(QvToolContext* context, CPrjEntry* entry, int tool) {
    if (!entry || !host_.HasMainWindow() || entry->data.GetBuildModeCount() != 0 ||
        !entry->tools.IsMakeTool(tool))
        return;
    CPrjData& d = entry->data;
    QvNameBlock first{};
    int32_t r = entry->tools.GatewayCallAt(tool, QV_GET_BUILD_MODE_LIST, context, nullptr, &first);
    // An empty first name rejects the whole list, whereas an empty name further down the chain
    // only skips its own block.
    bool take = r == 0 && first.name[0] != '\0';
    if (take) {
        d.pluginBuildModes = 1;
        d.AddBuildModeName(NameOf(first));
    }
    // The first block lives on the stack; the chained ones are heap blocks that this side must
    // free. The walk therefore runs even when the list is not taken, and reads next before freeing
    // the block that holds it.
    for (QvNameBlock* block = first.next; block;) {
        QvNameBlock* next = block->next;
        if (take && block->name[0] != '\0')
            d.AddBuildModeName(NameOf(*block));
        std::free(block);
        block = next;
    }
    // The current mode is asked for even if no list was taken. When the list is still empty after
    // all plug-ins, SetBuiltinBuildModes overrides this selection.
    QvNameBlock current{};
    if (entry->tools.GatewayCallAt(tool, QV_GET_CURRENT_BUILD_MODE, context, nullptr, &current) ==
            0 &&
        current.name[0] != '\0')
        d.SetBuildMode(NameOf(current));
    std::free(current.next);
}

void CWorkSpace::UpdateCurPrjBuildModes() {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return;
    CPrjData& d = current_->data;
    d.FillToolContext();
    if (!host_.HasMainWindow())
        return;
    QvToolContext* ctx = &d.MutableToolContext();
    // Plug-ins are queried only while the project has no modes; a list that is already there is
    // just shown again by the host calls below.
    if (d.GetBuildModeCount() == 0) {
        for (int i = 0; i < current_->tools.GetToolCount(); ++i)
            CollectPluginBuildModes(ctx, current_, i);
        SetBuiltinBuildModes(d);
    }
    std::vector<std::string> modes;
    for (int i = 0; i < d.GetBuildModeCount(); ++i)
        modes.push_back(d.GetBuildModeName(i));
    host_.ClearBuildModeLists();
    host_.SetBuildModeLists(modes, d.GetBuildMode());
}

// Switches the mode through the plug-ins when they own the modes, otherwise directly. If every
// plug-in refuses, the old mode stays selected, but the related files, the project file and the
// makefile flag are still brought up to date.
void CWorkSpace::SetCurPrjBuildMode(std::string_view name) {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return;
    CPrjData& d = current_->data;
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    char request[128];
    Put(request, name);
    CToolDLL& tools = current_->tools;
    if (d.pluginBuildModes == 1) {
        bool any = false;
        for (int i = 0; i < tools.GetToolCount(); ++i)
            if (tools.IsMakeTool(i) &&
                tools.GatewayCallAt(i, QV_SET_CURRENT_BUILD_MODE, ctx, request, nullptr) == 0) {
                d.SetBuildMode(request);
                any = true;
            }
        // Options are saved in a second pass, after every make plug-in has been told of the new
        // mode. One acceptance is enough for all make plug-ins to be saved, including those that
        // refused.
        if (any)
            for (int i = 0; i < tools.GetToolCount(); ++i)
                if (tools.IsMakeTool(i))
                    SaveToolOptions(i, ctx);
    } else {
        d.SetBuildMode(request);
    }
    SyncCurPrjRelatedFiles(ctx);
    CIniText text;
    // The project file is rewritten only if it could be loaded and WriteProjectMain returns true.
    if (LoadIni(text, d.GetFilePath()) == IniLoad::ok && WriteProjectMain(text, *current_))
        SaveIni(text, d.GetFilePath());
    makefileOutOfDate_ = true;
    tree_->NotifyViewOwnOptionMarks();
}

// Offers the new mode, with the mode it is based on, to every make plug-in. Returns false, with
// the mode list untouched, when none accepts.
bool CWorkSpace::AddCurPrjBuildMode(std::string_view name, std::string_view base) {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return false;
    CPrjData& d = current_->data;
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    QvBuildModeAdd request{};
    Put(request.name, name);
    Put(request.base, base);
    bool any = false;
    for (int i = 0; i < current_->tools.GetToolCount(); ++i) {
        if (!current_->tools.IsMakeTool(i) ||
            current_->tools.GatewayCallAt(i, QV_ADD_BUILD_MODE, ctx, &request, nullptr) != 0)
            continue;
        // Several plug-ins may accept the same mode; only the first acceptance enters it in the
        // list and the batch modes, so it is not added twice.
        if (!any) {
            d.AddBuildModeName(request.name);
            if (AddBatchBuildMode(d.GetFilePath(), request.name))
                modified_ = true;
        }
        any = true;
    }
    return any;
}

// The name leaves the project's list and the batch modes only after a plug-in has agreed to delete
// it; with no agreement nothing changes and the result is false.
bool CWorkSpace::RemoveCurPrjBuildMode(std::string_view name) {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return false;
    CPrjData& d = current_->data;
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    char request[128];
    Put(request, name);
    bool any = false;
    for (int i = 0; i < current_->tools.GetToolCount(); ++i) {
        if (!current_->tools.IsMakeTool(i) ||
            current_->tools.GatewayCallAt(i, QV_DELETE_BUILD_MODE, ctx, request, nullptr) != 0)
            continue;
        d.RemoveBuildModeName(request);
        if (RemoveBatchBuildMode(d.GetFilePath(), request))
            modified_ = true;
        any = true;
    }
    return any;
}

void CWorkSpace::UpdateCurPrjTargets() {
    if (!current_)
        return;
    CPrjData& d = current_->data;
    d.FillToolContext();
    std::vector<std::string> targets;
    bool complete = current_->tools.CollectGoalFiles(&d.MutableToolContext(), targets);
    d.SetTargets(std::move(targets));
    int count = static_cast<int>(d.targets.size());
    // A remembered target name is looked up by exact comparison, and index 0 is used if it is no
    // longer in the list.
    if (!d.targetSetting.empty()) {
        d.targetIndex = 0;
        for (int i = 0; i < count; ++i)
            if (d.targets[static_cast<size_t>(i)] == d.targetSetting) {
                d.targetIndex = i;
                break;
            }
    } else if (count > 0) {
        // Without a remembered name, a complete collection selects the first target and an
        // incomplete one the last but one: 4 targets give index 2. The test for a single target
        // keeps the index from becoming -1.
        d.targetIndex = complete || count == 1 ? 0 : count - 2;
    }
}

// Rebuilds the targets after an option change and picks the closest successor of the selected one:
// the same name ignoring case, then the same extension, then ".out", then index 0. With "a.abs"
// selected and the new list "a.lib", "b.abs", index 1 is chosen.
void CWorkSpace::RefreshCurPrjTargetAfterOptions(QvToolContext*) {
    if (!current_)
        return;
    CPrjData& d = current_->data;
    // Must be read before SetTargets replaces the list that the current index refers to.
    std::string noted = d.GetCurrentTarget();
    d.FillToolContext();
    std::vector<std::string> targets;
    current_->tools.CollectGoalFiles(&d.MutableToolContext(), targets);
    d.SetTargets(std::move(targets));
    // The target that stays is followed to its new place in the list.
    for (size_t i = 0; i < d.targets.size(); ++i)
        if (EqualNoCase(d.targets[i], noted)) {
            d.targetIndex = static_cast<int>(i);
            // A target that survives under its name ends the work here, without the save at the
            // end.
            return;
        }
    auto firstWith = [&](std::string_view ext) {
        for (size_t i = 0; i < d.targets.size(); ++i)
            if (EqualNoCase(ExtensionOf(d.targets[i]), ext))
                return static_cast<int>(i);
        return -1;
    };
    // With no earlier target the extension search is skipped, since an empty extension would match
    // the first target that has none.
    int index = noted.empty() ? -1 : firstWith(ExtensionOf(noted));
    if (index < 0)
        index = firstWith(".out");
    d.targetIndex = index < 0 ? 0 : index;
    SaveCurProject(0x1000);
}

void CWorkSpace::SetCurPrjTargetIndex(int index) {
    if (!current_ || index < 0 || index >= static_cast<int>(current_->data.targets.size()))
        return;
    current_->data.targetIndex = index;
    // The name is kept beside the index so that UpdateCurPrjTargets can find the choice again
    // after the list is rebuilt. An index out of range leaves both as they were.
    current_->data.targetSetting = current_->data.targets[static_cast<size_t>(index)];
}

void CWorkSpace::GetCurPrjTargetList(std::vector<std::string>& list) const {
    list = current_ ? current_->data.targets : std::vector<std::string>();
}

void CWorkSpace::GetCurPrjLoadPrjList(std::vector<std::string>& list) const {
    list = current_ ? current_->data.loadProjects : std::vector<std::string>();
}

void CWorkSpace::SetCurPrjLoadPrjList(const std::vector<std::string>& list) {
    if (current_)
        current_->data.loadProjects = list;
}

int CWorkSpace::GetCurPrjMultiLoad() const {
    return current_ ? static_cast<int>(current_->data.multiLoad) : 0;
}

void CWorkSpace::SetCurPrjMultiLoad(int value) {
    if (current_)
        current_->data.multiLoad = static_cast<uint32_t>(value);
}

bool CWorkSpace::CurPrjHasSourceFile(std::string_view path) const {
    return current_ && current_->data.HasFile(kKindSource, path, true);
}

bool CWorkSpace::CurPrjHasIncludeFile(std::string_view path) const {
    return current_ && current_->data.HasFile(kKindInclude, path, true);
}

bool CWorkSpace::CurPrjHasRelatedFile(std::string_view path) const {
    if (!current_)
        return false;
    for (int i = 0; i < current_->data.GetRelatedFileCount(); ++i) {
        const RelatedFileRecord* r = current_->data.GetRelatedFile(i);
        // The flag is compared as a signed number, so zero and values that turn negative, such as
        // 0xFFFFFFFF, leave the file out of the match.
        if (r && static_cast<int32_t>(r->inputFlag) > 0 && CFileUtil::IsSamePath(r->path, std::string(path)))
            return true;
    }
    return false;
}

// Counts the open projects that share the current one's systemName. The current project is not
// excluded, and empty slots are passed over.
int CWorkSpace::GetCurPrjGroupSize() const {
    if (!current_)
        return 0;
    int n = 0;
    for (const auto& e : projects_)
        if (e && e->systemName == current_->systemName)
            ++n;
    return n;
}

// Multi-load needs all of these at once: a project of the other family, a non-zero setting, more
// than one project in the group and a non-empty load list.
bool CWorkSpace::CurPrjMultiLoadReady() const {
    return current_ && IsCurPrjOtherFamily() && GetCurPrjMultiLoad() != 0 && GetCurPrjGroupSize() > 1 &&
           !current_->data.loadProjects.empty();
}

} // namespace q3v::ide
