// The designer's menu 128 and accelerator table 128 as data, in English and in Japanese (the
// same items and ids; the Japanese Help menu adds the panel description), the frame's command
// ids and the status prompts and tool tips of its commands.
#pragma once

#include "panel/app/view.h"
#include "ui/core/keys.h"
#include "ui/core/menu_model.h"

#include <string>
#include <vector>

namespace q3v::panel::app {

enum FrameCommand : unsigned {
    kCmdFileNew = 57600,
    kCmdFileOpen = 57601,
    kCmdFileSave = 57603,
    kCmdFileSaveAs = 57604,
    kCmdFileMru1 = 57616,
    kCmdFileMru4 = 57619,
    kCmdFileMruLast = 57631,
    kCmdEditUndo = 57643,
    kCmdAppAbout = 57664,
    kCmdAppExit = 57665,
    kCmdViewToolBar = 59392,
    kCmdHelpManual = 32787,
    kCmdBuild = 32775,
    kCmdOutputWindow = 32825,
    kCmdSimStart = 227,
    kCmdSimStop = 228,
    kCmdMoveUp = 32771,
    kCmdMoveDown = 32786,
    kCmdMoveRight = 32773,
    kCmdMoveLeft = 32774,
    kCmdRepeatLeft = 32790,
    kCmdRepeatRight = 32791,
    kCmdRepeatUp = 32792,
    kCmdRepeatDown = 32793,
    kCmdAssignedPorts = 32788,
    kCmdFlashProgrammer = 32789,
    kCmdTargetCpu = 32796,
    kCmdUart6 = 32819,
    kCmdUart0 = 32820,
    kCmdNetwork = 32821,
    kCmdFolders = 32824,
};

inline constexpr unsigned kMainMenuId = 128;

// Fills `menu` (menu 128) in the language; the recent-file slot lists `recent` ("&1 path"
// with ids 57616 on), or shows "Recent File" when the list is empty.
void BuildMainMenu(ui::MenuModel& menu, bool japanese, const std::vector<std::string>& recent = {});

struct Accelerator {
    ui::KeyStroke key;
    unsigned command;
};
// Accelerator table 128.
const std::vector<Accelerator>& MainAccelerators();

// The status prompt (before "\n") and tool tip (after it) of a frame command; "" for none.
std::string CommandPrompt(unsigned id, bool japanese);
std::string CommandToolTip(unsigned id, bool japanese);
// The simulation item's text (32823) while a simulation runs or not.
std::string SimulationItemText(bool running, bool japanese);

} // namespace q3v::panel::app
