// The customisation sheet's keyboard page: the user picks a menu and a command, types a one-
// or two-stroke key into the capture field, sees what the key is bound to now, and assigns,
// removes or resets keys on a working copy of the table that OK installs.
#pragma once

#include "ide/macro/keyboard_page_model.h"
#include "ide/macro/shortcut_table.h"
#include "ui/qt/property_sheet.h"

#include <vector>

class CQlwHotKeyEdit;

namespace q3v::ide::macro {

inline constexpr int kKeyboardPageId = 345;
enum KeyboardPageControl : int {
    kIdcAssign = 1012,
    kIdcRemove = 1014,
    kIdcKeyList = 1024,
    kIdcMenuCombo = 1076,
    kIdcCommandList = 1077,
    kIdcReset = 1205,
    kIdcKeyCapture = 1341,
    kIdcAssignment = 1342,
};
extern const ui::DialogTemplate kKeyboardPageTemplate;

// What the page reads from and hands back to the application.
class KeyboardPageHost {
public:
    virtual ~KeyboardPageHost() = default;
    virtual const ShortcutTable& Keys() = 0;
    virtual std::vector<RegisteredMacro> Macros() = 0;
    // The confirmed table: install it, store it, renew the menus' key texts and the search
    // keys.
    virtual void InstallKeys(ShortcutTable table) = 0;
};

class CUserCustomKeyBoard : public ui::PropertyPage {
    Q_OBJECT
public:
    explicit CUserCustomKeyBoard(KeyboardPageHost& host);
    ~CUserCustomKeyBoard() override;

    const ShortcutTable& working() const { return working_; }
    uint32_t current_command() const { return current_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnMenuChange();
    void OnCommandChange();
    void OnKeyListChange();
    void OnKeyCaptureChange();
    void OnAssign();
    void OnRemove();
    void OnReset();
    void FillKeyList();
    void FocusCommandList();
    SHORTCUTREC Captured() const;

    KeyboardPageHost& host_;
    ShortcutTable working_;
    std::vector<RegisteredMacro> macros_;
    std::vector<unsigned> row_entries_;
    CQlwHotKeyEdit* capture_ = nullptr;
    uint32_t current_ = 0;
    int conflict_ = kNoConflict;
    int menu_choice_ = -1;
    int command_row_ = -1;
    std::string command_text_;
};

} // namespace q3v::ide::macro
