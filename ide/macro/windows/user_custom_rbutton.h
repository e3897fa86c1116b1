// The user-menu page of the customisation sheet: the commands of the editor's right-button
// menu and of the user menus 1 to 10. It edits a copy of the eleven lists; OK hands them to
// the application, which stores them in section "RMenu". Cancel leaves everything as it was.
#pragma once

#include "ide/macro/windows/custom_list_page.h"

namespace q3v::ide::macro {

inline constexpr int kRButtonPageId = 341;
extern const ui::DialogTemplate kRButtonPageTemplate;

class PopupPageHost {
public:
    virtual ~PopupPageHost() = default;
    virtual PopupMenuLists PopupMenus() = 0;
    // The right-button menu's built-in entries.
    virtual std::vector<uint32_t> BuiltInRightButtonMenu() = 0;
    // The confirmed lists: installed and written (SavePopupMenus).
    virtual void InstallPopupMenus(const PopupMenuLists& lists) = 0;
};

class CUserCustomRButton : public CCustomListPage {
    Q_OBJECT
public:
    explicit CUserCustomRButton(PopupPageHost& host);
    ~CUserCustomRButton() override;

    const PopupMenuLists& lists() const { return lists_; }
    int target() const { return target_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void FillCommands(int menu) override;
    void OnAdd() override;
    void OnAddSeparator() override;
    void OnReset() override;

private:
    void OnTargetChange();
    PopupPageHost& host_;
    PopupMenuLists lists_;
    int target_ = 0;
};

} // namespace q3v::ide::macro
