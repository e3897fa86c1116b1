// CLayerRuleDlg switches the ten layering rules on and off and previews, for the rule whose
// check box has the focus, the layers it makes. From the layering command it also offers to
// layer only the selected range.
#pragma once

#include "ide/document/auto_layer.h"
#include "ide/util/windows/qlw_dialog.h"

#include <array>
#include <string>

namespace q3v::ide::tools {

inline constexpr int kIddLayerRule = 215;
inline constexpr int kIdcLayerPreview = 1171;
inline constexpr int kIdcLayerRangeOnly = 1001;
inline constexpr unsigned kHelpLayerRule = 5230;

// One rule: its check box, its "LayerRule" value and its sample.
struct LayerRuleRow {
    int id;
    const char* label;
    const char* key;
    const char* sample;
};
inline constexpr int kLayerRuleCount = 10;
// In the order of the check boxes on the dialog.
const std::array<LayerRuleRow, kLayerRuleCount>& LayerRuleRows();

class CLayerRuleDlg : public CQlwDialog {
    Q_OBJECT

public:
    explicit CLayerRuleDlg(QWidget* parent = nullptr);

    // The ten rules; all on when built ("LayerAllOn" plays no part here).
    LayerRules m_rules;
    int m_rangeOnly = 1;
    bool m_fromOpenDialog = false;
    // The application's marked-range flag: it enables 1001, and the Open dialog's use
    // clears it.
    bool* m_markedRange = nullptr;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

} // namespace q3v::ide::tools
