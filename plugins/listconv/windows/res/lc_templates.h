// The templates of the list converter option sheet's pages, Japanese at the id and English at
// the id + 10000.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::lcnvq3v0p {

enum ListTemplate : int {
    kTmplOutput = 1,
    kTmplOthers = 2,
};

enum ListControl : int {
    // Output
    kIdcRun = 1008, kIdcListLabel = 100, kIdcListPath = 101, kIdcListBrowse = 102,
    kIdcErrorGroup = 104, kIdcErrorList = 103, kIdcErrorLabel = 105, kIdcErrorPath = 106,
    kIdcErrorBrowse = 107, kIdcPreview1Label = 108, kIdcPreview1 = 109,
    // Others
    kIdcCommandFile = 1014, kIdcParameterLabel = 1012, kIdcParameterFile = 1010,
    kIdcParameterBrowse = 1011, kIdcEtcLabel = 200, kIdcEtc = 201, kIdcReset = 1009,
    kIdcReadData = 205, kIdcSaveData = 206, kIdcPreview2Label = 203, kIdcPreview2 = 204,
};

// `english`: the template at id + 10000.
const ui::DialogTemplate& OutputTemplate(bool english);
const ui::DialogTemplate& OthersTemplate(bool english);

} // namespace q3v::lcnvq3v0p
