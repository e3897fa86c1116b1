/*
 * Connects Qt's dock widget with the size arithmetic of docking_layout.h. sizes_ holds the
 * authoritative sizes for horizontal, vertical and floating placement; layout requests and drags
 * change it, and KeepSizes copies it to the base class, which lays out by its own copy. A change
 * of side sets the dock bar id, the drag edge and the border style, and later resizes compute the
 * edge again from that id. Separately, the idle pass brings the bar's controls in line with their
 * commands.
 */
#include "ide/util/windows/docking_bar.h"

#include "ui/core/command.h"
#include "ui/qt/win_app.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QResizeEvent>

using namespace q3v::ide::util;

namespace {

DockSide SideOf(Qt::DockWidgetArea area) {
    switch (area) {
    case Qt::TopDockWidgetArea: return DockSide::kTop;
    case Qt::LeftDockWidgetArea: return DockSide::kLeft;
    case Qt::RightDockWidgetArea: return DockSide::kRight;
    case Qt::BottomDockWidgetArea: return DockSide::kBottom;
    // A floating bar has no dock area and ends up here.
    default: return DockSide::kNone;
    }
}

QSize ToQSize(BarSize s) {
    return {s.cx, s.cy};
}

} // namespace

// The base gets the default sizes at once, before Create supplies real ones.
CDockingBar::CDockingBar(QWidget* parent) : q3v::ui::DockingBar(parent) {
    KeepSizes();
}

bool CDockingBar::Create(QMainWindow* frame, int width, int height, unsigned id, unsigned style) {
    if (!frame) return false;
    bar_style_ = style & kBarStyleMask;
    // The three sizes start equal and part as the user drags the bar in each placement.
    sizes_.horz = sizes_.vert = sizes_.floating = {width, height};
    setObjectName(QStringLiteral("id%1").arg(id));
    setParent(frame);
    KeepSizes();
    return true;
}

QSize CDockingBar::CalcFixedLayout(bool stretch, bool horz) const {
    // The frame's top dock bar spans its width; its left one the height between the top and
    // bottom areas, which is the central widget's height.
    const QMainWindow* frame = Frame();
    const int top_width = frame ? frame->width() : 0;
    const int left_height = frame && frame->centralWidget() ? frame->centralWidget()->height() : 0;
    // The full qualification is needed: inside the class the plain name finds this method, not the
    // free function.
    return ToQSize(q3v::ide::util::CalcFixedLayout(sizes_, stretch, horz, top_width, left_height));
}

QSize CDockingBar::CalcDynamicLayout(int length, unsigned mode) {
    const QMainWindow* frame = Frame();
    const int top_width = frame ? frame->width() : 0;
    const int left_height = frame && frame->centralWidget() ? frame->centralWidget()->height() : 0;
    const QSize out =
        ToQSize(q3v::ide::util::CalcDynamicLayout(sizes_, length, mode, top_width, left_height));
    // The request may have changed sizes_, unlike the fixed layout above, so the base needs the
    // new values.
    KeepSizes();
    return out;
}

void CDockingBar::OnUpdateCmdUI(const q3v::ui::CommandRouter& router, bool disable_if_no_handler) {
    for (QWidget* w : findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!name.startsWith("id")) continue;
        bool ok = false;
        // "id40001" gives 40001; a name such as "idle" has no number after the prefix and is
        // passed over, as is "id0".
        const unsigned id = name.mid(2).toUInt(&ok);
        if (!ok || id == 0) continue;
        if (!disable_if_no_handler && !router.HasHandler(id)) continue;
        const q3v::ui::CmdUIState state = router.Update(id);
        w->setEnabled(state.enabled);
        // Only 1 shows as checked; any other state clears the mark. setChecked emits toggled but
        // not clicked, so a command connected to clicked does not run from here.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            b->setChecked(state.check == 1);
    }
}

void CDockingBar::OnIdleUpdate() {
    // Without an application object there is no router, and the controls stay as they are.
    if (q3v::ui::WinApp* app = q3v::ui::WinApp::Get()) OnUpdateCmdUI(app->router(), true);
}

BarSize CDockingBar::SiteClient() const {
    const QMainWindow* frame = Frame();
    const QWidget* central = frame ? frame->centralWidget() : nullptr;
    if (!central) return {};
    return {central->width(), central->height()};
}

// The layout code wants the travel, not the new extent: kept 120 and extent 170 make a drag of 50.
// The answer is the extent after the limits.
int CDockingBar::OnDockedResize(Qt::DockWidgetArea side, int kept, int extent) {
    // The separator's travel is the edge drag's; the limits are the edge drag's too.
    return ResizeDocked(sizes_, SideOf(side), extent - kept, SiteClient());
}

QSize CDockingBar::OnFloatingResize(QSize size) {
    // The floating resize as the two layout requests of a sizing frame: the height, then the
    // committed width.
    q3v::ide::util::CalcDynamicLayout(sizes_, size.height(), kLmLengthY, 0, 0);
    // For 310 x 140 the first request sets the height to 140, and this one sets the width to 310
    // and returns both.
    return ToQSize(q3v::ide::util::CalcDynamicLayout(sizes_, size.width(), kLmCommit, 0, 0));
}

void CDockingBar::OnSideChanged(Qt::DockWidgetArea side) {
    // Must be stored here because dock_side(), which resizeEvent relies on, is derived from this
    // id.
    dock_bar_id_ = DockBarIdOf(SideOf(side));
    const EdgeLayout nc = CalcEdgeLayout(SideOf(side), width(), height(), bar_style_);
    edge_ = nc.edge;
    bar_style_ = nc.style;
}

void CDockingBar::resizeEvent(QResizeEvent* event) {
    q3v::ui::DockingBar::resizeEvent(event);
    // Only the edge moves with the size; the style was settled when the side changed.
    edge_ = CalcEdgeLayout(dock_side(), width(), height(), bar_style_).edge;
    KeepSizes();
}

// Every resize event comes through here, so the comparison spares the base a SetSizes call when
// nothing has changed.
void CDockingBar::KeepSizes() {
    // The base lays the frame out by its kept sizes: hand it ours.
    if (HorzSize() == ToQSize(sizes_.horz) && VertSize() == ToQSize(sizes_.vert) &&
        FloatSize() == ToQSize(sizes_.floating))
        return;
    SetSizes(ToQSize(sizes_.horz), ToQSize(sizes_.vert), ToQSize(sizes_.floating));
}
