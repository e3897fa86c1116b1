// Tests of modal dialogs: acts on the modal window of a type once it is up, from the event
// loop that its DoModal runs.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace q3v::ui::testing {

template <typename W> void RunWhenModal(std::function<void(W&)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = dynamic_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(*w);
        }
    });
    timer->start(10);
}

} // namespace q3v::ui::testing
