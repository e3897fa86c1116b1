// The document's side of the source-file rename dialogs: what its view's naming lists hold
// when a save applies them, and the dialog run as part of a save.
#include "ide/app/windows/editor_windows.h"

#include "ide/editor/atom_table.h"
#include "ide/document/quillo_doc.h"
#include "ide/view/quillo_view.h"

namespace q3v::ide::app {

namespace {

CQuilloView* NamingView(CQuilloDoc& doc) { return doc.GetActiveDocView(); }

} // namespace

std::vector<SourceRename> CEditorWindows::PendingSourceRenames(CQuilloDoc& doc) {
    std::vector<SourceRename> out;
    CQuilloView* view = NamingView(doc);
    if (!view) return out;
    const bool single = view->m_bRenameSingleSource != 0;
    auto pair = view->m_listRenamePairs.begin();
    for (const SrcRenameEntry& e : view->m_listRenamedLayers) {
        if (pair == view->m_listRenamePairs.end()) break;
        SourceRename r;
        r.title = single ? nullptr : e.line;
        r.flags = e.flags;
        r.comment = e.userSymbol;
        r.oldPath = single ? doc.singleSourcePath : (e.line && e.line->fileAtom ? LocalAtoms().GetAtomName(e.line->fileAtom) : std::string());
        r.newPath = pair->path;
        out.push_back(std::move(r));
        ++pair;
    }
    return out;
}

int CEditorWindows::RenameSourceOnSave(CQuilloDoc& doc) {
    CQuilloView* view = NamingView(doc);
    if (!view) return 2;
    const int code = view->RenameSourceOnSave();
    // The save that ran the dialog writes the sources the way it was left: split or not.
    if (code == 1) doc.singleSource = view->m_bRenameSingleSource != 0;
    return code;
}

void CEditorWindows::ClearSourceRenameLists(CQuilloDoc& doc) {
    for (ui::View* v : doc.views())
        if (auto* qv = dynamic_cast<CQuilloView*>(v)) qv->ClearSourceRenameLists();
}

std::vector<std::string> CEditorWindows::OldSourcesToDelete(CQuilloDoc& doc) {
    CQuilloView* view = NamingView(doc);
    if (!view || !view->m_bDeleteOldSources || view->m_listRenamePairs.empty()) return {};
    return view->m_listCreatedSources;
}

} // namespace q3v::ide::app
