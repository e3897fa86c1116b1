// The editor view's window: a ui::ViewWindow that owns its CQuilloView, forwards the window's
// events to it and carries out its requests. The view's font is the font the window paints
// with. Destroying the window ends the view (its worker stops, the caret goes to the pane
// that remains) and takes it out of its document.
#pragma once

#include "ide/view/quillo_view.h"
#include "ide/view/windows/completion_windows.h"
#include "ide/view/windows/qt_screen_fonts.h"
#include "ui/qt/view_window.h"

#include <memory>

namespace q3v::ide {

class QuilloViewWindow : public ui::ViewWindow {
    Q_OBJECT
  public:
    // The view joins `doc` and its window is created; null when the view refuses (a split
    // pane of a frame without a first pane).
    static QuilloViewWindow* Create(std::unique_ptr<CQuilloView> view, CQuilloDoc& doc,
                                    QtScreenFonts& fonts, QWidget* parent = nullptr);
    ~QuilloViewWindow() override;

    CQuilloView& View() const { return *m_view; }
    // The completion list and argument hint of the view.
    ViewCompletion& Completion() const { return *m_completion; }

    // What the view is told of a focus change: the window itself stands for any of its
    // parts, so that focus coming back from them counts as the view's own.
    const void* FocusPartner(QWidget* widget) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QuilloViewWindow(std::unique_ptr<CQuilloView> view, QtScreenFonts& fonts, QWidget* parent);

    std::unique_ptr<CQuilloView> m_view;
    QtScreenFonts& m_fonts;
    std::unique_ptr<ViewCompletion> m_completion;
};

} // namespace q3v::ide
