// The templates of the compiler sheet's Debug, Output and Extend pages: Japanese at the id,
// English at the id + 10000, rows laid out by the builder.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ccq3v0p {

enum CCDebugOutputTemplate : int {
    kTmplDebug = 1011,
    kTmplOutput = 1012,
    kTmplExtend = 1013,
};

const ui::DialogTemplate& DebugTemplate(bool english);
const ui::DialogTemplate& OutputTemplate(bool english);
const ui::DialogTemplate& ExtendTemplate(bool english);

// The three rows of the Output page's group combo box.
const char* OutputGroupRow(int row, bool english);

} // namespace q3v::ccq3v0p
