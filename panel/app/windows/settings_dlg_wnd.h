// The settings dialogs' windows: each model of settings_dialogs.h shown in the window of its
// template, and the port list (228) as a report list.
#pragma once

#include "panel/app/frame_commands.h"
#include "ui/qt/dialog.h"

#include <vector>

class QWidget;

namespace q3v::panel::app {

// The port list: three columns, one row per port of the target, closed by "CLOSE".
class CUsedPortDlg : public ui::Dialog {
  public:
    CUsedPortDlg(std::vector<UsedPortRow> rows, bool japanese, QWidget* parent = nullptr);

  protected:
    bool OnInitDialog() override;

  private:
    std::vector<UsedPortRow> m_rows;
    bool m_bJapanese;
};

class CSettingsDialogWindows : public SettingsDialogRunner {
  public:
    CSettingsDialogWindows(bool japanese, QWidget* parent) : m_bJapanese(japanese), m_parent(parent) {}
    bool Run(CPropertyDialogModel& dialog) override;
    void ShowUsedPorts(const std::vector<UsedPortRow>& rows) override;

  private:
    bool m_bJapanese;
    QWidget* m_parent;
};

} // namespace q3v::panel::app
