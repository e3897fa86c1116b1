// The designer's command ids, each under one name. What a command is (its menu texts, key,
// prompt, tool-bar picture and the target that serves it) is its row in the catalogue of
// frame_menu.h.
#pragma once

namespace q3v::panel::app {

enum FrameCommand : unsigned {
    kCmdFileNew = 57600,
    kCmdFileOpen = 57601,
    kCmdFileSave = 57603,
    kCmdFileSaveAs = 57604,
    kCmdFilePrintSetup = 57606,
    kCmdFilePrint = 57607,
    kCmdFilePrintPreview = 57609,
    kCmdFileMru1 = 57616,
    kCmdFileMru4 = 57619,
    kCmdFileMruLast = 57631,
    kCmdShiftDelete = 57635, // the key Shift+Delete is bound to; nothing serves it
    kCmdEditUndo = 57643,
    kCmdAppAbout = 57664,
    kCmdAppExit = 57665,
    kCmdViewToolBar = 59392,
    kCmdHelpManual = 32787,
    kCmdBuild = 32775,
    kCmdOutputWindow = 32825,
    kCmdSimulation = 32823,
    kCmdSimStart = 227,
    kCmdSimStop = 228,
    kCmdRotate = 32785,
    kCmdCut = 32799,
    kCmdCopy = 32797,
    kCmdPaste = 32798,
    kCmdDelete = 32781,
    kCmdProperty = 32783,
    kCmdJumperRelation = 32801,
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
    kCmdHelpPanel = 32826,
    kCmdHelpPaletteItem = 32827,
};

} // namespace q3v::panel::app
