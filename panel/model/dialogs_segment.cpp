// The seven-segment type (191), digit (193) and segment (194) dialogs and the one-number
// value dialog (192).
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

#include <cstdlib>

namespace q3v::panel {

namespace {

enum : int { kGroupList = 1013, kTypeList = 1015, kCharList = 1023, kValueLabel = 1020, kValue = 1011, kRange = 1037 };
constexpr int kColumns[] = {1071, 1070, 1069, 1068}; // left to right
constexpr int kIconChecked = 272, kIconOther = 273;

// Pairs a type code with the text stored as token 1, semicolon included.
struct TypeCode {
    int code;
    const char* token;
};
// Codes 1 to 3 belong to 7SEG and 4 to 6 to 7SEG4, each in the order B, D, S.
// CSevenSegTypeDlg::OnOK reads entry code - 1, so the table must stay sorted and without gaps.
constexpr TypeCode kTypeCodes[] = {{1, ";7SEG_B"}, {2, ";7SEG_D"}, {3, ";7SEG_S"},
                                   {4, ";7SEG4_B"}, {5, ";7SEG4_D"}, {6, ";7SEG4_S"}};

int TypeCodeOf(const std::vector<std::string>& t) {
    // 0 stands for no known type; no entry of the table uses it.
    if (t.size() < 2 || t[1].empty()) return 0;
    // Both sides are compared without their first character. ";7SEG4_D" becomes "7SEG4_D" and
    // gives 5.
    std::string name = t[1].substr(1);
    for (const TypeCode& c : kTypeCodes)
        if (name == c.token + 1) return c.code;
    return 0;
}

// Chooses a display group and a type. The "preselect" member decides between the 7SEG and the
// 7SEG4 types, and the result goes back in two places: the group as a member, the type as tokens.
class CSevenSegTypeDlg : public CPropertyDialogModel {
public:
    CSevenSegTypeDlg() : CPropertyDialogModel(191) {}

private:
    int mode_ = 1;
    void OnInitDialog() override {
        mode_ = req_.Member("preselect") == "2" ? 2 : 1;
        FixedName();
        // Stays -1, no selection, when the request brings no ports.
        int selected = -1;
        ControlState& groups = Add(kGroupList, CtlKind::combo);
        if (req_.ports) groups.items = OfferDisplayGroups(*req_.ports, selected);
        groups.selection = selected;
        ControlState& types = Add(kTypeList, CtlKind::combo);
        // Shifts the row codes into the half of kTypeCodes that fits the mode: with base 3 the
        // rows carry 5, 6 and 4.
        const int base = mode_ == 1 ? 0 : 3;
        types.items = {{Text(182), base + 2, {}}, {Text(183), base + 3, {}}, {Text(184), base + 1, {}}};
        // A stored type of the other mode has a code that no row carries, for example 1 when the
        // rows hold 4 to 6.
        SelectData(kTypeList, TypeCodeOf(req_.tokens));
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(Get(kTypeList).selection >= 0); }
    bool OnOK() override {
        int code = SelData(kTypeList);
        if (code < 1 || code > 6) return false;
        // The group is returned as a row index, or as -1 when none is selected.
        req_.members["group"] = std::to_string(Get(kGroupList).selection);
        req_.tokens = {mode_ == 1 ? "7SEG" : "7SEG4", kTypeCodes[code - 1].token};
        return true;
    }
};

// The column radios of the digit and segment dialogs.
class CColumnDialog : public CPropertyDialogModel {
protected:
    using CPropertyDialogModel::CPropertyDialogModel;
    // lh_tag is the one tag for which Letter writes L and H instead of digits. Reading does not
    // depend on it: RadioOf takes both notations.
    void AddColumns(const char* lh_tag) {
        const std::string& tag = TokenOr(req_.tokens, 0);
        lh_ = tag == lh_tag;
        for (int id : kColumns) Add(id, CtlKind::radio, {}, 0, 1).icon = kIconOther;
        // A tag without a 4 shows two columns, 1071 on the left and 1070 on the right.
        if (tag.find('4') == std::string::npos) Ctl(1068).visible = Ctl(1069).visible = false;
        if (req_.tokens.size() >= 2 && !req_.tokens[1].empty()) {
            // Just the first character names the column; the rest of the token is left to the
            // derived dialog.
            int id = RadioOf(req_.tokens[1][0]);
            if (id) {
                Check(id, true);
                Ctl(id).icon = kIconChecked;
            }
        }
    }
    static int RadioOf(char c) {
        switch (c) {
        case '1': return 1068;
        case '2': return 1069;
        // L shares its radio with 3 and H with 4, so tokens of either notation check the same
        // button.
        case '3': case 'L': return 1070;
        case '4': case 'H': return 1071;
        }
        return 0;
    }
    // The inverse of RadioOf: 1071 gives H when lh_ is set and 4 otherwise. The empty result for
    // no checked radio is what both derived dialogs test before they allow OK.
    std::string Letter() const {
        static const char* kLh[] = {"L", "H", "L", "H"};
        static const char* kDigits[] = {"1", "2", "3", "4"};
        for (int id = 1068; id <= 1071; ++id)
            if (Checked(id)) return lh_ ? kLh[id - 1068] : kDigits[id - 1068];
        return {};
    }
    void OnChanged(int id) override {
        // All four icons are set again, so the column checked before loses its checked icon.
        if (id >= 1068 && id <= 1071 && Checked(id))
            for (int c : kColumns) Ctl(c).icon = c == id ? kIconChecked : kIconOther;
        UpdateOkButton();
    }
    bool lh_ = false;
};

// Token 1 is the column letter followed by one hexadecimal digit. "HA" checks radio 1071 and
// selects A.
class CSevenSegDigitDlg : public CColumnDialog {
public:
    CSevenSegDigitDlg() : CColumnDialog(193) {}

private:
    void OnInitDialog() override {
        AddColumns("7S_D");
        ControlState& chars = Add(kCharList, CtlKind::combo);
        for (const char* c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
            chars.items.push_back({c, 0, {}});
        if (req_.tokens.size() >= 2 && !req_.tokens[1].empty()) SelectText(kCharList, req_.tokens[1].substr(1));
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(!Letter().empty() && Get(kCharList).selection >= 0); }
    bool OnOK() override {
        if (Get(kCharList).selection < 0 || Letter().empty()) return false;
        // The braced list copies the old tag before the assignment replaces req_.tokens, so the
        // tag survives.
        req_.tokens = {TokenOr(req_.tokens, 0), Letter() + SelText(kCharList), "L"};
        return true;
    }
};

// Token 1 is the column letter followed by the letters of the lit segments, as in "Habc".
class CSevenSegSegmentDlg : public CColumnDialog {
public:
    CSevenSegSegmentDlg() : CColumnDialog(194) {}

private:
    // The position ties a letter to its check box, 1057 plus the index: a is 1057 and p is 1064.
    static constexpr char kLetters[] = "abcdefgp";
    void OnInitDialog() override {
        AddColumns("7S_S");
        std::string segments = req_.tokens.size() >= 2 && !req_.tokens[1].empty() ? req_.tokens[1].substr(1) : "";
        // Letters are found in any order when read, but Segments writes them in kLetters order:
        // "Hca" comes back as "Hac".
        for (int i = 0; i < 8; ++i) Add(1057 + i, CtlKind::check).checked = segments.find(kLetters[i]) != std::string::npos;
        for (int id : {1066, 1081, 1078, 1076, 1077, 1080, 1079, 1082}) Add(id, CtlKind::picture);
        UpdateOkButton();
    }
    std::string Segments() const {
        std::string s;
        for (int i = 0; i < 8; ++i)
            if (Checked(1057 + i)) s += kLetters[i];
        return s;
    }
    void UpdateOkButton() override { EnableOk(!Letter().empty() && !Segments().empty()); }
    bool OnOK() override {
        std::string token = Letter() + Segments();
        // A token no longer than its column letter has no segment and is refused.
        if (Letter().empty() || token.size() <= Letter().size()) return false;
        req_.tokens = {TokenOr(req_.tokens, 0), token, "L"};
        return true;
    }
};

// Asks for one whole number. The limits come from the request, and so do the numbers of the texts
// for the two labels.
class CValueSettingDlg : public CPropertyDialogModel {
public:
    CValueSettingDlg() : CPropertyDialogModel(192) {}

private:
    int min_ = 0, max_ = 0;
    void OnInitDialog() override {
        min_ = std::atoi(req_.Member("min").c_str());
        max_ = std::atoi(req_.Member("max").c_str());
        // Digits of the upper limit, counted without a sign: 255 gives 3. This becomes the size of
        // the edit.
        size_t chars = std::to_string(std::abs(max_)).size();
        Add(kValueLabel, CtlKind::label, Text(std::atoi(req_.Member("label").c_str())));
        Add(kRange, CtlKind::label, Text(std::atoi(req_.Member("range").c_str())));
        Add(kValue, CtlKind::edit, TokenOr(req_.tokens, 0), chars);
        UpdateOkButton();
    }
    // A number (blanks around it allowed) within the range; text that is no number never is.
    void UpdateOkButton() override {
        std::string t = Trim(Get(kValue).text);
        // Checked apart from the value, because an int alone cannot tell "12x" from "12". A minus
        // sign is no digit either, so negative input keeps OK disabled.
        bool digits = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
        int v = LeadingDecimal(t);
        EnableOk(digits && v >= min_ && v <= max_);
    }
    bool OnOK() override {
        // Going through an int drops blanks and leading zeros: " 007 " is stored as 7.
        std::string value = std::to_string(LeadingDecimal(Trim(Get(kValue).text)));
        req_.tokens = {value};
        // The same text goes out as the sole token and as a member.
        req_.members["value"] = value;
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateSegmentDialog(int id) {
    switch (id) {
    case 191: return std::make_unique<CSevenSegTypeDlg>();
    case 193: return std::make_unique<CSevenSegDigitDlg>();
    case 194: return std::make_unique<CSevenSegSegmentDlg>();
    case 192: return std::make_unique<CValueSettingDlg>();
    }
    // Any other id gives null.
    return nullptr;
}

} // namespace q3v::panel
