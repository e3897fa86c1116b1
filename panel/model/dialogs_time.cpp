// The timer dialog (200) and the time entry dialog (199) that it, the clock and the delay
// panels open.
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

#include <cstdio>
#include <cstdlib>

namespace q3v::panel {

namespace {

// The format may come from Text, so that text must take integers only, at most four, in the order
// hours, minutes, seconds, hundredths. Results over 127 characters are cut.
std::string Printf(const std::string& format, int a, int b, int c, int d) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format.c_str(), a, b, c, d);
    return buf;
}

int DigitsValue(const std::string& text, size_t from, size_t count) {
    // A start past the end gives 0, where substr would throw. A count of npos reads to the end of
    // the text.
    return from < text.size() ? std::atoi(text.substr(from, count).c_str()) : 0;
}

// Whole seconds and milliseconds of a "seconds.fraction" text.
void SplitSeconds(const std::string& text, int& seconds, int& millis) {
    size_t dot = text.find('.');
    // Text without a dot is read as whole seconds. A leading dot takes the same path, so ".5"
    // gives 0 seconds and 0 milliseconds.
    if (dot == std::string::npos || dot == 0) {
        seconds = std::atoi(text.c_str());
        millis = 0;
        return;
    }
    seconds = std::atoi(text.substr(0, dot).c_str());
    // The zeros turn any fraction into thousandths: "1.5" gives 500 and "1.05" gives 50. Digits
    // after the third are dropped.
    std::string frac = text.substr(dot + 1) + "000";
    millis = std::atoi(frac.substr(0, 3).c_str());
}

// Keeps the time as seconds text while it is open. The set button sends it to dialog 199 in packed
// form, and an accepted answer is turned back into seconds. The request changes only in OnOK.
class CTimerSettingDlg : public CPropertyDialogModel {
public:
    CTimerSettingDlg() : CPropertyDialogModel(200) {}

private:
    static constexpr int kType = 1015, kDisplay = 1032, kSet = 1033;
    // Seconds text such as "12.50", without the S of the token. Empty means no time is set, which
    // keeps OK disabled.
    std::string time_;
    void OnInitDialog() override {
        std::vector<std::string> t = req_.tokens;
        if (!CommentTokenOf(t).empty()) t.pop_back();
        int kind = 0;
        if (t.size() >= 2) {
            // Tag and letter are read as a pair: H and T count only behind TIM, N and R only
            // behind TIM1. The resulting codes 1 to 4 index kTags and kLetters in OnOK, less one.
            if (t[0] == "TIM") kind = t[1] == "H" ? 1 : t[1] == "T" ? 2 : 0;
            else if (t[0] == "TIM1") kind = t[1] == "N" ? 3 : t[1] == "R" ? 4 : 0;
        }
        if (t.size() > 2) {
            time_ = t[2];
            if (!time_.empty() && time_.back() == 'S') time_.pop_back();
        }
        Add(kType, CtlKind::combo).items = {{Text(185), 1, {}}, {Text(188), 2, {}}, {Text(186), 3, {}}, {Text(187), 4, {}}};
        SelectData(kType, kind);
        Add(kDisplay, CtlKind::label);
        Add(kSet, CtlKind::button);
        ShowTime();
        UpdateOkButton();
    }
    void ShowTime() {
        if (time_.empty()) return;
        int s = 0, ms = 0;
        SplitSeconds(time_, s, ms);
        // 3725.50 seconds is passed as 1, 2, 5 and 50.
        Ctl(kDisplay).text = Printf(Text(204), s / 3600, s % 3600 / 60, s % 60, ms / 10);
    }
    void OnChanged(int id) override {
        if (id == kSet) RunTimeDialog();
        UpdateOkButton();
    }
    void RunTimeDialog() {
        // An empty time_ splits into zeros, so the entry dialog then starts at 0.
        int s = 0, ms = 0;
        SplitSeconds(time_, s, ms);
        DialogRequest r;
        r.id = 199;
        // Two digits for each field and no separators but the dot: 3725.50 seconds is sent as
        // "010205.50".
        r.members = {{"time", Printf("%02d%02d%02d.%02d", s / 3600, s % 3600 / 60, s % 60, ms / 10)},
                     {"min_hundredths", "5"}};
        PropertyDialogRunner* runner = GetPropertyDialogRunner();
        // Only a result of 1 takes over the new time. Without a runner, or with another result,
        // time_ keeps its old value.
        if (!runner || runner->RunDialog(r) != 1) return;
        const std::string& out = r.Member("time");
        // The offsets rely on the packed form: hours at 0, minutes at 2, seconds at 4, the dot at
        // 6 and hundredths from 7.
        int total = DigitsValue(out, 0, 2) * 3600 + DigitsValue(out, 2, 2) * 60 + DigitsValue(out, 4, 2);
        // Integer division rounds down to a multiple of 5, so 37 becomes 35.
        int hundredths = DigitsValue(out, 7, std::string::npos) / 5 * 5;
        char buf[32];
        // The hundredths need their leading zero: 5 written as ".5" would be read by SplitSeconds
        // as 500 milliseconds.
        std::snprintf(buf, sizeof buf, "%d.%02d", total, hundredths);
        time_ = buf;
        ShowTime();
    }
    void UpdateOkButton() override { EnableOk(Get(kType).selection >= 0 && !time_.empty()); }
    bool OnOK() override {
        static const char* kTags[] = {"TIM", "TIM", "TIM1", "TIM1"};
        static const char* kLetters[] = {"H", "T", "N", "R"};
        int code = SelData(kType);
        if (code < 1 || code > 4) return false;
        std::vector<std::string> list = {kTags[code - 1], kLetters[code - 1], time_ + "S"};
        KeepComment(list, req_.tokens);
        req_.tokens = list;
        return true;
    }
};

