// The templates of the object converter option sheet's pages, Japanese at the id and English
// at the id + 10000.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ocq3v0p {

enum ObjectTemplate : int {
    kTmplOutput1 = 1, // + the series index: 1, 11, 21 (21 without the HEX format and "-zf")
    kTmplOutput2 = 2,
    kTmplOthers = 3,
};

enum ObjectControl : int {
    // Output1
    kIdcHexFile = 1000,
    kIdcHexLabel,
    kIdcHexPath,
    kIdcHexBrowse,
    kIdcFillGroup,
    kIdcFill,
    kIdcFillValueLabel,
    kIdcFillValue,
    kIdcFillValueUnit,
    kIdcStartLabel,
    kIdcStart,
    kIdcStartUnit,
    kIdcSizeLabel,
    kIdcSize,
    kIdcSizeUnit,
    kIdcFormatGroup,
    kIdcFormat0, // Intel standard; kIdcFormat0 + option 4 is the format's button
    kIdcFormat4 = kIdcFormat0 + 4,
    kIdcSort,
    kIdcSplit,
    kIdcPreview1Label,
    kIdcPreview1,
    // Output2
    kIdcSymbols = 1030,
    kIdcSymbolsLabel,
    kIdcSymbolsPath,
    kIdcSymbolsBrowse,
    kIdcErrors,
    kIdcErrorsLabel,
    kIdcErrorsPath,
    kIdcErrorsBrowse,
    kIdcPreview2Label,
    kIdcPreview2,
    // Others
    kIdcCommandFile = 1040,
    kIdcParameterLabel,
    kIdcParameterFile,
    kIdcParameterBrowse,
    kIdcEtcLabel,
    kIdcEtc,
    kIdcReset,
    kIdcReadData,
    kIdcSaveData,
    kIdcPreview3Label,
    kIdcPreview3,
};

// `series`: the series index (0, 10, 20); `english`: the template at id + 10000.
const ui::DialogTemplate& Output1Template(int series, bool english);
const ui::DialogTemplate& Output2Template(bool english);
const ui::DialogTemplate& OthersTemplate(bool english);

} // namespace q3v::ocq3v0p
