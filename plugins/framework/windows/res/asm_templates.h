// The templates of the assembler option sheet's pages and dialogs, Japanese at the id and
// English at the id + 10000.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::raq3v0p {

// These are the Japanese ids; an English template has no enumerator of its own and is reached by
// adding 10000, so a new id must leave that number free too.
enum AsmTemplate : int {
    kTmplPage1 = 1,
    kTmplPage2 = 2,
    // The three Others ids are 3 plus the series index that OthersTemplate takes: index 0 gives 3,
    // 10 gives 13 and 20 gives 23, whose English template is 10023.
    kTmplOthers0 = 3,
    kTmplOthers10 = 13,
    kTmplOthers20 = 23,
    kTmplScope = 4,
    kTmplSourceApply = 142,
    kTmplOptionList = 144,
    kTmplAddOption = 145,
};

// An id has to be unique only within its own page or dialog. 170 is both kIdcSymbolsEdit and
// kIdcScopeAll, and 1028 is both kIdcCommon and kIdcApplyDetails, so look a control up through the
// page that holds it, and don't put both names of a pair in one switch.
enum AsmControl : int {
    // Output1
    kIdcOutputGroup = 101, kIdcOutputLabel = 102, kIdcOutput = 103, kIdcOutputBrowse = 104,
    kIdcDebugGroup = 105, kIdcLocalSymbols = 106, kIdcSourceDebug = 107, kIdcErrorList = 108,
    kIdcErrorGroup = 109, kIdcErrorLabel = 110, kIdcErrorPath = 111, kIdcErrorBrowse = 112,
    kIdcCommon = 1028, kIdcPreview1Label = 113, kIdcPreview1 = 114,
    // Output2
    kIdcPrint = 122, kIdcPrintLabel = 123, kIdcPrintPath = 124, kIdcPrintBrowse = 125,
    kIdcAssembleList = 126, kIdcSymbolList = 127, kIdcCrossList = 128, kIdcFormFeed = 129,
    kIdcColumns = 130, kIdcColumnsSpin = 131, kIdcLines = 132, kIdcLinesSpin = 133,
    kIdcTab = 134, kIdcTabSpin = 135, kIdcHeader = 136, kIdcColumnsLabel = 137,
    kIdcLinesLabel = 138, kIdcTabLabel = 139, kIdcHeaderLabel = 140, kIdcPrintGroup = 141,
    kIdcPreview2Label = 121, kIdcPreview2 = 120,
    // Others
    kIdcIncludeLabel = 156, kIdcInclude = 157, kIdcIncludeEdit = 158, kIdcTempLabel = 165,
    // The numbers follow no order within a group, so check the whole group before giving a new
    // control an id.
    kIdcTemp = 159, kIdcTempBrowse = 160, kIdcKanjiGroup = 161, kIdcSjis = 150, kIdcEuc = 151,
    kIdcNoKanji = 152, kIdcCs0 = 175, kIdcCs15 = 176, kIdcCsAuto = 177, kIdcSelf = 1021,
    kIdcCommandFile = 1018, kIdcSymbolsLabel = 169, kIdcSymbols = 168, kIdcSymbolsEdit = 170,
    kIdcParameterFile = 1016, kIdcParameterBrowse = 1017, kIdcEtcLabel = 153, kIdcEtc = 154,
    kIdcReset = 1012, kIdcReadData = 166, kIdcSaveData = 167, kIdcDeleteSource = 162,
    kIdcPreview3Label = 163, kIdcPreview3 = 164,
    // the scope question
    kIdcScopeSource = 171, kIdcScopeAll = 170,
    // the source question
    kIdcApplySource = 1024, kIdYesToAll = 3, kIdNoToAll = 1027, kIdcApplyDetails = 1028,
};

// `english`: the template at id + 10000.
const ui::DialogTemplate& Page1Template(bool english);
const ui::DialogTemplate& Page2Template(bool english);
// The Others page of the series index (0, 10 or 20).
const ui::DialogTemplate& OthersTemplate(int series_index, bool english);
const ui::DialogTemplate& ScopeTemplate(bool english);
const ui::DialogTemplate& SourceApplyTemplate(bool english);
const ui::DialogTemplate& OptionListTemplate(bool english);
const ui::DialogTemplate& AddOptionTemplate(bool english);

} // namespace q3v::raq3v0p
