// ui::PropertySheet and ui::PropertyPage: a tabbed sheet (or a wizard) of pages made from
// dialog templates, on our own QTabBar + QStackedWidget so that every page change goes
// through the pages' hooks:
// - a page is created (added to the sheet, OnInitDialog run) when it is first shown;
// - OnKillActive of the page being left may refuse the change, the page then stays;
// - Apply and OK run OnApply (default: OnOK) of the created pages only, in page order, so
//   the highest page that was ever shown commits last; OnApply answering false stops
//   there and shows that page;
// - Cancel runs OnCancel of the created pages and ends with kIdCancel;
// - in wizard mode Next asks OnWizardNext (0: the next page, -1: stay, else the template
//   id of the page to go to), Back asks OnWizardBack likewise, Finish asks OnWizardFinish,
//   then commits the created pages and ends with kIdWizFinish (12325);
// - in wizard mode a page that refuses its activation (OnSetActive false) is skipped: Next,
//   Back and the start go on to the following page in their direction; a page that ends
//   the sheet while it is activated stops the walk (DoModal then answers at once);
// - wizard buttons set while a hook runs take effect when it returns.
// The sheet offers itself to the dialog-script service by its own id; a script reaches the
// sheet's buttons, the tab control (kIdTabControl) and the controls of the created pages
// (the active page first).
//
// Pages belong to the caller (often as members of a derived sheet): the sheet forgets a
// page that is destroyed and lets go of the others when it is destroyed itself.
#pragma once

#include "ui/qt/export.h"
#include "ui/qt/dialog.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace q3v::ui {

class PropertySheet;

// The sheet's own control ids.
enum SheetControl : int {
    kIdTabControl = 12320,
    kIdApplyNow = 12321,
    kIdWizBack = 12323,
    kIdWizNext = 12324,
    kIdWizFinish = 12325,
};

// Wizard button flags.
enum WizardButtons : unsigned {
    kWizBack = 0x1,
    kWizNext = 0x2,
    kWizFinish = 0x4,
    kWizDisabledFinish = 0x8,
};

class Q3V_UI_API PropertyPage : public Dialog {
    Q_OBJECT

public:
    explicit PropertyPage(const DialogTemplate& tmpl);
    // Lays the template out on the given metrics instead of the dialog font's (tests).
    PropertyPage(const DialogTemplate& tmpl, const FontMetrics& metrics);

    PropertySheet* sheet() const { return sheet_; }
    bool created() const { return created_; }
    // Marks the page changed: the sheet's Apply button follows the pages' marks.
    void SetModified(bool modified = true);
    bool modified() const { return modified_; }

    // The page is about to be shown; false keeps the page that was active.
    virtual bool OnSetActive() { return true; }
    // The page is about to be left; false refuses the change. Default: UpdateData(true).
    virtual bool OnKillActive() { return UpdateData(true); }
    // Commits the page; false keeps the sheet open on this page. Default: OnOK().
    virtual bool OnApply();
    // Default: nothing (a page does not end the sheet).
    void OnOK() override {}
    void OnCancel() override {}
    // 0: the next page, -1: stay, else the template id of the page to show.
    virtual int OnWizardNext() { return 0; }
    virtual int OnWizardBack() { return 0; }
    // False keeps the wizard open.
    virtual bool OnWizardFinish() { return true; }

protected:
    // A page is no window of its own: Enter and Esc go to the sheet, and it runs no
    // dialog script of its own.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void accept() override;
    void reject() override;

private:
    friend class PropertySheet;
    PropertySheet* sheet_ = nullptr;
    bool created_ = false;
    bool modified_ = false;
};

class Q3V_UI_API PropertySheet : public QDialog, public DialogAccess {
    Q_OBJECT

public:
    PropertySheet(int id, const std::string& caption, QWidget* parent = nullptr);
    ~PropertySheet() override;

    // Adds a page at the end (before the sheet is shown).
    void AddPage(PropertyPage* page);
    // Takes a page out of the sheet before it is shown; the page stays the caller's.
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage* GetPage(int index) const;
    int GetPageIndex(const PropertyPage* page) const;
    PropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return active_; }
    // The page shown first.
    void SetStartPage(int index) { start_ = index; }
    // Wizard mode: Back, Next, Finish and Cancel in place of the tabs and OK, Cancel, Apply.
    void SetWizardMode(bool wizard = true) { wizard_ = wizard; }
    bool wizard_mode() const { return wizard_; }
    void SetWizardButtons(unsigned flags);
    // A sheet inside another window (a view's pages): no buttons, no margins.
    void SetEmbedded(bool embedded = true);
    unsigned wizard_buttons() const { return buttons_; }

    // Shows page `index` through the pages' hooks; false when it was refused.
    bool SetActivePage(int index);
    bool SetActivePage(const PropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    // Runs the sheet modally: kIdOk, kIdCancel or kIdWizFinish.
    int DoModal();
    // Shows it modeless.
    void Create();
    // Ends the sheet (or dialog); remembered, so one ended while it starts is not shown.
    void done(int result) override;
    // Presses a sheet button (kIdOk, kIdCancel, kIdApplyNow, kIdWizBack, kIdWizNext,
    // kIdWizFinish) as the user does: disabled and hidden buttons do nothing.
    bool PressButton(int id);
    QPushButton* Button(int id) const;
    QTabBar* tab_bar() const { return tabs_; }

    // DialogAccess, for scripts.
    int TemplateId() const override { return id_; }
    bool HasItem(int id) const override;
    bool SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    bool SetCheck(int id, int state) override;
    bool Select(int id, int index) override;
    bool Press(int id) override;

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;
    void reject() override;

private:
    friend class PropertyPage;
    // Shows page `index`; with a direction a refusing page is skipped that way.
    bool Switch(int index, int direction);
    void Build();
    void Start();
    void CreatePage(PropertyPage* page);
    void ForgetPage(QObject* gone);
    // Commits the created pages in page order; false (that page shown) when one refused.
    bool ApplyAll();
    void OnOKButton();
    void OnApplyNow();
    void OnCancelButton();
    void OnWizardStep(bool next);
    void OnFinishButton();
    void UpdateButtons();
    void UpdateApply();
    int PageIndexById(int template_id) const;
    // The created page holding control `id`, the active page first.
    PropertyPage* PageWith(int id) const;
    // Runs `hook`; buttons set meanwhile take effect after it.
    template <typename F> auto InHook(F hook) -> decltype(hook());

    int id_;
    std::vector<PropertyPage*> pages_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::vector<QPushButton*> buttons_list_;
    int active_ = -1;
    int start_ = 0;
    bool wizard_ = false;
    bool embedded_ = false;
    bool started_ = false;
    bool opened_ = false;
    bool switching_ = false;
    int hook_depth_ = 0;
    bool ended_ = false;
    int ended_result_ = 0;
    unsigned buttons_ = kWizBack | kWizNext;
};

} // namespace q3v::ui
