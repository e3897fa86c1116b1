/*
 * Keeps a name box, a list of marks and the Jump, Add, Delete and Close buttons in step over a
 * mark list owned by the caller. Whichever of the box and the list changes updates the other, the
 * buttons and the file and text display; signal blockers and m_bSetByDialog stop these updates
 * from undoing each other. Names are CP932 in the mark list and UTF-8 in the widgets, so they are
 * converted at each crossing. Jumping and deleting act on the selected rows, not on the typed
 * name, which is why a typed name that matches a mark also selects its row.
 */
#include "ide/macro/windows/mark_jump_dlg.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/key_record.h"
#include "platform/codepage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace q3v::ide::macro {

namespace {

// Text that cannot be converted is passed on unchanged in both directions instead of being
// dropped.
std::string ToUtf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932).value_or(cp932); }
std::string ToCp932(const std::string& utf8) { return platform::utf8_to_cp932(utf8).value_or(utf8); }

} // namespace

void CMarkListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        // Posted: the dialog deletes once this key has been handled.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* dlg = qobject_cast<q3v::ui::Dialog*>(w)) {
                // The dialog may be destroyed before the queued call runs; the guarded pointer is
                // then null and the call does nothing.
                QPointer<q3v::ui::Dialog> target(dlg);
                QMetaObject::invokeMethod(
                    dlg, [target] { if (target) target->OnCommand(kIdcDeleteMark, ui::kBnClicked); },
                    Qt::QueuedConnection);
                // The nearest enclosing dialog alone receives the command.
                break;
            }
    }
    CQlwBitmapListBox::keyPressEvent(event);
}

CMarkJumpDlg2::CMarkJumpDlg2(CMarkList& marks, MarkJumpHost& host, CQuilloDocCore* doc,
                             QWidget* owner)
    : CQlwDialog(kMarkJumpTemplate, owner), m_pDoc(doc), m_marks(marks), m_host(host) {
    set_help_context(kMarkJumpHelpTopic);
    OnNotify(kIdcAddMark, ui::kBnClicked, [this] { OnAddmark(); });
    OnNotify(kIdcDeleteMark, ui::kBnClicked, [this] { OnMarkdelete(); });
    OnNotify(kIdcMarkName, ui::kEnChange, [this] { OnChangeMarkname(); });
    OnNotify(kIdcMarkName, ui::kEnSetFocus, [this] { SetButtonState(Driver::nameBox); });
    OnNotify(kIdcMarkList, ui::kLbnSelChange, [this] { OnSelchangeMarkList(); });
    OnNotify(kIdcMarkList, ui::kLbnSetFocus, [this] { OnSetfocusMarkList(); });
    // Queued, because command 1 can end the dialog while the list is still handling the double
    // click.
    OnNotify(kIdcMarkList, ui::kLbnDblClk, [this] {
        QPointer<CMarkJumpDlg2> self(this);
        QMetaObject::invokeMethod(this, [self] { if (self) self->OnCommand(1, ui::kBnClicked); },
                                  Qt::QueuedConnection);
    });
}

bool CMarkJumpDlg2::OnCommand(int id, int code) {
    // Caught before the base class sees it, so OnMarkJumpOK alone decides whether the dialog ends;
    // it stays open unless exactly one row is selected.
    if (id == 1 && code == ui::kBnClicked) {
        OnMarkJumpOK();
        return true;
    }
    return CQlwDialog::OnCommand(id, code);
}

bool CMarkJumpDlg2::Select(int id, int index) {
    if (!CQlwDialog::Select(id, index)) return false;
    if (id == kIdcMarkList) OnSelchangeMarkList();
    return true;
}

bool CMarkJumpDlg2::SetItemText(int id, const std::string& utf8) {
    if (!CQlwDialog::SetItemText(id, utf8)) return false;
    // OnChangeMarkname needs the list, so texts set before OnInitDialog has installed it notify
    // nothing.
    if (id == kIdcMarkName && m_list) OnChangeMarkname();
    return true;
}

