// Files dropped onto a window: the text/uri-list of a drop as absolute paths in drop order;
// URLs that are no local files are left out.
#pragma once

#include "ui/qt/export.h"

#include <QObject>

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
    DropTarget(QWidget* widget, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace q3v::ui
