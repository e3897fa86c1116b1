// The templates of the linker option sheet's pages and its list editor, Japanese at the id
// and English at the id + 10000.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::lkq3v0p {

enum LinkTemplate : int {
    kTmplOutput1 = 1,   // + series index: 1, 11, 21
    kTmplOutput2 = 2,
    kTmplLibrary = 3,
    kTmplOthers = 4,    // + series index: 4, 14, 24
    kTmplListEdit = 139,
};

enum LinkControl : int {
    // Output1
    kIdcLoadGroup = 100, kIdcLoadLabel = 101, kIdcLoad = 102, kIdcLoadBrowse = 103,
    kIdcDebugInfo = 104, kIdcErrorList = 105, kIdcErrorGroup = 106, kIdcErrorLabel = 107,
    kIdcErrorPath = 108, kIdcErrorBrowse = 109, kIdcPreview1Label = 110, kIdcPreview1 = 111,
    kIdcOnChip = 1021, kIdcOnChipSize = 1020, kIdcOnChipValue = 425, kIdcOnChipUnit = 427,
    kIdcSecurity = 1022, kIdcSecurityLabel = 428, kIdcSecurityValue = 426, kIdcSecurityUnit = 429,
    // Output2
    kIdcLinkGroup = 200, kIdcLinkList = 201, kIdcLinkLabel = 202, kIdcLinkPath = 203,
    kIdcLinkBrowse = 204, kIdcMapList = 205, kIdcDirectiveImage = 206, kIdcPublicList = 207,
    kIdcLocalList = 208, kIdcFormFeed = 209, kIdcLines = 210, kIdcLinesLabel = 211,
    kIdcLinesSpin = 212, kIdcPreview2Label = 213, kIdcPreview2 = 214,
    // Library
    kIdcLibraryLabel = 300, kIdcLibrary = 301, kIdcLibraryEdit = 302, kIdcSearchLabel = 303,
    kIdcSearch = 304, kIdcSearchEdit = 305, kIdcPreview3Label = 306, kIdcPreview3 = 307,
    // Others
    kIdcDirectiveLabel = 400, kIdcDirective = 401, kIdcDirectiveBrowse = 402,
    kIdcTempLabel = 403, kIdcTemp = 404, kIdcTempBrowse = 405, kIdcStack = 406,
    kIdcAreaLabel = 407, kIdcArea = 408, kIdcWarningLabel = 409, kIdcWarning = 410,
    kIdcWarningSpin = 411, kIdcFlashLabel = 412, kIdcFlash = 413, kIdcFlashUnit = 415,
    kIdcCommandFile = 1016, kIdcParameterLabel = 414, kIdcParameterFile = 423,
    kIdcParameterBrowse = 424, kIdcEtcLabel = 416, kIdcEtc = 417, kIdcReset = 418,
    kIdcReadData = 419, kIdcSaveData = 420, kIdcPreview4Label = 421, kIdcPreview4 = 422,
    // the list editor
    kIdcListEntries = 1023, kIdcListAdd = 7, kIdcListDelete = 4, kIdcListUp = 6,
    kIdcListDown = 5, kIdcListSubfolders = 3,
};

// `series_index` 0, 10 or 20; `english`: the template at id + 10000.
const ui::DialogTemplate& Output1Template(int series_index, bool english);
const ui::DialogTemplate& Output2Template(bool english);
const ui::DialogTemplate& LibraryTemplate(bool english);
const ui::DialogTemplate& OthersTemplate(int series_index, bool english);
const ui::DialogTemplate& ListEditTemplate(bool english);

} // namespace q3v::lkq3v0p
