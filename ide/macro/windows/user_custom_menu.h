// The menu-bar page of the customisation sheet: the layout of the ten drop-down menus
// (commands, separators, the macro and external-tool submenus, the recent files). It edits
// a copy of the ten layouts from opening to OK; Cancel leaves the application's unchanged.
#pragma once

#include "ide/macro/windows/custom_list_page.h"

namespace q3v::ide::macro {

inline constexpr int kMenuPageId = 343;
extern const ui::DialogTemplate kMenuPageTemplate;

using MenuLayouts = std::array<MenuLayout, kMenuTableCount>;

class MenuPageHost {
public:
    virtual ~MenuPageHost() = default;
    virtual MenuLayout MenuLayoutOf(int menu) = 0;
    // The confirmed layouts: the application takes them slot by slot, rebuilds the menus
    // with their key texts and puts the project's tool entries back.
    virtual void InstallMenuLayouts(const MenuLayouts& layouts) = 0;
};

class CUserCustomMenu : public CCustomListPage {
    Q_OBJECT
public:
    explicit CUserCustomMenu(MenuPageHost& host);
    ~CUserCustomMenu() override;

    // The built-in layout of one menu into the page's copy.
    void SetDefaultLayout(int menu);
    uint32_t Item(int menu, int slot) const;
    const MenuLayouts& layouts() const { return layouts_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void FillCommands(int menu) override;
    bool MenuChanging(int menu) override;
    void OnAdd() override;
    void OnAddSeparator() override;
    void OnReset() override;

private:
    using CCustomListPage::Item;
    MenuPageHost& host_;
    MenuLayouts layouts_{};
};

} // namespace q3v::ide::macro
