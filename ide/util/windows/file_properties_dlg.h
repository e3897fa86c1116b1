// CFilePropertiesDlg: a file's name, folder, last change, the layered document it was made
// from and its read-only attribute; a missing file shows string 5131.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <string>

class CFilePropertiesDlg : public CQlwDialog {
    Q_OBJECT

public:
    static constexpr unsigned kHelpTopic = 5340;

    explicit CFilePropertiesDlg(QWidget* parent = nullptr);

    std::string path;

    // The layered document named on the first line of `file` ("" when none).
    static std::string GetQlwFileName(const std::string& file);

protected:
    bool OnInitDialog() override;
};
