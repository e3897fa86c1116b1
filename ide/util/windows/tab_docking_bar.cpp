/*
 * Stacks views above a strip of tabs and shows one at a time. A change of tab and a call from code
 * both end in SetActiveView, which swaps the views and then sets the strip. Tab and view share one
 * index, because AddView appends to both lists. The strip's signals are blocked while these
 * methods change it, so their own changes do not come back through currentChanged.
 */
#include "ide/util/windows/tab_docking_bar.h"

#include "ui/qt/small_controls.h"

#include <QFontDatabase>
#include <QMainWindow>
#include <QResizeEvent>

using namespace q3v::ide::util;

namespace {

QRect ToQRect(const q3v::ui::Rect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

} // namespace

CTabDockingBar::CTabDockingBar(QWidget* parent)
    : CDockingBar(parent), body_(new QWidget(this)), tabs_(new q3v::ui::TabBar(body_)) {
    setWidget(body_);
    tabs_->setObjectName(QStringLiteral("id%1").arg(kTabCtrlId));
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    images_.AddStrip(kTabImagesBitmap, q3v::ui::kMaskMagenta);
    tabs_->SetImageList(&images_);
    connect(tabs_, &QTabBar::currentChanged, this, [this] { SetActiveView(tabs_->GetCurSel()); });
}

CTabDockingBar::~CTabDockingBar() = default;

bool CTabDockingBar::Create(QMainWindow* frame, int width, int height, unsigned id,
                            unsigned style) {
    return CDockingBar::Create(frame, width, height, id, style);
}

QWidget* CTabDockingBar::View(int index) const {
    return index >= 0 && index < ViewCount() ? views_[index]->view : nullptr;
}

int CTabDockingBar::AddView(QWidget* view, const std::string& title, int image) {
    // setParent() hides the widget, so the first view needs the explicit show() below.
    view->setParent(body_);
    const bool first = views_.empty();
    views_.push_back(std::make_unique<ViewRecord>(ViewRecord{view}));
    if (first) {
        active_view_ = view;
        view->setEnabled(true);
        view->show();
    } else {
        view->setEnabled(false);
        view->hide();
    }
    // Inserting the first tab selects it; that is the first view, already active.
    const QSignalBlocker quiet(tabs_);
    const int index = tabs_->InsertItem(tabs_->ItemCount(), title, image);
    // active_tab_ starts at 0, so the first view's tab is selected without SetActiveView, and
    // viewActivated is not emitted for it.
    tabs_->SetCurSel(active_tab_);
    LayOut();
    return index;
}

void CTabDockingBar::SetActiveView(int index) {
    if (!ActivatesView(active_tab_, index, ViewCount())) return;
    if (active_tab_ != -1 && active_view_) {
        active_view_->setEnabled(false);
        active_view_->hide();
    }
    QWidget* view = views_[index]->view;
    view->setEnabled(true);
    view->show();
    view->setFocus();
    active_view_ = view;
    // While this signal runs, active_view() is already the new view but active_tab() still gives
    // the old index.
    emit viewActivated(view);
    active_tab_ = index;
    const QSignalBlocker quiet(tabs_);
    tabs_->SetCurSel(index);
}

void CTabDockingBar::resizeEvent(QResizeEvent* event) {
    CDockingBar::resizeEvent(event);
    LayOut();
}

void CTabDockingBar::LayOut() {
    // The tab control's rectangle holds the views; its tabs take the bottom strip below them.
    const TabDockLayout l = CalcTabDockLayout(dock_side(), body_->width(), body_->height());
    const QRect frame = ToQRect(l.tabs);
    const QRect view = ToQRect(l.view).translated(frame.topLeft());
    // QRect::bottom() is top + height - 1: with a frame 200 high at 0 and a view 180 high, the
    // strip starts at 179 + 1 = 180 and is 199 - 179 = 20 high.
    tabs_->setGeometry(frame.left(), view.bottom() + 1, frame.width(),
                       std::max(0, frame.bottom() - view.bottom()));
    // Hidden views are placed too, so a switch needs no new layout.
    for (const auto& r : views_) r->view->setGeometry(view);
}
