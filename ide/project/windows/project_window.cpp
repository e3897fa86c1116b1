#include "ide/project/windows/project_window.h"

#include "ide/project/windows/project_window_host.h"
#include "ui/qt/mdi_frame.h"

#include <algorithm>

namespace q3v::ide {

CProjectWindow::CProjectWindow(CPrjTreeList& tree, CWorkSpace& ws, ProjectWindowHost& host)
    : tree_(tree), ws_(ws), host_(host) {}

// A frame that closed may still wait for its deletion: it must not call back into this.
CProjectWindow::~CProjectWindow() {
    for (const QPointer<CTreeFrame>& made : made_)
        if (made) {
            QObject::disconnect(made, &QObject::destroyed, nullptr, nullptr);
            made->onClosing = nullptr;
        }
    if (frame_) delete frame_.data();
}

CProjectView* CProjectWindow::Open(ui::MdiFrameWnd& frame) {
    if (frame_) {
        frame_->View()->ActivateFrame();
        return frame_->View();
    }
    doc_ = std::make_unique<CProjectDoc>();
    auto* child = new CTreeFrame(ws_, host_);
    auto* view = new CProjectView(tree_, ws_, host_, *doc_);
    child->SetView(view);
    frame_ = child;
    made_.erase(std::remove(made_.begin(), made_.end(), nullptr), made_.end());
    made_.push_back(child);
    QPointer<CTreeFrame> guard(child);
    doc_->closeDocument = [guard] {
        if (guard) guard->close();
    };
    // Closed is gone for the application, though the frame is deleted a little later.
    const auto gone = [this, child] {
        if (frame_ != child) return;
        frame_ = nullptr;
        if (onOpenChanged) onOpenChanged(false);
    };
    child->onClosing = gone;
    QObject::connect(child, &QObject::destroyed, gone);
    // While the window is fixed, cascading and tiling leave it where it is.
    if (!arrangeHooked_) {
        arrangeHooked_ = true;
        frame.keepsPlaceOnArrange = [previous = frame.keepsPlaceOnArrange, this](const ui::MdiChildWnd& child) {
            if (previous && previous(child)) return true;
            return host_.FixWindowOn() && frame_ == &child;
        };
    }
    frame.AddChild(child);
    view->OnInitialUpdate();
    child->setWindowTitle(QString::fromStdString(doc_->GetTitle()));
    child->ActivateFrame();
    if (onOpenChanged) onOpenChanged(true);
    return view;
}

bool CProjectWindow::Close() {
    if (!frame_) return false;
    return frame_->MDIDestroy();
}

void CProjectWindow::Refresh() {
    if (CProjectView* view = View()) {
        view->RefillFiles();
        view->MarkCurProjectItem(true);
    }
}

void CProjectWindow::SavePosition(CIniText* prk) {
    if (frame_) frame_->SavePosition(prk);
}

} // namespace q3v::ide
