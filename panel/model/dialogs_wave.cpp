// The buzzer (188), PWM (189) and stepping-motor (250, 274) dialogs. Each keeps the comment
// token of the list it was given as the last token of its result.
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

#include <cstdio>
#include <cstdlib>

namespace q3v::panel {

namespace {

enum : int { kPort = 1013, kDrive = 1014, kSpeed = 1052 };

// The list is taken by value, so the caller's tokens keep their comment token for the later
// KeepComment.
std::vector<std::string> WithoutComment(std::vector<std::string> list) {
    if (!CommentTokenOf(list).empty()) list.pop_back();
    return list;
}

// The ids stored with the selected port row, or an empty string without a selection. For the motor
// dialog this is a list separated by commas, which its OnOK splits.
std::string SelectedIds(const CPropertyDialogModel& dlg) {
    const ControlState& c = dlg.Get(kPort);
    return c.selection >= 0 ? c.items[static_cast<size_t>(c.selection)].ids : std::string();
}

// The result is BUZZ, the port ids and one token for each checked frequency.
class CBuzzerSettingDlg : public CPropertyDialogModel {
public:
    CBuzzerSettingDlg() : CPropertyDialogModel(188) {}

private:
    struct Box {
        int id;
        // Kept as text because it is compared with the tokens and written to them unchanged.
        const char* hz;
    };
    // This order is also the order of the frequencies in the result.
    static constexpr Box kBoxes[] = {{1015, "2000"}, {1018, "1000"}, {1019, "500"}};
    void OnInitDialog() override {
        FixedName();
        ControlState& port = Add(kPort, CtlKind::combo);
        if (req_.ports) FillPortList(*this, port, OfferPlain(*req_.ports, CurrentPort(req_)), req_.ports, CurrentPort(req_));
        for (const Box& b : kBoxes) {
            Add(b.id, CtlKind::check);
            // Looks through all tokens, so a frequency is found wherever it stands, and tokens
            // that match no box are passed over.
            for (const std::string& t : req_.tokens)
                if (t == b.hz) Check(b.id, true);
        }
        UpdateOkButton();
    }
    void UpdateOkButton() override {
        bool any = false;
        for (const Box& b : kBoxes) any = any || Checked(b.id);
        EnableOk(Get(kPort).selection >= 0 && any);
    }
    bool OnOK() override {
        std::vector<std::string> list = {"BUZZ", SelectedIds(*this)};
        for (const Box& b : kBoxes)
            if (Checked(b.id)) list.push_back(b.hz);
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// Reads two layouts: PWM, frequency, values; or, for any other tag, a port token ahead of the
// frequency. It writes the second form, so PWM, 1000Hz, 50 comes back as PWMO, port, 1000Hz, 50.
class CPwmSettingDlg : public CValueListDialog {
public:
    CPwmSettingDlg() : CValueListDialog(189) {}

private:
    static constexpr int kFrequency = 1015, kRangeLabel = 1088;
    // These limits apply when no application services are set.
    int low_ = 10, high_ = 81920;
    void OnInitDialog() override {
        if (PanelAppServices* s = GetPanelAppServices()) {
            low_ = s->PwmLow();
            high_ = s->PwmHigh();
        }
        ControlState& port = Add(kPort, CtlKind::combo);
        if (req_.ports) FillPortList(*this, port, OfferPlain(*req_.ports, CurrentPort(req_)), req_.ports, CurrentPort(req_));
        std::vector<std::string> work = WithoutComment(req_.tokens);
        const std::string& tag = TokenOr(work, 0);
        std::string freq;
        // The number of tokens ahead of the values. The frequency is the last of them, at drop -
        // 1.
        size_t drop = tag == "PWM" ? 2 : 3;
        if ((tag == "PWM" && work.size() > 2) || (tag != "PWM" && work.size() > 3)) {
            const std::string& t = work[drop - 1];
            // "1000Hz" puts 1000 into the edit. Without "Hz" the edit stays empty, and OK stays
            // disabled until a frequency is typed.
            size_t hz = t.find("Hz");
            if (hz != std::string::npos) freq = t.substr(0, hz);
        }
        // This comes after the last use of tag, which may refer to a string inside work. min keeps
        // a short list from being erased past its end.
        work.erase(work.begin(), work.begin() + std::min(drop, work.size()));
        Add(kFrequency, CtlKind::edit, freq, 5);
        AddValueEdits({1042, 1012, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028}, 3);
        FixedName();
        ShowSorted(work);
        char buf[96];
        // The text has to take two integers, the low limit first.
        std::snprintf(buf, sizeof buf, Text(219).c_str(), low_, high_);
        Add(kRangeLabel, CtlKind::label, buf);
        UpdateOkButton();
    }
    void UpdateOkButton() override {
        const std::string& f = Get(kFrequency).text;
        int v = LeadingDecimal(f);
        // Runs on every update because it stands outside the && below, which would stop at a
        // missing port or frequency.
        bool values = ValuesOk(100, 0);
        EnableOk(Get(kPort).selection >= 0 && !f.empty() && v >= low_ && v <= high_ && values);
    }
    bool OnOK() override {
        std::vector<std::string> list = StoredValues(100, 0);
        list.insert(list.begin(), {"PWMO", SelectedIds(*this), Get(kFrequency).text + "Hz"});
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// Both choices are stored by code, not by text: SMOT, drive code, milliseconds per step. The shown
// "ms/Step" text can therefore change without affecting stored lists.
class CStepMotorDlg : public CPropertyDialogModel {
public:
    CStepMotorDlg() : CPropertyDialogModel(250) {}

private:
    void OnInitDialog() override {
        Add(kDrive, CtlKind::combo).items = {{Text(59453), 1, {}}, {Text(59454), 2, {}}};
        ControlState& speed = Add(kSpeed, CtlKind::combo);
        for (int ms : {10, 20, 30, 40, 50, 100}) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%3dms/Step", ms);
            speed.items.push_back({buf, ms, {}});
        }
        std::vector<std::string> t = WithoutComment(req_.tokens);
        // The size checks leave a combo untouched when its token is missing, as in a new list.
        if (t.size() > 1) SelectData(kDrive, std::atoi(t[1].c_str()));
        if (t.size() > 2) SelectData(kSpeed, std::atoi(t[2].c_str()));
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(Get(kDrive).selection >= 0 && Get(kSpeed).selection >= 0); }
    bool OnOK() override {
        if (Get(kDrive).selection < 0 || Get(kSpeed).selection < 0) return false;
        std::vector<std::string> list = {"SMOT", std::to_string(SelData(kDrive)), std::to_string(SelData(kSpeed))};
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// Reads two layouts. SMOTO has drive and speed at positions 1 and 2; any other tag is read with
// four ports in between, at 5 and 6. OnOK writes the longer form under SMOTOR.
class CStepMotorPortDlg : public CPropertyDialogModel {
public:
    CStepMotorPortDlg() : CPropertyDialogModel(274) {}

private:
    void OnInitDialog() override {
        std::vector<std::string> t = WithoutComment(req_.tokens);
        bool older = TokenOr(t, 0) == "SMOTO";
        const std::string& drive = TokenOr(t, older ? 1 : 5);
        const std::string& speed = TokenOr(t, older ? 2 : 6);
        std::string current;
        // The four ports are joined with commas, the same separator OnOK splits the ids by. With
        // any other number, current stays empty.
        if (req_.current_ports.size() == 4)
            for (size_t i = 0; i < 4; ++i) current += (i ? "," : "") + req_.current_ports[i];
        int selected = -1;
        ControlState& port = Add(kPort, CtlKind::combo);
        if (req_.ports) port.items = OfferMotorGroups(*req_.ports, current, selected);
        port.selection = selected;
        Add(kDrive, CtlKind::combo).items = {{Text(59453), 1, {}}, {Text(59455), 3, {}}, {Text(59454), 2, {}}};
        SelectData(kDrive, std::atoi(drive.c_str()));
        ControlState& list = Add(kSpeed, CtlKind::combo_edit, {}, 0);
        // Each entry is seven characters wide, right-aligned with one blank at the end. The lookup
        // below builds its text to the same width.
        for (const char* e : {"    20 ", "    50 ", "   100 ", "   200 ", "   500 ", "  1000 ", " 10000 ", " 30000 "})
            list.items.push_back({e, 0, {}});
        int stored = std::atoi(speed.c_str());
        // Speeds under 20 are not shown, which matches the lower limit in SpeedOk.
        if (stored > 19) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "     %d ", stored);
            std::string text = buf;
            // Cutting to the last seven characters aligns the number: 50 is first printed behind
            // five blanks, eight characters in all, and loses one of them to equal the list entry.
            text = text.substr(text.size() > 7 ? text.size() - 7 : 0);
            bool found = false;
            for (size_t i = 0; i < list.items.size() && !found; ++i)
                if (StartsWith(list.items[i].text, text)) {
                    list.selection = static_cast<int>(i);
                    found = true;
                }
            // A speed outside the list, such as 300, gets a row of its own, so list.selection is a
            // valid index below.
            if (!found) {
                list.items.push_back({text, 0, {}});
                list.selection = static_cast<int>(list.items.size()) - 1;
            }
            // Fills the edit part too, because SpeedOk and OnOK look at the text before the
            // selection.
            list.text = list.items[static_cast<size_t>(list.selection)].text;
        }
        UpdateOkButton();
    }
    bool SpeedOk() const {
        const ControlState& c = Get(kSpeed);
        // The row counts only when the text is empty; otherwise the text decides.
        if (c.text.empty()) return c.selection >= 0;
        int v = LeadingDecimal(c.text);
        return v >= 20 && v <= 30000;
    }
    void UpdateOkButton() override { EnableOk(Get(kPort).selection >= 0 && Get(kDrive).selection >= 0 && SpeedOk()); }
    bool OnOK() override {
        if (!SpeedOk() || Get(kPort).selection < 0) return false;
        std::vector<std::string> list = {"SMOTOR"};
        // Each id becomes a token of its own. With four ids the drive lands at position 5 and the
        // speed at 6, where OnInitDialog reads them.
        for (const std::string& id : SplitCommaList(SelectedIds(*this))) list.push_back(id);
        list.push_back(std::to_string(SelData(kDrive)));
        const ControlState& c = Get(kSpeed);
        // Trim takes off the alignment blanks: "    50 " is stored as 50.
        list.push_back(Trim(c.text.empty() ? SelText(kSpeed) : c.text));
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateWaveDialog(int id) {
    switch (id) {
    case 188: return std::make_unique<CBuzzerSettingDlg>();
    case 189: return std::make_unique<CPwmSettingDlg>();
    case 250: return std::make_unique<CStepMotorDlg>();
    case 274: return std::make_unique<CStepMotorPortDlg>();
    }
    // Null when the id has no case above.
    return nullptr;
}

} // namespace q3v::panel
