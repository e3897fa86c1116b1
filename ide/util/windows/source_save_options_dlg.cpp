/*
 * Runs the dialog for the options used when a source is saved: a convert flag, a choice of
 * replacement and a number of indent levels. The helpers that enable, fill and check the level
 * items take any ui::Dialog or data exchange, so they do not depend on this class.
 */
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
    OnNotify(kIdcReplaceTabs, ui::kBnClicked, [this] { EnableIndentItems(*this, true); });
    OnNotify(kIdcReplaceSpaces, ui::kBnClicked, [this] { EnableIndentItems(*this, true); });
    OnNotify(kIdcReplaceNone, ui::kBnClicked, [this] { EnableIndentItems(*this, false); });
}

namespace q3v::ide::util {

void EnableIndentItems(ui::Dialog& dialog, bool on) {
    for (int id : {kIdcLevelSpin, kIdcLevelLabel, kIdcLevels})
        dialog.EnableItem(id, on);
}

void InitIndentLevels(ui::Dialog& dialog, int levels) {
    if (auto* spin = dialog.ItemAs<QSpinBox>(kIdcLevels)) {
        // Wider than the range so that a typed count outside it reaches the check.
        spin->setRange(0, 999);
        spin->setValue(levels);
    }
}

void DdxIndentLevels(ui::DataExchange& dx, int& levels) {
    constexpr int kMin = CSourceSaveOptionsDlg::kMinLevels,
                  kMax = CSourceSaveOptionsDlg::kMaxLevels;
    // Exchanged through a copy, so a refused number leaves the caller's `levels` as it was.
    int typed = levels;
    ui::DdxText(dx, kIdcLevels, typed);
    // The range matters only when reading the dialog, and a failed text exchange leaves no number
    // to check.
    if (!dx.save() || dx.failed()) return;
    if (typed < kMin || typed > kMax) {
        // Said before the focus goes back to the field, so the refusal is never silent.
        ui::Prompt(kMsgNumberRange, {std::to_string(kMin), std::to_string(kMax)},
                   ui::kMbOk | ui::kMbIconExclamation);
        dx.Fail(kIdcLevels);
        return;
    }
    levels = typed;
}

} // namespace q3v::ide::util

bool CSourceSaveOptionsDlg::OnInitDialog() {
    bool r = CQlwDialog::OnInitDialog();
    InitIndentLevels(*this, levels);
    // Sets the same state as the click handlers, which do not run until the user clicks: choice 2
    // turns the level items off.
    EnableIndentItems(*this, replacement != 2);
    return r;
}

void CSourceSaveOptionsDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcConvert, convert);
    ui::DdxRadio(dx, kIdcReplaceTabs, replacement);
    DdxIndentLevels(dx, levels);
}
