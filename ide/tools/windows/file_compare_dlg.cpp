/*
 * Ties two dialogs to their compare models: one chooses what to compare and how, the other steps
 * through the differences. In the setup dialog a user's change goes into the model first, and
 * ShowModel then writes the model back to the controls, with m_filling holding off the signals
 * this causes. Run reads the controls once more before it starts the model. In the navigator the
 * buttons call the model directly, and showing, hiding and activating the window drive its Shown,
 * Destroyed and Activated.
 */
#include "ide/tools/windows/file_compare_dlg.h"

#include "ide/tools/windows/res/global_templates.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>

namespace q3v::ide::tools {

// ---------------------------------------------------------------- 486

CFileCompareSetDlg::CFileCompareSetDlg(CFileCompare& engine, FileCompareHost& host, QWidget* owner)
    : CQlwDialog(kFileCompareSetTemplate, owner), m_model(engine, host) {
    set_help_context(kFileCompareHelpTopic);
    // Direction 0 is the previous difference; OnOK passes 1 for the next.
    OnNotify(kIdcComparePrevSetup, ui::kBnClicked, [this] { Run(0); });
    OnNotify(kIdcCompareSourceBrowse, ui::kBnClicked, [this] { Browse(true); });
    OnNotify(kIdcCompareTargetBrowse, ui::kBnClicked, [this] { Browse(false); });
    for (int id : std::initializer_list<int>{kIdcCompareInclude, kIdcCompareSide, kIdcCompareFromFirst, kIdcCompareFromCaret,
                   kIdcCompareLevels})
        OnNotify(id, ui::kBnClicked, [this] {
            TakeOptions();
            ShowModel();
        });
}

bool CFileCompareSetDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    CenterDialog(false);
    // The model has to be set up before the controls, which take their entries, selections and
    // check marks from it below.
    m_model.Init();
    for (int id : std::initializer_list<int>{kIdcCompareSource, kIdcCompareTarget}) {
        auto* c = ItemAs<QComboBox>(id);
        if (!c) continue;
        const bool source = id == kIdcCompareSource;
        connect(c, &QComboBox::currentIndexChanged, this, [this, source](int index) {
            // ShowModel's own changes to the box arrive here as well. Without this test they would
            // count as user choices and call ShowModel again from within itself.
            if (m_filling) return;
            m_model.Select(source, index);
            ShowModel();
        });
        if (c->lineEdit()) connect(c->lineEdit(), &QLineEdit::textChanged, this, [this, source](const QString& text) {
            if (m_filling) return;
            // The text of an entry (chosen from the list, or typed) stands for that entry.
            const std::string t = text.toStdString();
            int index = -1;
            for (size_t i = 0; i < m_model.entries.size() && index < 0; ++i)
                if (m_model.entries[i] == t) index = int(i);
            // Without a matching entry index stays -1 and the text goes to the model as free text.
            if (index >= 0) m_model.Select(source, index);
            else m_model.EditText(source, t);
            ShowModel();
        });
    }
    CheckButton(kIdcCompareInclude, m_model.include);
    CheckButton(kIdcCompareLevels, m_model.compareLevels);
    CheckButton(kIdcCompareSide, m_model.sideBySide);
    CheckRadioButton(kIdcCompareFromFirst, kIdcCompareFromCaret,
                     m_model.startAtFirst ? kIdcCompareFromFirst : kIdcCompareFromCaret);
    ShowModel();
    return true;
}

void CFileCompareSetDlg::TakeBoxes() {
    // What the boxes show now (a selection may have been set without a notification).
    for (int id : std::initializer_list<int>{kIdcCompareSource, kIdcCompareTarget}) {
        auto* c = ItemAs<QComboBox>(id);
        if (!c) continue;
        const bool source = id == kIdcCompareSource;
        const int index = c->currentIndex();
        const std::string text = c->currentText().toStdString();
        // The index alone does not decide, because typing in an editable box can leave
        // currentIndex on the old entry. With entry 1 "b.c" edited to "b.cpp", the index is still
        // 1 but the text differs, so EditText is called.
        if (index >= 0 && size_t(index) < m_model.entries.size() && m_model.entries[size_t(index)] == text)
            m_model.Select(source, index);
        else
            m_model.EditText(source, text);
    }
}

void CFileCompareSetDlg::TakeOptions() {
    m_model.include = IsButtonChecked(kIdcCompareInclude) != 0;
    m_model.compareLevels = IsButtonChecked(kIdcCompareLevels) != 0;
    m_model.sideBySide = IsButtonChecked(kIdcCompareSide) != 0;
    m_model.startAtFirst = IsButtonChecked(kIdcCompareFromFirst) != 0;
    // Renews nextEnabled and previousEnabled after the options change; both ShowModel and Run read
    // them.
    m_model.UpdateButtons();
}

