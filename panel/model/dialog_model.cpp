/*
 * Keeps the controls of a property dialog as plain data, so that a dialog can run without windows.
 * Open copies the request and lets OnInitDialog set up the controls; SetItemText, SetCheck, Select
 * and Press then change one control and report it through OnChanged. OK closes the dialog only if
 * OnOK agrees, and the outcome is read from result() and request(). HeadlessDialogRunner takes a
 * request through this path with a script in place of a user.
 */
#include "panel/model/dialog_model.h"

#include "panel/model/dialog_texts.h"
#include "panel/model/part_texts.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <cstdlib>
#include <sstream>

namespace q3v::panel {

namespace {

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx), so a
// three-byte Japanese character counts as one.
size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The length message in the string table, formatted with our printf-style directives.
const ui::StringEntry kLengthStrings[] = {
    {kLengthMessage, "%s 文字以内で入力してください。"},
    {kLengthMessage + ui::kEnglishStringOffset, "Please enter no more than %s characters."},
};

} // namespace

// The language is fixed here, so Text keeps to it even if the string language changes while the
// dialog is open.
CPropertyDialogModel::CPropertyDialogModel(int id)
    : english_(ui::GetStringLanguage() == ui::StringLanguage::english), id_(id) {
    Add(kIdOkButton, CtlKind::button);
    Add(kIdCancelButton, CtlKind::button);
}

CPropertyDialogModel::~CPropertyDialogModel() = default;

void CPropertyDialogModel::Open(const DialogRequest& request) {
    req_ = request;
    // Has to be 0 for the dialog to react, since Press refuses every control once a result is set.
    result_ = 0;
    OnInitDialog();
}

ControlState& CPropertyDialogModel::Add(int id, CtlKind kind, std::string text, size_t limit, int group) {
    // Adding an id again keeps its place in order_ and does not reset its items, selection, check
    // or enabled state. A limit of 0 means no limit.
    if (!controls_.count(id)) order_.push_back(id);
    ControlState& c = controls_[id];
    c.kind = kind;
    c.text = std::move(text);
    c.limit = limit;
    c.group = group;
    return c;
}

// Creates an entry for an unknown id, which order_ then lacks; Get returns a shared default
// instead and adds nothing.
ControlState& CPropertyDialogModel::Ctl(int id) { return controls_[id]; }

const ControlState& CPropertyDialogModel::Get(int id) const {
    static const ControlState none;
    auto it = controls_.find(id);
    return it == controls_.end() ? none : it->second;
}

std::string CPropertyDialogModel::Text(int string_id) const { return DialogText(string_id, english_); }

bool CPropertyDialogModel::SetItemText(int id, const std::string& text) {
    auto it = controls_.find(id);
    if (it == controls_.end() || !it->second.enabled || !it->second.visible) return false;
    ControlState& c = it->second;
    if (c.kind != CtlKind::edit && c.kind != CtlKind::combo_edit) return false;
    c.text = text;
    // Typed text belongs to no list item. Without this, GetItemText would go on returning the item
    // selected before.
    if (c.kind == CtlKind::combo_edit) c.selection = -1;
    OnChanged(id);
    return true;
}

std::string CPropertyDialogModel::GetItemText(int id) const {
    const ControlState& c = Get(id);
    if ((c.kind == CtlKind::combo || c.kind == CtlKind::combo_edit || c.kind == CtlKind::list) && c.selection >= 0 &&
        c.selection < static_cast<int>(c.items.size()))
        return c.items[c.selection].text;
    return c.text;
}

// Does not call OnChanged, unlike SetCheck, so a model can set states without reacting to itself.
// Radios with group 0 do not clear each other.
void CPropertyDialogModel::Check(int id, bool on) {
    if (!HasItem(id)) return;
    ControlState& c = Ctl(id);
    c.checked = on ? 1 : 0;
    if (on && c.kind == CtlKind::radio && c.group)
        for (auto& [other, s] : controls_)
            if (other != id && s.kind == CtlKind::radio && s.group == c.group) s.checked = 0;
}

bool CPropertyDialogModel::SetCheck(int id, int state) {
    auto it = controls_.find(id);
    if (it == controls_.end() || !it->second.enabled || !it->second.visible) return false;
    ControlState& c = it->second;
    if (c.kind != CtlKind::check && c.kind != CtlKind::radio) return false;
    if (c.kind == CtlKind::radio && state == 0) return false; // a radio is cleared by its peers
    Check(id, state != 0);
    OnChanged(id);
    return true;
}

bool CPropertyDialogModel::Select(int id, int index) {
    auto it = controls_.find(id);
    if (it == controls_.end() || !it->second.enabled || !it->second.visible) return false;
    ControlState& c = it->second;
    if (c.kind != CtlKind::combo && c.kind != CtlKind::combo_edit && c.kind != CtlKind::list) return false;
    if (index < 0 || index >= static_cast<int>(c.items.size())) return false;
    c.selection = index;
    // Keeps the edit text equal to the chosen item, for code that reads text directly and for the
    // length check on OK.
    if (c.kind == CtlKind::combo_edit) c.text = c.items[index].text;
    OnChanged(id);
    return true;
}

