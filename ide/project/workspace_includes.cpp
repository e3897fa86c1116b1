// The include scan: which include files each source reads, as the plug-ins tell (code 7),
// kept as links between the project's files and stamped with each file's time.
#include "ide/project/messages.h"
#include "ide/project/project_ini.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "platform/command_words.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

std::string StatusWith(int id, const char* suffix) {
    return std::string(ui::LoadString(id).value_or("")) + suffix;
}

// Drops `file` from the referrers of every file it includes and forgets its includes.
void ForgetIncludes(CPrjData& d, PrjFileEntry& file) {
    for (const std::string* inc : file.includes)
        if (PrjFileEntry* e = d.FindFileEntry(*inc, kKindInclude, true))
            std::erase(e->referrers, &file.name);
    file.includes.clear();
}

} // namespace

std::string CWorkSpace::GetPendingIncludeNode(int i) const {
    return i >= 0 && i < static_cast<int>(pendingIncludes_.size())
               ? pendingIncludes_[static_cast<size_t>(i)]
               : std::string();
}

void CWorkSpace::AddPendingIncludeNode(std::string_view name) {
    if (pendingIncludeKeys_.insert(LowerAscii(name)).second)
        pendingIncludes_.emplace_back(name);
}

void CWorkSpace::ClearPendingIncludeNodes() {
    pendingIncludes_.clear();
    pendingIncludeKeys_.clear();
}

bool CWorkSpace::ScanCurPrjFileIncludes(std::string_view name, int kind) {
    if (!current_ || name.empty())
        return false;
    CPrjData& d = current_->data;
    PrjFileEntry* file = d.FindFileEntry(name, kind, true);
    if (!file)
        return false;
    if (!scanPrepared_ && !SetupPrjDeviceInfo(current_))
        return false;
    struct stat st;
    if (::stat(file->name.c_str(), &st) != 0)
        return false;
    uint32_t mtime = static_cast<uint32_t>(st.st_mtime);
    if (file->scanTime >= mtime)
        return false;
    std::vector<const std::string*> old = file->includes;
    if (!scanPrepared_)
        d.FillToolContext();
    file->scanTime = mtime;

    std::string root = kind == kKindSource ? file->name : FindRootSourceOfInclude(file->name);
    std::string answer;
    if (!root.empty())
        current_->tools.ScanIncludes(root.c_str(), file->name.c_str(), &d.MutableToolContext(),
                                     &answer);
    ForgetIncludes(d, *file);
    dependenciesChanged_ = true;

    bool added = false;
    bool changed = false;
    std::string dir = d.GetProjectDir();
    for (const std::string& word : platform::split_command_words(answer)) {
        if (word.empty())
            continue;
        auto full = AbsolutePath(word, dir);
        if (!full)
            continue;
        if (!changed) {
            auto it = std::find_if(old.begin(), old.end(), [&](const std::string* o) {
                return SameFileName(*o, *full);
            });
            if (it != old.end())
                old.erase(it);
            else
                changed = true;
        }
        bool isNew = false;
        const std::string* stored = d.AddFile(*full, kKindInclude, &isNew);
        if (!stored)
            continue;
        PrjFileEntry* inc = d.FindFileEntry(*stored, kKindInclude, true);
        if (!inc)
            continue;
        // The file's links were forgotten above, so the include lists it as a referrer only
        // when the answer names it twice (a header's referrers may be many: no search there).
        if (std::find(file->includes.begin(), file->includes.end(), stored) ==
            file->includes.end()) {
            file->includes.push_back(stored);
            inc->referrers.push_back(&file->name);
        }
        if (isNew) {
            added = true;
            scanAdded_ = true;
            ScanCurPrjFileIncludes(*stored, kKindInclude);
        } else {
            AddPendingIncludeNode(*stored);
        }
    }
    if (kind == kKindInclude)
        AddPendingIncludeNode(file->name);
    if (changed)
        makefileOutOfDate_ = true;
    return added;
}

std::string CWorkSpace::FindRootSourceOfInclude(std::string_view include) {
    if (!current_)
        return {};
    CPrjData& d = current_->data;
    int limit = d.GetFileCount(kKindSource, true) + d.GetFileCount(kKindInclude, true);
    PrjFileEntry* at = d.FindFileEntry(include, kKindInclude, true);
    if (!at)
        return {};
    for (int step = 0; step <= limit; ++step) {
        if (at->referrers.empty())
            return at->name;
        const std::string* up = at->referrers.front();
        PrjFileEntry* next = d.FindFileEntry(*up, kKindInclude, true);
        if (!next) {
            PrjFileEntry* src = d.FindFileEntry(*up, kKindSource, true);
            return src ? src->name : std::string();
        }
        at = next;
    }
    return {}; // the includes form a cycle
}

