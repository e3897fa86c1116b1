/*
 * Builds a QDialog from a template and runs it through initialization, notifications and closing.
 * The constructors create the controls and the notifier; RunInit then calls OnInitDialog once,
 * whichever of DoModal, Create or a plain show comes first. Control notifications arrive in
 * OnCommand, which prefers registered handlers to the built-in buttons. OK, Cancel and EndDialog
 * finish in done, which records the result for DoModal.
 */
#include "ui/qt/dialog.h"

#include "ui/qt/control_access.h"
#include "ui/qt/control_notify.h"
#include "ui/qt/dialog_builder.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/qt_font_metrics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QGuiApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

namespace q3v::ui {

void DataExchange::Fail(int id) {
    // The first failure wins, so the focus goes to the earliest invalid control. 0 means no
    // failure, so ids passed here must be nonzero.
    if (!failed_id_) failed_id_ = id;
}

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* parent) : QDialog(parent), template_(tmpl) {
    // The same font is set on the dialog and measured for the layout, so the controls fit the text
    // they show.
    const QFont font = DialogFont(template_);
    setFont(font);
    Build(QtFontMetrics(font));
}

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* parent, const FontMetrics& metrics)
    : QDialog(parent), template_(tmpl) {
    setFont(DialogFont(template_));
    Build(metrics);
}

// Qt would delete the child widgets only after this class's members, handlers_ among them, are
// gone.
Dialog::~Dialog() {
    // Controls lose the focus while they are destroyed; this dialog must not hear of it.
    delete notifier_;
}

void Dialog::Build(const FontMetrics& metrics) {
    setObjectName(QStringLiteral("dialog%1").arg(template_.id));
    setProperty("q3vTemplateId", template_.id);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildResult built = BuildDialogControls(template_, this, metrics);
    build_error_ = built.error;
    items_ = std::move(built.items);
    // After a build error there is no notifier, and RunInit refuses: DoModal then answers
    // kIdDialogFailed and Create false.
    if (build_error_.empty()) WireNotifications();
}

void Dialog::WireNotifications() {
    // Callers delete the previous notifier first; with two alive, each signal would reach
    // OnCommand twice.
    notifier_ = new ControlNotifier(this, items_, [this](int id, int code) { OnCommand(id, code); });
}

bool Dialog::RunInit() {
    if (!build_error_.empty()) return false;
    if (!initialized_) {
        // Set before the call, so that an OnInitDialog that shows the dialog does not start itself
        // again through showEvent.
        initialized_ = true;
        OnInitDialog();
    }
    return true;
}

int Dialog::DoModal() {
    // Cleared before RunInit because OnInitDialog may end the dialog: EndDialog(5) there makes
    // DoModal return 5. On a second DoModal OnInitDialog does not run again.
    ended_ = false;
    if (!RunInit()) return kIdDialogFailed;
    // A dialog that ended itself while it was set up is not shown.
    if (ended_) return ended_result_;
    // As a dialog manager does, the window that had the keyboard before the dialog gets it
    // back when the dialog ends and nothing else took it (a window system without a window
    // manager would otherwise leave no window active and the next keys would go nowhere);
    // the window gives it to its own focus control, which may have changed meanwhile.
    QPointer<QWidget> before = QApplication::activeWindow();
    const int result = exec();
    if (before && before->isVisible() && !QApplication::activeWindow()) before->activateWindow();
    return result;
}

void Dialog::done(int result) {
    ended_ = true;
    ended_result_ = result;
    QDialog::done(result);
}

bool Dialog::Create() {
    if (!RunInit()) return false;
    show();
    return true;
}

void Dialog::EndDialog(int result) {
    done(result);
}

void Dialog::showEvent(QShowEvent* event) {
    RunInit();
    QDialog::showEvent(event);
    // Hiding and showing the dialog again does not run the script twice. The timer is tied to this
    // dialog and does not fire once it is destroyed.
    if (!opened_ && build_error_.empty()) {
        opened_ = true;
        // After the event loop has put the dialog up, so a script finds it as a user would.
        QTimer::singleShot(0, this, [this] { RunDialogScript(*this); });
    }
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnCommandHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Dialog::OnCommandHelp() {
    ShowHelp();
    return true;
}

bool Dialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) OnActivate(kWaActive);
    else if (event->type() == QEvent::WindowDeactivate) OnActivate(kWaInactive);
    return QDialog::event(event);
}

bool Dialog::SubclassItem(int id, QWidget* widget) {
    QWidget* old = Item(id);
    if (!old || !widget || old == widget) return false;
    // The notifier goes first: it holds the old widget's address, and the text and focus changes
    // during the swap must not reach the handlers. WireNotifications makes a new one for all
    // controls at the end.
    delete notifier_;
    notifier_ = nullptr;
    // The new parent also becomes the widget's owner, and setParent hides the widget, so its
    // visibility is restored further down.
    widget->setParent(old->parentWidget());
    if (QLayout* layout = old->parentWidget()->layout(); layout && layout->indexOf(old) >= 0)
        layout->replaceWidget(old, widget);
    else
        widget->setGeometry(old->geometry());
    widget->setObjectName(old->objectName());
    // ControlNotifier reads this property to tell a report list from a tree, so it must be copied
    // before the notifications are wired again.
    widget->setProperty("q3vKind", old->property("q3vKind"));
    widget->setProperty("q3vId", id);
    widget->setEnabled(old->isEnabled());
    widget->setFont(old->font());
    const std::string text = ControlText(old);
    if (!text.empty()) SetControlText(widget, text);
    if (auto* b = qobject_cast<QAbstractButton*>(old); b && b->group())
        if (auto* nb = qobject_cast<QAbstractButton*>(widget)) b->group()->addButton(nb);
    // Keeps the label's mnemonic key leading to the control.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == old) label->setBuddy(widget);
    // The new widget follows the old one in the tab order and moves up into its place when the old
    // one is deleted.
    QWidget::setTabOrder(old, widget);
    widget->stackUnder(old);
    // Asks isHidden and not isVisible, which is false for every control until the dialog itself is
    // on screen.
    widget->setVisible(!old->isHidden());
    items_[id] = widget;
    delete old;
    WireNotifications();
    return true;
}

