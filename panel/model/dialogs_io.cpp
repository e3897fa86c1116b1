// The switch (186), output (315) and pulse (254) dialogs: one port of the device-filtered
// list, an active level and a name; the switch adds chattering reduction and the pull-up.
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

namespace q3v::panel {

namespace {

enum : int {
    kPort = 1013, kLevel = 1006, kPullUp = 1139, kChatter = 1101, kTimeLabel = 1120, kTime = 1007,
    kMsLabel = 1163, kFiveSteps = 1053, kThreeSteps = 1054,
};

// Gives an empty string without services or without a port, which the callers' test for "1" treats
// as no pull-up.
std::string TargetPullUp(const std::string& port) {
    PanelAppServices* s = GetPanelAppServices();
    return s && !port.empty() ? s->TargetPorts().GetPullUp(port) : std::string();
}

// Level, port and name: what the three dialogs share.
class CPinDialog : public CPropertyDialogModel {
protected:
    using CPropertyDialogModel::CPropertyDialogModel;
    // Has to run before PinChosen, SelectedPort or PinList is used, as those read the controls
    // added here. Item data is the level's position in `levels`.
    void AddPinControls(size_t name_limit, const std::vector<std::string>& levels) {
        Add(kIdNameEdit, CtlKind::edit, {}, name_limit);
        ControlState& level = Add(kLevel, CtlKind::combo);
        for (size_t i = 0; i < levels.size(); ++i) level.items.push_back({levels[i], static_cast<int>(i), {}});
        // A list without a level token starts at "H".
        if (req_.tokens.size() < 2) SelectText(kLevel, "H");
        else SelectText(kLevel, req_.tokens[1]);
        ControlState& port = Add(kPort, CtlKind::combo);
        if (req_.ports)
            FillPortList(*this, port, OfferFiltered(*req_.ports, CurrentPort(req_), SharedPinRule::digital),
                         req_.ports, CurrentPort(req_));
    }
    // The index of the token after level and port.
    size_t FirstSetting() const {
        // With a current port, the tokens "DGIN", "H", "P1.0", "20" give 2 + 1 = 3, the index of
        // "20". Without one the port token is taken as absent and the result is 2.
        return (req_.tokens.size() >= 2 ? 2u : 1u) + (CurrentPort(req_).empty() ? 0u : 1u);
    }
    // Only the leading ";" that marks a comment token is removed; other text is shown unchanged.
    void SetName(const std::string& token) { Ctl(kIdNameEdit).text = StartsWith(token, ";") ? token.substr(1) : token; }
    bool PinChosen() const { return Get(kPort).selection >= 0 && Get(kLevel).selection >= 0; }
    std::string SelectedPort() const {
        const ControlState& c = Get(kPort);
        return c.selection >= 0 ? c.items[static_cast<size_t>(c.selection)].ids : std::string();
    }
    // Tag, level and port; the name is added by the caller.
    std::vector<std::string> PinList(const char* tag) const { return {tag, SelText(kLevel), SelectedPort()}; }
    // Must be the last addition to the list, since the readers expect the name after the settings.
    void WriteName(std::vector<std::string>& list) {
        AppendName(list);
        req_.name = Get(kIdNameEdit).text;
    }
};

// Its list is tag, level, port, chattering time, an optional "PU1" and the name. The two optional
// parts are told apart by their content, so OnInitDialog walks the list with a running index.
class CSwitchSettingDlg : public CPinDialog {
public:
    CSwitchSettingDlg() : CPinDialog(186) {}

private:
    // Mirrors the pull-up check box. OnOK reads this field and not the box, so both must change
    // together.
    int pull_up_ = 0;