bool CMarkJumpDlg2::OnInitDialog() {
    const bool result = CQlwDialog::OnInitDialog();
    CenterDialog(false);
    // Without a document the list is never created, which is why the other methods test m_list for
    // null.
    if (!m_pDoc) return result;
    m_bSetByDialog = false;
    if (auto* edit = ItemAs<QLineEdit>(kIdcMarkName)) edit->setMaxLength(kMarkNameBytes);
    m_list = new CMarkListBox(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SubclassItem(kIdcMarkList, m_list);
    // The list is filled before a name is proposed from the caret line, because the name is looked
    // up among the rows to choose the buttons.
    SetMarkListJob("");
    SetMarkFileLineJob(-1);
    SetButtonState(Driver::nameBox);
    return result;
}

void CMarkJumpDlg2::OnCancel() { EndDialog(ui::kIdCancel); }

std::string CMarkJumpDlg2::NameText() const { return ToCp932(ItemText(kIdcMarkName)); }

// Automatic default is switched off on the other buttons as well; otherwise a push button that
// receives the focus would take over the Enter key.
void CMarkJumpDlg2::SetDefault(int id) {
    m_default = id;
    for (int b : {1, kIdcAddMark, kIdcDeleteMark, 2})
        if (auto* button = ItemAs<QPushButton>(b)) {
            button->setAutoDefault(b == id);
            button->setDefault(b == id);
        }
}

// Rows come back in ascending order. Callers rely on it: the last one is the lowest on screen, and
// deletion runs through them backwards.
std::vector<int> CMarkJumpDlg2::Selected() const {
    std::vector<int> rows;
    if (!m_list) return rows;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected()) rows.push_back(i);
    return rows;
}

// An index outside the list, such as -1, just clears the selection. Signals are blocked so that
// OnSelchangeMarkList does not rewrite the name box in response.
void CMarkJumpDlg2::SelectOnly(int index) {
    if (!m_list) return;
    const QSignalBlocker block(m_list);
    m_list->clearSelection();
    if (index >= 0 && index < m_list->count()) {
        m_list->item(index)->setSelected(true);
        m_list->setCurrentRow(index, QItemSelectionModel::Current);
    }
}

int CMarkJumpDlg2::MarkJumpList_FindStringEx(const std::string& name) const {
    if (!m_list) return -1;
    // The rows were filled through the same conversion, so comparing converted text finds the same
    // mark. The comparison is exact, including case.
    const QString wanted = QString::fromStdString(ToUtf8(name));
    for (int i = 0; i < m_list->count() && i < kMaxMarks; ++i)
        if (m_list->item(i)->text() == wanted) return i;
    return -1;
}

// Rows are added in mark order, so row i shows mark i. Selecting `name` afterwards sends no
// notification, so file and text are refreshed here by hand.
void CMarkJumpDlg2::SetMarkListJob(const std::string& name) {
    if (!m_list) return;
    {
        const QSignalBlocker block(m_list);
        m_list->ResetContent();
        for (int i = 0; i < m_marks.Count() && i < kMaxMarks; ++i)
            m_list->AddString(QString::fromStdString(ToUtf8(m_marks.At(i)->name)));
    }
    const int at = MarkJumpList_FindStringEx(name);
    if (at >= 0) {
        SelectOnly(at);
        if (MARKJUMPREC* m = m_marks.Find(name)) Set_FileName_LineDisp(m->file, m->text);
    }
}

void CMarkJumpDlg2::Set_FileName_LineDisp(const std::string& file, const std::string& text) {
    std::string shown = text;
    // Tabs are expanded in the copy alone; the mark keeps its text. A width of 4 serves when there
    // is no document.
    CMarkList::ReplaceTab_Space(shown, m_pDoc ? m_pDoc->GetBuffer()->tabWidth : 4);
    // The path is handed over as UTF-8 already, while the mark's text is CP932 and has to be
    // converted.
    SetItemText(kIdcMarkFile, file);
    SetItemText(kIdcMarkText, ToUtf8(shown));
    if (QWidget* w = Item(kIdcMarkFile)) w->setToolTip(QString::fromStdString(file));
    if (QWidget* w = Item(kIdcMarkText)) w->setToolTip(QString::fromStdString(ToUtf8(shown)));
}

void CMarkJumpDlg2::SetMarkJumpNameEditBox(const std::string& text, bool setByDialog) {
    // OnChangeMarkname reads the flag while the text is being set. With rows 0 and 2 selected,
    // putting the name of row 2 in the box keeps both selected when the flag is true; when it is
    // false, row 2 alone would remain.
    m_bSetByDialog = setByDialog;
    SetItemText(kIdcMarkName, ToUtf8(text));
    m_bSetByDialog = false;
}

// A non-negative index shows that mark; -1 proposes the caret line as a new mark and needs a
// document. A blank caret line leaves the name box empty.
void CMarkJumpDlg2::SetMarkFileLineJob(int index) {
    if (index >= 0) {
        if (MARKJUMPREC* m = m_marks.At(index)) Set_FileName_LineDisp(m->file, m->text);
        return;
    }
    LINENODE* caret = m_pDoc->GetBuffer()->caretLine;
    const std::string text = m_marks.MarkTextOf(*m_pDoc, caret);
    if (text.empty()) return;
    SetMarkJumpNameEditBox(text, false);
    Set_FileName_LineDisp(m_marks.MarkFileOf(*m_pDoc, caret), text);
}

