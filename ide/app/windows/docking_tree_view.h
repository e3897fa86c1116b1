// CDockingTreeView: a bordered tree control that fills the docking window it is made in.
// It adds nothing to the tree control's behaviour and paints nothing of its own.
#pragma once

#include "ui/qt/tree_ctrl.h"

namespace q3v::ide::app {

class CDockingTreeView : public ui::TreeCtrl {
    Q_OBJECT

  public:
    // Made as a visible child of `parent` with a border.
    explicit CDockingTreeView(QWidget* parent = nullptr);
};

} // namespace q3v::ide::app
