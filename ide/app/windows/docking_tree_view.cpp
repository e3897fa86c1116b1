/*
 * Builds a box-framed tree without a header, showing itself at once only under a parent.
 */
#include "ide/app/windows/docking_tree_view.h"

namespace q3v::ide::app {

CDockingTreeView::CDockingTreeView(QWidget* parent) : ui::TreeCtrl(parent) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setHeaderHidden(true);
    if (parent) show();
}

} // namespace q3v::ide::app
