// How the property dialogs offer ports: plain, device-filtered (excluded ports and the
// shared analog-pin rules of the "ZDG36" devices, which read the open board) and grouped.
// An entry's text is the port's name, its data the port's index in the part's table.
#pragma once

#include "panel/model/dialog_model.h"
#include "panel/model/port_table.h"

#include <string>
#include <vector>

namespace q3v::panel {

enum class SharedPinRule { digital, analog };

// A port is offered unless another panel uses it.
std::vector<DialogItem> OfferPlain(const CPortTable& table, const std::string& current);
// Excluded ports of the device left out first; then the plain rule and, on "ZDG36" devices,
// the shared-pin rule of the family.
std::vector<DialogItem> OfferFiltered(const CPortTable& table, const std::string& current,
                                      SharedPinRule rule);
// The entry of the current port; entry 0 for a table of one port; -1 otherwise.
int OfferedSelection(const std::vector<DialogItem>& items, const CPortTable& table,
                     const std::string& current);
// Seven-segment display: groups of consecutive same-named ports; `selected` is the group
// holding every port of the table.
std::vector<DialogItem> OfferDisplayGroups(const CPortTable& table, int& selected);
// Stepping motor: device-filtered groups of exactly four same-named ports.
std::vector<DialogItem> OfferMotorGroups(const CPortTable& table, const std::string& current_group,
                                         int& selected);

bool IsSharedPinDevice();

} // namespace q3v::panel
