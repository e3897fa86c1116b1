/*
 * Both free functions share the slot g_host: what SetToolbarComboHost stores, GetToolbarComboHost
 * hands out until the next set.
 */
#include "ide/util/windows/toolbar_combo_host.h"

#include "ui/core/service_slot.h"

namespace q3v::ide::util {

namespace {
q3v::ui::ServiceSlot<ToolbarComboHost> g_host;
}

ToolbarComboHost::~ToolbarComboHost() = default;

ToolbarComboHost* SetToolbarComboHost(ToolbarComboHost* host) {
    return g_host.set(host);
}

ToolbarComboHost* GetToolbarComboHost() {
    return g_host.get();
}

} // namespace q3v::ide::util
