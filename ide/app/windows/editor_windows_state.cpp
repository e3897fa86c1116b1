// The editor windows as a workspace's window-state file keeps them: written from the back
// of the frame's stacking order to the front, reopened in that order at their places.
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/quillo_doc.h"

#include <QTimer>

#include <algorithm>

namespace q3v::ide::app {

std::vector<OpenWindow> CEditorWindows::StateWindows(
    const std::function<bool(const ui::MdiChildWnd*)>& isProjectWindow) const {
    std::vector<OpenWindow> out;
    std::vector<ui::MdiChildWnd*> front = frame_.WindowList();
    std::reverse(front.begin(), front.end());
    for (ui::MdiChildWnd* child : front) {
        OpenWindow w;
        if (isProjectWindow && isProjectWindow(child)) {
            w.kind = OpenWindow::Kind::projectWindow;
            out.push_back(w);
            continue;
        }
        const CQuilloDoc* doc = nullptr;
        for (const CQuilloDoc* open : app_.m_docList)
            if (WindowOf(*open) == child) doc = open;
        if (!doc)
            continue;
        if (doc == app_.m_outputDocument) {
            w.kind = OpenWindow::Kind::outputWindow;
            out.push_back(w);
            continue;
        }
        const CQuilloBuffer& b = *doc->GetBuffer();
        w.kind = OpenWindow::Kind::document;
        // A new document has no file to reopen.
        if (!b.IsUntitled())
            w.path = b.pathName;
        const ui::WindowPlacement p = child->GetPlacement();
        w.show = p.maximized ? 1 : child->isMinimized() ? 2 : 0;
        w.left = static_cast<uint32_t>(p.normal.left());
        w.top = static_cast<uint32_t>(p.normal.top());
        w.right = static_cast<uint32_t>(p.normal.left() + p.normal.width());
        w.bottom = static_cast<uint32_t>(p.normal.top() + p.normal.height());
        w.buffer[0] = static_cast<uint32_t>(std::max(0, b.caretColumn));
        w.buffer[1] = static_cast<uint32_t>(std::max(1, b.caretLineNumber));
        w.buffer[2] = static_cast<uint32_t>(std::max(0, b.leftColumn));
        w.buffer[3] = 0;
        out.push_back(w);
    }
    return out;
}

CQuilloDoc* CEditorWindows::OpenForWindowState(const std::string& path, const WinRect& rect,
                                               bool maximized) {
    CEditorWindowServices& s = *services_;
    const int previous = s.openModeOverride;
    s.openModeOverride = kOpenWindowState;
    s.stateRect = rect;
    s.stateMaximized = maximized;
    CQuilloDoc* doc = OpenFileInNewWindow(path);
    s.openModeOverride = previous;
    return doc;
}

void CEditorWindows::PlaceForWindowState(CQuilloDoc& doc, const WinRect& rect, bool maximized) {
    CChildFrame* child = WindowOf(doc);
    if (!child)
        return;
    services_->stateRect = rect;
    services_->stateMaximized = maximized;
    child->ActivateWithPlacement(kPlaceWindowState);
}

// The caret goes to the line's column and is scrolled into view; the left column follows.
void CEditorWindows::ApplyStatePosition(CQuilloDoc& doc, int column, int line, int leftColumn) {
    if (line <= 0 || !doc.GetActiveDocView())
        return;
    if (leftColumn > 0)
        doc.GetBuffer()->leftColumn = leftColumn;
    ShowDocumentLine(doc, line, std::max(0, column));
    // The window was activated before its caret moved, and the window system's activations
    // of the windows opened before it come after: the position panes follow the active
    // window once they are through.
    QTimer::singleShot(0, &frame_, [this] {
        if (CQuilloDoc* active = ActiveDocument()) services_->ChildActivated(active);
    });
}

} // namespace q3v::ide::app
