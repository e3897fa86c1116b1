// The menu's pump for its waits: the window's events, the user's input included, are handled
// in every slice, so the boxes and the read-me button stay usable while an installer runs.
#pragma once

#include "ui/core/busy_pump.h"

namespace q3v::setupmenu {

class SetupBusyPump : public ui::BusyPump {
  public:
    void Pump(std::chrono::milliseconds slice) override;
};

} // namespace q3v::setupmenu
