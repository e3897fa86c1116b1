#include "ui/qt/dialog.h"

#include "ui/qt/control_access.h"
#include "ui/qt/dialog_builder.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/qt_font_metrics.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

namespace q3v::ui {

namespace {

DialogHelpHandler& HelpHandler() {
    static DialogHelpHandler handler;
    return handler;
}

DialogOpenHook& OpenHook() {
    static DialogOpenHook hook;
    return hook;
}

// The set-focus and kill-focus codes of a control, by the widget that stands for it.
std::pair<int, int> FocusCodes(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QSpinBox*>(w))
        return {kEnSetFocus, kEnKillFocus};
    if (qobject_cast<const QComboBox*>(w)) return {kCbnSetFocus, kCbnKillFocus};
    if (qobject_cast<const QListWidget*>(w)) return {kLbnSetFocus, kLbnKillFocus};
    if (qobject_cast<const QAbstractButton*>(w)) return {kBnSetFocus, kBnKillFocus};
    return {0, 0};
}

} // namespace

void DataExchange::Fail(int id) {
    if (!failed_id_) failed_id_ = id;
}

DialogHelpHandler SetDialogHelpHandler(DialogHelpHandler handler) {
    return std::exchange(HelpHandler(), std::move(handler));
}

void RequestDialogHelp(unsigned context) {
    if (HelpHandler()) HelpHandler()(context);
}

DialogOpenHook SetDialogOpenHook(DialogOpenHook hook) {
    return std::exchange(OpenHook(), std::move(hook));
}

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* parent) : QDialog(parent), template_(tmpl) {
    const QFont font = DialogFont(template_);
    setFont(font);
    Build(QtFontMetrics(font));
}

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* parent, const FontMetrics& metrics)
    : QDialog(parent), template_(tmpl) {
    setFont(DialogFont(template_));
    Build(metrics);
}

Dialog::~Dialog() = default;

void Dialog::Build(const FontMetrics& metrics) {
    setObjectName(QStringLiteral("dialog%1").arg(template_.id));
    setProperty("q3vTemplateId", template_.id);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildResult built = BuildDialogControls(template_, this, metrics);
    build_error_ = built.error;
    items_ = std::move(built.items);
    if (build_error_.empty()) WireNotifications();
}

void Dialog::WireNotifications() {
    for (const auto& [id, w] : items_) {
        const int cid = id;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            connect(b, &QAbstractButton::clicked, this, [this, cid] { OnCommand(cid, kBnClicked); });
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            connect(e, &QLineEdit::textChanged, this, [this, cid] { OnCommand(cid, kEnChange); });
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            connect(m, &QPlainTextEdit::textChanged, this, [this, cid] { OnCommand(cid, kEnChange); });
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            connect(s, &QSpinBox::valueChanged, this, [this, cid] { OnCommand(cid, kEnChange); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            connect(c, &QComboBox::activated, this, [this, cid] { OnCommand(cid, kCbnSelChange); });
            if (QLineEdit* edit = c->lineEdit())
                connect(edit, &QLineEdit::textEdited, this,
                        [this, cid] { OnCommand(cid, kCbnEditChange); });
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            connect(l, &QListWidget::itemSelectionChanged, this,
                    [this, cid] { OnCommand(cid, kLbnSelChange); });
            connect(l, &QListWidget::itemDoubleClicked, this,
                    [this, cid] { OnCommand(cid, kLbnDblClk); });
        } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            const bool report = t->property("q3vKind").toInt() ==
                                static_cast<int>(ControlKind::ReportList);
            const int changed = report ? kLvnItemChanged : kTvnSelChanged;
            connect(t, &QTreeWidget::currentItemChanged, this,
                    [this, cid, changed] { OnCommand(cid, changed); });
            connect(t, &QTreeWidget::itemClicked, this, [this, cid] { OnCommand(cid, kNmClick); });
            connect(t, &QTreeWidget::itemDoubleClicked, this,
                    [this, cid] { OnCommand(cid, kNmDblClk); });
        } else if (auto* tab = qobject_cast<QTabBar*>(w)) {
            connect(tab, &QTabBar::currentChanged, this, [this, cid] { OnCommand(cid, kTcnSelChange); });
        }
        if (FocusCodes(w).first) w->installEventFilter(this);
    }
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto* w = qobject_cast<QWidget*>(watched);
        const int id = w ? w->property("q3vId").toInt() : 0;
        if (w && items_.count(id) && items_[id] == w) {
            const auto [in, out] = FocusCodes(w);
            OnCommand(id, event->type() == QEvent::FocusIn ? in : out);
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool Dialog::RunInit() {
    if (!build_error_.empty()) return false;
    if (!initialized_) {
        initialized_ = true;
        OnInitDialog();
    }
    return true;
}

int Dialog::DoModal() {
    if (!RunInit()) return kIdDialogFailed;
    return exec();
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
    if (!opened_ && build_error_.empty()) {
        opened_ = true;
        // After the event loop has put the dialog up, so a script finds it as a user would.
        QTimer::singleShot(0, this, [this] {
            if (OpenHook()) OpenHook()(*this);
        });
    }
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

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
    if (UpdateData(true)) EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::ShowHelp() {
    RequestDialogHelp(help_context_);
}

void Dialog::OnNotify(int id, int code, Handler handler) {
    handlers_[{id, code}] = std::move(handler);
}

bool Dialog::OnCommand(int id, int code) {
    if (auto it = handlers_.find({id, code}); it != handlers_.end()) {
        const Handler handler = it->second; // the handler may replace itself
        handler();
        return true;
    }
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

void Dialog::SetItemText(int id, const std::string& utf8) {
    if (QWidget* w = Item(id)) SetControlText(w, utf8);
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
    return state < 0 ? 0 : state;
}

void Dialog::CheckRadioButton(int first, int last, int id) {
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
    move(frame.topLeft());
}

} // namespace q3v::ui
