// The templates of the editor's file dialogs: the Open and Save As panels below the file
// dialog's own controls, the source-file save options and the file properties.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ide::util {

enum EditorFileTemplateIds : int {
    kFileOpenPanelId = 214,
    kFileSaveAsPanelId = 185,
    kSourceSaveOptionsId = 529,
    kFilePropertiesId = 708,
};

// Control ids.
enum EditorFileControlIds : int {
    kIdcReadLayer = 1172,
    kIdcLayerRule = 1170,
    kIdcMultiFile = 1204,
    kIdcEncodingLabel = 1323,
    kIdcEncodingList = 1322,
    kIdcCreateSource = 1009,
    kIdcRenameSource = 1012,
    kIdcSaveOptions = 1013,
    kIdcLineEndGroup = 1321,
    kIdcCrLf = 1318,
    kIdcLf = 1319,
    kIdcCr = 1320,
    kIdcEncodingGroup = 1322, // the Save As panel's encoding group
    kIdcShiftJis = 1314,
    kIdcEuc = 1315,
    kIdcJis = 1316,
    kIdcUnicode = 1317,
    kIdcUtf8 = 1313, // the UTF-8 radio, after UNICODE in its group
    kIdcReplaceTabs = 1364,
    kIdcReplaceSpaces = 1365,
    kIdcReplaceNone = 1017,
    kIdcLevelLabel = 1368,
    kIdcLevels = 1157,
    kIdcLevelSpin = 1369,
    kIdcConvert = 1009,
    kIdcPropName = 1393,
    kIdcPropFolder = 1392,
    kIdcPropTime = 1394,
    kIdcPropQlw = 1004,
    kIdcPropAttrLabel = 1395,
    kIdcPropReadOnly = 1402,
};

extern const ui::DialogTemplate kFileOpenPanel;
extern const ui::DialogTemplate kFileSaveAsPanel;
extern const ui::DialogTemplate kSourceSaveOptionsTemplate;
extern const ui::DialogTemplate kFilePropertiesTemplate;

} // namespace q3v::ide::util
