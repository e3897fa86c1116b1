#include "ide/util/windows/source_save_options_dlg.h"

#include "ide/util/messages.h"
#include "ide/util/windows/editor_file_templates.h"
#include "ui/core/prompt.h"

#include <QSpinBox>

using namespace q3v::ide::util;
namespace ui = q3v::ui;

CSourceSaveOptionsDlg::CSourceSaveOptionsDlg(QWidget* parent)
    : CQlwDialog(kSourceSaveOptionsTemplate, parent) {
    RegisterStrings();
    set_help_context(kHelpTopic);
    OnNotify(kIdcReplaceTabs, ui::kBnClicked, [this] { EnableLevelItems(true); });
    OnNotify(kIdcReplaceSpaces, ui::kBnClicked, [this] { EnableLevelItems(true); });
    OnNotify(kIdcReplaceNone, ui::kBnClicked, [this] { EnableLevelItems(false); });
}

void CSourceSaveOptionsDlg::EnableLevelItems(bool on) {
    for (int id : {kIdcLevelLabel, kIdcLevels, kIdcLevelSpin}) EnableItem(id, on);
}

bool CSourceSaveOptionsDlg::OnInitDialog() {
    bool r = CQlwDialog::OnInitDialog();
    if (auto* spin = ItemAs<QSpinBox>(kIdcLevels)) {
        // Wider than the range so that a typed count outside it reaches the check.
        spin->setRange(0, 999);
        spin->setValue(levels);
    }
    EnableLevelItems(replacement != 2);
    return r;
}

void CSourceSaveOptionsDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcConvert, convert);
    ui::DdxRadio(dx, kIdcReplaceTabs, replacement);
    ui::DdxText(dx, kIdcLevels, levels);
    if (dx.save() && !dx.failed() && (levels < kMinLevels || levels > kMaxLevels)) {
        // Said before the focus goes back to the field, so the refusal is never silent.
        ui::Prompt(kMsgNumberRange, {std::to_string(kMinLevels), std::to_string(kMaxLevels)},
                   ui::kMbOk | ui::kMbIconExclamation);
        dx.Fail(kIdcLevels);
    }
}
