// The one installed implementation of a service (prompt, shell, folder chooser, Esc watch)
// for the whole process.
#pragma once

#include <utility>

namespace q3v::ui {

template <typename Service> class ServiceSlot {
public:
    // Installs `service` (nullptr: none) and answers the one it replaces.
    Service* set(Service* service) { return std::exchange(current_, service); }
    Service* get() const { return current_; }

private:
    Service* current_ = nullptr;
};

} // namespace q3v::ui
