/*
 * Fills a sorted list with one row for each memo of the open workspace and passes mouse and
 * keyboard menu requests on it to the host's popup. The list is made in OnInitDialog, so the
 * page's methods test list_ and do nothing useful before that. Refill notes in filledFor_ which
 * workspace the rows came from, and OnSetActive compares that path to decide whether they are
 * stale. Row indexes are positions in the sorted list, not in the workspace's memo order, and they
 * shift when rows are added or deleted.
 */
#include "ide/project/windows/prj_wnd_memo.h"

#include "ide/project/windows/project_window_host.h"
#include "ide/project/windows/res/project_window_res.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "ide/util/windows/qlw_tree_ctrl.h"
#include "ui/core/menu_model.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace q3v::ide {

// ---- CPrjMemoListBox ----

CPrjMemoListBox::CPrjMemoListBox(QWidget* parent) : ui::ListBox(parent) {
    // With sorting on, addItem puts a row at its sorted place, not at the end.
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CPrjMemoListBox::ShowHelp(Qt::KeyboardModifiers keys) { CQlwTreeCtrl::HelpByKeys(this, keys); }

void CPrjMemoListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelp(event->modifiers());
        event->accept();
        return;
    }
    ui::ListBox::keyPressEvent(event);
}

void CPrjMemoListBox::focusInEvent(QFocusEvent* event) {
    ui::ListBox::focusInEvent(event);
    CQlwTreeCtrl::ResetCaretPanes();
}

// ---- CPrjWndMemo ----

CPrjWndMemo::CPrjWndMemo(CWorkSpace& ws, ProjectWindowHost& host)
    : ui::PropertyPage(prjwnd::MemoPageTemplate()), ws_(ws), host_(host) {}

// Only the first comma splits, so commas in the text survive: "t,a,b" shows as "t  a,b". A memo
// without a comma is shown unchanged.
std::string CPrjWndMemo::MemoLine(const std::string& memo) {
    const size_t comma = memo.find(',');
    if (comma == std::string::npos) return memo;
    return memo.substr(0, comma) + "  " + memo.substr(comma + 1);
}

bool CPrjWndMemo::OnInitDialog() {
    list_ = new CPrjMemoListBox;
    SubclassItem(prjwnd::kIdMemoList, list_);
    // This policy keeps Qt from making context menu events, so right-button releases reach
    // eventFilter and a single menu appears.
    list_->setContextMenuPolicy(Qt::PreventContextMenu);
    list_->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Both objects are watched because keys arrive at the list but mouse events at its viewport.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    // The callback has to be set before the page is initialized; it is called just this once.
    if (listCreated) listCreated(list_->viewport());
    Refill();
    return ui::PropertyPage::OnInitDialog();
}

void CPrjWndMemo::resizeEvent(QResizeEvent* event) {
    ui::PropertyPage::resizeEvent(event);
    if (list_) list_->setGeometry(rect().adjusted(4, 4, -4, -4));
}

bool CPrjWndMemo::eventFilter(QObject* watched, QEvent* event) {
    if (!list_ || (watched != list_ && watched != list_->viewport()))
        return ui::PropertyPage::eventFilter(watched, event);
    // The menu comes on the right button's release and on the menu keys.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton) {
            OnContextMenu(e->globalPosition().toPoint(), false);
            // Returning true ends the event here, so the list does not handle the release as well.
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
            OnContextMenu(QPoint(-1, -1), true);
            return true;
        }
    }
    return ui::PropertyPage::eventFilter(watched, event);
}

int CPrjWndMemo::LineWidth(const std::string& line) const {
    return list_ ? list_->fontMetrics().horizontalAdvance(QString::fromStdString(line)) : 0;
}

// The 256-line limit applies in the workspace's order, before sorting: later memos are left out
// even if they would sort first. Without an open workspace the list stays empty and so does
// filledFor_, which makes the next activation try again.
int CPrjWndMemo::Refill() {
    if (!list_) return 1;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    list_->clear();
    filledFor_.clear();
    int widest = 0;
    if (ws_.IsWorkSpaceOpen()) {
        filledFor_ = ws_.GetWorkSpaceFilePath();
        for (const std::string& memo : ws_.Memos()) {
            if (list_->count() >= kMaxLines) break;
            const std::string line = MemoLine(memo);
            list_->addItem(QString::fromStdString(line));
            widest = std::max(widest, LineWidth(line));
        }
    }
    // The widest line is measured anew, so the scroll range can also shrink here; AddMemoLine can
    // only widen it. Both leave 5 pixels of margin.
    list_->SetHorizontalExtent(widest + 5);
    QGuiApplication::restoreOverrideCursor();
    return 1;
}

