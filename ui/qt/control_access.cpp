/*
 * Gives one set of functions for reading and changing controls of many widget classes, picking the
 * class at run time with qobject_cast. Text, check state, list items and selection each have a
 * getter and a setter, and ClickControl presses a button. The setters block the widget's own
 * signals while they work, so a change made by code is not taken for user input; ClickControl does
 * not, so its click acts like a real one. An unsupported widget yields a neutral answer such as
 * false, -1 or an empty string.
 */
#include "ui/qt/control_access.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

namespace q3v::ui {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string S(const QString& s) {
    return s.toStdString();
}

} // namespace

// The first matching class decides. QAbstractButton covers push buttons, check boxes and radio
// buttons alike.
bool SetControlText(QWidget* w, const std::string& utf8) {
    const QSignalBlocker block(w);
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Q(utf8));
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Q(utf8));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Q(utf8));
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(Q(utf8));
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(Q(utf8));
    else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        bool ok = false;
        const int v = Q(utf8).trimmed().toInt(&ok);
        // Text that is not a whole number is refused and the old value stays: " 42 " sets 42,
        // while "4x" returns false. A number outside the spin box's range is clamped by Qt and
        // still returns true.
        if (!ok) return false;
        s->setValue(v);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An editable box takes any text. A fixed list selects the matching item, and if there is
        // none, findText gives -1, which clears the selection though the result is still true.
        if (c->isEditable()) c->setEditText(Q(utf8));
        else c->setCurrentIndex(c->findText(Q(utf8)));
    } else
        return false;
    return true;
}

std::string ControlText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return S(l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return S(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return S(g->title());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return S(e->text());
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return S(m->toPlainText());
    // Qt's text() includes the spin box's prefix and suffix, so with a suffix the result may not
    // be a number SetControlText accepts.
    if (auto* s = qobject_cast<const QSpinBox*>(w)) return S(s->text());
    if (auto* c = qobject_cast<const QComboBox*>(w)) return S(c->currentText());
    return {};
}

// Returns 0 for clear, 1 for checked, 2 for partly checked, and -1 for a widget that cannot be
// checked, such as a plain push button.
int ControlCheck(const QWidget* w) {
    if (auto* c = qobject_cast<const QCheckBox*>(w)) {
        switch (c->checkState()) {
        case Qt::Unchecked: return 0;
        case Qt::PartiallyChecked: return 2;
        case Qt::Checked: return 1;
        }
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
        return b->isChecked() ? 1 : 0;
    return -1;
}

bool SetControlCheck(QWidget* w, int state) {
    const QSignalBlocker block(w);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // 2 is the partial state; any other nonzero value checks the box.
        c->setCheckState(state == 2 ? Qt::PartiallyChecked : state ? Qt::Checked : Qt::Unchecked);
        return true;
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || !b->isCheckable()) return false;
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // that one step and then restored. With A checked among A, B and C, clearing A leaves none
    // checked. Clearing B, which is not checked, takes the plain path and leaves A alone.
    if (!state && b->group() && b->group()->exclusive() && b->isChecked()) {
        // An exclusive group keeps one button checked; clearing it clears the group.
        QButtonGroup* group = b->group();
        group->setExclusive(false);
        b->setChecked(false);
        group->setExclusive(true);
    } else
        b->setChecked(state != 0);
    return true;
}

bool HasControlItems(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w) ||
           qobject_cast<const QTreeWidget*>(w) || qobject_cast<const QTabBar*>(w);
}

// Trees count top-level items only, and the other item functions index the same way. A widget
// without items gives 0, which makes every index out of range in ControlItemText.
int ControlItemCount(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->count();
    if (auto* l = qobject_cast<const QListWidget*>(w)) return l->count();
    if (auto* t = qobject_cast<const QTreeWidget*>(w)) return t->topLevelItemCount();
    if (auto* t = qobject_cast<const QTabBar*>(w)) return t->count();
    return 0;
}

