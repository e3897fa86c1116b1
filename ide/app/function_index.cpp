/*
 * Keeps the workspace's list of function records in step with its source files. One scan does the
 * work: it resolves the path to the project's stored name, takes the text from an open document or
 * else the disk, and adds a record for each function found. The scans of one or more projects pick
 * sources by time stamp and go through that same scan, and the look-ups read the resulting list.
 * The records and time stamps belong to the workspace; only the names of scanned sources are held
 * here.
 */
#include "ide/app/function_index.h"

#include "ide/build/function_index.h"
#include "ide/project/prj_data.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"

#include <algorithm>

namespace q3v::ide {

bool FunctionIndex::Empty() const {
    return ws_.FunctionInfo().Functions().empty();
}

bool FunctionIndex::ScanSrcFileFunctions(int projectIndex, const std::string& path, bool updateTree,
                                         bool keepOld) {
    CPrjEntry* entry = ws_.GetProject(projectIndex);
    if (!entry || path.empty()) return false;
    // From here on the workspace's stored name stands for the source.
    const std::string* stored = entry->data.FindFileName(path, kKindSource, true);
    if (!stored) return false;
    const std::string name = *stored;
    host_.BeginWaitCursor();
    std::string text;
    std::vector<FoundFunction> found;
    bool read = true;
    if (host_.OpenDocumentText(name, text))
        found = ScanSourceText(text);
    else
        read = false;
    CFunctionInfo& info = ws_.FunctionInfo();
    if (!keepOld) info.RemoveFncInfoOfSrcFile(name);
    // The disk is tried only when no open document supplied the text. The old records are already
    // gone by now unless keepOld was set, so a failed read leaves the source without them, and its
    // time stamp is not updated.
    if (!read && !ScanSourceFile(name, found)) {
        host_.EndWaitCursor();
        return false;
    }
    AddScannedSrcFile(name);
    host_.SetProjectWindowRefresh();
    for (auto& f : found) {
        KeywordRecord r;
        r.name = std::move(f.name);
        // The record holds a pointer to the project's own string, not a copy, so it is valid only
        // as long as the project keeps that entry.
        r.sourceFile = stored;
        r.line = f.line;
        info.AddFunction(std::move(r));
    }
    if (updateTree) host_.UpdateFileNodes(name);
    ws_.UpdateTimeStampSrcFile(name);
    host_.EndWaitCursor();
    return true;
}

void FunctionIndex::ScanProjectFunctions(std::string_view prjPath) {
    if (!host_.HasMainWindow()) return;
    const int index = ws_.FindProjectIndex(prjPath);
    CPrjEntry* entry = index < 0 ? nullptr : ws_.GetProject(index);
    if (!entry) return;
    // The names are copied first: a scan must not see the list it walks change.
    std::vector<std::string> sources;
    for (int i = 0, n = entry->data.GetFileCount(kKindSource, true); i < n; ++i)
        if (const std::string* src = entry->data.GetFileName(i, kKindSource, true))
            sources.push_back(*src);
    // A result of 1 selects the source for scanning; a successful scan then updates its stamp, so
    // an unchanged source is passed over next time.
    for (const auto& src : sources)
        if (ws_.IsFunctionInfoInvalid() || ws_.CheckTimeStampSrcFile(src) == 1)
            ScanSrcFileFunctions(index, src, true, false);
}

void FunctionIndex::ScanAllProjectFunctions(bool updateTree) {
    if (!Empty()) return;
    for (int p = 0; p < ws_.GetProjectCount(); ++p) {
        CPrjEntry* entry = ws_.GetProject(p);
        if (!entry) continue;
        std::vector<std::string> sources;
        for (int i = 0, n = entry->data.GetFileCount(kKindSource, true); i < n; ++i)
            if (const std::string* src = entry->data.GetFileName(i, kKindSource, true))
                sources.push_back(*src);
        for (const auto& src : sources)
            if (ws_.CheckTimeStampSrcFile(src) == 1)
                ScanSrcFileFunctions(p, src, updateTree, false);
    }
    if (!Empty()) host_.UpdateCompletionList();
}

int FunctionIndex::FindFileInProjects(const std::string& path) const {
    for (int p = 0; p < ws_.GetProjectCount(); ++p)
        if (CPrjEntry* e = ws_.GetProject(p); e && e->data.HasFile(kKindSource, path, true))
            return p;
    return -1;
}

bool FunctionIndex::FindDefinition(std::string_view name, std::string_view except, std::string& path,
                                   int& line) const {
    if (name.empty() || !ws_.IsWorkSpaceOpen()) return false;
    const CFunctionInfo& info = ws_.FunctionInfo();
    for (const KeywordRecord& r : info.Functions()) {
        if (r.name != name || !r.sourceFile || r.sourceFile->empty() || EqualNoCase(*r.sourceFile, except))
            continue;
        path = *r.sourceFile;
        line = r.line;
        return true;
    }
    return false;
}

// With keepOld set, the functions found are added beside the existing records, so an unchanged
// source ends up listed twice.
void FunctionIndex::RescanSrcFile(const std::string& path) {
    const int p = FindFileInProjects(path);
    if (p >= 0) ScanSrcFileFunctions(p, path, true, true);
}

void FunctionIndex::RefreshSrcFile(const std::string& path) {
    for (int p = 0; p < ws_.GetProjectCount(); ++p)
        if (CPrjEntry* e = ws_.GetProject(p); e && e->data.HasFile(kKindSource, path, true))
            ScanSrcFileFunctions(p, path, true, false);
}

void FunctionIndex::RemoveFncInfoOfSrcFile(std::string_view path) {
    auto& list = ws_.FunctionInfo().Functions();
    // Records without a source are dropped too, whatever path was given.
    list.remove_if(
        [&](const KeywordRecord& r) { return !r.sourceFile || EqualNoCase(*r.sourceFile, path); });
}

void FunctionIndex::ClearFncInfoList() {
    ws_.FunctionInfo().Functions().clear();
    ws_.DelSrcFileInfoArray();
}

void FunctionIndex::AddScannedSrcFile(const std::string& path) {
    // Names differing only in case count as one source, so a rescan adds no second entry.
    if (std::none_of(scanned_.begin(), scanned_.end(),
                     [&](const std::string& s) { return EqualNoCase(s, path); }))
        scanned_.push_back(path);
}

} // namespace q3v::ide
