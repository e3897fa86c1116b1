// Notifications of template controls by id and code: the signals of the widgets the builder
// made (and their focus changes) become calls (id, code), the platform's notification codes
// (dialog.h), which a handler table serves.
#pragma once

#include "ui/qt/export.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>

namespace q3v::ui {

class Q3V_UI_API NotificationTable {
public:
    using Handler = std::function<void()>;
    void Set(int id, int code, Handler handler) { handlers_[{id, code}] = std::move(handler); }
    // Runs the handler of (id, code); false when there is none.
    bool Run(int id, int code) const;

private:
    std::map<std::pair<int, int>, Handler> handlers_;
};

// Connects every control of `items` so that its notifications reach `sink`; lives as a
// child of `owner`.
class Q3V_UI_API ControlNotifier : public QObject {
    Q_OBJECT

public:
    using Sink = std::function<void(int id, int code)>;
    ControlNotifier(QObject* owner, const std::map<int, QWidget*>& items, Sink sink);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<QObject*, int> ids_;
    Sink sink_;
};

} // namespace q3v::ui
