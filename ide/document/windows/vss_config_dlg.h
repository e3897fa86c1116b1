// The source-control page: the path of the version-control client program, the path of its
// database's initialisation file, and whether a file is checked in when its window closes.
// The sheet has it only while the environment runs in version-control mode.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>
#include <string>

namespace q3v::ide {

inline constexpr int kVssConfigPageId = 482;
extern const ui::DialogTemplate kVssConfigPageTemplate;

enum VssConfigControl : int {
    kIdcVssCheckinOnClose = 1001,
    kIdcVssPathBrowse = 1012,
    kIdcVssIniBrowse = 1013,
    kIdcVssPath = 1338,
    kIdcVssIniPath = 1339,
};

class CVssConfigDlg : public ui::PropertyPage {
    Q_OBJECT

  public:
    CVssConfigDlg();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CVssConfigDlg>> Fields();

    std::string VssPath;
    std::string VssSrcsafeIniPath;
    int CheckinOnClose = 0;

    void OnBrowseProgram();
    void OnBrowseDatabase();

  protected:
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    // The open dialog of strings filter, extension, name and title; the chosen path goes
    // into `member` and edit `edit`.
    void Browse(int filter, int extension, int name, int title, std::string& member, int edit);
};

} // namespace q3v::ide
