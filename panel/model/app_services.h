// What the panel model uses of the designer's application: the target port table, the UART
// records, the device name, excluded and clock ports, the PWM limits, the two palette
// catalogues and the board description writer. The designer implements it; tests and
// q3vpanel use the fixture (fixture_services.h).
#pragma once

#include "panel/model/port_table.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace q3v::panel {

class CPanelBoard;
class CPanelCell;

struct UartField {
    std::string default_text;
    std::string value;
    std::vector<std::string> choices; // the SELECT entries' values
};

// SPEED, PARITY, DATABIT, STARTBIT, STOPBIT.
struct UartRecord {
    UartField speed, parity, databit, startbit, stopbit;
};

enum class Catalogue { inout, process };

class PanelAppServices {
public:
    virtual ~PanelAppServices();
    virtual CPortTable& TargetPorts() = 0;
    // channel 0 or 6.
    virtual UartRecord& Uart(int channel) = 0;
    virtual std::string DeviceName() const = 0;
    // UNSETPORT ids of the selected device.
    virtual std::vector<std::string> ExcludedPorts() const = 0;
    // Ports of the selected system-clock option.
    virtual std::vector<std::string> ClockPorts() const = 0;
    virtual int PwmLow() const = 0;
    virtual int PwmHigh() const = 0;
    // Every entry of a catalogue in palette order, spacers included; the services own them.
    virtual std::vector<CPanelCell*> Entries(Catalogue which) const = 0;
    virtual void SaveBoardXml() = 0;
    // The board of the open design (the property dialogs reach it through the palette);
    // null when no design is open.
    virtual CPanelBoard* OpenBoard() = 0;

    // The catalogue entry that matches a location text best, or null. The default shares
    // the most leading tokens (at most 3) under the entry's tag or an alias.
    virtual const CPanelCell* FindCatalogueEntry(Catalogue which, const std::string& text) const;
};

// The process's services (the designer installs its application; tests the fixture).
PanelAppServices* GetPanelAppServices();
PanelAppServices* SetPanelAppServices(PanelAppServices* services);

// What a part hands its property dialog, and what it takes back on OK: the dialog edits a
// copy, never the part.
struct DialogRequest {
    int id = 0;                           // the dialog's resource id (186 switch, 199 time, ...)
    std::string title;                    // window title
    std::vector<std::string> tokens;      // copy of the property list; the result on OK
    const CPortTable* ports = nullptr;    // the part's own port table (not owned)
    std::vector<std::string> current_ports; // the part's port text split into ids
    std::string name;                     // the panel's display name (the comment); result on OK
    // The per-dialog members, in and out, by name ("time", "min_hundredths", "bitmap",
    // "power_on", "preselect", "chattering", "modes" ...; each family names its own).
    std::map<std::string, std::string> members;

    const std::string& Member(const std::string& key) const;
};

// Runs the property dialog of a part on a copy of its property list: 1 OK (tokens hold
// the result), 2 Cancel. The dialogs issue implements the real one; tests use a fake.
class PropertyDialogRunner {
public:
    virtual ~PropertyDialogRunner();
    // `dialog` names the dialog model ("value" for the value-setting dialog), `tokens` the
    // list it edits.
    virtual int Run(const std::string& dialog, const std::string& title,
                    std::vector<std::string>& tokens) = 0;
    // The full request; by default the dialog id, title and list go to the form above.
    virtual int RunDialog(DialogRequest& request);
};

PropertyDialogRunner* GetPropertyDialogRunner();
PropertyDialogRunner* SetPropertyDialogRunner(PropertyDialogRunner* runner);

} // namespace q3v::panel
