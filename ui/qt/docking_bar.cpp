#include "ui/qt/docking_bar.h"

#include "ui/qt/win_app.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QResizeEvent>
#include <QTimer>

namespace q3v::ui {

namespace {

constexpr int kMouseRetryMs = 20;

bool Across(Qt::DockWidgetArea side) {
    return side == Qt::TopDockWidgetArea || side == Qt::BottomDockWidgetArea;
}

} // namespace

DockingBar::DockingBar(QWidget* parent) : QDockWidget(parent) {
    setObjectName("docking-bar");
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { SideChanged(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { SideChanged(); });
    if (WinApp* app = WinApp::Get()) idle_token_ = app->AddIdleHandler([this] { OnIdleUpdate(); });
}

DockingBar::~DockingBar() {
    if (WinApp* app = WinApp::Get(); app && idle_token_) app->RemoveIdleHandler(idle_token_);
}

QMainWindow* DockingBar::Frame() const {
    return qobject_cast<QMainWindow*>(parentWidget());
}

Qt::DockWidgetArea DockingBar::Side() const {
    QMainWindow* frame = Frame();
    if (!frame || isFloating()) return Qt::NoDockWidgetArea;
    return frame->dockWidgetArea(const_cast<DockingBar*>(this));
}

void DockingBar::SetSizes(QSize horz, QSize vert, QSize floating) {
    horz_ = horz;
    vert_ = vert;
    float_ = floating;
    ApplyKeptSize();
}

void DockingBar::ApplyKeptSize() {
    const Qt::DockWidgetArea side = Side();
    if (side == Qt::NoDockWidgetArea) {
        if (isFloating() && size() != float_) resize(float_);
        return;
    }
    const bool across = Across(side);
    Frame()->resizeDocks({this}, {across ? horz_.height() : vert_.width()},
                         across ? Qt::Vertical : Qt::Horizontal);
}

QSize DockingBar::sizeHint() const {
    const Qt::DockWidgetArea side = Side();
    if (side == Qt::NoDockWidgetArea) return isFloating() ? float_ : QDockWidget::sizeHint();
    return Across(side) ? horz_ : vert_;
}

int DockingBar::OnDockedResize(Qt::DockWidgetArea, int, int extent) {
    return extent;
}

QSize DockingBar::OnFloatingResize(QSize size) {
    return size;
}

void DockingBar::OnSideChanged(Qt::DockWidgetArea) {}

void DockingBar::SideChanged() {
    const Qt::DockWidgetArea side = Side();
    if (side == side_) return;
    side_ = side;
    OnSideChanged(side);
    // The frame places the bar first; then it takes its kept size for the new side.
    placing_ = true;
    QTimer::singleShot(0, this, [this] {
        ApplyKeptSize();
        QTimer::singleShot(0, this, [this] { placing_ = false; });
    });
}

void DockingBar::ApplyKeptSizeLater() {
    QTimer::singleShot(0, this, [this] {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QTimer::singleShot(kMouseRetryMs, this, [this] { ApplyKeptSizeLater(); });
            return;
        }
        ApplyKeptSize();
    });
}

void DockingBar::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    if (!isVisible()) return;
    const Qt::DockWidgetArea side = Side();
    if (side != side_ || placing_) return; // being placed: its kept size follows
    if (side == Qt::NoDockWidgetArea) {
        if (!isFloating()) return;
        const QSize kept = OnFloatingResize(event->size());
        float_ = kept;
        if (kept != event->size()) ApplyKeptSizeLater();
        return;
    }
    const bool across = Across(side);
    const int extent = across ? event->size().height() : event->size().width();
    int& kept = across ? horz_.rheight() : vert_.rwidth();
    if (extent == kept) return;
    const int decided = OnDockedResize(side, kept, extent);
    kept = decided;
    if (decided != extent) ApplyKeptSizeLater();
}

} // namespace q3v::ui
