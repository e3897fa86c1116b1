#include "ide/util/windows/qlw_hot_key_edit.h"

#include "ui/qt/key_translate.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

using namespace q3v::ui;

// A system key (Alt held, not with Ctrl; or F10), judged by the modifiers held when the
// key went down or up: a modifier's own release still counts it as held.
bool IsSystemKey(const QKeyEvent& e, const KeyStroke& k) {
    unsigned char held = k.mods;
    if (e.type() == QEvent::KeyRelease) {
        if (k.vk == kVkMenu) held |= kModAlt;
    }
    return k.vk == kVkF1 + 9 || ((held & kModAlt) && !(held & kModCtrl));
}

} // namespace

CQlwHotKeyEdit::CQlwHotKeyEdit(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Nothing but the capture writes the text: no pasting or dropping either.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void CQlwHotKeyEdit::Clear() {
    ReadText();
    capture_.Clear();
    ShowText();
}

void CQlwHotKeyEdit::ReadText() {
    capture_.set_text(text().toStdString());
}

void CQlwHotKeyEdit::ShowText() {
    const QString shown = QString::fromStdString(capture_.text());
    if (shown != text()) setText(shown);
}

bool CQlwHotKeyEdit::event(QEvent* e) {
    // Every key is the capture's, so no shortcut may take one first.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void CQlwHotKeyEdit::keyPressEvent(QKeyEvent* e) {
    const KeyStroke k = TranslateKey(*e);
    ReadText();
    const bool taken = capture_.OnKeyDown(k.vk, e->count(), e->isAutoRepeat());
    ShowText();
    // Characters never reach the text; what the capture leaves goes on to the dialog.
    if (taken) e->accept();
    else e->ignore();
}

void CQlwHotKeyEdit::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat()) { // the window system's repeats come as release and press pairs
        e->accept();
        return;
    }
    const KeyStroke k = TranslateKey(*e);
    ReadText();
    if (IsSystemKey(*e, k)) capture_.OnSysKeyUp(k.vk);
    else capture_.OnKeyUp(k.vk);
    ShowText();
    e->ignore();
}

void CQlwHotKeyEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    ReadText();
    capture_.OnKillFocus();
    ShowText();
}

void CQlwHotKeyEdit::inputMethodEvent(QInputMethodEvent* e) {
    e->accept(); // a committed text is not typed into the control either
}
