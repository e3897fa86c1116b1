// CChangeDirDlg: the series whose device folder moves ("All" for every series) and the new
// folder, proposed from the registration.
#pragma once

#include <string>

#include "platform/registry.h"
#include "ui/qt/dialog.h"

namespace q3v::install {

class CChangeDirDlg : public ui::Dialog {
  public:
    CChangeDirDlg(platform::RootKey root, int language, QWidget* parent = nullptr);
    std::string m_series;
    std::string m_directory;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    void OnSeriesChanged();
    void OnBrowse();
    platform::RootKey root_;
};

// The About box: the program's name, its version label and legal notice from its version
// record.
class CAboutDlg : public ui::Dialog {
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);

  protected:
    bool OnInitDialog() override;
};

} // namespace q3v::install
