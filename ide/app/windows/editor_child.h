// An editor document's child window: a splitter of at most two editor view panes. The
// focused pane's view is the child's active view, so commands reach it through the route.
#pragma once

#include <functional>

#include "ui/qt/mdi_child.h"

namespace q3v::ide {
class CQuilloDoc;
class CQuilloView;
class QtScreenFonts;
class QuilloViewEnv;
class QuilloViewWindow;
} // namespace q3v::ide

namespace q3v::ide::app {

class CEditorChildWnd : public ui::MdiChildWnd {
    Q_OBJECT
public:
    CEditorChildWnd(CQuilloDoc& doc, QuilloViewEnv& env, QtScreenFonts& fonts);
    ~CEditorChildWnd() override;

    CQuilloDoc& Document() const { return doc_; }
    // The pane of row `row` (0 the first), or null.
    QuilloViewWindow* Pane(int row) const;
    CQuilloView* FirstPaneView() const;
    bool HoldsView(const CQuilloView& view) const;
    ui::View* GetActiveView() const override;
    // The pane of the active view, or null.
    QuilloViewWindow* ActivePane() const;
    // Told of every view window a child makes (the popup menus hook in).
    static inline std::function<void(QuilloViewWindow&)> onViewCreated;

private:
    CQuilloDoc& doc_;
};

} // namespace q3v::ide::app
