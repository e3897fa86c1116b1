// The installer's dialog templates and control ids; every two-language template is found
// by its number plus the language offset.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::install {

enum InstallerTemplateId : int {
    kManagerTemplate = 102,
    kPageSrcTemplate = 107,
    kAboutTemplate = 130,
    kPageKindTemplate = 132,
    kPageDestTemplate = 133,
    kPageStartTemplate = 134,
    kPageFinishTemplate = 137,
    kProgressTemplate = 147,
    kChangeDirTemplate = 149,
    // The wizard sheet itself (its buttons and pages are reached through it).
    kWizardSheetId = 100,
};

enum InstallerControl : int {
    kIdcRegister = 1001,
    kIdcInstall = 1002,
    kIdcSetupPath = 1003,
    kIdcSetupBrowse = 1004,
    kIdcDestFolder = 1011,
    kIdcUnregister = 1012,
    kIdcSummary = 1013,
    kIdcMove = 1014,
    kIdcSourceHidden = 1015,
    kIdcRegistryHidden = 1016,
    kIdcDeleteFile = 1018, // also the note of the folder page
    kIdcVersionLabel = 1019, // also the outcome text of the last page
    kIdcProgress = 1023,
    kIdcProgressText = 1025,
    kIdcProgressCancel = 1026,
    kIdcFdBrowse = 1027,
    kIdcSourceSelect = 1000,
    kIdcBrowse = 1044,
    kIdcChangeDir = 1047,
    kIdcSourceList = 1050,
    kIdcRegistryList = 1051,
    kIdcSeries = 1054,
    kIdcDirectory = 1059,
    kIdcHelp = 1060,
    kIdcAbout = 1067,
    kIdcLegalNotice = 1071,
    kIdcFirstKind = 2001, // 2001-2008
};
inline constexpr int kKindButtons = 8;

const ui::DialogTemplate& ManagerTemplate(int language);
const ui::DialogTemplate& ChangeDirTemplate(int language);
const ui::DialogTemplate& AboutTemplate();
const ui::DialogTemplate& ProgressTemplate(int language);
// The wizard's pages: 107, 132, 133, 134 or 137.
const ui::DialogTemplate& WizardPageTemplate(int page_template, int language);

} // namespace q3v::install
