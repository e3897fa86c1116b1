// The application's project window: made on request from its document template (document,
// frame and view) inside the main frame, at most one, and forgotten when it closes. The
// application reaches the view's operations through it while the window exists.
#pragma once

#include "ide/project/windows/project_view.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace q3v::ui {
class MdiFrameWnd;
}

namespace q3v::ide {

class CProjectWindow {
  public:
    CProjectWindow(CPrjTreeList& tree, CWorkSpace& ws, ProjectWindowHost& host);
    ~CProjectWindow();

    // Activates the window, or makes it inside `frame` (its placement restored).
    CProjectView* Open(ui::MdiFrameWnd& frame);
    // Closes the frame (saving its placement); false when there is none.
    bool Close();
    bool IsOpen() const { return frame_ != nullptr; }
    CProjectDoc* Document() const { return frame_ ? doc_.get() : nullptr; }
    CProjectView* View() const { return frame_ ? frame_->View() : nullptr; }
    CTreeFrame* Frame() const { return frame_.data(); }

    // After the workspace changed: the Files page filled again, the current project marked.
    void Refresh();
    // The placement into the registry and, when given, the window-state text.
    void SavePosition(CIniText* prk);

    // Told after the window was made and after it went.
    std::function<void(bool open)> onOpenChanged;

  private:
    CPrjTreeList& tree_;
    CWorkSpace& ws_;
    ProjectWindowHost& host_;
    std::unique_ptr<CProjectDoc> doc_;
    QPointer<CTreeFrame> frame_;
    bool arrangeHooked_ = false;
    std::vector<QPointer<CTreeFrame>> made_; // every frame made, closed ones among them
};

} // namespace q3v::ide
