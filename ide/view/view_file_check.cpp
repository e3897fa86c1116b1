// The check of the document's file that the view posts to itself when it gets the focus
// and after files were dropped or handed over: a newer file is reloaded (with or without a
// question, by "FileKanshi"), a vanished one is offered for closing the window.
#include "ide/document/quillo_doc.h"
#include "ide/util/messages.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"

namespace q3v::ide {

namespace {


// "FileKanshi": 0 reload without asking, 1 no watching, 2 ask first.
constexpr int kWatchSilent = 0;
constexpr int kWatchOff = 1;
constexpr int kWatchAsk = 2;

} // namespace

void CQuilloView::OnCheckFileChanged() {
    CQuilloDoc* doc = GetDocPtr();
    const int watch = m_env.Settings().GetInt("Quillo_Env", "FileKanshi", kWatchAsk);
    if (watch == kWatchOff || !m_env.IsFileCheckEnabled() || !doc) return;
    m_env.EnableFileCheck(false);
    struct Rearm {
        QuilloViewEnv& env;
        ~Rearm() { env.EnableFileCheck(true); }
    } rearm{m_env};
    CQuilloBuffer& b = *doc->GetBuffer();
    if (b.copyNumber > 0 || b.fileTime == 0 || b.IsUntitled() || b.pathName.empty()) return;
    WaitCursor wait(m_env);
    const std::string path = b.pathName;
    if (m_env.FileExists(path)) {
        int64_t time = 0;
        const bool read = m_env.FileModTime(path, time);
        m_bFileCheckState = false;
        if (!read || b.fileTime >= time) return;
        bool reload = false;
        const bool modified = b.IsModified();
        if (watch == kWatchSilent && !modified) {
            reload = true;
        } else if (watch == kWatchSilent || watch == kWatchAsk) {
            if (m_bSelecting || m_bLineDrag) FinishMousePress();
            m_env.ClearObjectDrag();
            // Unsaved edits are never replaced without the user's Yes, whatever the setting
            // or the debugger's request says.
            if (!modified && m_env.ReloadsWithoutAsking(*doc))
                reload = true;
            else
                reload = doc->Messages().ShowMessageBox(kMsgReloadChanged, 0, {path},
                                                        0) == kIdYes;
        }
        if (reload) {
            m_env.ReloadFromDisk(*doc);
        } else {
            // The same change is not asked about again.
            b.SetFileTime(time);
        }
        return;
    }
    if (m_bFileCheckState) return;
    // No drive is removable here: a vanished file is always asked about.
    if (m_bSelecting || m_bLineDrag) FinishMousePress();
    m_env.ClearObjectDrag();
    const int answer = doc->Messages().ShowMessageBox(kMsgOriginalGone, 0, {path},
                                                      0);
    if (answer != kIdCancel) m_bFileCheckState = true;
    if (answer == kIdYes) m_env.CloseActiveDocument();
}

} // namespace q3v::ide
