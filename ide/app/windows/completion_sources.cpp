/*
 * Supplies the editor's completion through two hooks of ViewCompletion, one adding a workspace's
 * functions and keywords to a document's candidate set, the other returning extra words. The hooks
 * are shared by all views and keep references to the editors and workspace given at installation,
 * so they must be removed before either object goes. A change in the sources is signalled by
 * raising a generation counter.
 */
#include "ide/app/windows/completion_sources.h"

#include "ide/app/windows/editor_windows.h"
#include "ide/app/workspace_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/completion_candidates.h"
#include "ide/editor/line_functions.h"
#include "ide/view/windows/completion_windows.h"
#include "ide/util/file_util.h"

#include <fstream>

namespace q3v::ide::app {

namespace {

// A file's lines: from its open editor document when there is one, else from the disk.
bool ReadSourceLines(CEditorWindows& editors, const std::string& path,
                     std::vector<std::string>& lines) {
    lines.clear();
    for (CQuilloDoc* doc : editors.App().m_docList) {
        if (!CFileUtil::IsSamePath(doc->GetBuffer()->pathName, path)) continue;
        for (LINENODE* l = doc->GetBuffer()->firstLine; l; l = GetNextLine(l, true)) {
            std::string text;
            doc->GetLineString(l, 0, text);
            lines.push_back(std::move(text));
        }
        return true;
    }
    // Binary mode keeps the carriage returns, which are then cut by hand, so "int a;\r\n" and "int
    // a;\n" both give "int a;".
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return true;
}

} // namespace

void InstallCompletionSources(CEditorWindows& editors, AppWorkspace& workspace) {
    ViewCompletion::workspaceCandidates = [&editors, &workspace](CQuilloDoc& doc,
                                                                CandidateSet& set) {
        CWorkSpace& ws = workspace.Workspace();
        // With no open workspace, or for a document without a path or outside the projects, the
        // set is left untouched.
        if (!ws.IsWorkSpaceOpen()) return false;
        const std::string& path = doc.GetBuffer()->pathName;
        if (path.empty() || workspace.Functions().FindFileInProjects(path) < 0) return false;
        std::vector<FunctionInfoRecord> records;
        // A record may have no source file; its path is then empty.
        for (const KeywordRecord& r : ws.FunctionInfo().Functions())
            records.push_back({r.name, r.sourceFile ? *r.sourceFile : std::string(), r.line});
        AddFunctionInfo(
            records,
            [&editors](const std::string& file, std::vector<std::string>& lines) {
                return ReadSourceLines(editors, file, lines);
            },
            set);
        // A keyword record: the return type, then its parameters.
        for (const KeywordRecord& k : ws.Keywords()) {
            std::vector<std::string> parameters;
            // An empty first text is left out, so it does not count as a parameter.
            if (!k.longText.empty()) parameters.push_back(k.longText);
            parameters.insert(parameters.end(), k.moreTexts.begin(), k.moreTexts.end());
            set.Add(k.name, KeywordRecordPrototype(k.name, k.shortText, parameters));
        }
        // Tells of function records alone; keywords are added without affecting it.
        return !records.empty();
    };
    ViewCompletion::extraWords = [&editors] { return editors.App().m_sfrWords; };
    // Raised last, when both hooks are in place.
    CompletionSourcesChanged();
}

void RemoveCompletionSources() {
    ViewCompletion::workspaceCandidates = nullptr;
    ViewCompletion::extraWords = nullptr;
}

void CompletionSourcesChanged() { ++ViewCompletion::generation; }

void CEditorWindows::BuildCandidates() { CompletionSourcesChanged(); }

} // namespace q3v::ide::app