std::string ControlItemText(const QWidget* w, int index) {
    // This check must come first: item() and topLevelItem() return null for a bad index, and both
    // results are dereferenced below.
    if (index < 0 || index >= ControlItemCount(w)) return {};
    if (auto* c = qobject_cast<const QComboBox*>(w)) return S(c->itemText(index));
    if (auto* l = qobject_cast<const QListWidget*>(w)) return S(l->item(index)->text());
    if (auto* t = qobject_cast<const QTreeWidget*>(w)) return S(t->topLevelItem(index)->text(0));
    if (auto* t = qobject_cast<const QTabBar*>(w)) return S(t->tabText(index));
    return {};
}

int AddControlItem(QWidget* w, const std::string& utf8) {
    const QSignalBlocker block(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->addItem(Q(utf8));
        return c->count() - 1;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        auto* item = new QListWidgetItem(Q(utf8), l);
        // A list widget carrying this dynamic property shows a check box for each item, which
        // starts clear.
        if (l->property("q3vCheckList").toBool()) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // The row is looked up rather than taken as the last one, because a sorted list may place
        // the new item elsewhere.
        return l->row(item);
    }
    if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        auto* item = new QTreeWidgetItem(t, QStringList{Q(utf8)});
        return t->indexOfTopLevelItem(item);
    }
    if (auto* t = qobject_cast<QTabBar*>(w)) return t->addTab(Q(utf8));
    return -1;
}

void ClearControlItems(QWidget* w) {
    const QSignalBlocker block(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
    else if (auto* l = qobject_cast<QListWidget*>(w)) l->clear();
    else if (auto* t = qobject_cast<QTreeWidget*>(w)) t->clear();
    else if (auto* t = qobject_cast<QTabBar*>(w))
        while (t->count()) t->removeTab(t->count() - 1);
}

// The match is exact, case included, and among duplicates the lowest index wins.
int FindControlItem(const QWidget* w, const std::string& utf8) {
    const int n = ControlItemCount(w);
    for (int i = 0; i < n; ++i)
        if (ControlItemText(w, i) == utf8) return i;
    return -1;
}

int ControlSelection(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentIndex();
    if (auto* l = qobject_cast<const QListWidget*>(w)) {
        const QListWidgetItem* item = l->currentItem();
        // A list can have a current item that is not selected, for example after its selection was
        // cleared; that counts as no selection.
        return item && item->isSelected() ? l->row(item) : -1;
    }
    if (auto* t = qobject_cast<const QTreeWidget*>(w)) {
        const QTreeWidgetItem* item = t->currentItem();
        // A current item nested below another is not a top-level item, so it also gives -1.
        return item ? t->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
    }
    if (auto* t = qobject_cast<const QTabBar*>(w)) return t->currentIndex();
    return -1;
}

bool SetControlSelection(QWidget* w, int index) {
    // Only the upper bound is refused here; a negative index passes and means "select nothing".
    // With 3 items, 3 returns false, while -1 goes on to clear the selection.
    if (!HasControlItems(w) || index >= ControlItemCount(w)) return false;
    const QSignalBlocker block(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(index);
    else if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (index < 0) {
            // Clearing the selection and the current item together leaves no keyboard position
            // behind either.
            l->clearSelection();
            l->setCurrentItem(nullptr);
        } else
            l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else if (auto* t = qobject_cast<QTreeWidget*>(w))
        t->setCurrentItem(index < 0 ? nullptr : t->topLevelItem(index));
    else if (auto* t = qobject_cast<QTabBar*>(w)) {
        // A tab bar is the exception to clearing: a negative index is refused and the current tab
        // stays.
        if (index < 0) return false;
        t->setCurrentIndex(index);
    }
    return true;
}

bool ClickControl(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b) return false;
    // click() emits the button's signals, so connected handlers run before this returns. A
    // disabled button ignores it, yet the result is still true: it only says that w is a button.
    b->click();
    return true;
}

} // namespace q3v::ui
