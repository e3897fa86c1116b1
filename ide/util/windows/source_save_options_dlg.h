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
};

// The level controls that both this dialog and the settings sheet's source-file page carry
// under the same ids: the count field (1157) with its spin (1369) and its label (1368).
namespace q3v::ide::util {
void EnableIndentItems(q3v::ui::Dialog& dialog, bool on);
// Readies the count field: a typed count outside 1..127 still reaches the check.
void InitIndentLevels(q3v::ui::Dialog& dialog, int levels);
// Exchanges the count; a count outside 1..127 is said (the range message) and fails there.
void DdxIndentLevels(q3v::ui::DataExchange& dx, int& levels);
} // namespace q3v::ide::util
