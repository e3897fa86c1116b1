// The source-file page: how the sources generated beside a layered document are compared on
// reading and written on saving. The reading choices follow the time-stamp comparison; the
// level count follows the indent replacement.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>

namespace q3v::ide {

inline constexpr int kSetupSrcfilePageId = 443;
extern const ui::DialogTemplate kSetupSrcfilePageTemplate;

enum SetupSrcfileControl : int {
    kIdcComparativeFile = 1001,
    kIdcLayerOptionKeep = 1008, // "階層を復元する"
    kIdcChgTabToSpace = 1009,
    kIdcReplaceNone = 1017,
    kIdcLayerOptionNone = 1018, // first of the LayerOptionUpdate group
    kIdcLayerOptionRules = 1019,
    kIdcNoReplaceLayer = 1157,
    kIdcReadNewAsk = 1299,
    kIdcReadNewAlways = 1300, // first of the ReadNewFile group
    kIdcReplaceTabs = 1364,   // first of the LayerIndent group
    kIdcReplaceSpaces = 1365,
    kIdcNoReplaceLabel = 1368,
};

class CQuilloSetupSrcfile : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupSrcfile();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupSrcfile>> Fields();

    // The level count, its spin and its label.
    void EnableIndentItems(bool on);

    int ComparativeFile = 1;
    int ReadNewFile = 1;       // 0 read the newer source, 1 ask first
    int LayerOptionUpdate = 1; // 0 no layers, 1 restore them, 2 the layering rules
    int LayerIndent = 2;       // 0 tabs, 1 half-width blanks, 2 no replacement
    int NoReplaceLayer = 1;    // 1..127
    int ChgTabToSpace = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    void OnCompareClicked();
    void OnNoReplace() { EnableIndentItems(false); }
    void OnReplace() { EnableIndentItems(true); }
};

} // namespace q3v::ide
