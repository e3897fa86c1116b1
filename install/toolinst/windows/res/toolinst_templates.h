// The tool installer's dialog templates and control ids; a two-language template is found
// by its number plus the language offset.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::toolinst {

enum ToolinstTemplateId : int {
    kAboutTemplate = 100,
    kMainTemplate = 102,      // device-file group and tools group
    kSearchTemplate = 134,
    kToolsOnlyTemplate = 137, // tools group only
};

enum ToolinstControl : int {
    kIdcAvailable = 1000,
    kIdcRequired = 1001,
    kIdcInstall = 1002,
    kIdcProducts = 1003,
    kIdcDrive = 1004,
    kIdcPackages = 1005,
    kIdcDeviceCheck = 1006,
    kIdcToolsCheck = 1007,
    kIdcSearch = 1008,
    kIdcExplain = 1009,
    kIdcDestination = 1010,
    kIdcBrowse = 1011,
    kIdcDeviceNames = 1009, // the search dialog's combo box
};

// 102, 137, 10102 or 10137.
const ui::DialogTemplate& MainTemplate(int template_id);
const ui::DialogTemplate& SearchTemplate(int language);
const ui::DialogTemplate& AboutTemplate();

} // namespace q3v::toolinst
