#include "ui/qt/drop_target.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace q3v::ui {

std::vector<std::string> DroppedFiles(const QMimeData& mime) {
    std::vector<std::string> files;
    if (!mime.hasUrls()) return files;
    for (const QUrl& url : mime.urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (path.isEmpty()) continue;
        files.push_back(QFileInfo(path).absoluteFilePath().toStdString());
    }
    return files;
}

DropTarget::DropTarget(QWidget* widget, Handler handler) : QObject(widget), handler_(std::move(handler)) {
    Watch(widget);
}

DropTarget::DropTarget(QWidget* widget, PlacedHandler handler) : QObject(widget), placed_(std::move(handler)) {
    Watch(widget);
}

void DropTarget::Watch(QWidget* widget) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->mimeData() && !DroppedFiles(*e->mimeData()).empty()) e->acceptProposedAction();
        else e->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const auto files = e->mimeData() ? DroppedFiles(*e->mimeData()) : std::vector<std::string>{};
        if (files.empty()) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        if (handler_) handler_(files);
        if (placed_) {
            auto* w = qobject_cast<QWidget*>(watched);
            const QPoint at = e->position().toPoint();
            placed_(files, w ? w->mapToGlobal(at) : at);
        }
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

} // namespace q3v::ui
