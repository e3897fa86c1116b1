// The LCD (266) and LCD2 (288) dialogs. Each keeps the comment token of the list it was
// given as the last token of its result.
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

#include <cstdlib>

namespace q3v::panel {

namespace {

enum : int { kText = 1073 };
// Two quote characters, the token for an empty text; it fills the text's place in the list.
const std::string kEmptyQuotes = "\"\"";

// Works on its own copy, so the request's tokens keep the comment for KeepComment to find in OnOK.
std::vector<std::string> WithoutComment(std::vector<std::string> list) {
    if (!CommentTokenOf(list).empty()) list.pop_back();
    return list;
}

// The list is tag, mode and quoted text. Mode "0" clears, "1" is the kAbove choice and "2" the
// kBelow choice.
class CLcdSettingDlg : public CPropertyDialogModel {
public:
    CLcdSettingDlg() : CPropertyDialogModel(266) {}

private:
    static constexpr int kAbove = 1068, kBelow = 1069, kClear = 1067;
    void OnInitDialog() override {
        std::vector<std::string> t = WithoutComment(req_.tokens);
        for (int id : {kAbove, kBelow, kClear}) Add(id, CtlKind::radio, {}, 0, 1);
        std::string text;
        if (t.size() > 2) {
            text = t[2];
            // Each quote is removed only if present, and the second emptiness check covers a token
            // that was a single quote.
            if (!text.empty() && text.front() == '"') text.erase(0, 1);
            if (!text.empty() && text.back() == '"') text.pop_back();
        }
        Add(kText, CtlKind::edit, text, 16);
        // Any other mode token leaves all three radios clear, which keeps OK disabled until the
        // user picks one.
        if (t.size() > 1) {
            if (t[1] == "0") {
                Check(kClear, true);
                Enable(kText, false);
            } else if (t[1] == "1") {
                Check(kAbove, true);
            } else if (t[1] == "2") {
                Check(kBelow, true);
            }
        }
        UpdateOkButton();
    }
    void OnChanged(int id) override {
        // Only disables the edit. Its text remains and is there again when another mode is chosen.
        if (id == kClear) Enable(kText, false);
        if (id == kAbove || id == kBelow) Enable(kText, true);
        UpdateOkButton();
    }
    void UpdateOkButton() override {
        EnableOk(Checked(kClear) || ((Checked(kAbove) || Checked(kBelow)) && !Get(kText).text.empty()));
    }
    bool OnOK() override {
        std::vector<std::string> list = {"LCD"};
        const std::string& text = Get(kText).text;
        // Clearing ignores whatever the edit still holds and writes the empty quotes.
        if (Checked(kClear)) {
            list.insert(list.end(), {"0", kEmptyQuotes});
        } else {
            list.push_back(Checked(kAbove) ? "1" : "2");
            if (!text.empty()) list.push_back("\"" + text + "\"");
        }
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// The list is tag, "L" with a number, line, column, mode, digits and quoted text. The mode is 0
// for clear, 1 for a string, and 2, 3 or 4 for a value in base 2, 10 or 16.
class CLcd2SettingDlg : public CPropertyDialogModel {
public:
    CLcd2SettingDlg() : CPropertyDialogModel(288) {}

private:
    static constexpr int kLine1 = 1091, kLine2 = 1092, kColumn = 1093, kString = 1094, kValue = 1095,
                         kClearMode = 1096, kConvert = 1099, kDigits = 1100;
    void OnInitDialog() override {
        std::vector<std::string> t = WithoutComment(req_.tokens);
        bool full = t.size() > 5;
        Add(kLine1, CtlKind::radio, {}, 0, 1);
        Add(kLine2, CtlKind::radio, {}, 0, 1);
        Check(full && t[2] == "2" ? kLine2 : kLine1, true);
        Add(kColumn, CtlKind::combo).items = NumberItems(1, 16, "%2d");
        // Selects by number, since the "%2d" texts carry a leading space below 10.
        if (full) SelectData(kColumn, std::atoi(t[3].c_str()));
        else Ctl(kColumn).selection = 0;
        for (int id : {kString, kValue, kClearMode}) Add(id, CtlKind::radio, {}, 0, 2);
        // Only the five mode digits name a mode; any other token leaves the radios clear.
        int mode = full && t[4].size() == 1 && t[4][0] >= '0' && t[4][0] <= '4' ? t[4][0] - '0' : -1;
        if (mode >= 0) {
            if (mode == 0) Check(kClearMode, true);
            else if (mode == 1) Check(kString, true);
            else if (mode >= 2 && mode <= 4) Check(kValue, true);
        }
        Add(kText, CtlKind::edit, {}, 16);
        Add(kConvert, CtlKind::combo).items = {{Text(220), 2, {}}, {Text(221), 10, {}}, {Text(222), 16, {}}};
        const std::string& m = TokenOr(t, 4);
        // Modes 2, 3 and 4 map to entries 0, 1 and 2 of the conversion list. This must precede
        // FillDigits, whose range depends on the base selected here, and the digits can be
        // selected only after that.
        if (m == "2" || m == "3" || m == "4") Ctl(kConvert).selection = std::atoi(m.c_str()) - 2;
        Add(kDigits, CtlKind::combo);
        FillDigits();
        if (t.size() > 5) SelectData(kDigits, std::atoi(t[5].c_str()));
        // Strips the outer quotes by position: a four-character token yields its middle two. Fewer
        // than three characters cannot hold quoted text and give an empty edit.
        if (full && t.size() > 6) Ctl(kText).text = t[6].size() < 3 ? std::string() : t[6].substr(1, t[6].size() - 2);
        ApplyMode();
        UpdateOkButton();
    }
    void FillDigits() {
        int base = SelData(kConvert);
        // The limits are the digits that an 8-bit value needs: 8 in binary, 3 in decimal, 2 in
        // hexadecimal. Any other base leaves the list empty.
        int most = base == 2 ? 8 : base == 10 ? 3 : base == 16 ? 2 : 0;
        FillList(kDigits, most ? NumberItems(1, most, "%2d") : std::vector<DialogItem>{});
    }
    // The column serves both strings and values, so it is disabled only for clear.
    void ApplyMode() {
        bool s = Checked(kString), v = Checked(kValue), c = Checked(kClearMode);
        Enable(kColumn, !c);
        Enable(kText, s);
        Enable(kConvert, v);
        Enable(kDigits, v);
    }
    void OnChanged(int id) override {
        // The digit list is refilled only when the base changes, so switching modes does not
        // rebuild it.
        if (id == kConvert) FillDigits();
        ApplyMode();
        UpdateOkButton();
    }
    void UpdateOkButton() override {
        bool ok = Checked(kLine1) || Checked(kLine2);
        bool column = Get(kColumn).selection >= 0;
        // Each mode asks only for the controls it uses; clear needs just a line, and no mode at
        // all blocks OK.
        if (Checked(kString)) ok = ok && column && !Get(kText).text.empty();
        else if (Checked(kValue)) ok = ok && column && Get(kConvert).selection >= 0 && Get(kDigits).selection >= 0;
        else if (!Checked(kClearMode)) ok = false;
        EnableOk(ok);
    }
    bool OnOK() override {
        int bits = 0, mode = 0, digits = 0;
        if (Checked(kString)) {
            mode = 1;
        } else if (Checked(kValue)) {
            int base = SelData(kConvert);
            digits = SelData(kDigits);
            mode = base == 2 ? 2 : base == 10 ? 3 : 4;
            // Binary takes one per digit, the other bases 4 or 8. With the 1 added below, binary
            // with 6 digits writes "L7", hexadecimal with 2 digits "L9", and a string or clear
            // "L1".
            bits = base == 2 ? digits : base == 10 ? (digits >= 3 ? 8 : 4) : (digits >= 2 ? 8 : 4);
        }
        bool clear = Checked(kClearMode);
        // All seven tokens are written in every mode, with "0" or empty quotes for unused ones, so
        // OnInitDialog can read them back by position.
        std::vector<std::string> list = {"LCD2", "L" + std::to_string(bits + 1), Checked(kLine2) ? "2" : "1",
                                         clear ? "0" : std::to_string(SelData(kColumn)), std::to_string(mode),
                                         std::to_string(digits),
                                         mode == 1 ? "\"" + Get(kText).text + "\"" : kEmptyQuotes};
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateLcdDialog(int id) {
    if (id == 266) return std::make_unique<CLcdSettingDlg>();
    if (id == 288) return std::make_unique<CLcd2SettingDlg>();
    // Ids other than the two LCD dialogs give null.
    return nullptr;
}

} // namespace q3v::panel
