// Files dropped onto a window: the text/uri-list of a drop as absolute paths in drop order;
// URLs that are no local files are left out.
#pragma once

#include "ui/qt/export.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace q3v::ui {

// The local files of a drop, absolute, in order (UTF-8).
Q3V_UI_API std::vector<std::string> DroppedFiles(const QMimeData& mime);

// Accepts file drops on a widget and hands each drop's files to the callback; a drop without
// a usable file is refused.
class Q3V_UI_API DropTarget : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const std::vector<std::string>&)>;
    // The same, with the drop's position in global coordinates.
    using PlacedHandler = std::function<void(const std::vector<std::string>&, QPoint global)>;
    DropTarget(QWidget* widget, Handler handler);
    DropTarget(QWidget* widget, PlacedHandler handler);
    // Another widget whose drops go to the same handler (a child that covers the first).
    void Watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
    PlacedHandler placed_;
};

} // namespace q3v::ui
