// The templates of the compiler sheet's Others and Startup Routine pages: Japanese at the id,
// English at the id + 10000, rows laid out by the builder.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::ccq3v0p {

enum CCStartupOthersTemplate : int {
    kTmplOthers = 1110,
    kTmplStartupRoutine = 1029,
};

const ui::DialogTemplate& OthersTemplate(bool english);
const ui::DialogTemplate& StartupRoutineTemplate(bool english);

} // namespace q3v::ccq3v0p