void CWorkSpace::ScanCurPrjAllIncludes() {
    if (!current_)
        return;
    CPrjData& d = current_->data;
    if (!SetupPrjDeviceInfo(current_))
        return;
    bool window = host_.HasMainWindow();
    auto status = [&](const std::string& text) {
        if (window)
            host_.ShowStatusText(text);
    };
    status(StatusWith(msg::kStatusScanning, "    0%"));
    d.FillToolContext();
    scanPrepared_ = true;
    scanAdded_ = false;
    int n = d.GetFileCount(kKindSource, true);
    int step = n / 7;
    int k = 1;
    std::vector<std::string> sources;
    sources.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (const std::string* s = d.GetFileName(i, kKindSource, true))
            sources.push_back(*s);
    for (int i = 0; i < static_cast<int>(sources.size()); ++i) {
        // The tens stop at 60 per cent: 70 belongs to the include files.
        if (step * k <= i && k < 7) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, " %3d0%%", k);
            status(StatusWith(msg::kStatusScanning, suffix));
            ++k;
        }
        ScanCurPrjFileIncludes(sources[static_cast<size_t>(i)], kKindSource);
    }
    status(StatusWith(msg::kStatusScanning, "   70%"));
    std::vector<std::string> includes;
    int m = d.GetFileCount(kKindInclude, false);
    for (int i = 0; i < m; ++i)
        if (const std::string* s = d.GetFileName(i, kKindInclude, false))
            includes.push_back(*s);
    for (int i = 0; i < static_cast<int>(includes.size()); ++i) {
        if (i >= m / 2)
            status(StatusWith(msg::kStatusScanning, "   80%"));
        ScanCurPrjFileIncludes(includes[static_cast<size_t>(i)], kKindInclude);
    }
    status(StatusWith(msg::kStatusScanning, "   90%"));
    status(StatusWith(msg::kStatusScanDone, ""));
    scanPrepared_ = false;
    bool removed = RemoveUnusedIncludes();
    if (scanAdded_ || removed)
        WriteIncFileSection();
}

void CWorkSpace::WriteIncFileSection() {
    const std::string& prj = current_->data.GetFilePath();
    if (prj.empty() || ::access(prj.c_str(), W_OK) != 0)
        return;
    CIniText text;
    if (LoadIni(text, prj) != IniLoad::ok)
        return;
    if (WriteFileSection(text, *current_, kKindInclude))
        SaveIni(text, prj);
}

bool CWorkSpace::RemoveUnusedIncludes() {
    if (!current_)
        return false;
    CPrjData& d = current_->data;
    bool removed = false;
    for (int i = d.GetFileCount(kKindInclude, false) - 1; i >= 0; --i) {
        const std::string* name = d.GetFileName(i, kKindInclude, false);
        PrjFileEntry* e = name ? d.FindFileEntry(*name, kKindInclude, false) : nullptr;
        if (!e || !e->referrers.empty())
            continue;
        std::string key = LowerAscii(e->name);
        if (pendingIncludeKeys_.erase(key))
            std::erase_if(pendingIncludes_,
                          [&](const std::string& p) { return LowerAscii(p) == key; });
        // Its own links go with it.
        ForgetIncludes(d, *e);
        d.RemoveFileAt(i, kKindInclude, false);
        removed = true;
        // Removing it may have left others without an includer: walk again from the end.
        i = d.GetFileCount(kKindInclude, false);
    }
    if (removed)
        tree_->UpdateCurProjectIncludes();
    return removed;
}

void CWorkSpace::CollectFileIncludes(std::vector<std::string>& list, std::string_view name,
                                     int kind) {
    if (!current_)
        return;
    CPrjData& d = current_->data;
    std::unordered_set<const std::string*> seen;
    std::vector<std::pair<PrjFileEntry*, size_t>> stack;
    if (PrjFileEntry* e = d.FindFileEntry(name, kind, true))
        stack.emplace_back(e, 0);
    while (!stack.empty()) {
        auto& [e, next] = stack.back();
        if (next >= e->includes.size()) {
            stack.pop_back();
            continue;
        }
        const std::string* inc = e->includes[next++];
        if (!seen.insert(inc).second)
            continue;
        list.push_back(*inc);
        if (PrjFileEntry* ie = d.FindFileEntry(*inc, kKindInclude, true))
            stack.emplace_back(ie, 0);
    }
}

bool CWorkSpace::RescanFileIncludes(std::string_view source) {
    if (!current_ || source.empty())
        return false;
    CPrjData& d = current_->data;
    PrjFileEntry* e = d.FindFileEntry(source, kKindSource, true);
    if (!e)
        return false;
    if (e->scanTime != 0) {
        e->scanTime = 0;
        std::vector<std::string> incs;
        CollectFileIncludes(incs, source, kKindSource);
        for (const std::string& i : incs)
            if (PrjFileEntry* ie = d.FindFileEntry(i, kKindInclude, true))
                ie->scanTime = 0;
    }
    return ScanCurPrjFileIncludes(e->name, kKindSource);
}

void CWorkSpace::UpdateDependencies() {
    if (!current_)
        return;
    CPrjData& d = current_->data;
    // Every link goes: cleared on both sides at once.
    for (int kind : {kKindSource, kKindInclude})
        for (int i = 0; i < d.GetFileCount(kind, true); ++i)
            if (const std::string* n = d.GetFileName(i, kind, true))
                if (PrjFileEntry* e = d.FindFileEntry(*n, kind, true)) {
                    e->scanTime = 0;
                    e->includes.clear();
                    e->referrers.clear();
                }
    d.ClearFiles(kKindInclude);
    tree_->RemoveIncludeNode(d.GetFilePath(), {});
    ScanCurPrjAllIncludes();
    tree_->UpdateCurProjectIncludes();
}

} // namespace q3v::ide
