// ui::Dialog: a QDialog made from a dialog template. Controls are found by their template
// id (`Item(N)`, objectName "id<N>"), data moves between members and controls through
// DoDataExchange, and control notifications reach handlers registered by id and code.
// Buttons 1 (OK), 2 (Cancel) and 9 (Help), Esc, Enter and F1 behave as in every dialog of
// the environment: OnOK, OnCancel, ShowHelp (the help service). Once open, a dialog offers
// itself to the dialog-script service (tests and scenarios act on it by control id).
//
//   class CFindDlg : public ui::Dialog {
//   public:
//       explicit CFindDlg(QWidget* parent) : ui::Dialog(kFindDlg, parent) {
//           OnNotify(1001, ui::kEnChange, [this] { EnableItem(1, !ItemText(1001).empty()); });
//       }
//       std::string m_text;
//   protected:
//       void DoDataExchange(ui::DataExchange& dx) override { ui::DdxText(dx, 1001, m_text); }
//   };
//   CFindDlg dlg(parent);
//   if (dlg.DoModal() == ui::kIdOk) use(dlg.m_text);
#pragma once

#include "ui/qt/export.h"
#include "ui/core/font_metrics.h"
#include "ui/core/prompt.h"
#include "ui/core/services.h"
#include "ui/qt/control_notify.h"
#include "ui/qt/dialog_template.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace q3v::ui {

class Dialog;

// Notification codes, by the platform's numbers, so handler tables read as the Parts'.
enum Notification : int {
    kBnClicked = 0,
    kBnSetFocus = 6,
    kBnKillFocus = 7,
    kEnSetFocus = 0x100,
    kEnKillFocus = 0x200,
    kEnChange = 0x300,
    kLbnSelChange = 1,
    kLbnDblClk = 2,
    kLbnSetFocus = 4,
    kLbnKillFocus = 5,
    kCbnSelChange = 1,
    kCbnDblClk = 2,
    kCbnSetFocus = 3,
    kCbnKillFocus = 4,
    kCbnEditChange = 5,
    kCbnDropDown = 7,
    kCbnCloseUp = 8,
    kNmClick = -2,
    kNmDblClk = -3,
    kLvnItemChanged = -101,
    kTvnSelChanged = -402,
    kTcnSelChange = -551,
};

// Dialog end codes: OK (1) and Cancel (2) are the prompt service's kIdOk and kIdCancel, so
// message boxes and dialogs answer with one set of codes.
enum DialogResult : int { kIdDialogFailed = -1, kIdHelp = 9 };

// Activation states.
enum ActivationState : int { kWaInactive = 0, kWaActive = 1, kWaClickActive = 2 };

// Moves data between a dialog's controls and its members: `save` true reads the controls.
class Q3V_UI_API DataExchange {
public:
    DataExchange(Dialog& dialog, bool save) : dialog_(dialog), save_(save) {}
    Dialog& dialog() const { return dialog_; }
    bool save() const { return save_; }
    // Marks the exchange failed at control `id` (its value was not valid); the focus goes
    // there and UpdateData answers false.
    void Fail(int id);
    bool failed() const { return failed_id_ != 0; }
    int failed_id() const { return failed_id_; }

private:
    Dialog& dialog_;
    bool save_;
    int failed_id_ = 0;
};

// Text of an edit, static, button or combo box.
Q3V_UI_API void DdxText(DataExchange& dx, int id, std::string& value);
// A number in an edit or spin field; saving text that is not a number fails.
Q3V_UI_API void DdxText(DataExchange& dx, int id, int& value);
// Check state 0, 1 or 2.
Q3V_UI_API void DdxCheck(DataExchange& dx, int id, int& value);
// Index of the checked radio button in the group that starts at `id`; -1 when none.
Q3V_UI_API void DdxRadio(DataExchange& dx, int id, int& value);
// Selected index of a combo or list box; -1 when none.
Q3V_UI_API void DdxCbIndex(DataExchange& dx, int id, int& value);
Q3V_UI_API void DdxLbIndex(DataExchange& dx, int id, int& value);
// Text of a combo box (its edit field or its selected item).
Q3V_UI_API void DdxCbString(DataExchange& dx, int id, std::string& value);

