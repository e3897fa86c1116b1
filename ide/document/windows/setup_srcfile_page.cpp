#include "ide/document/windows/setup_srcfile_page.h"

#include "ide/util/messages.h"
#include "ide/util/windows/source_save_options_dlg.h"

namespace q3v::ide {

namespace {
constexpr int kReadingChoices[] = {kIdcReadNewAlways, kIdcReadNewAsk, kIdcLayerOptionNone,
                                   kIdcLayerOptionKeep, kIdcLayerOptionRules};
}

CQuilloSetupSrcfile::CQuilloSetupSrcfile() : ui::PropertyPage(kSetupSrcfilePageTemplate) {
    util::RegisterStrings();
    OnNotify(kIdcComparativeFile, ui::kBnClicked, [this] { OnCompareClicked(); });
    OnNotify(kIdcReplaceNone, ui::kBnClicked, [this] { OnNoReplace(); });
    OnNotify(kIdcReplaceTabs, ui::kBnClicked, [this] { OnReplace(); });
    OnNotify(kIdcReplaceSpaces, ui::kBnClicked, [this] { OnReplace(); });
}

void CQuilloSetupSrcfile::EnableIndentItems(bool on) {
    util::EnableIndentItems(*this, on);
}

bool CQuilloSetupSrcfile::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    for (int id : kReadingChoices)
        EnableItem(id, ComparativeFile != 0);
    util::InitIndentLevels(*this, NoReplaceLayer);
    EnableIndentItems(LayerIndent != 2);
    return true;
}

void CQuilloSetupSrcfile::OnCompareClicked() {
    const bool on = IsButtonChecked(kIdcComparativeFile) != 0;
    for (int id : kReadingChoices)
        EnableItem(id, on);
}

void CQuilloSetupSrcfile::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcComparativeFile, ComparativeFile);
    ui::DdxRadio(dx, kIdcReadNewAlways, ReadNewFile);
    ui::DdxRadio(dx, kIdcLayerOptionNone, LayerOptionUpdate);
    ui::DdxRadio(dx, kIdcReplaceTabs, LayerIndent);
    util::DdxIndentLevels(dx, NoReplaceLayer);
    ui::DdxCheck(dx, kIdcChgTabToSpace, ChgTabToSpace);
}

} // namespace q3v::ide