void CMarkJumpDlg2::SetButtonState(Driver by) {
    // The name decides: empty allows nothing, an existing one allows jumping and deleting, and a
    // new one allows adding while the list has room.
    if (by == Driver::nameBox) {
        const std::string name = NameText();
        if (name.empty()) {
            EnableItem(1, false), EnableItem(kIdcAddMark, false), EnableItem(kIdcDeleteMark, false);
            SetDefault(2);
        } else if (MarkJumpList_FindStringEx(name) >= 0) {
            EnableItem(1, true), EnableItem(kIdcAddMark, false), EnableItem(kIdcDeleteMark, true);
            SetDefault(1);
        } else if (m_list && m_list->count() < kMaxMarks) {
            EnableItem(1, false), EnableItem(kIdcAddMark, true), EnableItem(kIdcDeleteMark, false);
            SetDefault(kIdcAddMark);
        } else {
            EnableItem(1, false), EnableItem(kIdcAddMark, false), EnableItem(kIdcDeleteMark, false);
            SetDefault(2);
        }
        return;
    }
    const size_t n = Selected().size();
    EnableItem(kIdcAddMark, false);
    if (n == 0) {
        EnableItem(1, false), EnableItem(kIdcDeleteMark, false);
        if (m_list && m_list->count() == 0) {
            SetDefault(2);
            // With the last mark gone there is nothing left to select, so the focus moves to
            // Close.
            if (QWidget* close = Item(2)) close->setFocus();
        }
    } else if (n == 1) {
        EnableItem(1, true), EnableItem(kIdcDeleteMark, true);
        SetDefault(1);
    } else {
        EnableItem(1, false), EnableItem(kIdcDeleteMark, true);
        SetDefault(kIdcDeleteMark);
    }
}

void CMarkJumpDlg2::OnChangeMarkname() {
    const std::string name = NameText();
    const int at = MarkJumpList_FindStringEx(name);
    if (name.empty() || at < 0) {
        // No row carries this name, so a selection left standing would let Jump or Delete act on a
        // different mark.
        SelectOnly(-1);
        EnableItem(1, false), EnableItem(kIdcDeleteMark, false);
        const bool room = !name.empty() && m_list && m_list->count() < kMaxMarks;
        EnableItem(kIdcAddMark, room);
        SetDefault(room ? kIdcAddMark : 2);
    } else {
        // A typed name replaces the old selection; a name set by the dialog for several rows
        // leaves it alone.
        if (!Selected().empty() && !m_bSetByDialog) SelectOnly(-1);
        if (!m_list->item(at)->isSelected()) {
            // Without the blocker the selection change would write the name box again in the
            // middle of this edit.
            const QSignalBlocker block(m_list);
            m_list->item(at)->setSelected(true);
        }
        // With several rows selected Jump stays as the caller left it, since a jump needs a single
        // target.
        if (Selected().size() == 1) {
            EnableItem(1, true);
            SetDefault(1);
        }
        EnableItem(kIdcDeleteMark, true);
        EnableItem(kIdcAddMark, false);
    }
    m_bSetByDialog = false;
}

void CMarkJumpDlg2::OnSelchangeMarkList() {
    std::vector<int> rows = Selected();
    if (rows.size() > size_t(kMaxMarks)) rows.resize(kMaxMarks);
    EnableItem(kIdcAddMark, false);
    if (rows.size() == 1) {
        EnableItem(1, true), EnableItem(kIdcDeleteMark, true);
        SetDefault(1);
        SetMarkJumpNameEditBox(ToCp932(m_list->item(rows[0])->text().toStdString()), false);
    } else if (rows.size() > 1) {
        EnableItem(1, false), EnableItem(kIdcDeleteMark, true);
        SetDefault(kIdcDeleteMark);
        // The lowest selected row gives the name, and `true` keeps the other rows selected while
        // the box changes.
        SetMarkJumpNameEditBox(ToCp932(m_list->item(rows.back())->text().toStdString()), true);
    } else {
        EnableItem(1, false), EnableItem(kIdcDeleteMark, false);
        SetDefault(2);
    }
    // Looked up by name, not by row: after a deselection the name stays in the box, and file and
    // text still follow it if it is a mark.
    if (MARKJUMPREC* m = m_marks.Find(NameText())) Set_FileName_LineDisp(m->file, m->text);
    else Set_FileName_LineDisp("", "");
}

