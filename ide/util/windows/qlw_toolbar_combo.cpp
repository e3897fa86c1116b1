/*
 * Ties the combo box to the ToolbarComboHost from GetToolbarComboHost, which is fetched on each
 * use and may be null. Gaining the focus records the combo as the host's current dialog; Escape,
 * Enter in the search box and losing the focus go through FocusDocumentWindow, which clears that
 * record and moves the focus. A user's selection reaches OnSelChange, where the id given to Create
 * picks the host call.
 */
#include "ide/util/windows/qlw_toolbar_combo.h"

#include "ide/util/windows/toolbar_combo_host.h"
#include "ui/qt/key_translate.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

using q3v::ide::util::GetToolbarComboHost;
using q3v::ide::util::ToolbarComboHost;

bool CQlwToolbarCombo::Create(unsigned style, const QRect& rect, QWidget* parent, int id) {
    id_ = id;
    setParent(parent);
    setObjectName(QStringLiteral("id%1").arg(id));
    // Only the low two bits count: 0x203 & 0x3 is 3, so that style gives a list without an edit
    // field.
    setEditable((style & 0x3) == kDropDown);
    if (isEditable()) setInsertPolicy(QComboBox::NoInsert);
    setGeometry(rect);
    // activated fires for the user's choices only, so setCurrentIndex from code makes no host
    // call.
    connect(this, &QComboBox::activated, this, &CQlwToolbarCombo::OnSelChange);
    return true;
}

std::string CQlwToolbarCombo::GetText() const {
    return currentText().toStdString();
}

bool CQlwToolbarCombo::FocusDocumentWindow() {
    ToolbarComboHost* host = GetToolbarComboHost();
    if (!host || !host->HasMainWindow()) return false;
    QWidget* child = host->ActiveChildWindow();
    if (!child) return false;
    // Reached only once a child is known: with nowhere to send the focus, the record stays as it
    // was.
    host->SetCurrentDialog(nullptr);
    child->setFocus(Qt::OtherFocusReason);
    return true;
}

void CQlwToolbarCombo::keyPressEvent(QKeyEvent* e) {
    const unsigned vk = q3v::ui::TranslateKey(*e).vk;
    if (vk != q3v::ui::kVkReturn && vk != q3v::ui::kVkEscape) {
        QComboBox::keyPressEvent(e);
        return;
    }
    // Both keys are consumed; an auto-repeat does nothing more.
    e->accept();
    if (e->isAutoRepeat()) return;
    if (vk == q3v::ui::kVkEscape) {
        FocusDocumentWindow();
        return;
    }
    if (id_ != q3v::ide::kIdSearchCombo) return;
    const std::string text = GetText();
    // The search has to run with the document focused; the setFocus below then records the combo
    // again through focusInEvent.
    FocusDocumentWindow();
    if (ToolbarComboHost* host = GetToolbarComboHost()) host->FindFromToolbar(text);
    setFocus(Qt::OtherFocusReason);
}

void CQlwToolbarCombo::OnSelChange(int index) {
    ToolbarComboHost* host = GetToolbarComboHost();
    if (!host || !host->HasMainWindow()) return;
    // Runs for the search box too, whose id matches neither branch below.
    host->HideEditorCaret();
    const std::string text = itemText(index).toStdString();
    if (id_ == q3v::ide::kIdBuildModeCombo) host->ChangeBuildMode(text);
    else if (id_ == q3v::ide::kIdProjectCombo) host->ChangeActiveProject(index);
}

void CQlwToolbarCombo::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    if (ToolbarComboHost* host = GetToolbarComboHost()) host->SetCurrentDialog(this);
}

void CQlwToolbarCombo::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // The dropped list takes the keyboard without the combo losing the focus.
    if (e->reason() != Qt::PopupFocusReason) FocusDocumentWindow();
}

void CQlwToolbarCombo::OnDropDown() {
    const QFontMetrics fm(font());
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = 0;
    for (int i = 0; i < count(); ++i)
        width = std::max(width, fm.horizontalAdvance(itemText(i)) + scroll_bar);
    // Items of 40 and 90 pixels, a 16 pixel scroll bar and a 7 pixel "0" give 106 + 7 = 113; an
    // empty list gives 7.
    width += fm.horizontalAdvance(QStringLiteral("0"));
    dropped_width_ = width;
    // Never narrower than the combo itself.
    view()->setMinimumWidth(std::max(width, this->width()));
}

void CQlwToolbarCombo::showPopup() {
    OnDropDown();
    QComboBox::showPopup();
}
