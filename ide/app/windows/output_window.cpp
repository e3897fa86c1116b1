#include "ide/app/windows/output_window.h"

#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/document/quillo_doc.h"
#include "ide/view/quillo_view.h"
#include "platform/codepage.h"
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

void AppendOutputText(CEditorWindows& editors, std::string_view text, bool cp932) {
    CQuilloDoc* doc = editors.App().m_outputDocument;
    auto* view = doc ? dynamic_cast<CQuilloView*>(doc->GetFirstView()) : nullptr;
    if (!view) return;
    if (cp932)
        view->AppendOutputText(text);
    else
        view->AppendOutputText(platform::utf8_to_cp932(text).value_or(std::string(text)));
    // The tools' output is no edit of the user's: the window is not marked changed by it.
    if (doc->GetBuffer()->ClearModified()) doc->UpdateTitle();
}

bool CloseOutputWindow(CEditorWindows& editors) {
    CQuilloDoc* doc = editors.App().m_outputDocument;
    if (!doc) return false;
    editors.CloseDocumentWindow(*doc, false, false);
    editors.DiscardDocument(*doc);
    return true;
}

} // namespace q3v::ide::app