class Q3V_UI_API Dialog : public QDialog, public DialogAccess {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit Dialog(const DialogTemplate& tmpl, QWidget* parent = nullptr);
    // Lays the template out on the given metrics instead of the dialog font's (tests).
    Dialog(const DialogTemplate& tmpl, QWidget* parent, const FontMetrics& metrics);
    ~Dialog() override;

    // Runs the dialog modally; the end code (kIdOk, kIdCancel or EndDialog's), or
    // kIdDialogFailed when the template could not be built. A dialog that ends itself in
    // OnInitDialog answers at once, without being shown.
    int DoModal();
    // Shows the dialog modeless (OnInitDialog runs first); false when it could not be built.
    bool Create();
    void EndDialog(int result);
    // Ends the sheet (or dialog); remembered, so one ended while it starts is not shown.
    void done(int result) override;

    int template_id() const { return template_.id; }
    const DialogTemplate& dialog_template() const { return template_; }
    // Empty when the template was built; else why not (unknown kind, duplicate id).
    const std::string& build_error() const { return build_error_; }
    bool initialized() const { return initialized_; }

    // The control with template id `id`, nullptr when there is none.
    QWidget* Item(int id) const;
    template <typename W> W* ItemAs(int id) const { return qobject_cast<W*>(Item(id)); }

    bool SetItemText(int id, const std::string& utf8) override;
    std::string ItemText(int id) const;
    void CheckButton(int id, int state);
    int IsButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int id);
    // The checked button of first..last, 0 when none is.
    int GetCheckedRadioButton(int first, int last) const;
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    // Puts `widget` in the place of control `id` (geometry or grid cell, objectName, enabled
    // and shown states, text, tab order) and deletes the widget the builder made there; the
    // control's notifications then come from `widget`. The Parts' control classes bind
    // themselves to a template control this way. False when there is no such control.
    bool SubclassItem(int id, QWidget* widget);
    // Destroys control `id`: Item(id) is null afterwards. False when there is none.
    bool DestroyItem(int id);
    // Selects the whole text of edit `id` and gives it the focus.
    void FocusEditSelectAll(int id);

    // Runs DoDataExchange; false (with the focus on the failing control) when it failed.
    bool UpdateData(bool save = true);
    // Centres the dialog on `over` (nullptr: the owner, else the screen).
    void CenterWindow(QWidget* over = nullptr);

    unsigned help_context() const { return help_context_; }
    void set_help_context(unsigned context) { help_context_ = context; }

    // DialogAccess, for scripts. Press(1) and Press(2) end the dialog as Enter and Esc do
    // when it has no such button.
    int TemplateId() const override { return template_.id; }
    bool HasItem(int id) const override { return Item(id) != nullptr; }
    std::string GetItemText(int id) const override { return ItemText(id); }
    bool SetCheck(int id, int state) override;
    bool Select(int id, int index) override;
    bool Press(int id) override;

    // Registers the handler of notification `code` from control `id`.
    void OnNotify(int id, int code, Handler handler);
    // Delivers a notification: the registered handler, else the buttons 1, 2 and 9.
    // True when something handled it.
    virtual bool OnCommand(int id, int code);

protected:
    // Runs once, after the controls exist and before the dialog is shown.
    virtual bool OnInitDialog();
    // Default: UpdateData(true), then EndDialog(kIdOk) when it succeeded.
    virtual void OnOK();
    // Default: EndDialog(kIdCancel).
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx);
    // Default: the help service with the help context number.
    virtual void ShowHelp();
    // The Help button (9).
    void OnHelp() { ShowHelp(); }
    // F1. Default: ShowHelp.
    virtual bool OnCommandHelp();
    // The dialog became active (state kWaActive) or inactive (kWaInactive).
    virtual void OnActivate(int state) { (void)state; }
    bool event(QEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void accept() override;

private:
    void Build(const FontMetrics& metrics);
    void WireNotifications();
    bool RunInit();

    DialogTemplate template_;
    std::string build_error_;
    NotificationTable handlers_;
    ControlNotifier* notifier_ = nullptr;
    std::map<int, QWidget*> items_;
    unsigned help_context_ = 0;
    bool initialized_ = false;
    bool opened_ = false;
    bool ended_ = false;
    int ended_result_ = 0;
};

} // namespace q3v::ui
