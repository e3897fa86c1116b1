// The customisation sheet: the keyboard page (the other pages come with their own work, at
// their tab positions). Buttons OK, Cancel and Help, no Apply; it opens on the page that was
// in front when it was last closed.
#pragma once

#include "ide/macro/windows/user_custom_keyboard.h"
#include "ui/qt/property_sheet.h"

namespace q3v::ide::macro {

inline constexpr int kCustomSheetId = 504; // its title's string
inline constexpr unsigned kCustomSheetHelp = 5500;

class CUserCustomSheet : public ui::PropertySheet {
    Q_OBJECT
public:
    // `remembered` holds the page index between runs (clamped to the pages present).
    CUserCustomSheet(KeyboardPageHost& keys, int& remembered, QWidget* parent = nullptr);
    ~CUserCustomSheet() override;

    CUserCustomKeyBoard& keyboard() { return keyboard_; }
    int DoModal();

private:
    void ArrangeButtons();
    CUserCustomKeyBoard keyboard_;
    int& remembered_;
};

} // namespace q3v::ide::macro
