// The counter (198), binary counter (327), compare (292) and flip-flop (197) dialogs.
// Each keeps the comment token of the list it was given as the last token of its result.
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

#include <cstdlib>

namespace q3v::panel {

namespace {

// The list without its comment token, and the token.
std::vector<std::string> WithoutComment(const std::vector<std::string>& list) {
    // Works on a copy, because OnOK still hands the complete req_.tokens to KeepComment after the
    // shortened list has been changed.
    std::vector<std::string> out = list;
    if (!CommentTokenOf(out).empty()) out.pop_back();
    return out;
}

// The token list is a tag, a mode letter, then the count values. OnInitDialog peels the first two
// off and shows the rest; OnOK takes the values from the edits and puts the two back in front.
class CCounterSettingDlg : public CValueListDialog {
public:
    CCounterSettingDlg() : CValueListDialog(198) {}

private:
    static constexpr int kMode = 1015;
    void OnInitDialog() override {
        std::vector<std::string> work = WithoutComment(req_.tokens);
        // The tag is dropped unread, since OnOK writes CNT in any case. The empty checks here and
        // below let a list of no or one token through.
        if (!work.empty()) work.erase(work.begin());
        int code = 0;
        if (!work.empty()) {
            // Any letter other than H or C gives 0, a code that no row carries.
            code = work[0] == "H" ? 1 : work[0] == "C" ? 2 : 0;
            work.erase(work.begin());
        }
        Add(kMode, CtlKind::combo).items = {{Text(185), 1, {}}, {Text(192), 2, {}}};
        SelectData(kMode, code);
        // The 5 fits the five digits of 32767, the upper limit that ValuesOk and StoredValues are
        // given.
        AddValueEdits({1042, 1012, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028}, 5);
        ShowSorted(work);
        UpdateOkButton();
    }
    void UpdateOkButton() override {
        // Called on a line of its own so that it runs on every update; placed behind the && it
        // would be skipped while no mode is selected.
        bool values = ValuesOk(32767, 0);
        EnableOk(Get(kMode).selection >= 0 && values);
    }
    bool OnOK() override {
        int code = SelData(kMode);
        if (code != 1 && code != 2) return false;
        std::vector<std::string> list = StoredValues(32767, 0);
        // With mode 2 and stored values 10 and 20 the list becomes CNT, C, 10, 20.
        list.insert(list.begin(), {"CNT", code == 1 ? "H" : "C"});
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// Changes just the third token, the range code 9 or 15. The two tokens before it pass through as
// they were.
class CBinaryCounterDlg : public CPropertyDialogModel {
public:
    CBinaryCounterDlg() : CPropertyDialogModel(327) {}

private:
    static constexpr int kRange = 1014;
    void OnInitDialog() override {
        // The request can bring its own row names in "modes", separated by commas; Text(59459) is
        // the fallback when that member is empty.
        std::vector<std::string> names = SplitCommaList(req_.Member("modes").empty() ? Text(59459) : req_.Member("modes"));
        ControlState& list = Add(kRange, CtlKind::combo);
        const int codes[] = {9, 15};
        // Names and codes pair up by position: the first name stands for 9, the second for 15.
        // Further names are ignored, and a single name gives a single row.
        for (size_t i = 0; i < names.size() && i < 2; ++i) list.items.push_back({names[i], codes[i], {}});
        std::vector<std::string> work = WithoutComment(req_.tokens);
        if (work.size() > 2) SelectData(kRange, std::atoi(work[2].c_str()));
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(Get(kRange).selection >= 0); }
    bool OnOK() override {
        std::vector<std::string> list = WithoutComment(req_.tokens);
        std::string code = std::to_string(SelData(kRange));
        // The code is appended to a two-token list and replaces the last token of a three-token
        // list. Lists of other lengths are passed on without it.
        if (list.size() == 2) list.push_back(code);
        else if (list.size() == 3) list[2] = code;
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// Token 1 stores twice the bit count, as in L8R3 for 4 bits. Loading halves the number behind the
// L and saving doubles it, so both sides must change together.
class CCompareBitsDlg : public CPropertyDialogModel {
public:
    CCompareBitsDlg() : CPropertyDialogModel(292) {}

private:
    static constexpr int kBits = 1009;
    void OnInitDialog() override {
        Add(kBits, CtlKind::combo).items = {{"4bit", 4, {}}, {"8bit", 8, {}}};
        std::vector<std::string> work = WithoutComment(req_.tokens);
        const std::string& t = TokenOr(work, 1);
        size_t l = t.find('L');
        // atoi stops at the first character that is no digit: L16R3 reads as 16, and half of that
        // selects the 8bit row.
        if (l != std::string::npos) SelectData(kBits, std::atoi(t.c_str() + l + 1) / 2);
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(Get(kBits).selection >= 0); }
    bool OnOK() override {
        int bits = SelData(kBits);
        if (bits < 0) return false;
        std::vector<std::string> list = WithoutComment(req_.tokens);
        // Makes sure position 1 exists. For an empty list this leaves token 0 as an empty string.
        if (list.size() < 2) list.resize(2);
        list[1] = "L" + std::to_string(bits * 2) + "R3";
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// Handles two families of tags. RSFF, T_FF and D_FF stand alone in the token list, while RSFF2,
// TFF2, DFF2 and JKFF are followed by the initial state 1 or 0. The family is settled when the
// dialog opens, and OnOK writes a tag of the same family.
class CFlipflopSettingDlg : public CPropertyDialogModel {
public:
    CFlipflopSettingDlg() : CPropertyDialogModel(197) {}

private:
    static constexpr int kType = 1015, kZero = 1153, kOne = 1154, kInitLabel = 1155;
    bool old_ = false;
    // -1 means that no initial state is known, which keeps OK disabled. It is tracked apart from
    // the radios because old tags get their value from power_on without a radio being checked.
    int initial_ = -1;
    void OnInitDialog() override {
        const std::string& tag = TokenOr(req_.tokens, 0);
        auto has = [&](const char* s) { return tag.find(s) != std::string::npos; };
        // Substring tests, so RSFF and RSFF2 both give 1. The codes 1 to 4 also index kOld and
        // kNew in OnOK, less one.
        int kind = has("RSFF") ? 1 : has("T_FF") || has("TFF2") ? 2 : has("D_FF") || has("DFF2") ? 3 : has("JKFF") ? 4 : 0;
        ControlState& types = Add(kType, CtlKind::combo);
        // Rows are not in code order (1, 3, 2, 4), so selection goes by code and not by row index.
        // The JKFF row, code 4, has to stay last because pop_back removes it for old tags, which
        // have no such type.
        types.items = {{Text(189), 1, {}}, {Text(190), 3, {}}, {Text(191), 2, {}}, {Text(200), 4, {}}};
        Add(kInitLabel, CtlKind::label);
        Add(kZero, CtlKind::radio, {}, 0, 1);
        Add(kOne, CtlKind::radio, {}, 0, 1);
        std::string power_on = req_.Member("power_on");
        initial_ = power_on.empty() ? -1 : std::atoi(power_on.c_str());
        // Whole-tag comparison, unlike the substring tests above: RSFF2 contains RSFF but must not
        // count as old.
        old_ = tag == "RSFF" || tag == "T_FF" || tag == "D_FF";
        if (old_) {
            Enable(kZero, false);
            Enable(kOne, false);
            types.items.pop_back();
        } else if (initial_ == 0) {
            Check(kZero, true);
        } else if (initial_ == 1) {
            Check(kOne, true);
        }
        SelectData(kType, kind);
        UpdateOkButton();
    }
    void OnChanged(int id) override {
        // Choosing a type resets the initial state to 0, even if 1 was set before. This also meets
        // the initial_ condition in UpdateOkButton.
        if (id == kType && SelData(kType) >= 1) {
            Check(kZero, true);
            initial_ = 0;
        } else if (id == kZero) {
            initial_ = 0;
        } else if (id == kOne) {
            initial_ = 1;
        }
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(Get(kType).selection >= 0 && initial_ != -1); }
    bool OnOK() override {
        static const char* kOld[] = {"RSFF", "T_FF", "D_FF"};
        static const char* kNew[] = {"RSFF2", "TFF2", "DFF2", "JKFF"};
        int code = SelData(kType);
        std::vector<std::string> list;
        // Code 4 is refused for an old tag, since kOld has three entries.
        if (old_ && code >= 1 && code <= 3) list = {kOld[code - 1]};
        else if (!old_ && code >= 1 && code <= 4) list = {kNew[code - 1], initial_ > 0 ? "1" : "0"};
        else return false;
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        // Written for both families; for old tags this member is the one place where the initial
        // state is returned.
        req_.members["power_on"] = std::to_string(initial_);
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateLogicDialog(int id) {
    switch (id) {
    case 198: return std::make_unique<CCounterSettingDlg>();
    case 327: return std::make_unique<CBinaryCounterDlg>();
    case 292: return std::make_unique<CCompareBitsDlg>();
    case 197: return std::make_unique<CFlipflopSettingDlg>();
    }
    // An id without a case gives null instead of a dialog.
    return nullptr;
}

} // namespace q3v::panel