bool Dialog::DestroyItem(int id) {
    QWidget* old = Item(id);
    if (!old) return false;
    delete notifier_;
    notifier_ = nullptr;
    // Handlers registered for the id stay in the table.
    items_.erase(id);
    delete old;
    WireNotifications();
    return true;
}

// QDialog calls this for Esc and for closing the window, so both pass through the overridable
// OnCancel. EndDialog calls done directly, so there is no way back into reject.
void Dialog::reject() {
    OnCancel();
}

void Dialog::accept() {
    OnOK();
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // When the exchange fails the dialog stays open, with the focus on the failing control if it
    // exists.
    if (UpdateData(true)) EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::ShowHelp() {
    ui::ShowHelp(help_context_);
}

void Dialog::OnNotify(int id, int code, Handler handler) {
    handlers_.Set(id, code, std::move(handler));
}

bool Dialog::OnCommand(int id, int code) {
    // A handler registered for a click on button 1, 2 or 9 replaces the built-in action, so a
    // handler for OK has to end the dialog itself.
    if (handlers_.Run(id, code)) return true;
    if (code != kBnClicked) return false;
    switch (id) {
    case kIdOk: OnOK(); return true;
    case kIdCancel: OnCancel(); return true;
    case kIdHelp: OnHelp(); return true;
    default: return false;
    }
}

QWidget* Dialog::Item(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

bool Dialog::SetItemText(int id, const std::string& utf8) {
    QWidget* w = Item(id);
    return w && SetControlText(w, utf8);
}

bool Dialog::SetCheck(int id, int state) {
    QWidget* w = Item(id);
    return w && SetControlCheck(w, state);
}

bool Dialog::Select(int id, int index) {
    QWidget* w = Item(id);
    // Narrower than SetControlSelection: with 3 items just 0 to 2 are accepted, and -1 does not
    // clear the selection.
    return w && index >= 0 && index < ControlItemCount(w) && SetControlSelection(w, index);
}

bool Dialog::Press(int id) {
    QWidget* w = Item(id);
    if (!w) {
        if (id == kIdOk) OnOK();
        else if (id == kIdCancel) OnCancel();
        return id == kIdOk || id == kIdCancel;
    }
    return w->isEnabled() && ClickControl(w);
}

std::string Dialog::ItemText(int id) const {
    const QWidget* w = Item(id);
    return w ? ControlText(w) : std::string();
}

void Dialog::CheckButton(int id, int state) {
    if (QWidget* w = Item(id)) SetControlCheck(w, state);
}

int Dialog::IsButtonChecked(int id) const {
    const QWidget* w = Item(id);
    const int state = w ? ControlCheck(w) : 0;
    // ControlCheck answers -1 for widgets without a check state, which counts as unchecked here.
    return state < 0 ? 0 : state;
}

void Dialog::CheckRadioButton(int first, int last, int id) {
    // Ids in the range without a control are skipped. With first 10, last 12 and id 11, buttons 10
    // and 12 are cleared, then 11 is checked.
    for (int i = first; i <= last; ++i)
        if (i != id) CheckButton(i, 0);
    CheckButton(id, 1);
}

int Dialog::GetCheckedRadioButton(int first, int last) const {
    for (int i = first; i <= last; ++i)
        if (IsButtonChecked(i)) return i;
    return 0;
}

void Dialog::EnableItem(int id, bool enable) {
    if (QWidget* w = Item(id)) w->setEnabled(enable);
}

void Dialog::ShowItem(int id, bool show) {
    if (QWidget* w = Item(id)) w->setVisible(show);
}

void Dialog::FocusEditSelectAll(int id) {
    QWidget* w = Item(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->selectAll();
    // A control of another kind still gets the focus; a missing id does nothing.
    if (w) w->setFocus(Qt::OtherFocusReason);
}

bool Dialog::UpdateData(bool save) {
    DataExchange dx(*this, save);
    DoDataExchange(dx);
    if (!dx.failed()) return true;
    if (QWidget* w = Item(dx.failed_id())) w->setFocus(Qt::OtherFocusReason);
    return false;
}

void Dialog::CenterWindow(QWidget* over) {
    if (!over && parentWidget()) over = parentWidget()->window();
    QRect area;
    if (over) area = over->frameGeometry();
    else if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isEmpty()) return;
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    // move places the frame, title bar included, which is why the frame is centred and not the
    // client area. A 200 by 100 frame over an 800 by 600 area at 0,0 lands at 300,250.
    move(frame.topLeft());
}

} // namespace q3v::ui
