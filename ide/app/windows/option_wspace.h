// The workspace page of the settings sheet: three switches of what opening a workspace
// and starting the environment do.
#pragma once

#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kOptionWspacePageId = 691;
extern const ui::DialogTemplate kOptionWspacePageTemplate;

enum OptionWspaceControl : int {
    kIdcOpenLastWorkSpace = 1001,
    kIdcCheckIncFileExist = 1009,
    kIdcRestoreEachWorkspace = 1010,
};

class COptionWspace : public ui::PropertyPage {
    Q_OBJECT

  public:
    COptionWspace();

    int m_bOpenLastWorkSpace = 0;    // "OpenLastWorkSpace"
    int m_bCheckIncFileExist = 0;    // "CheckIncFileExist"
    int m_bRestoreEachWorkspace = 0; // "RestoreEachWorkspace"

  protected:
    void DoDataExchange(ui::DataExchange& dx) override;
};

} // namespace q3v::ide