void CFileCompareSetDlg::ShowModel() {
    m_filling = true;
    for (int id : std::initializer_list<int>{kIdcCompareSource, kIdcCompareTarget}) {
        auto* c = ItemAs<QComboBox>(id);
        if (!c) continue;
        const bool source = id == kIdcCompareSource;
        // Refilled only when the count differs. Clearing the list on every keystroke would also
        // throw away the text being typed.
        if (c->count() != int(m_model.entries.size())) {
            c->clear();
            for (const std::string& e : m_model.entries) c->addItem(QString::fromStdString(e));
        }
        const int selection = source ? m_model.sourceSelection : m_model.targetSelection;
        // Changing the index can rewrite the edit text, so the model's text is put in after it.
        c->setCurrentIndex(selection);
        const QString text = QString::fromStdString(source ? m_model.sourceText : m_model.targetText);
        // Setting an equal text would still move the cursor to the end, which would disturb
        // someone typing in the middle.
        if (c->currentText() != text) c->setEditText(text);
    }
    m_filling = false;
    EnableItem(1, m_model.nextEnabled);
    EnableItem(kIdcComparePrevSetup, m_model.previousEnabled);
}

void CFileCompareSetDlg::Run(int direction) {
    TakeBoxes();
    TakeOptions();
    // Tested again after the controls are read, because the buttons show the state of the last
    // ShowModel and the model may have changed since.
    if (!(direction ? m_model.nextEnabled : m_model.previousEnabled)) return;
    // The dialog stays open when the model reports failure, with the user's choices still in
    // place.
    if (m_model.Run(direction)) EndDialog(ui::kIdOk);
}

void CFileCompareSetDlg::OnCancel() {
    m_model.Cancel();
    EndDialog(ui::kIdCancel);
}

void CFileCompareSetDlg::Browse(bool sourceBox) {
    // The callback is optional. An empty path from a cancelled choice is still passed on, so the
    // model decides what becomes of it.
    if (!browse) return;
    int readOnly = 0, encoding = 0, layering = 0;
    const std::string path = browse(&readOnly, &encoding, &layering);
    m_model.Browse(sourceBox, path, readOnly, encoding, layering);
    ShowModel();
}

// ---------------------------------------------------------------- 485

CFileCompareDlg::CFileCompareDlg(CFileCompare& engine, FileCompareHost& host, QWidget* owner)
    : CQlwDialog(kFileCompareTemplate, owner), m_model(engine, host), m_engine(engine) {
    set_help_context(kFileCompareHelpTopic);
    // Closing must not delete the object; its lifetime belongs to whoever created it or to the
    // owner widget.
    setAttribute(Qt::WA_DeleteOnClose, false);
    OnNotify(kIdcComparePrevNav, ui::kBnClicked, [this] { m_model.Step(0); });
    OnNotify(kIdcCompareDetails, ui::kBnClicked, [this] { Restart(); });
}

DialogRect CFileCompareDlg::WindowRect() {
    const QRect r = frameGeometry();
    // The right and bottom edges lie one past the last pixel: left 100 and width 200 give 300,
    // where QRect::right() would be 299.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CFileCompareDlg::MoveTo(int left, int top, int width, int height) {
    move(left, top);
    resize(width, height);
}

bool CFileCompareDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    DialogRect r = WindowRect();
    // The stored place is applied only if it could be loaded; failure of either step leads to the
    // default place below.
    const bool placed = placement && placement->KeepDialogPosition(&r, this, kPlaceKind, CSearchEngine::kPlaceLoad) &&
                        placement->KeepDialogPosition(&r, this, kPlaceKind, CSearchEngine::kPlaceApply);
    if (!placed) {
        if (parentWidget()) {
            // Beside the owner's right edge, clear of the two halves' text.
            const QRect owner = parentWidget()->frameGeometry();
            // With an owner at left 0 and 1000 wide, right() is 999, so a dialog 300 wide lands at
            // 999 - 300 - 24 = 675.
            move(owner.right() - width() - 24, owner.top() + 80);
        }
        // Read again after the move, so that the engine keeps the place the window really has.
        r = WindowRect();
        if (placement) placement->KeepDialogPosition(&r, this, kPlaceKind, CSearchEngine::kPlaceKeep);
    }
    m_model.Init();
    return true;
}

void CFileCompareDlg::showEvent(QShowEvent* event) {
    CQlwDialog::showEvent(event);
    // m_shown pairs the model's Shown with its Destroyed: a repeated show event does not start it
    // twice, and a hide without a show does not end it.
    if (m_shown) return;
    m_shown = true;
    const int focus = m_model.Shown();
    if (QWidget* w = Item(focus)) w->setFocus();
}

void CFileCompareDlg::hideEvent(QHideEvent* event) {
    CQlwDialog::hideEvent(event);
    if (!m_shown) return;
    m_shown = false;
    // The place is kept and then saved before the model is told that the navigator has gone.
    DialogRect r = WindowRect();
    if (placement) {
        placement->KeepDialogPosition(&r, this, kPlaceKind, CSearchEngine::kPlaceKeep);
        placement->KeepDialogPosition(&r, this, kPlaceKind, CSearchEngine::kPlaceSave);
    }
    m_model.Destroyed();
}

void CFileCompareDlg::OnActivate(int state) {
    SetActiveDialog(state, nullptr);
    if (state == ui::kWaActive || state == ui::kWaClickActive) {
        // The model's answer decides both step buttons each time the window becomes active.
        // Deactivation leaves them as they are.
        const bool open = m_model.Activated();
        EnableItem(1, open);
        EnableItem(kIdcComparePrevNav, open);
    }
}

} // namespace q3v::ide::tools