void CMarkJumpDlg2::OnSetfocusMarkList() {
    const std::vector<int> rows = Selected();
    if (!rows.empty()) {
        EnableItem(1, true), EnableItem(kIdcDeleteMark, true), EnableItem(kIdcAddMark, false);
        SetDefault(1);
        const std::string first = ToCp932(m_list->item(rows[0])->text().toStdString());
        if (first != NameText()) SetMarkJumpNameEditBox(first, true);
    } else if (m_list && m_list->count() == 0) {
        EnableItem(1, false), EnableItem(kIdcDeleteMark, false);
        // With no marks listed, a typed name can still be added; without one the focus has no use
        // here and goes on to Close.
        const bool text = !NameText().empty();
        EnableItem(kIdcAddMark, text);
        if (!text)
            if (QWidget* close = Item(2)) close->setFocus();
    } else {
        EnableItem(kIdcAddMark, false);
    }
}

void CMarkJumpDlg2::OnAddmark() {
    const std::string name = NameText();
    if (m_marks.Count() >= kMaxMarks || name.empty()) return;
    // Names are the key by which marks are found, so a second mark of the same name is not made;
    // its row is selected instead.
    if (m_marks.IndexOf(name) >= 0) {
        SelectOnly(MarkJumpList_FindStringEx(name));
        return;
    }
    if (!m_pDoc) return;
    m_host.ActivateDocument(*m_pDoc);
    if (!m_marks.Add_MarkJump(m_pDoc, name)) return;
    SetMarkListJob(name);
    if (auto* edit = ItemAs<QLineEdit>(kIdcMarkName)) edit->deselect();
    EnableItem(1, true), EnableItem(kIdcAddMark, false);
    SetDefault(1);
    // Reached only after the mark was added, so a refused or duplicate name leaves nothing in the
    // recording.
    if (IsKeyRecording()) {
        KeyRecord r;
        r.keyword = kKeywordAddMark;
        r.codes = {kMacroTextArg};
        r.texts = {name};
        RecordOperation(r);
    }
}

void CMarkJumpDlg2::OnMarkdelete() {
    std::vector<int> rows = Selected();
    if (rows.empty()) return;
    if (rows.size() > size_t(kMaxMarks)) rows.resize(kMaxMarks);
    // Marks are deleted by name, so removing one cannot shift the next; the list rows are still
    // complete while their names are read.
    for (int r : rows) m_marks.Delete(ToCp932(m_list->item(r)->text().toStdString()));
    {
        const QSignalBlocker block(m_list);
        // From the bottom up: with rows 0 and 2, deleting 0 first would turn row 2 into row 1.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) m_list->DeleteString(*it);
    }
    SetButtonState(Driver::list);
    SetMarkJumpNameEditBox("", false);
    Set_FileName_LineDisp("", "");
}

void CMarkJumpDlg2::OnMarkJumpOK() {
    const std::vector<int> rows = Selected();
    if (rows.size() != 1) return;
    const std::string name = ToCp932(m_list->item(rows[0])->text().toStdString());
    // The position in the mark list is also the number recorded for the macro.
    const int p = m_marks.IndexOf(name);
    MARKJUMPREC* m = m_marks.At(p);
    if (!m) {
        EndDialog(ui::kIdOk);
        return;
    }
    m_host.SetWaitCursor(true);
    // Set before anything moves the caret, so that jumping back returns to where the user was.
    if (m_pDoc) m_host.SetJumpBackPoint(*m_pDoc);
    // A bound mark whose line has left its document is not followed.
    if (m->IsBound() && !m_marks.IsLineInDocument(*m)) {
        // Clearing both pointers makes the mark unbound, so the branch below opens it by path and
        // line number.
        m->document = nullptr;
        m->line = nullptr;
    }
    if (!m->IsBound()) {
        if (CQuilloDocCore* doc = m_host.OpenFileAtLine(m->file, m->lineNumber)) {
            // OpenFileAtLine leaves the caret on the mark's line, so that line is bound and the
            // next jump can go straight to it.
            m_marks.Bind(*m, *doc, doc->GetBuffer()->caretLine);
            m_pDoc = doc;
            if (IsKeyRecording()) RecordNumberCommand(kKeywordMarkJump, p, {});
        }
    } else {
        if (m->document != m_pDoc) m_pDoc = m->document;
        m_host.ActivateDocument(*m_pDoc);
        if (m_host.GoToMark(*m_pDoc, m->line, 0) && IsKeyRecording())
            RecordNumberCommand(kKeywordMarkJump, p, {});
    }
    m_host.SetWaitCursor(false);
    // The dialog closes even when the file could not be opened; the mark then stays unbound and
    // nothing is recorded.
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::macro
