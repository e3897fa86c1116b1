// The analog compare (187) and UART receive (253) dialogs: compare mode with up to ten
// values 0-255, or bit mode with 1-8 bits.
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

namespace q3v::panel {

namespace {

enum : int { kPort = 1005, kCompare = 1007, kBit = 1008, kBits = 1009, kInRange = 1051 };
// Ten ids, which sets the most values a compare list can show. Both dialogs build their edits from
// this list.
const std::vector<int> kValueIds = {1042, 1012, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023};

// Common part of both dialogs. A derived OnInitDialog calls AddModeControls first, because that
// fills work_, then adds the port combo, and last picks a mode from the tokens in work_.
// UpdateOkButton reads the port combo, so it has to be added before the first update.
class CReceiveDialog : public CValueListDialog {
protected:
    using CValueListDialog::CValueListDialog;
    // Name out of the working list, the mode radios, the bits list and the value edits.
    void AddModeControls(bool name_needs_three) {
        // A copy, so that the name can be taken off the end without touching the request.
        // Positions counted in work_ then hold no trailing name.
        work_ = req_.tokens;
        std::string name;
        // With the flag set, a list of two tokens or fewer is left whole and the name edit starts
        // empty.
        if ((!name_needs_three || work_.size() > 2) && !CommentTokenOf(work_).empty()) {
            // Leaves out the first character of the comment token, which is not part of the name.
            name = work_.back().substr(1);
            work_.pop_back();
        }
        Add(kIdNameEdit, CtlKind::edit, name, 100);
        Add(kCompare, CtlKind::radio, {}, 0, 1);
        Add(kBit, CtlKind::radio, {}, 0, 1);
        Add(kBits, CtlKind::combo).items = NumberItems(1, 8);
        AddValueEdits(kValueIds, 3);
    }
    void CompareMode(const std::vector<std::string>& values) {
        // The bits list and the value edits exclude each other: each mode enables its own input
        // and disables the other one. OnChanged repeats this rule when the user switches.
        Check(kCompare, true);
        Enable(kBits, false);
        EnableValues(true);
        ShowSorted(values);
    }
    void BitMode(const std::string& bits) {
        Check(kBit, true);
        Enable(kBits, true);
        EnableValues(false);
        SelectText(kBits, bits);
    }
    // For an unknown mode token. No radio gets checked, and UpdateOkButton keeps OK disabled until
    // the user picks one.
    void NoMode() {
        Enable(kBits, false);
        EnableValues(false);
    }
    void OnChanged(int id) override {
        if (id == kCompare) {
            Enable(kBits, false);
            EnableValues(true);
            Enable(kInRange, true);
        } else if (id == kBit) {
            Enable(kBits, true);
            EnableValues(false);
            Enable(kInRange, false);
        }
        UpdateOkButton();
    }
    void UpdateOkButton() override {
        bool ok = Get(kPort).selection >= 0;
        // ValuesOk stands left of the && so that it runs even when no port is selected.
        if (Checked(kCompare)) ok = ValuesOk(255, 0) && ok;
        else if (Checked(kBit)) ok = ok && Get(kBits).selection >= 0;
        else ok = false;
        EnableOk(ok);
    }
    std::string SelectedPort() const {
        const ControlState& c = Get(kPort);
        // Returns the ids of the selected row, not the text shown in the list, and an empty string
        // when nothing is selected.
        return c.selection >= 0 ? c.items[static_cast<size_t>(c.selection)].ids : std::string();
    }
    std::vector<std::string> work_;
};

// Token layout: ANI, mode, port ids, then the values or the bit count. C and CW are both compare
// modes and differ in the in-range box; B is bit mode.
class CAnalogSettingDlg : public CReceiveDialog {
public:
    CAnalogSettingDlg() : CReceiveDialog(187) {}

private:
    void OnInitDialog() override {
        AddModeControls(false);
        ControlState& port = Add(kPort, CtlKind::combo);
        if (req_.ports)
            FillPortList(*this, port, OfferFiltered(*req_.ports, CurrentPort(req_), SharedPinRule::analog),
                         req_.ports, CurrentPort(req_));
        Add(kInRange, CtlKind::check);
        // Token 3 is the first value or the bit count, so a list of three tokens or fewer selects
        // no mode.
        if (work_.size() > 3) {
            const std::string& mode = work_[1];
            if (mode == "C" || mode == "CW") {
                // ANI, CW, port, 10, 20 shows the values 10 and 20 and checks the in-range box.
                CompareMode(std::vector<std::string>(work_.begin() + 3, work_.end()));
                Check(kInRange, mode == "CW");
            } else {
                if (mode == "B") BitMode(work_[3]);
                else NoMode();
                // The box has a meaning in compare mode only, since OnOK reads it just there.
                Enable(kInRange, false);
            }
        }
        UpdateOkButton();
    }
    bool OnOK() override {
        std::vector<std::string> list;
        std::string mode;
        if (Checked(kCompare)) {
            list = StoredValues(255, 0);
            mode = Checked(kInRange) ? "CW" : "C";
        } else if (Checked(kBit)) {
            list = {SelText(kBits)};
            mode = "B";
        } else {
            return false;
        }
        // The three fixed tokens go in front of what the mode supplied: 8 bits give ANI, B, port,
        // 8. The name is appended afterwards so that it ends up last, where AddModeControls looks
        // for it.
        list.insert(list.begin(), {"ANI", mode, SelectedPort()});
        AppendName(list);
        req_.name = Get(kIdNameEdit).text;
        req_.tokens = list;
        return true;
    }
};

// The first five tokens are carried over as they are. The mode sits at position 5, and the values
// or the bit count start at 6.
class CUartReceiveDlg : public CReceiveDialog {
public:
    CUartReceiveDlg() : CReceiveDialog(253) {}

private:
    void OnInitDialog() override {
        AddModeControls(true);
        ControlState& port = Add(kPort, CtlKind::combo);
        if (req_.ports) FillPortList(*this, port, OfferPlain(*req_.ports, CurrentPort(req_)), req_.ports, CurrentPort(req_));
        if (work_.size() > 6) {
            const std::string& mode = work_[5];
            // CW is accepted when reading and treated as C; OnOK writes C for either.
            if (mode == "C" || mode == "CW") CompareMode(std::vector<std::string>(work_.begin() + 6, work_.end()));
            else if (mode == "B") BitMode(work_[6]);
            else NoMode();
        }
        UpdateOkButton();
    }
    bool OnOK() override {
        // min keeps the end iterator inside a list of fewer than five tokens.
        std::vector<std::string> list(work_.begin(), work_.begin() + std::min<size_t>(5, work_.size()));
        if (Checked(kCompare)) {
            list.push_back("C");
            for (const std::string& v : StoredValues(255, 0)) list.push_back(v);
        } else if (Checked(kBit)) {
            list.insert(list.end(), {"B", SelText(kBits)});
        } else {
            // No mode chosen: the partly built list is dropped and req_ stays unchanged.
            return false;
        }
        AppendName(list);
        req_.name = Get(kIdNameEdit).text;
        req_.tokens = list;
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateReceiveDialog(int id) {
    if (id == 187) return std::make_unique<CAnalogSettingDlg>();
    if (id == 253) return std::make_unique<CUartReceiveDlg>();
    // Null tells the caller that the id belongs to neither dialog.
    return nullptr;
}

} // namespace q3v::panel
