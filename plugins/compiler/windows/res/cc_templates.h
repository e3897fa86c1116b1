// The templates of the compiler option sheet's pages: Japanese at the id, English at the id
// + 10000. The controls carry no geometry: the builder lays them out in rows.
#pragma once

#include "ui/qt/dialog_template.h"

#include <string>

namespace q3v::ccq3v0p {

enum CCTemplate : int {
    kTmplPreprocessor = 1001,
    kTmplMemoryModel = 1002,
    kTmplDataAssign = 1005,
    kTmplOptimize = 1008,
};

const ui::DialogTemplate& PreprocessorTemplate(bool english);
const ui::DialogTemplate& MemoryModelTemplate(bool english);
const ui::DialogTemplate& DataAssignTemplate(bool english);
const ui::DialogTemplate& OptimizeTemplate(bool english);

// The eight rows of the saddr combo boxes with the option letter 'd', 's' or 'k'.
std::string SaddrRow(int row, char letter, bool english);
// The four rows of the Optimize page's group combo box.
const char* OptimizeGroupRow(int row, bool english);

} // namespace q3v::ccq3v0p
