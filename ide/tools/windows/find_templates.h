// The templates and control ids of the find, replace and jump dialogs.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ide::tools {

enum : int {
    kIddFind = 132,
    kIddReplace = 133,
    kIddJumpLine = 135,
    kIddReplaceMini = 136,
    kIddFindMini = 137,
};

enum : int {
    kIdcSearchText = 1253,
    kIdcReplaceText = 1254,
    kIdcUp = 1258,
    kIdcDown = 1259,
    kIdcWholeWord = 1035,
    kIdcMatchCase = 1262,
    kIdcDistinguishWidth = 1036,
    kIdcRegex = 1037,
    kIdcShowSmall = 1038,
    kIdcCaretBlockOnly = 1039,
    kIdcFromEnd = 1040,  // also the small dialogs' Details button
    kIdcFindUp = 1268,
    kIdcReplaceNext = 1269,
    kIdcReplaceAll = 1023,
    kIdcJumpLine = 1013,
    kIdcJumpLineCount = 1194,
    kIdcJumpSpin = 1199,
};

extern const ui::DialogTemplate kFindTemplate;
extern const ui::DialogTemplate kFindMiniTemplate;
extern const ui::DialogTemplate kReplaceTemplate;
extern const ui::DialogTemplate kReplaceMiniTemplate;
extern const ui::DialogTemplate kJumpLineTemplate;

} // namespace q3v::ide::tools
