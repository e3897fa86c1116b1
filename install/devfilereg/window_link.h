// While the manager window is shown devfilereg holds the lock "Device File Installer", by
// which the environment knows it runs, and takes the environment's raise request on the
// endpoint of that name.
#pragma once

#include <memory>
#include <optional>

#include "platform/named_mutex.h"
#include "ui/qt/bus_receiver.h"

class QWidget;

namespace q3v::install {

class ShownWindowLink {
  public:
    explicit ShownWindowLink(QWidget* window);
    ~ShownWindowLink();
    bool listening() const { return receiver_ != nullptr; }

  private:
    std::optional<platform::NamedMutex> lock_;
    std::unique_ptr<ui::BusReceiver> receiver_;
};

} // namespace q3v::install