bool CPrjWndMemo::OnSetActive() {
    if (list_ && (filledFor_.empty() || !CFileUtil::IsSamePath(filledFor_, ws_.GetWorkSpaceFilePath())))
        Refill();
    return ui::PropertyPage::OnSetActive();
}

void CPrjWndMemo::AddMemoLine(const std::string& memo) {
    if (!list_ || list_->count() >= kMaxLines) return;
    const std::string line = MemoLine(memo);
    list_->addItem(QString::fromStdString(line));
    const int width = LineWidth(line) + 5;
    if (width > list_->horizontal_extent()) list_->SetHorizontalExtent(width);
}

int CPrjWndMemo::GetSelCount() const {
    return list_ ? static_cast<int>(list_->selectedItems().size()) : 0;
}

std::vector<int> CPrjWndMemo::GetSelItems() const {
    std::vector<int> rows;
    if (!list_) return rows;
    for (int i = 0; i < list_->count() && rows.size() < static_cast<size_t>(kMaxLines); ++i)
        if (list_->item(i)->isSelected()) rows.push_back(i);
    return rows;
}

std::string CPrjWndMemo::GetLineText(int index) const {
    if (!list_ || index < 0 || index >= list_->count()) return {};
    std::string text = list_->item(index)->text().toStdString();
    // The cut must not split a UTF-8 character, so it moves back over continuation bytes. If a
    // two-byte character occupies bytes 279 and 280, the cut goes from 280 to 279 and the whole
    // character is dropped.
    if (text.size() > kLineBuffer - 1) {
        size_t cut = kLineBuffer - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

// Expects ascending indexes, as GetSelItems returns them. For {1, 3} row 3 goes first, so row 1
// keeps its index. takeItem hands over ownership of the item, hence the delete.
void CPrjWndMemo::DeleteLines(const std::vector<int>& indexes) {
    if (!list_) return;
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        if (*it >= 0 && *it < list_->count()) delete list_->takeItem(*it);
}

void CPrjWndMemo::Clear() {
    if (list_) {
        list_->clear();
        list_->SetHorizontalExtent(0);
    }
    // An empty path makes the next OnSetActive fill the list again.
    filledFor_.clear();
}

void CPrjWndMemo::OnContextMenu(QPoint global, bool fromKeyboard) {
    if (!list_ || !ws_.IsWorkSpaceOpen()) return;
    if (fromKeyboard || (global.x() == -1 && global.y() == -1)) global = QCursor::pos();
    // With the pointer outside the page, the menu opens 5 pixels below the first selected row, or
    // below the current row without a selection. If there is no such row it stays at the pointer.
    if (!rect().contains(mapFromGlobal(global))) {
        int row = list_->currentRow();
        const std::vector<int> selected = GetSelItems();
        if (!selected.empty()) row = selected.front();
        if (QListWidgetItem* item = list_->item(row)) {
            const QRect r = list_->visualItemRect(item);
            global = list_->viewport()->mapToGlobal(QPoint(r.left(), r.bottom() + 5));
        }
    }
    // The model is local and is destroyed on return, so the popup must not be used after
    // TrackPopup ends.
    std::unique_ptr<ui::MenuModel> menu = prjwnd::LoadProjectWindowMenu(prjwnd::kMenuMemo);
    host_.TrackPopup(*menu->root().items()[0].popup, global);
}

// ---- CNewMemoDlg ----

CNewMemoDlg::CNewMemoDlg(QWidget* parent) : CQlwDialog(prjwnd::NewMemoTemplate(), parent) {}

bool CNewMemoDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(prjwnd::kNewMemoHelp);
    // The workspace keeps 256 characters of a memo: the edit takes no more.
    if (auto* edit = ItemAs<QLineEdit>(prjwnd::kIdMemoEdit)) {
        edit->setMaxLength(prjwnd::kMaxMemoText);
        edit->setFocus();
    }
    return false;
}

void CNewMemoDlg::DoDataExchange(ui::DataExchange& dx) { ui::DdxText(dx, prjwnd::kIdMemoEdit, m_text); }

} // namespace q3v::ide
