/*
 * Shows a property dialog model in a window and keeps the two in step. User input arrives as
 * notifications, which Wire passes on to the model; Sync then writes the model's whole state back
 * to the widgets, because one change may alter other controls. The syncing_ flag keeps the changes
 * made by Sync from coming back as input. The model decides whether OK is accepted, and the runner
 * at the end copies the edited request to the caller only in that case.
 */
#include "panel/model/windows/panel_dialog_wnd.h"

#include "panel/art/art_init.h"
#include "panel/model/windows/res/dialog_templates.h"
#include "ui/core/string_table.h"
#include "ui/qt/resources.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace q3v::panel {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

CPanelDialogWnd::CPanelDialogWnd(const ui::DialogTemplate& tmpl, CPropertyDialogModel& model, QWidget* parent)
    : ui::Dialog(tmpl, parent), model_(model) {
    Wire();
}

void CPanelDialogWnd::Wire() {
    for (const auto& [id, c] : model_.controls()) {
        // The handlers run long after this loop has ended, so they capture a copy of the id by
        // value.
        const int cid = id;
        switch (c.kind) {
        case CtlKind::edit:
            OnNotify(cid, ui::kEnChange, [this, cid] {
                // Without this check, text written by Sync would be reported to the model as typed
                // by the user and start another Sync.
                if (syncing_) return;
                model_.SetItemText(cid, ItemText(cid));
                Sync();
            });
            if (QWidget* w = Item(cid)) w->installEventFilter(this);
            break;
        case CtlKind::combo:
        case CtlKind::combo_edit:
            OnNotify(cid, ui::kCbnSelChange, [this, cid] {
                if (syncing_) return;
                if (auto* box = ItemAs<QComboBox>(cid)) model_.Select(cid, box->currentIndex());
                Sync();
            });
            if (c.kind == CtlKind::combo_edit)
                OnNotify(cid, ui::kCbnEditChange, [this, cid] {
                    if (syncing_) return;
                    model_.SetItemText(cid, ItemText(cid));
                    Sync();
                });
            break;
        case CtlKind::list:
            OnNotify(cid, ui::kLbnSelChange, [this, cid] {
                if (syncing_) return;
                if (auto* list = ItemAs<QListWidget>(cid)) model_.Select(cid, list->currentRow());
                Sync();
            });
            break;
        case CtlKind::check:
        case CtlKind::radio:
            OnNotify(cid, ui::kBnClicked, [this, cid] {
                if (syncing_) return;
                model_.SetCheck(cid, IsButtonChecked(cid));
                Sync();
            });
            break;
        case CtlKind::button:
            // OK and Cancel are left out because OnOK and OnCancel press them in the model and
            // also close the window.
            if (cid != kIdOkButton && cid != kIdCancelButton)
                OnNotify(cid, ui::kBnClicked, [this, cid] {
                    model_.Press(cid);
                    Sync();
                });
            break;
        default: break;
        }
    }
}

bool CPanelDialogWnd::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (!model_.request().title.empty()) setWindowTitle(Q(model_.request().title));
    Sync();
    return true;
}

// Writes a widget's text, items or check state only where they differ from the model. Setting the
// same text again in a line edit would move the cursor to the end and lose the selection while the
// user is typing.
void CPanelDialogWnd::Sync() {
    art::InitPanelArt();
    syncing_ = true;
    for (const auto& [id, c] : model_.controls()) {
        QWidget* w = Item(id);
        if (!w) continue;
        const QSignalBlocker block(w);
        w->setEnabled(c.enabled);
        ShowItem(id, c.visible);
        switch (c.kind) {
        case CtlKind::label:
            // A label the model gives no text keeps its template text.
            if (c.text.empty()) break;
            if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Q(c.text));
            else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(Q(c.text));
            break;
        case CtlKind::edit:
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (c.limit) e->setMaxLength(static_cast<int>(c.limit));
                if (e->text() != Q(c.text)) e->setText(Q(c.text));
            }
            break;
        case CtlKind::combo:
        case CtlKind::combo_edit:
            if (auto* box = qobject_cast<QComboBox*>(w)) {
                // With different counts same starts as false and the loop is skipped, so c.items
                // is never read past its end. The selection is set after a rebuild, since clear()
                // drops it.
                bool same = box->count() == static_cast<int>(c.items.size());
                for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == Q(c.items[static_cast<size_t>(i)].text);
                if (!same) {
                    box->clear();
                    for (const DialogItem& item : c.items) box->addItem(Q(item.text), item.data);
                }
                box->setCurrentIndex(c.selection);
                // Has to follow setCurrentIndex, which puts the text of the chosen item into the
                // edit field and would overwrite what was typed.
                if (box->isEditable() && box->currentText() != Q(c.text)) box->setEditText(Q(c.text));
            }
            break;
        case CtlKind::list:
            if (auto* list = qobject_cast<QListWidget*>(w)) {
                bool same = list->count() == static_cast<int>(c.items.size());
                for (int i = 0; same && i < list->count(); ++i)
                    same = list->item(i)->text() == Q(c.items[static_cast<size_t>(i)].text);
                if (!same) {
                    list->clear();
                    for (const DialogItem& item : c.items) list->addItem(Q(item.text));
                }
                if (list->currentRow() != c.selection) list->setCurrentRow(c.selection);
            }
            break;
        case CtlKind::check:
        case CtlKind::radio:
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (b->isChecked() != (c.checked != 0)) CheckButton(id, c.checked);
                if (c.icon) {
                    b->setIcon(ui::Resources::IconSet(c.icon));
                    b->setIconSize(QSize(32, 32));
                }
            }
            break;
        default: break;
        }
    }
    syncing_ = false;
    // Focus moves only when the model names another control; otherwise each keystroke would select
    // the whole text again. focused_ is set first because the move makes the old edit lose focus,
    // which runs eventFilter and a nested Sync that must not move it once more.
    if (model_.focus() && model_.focus() != focused_) {
        focused_ = model_.focus();
        FocusEditSelectAll(focused_);
    }
}

