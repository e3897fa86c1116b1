// The window page: the size a new editing window opens with, whose positions are
// remembered, and whether the environment starts maximised.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>

namespace q3v::ide {

inline constexpr int kSetupWindowPageId = 107;
extern const ui::DialogTemplate kSetupWindowPageTemplate;

enum SetupWindowControl : int {
    kIdcWindowRememberReplace = 1041,
    kIdcWindowStartMaximised = 1042,
    kIdcWindowRememberFunction = 1043,
    kIdcWindowMaximised = 1109,
    kIdcWindowOwnDefault = 1110,
    kIdcWindowSystemDefault = 1111,
    kIdcWindowLastClosed = 1112,
    kIdcWindowRememberMain = 1115,
    kIdcWindowRememberFind = 1116,
};

class CQuilloSetupWindow : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupWindow();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupWindow>> Fields();

    // 0 maximised, 1 the environment's default size, 2 the platform's, 3 as last closed.
    int EditMaxSize = 1;
    int RecWndQLW = 1;
    int RecWndSrch = 1;
    int RecWndRep = 1;
    int RecWndFnc = 1;
    int FrameMaxSize = 0;

    // "EditMaxSize" outside 0..3 is shown as 1.
    void CorrectLoadedValues();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

} // namespace q3v::ide
