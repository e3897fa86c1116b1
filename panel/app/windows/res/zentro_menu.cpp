#include "panel/app/windows/res/zentro_menu.h"

namespace q3v::panel::app {

const std::vector<ui::ToolBarButton>& MainToolBarButtons() {
    static const std::vector<ui::ToolBarButton> buttons = {
        {kCmdFileNew, 0},  {kCmdFileOpen, 1},  {kCmdFileSave, 2},         {0, -1},
        {kCmdFilePrint, 3}, {kCmdFilePrintPreview, 4}, {0, -1},
        {kCmdCut, 5},      {kCmdCopy, 6},      {kCmdPaste, 7},            {kCmdEditUndo, 8},
        {0, -1},           {kCmdSimStart, 9},  {kCmdSimStop, 10},         {0, -1},
        {kCmdBuild, 11},
    };
    return buttons;
}

} // namespace q3v::panel::app
