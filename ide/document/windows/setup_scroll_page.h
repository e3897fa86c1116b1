// The scroll page: fast caret moves with Ctrl+Up and Ctrl+Down, the caret moving along
// with the view, half-view page steps, and the rows one wheel notch scrolls.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>

namespace q3v::ide {

inline constexpr int kSetupScrollPageId = 411;
extern const ui::DialogTemplate kSetupScrollPageTemplate;

enum SetupScrollControl : int {
    kIdcScrollCaretAlong = 1032,
    kIdcScrollHalfPage = 1033,
    kIdcScrollFastCaret = 1097,
    kIdcScrollWheelSpin = 1192,
    kIdcScrollWheel = 1277,
};

inline constexpr int kWheelRowsMin = 1, kWheelRowsMax = 16, kWheelRowsDefault = 3;

class CQuilloSetupScroll : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupScroll();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupScroll>> Fields();

    int VFastScroll = 1;
    int ScrolCaret = 1;
    int HalfScroll = 0;
    int Wheel = kWheelRowsDefault;

    // "Wheel" above 16 shows as 16, below 1 as 3. The settings command calls it after
    // filling the members.
    void CorrectLoadedValues();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

} // namespace q3v::ide