bool CPanelDialogWnd::eventFilter(QObject* watched, QEvent* event) {
    // Sync can itself take the focus away, for example by disabling the focused edit; such a loss
    // is not reported to the model. The event is passed on to the base class in either case.
    if (event->type() == QEvent::FocusOut && !syncing_)
        for (const auto& [id, c] : model_.controls())
            if (Item(id) == watched) {
                model_.KillFocus(id);
                Sync();
                break;
            }
    return ui::Dialog::eventFilter(watched, event);
}

bool CPanelDialogWnd::SetItemText(int id, const std::string& utf8) {
    // If the base class refuses the change, the model is left untouched, so the two cannot drift
    // apart. SetCheck and Select follow the same order.
    if (!ui::Dialog::SetItemText(id, utf8)) return false;
    // The model gets the whole text, also one past the edit's limit.
    bool done = model_.SetItemText(id, utf8);
    Sync();
    return done;
}

bool CPanelDialogWnd::SetCheck(int id, int state) {
    if (!ui::Dialog::SetCheck(id, state)) return false;
    bool done = model_.SetCheck(id, state);
    Sync();
    return done;
}

bool CPanelDialogWnd::Select(int id, int index) {
    if (!ui::Dialog::Select(id, index)) return false;
    bool done = model_.Select(id, index);
    Sync();
    return done;
}

bool CPanelDialogWnd::Press(int id) {
    QWidget* w = Item(id);
    if (w && !w->isEnabled()) return false;
    const ControlState& c = model_.Get(id);
    // Pressing a radio button turns it on whatever its state, while a check box toggles. Both go
    // through SetCheck to reach widget and model alike.
    if (c.kind == CtlKind::check || c.kind == CtlKind::radio) return SetCheck(id, c.kind == CtlKind::radio ? 1 : !c.checked);
    return ui::Dialog::Press(id);
}

void CPanelDialogWnd::OnOK() {
    model_.Press(kIdOkButton);
    Sync();
    // With any other result the window stays open, and the Sync before it shows what the model
    // changed in response to the press.
    if (model_.result() == 1) EndDialog(ui::kIdOk);
}

void CPanelDialogWnd::OnCancel() {
    model_.Press(kIdCancelButton);
    EndDialog(ui::kIdCancel);
}

int CPanelDialogRunner::Run(const std::string& dialog, const std::string& title, std::vector<std::string>& tokens) {
    // Only names that begin with "value" are handled here. The others return 2, the same result as
    // a cancelled dialog, and leave tokens as they were.
    if (dialog.rfind("value", 0) != 0) return 2;
    DialogRequest r = ValueRequestFromRun(dialog, title, tokens);
    int result = RunDialog(r);
    if (result == 1) tokens = r.tokens;
    return result;
}

// Returns 1 and replaces the request only if the window closed with OK and the model accepted. A
// missing model or template, or a cancel, returns 2 with the request unchanged. The model is
// declared before the window and so is destroyed after it, which matters because the window uses
// it throughout.
int CPanelDialogRunner::RunDialog(DialogRequest& request) {
    std::unique_ptr<CPropertyDialogModel> model = CreateDialogModel(request.id);
    ui::DialogTemplate tmpl = PanelDialogTemplate(request.id, ui::GetStringLanguage() == ui::StringLanguage::english);
    if (!model || tmpl.id == 0) return 2;
    // Comes before the window is built, whose constructor already walks the model's controls and
    // whose OnInitDialog reads the title from the request.
    model->Open(request);
    CPanelDialogWnd window(tmpl, *model, parent_);
    if (window.DoModal() != ui::kIdOk || model->result() != 1) return 2;
    request = model->request();
    return 1;
}

} // namespace q3v::panel
