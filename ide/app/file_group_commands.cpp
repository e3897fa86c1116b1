/*
 * Carries out the commands that save or close the open documents as a group, reaching the
 * documents only through DocumentGroupHost. The On... commands for the whole list do nothing when
 * it is empty; otherwise they hold the group flag while they walk and leave the refresh or rescan
 * until it is off again. Saving walks the list once, while closing goes through WalkClosing
 * because the list shrinks on the way.
 */
#include "ide/app/file_group_commands.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/editor_host.h"

namespace q3v::ide::app {

namespace {

// Documents that SaveEach passes over and that the close commands close without a question, even
// when modified.
bool IsProtected(DocumentGroupHost& host, CQuilloDoc& doc) {
    return doc.GetBuffer()->IsReadOnly() || host.HasSpecialView(doc);
}

// Ties the flag to a scope, so it is cleared on every way out. The inner braces in the commands
// end that scope before the refresh.
struct GroupOperation {
    DocumentGroupHost& host;
    explicit GroupOperation(DocumentGroupHost& h) : host(h) { host.SetGroupOperation(true); }
    ~GroupOperation() { host.SetGroupOperation(false); }
};

// Closing removes a document from the list: the walk starts at the head each time and
// steps over the documents that stayed. `step` answers whether the document stayed.
template <typename Step> void WalkClosing(DocumentGroupHost& host, Step step) {
    // With a, b, c open and b staying: a closes at index 0, b stays and makes `kept` 1, c closes
    // at index 1, and one document is left, which ends the walk. A step that answers false must
    // have taken its document off the list, or the loop would meet it again.
    for (size_t kept = 0;;) {
        const std::vector<CQuilloDoc*> docs = host.Documents();
        if (kept >= docs.size()) return;
        CQuilloDoc& doc = *docs[kept];
        if (host.IsOutputDocument(doc) || step(doc)) ++kept;
    }
}

// The completion candidates of the saved documents: a workspace document rebuilds them for
// the whole workspace once, at the end, unless the project window does it.
void RebuildCandidates(DocumentGroupHost& host, const std::vector<CQuilloDoc*>& saved) {
    // With several workspace documents the last one saved is used: after w1 and w2 only w2
    // rebuilds.
    CQuilloDoc* workspaceDoc = nullptr;
    for (CQuilloDoc* doc : saved) {
        if (host.IsWorkspaceDocument(*doc))
            workspaceDoc = doc;
        else
            host.BuildCandidates(*doc);
    }
    if (workspaceDoc && !host.ProjectWindowOpen()) host.BuildCandidates(*workspaceDoc);
}

void SaveEach(DocumentGroupHost& host, bool modifiedOnly) {
    std::vector<CQuilloDoc*> saved;
    {
        GroupOperation group(host);
        for (CQuilloDoc* doc : host.Documents()) {
            if (host.IsOutputDocument(*doc) || IsProtected(host, *doc)) continue;
            if (modifiedOnly && !doc->GetBuffer()->IsModified()) continue;
            host.SaveDocument(*doc);
            saved.push_back(doc);
        }
    }
    host.RefreshProjectView();
    RebuildCandidates(host, saved);
}

} // namespace

void OnFileSaveAll(DocumentGroupHost& host) {
    if (host.Documents().empty()) return;
    SaveEach(host, false);
}

void OnFileSaveModified(DocumentGroupHost& host) {
    if (host.Documents().empty()) return;
    SaveEach(host, true);
}

void OnFileSaveCloseAll(DocumentGroupHost& host) {
    if (host.Documents().empty()) return;
    {
        GroupOperation group(host);
        WalkClosing(host, [&](CQuilloDoc& doc) {
            // kIdCancel from CloseDocument means that the document stayed, which is the answer
            // WalkClosing expects.
            if (IsProtected(host, doc)) return host.CloseDocument(doc, false) == kIdCancel;
            // A document whose save did not complete keeps its window and its text.
            if (host.SaveDocument(doc) != 1) return true;
            return host.CloseDocument(doc, false) == kIdCancel;
        });
    }
    host.RefreshProjectView();
}

void OnFileCloseAll(DocumentGroupHost& host) {
    if (host.Documents().empty()) return;
    {
        GroupOperation group(host);
        WalkClosing(host, [&](CQuilloDoc& doc) {
            return host.CloseDocument(doc, !IsProtected(host, doc)) == kIdCancel;
        });
    }
    host.RefreshProjectView();
}

void OnFileDiscardCloseAll(DocumentGroupHost& host) {
    if (host.Documents().empty()) return;
    std::vector<std::string> members;
    {
        GroupOperation group(host);
        WalkClosing(host, [&](CQuilloDoc& doc) {
            // Gathered before the close, as the document may be gone afterwards.
            doc.CollectIncludeFiles(doc.GetBuffer()->pathName, &members);
            return host.CloseDocument(doc, false) == kIdCancel;
        });
    }
    if (host.HasMainWindow()) host.RescanFunctionInfo(members);
}

void OnFileSaveAllSources(DocumentGroupHost& host, CQuilloDoc& doc) {
    doc.writeAllSources = true;
    host.SaveDocument(doc);
    host.SetProjectRebuild();
    doc.writeAllSources = false;
}

void CloseAllDocuments(DocumentGroupHost& host, bool quiet) {
    // A copy of the list, so closing documents does not disturb the loops below.
    const std::vector<CQuilloDoc*> docs = host.Documents();
    const size_t n = docs.size();
    bool hasOutput = false;
    size_t special = 0;
    for (CQuilloDoc* doc : docs) {
        const bool output = host.IsOutputDocument(*doc);
        hasOutput = hasOutput || output;
        if (output || host.OpenedByDebugger(*doc)) ++special;
    }
    // Nothing to do when the output document is the only one.
    if (n - (hasOutput ? 1 : 0) < 1) return;
    // With OutPut, dbg.c and a.c, n is 3 and `special` 2, so the user is asked; without a.c it is
    // 2 against 2 and dbg.c closes unasked.
    if (n > special && !quiet && host.Ask(kMsgCloseAllFiles, {}) != kIdYes) return;
    // `quiet` drops only the question above; each close may still ask about saving.
    for (CQuilloDoc* doc : docs)
        if (!host.IsOutputDocument(*doc)) host.CloseDocument(*doc, true);
}

} // namespace q3v::ide::app
