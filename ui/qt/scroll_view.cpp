/*
 * Scrolls a drawing of a given total size. The scroll bars hold the position; SetScrollSizes and
 * each resize recompute their ranges, and painting shifts the painter by the position before it
 * calls OnDraw.
 */
#include "ui/qt/scroll_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace q3v::ui {

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void ScrollView::SetScrollSizes(QSize total, QSize page, QSize line) {
    total_ = total;
    page_ = page;
    line_ = line;
    UpdateBars();
    viewport()->update();
}

QPoint ScrollView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ScrollView::ScrollToPosition(QPoint pos) {
    // The bars limit the values to their range, so a position past the end stops at the last one.
    horizontalScrollBar()->setValue(pos.x());
    verticalScrollBar()->setValue(pos.y());
}

void ScrollView::OnDraw(QPainter&) {}

void ScrollView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    // OnDraw can use document coordinates: scrolled down by 100, a point at y 100 lands on the top
    // edge.
    painter.translate(-ScrollPosition());
    OnDraw(painter);
}

void ScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

void ScrollView::scrollContentsBy(int, int) { viewport()->update(); }

void ScrollView::UpdateBars() {
    const QSize view = viewport()->size();
    // Sizes of zero or less get defaults: a view 200 high gives a page of 180 and a line of 18,
    // never below 1.
    const QSize page(page_.width() > 0 ? page_.width() : std::max(1, view.width() * 9 / 10),
                     page_.height() > 0 ? page_.height() : std::max(1, view.height() * 9 / 10));
    const QSize line(line_.width() > 0 ? line_.width() : std::max(1, page.width() / 10),
                     line_.height() > 0 ? line_.height() : std::max(1, page.height() / 10));
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, total_.width() - view.width()));
    h->setPageStep(page.width());
    h->setSingleStep(line.width());
    QScrollBar* v = verticalScrollBar();
    // A total of 500 in a view of 200 scrolls from 0 to 300; a total that fits gives an empty
    // range.
    v->setRange(0, std::max(0, total_.height() - view.height()));
    v->setPageStep(page.height());
    v->setSingleStep(line.height());
}

} // namespace q3v::ui
