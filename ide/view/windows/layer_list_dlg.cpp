/*
 * Shows the titles of a document as a tree and moves the caret to the one selected. Init puts the
 * tree control in place during construction; OnInitDialog then fills it from BuildLayerList. An
 * item's text ends in its line number, and OnOK reads the number back from that text, so the text
 * is the only link from an item to its line. resizeEvent shifts the controls by the change in size
 * since the last event, and done keeps the final size in statics that the next dialog starts from.
 */
#include "ide/view/windows/layer_list_dlg.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/layer_list.h"
#include "ide/view/quillo_view.h"
#include "ide/util/app_util.h"
#include "ide/util/windows/qlw_size_grip.h"
#include "ide/util/windows/qlw_tree_ctrl.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <vector>

namespace q3v::ide {

using ui::ControlKind;

// Controls are addressed by id elsewhere: OnInitDialog disables 1 when there are no titles, and
// resizeEvent moves 1, 2 and 9. A button added to that column has to be added there too.
const ui::DialogTemplate kLayerListTemplate = {
    .id = kLayerListDialogId,
    .caption = "階層一覧",
    .cx = 230,
    .cy = 170,
    .style = ui::kDialogThickFrame,
    .controls = {
        {-1, ControlKind::Static, "階層(&L) :", {7, 7, 60, 8}},
        {kIdcLayerTree, ControlKind::Tree, "", {7, 18, 160, 145}},
        {1, ControlKind::DefButton, "ｼﾞｬﾝﾌﾟ(&J)", {173, 18, 50, 14}},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {173, 35, 50, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {173, 52, 50, 14}},
        {kIdcSizeGrip, ControlKind::SizeGrip, "", {220, 160, 10, 10}},
    }};

// Shared by all instances; a width of 0 means that no size has been kept.
int CLayerListDlg::s_savedWidth = 0;
int CLayerListDlg::s_savedHeight = 0;

CLayerListDlg::CLayerListDlg(CQuilloDoc* doc, QWidget* parent)
    : CQlwDialog(kLayerListTemplate, parent), doc_(doc) {
    Init();
}

CLayerListDlg::CLayerListDlg(CQuilloDoc* doc, QWidget* parent, const ui::FontMetrics& metrics)
    : CQlwDialog(kLayerListTemplate, parent, metrics), doc_(doc) {
    Init();
}

void CLayerListDlg::Init() {
    set_help_context(kLayerListHelp);
    tree_ = new CQlwTreeCtrl(this);
    // If the control cannot be taken over, tree_ goes back to null, which the other methods test
    // for.
    if (!SubclassItem(kIdcLayerTree, tree_)) {
        delete tree_;
        tree_ = nullptr;
    }
    if (tree_) {
        // The zero timer lets the tree finish handling the double click before OnOK ends the
        // dialog. With this as its context, the call is dropped if the dialog is destroyed first.
        connect(tree_, &QTreeWidget::itemDoubleClicked, this,
                [this] { QTimer::singleShot(0, this, [this] { OnOK(); }); });
        connect(tree_, &QTreeWidget::itemExpanded, this, &CLayerListDlg::OnItemExpanded);
        tree_->setHeaderHidden(true);
    }
}

CLayerListDlg::~CLayerListDlg() = default;

bool CLayerListDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    grip_ = new CQlwSizeGrip(this);
    if (!grip_->SubclassDlgItem(kIdcSizeGrip, this)) {
        delete grip_;
        grip_ = nullptr;
    }
    // The dialog can grow but never shrink below its template size.
    setMinimumSize(size());
    // The template size is the base for the first difference in resizeEvent, so it is recorded
    // before the kept size is applied below. Growing from 400 to a kept 460 then moves the buttons
    // by 60.
    lastWidth_ = width();
    lastHeight_ = height();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (doc_ && tree_) {
        const CQuilloBuffer* b = doc_->GetBuffer();
        // Titles get a member-file prefix only if all three conditions hold; otherwise prefix
        // stays an empty function.
        const bool members = b->IsNativeDocument() && !doc_->noSourceGeneration &&
                             !doc_->singleSource;
        const auto lineText = [this](LINENODE* l) {
            std::string t;
            doc_->GetLineString(l, 0, t);
            return t;
        };
        std::function<std::string(LINENODE*)> prefix;
        if (members)
            prefix = [](LINENODE* l) {
                // A line without a file atom, or with an empty name, is shown as UNTITLE.
                std::string name = l->fileAtom ? LocalAtoms().GetAtomName(l->fileAtom) : "";
                std::string shown;
                if (!name.empty()) util::FormatNameWithFolder(false, name, shown);
                return shown.empty() ? std::string("UNTITLE") : shown;
            };
        std::vector<QTreeWidgetItem*> items;
        // items grows in step with the entries, so e.parent indexes it directly. This relies on a
        // parent coming before its children; a negative parent means top level.
        for (const LayerListEntry& e : BuildLayerList(b->firstLine, lineText, prefix))
            items.push_back(tree_->InsertItem(e.text, e.parent >= 0 ? items[size_t(e.parent)]
                                                                    : nullptr));
    }
    if (!tree_ || tree_->GetCount() == 0) EnableItem(1, false);
    if (s_savedWidth > 0) resize(s_savedWidth, s_savedHeight);
    QGuiApplication::restoreOverrideCursor();
    return true;
}

void CLayerListDlg::OnOK() {
    if (tree_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // 0 means that the text holds no number: nothing is jumped to, but the dialog still
        // closes.
        const int number = LayerListLineNumber(tree_->GetItemText(tree_->GetSelectedItem()));
        if (number != 0) {
            CQuilloView* view = doc_ ? doc_->GetActiveDocView() : nullptr;
            if (!view || !view->GetWindow()) {
                // Override cursors are stacked, so this early return has to take off its own. The
                // dialog stays open.
                QGuiApplication::restoreOverrideCursor();
                return;
            }
            view->GoToLine(doc_, number, true);
        }
        QGuiApplication::restoreOverrideCursor();
    }
    EndDialog(ui::kIdOk);
}

void CLayerListDlg::OnItemExpanded(QTreeWidgetItem* item) {
    // An expanded item shows its children collapsed.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (tree_) CQlwTreeCtrl::CollapseExpanded(*tree_, item);
    QGuiApplication::restoreOverrideCursor();
}

void CLayerListDlg::resizeEvent(QResizeEvent* event) {
    CQlwDialog::resizeEvent(event);
    const int dx = event->size().width() - lastWidth_;
    const int dy = event->size().height() - lastHeight_;
    // Nothing moves until a previous size is known, since the difference would otherwise be the
    // whole window.
    if (tree_ && grip_ && lastWidth_ > 0 && (dx || dy)) {
        grip_->set_frozen(true);
        grip_->move(grip_->pos() + QPoint(dx, dy));
        grip_->set_frozen(false);
        tree_->resize(tree_->width() + dx, tree_->height() + dy);
        // The buttons keep their height on the right edge, while the tree takes up the growth both
        // ways.
        for (int id : {1, 2, 9})
            if (QWidget* w = Item(id)) w->move(w->pos() + QPoint(dx, 0));
    }
    if (lastWidth_ > 0 || tree_) {
        lastWidth_ = event->size().width();
        lastHeight_ = event->size().height();
    }
}

void CLayerListDlg::done(int result) {
    // Runs for Cancel as well as Jump, and reads the size before the base class closes the dialog.
    s_savedWidth = width() < 1 ? 0 : width();
    s_savedHeight = height() < 1 ? 0 : height();
    CQlwDialog::done(result);
}

} // namespace q3v::ide
