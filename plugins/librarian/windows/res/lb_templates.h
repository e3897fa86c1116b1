// The templates of the librarian option sheet's pages, Japanese at the id and English at the
// id + 10000.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::lbq3v0p {

enum LibraryTemplate : int {
    kTmplOutput = 1,
    kTmplOthers = 2,
};

enum LibraryControl : int {
    // Output
    kIdcLibName = 101,
    kIdcLibBrowse,
    kIdcLibFrame,
    kIdcList,
    kIdcListGroup,
    kIdcListLabel,
    kIdcListName,
    kIdcListBrowse,
    kIdcPub,
    kIdcFormFeed,
    kIdcWidthLabel,
    kIdcWidth,
    kIdcWidthSpin,
    kIdcLengthLabel,
    kIdcLength,
    kIdcLengthSpin,
    kIdcPreview1Label,
    kIdcPreview1,
    kIdcLibLabel = 100,
    // Others
    kIdcTempLabel = 200,
    kIdcTemp,
    kIdcTempBrowse,
    kIdcEtcLabel,
    kIdcEtc,
    kIdcReset,
    kIdcReadData,
    kIdcSaveData,
    kIdcPreview2Label,
    kIdcPreview2,
};

// `english`: the template at id + 10000.
const ui::DialogTemplate& OutputTemplate(bool english);
const ui::DialogTemplate& OthersTemplate(bool english);

} // namespace q3v::lbq3v0p