// True means that the press was accepted, not that the dialog closed: OK also returns true when a
// text is too long or OnOK refuses.
bool CPropertyDialogModel::Press(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end() || !it->second.enabled || !it->second.visible || result_ != 0) return false;
    ControlState& c = it->second;
    if (id == kIdCancelButton) {
        result_ = 2;
        return true;
    }
    if (id == kIdOkButton) {
        // Typing stops at a limit; a longer text that arrives anyway keeps the dialog open.
        for (int cid : order_) {
            const ControlState& e = controls_[cid];
            if (e.limit && (e.kind == CtlKind::edit || e.kind == CtlKind::combo_edit) &&
                Utf8Length(e.text) > e.limit) {
                // A static initializer runs once, so the message is registered when first needed
                // and not again.
                static const bool registered = (ui::RegisterStrings(kLengthStrings), true);
                (void)registered;
                ui::Prompt(kLengthMessage, {std::to_string(e.limit)}, ui::kMbOk | ui::kMbIconExclamation);
                focus_ = cid;
                return true;
            }
        }
        if (OnOK()) result_ = 1;
        return true;
    }
    if (c.kind == CtlKind::check) return SetCheck(id, c.checked ? 0 : 1);
    if (c.kind == CtlKind::radio) return SetCheck(id, 1);
    if (c.kind != CtlKind::button) return false;
    OnChanged(id);
    return true;
}

void CPropertyDialogModel::KillFocus(int id) {
    if (controls_.count(id)) OnKillFocus(id);
}

void CPropertyDialogModel::OnChanged(int) { UpdateOkButton(); }

void CPropertyDialogModel::FillList(int id, const std::vector<DialogItem>& items) {
    ControlState& c = Ctl(id);
    c.items = items;
    // The old index would point into the new items, so the selection is dropped.
    c.selection = -1;
}

// Takes the first match. Without one the earlier selection stays, so the caller has to look at the
// result. Like SelectData, it neither calls OnChanged nor updates the text of a combo_edit.
bool CPropertyDialogModel::SelectText(int id, const std::string& text) {
    ControlState& c = Ctl(id);
    for (size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i].text == text) {
            c.selection = static_cast<int>(i);
            return true;
        }
    return false;
}

bool CPropertyDialogModel::SelectData(int id, int data) {
    ControlState& c = Ctl(id);
    for (size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i].data == data) {
            c.selection = static_cast<int>(i);
            return true;
        }
    return false;
}

int CPropertyDialogModel::SelData(int id) const {
    const ControlState& c = Get(id);
    // With nothing selected the answer is -1, so an item whose data is -1 cannot be told from no
    // selection.
    if (c.selection < 0 || c.selection >= static_cast<int>(c.items.size())) return -1;
    return c.items[c.selection].data;
}

std::string CPropertyDialogModel::SelText(int id) const {
    const ControlState& c = Get(id);
    if (c.selection < 0 || c.selection >= static_cast<int>(c.items.size())) return {};
    return c.items[c.selection].text;
}

void CPropertyDialogModel::FixedName() {
    ControlState& c = Add(kIdNameEdit, CtlKind::edit, Text(203));
    c.enabled = false;
}

void CPropertyDialogModel::EditableName(size_t limit) {
    std::string name;
    // Drops the leading mark of a comment in the last token, and AppendName puts ";" back: ";Pump"
    // is edited as "Pump" and stored as ";Pump". An emptied name adds no token.
    if (!req_.tokens.empty() && IsCommentToken(req_.tokens.back())) name = req_.tokens.back().substr(1);
    Add(kIdNameEdit, CtlKind::edit, name, limit);
}

void CPropertyDialogModel::AppendName(std::vector<std::string>& list) const {
    const std::string& name = Get(kIdNameEdit).text;
    if (!name.empty()) list.push_back(";" + name);
}

// ---- the runner without windows ----

DialogRequest ValueRequestFromRun(const std::string& dialog, const std::string& title,
                                  const std::vector<std::string>& tokens) {
    DialogRequest r;
    r.id = 192;
    r.title = title;
    r.tokens = tokens;
    std::istringstream in(dialog);
    // Bounds that are absent keep these defaults, because a read at the end of the stream leaves
    // the string alone: "value 5" gives 5 to 99.
    std::string word, low = "1", high = "99";
    in >> word >> low >> high;
    r.members = {{"label", "211"}, {"range", "212"}, {"min", low}, {"max", high}};
    return r;
}

int HeadlessDialogRunner::Run(const std::string& dialog, const std::string& title,
                              std::vector<std::string>& tokens) {
    // A prefix test; other dialog kinds end like Cancel, with the tokens untouched.
    if (dialog.rfind("value", 0) != 0) return 2;
    DialogRequest r = ValueRequestFromRun(dialog, title, tokens);
    int result = RunDialog(r);
    if (result == 1) tokens = r.tokens;
    return result;
}

int HeadlessDialogRunner::RunDialog(DialogRequest& request) {
    std::unique_ptr<CPropertyDialogModel> model = CreateDialogModel(request.id);
    if (!model) return 2;
    model->Open(request);
    ui::RunDialogScript(*model);
    // A script that leaves the dialog open counts as Cancel. The caller's request is overwritten
    // only after OK.
    if (model->result() != 1) return 2;
    request = model->request();
    return 1;
}

} // namespace q3v::panel
