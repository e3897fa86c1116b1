// The dialog models by family; CreateDialogModel (dialog_model.h) picks among them.
#pragma once

#include "panel/model/dialog_model.h"

#include <memory>

namespace q3v::panel {

// The caller owns the model; an id outside the list beside it gives null.
std::unique_ptr<CPropertyDialogModel> CreateIoDialog(int id);       // 186, 315, 254
std::unique_ptr<CPropertyDialogModel> CreateSegmentDialog(int id);  // 191, 193, 194, 192
std::unique_ptr<CPropertyDialogModel> CreateReceiveDialog(int id);  // 187, 253
// No id is listed for two families, so at most one of these functions fits a given dialog.
std::unique_ptr<CPropertyDialogModel> CreateLogicDialog(int id);    // 198, 327, 292, 197
std::unique_ptr<CPropertyDialogModel> CreateTimeDialog(int id);     // 200, 199
std::unique_ptr<CPropertyDialogModel> CreateWaveDialog(int id);     // 188, 189, 250, 274
// Gives null for other ids, as the input and output factory does.
std::unique_ptr<CPropertyDialogModel> CreateLcdDialog(int id);      // 266, 288
std::unique_ptr<CPropertyDialogModel> CreateLinkDialog(int id);     // 190, 268

} // namespace q3v::panel
