// The output window: an editor document without a file that build and search output fill.
#include "ide/app/quillo_app.h"
#include "ide/document/quillo_doc.h"

namespace q3v::ide::app {

namespace {

constexpr int kEditMaxSizeOutput = 4;

// Puts the override back on every way out.
struct OverrideKeeper {
    int& value;
    int was;
    OverrideKeeper(int& v, int now) : value(v), was(v) { v = now; }
    ~OverrideKeeper() { value = was; }
};

} // namespace

bool CQuilloApp::OpenOutputWindow() {
    OverrideKeeper keep(m_editMaxSizeOverride, kEditMaxSizeOutput);
    CloseUnusedUntitled();
    if (m_files) m_files->BringMainWindowToFront();
    CQuilloDoc* doc = NewEmptyEditorDocument();
    if (!doc || !LoadInto(*doc, "", 0, false, false)) return false;
    m_outputDocument = doc;
    CQuilloBuffer& b = *doc->GetBuffer();
    // The name is a label, not a file: it is never made into a path.
    b.pathName = "OutPut";
    b.SetReadOnly(false);
    b.ClearUntitled();
    b.SetTextDocument();
    doc->outputWindow = true;
    doc->UpdateTitle("", 11);
    return true;
}

void CQuilloApp::ForgetOutputWindow(const CQuilloDoc* doc) {
    if (doc && doc == m_outputDocument) m_outputDocument = nullptr;
}

} // namespace q3v::ide::app