// Takes the packed time from the "time" member, edits it in four fields and writes it back to the
// same member in the same form. The tokens are not used.
class CTimeSettingDlg : public CPropertyDialogModel {
public:
    CTimeSettingDlg() : CPropertyDialogModel(199) {}

private:
    static constexpr int kLabel = 1161, kNote = 1156, kHours = 1028, kMinutes = 1029, kSeconds = 1030, kHundredths = 1031;
    // Smallest number of hundredths accepted when hours, minutes and seconds are all 0. A value of
    // 1 also selects another label and the full note.
    int min_ = 5;
    void OnInitDialog() override {
        std::string m = req_.Member("min_hundredths");
        if (!m.empty()) min_ = std::atoi(m.c_str());
        const std::string& time = req_.Member("time");
        size_t dot = time.find('.');
        std::string h = "0", mi = "0", s = "0", hu = "00";
        // Digits are needed on both sides of the dot; otherwise the fields keep their zeros.
        if (dot != std::string::npos && dot != 0 && dot + 1 != time.size()) {
            // The whole part is read as one decimal number and split by place: "010205" reads as
            // 10205 and gives 1, 2 and 5.
            int n = std::atoi(time.substr(0, dot).c_str());
            h = std::to_string(n / 10000);
            mi = std::to_string(n % 10000 / 100);
            s = std::to_string(n % 100);
            char buf[16];
            std::snprintf(buf, sizeof buf, "%02d", std::atoi((time.substr(dot + 1) + "000").substr(0, 3).c_str()) / 10);
            hu = buf;
        }
        Add(kLabel, CtlKind::label, Text(min_ == 1 ? 59458 : 1161));
        std::string note = Text(1156);
        // Except for a minimum of 1, the first line of the note is left out, provided there is a
        // second one.
        if (min_ != 1 && note.find('\n') != std::string::npos) note = note.substr(note.find('\n') + 1);
        Add(kNote, CtlKind::label, note);
        Add(kHours, CtlKind::edit, h, 1);
        Add(kMinutes, CtlKind::edit, mi, 2);
        Add(kSeconds, CtlKind::edit, s, 2);
        Add(kHundredths, CtlKind::edit, hu, 2);
        UpdateOkButton();
    }
    int Value(int id) const { return std::atoi(Get(id).text.c_str()); }
    void UpdateOkButton() override {
        int h = Value(kHours), m = Value(kMinutes), s = Value(kSeconds);
        // From 20 minutes on, hundredths are set to 00 and locked. Lowering the time unlocks the
        // field but does not bring the old digits back.
        bool coarse = h > 0 || m >= 20;
        if (coarse) Ctl(kHundredths).text = "00";
        Enable(kHundredths, !coarse);
        bool ok = h < 9 && m < 60 && s < 60;
        // With a minimum of 5, 0:00:00.04 is refused, while 0:00:01.00 passes because the minimum
        // applies to hundredths alone.
        if (h == 0 && m == 0 && s == 0) ok = ok && Value(kHundredths) >= min_;
        EnableOk(ok);
    }
    void OnKillFocus(int id) override {
        if (id == kHundredths) {
            char buf[16];
            // A single digit counts as hundredths, not tenths: 5 becomes 05. Padding waits until
            // the field loses focus, so it does not disturb typing.
            std::snprintf(buf, sizeof buf, "%02d", Value(kHundredths));
            Ctl(kHundredths).text = buf;
        }
        UpdateOkButton();
    }
    bool OnOK() override {
        // 1, 2, 5 and 50 give "010205.50", the form whose offsets RunTimeDialog reads.
        req_.members["time"] = Printf("%02d%02d%02d.%02d", Value(kHours), Value(kMinutes), Value(kSeconds), Value(kHundredths));
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateTimeDialog(int id) {
    if (id == 200) return std::make_unique<CTimerSettingDlg>();
    if (id == 199) return std::make_unique<CTimeSettingDlg>();
    // Null for an id that is neither of the two.
    return nullptr;
}

} // namespace q3v::panel
