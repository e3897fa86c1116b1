// CAboutDlg: the environment's name and version, and for the active project the installed
// tools of its series and its device file, each a tree item with its path below it.
#pragma once

#include "ide/app/about_info.h"
#include "ui/qt/dialog.h"

namespace q3v::ide::app {

class CAboutDlg : public ui::Dialog {
    Q_OBJECT
public:
    // `program` is the file whose version record gives the version line (the running
    // program when empty).
    CAboutDlg(QWidget* parent, const AboutProject& project, AboutDeviceFile& device,
              const std::string& program = {});

    const AboutData& data() const { return data_; }

protected:
    bool OnInitDialog() override;

private:
    const AboutProject& project_;
    AboutDeviceFile& device_;
    AboutData data_;
};

// The About template with the version line of `program` (or the running program).
ui::DialogTemplate AboutTemplate(const std::string& program);

} // namespace q3v::ide::app
