// The customisation sheet: keyboard, menu bar, tool bars, user menus and keywords, in that
// tab order. Buttons OK, Cancel and Help, no Apply; it opens on the page that was in front
// when it was last closed. Each page reads its data when it opens and hands it back in its
// own OK, so a page never shown changes nothing.
#pragma once

#include "ide/macro/windows/user_custom_keyboard.h"
#include "ide/macro/windows/user_custom_keyword.h"
#include "ide/macro/windows/user_custom_menu.h"
#include "ide/macro/windows/user_custom_rbutton.h"
#include "ide/macro/windows/user_custom_toolbar.h"
#include "ui/qt/property_sheet.h"

namespace q3v::ide::macro {

inline constexpr int kCustomSheetId = 504; // its title's string
inline constexpr unsigned kCustomSheetHelp = 5500;

// Everything the five pages read from and hand back to the application.
class CustomSheetHost : public KeyboardPageHost,
                        public MenuPageHost,
                        public ToolbarPageHost,
                        public PopupPageHost,
                        public KeywordPageHost {};

class CUserCustomSheet : public ui::PropertySheet {
    Q_OBJECT
public:
    // `remembered` holds the page index between runs (clamped to the pages present).
    CUserCustomSheet(CustomSheetHost& host, int& remembered, QWidget* parent = nullptr);
    ~CUserCustomSheet() override;

    CUserCustomKeyBoard& keyboard() { return keyboard_; }
    CUserCustomMenu& menu() { return menu_; }
    CUserCustomToolbar2& toolbar() { return toolbar_; }
    CUserCustomRButton& rbutton() { return rbutton_; }
    CUserCustomKeyword& keyword() { return keyword_; }
    int DoModal();

private:
    CUserCustomKeyword keyword_;
    CUserCustomRButton rbutton_;
    CUserCustomToolbar2 toolbar_;
    CUserCustomMenu menu_;
    CUserCustomKeyBoard keyboard_;
    int& remembered_;
};

} // namespace q3v::ide::macro
