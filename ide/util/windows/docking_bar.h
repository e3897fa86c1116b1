// CDockingBar: a control bar that docks to any side of the main frame, stretches along the
// whole side and keeps its size across that side when the user drags its inner border (Qt's
// dock separator); floating, it sizes freely. The arithmetic is ide/util/docking_layout.h's.
#pragma once

#include "ide/util/docking_layout.h"
#include "ui/qt/docking_bar.h"

namespace q3v::ui {
class CommandRouter;
}

class CDockingBar : public q3v::ui::DockingBar {
    Q_OBJECT

public:
    explicit CDockingBar(QWidget* parent = nullptr);

    // Makes the bar a bar of `frame` (not yet docked: the frame docks it) with all three
    // sizes `width` x `height` and the control-bar bits of `style`; false without a frame.
    virtual bool Create(QMainWindow* frame, int width, int height, unsigned id, unsigned style);

    QSize CalcFixedLayout(bool stretch, bool horz) const;
    QSize CalcDynamicLayout(int length, unsigned mode);
    // The bar's controls (object names "id<N>") take the states of their commands on the
    // route of `router`: enabled, and for buttons checked; a control whose command has no
    // handler is disabled when `disable_if_no_handler` is set and left alone otherwise.
    virtual void OnUpdateCmdUI(const q3v::ui::CommandRouter& router, bool disable_if_no_handler);

    const q3v::ide::util::DockingSizes& sizes() const { return sizes_; }
    unsigned bar_style() const { return bar_style_; }
    // The control id of the dock bar holding the bar (59419-59422); 0 while floating.
    int dock_bar_id() const { return dock_bar_id_; }
    q3v::ide::util::DockSide dock_side() const { return q3v::ide::util::DockSideOf(dock_bar_id_); }
    // The drag edge in window coordinates (empty while floating).
    const q3v::ui::Rect& edge() const { return edge_; }

protected:
    // The idle pass updates the controls through the application's router.
    void OnIdleUpdate() override;
    int OnDockedResize(Qt::DockWidgetArea side, int kept, int extent) override;
    QSize OnFloatingResize(QSize size) override;
    void OnSideChanged(Qt::DockWidgetArea side) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The client size of the frame's dock site (its central area).
    q3v::ide::util::BarSize SiteClient() const;
    void KeepSizes();

    q3v::ide::util::DockingSizes sizes_;
    q3v::ui::Rect edge_;
    int dock_bar_id_ = 0;
    unsigned bar_style_ = 0;
};
