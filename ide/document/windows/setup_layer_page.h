// The layer page: the marks drawn before title lines and other lines, the layer indent,
// folding on opening to a level, per-document indent widths, and a preview of three
// levels drawn with the marks and the indent.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <array>
#include <span>
#include <string>

namespace q3v::ide {

inline constexpr int kSetupLayerPageId = 410;
extern const ui::DialogTemplate kSetupLayerPageTemplate;

enum SetupLayerControl : int {
    kIdcLayerIndent2 = 1015,
    kIdcLayerIndent4 = 1016,
    kIdcLayerIndent8 = 1017,
    kIdcLayerCloseLow = 1035,
    kIdcLayerOwnIndent = 1054,
    kIdcLayerPreview1 = 1055,
    kIdcLayerPreview2 = 1056,
    kIdcLayerPreview3 = 1057,
    kIdcLayerPreview4 = 1059,
    kIdcLayerPreview5 = 1060,
    kIdcLayerPreview6 = 1061,
    kIdcLayerMarkWith = 1086,
    kIdcLayerMarkWithout = 1087,
    kIdcLayerIndent0 = 1088,
};

class CQuilloSetupLayer : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupLayer();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupLayer>> Fields();

    std::string TopChainAri = "+"; // before a line with lines below it
    std::string TopChainNai = "-"; // before any other line
    int Indent = 2;                // choice 0..3: width 0, 2, 4, 8
    int CloseLow = 0;
    int IndentSpcQLW = 0;

    // A document's indent width as the page's choice (0, 4, 8, else 2) and back.
    static int IndentChoice(int width);
    static int IndentWidth(int choice);
    // The six preview lines (1055, 1056, 1057, 1059, 1060, 1061) for the two marks and an
    // indent choice, the marks as given.
    static std::array<std::string, 6> PreviewLines(const std::string& withLayer,
                                                   const std::string& withoutLayer, int choice);

    void OnMarkWithLayerChange();
    void OnMarkWithoutLayerChange();
    void OnIndentChange();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    int ShownIndentChoice() const;
    void ShowPreview(const std::array<std::string, 6>& lines, bool with, bool without);
};

} // namespace q3v::ide
