// The workspace page of the settings sheet: three switches of what opening a workspace
// and starting the environment do.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>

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

    // The page's fields: control, member and its name in the store.
    static std::span<const ui::Field<COptionWspace>> Fields();

    int m_bOpenLastWorkSpace = 0;
    int m_bCheckIncFileExist = 0;
    int m_bRestoreEachWorkspace = 0;

  protected:
    void DoDataExchange(ui::DataExchange& dx) override;
};

} // namespace q3v::ide
