// A scrolled window over a document larger than its client area: the view sets the total
// size, the page and line steps; the scroll bars follow and OnDraw paints with the origin
// moved by the scroll position.
#pragma once

#include "ui/qt/export.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

class QPainter;

namespace q3v::ui {

class Q3V_UI_API ScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);

    // Total size of the content in pixels; page and line steps (0: a tenth of the viewport
    // and a tenth of the page).
    void SetScrollSizes(QSize total, QSize page = {}, QSize line = {});
    QSize TotalSize() const { return total_; }
    // The content point shown at the viewport's top left corner.
    QPoint ScrollPosition() const;
    void ScrollToPosition(QPoint pos);

protected:
    // Paints the content; the painter's origin is the content's.
    virtual void OnDraw(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateBars();

    QSize total_;
    QSize page_;
    QSize line_;
};

} // namespace q3v::ui
