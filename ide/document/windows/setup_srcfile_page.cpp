/*
 * Ties the source-file settings to their controls and keeps two groups of dependent controls
 * enabled or disabled. The reading choices follow the comparison box, and the level count follows
 * the indent choice. Both rules are applied from the members when the page opens and from clicks
 * afterwards.
 */
#include "ide/document/windows/setup_srcfile_page.h"

#include "ide/document/windows/setup_page_support.h"
#include "ide/util/messages.h"
#include "ide/util/windows/source_save_options_dlg.h"

namespace q3v::ide {

namespace {
// The buttons of two radio groups, ReadNewFile and LayerOptionUpdate, which are enabled and
// disabled together.
constexpr int kReadingChoices[] = {kIdcReadNewAlways, kIdcReadNewAsk, kIdcLayerOptionNone,
                                   kIdcLayerOptionKeep, kIdcLayerOptionRules};

using Page = CQuilloSetupSrcfile;

// The reading choices are corrected both ways and a change of the three replacement
// values rewrites the active document's sources: these have no key. The level count is
// the source-save dialog's own exchange.
const ui::Field<Page> kFields[] = {
    ui::CheckField(kIdcComparativeFile, &Page::ComparativeFile, "ComparativeFile"),
    ui::RadioField(kIdcReadNewAlways, &Page::ReadNewFile),
    ui::RadioField(kIdcLayerOptionNone, &Page::LayerOptionUpdate),
    ui::RadioField(kIdcReplaceTabs, &Page::LayerIndent),
    ui::CheckField(kIdcChgTabToSpace, &Page::ChgTabToSpace),
};

} // namespace

std::span<const ui::Field<CQuilloSetupSrcfile>> CQuilloSetupSrcfile::Fields() {
    return kFields;
}

CQuilloSetupSrcfile::CQuilloSetupSrcfile() : ui::PropertyPage(kSetupSrcfilePageTemplate) {
    util::RegisterStrings();
    OnNotify(kIdcComparativeFile, ui::kBnClicked, [this] { OnCompareClicked(); });
    OnNotify(kIdcReplaceNone, ui::kBnClicked, [this] { OnNoReplace(); });
    OnNotify(kIdcReplaceTabs, ui::kBnClicked, [this] { OnReplace(); });
    OnNotify(kIdcReplaceSpaces, ui::kBnClicked, [this] { OnReplace(); });
}

void CQuilloSetupSrcfile::EnableIndentItems(bool on) {
    // The util:: prefix is needed: inside the class the bare name finds this member, which does
    // not take these arguments.
    util::EnableIndentItems(*this, on);
}

bool CQuilloSetupSrcfile::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    for (int id : kReadingChoices)
        EnableItem(id, ComparativeFile != 0);
    util::InitIndentLevels(*this, NoReplaceLayer);
    // An indent choice of 2 replaces nothing, so the level count has no use and starts disabled.
    EnableIndentItems(LayerIndent != 2);
    return true;
}

void CQuilloSetupSrcfile::OnCompareClicked() {
    // Reads the box itself, since a click does not update ComparativeFile before the next
    // exchange.
    const bool on = IsButtonChecked(kIdcComparativeFile) != 0;
    for (int id : kReadingChoices)
        EnableItem(id, on);
}

void CQuilloSetupSrcfile::DoDataExchange(ui::DataExchange& dx) {
    ExchangePageFields(dx, *this);
    // NoReplaceLayer is not in kFields, so without this call the level count would not be
    // exchanged.
    util::DdxIndentLevels(dx, NoReplaceLayer);
}

} // namespace q3v::ide
