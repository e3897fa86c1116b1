#include "ide/app/windows/output_window.h"

#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/document/quillo_doc.h"
#include "ui/qt/resources.h"

#include <QPointer>

namespace q3v::ide::app {

CQuilloDoc* ShowOutputWindow(CEditorWindows& editors) {
    CQuilloApp& app = editors.App();
    if (CQuilloDoc* doc = app.m_outputDocument) {
        editors.ActivateDocWindow(*doc);
        return doc;
    }
    if (!app.OpenOutputWindow()) return nullptr;
    CQuilloDoc* doc = app.m_outputDocument;
    editors.SetFrameIcon(*doc, kOutputWindowIcon);
    return doc;
}

bool CloseOutputWindow(CEditorWindows& editors) {
    CQuilloDoc* doc = editors.App().m_outputDocument;
    if (!doc) return false;
    editors.CloseDocumentWindow(*doc, false, false);
    editors.DiscardDocument(*doc);
    return true;
}

} // namespace q3v::ide::app
