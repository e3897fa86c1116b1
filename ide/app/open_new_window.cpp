// The open of one file into a new editor window, shared by the recent-file commands and the
// execute commands, and the recent-file commands themselves.
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"

namespace q3v::ide::app {

// `open` is what the check for an open copy gave: 0 or 1 open normally, 3 a read-only copy
// of `original`. A failed load closes the new window and stops: a restore of the auto-saved
// copies here would reopen those of the documents open in this session.
CQuilloDoc* CQuilloApp::OpenInNewWindow(const std::string& path, int open, CQuilloDoc* original) {
    CQuilloDoc* doc = NewEmptyEditorDocument();
    if (!doc) return nullptr;
    CQuilloBuffer& b = *doc->GetBuffer();
    bool readOnly = open == 3;
    if (!m_readOnlyCopy && CFileUtil::IsReadOnly(path)) {
        readOnly = true;
        std::string name;
        CFileUtil::SplitPath(path, nullptr, &name);
        m_messages.ShowMessageBox(kMsgFileReadOnly, 0, {name}, 0);
        b.SetReadOnly(false);
        b.readOnlyFromFile = true;
    }
    m_readOnlyCopy = 0;
    if (m_files) m_files->BringMainWindowToFront();
    CloseUnusedUntitled();
    if (open == 3 && original) {
        b.SetReadOnly(true);
        b.copyNumber = original->GetBuffer()->copyCount;
    }
    return LoadInto(*doc, path, 1, false, readOnly) ? doc : nullptr;
}

void CQuilloApp::OpenRecentFile(int index) {
    if (m_files) m_files->BringMainWindowToFront();
    if (m_docList.size() >= kMaxDocuments) {
        m_messages.ShowMessageBox(kMsgTooManyWindows, 0, {}, 0);
        return;
    }
    m_openingPath = m_recentFiles[index];
    if (m_openingPath.empty()) return;
    if (!CFileUtil::IsFileExist(m_openingPath) || CFileUtil::IsFolder(m_openingPath)) {
        m_messages.ShowMessageBox(kMsgFileNotFound, 0, {m_openingPath}, 0);
        return;
    }
    CQuilloDoc* original = nullptr;
    const int open = ActivateOpenFile(m_openingPath, &original, 0);
    if (open == 2) return;
    OpenInNewWindow(m_openingPath, open, original);
}

} // namespace q3v::ide::app
