// The headless half of the property dialogs: one model per dialog holds its controls'
// state (texts, list entries, selection, checks, enabled and shown flags, length limits),
// the OK rule and the list building of OK. A window shows a model and forwards the user's
// changes to it; tests and scripts drive a model through the same access by control id.
#pragma once

#include "panel/model/app_services.h"
#include "ui/core/services.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace q3v::panel {

enum class CtlKind { label, edit, combo, combo_edit, check, radio, button, picture, list };

struct DialogItem {
    std::string text;
    int data = 0;
    std::string ids; // a port group's comma-joined ids
};

struct ControlState {
    CtlKind kind = CtlKind::label;
    std::string text;
    std::vector<DialogItem> items;
    int selection = -1;
    int checked = 0;
    bool enabled = true;
    bool visible = true;
    size_t limit = 0;   // characters; 0 = none
    int icon = 0;       // picture id shown by a push-like radio
    int group = 0;      // radios of one group share it
};

inline constexpr int kIdOkButton = 1;
inline constexpr int kIdCancelButton = 2;
inline constexpr int kIdNameEdit = 1014;
inline constexpr int kLengthMessage = 61716;

class CPropertyDialogModel : public ui::DialogAccess {
public:
    explicit CPropertyDialogModel(int id);
    ~CPropertyDialogModel() override;
    CPropertyDialogModel(const CPropertyDialogModel&) = delete;
    CPropertyDialogModel& operator=(const CPropertyDialogModel&) = delete;

    // Takes a copy of the request and fills the controls from it.
    void Open(const DialogRequest& request);
    // The request as OK left it (the list and the extra members).
    const DialogRequest& request() const { return req_; }
    // 0 while open, 1 after OK, 2 after Cancel.
    int result() const { return result_; }
    bool ok_enabled() const { return Get(kIdOkButton).enabled; }
    // The control with the focus after a range test moved it there (0: none).
    int focus() const { return focus_; }
    const std::map<int, ControlState>& controls() const { return controls_; }
    const ControlState& Get(int id) const;
    bool english() const { return english_; }
    // Template order of the controls, for windows.
    const std::vector<int>& order() const { return order_; }

    // ui::DialogAccess: scripts and windows act through these.
    int TemplateId() const override { return id_; }
    bool HasItem(int id) const override { return controls_.count(id) != 0; }
    bool SetItemText(int id, const std::string& text) override;
    std::string GetItemText(int id) const override;
    bool SetCheck(int id, int state) override;
    bool Select(int id, int index) override;
    bool Press(int id) override;
    // A focus loss of an edit (the hundredths field of the time dialog, value edits).
    void KillFocus(int id);

protected:
    virtual void OnInitDialog() = 0;
    virtual void UpdateOkButton() {}
    // Builds the list; false keeps the dialog open.
    virtual bool OnOK() = 0;
    // After a control changed by the user; default: the OK test.
    virtual void OnChanged(int id);
    virtual void OnKillFocus(int id) { OnChanged(id); }

    ControlState& Add(int id, CtlKind kind, std::string text = {}, size_t limit = 0, int group = 0);
    ControlState& Ctl(int id);
    void EnableOk(bool enable) { Ctl(kIdOkButton).enabled = enable; }
    void SetFocus(int id) { focus_ = id; }
    // The text of a string the dialogs show, in the dialog's language.
    std::string Text(int string_id) const;
    // Selection helpers.
    void FillList(int id, const std::vector<DialogItem>& items);
    bool SelectText(int id, const std::string& text);
    bool SelectData(int id, int data);
    int SelData(int id) const;
    std::string SelText(int id) const;
    bool Checked(int id) const { return Get(id).checked != 0; }
    void Check(int id, bool on);
    void Enable(int id, bool on) {
        if (HasItem(id)) Ctl(id).enabled = on;
    }

    // The name field: fixed (string 203, disabled) or editable from the last ";" token.
    void FixedName();
    void EditableName(size_t limit);
    // ";" + name when the name is not empty.
    void AppendName(std::vector<std::string>& list) const;

    DialogRequest req_;
    bool english_;

private:
    int id_;
    int result_ = 0;
    int focus_ = 0;
    std::map<int, ControlState> controls_;
    std::vector<int> order_;
};

// The model of dialog `id`; null for an id no dialog has.
std::unique_ptr<CPropertyDialogModel> CreateDialogModel(int id);
// The ids of all dialogs, in the order of the dialog table.
const std::vector<int>& DialogIds();

// A property-dialog runner without windows: builds the model, opens it, hands it to the
// dialog-script service (which acts on it and presses OK or Cancel) and copies the result
// back on OK. A nested dialog (the timer's "Set...") runs through the installed runner.
class HeadlessDialogRunner : public PropertyDialogRunner {
public:
    int Run(const std::string& dialog, const std::string& title, std::vector<std::string>& tokens) override;
    int RunDialog(DialogRequest& request) override;
};

// The request of the legacy form Run("value MIN MAX", title, tokens) (the jumper panels).
DialogRequest ValueRequestFromRun(const std::string& dialog, const std::string& title,
                                  const std::vector<std::string>& tokens);

} // namespace q3v::panel
