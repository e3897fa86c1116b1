// The designer's own string table. It is kept apart from the environment's shared table
// because the designer and the panel model give some ids different texts (59446 is the
// model's paste message but the designer's "Invalid Setting" stop); the designer's
// messages are looked up here and shown through ui::PromptText.
#pragma once

#include <string>
#include <vector>

namespace q3v::panel::app {

enum ZentroString : int {
    kZsNotSavedContinue = 59399,  // "Not saved.\r\nContinue?"
    kZsCannotBuild = 59410,       // "You can't build, because it was not saved."
    kZsNoLocFile = 59437,         // "It is no LOC file."
    kZsInvalidSetting = 59446,    // "Invalid Setting.\nZentro Lumo is stopped."
    kZsCompilingNoEnd = 59457,    // "It is not possible to end because it is compiling."
    kZsTabBuild = 59460,
    kZsTabSimulate = 59461,
    kZsTabHelp = 59462,
    kZsRomPane = 59145,           // " ROM Capacity : %3dKbyte"
    kZsGridPane = 59143,          // "  -- , -- "
    kZsDocTemplate = 128,
    // The grid view's titles and its printed pages' font.
    kZsPropertiesTitle = 198,
    kZsPrintFace = 218,
    kZsOutputTitle = 59431,
    kZsInputTitle = 59432,
    kZsProcessTitle = 59450,
    kZsAboutVersion = 100,
    // Our own: an open that dropped lines.
    kZsLossyOpen = 59470,
    kZsLossyOpenList = 59471,     // heading of the dropped-line listing in the Build tab
    kZsWebAddressShell = 59472,   // help pane text when an address went to the desktop
    kZsCannotOpenFile = 59473,    // a location file that cannot be opened for reading
    // The settings commands and dialogs.
    kZsAutoselect = 202,          // the writer port list's first entry
    kZsUart0Title = 224,
    kZsUart6Title = 225,
    kZsSystemClock = 226,         // the port list's entry of the system clock's ports
    kZsSelectFolder = 59430,      // the folder browser's title
    kZsTargetNotSaved = 59447,    // a target change would empty the unsaved design
    // Our own: the target dialog or a UART command could not write the board description.
    kZsBoardNotWritten = 59480,
    // Our own: no listed target board could be read at start-up, and why for each.
    kZsNoTargetBoard = 59481,
    kZsBoardFolderMissing = 59482,
    kZsBoardUnreadable = 59483,
};

// The text of `id` in the designer's language (English when `japanese` is false); empty
// for an unknown id.
std::string ZentroText(int id, bool japanese);
// The same in the language of the running application (English before start-up chose).
std::string ZentroText(int id);
// Formats string `id` with `args` (printf-style, as the prompts do) and shows it through
// the process's prompt presenter; answers the button.
int ZentroPrompt(int id, unsigned style, std::vector<std::string> args = {});

} // namespace q3v::panel::app
