/*
 * Finds the model for a dialog id by asking each maker in turn; a maker returns null for an id it
 * does not handle.
 */
#include "panel/model/dialogs.h"

namespace q3v::panel {

namespace {

using Maker = std::unique_ptr<CPropertyDialogModel> (*)(int);
const Maker kMakers[] = {CreateIoDialog,  CreateSegmentDialog, CreateReceiveDialog, CreateLogicDialog,
                         CreateTimeDialog, CreateWaveDialog,   CreateLcdDialog,     CreateLinkDialog};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateDialogModel(int id) {
    for (Maker make : kMakers)
        if (auto model = make(id)) return model;
    return nullptr;
}

// Kept by hand, apart from kMakers: a new dialog needs its id here too.
const std::vector<int>& DialogIds() {
    static const std::vector<int> ids = {186, 315, 254, 191, 193, 194, 192, 187, 253, 198, 327, 292,
                                         197, 200, 199, 188, 189, 250, 274, 266, 288, 190, 268};
    return ids;
}

} // namespace q3v::panel
