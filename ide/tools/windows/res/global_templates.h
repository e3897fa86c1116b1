// The templates and control ids of the global search and replace dialogs and of the two
// file compare dialogs.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ide::tools {

enum : int {
    kIddGlobalSearch = 144,
    kIddSearching = 372,
    kIddGlobalReplace = 469,
    kIddFileCompare = 485,
    kIddFileCompareSet = 486,
};

enum : int {
    // The global search and replace dialogs (1253, 1254, 1035, 1036, 1037, 1262, 1023 and
    // 1269 as in the find dialogs).
    kIdcGlobalPatterns = 1027,
    kIdcGlobalFolder = 1255,
    kIdcGlobalBrowse = 1030,
    kIdcGlobalInEdit = 1031,
    kIdcGlobalSubFolder = 1028,
    kIdcGlobalDispSrc = 1029,
    kIdcGlobalDisplayGroup = 1340,
    kIdcGlobalDispAll = 1032,
    kIdcGlobalDispFound = 1033,
    kIdcGlobalDispFlat = 1034,
    kIdcGlobalEncodingLabel = 1323,
    kIdcGlobalEncoding = 1322,
    kIdcGlobalDetails = 1040,
    kIdcGlobalPatternsLabel = 1364,
    kIdcGlobalFolderLabel = 1365,
    kIdcGlobalProgress = 1194,
    kIdcGlobalPromptSrc = 1263,
    kIdcGlobalReplaceFile = 1270,
    // The file compare dialogs.
    kIdcCompareSource = 1006,
    kIdcCompareSourceBrowse = 1347,
    kIdcCompareTarget = 1027,
    kIdcCompareTargetBrowse = 1348,
    kIdcCompareInclude = 1349,
    kIdcCompareLevels = 1001,
    kIdcCompareSide = 1352,
    kIdcCompareFromFirst = 1350,
    kIdcCompareFromCaret = 1351,
    kIdcComparePrevSetup = 1353,
    kIdcComparePrevNav = 1268,
    kIdcCompareDetails = 1040,
};

// The height of the global search dialog's details part, in dialog units.
inline constexpr int kGlobalDetailsHeight = 113;

extern const ui::DialogTemplate kGlobalSearchTemplate;
extern const ui::DialogTemplate kSearchingTemplate;
extern const ui::DialogTemplate kGlobalReplaceTemplate;
extern const ui::DialogTemplate kFileCompareSetTemplate;
extern const ui::DialogTemplate kFileCompareTemplate;

} // namespace q3v::ide::tools
