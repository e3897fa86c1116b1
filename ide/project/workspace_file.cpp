// The workspace file (.prw): groups and their projects, the batch-build list and the memos.
#include "ide/project/file_encoding.h"
#include "ui/core/ini_text.h"
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <cstdlib>

namespace q3v::ide {

namespace {

constexpr const char* kSystem = "System";
constexpr const char* kBatch = "BATCH_BUILD";
constexpr const char* kMain = "VorazorOvazeri";

std::string Numbered(const char* key, size_t n) {
    return key + std::to_string(n);
}

} // namespace

bool CWorkSpace::MakeWorkspaceForProject(const std::string& prjPath, std::string_view systemName,
                                         std::string* wsPathOut) {
    if (prjPath.empty())
        return false;
    std::string wsPath = WithExtension(prjPath, ".prw");
    if (wsPathOut)
        *wsPathOut = wsPath;
    if (CIniText probe; LoadIni(probe, wsPath) == IniLoad::ok)
        return true;
    std::string group(systemName);
    if (group.empty()) {
        CIniText prj;
        LoadIni(prj, prjPath);
        std::string series = IniGetString(prj, kMain, "Series");
        group = series.empty() ? std::string() : host_.GetValue(series, "Name");
    }
    std::string name = prjPath.substr(FolderOf(prjPath).size());
    if (group.empty())
        group = WithExtension(name, "");
    CIniText text;
    IniSet(text, kSystem, "System1", group);
    IniSet(text, group, "Project1", name);
    return SaveIni(text, wsPath);
}

void CWorkSpace::ReadBatchBuildList(const CIniText& text) {
    batchBuild_.clear();
    std::string dir = GetWorkSpaceDir();
    for (size_t n = 1;; ++n) {
        std::string v = IniGetString(text, kBatch, Numbered("Build", n));
        if (v.empty())
            break;
        auto f = SplitFromRight(v, 2);
        if (f.size() != 3)
            continue;
        auto abs = AbsolutePath(f[0], dir);
        if (!abs)
            continue;
        batchBuild_.push_back({*abs, f[1], std::atoi(f[2].c_str()) != 0 ? 1 : 0});
    }
}

void CWorkSpace::ReadMemos(const CIniText& text) {
    memos_.clear();
    for (size_t n = 1; n <= kMaxMemos; ++n) {
        std::string v = IniGetString(text, kMain, Numbered("History", n));
        if (v.empty())
            break;
        memos_.push_back(v);
    }
}

bool CWorkSpace::OpenWorkSpace(std::string& path, int openedBy) {
    openedBy_ = 0;
    modified_ = false;
    bool ok = false;
    do {
        if (HasExtension(path, ".prj")) {
            std::string ws;
            if (!MakeWorkspaceForProject(path, "", &ws))
                break;
            host_.ShowMessageBox(msg::kI3005, 0, {ws, path}, kMbIconInformation);
            path = ws;
        }
        if (!HasExtension(path, ".prw")) {
            host_.ShowMessageBox(msg::kE1400, 0, {}, kMbIconError);
            break;
        }
        CIniText text;
        // A damaged file is named and left as it is, before anything would convert it.
        if (FileLooksDamaged(path) || LoadIni(text, path) == IniLoad::failed) {
            host_.ShowMessageBox(msg::kF0117, 0, {path}, kMbIconError);
            break;
        }
        filePath_ = path;
        functionInfoInvalid_ = false;
        WorkSpaceMovingConfirmed(path);
        ReadFncInformationData(path);
        std::string dir = GetWorkSpaceDir();
        std::vector<std::string> failed;
        bool abandon = false;
        for (size_t i = 1; i <= kMaxSystems && !abandon; ++i) {
            std::string sys = IniGetString(text, kSystem, Numbered("System", i));
            if (sys.empty())
                break;
            if (!AddSystem(sys))
                continue;
            for (size_t j = 1; j <= kMaxProjects; ++j) {
                std::string rel = IniGetString(text, sys, Numbered("Project", j));
                if (rel.empty())
                    break;
                auto abs = AbsolutePath(rel, dir);
                if (!abs) {
                    failed.push_back(rel);
                    continue;
                }
                int r = LoadProject(sys, *abs);
                if (r != 1)
                    failed.push_back(*abs);
                if (r == -2) {
                    abandon = true;
                    break;
                }
            }
        }
        if (abandon)
            break;
        if (!failed.empty() && !projects_.empty())
            host_.ShowMessageBox(msg::kF0119, 0, failed, kMbIconError);
        ReadBatchBuildList(text);
        if (!projects_.empty()) {
            // The active project of the window-state file, else the first.
            CIniText state;
            LoadIni(state, WithExtension(path, ".prk"));
            std::string rel = IniGetString(state, kMain, "ActivePRJ");
            auto abs = rel.empty() ? std::nullopt : AbsolutePath(rel, dir);
            int index = abs ? FindProjectIndex(*abs) : -1;
            host_.RefillProjectLists();
            SetActiveProjectByPath(GetProject(index < 0 ? 0 : index)->data.GetFilePath(),
                                   kSwitchUser);
            fileDisplayOrder_ =
                IniGetString(state, "ProjectWindow", "ProjectWindowDispType").substr(0, 4) == "1"
                    ? 1
                    : 0;
        }
        ReadMemos(text);
        DeleteSrcFileNameList();
        functionInfoInvalid_ = false;
        host_.Notice("NREPWSP", "OPEN");
        ok = true;
    } while (false);
    if (ok)
        openedBy_ = openedBy;
    else
        Reset();
    return ok;
}

bool CWorkSpace::SaveWorkSpace() {
    if (IsReadOnlyFile(filePath_)) {
        host_.ShowMessageBox(kMsgReadOnlySettings, 0, {filePath_}, kMbIconError);
        return false;
    }
    if (!HasExtension(filePath_, ".prw")) {
        if (projects_.empty() || !SaveProject(projects_.front().get()))
            return false;
        modified_ = false;
        return true;
    }
    CIniText text;
    std::string dir = GetWorkSpaceDir();
    for (size_t i = 0; i < systems_.size(); ++i) {
        const std::string& sys = *systems_[i];
        IniSet(text, kSystem, Numbered("System", i + 1), sys);
        size_t j = 0;
        for (auto& p : projects_) {
            if (p->systemName != systems_[i].get())
                continue;
            const std::string& prj = p->data.GetFilePath();
            if (IsReadOnlyFile(prj)) {
                host_.ShowMessageBox(kMsgReadOnlySettings, 0, {prj}, kMbIconError);
                return false;
            }
            if (!SaveProject(p.get()))
                return false;
            IniSet(text, sys, Numbered("Project", ++j), RelativePath(prj, dir));
        }
    }
    for (size_t i = 0; i < batchBuild_.size(); ++i) {
        const auto& b = batchBuild_[i];
        IniSet(text, kBatch, Numbered("Build", i + 1),
                 RelativePath(b.project, dir) + "," + b.mode + "," + std::to_string(b.checked));
    }
    for (size_t i = 0; i < memos_.size() && i < kMaxMemos; ++i)
        IniSet(text, kMain, Numbered("History", i + 1), CutAtLineEnd(memos_[i]));
    // Modified stays set unless the file really was written.
    if (!SaveIni(text, filePath_))
        return false;
    modified_ = false;
    return true;
}

} // namespace q3v::ide
