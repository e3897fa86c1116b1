// The `ime` and `drop` steps: what an input method and a file manager would send.
#include "ui/testing/scenario_input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QUrl>

namespace q3v::ui::testing {

HookResult SendInputMethod(const ImeStep& step) {
    QWidget* target = KeyTarget();
    if (!target) return HookError{"no window takes input-method text"};
    const QString text = QString::fromStdString(step.text);
    // A commit event carries no pre-edit text, so it also ends a composition under way.
    if (step.commit) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(target, &e);
    } else {
        QList<QInputMethodEvent::Attribute> attrs;
        // Puts a visible caret after the last character, since a length of 0 would hide it. Empty
        // text gets no attribute, and the event then just clears the composition.
        if (!text.isEmpty()) attrs.append({QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1});
        QInputMethodEvent e(text, attrs);
        QApplication::sendEvent(target, &e);
    }
    return std::nullopt;
}

HookResult DropFiles(const DropStep& step) {
    QWidget* w = FindWidget(step.target);
    // The last field asks for a retry, because the widget may still appear.
    if (!w) return HookError{"no widget \"" + step.target + "\"", 0, true};
    // Scroll areas take drag events on their viewport. The switch comes before the position is
    // worked out, so x and y count from the viewport's corner.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
    QList<QUrl> urls;
    for (const std::string& f : step.files)
        urls.append(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromStdString(f))));
    QMimeData mime;
    mime.setUrls(urls);
    // A negative x means that no position was given.
    const QPoint at = step.x >= 0 ? QPoint(step.x, step.y) : w->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // A widget that refuses the drag enter gets no drop, just as in a real drag.
    if (!enter.isAccepted()) return HookError{"\"" + step.target + "\" takes no dropped files"};
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    if (!drop.isAccepted()) return HookError{"\"" + step.target + "\" refused the drop"};
    return std::nullopt;
}

} // namespace q3v::ui::testing
