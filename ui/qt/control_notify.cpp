/*
 * Turns the Qt signals and focus events of a dialog's widgets into calls of one sink with a
 * control id and a platform code. ControlNotifier picks the signals by widget class when it is
 * constructed, and its event filter adds the focus codes. In a Dialog the sink leads to OnCommand,
 * which asks the NotificationTable for a handler. The id is bound when the notifier is made, so a
 * control replaced later needs a new notifier.
 */
#include "ui/qt/control_notify.h"

#include "ui/qt/dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

namespace q3v::ui {

namespace {

// The set-focus and kill-focus codes of a control, by the widget that stands for it.
std::pair<int, int> FocusCodes(const QObject* w) {
    // A first code of 0 tells the constructor to install no event filter, so a set-focus code has
    // to be nonzero. Tree widgets and tab bars end up there.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QSpinBox*>(w))
        return {kEnSetFocus, kEnKillFocus};
    if (qobject_cast<const QComboBox*>(w)) return {kCbnSetFocus, kCbnKillFocus};
    if (qobject_cast<const QListWidget*>(w)) return {kLbnSetFocus, kLbnKillFocus};
    if (qobject_cast<const QAbstractButton*>(w)) return {kBnSetFocus, kBnKillFocus};
    return {0, 0};
}

} // namespace

bool NotificationTable::Run(int id, int code) const {
    auto it = handlers_.find({id, code});
    if (it == handlers_.end()) return false;
    // Without the copy, a handler that calls Set for its own id and code would destroy the
    // function object it is running in.
    const Handler handler = it->second; // the handler may replace itself
    handler();
    return true;
}

ControlNotifier::ControlNotifier(QObject* owner, const std::map<int, QWidget*>& items, Sink sink)
    : QObject(owner), sink_(std::move(sink)) {
    for (const auto& item : items) {
        const int id = item.first; // a name of its own: lambdas capture it
        QWidget* const w = item.second;
        ids_[w] = id;
        // The returned lambda takes no arguments, which Qt accepts for signals that carry some, so
        // one helper fits them all.
        auto note = [this, id](int code) { return [this, id, code] { sink_(id, code); }; };
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            connect(b, &QAbstractButton::clicked, this, note(kBnClicked));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            connect(e, &QLineEdit::textChanged, this, note(kEnChange));
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            connect(m, &QPlainTextEdit::textChanged, this, note(kEnChange));
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            connect(s, &QSpinBox::valueChanged, this, note(kEnChange));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // User choices only, as the platform notifies.
            connect(c, &QComboBox::activated, this, note(kCbnSelChange));
            if (QLineEdit* edit = c->lineEdit())
                connect(edit, &QLineEdit::textEdited, this, note(kCbnEditChange));
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            connect(l, &QListWidget::itemSelectionChanged, this, note(kLbnSelChange));
            connect(l, &QListWidget::itemDoubleClicked, this, note(kLbnDblClk));
        } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            // Plain trees and report lists are both QTreeWidgets; the q3vKind property tells which
            // code a change of the current item sends.
            const bool report = t->property("q3vKind").toInt() ==
                                static_cast<int>(ControlKind::ReportList);
            connect(t, &QTreeWidget::currentItemChanged, this,
                    note(report ? kLvnItemChanged : kTvnSelChanged));
            connect(t, &QTreeWidget::itemClicked, this, note(kNmClick));
            connect(t, &QTreeWidget::itemDoubleClicked, this, note(kNmDblClk));
        } else if (auto* tab = qobject_cast<QTabBar*>(w)) {
            connect(tab, &QTabBar::currentChanged, this, note(kTcnSelChange));
        }
        if (FocusCodes(w).first) w->installEventFilter(this);
    }
}

bool ControlNotifier::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto it = ids_.find(watched); it != ids_.end()) {
            const auto [in, out] = FocusCodes(watched);
            sink_(it->second, event->type() == QEvent::FocusIn ? in : out);
        }
    }
    // The sink has already run here; the base class answers false, so the widget still receives
    // its focus event.
    return QObject::eventFilter(watched, event);
}

} // namespace q3v::ui
