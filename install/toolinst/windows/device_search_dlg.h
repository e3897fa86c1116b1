// CDeviceSearchDlg: picks a device name from every package's devices (a sorted drop-down
// list, so a name that two packages list stands there twice); OK once one is chosen.
#pragma once

#include <string>
#include <vector>

#include "install/toolinst/control_file.h"
#include "ui/qt/dialog.h"

namespace q3v::toolinst {

class CDeviceSearchDlg : public ui::Dialog {
  public:
    CDeviceSearchDlg(const std::vector<DeviceEntry>& devices, int language, QWidget* parent = nullptr);

    std::string m_device; // the chosen name, after OK

    // A scripted choice counts as the user's.
    bool Select(int id, int index) override;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void OnSelChange();
    const std::vector<DeviceEntry>& devices_;
};

} // namespace q3v::toolinst
