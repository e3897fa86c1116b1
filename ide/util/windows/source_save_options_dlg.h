// CSourceSaveOptionsDlg: how a generated source file is written: tab and space conversion,
// the levels left unreplaced (1 to 127) and the replacement of layer indents.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

class CSourceSaveOptionsDlg : public CQlwDialog {
    Q_OBJECT

public:
    static constexpr unsigned kHelpTopic = 5040;
    static constexpr int kMinLevels = 1, kMaxLevels = 127;

    explicit CSourceSaveOptionsDlg(QWidget* parent = nullptr);

    int convert = 0;
    int levels = 1;
    int replacement = -1; // 0 tabs, 1 half-width spaces, 2 none

protected:
    bool OnInitDialog() override;
    void DoDataExchange(q3v::ui::DataExchange& dx) override;

private:
    void EnableLevelItems(bool on);
};
