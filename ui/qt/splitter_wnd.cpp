/*
 * Manages up to two panes from the owner's factory: the constructor makes row 0 and SplitRow makes
 * row 1. Either can go through DeleteRow, by a direct call or when OnMoved finds it at the minimum
 * size. Row numbers are positions in the QSplitter, so a surviving bottom pane becomes row 0.
 */
#include "ui/qt/splitter_wnd.h"

#include <QApplication>

namespace q3v::ui {

SplitterWnd::SplitterWnd(PaneFactory factory, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), factory_(std::move(factory)) {
    setChildrenCollapsible(false);
    // The bar moves only on release, so OnMoved does not delete a pane in the middle of a drag.
    setOpaqueResize(false);
    if (QWidget* first = factory_ ? factory_(0) : nullptr) {
        first->setMinimumSize(kMinPane, kMinPane);
        addWidget(first);
    }
    connect(this, &QSplitter::splitterMoved, this, &SplitterWnd::OnMoved);
}

QWidget* SplitterWnd::GetPane(int row, int column) const {
    if (column != 0 || row < 0 || row >= count()) return nullptr;
    return widget(row);
}

bool SplitterWnd::SplitRow(int y) {
    if (count() >= kMaxRows || count() == 0) return false;
    QWidget* pane = factory_(1);
    if (!pane) return false;
    pane->setMinimumSize(kMinPane, kMinPane);
    const int total = std::max(height(), 2 * kMinPane + handleWidth());
    if (y < 0) y = total / 2;
    // Both panes keep kMinPane: with height 400 and a handle of 5, y is held to 10 to 385.
    y = std::clamp(y, kMinPane, total - kMinPane - handleWidth());
    addWidget(pane);
    setSizes({y, total - y - handleWidth()});
    emit paneCreated(1, pane);
    return true;
}

bool SplitterWnd::DeleteRow(int row) {
    if (count() < 2 || row < 0 || row >= count()) return false;
    QWidget* pane = widget(row);
    // isAncestorOf is false for the pane itself, hence hasFocus; both must be asked before the
    // delete.
    const bool had_focus = pane->isAncestorOf(QApplication::focusWidget()) || pane->hasFocus();
    delete pane;
    if (had_focus && count() > 0) widget(0)->setFocus();
    emit paneDeleted(row);
    return true;
}

int SplitterWnd::ActiveRow() const {
    QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < count(); ++i)
        if (widget(i) == focus || widget(i)->isAncestorOf(focus)) return i;
    return 0;
}

void SplitterWnd::ActivateNextPane() {
    if (count() < 2) return;
    widget((ActiveRow() + 1) % count())->setFocus();
}

void SplitterWnd::OnMoved() {
    // A pane pushed to the minimum goes away, as when the bar is dragged to the edge.
    const QList<int> s = sizes();
    for (int i = 0; i < s.size() && count() > 1; ++i)
        if (s[i] <= kMinPane) {
            DeleteRow(i);
            // After the delete the sizes in s no longer match the rows.
            return;
        }
}

} // namespace q3v::ui