    void OnInitDialog() override {
        AddPinControls(100, {"H", "L"});
        Add(kPullUp, CtlKind::check);
        Add(kChatter, CtlKind::check);
        Add(kTimeLabel, CtlKind::label);
        Add(kTime, CtlKind::combo);
        for (int t = 10; t <= 100; t += 10) Ctl(kTime).items.push_back({std::to_string(t), t, {}});
        Add(kMsLabel, CtlKind::label);
        const auto& t = req_.tokens;
        size_t n = FirstSetting();
        Enable(kTime, false);
        // A token starting with ";" is already the name; the index then stays put for the steps
        // below.
        if (n < t.size() && !StartsWith(t[n], ";")) {
            int v = LeadingDecimal(t[n]);
            if (v == 0) {
                // A time of 0 stands for no chattering reduction, matching the "0" that OnOK
                // writes when the box is clear.
                Check(kChatter, false);
            } else if (v >= 1 && v <= 100) {
                Enable(kTime, true);
                SelectText(kTime, t[n]);
                Check(kChatter, true);
            } else {
                Enable(kTime, true);
            }
            ++n;
        }
        bool skip_name = false;
        // "PU1" is looked for only if the current port reports pull-up "1" and the tag is "DGIN".
        if (TargetPullUp(CurrentPort(req_)) != "1" || TokenOr(t, 0) != "DGIN") {
            Enable(kPullUp, false);
        } else if (n < t.size() && t[n] == "PU1") {
            pull_up_ = 1;
            ++n;
            skip_name = n > t.size();
        }
        if (!skip_name && n < t.size()) SetName(t[n]);
        Check(kPullUp, pull_up_ != 0);
        // Hides the controls only; a time read from the list stays in them and is written back.
        if (req_.Member("chattering") == "0")
            for (int id : {kTime, kChatter, kTimeLabel, kMsLabel}) Ctl(id).visible = false;
        UpdateOkButton();
    }
    void OnChanged(int id) override {
        if (id == kChatter) Enable(kTime, Checked(kChatter));
        if (id == kPullUp) pull_up_ = Checked(kPullUp) ? 1 : 0;
        UpdateOkButton();
        if (id == kPort) {
            // Moving to a port without pull-up clears the box and the field, so OnOK cannot write
            // "PU1" for it.
            bool pu = TargetPullUp(SelectedPort()) == "1";
            Enable(kPullUp, pu);
            if (!pu) {
                Check(kPullUp, false);
                pull_up_ = 0;
            }
        }
    }
    // A time is required only while chattering reduction is checked.
    void UpdateOkButton() override { EnableOk(PinChosen() && (!Checked(kChatter) || Get(kTime).selection >= 0)); }
    bool OnOK() override {
        std::vector<std::string> list = PinList("DGIN");
        // The time token is written even when unused, so that what follows keeps its place. Level
        // H, port P1.0, time 20 and pull-up give "DGIN", "H", "P1.0", "20", "PU1", then the name.
        list.push_back(Checked(kChatter) && Get(kTime).selection >= 0 ? SelText(kTime) : "0");
        if (pull_up_) list.push_back("PU1");
        WriteName(list);
        req_.tokens = list;
        return true;
    }
};

// The plain case of the pin dialog: the list is tag, level, port and name, with no settings
// between.
class COutputSettingDlg : public CPinDialog {
public:
    COutputSettingDlg() : CPinDialog(315) {}

private:
    void OnInitDialog() override {
        AddPinControls(0, {"H", "L"});
        size_t n = FirstSetting();
        if (n < req_.tokens.size()) SetName(req_.tokens[n]);
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(PinChosen()); }
    bool OnOK() override {
        std::vector<std::string> list = PinList("DGO");
        WriteName(list);
        req_.tokens = list;
        return true;
    }
};

class CPulseSettingDlg : public CPinDialog {
public:
    CPulseSettingDlg() : CPinDialog(254) {}

private:
    void OnInitDialog() override {
        // "H" is the only level on offer.
        AddPinControls(0, {"H"});
        const auto& t = req_.tokens;
        bool named = !CommentTokenOf(t).empty();
        if (named) SetName(t.back());
        // Tag, level, port and name take four places, or three without a name. Seven tokens with a
        // name give 7 - 4 = 3 steps, and so do six without one: 6 - 4 + 1. The cast comes before
        // the subtraction, so a short list gives a negative count instead of wrapping around.
        int steps = static_cast<int>(t.size()) - 4 + (named ? 0 : 1);
        Add(kFiveSteps, CtlKind::radio, {}, 0, 1).checked = steps == 5;
        Add(kThreeSteps, CtlKind::radio, {}, 0, 1).checked = steps == 3;
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(PinChosen() && (Checked(kFiveSteps) || Checked(kThreeSteps))); }
    bool OnOK() override {
        // Repeats the OK condition, so that no list without steps is written.
        if (!Checked(kFiveSteps) && !Checked(kThreeSteps)) return false;
        std::vector<std::string> list = PinList("PULS");
        // The number of tokens written here is what OnInitDialog later counts to choose the radio
        // button.
        if (Checked(kFiveSteps)) list.insert(list.end(), {"100", "75", "50", "25", "0"});
        else list.insert(list.end(), {"100", "50", "0"});
        WriteName(list);
        req_.tokens = list;
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateIoDialog(int id) {
    switch (id) {
    case 186: return std::make_unique<CSwitchSettingDlg>();
    case 315: return std::make_unique<COutputSettingDlg>();
    case 254: return std::make_unique<CPulseSettingDlg>();
    }
    // An id of another family gives null.
    return nullptr;
}

} // namespace q3v::panel
