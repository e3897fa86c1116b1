// The one close of an editor document's window, and the helpers it shares with the close
// commands.
#include "ide/document/quillo_doc.h"
#include "ide/util/messages.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/line_functions.h"

#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr int kMsgOriginalMissing = 2044; // Q2005: the file is gone; save it?
constexpr int kYesNoCancel = 0x3;

// Whoever closes the document, the flag is down again when the close returns.
struct ClosingGuard {
    bool& flag;
    ~ClosingGuard() { flag = false; }
};

} // namespace

void CQuilloDoc::CollectIncludeFiles(const std::string& path, std::vector<std::string>* list) {
    if (!list || path.empty()) return;
    const CQuilloBuffer& b = *m_buffer;
    if (!b.IsNativeDocument()) {
        list->push_back(path);
        return;
    }
    if (noSourceGeneration != 0) return;
    if (singleSource) {
        if (!singleSourcePath.empty()) list->push_back(singleSourcePath);
        return;
    }
    for (LINENODE* l = b.firstLine; l; l = l->next) {
        if (!IsTitleLine(l) || !(GetLineFlags(l) & LF_MODIFIED)) continue;
        std::string name = l->fileAtom ? LocalAtoms().GetAtomName(l->fileAtom) : std::string();
        if (!name.empty()) list->push_back(std::move(name));
    }
}

// The lines themselves go with the document: its views may still paint until their
// windows are gone, and the caret is still to be kept in the recent-file record.
void CQuilloDoc::FreeText() {
    ClearUndo();
}

int CQuilloDoc::CloseDocumentWindow(bool ask, bool skipMissing) {
    DocumentCloseHost& host = m_host.CloseServices();
    if (!host.HasFrame(*this)) return 2;
    if (closing) return 7;
    closing = true;
    ClosingGuard guard{closing};

    if (!host.IsMacroPlaying()) host.SetDiscardFlag(false);
    SetModifiedFlag(false);
    int answer = kIdYes;
    CQuilloBuffer& b = *m_buffer;
    const std::string path = b.pathName;

    if (!skipMissing && !path.empty() && !host.IsProjectDocument(*this) &&
        !host.IsOutputDocument(*this) && !host.FileExists(path)) {
        answer = m_messages.ShowMessageBox(kMsgOriginalMissing, 0, {path}, kYesNoCancel);
        if (answer == kIdCancel) return 2;
        // A Save As that wrote nothing must not let the text go.
        if (answer == kIdYes && OnFileSaveAs() != 1) return 2;
        if (answer == kIdNo) host.SetDiscardFlag(true);
    }

    std::vector<std::string> members;
    if (b.IsModified() && ask && !host.DiscardFlag()) {
        const std::string name = b.IsUntitled() || path.empty()
                                     ? "Untitled" + std::to_string(b.untitledNumber)
                                     : path.substr(path.find_last_of('/') + 1);
        answer = m_messages.ShowMessageBox(kMsgSaveChanges, 0, {name}, kYesNoCancel);
        if (answer == kIdCancel) return 2;
        if (answer == kIdYes && OnFileSave() != 1) return 2;
        if (answer == kIdNo) {
            host.SetDiscardFlag(true);
            CollectIncludeFiles(path, &members);
        }
    }

    editLock.Release();
    for (CQuilloDocCore* partner : {b.groupResultDoc, b.groupSourceDoc}) {
        if (!partner || partner == this) continue;
        CQuilloBuffer& p = *partner->GetBuffer();
        if (p.groupResultDoc == this) p.groupResultDoc = nullptr;
        if (p.groupSourceDoc == this) p.groupSourceDoc = nullptr;
    }
    b.groupResultDoc = b.groupSourceDoc = nullptr;

    if (!b.autoSaveName.empty()) {
        const std::string record = m_host.GetAutoSaveRecord(b.autoSaveName);
        const std::string copy = record.substr(0, record.find(';'));
        if (!copy.empty() && host.FileExists(copy)) {
            ::chmod(copy.c_str(), 0600);
            ::unlink(copy.c_str());
        }
        m_host.DeleteAutoSaveRecord(b.autoSaveName);
        b.autoSaveName.clear();
    }

    host.StopCommentScan(*this);
    if (host.OpenEditorDocumentCount() <= 1) host.CloseInputMethod(*this);
    host.RenewMarkJumpList(*this);
    if (s_lineWatch) s_lineWatch->LinesReplaced(*this);
    FreeText();
    host.ForgetReplaceHistory(*this);
    host.UnregisterDocument(*this);
    host.DropCompletionCandidates(*this);
    if (host.OpenEditorDocumentCount() == 0) {
        host.CloseFindDialogs();
        host.ResetPositionPanes();
    }
    host.ClearCodePanes();
    if (host.DiscardFlag()) host.RescanFunctionInfo(members);
    return answer;
}

} // namespace q3v::ide
