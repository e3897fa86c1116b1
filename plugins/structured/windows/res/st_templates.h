// The templates of the structured assembler's option sheet and dialogs, Japanese at the id
// and English at the id + 10000.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::stq3v0p {

enum StTemplate : int {
    kTmplOutput = 1,
    kTmplOthers = 2,
    kTmplConfirm = 4,
    kTmplAsmOptions = 5,
    kTmplPropagate = 136,
    kTmplListEdit = 138,
    kTmplAddOption = 140,
};

enum StControl : int {
    // Output page
    kIdcOGroup = 1000, kIdcOLabel = 1001, kIdcO = 1002, kIdcOBrowse = 1003,
    kIdcTabGroup = 1004, kIdcTabILabel = 1005, kIdcTabI = 1006, kIdcTabISpin = 1007,
    kIdcTabOLabel = 1008, kIdcTabO = 1009, kIdcTabOSpin = 1010, kIdcTabCLabel = 1011,
    kIdcTabC = 1012, kIdcTabCSpin = 1013, kIdcDebug = 1014, kIdcKanjiGroup = 1015,
    kIdcSjis = 1016, kIdcEuc = 1017, kIdcNoKanji = 1018, kIdcEGroup = 1019, kIdcELabel = 1020,
    kIdcE = 1021, kIdcEBrowse = 1022, kIdcAsmOptions = 1023, kIdcPreview1Label = 1024,
    kIdcPreview1 = 1025,
    // Others page
    kIdcIncludeLabel = 1040, kIdcInclude = 1041, kIdcIncludeEdit = 1042, kIdcSCLabel = 1043,
    kIdcSC = 1044, kIdcSymbolsLabel = 1045, kIdcSymbols = 1046, kIdcSymbolsEdit = 1047,
    kIdcCommandFile = 1048, kIdcParameterLabel = 1049, kIdcParameterFile = 1050,
    kIdcParameterBrowse = 1051, kIdcEtcLabel = 1052, kIdcEtc = 1053, kIdcReset = 1054,
    kIdcReadData = 1055, kIdcSaveData = 1056, kIdcDeleteSource = 1057,
    kIdcPreview2Label = 1058, kIdcPreview2 = 1059,
    // the assembler-output options dialog
    kIdcAsmOutLabel = 1060, kIdcAsmOut = 1061, kIdcAsmCommon = 1062, kIdcAsmPreviewLabel = 1063,
    kIdcAsmPreview = 1064,
    // the source confirmation and the propagation question
    kIdcConfirmSource = 151, kIdcPropagateSource = 1033, kIdYesToAll = 1034, kIdNoToAll = 1035,
};

// `english`: the template at id + 10000.
const ui::DialogTemplate& OutputTemplate(bool english);
const ui::DialogTemplate& OthersTemplate(bool english);
const ui::DialogTemplate& ConfirmTemplate(bool english);
const ui::DialogTemplate& AsmOptionsTemplate(bool english);
const ui::DialogTemplate& PropagateTemplate(bool english);
const ui::DialogTemplate& ListEditTemplate(bool english);
const ui::DialogTemplate& AddOptionTemplate(bool english);

} // namespace q3v::stq3v0p
