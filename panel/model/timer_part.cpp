/*
 * Runs a timer as a small state machine over the clock. The base class splits the text into
 * tokens; token 1 is the kind letter and token 2 the time, and the caption, label and simulation
 * are read from them. Simulate turns the time into an absolute clock value, which the branch of
 * the kind keeps in start_time or end_time for later steps. Clock 0 resets that state and starts a
 * new run.
 */
#include "panel/model/timer_part.h"

#include "panel/model/part_support.h"
#include "panel/model/strings.h"
#include "panel/model/time_token.h"

#include <string_view>

namespace q3v::panel {

namespace {

constexpr int kTimerDialog = 200;

struct KindRow {
    char letter;
    std::string_view word;
};
constexpr KindRow kKinds[] = {{'H', "Hold"}, {'T', "Toggle"}, {'N', "OneShot"}, {'R', "OneShot Retriggerble"}};

std::string_view word_of(char letter) {
    for (const KindRow& k : kKinds)
        if (k.letter == letter) return k.word;
    return {};
}

// ReadTimeToken gives 0 for "0" as well as for "abc"; a digit tells the valid zero time from text
// that is no time.
bool has_digit(const std::string& s) {
    for (char c : s)
        if (c >= '0' && c <= '9') return true;
    return false;
}

} // namespace

CTimerPart::CTimerPart(const std::string& text) {
    bitmap_id = 278;
    layout = "LR";
    tokens = {"TIM"};
    required_tokens = 3;
    area = kAreaProcess;
    SetPropertyText(text);
}

char CTimerPart::kind() const {
    if (tokens.size() < 2 || tokens[1].size() != 1) return 0;
    return word_of(tokens[1][0]).empty() ? 0 : tokens[1][0];
}

int CTimerPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    // A kind letter or a time that is none cannot be simulated or built.
    bad_setting = (tokens.size() >= 2 && !IsCommentToken(tokens[1]) && !kind()) ||
                  (tokens.size() >= 3 && !IsCommentToken(tokens[2]) && !has_digit(tokens[2]));
    return 1;
}

std::string CTimerPart::GetLeftLabel(int) const { return tokens.size() >= 2 ? tokens[1] : std::string(); }

std::string CTimerPart::GetRightLabel(int) const { return {}; }

int CTimerPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kTimerDialog, *this, std::string());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    UpdateCaption();
    return 1;
}

void CTimerPart::UpdateCaption() {
    caption = palette_name + " : ";
    if (char k = kind()) caption += CaptionItem(kStrCaptionType, std::string(word_of(k)));
    if (tokens.size() >= 3) caption += CaptionItem(kStrCaptionTime, tokens[2]);
}

int CTimerPart::Simulate(int time) {
    if (tokens.size() < 3) return 0;
    // Taken before the reset, so that a restart which drops a running output counts as a change.
    const RowOutputs before(*this);
    if (time == 0) {
        ClearRowSignals(*this);
        latch = end_time = start_time = 0;
    }
    const int d = TimeAfter(time, ReadTimeToken(tokens[2]));
    const bool in = L(0) == 1;
    switch (kind()) {
    case 'H':
        if (in) {
            if (start_time == 0) start_time = d;
            if (time >= start_time) R(0) = 1;
        } else {
            start_time = end_time = 0;
            R(0) = 0;
        }
        break;
    case 'T':
        if (!in) {
            start_time = end_time = 0;
            R(0) = 0;
        } else if (end_time == 0 && start_time == 0) {
            // While the input stays on, either start_time (next switch on) or end_time (next
            // switch off) is set. With "0.5" and the input on from clock 1, they run start 51, end
            // 101, start 151.
            start_time = d;
        } else if ((time < end_time || end_time <= 0) && start_time > 0 && time >= start_time) {
            end_time = d;
            start_time = 0;
            R(0) = 1;
        } else if (end_time > 0 && time >= end_time) {
            start_time = d;
            end_time = 0;
            R(0) = 0;
        }
        break;
    case 'N':
    case 'R':
        // 'N' starts only when the last pulse is over and the latch was released by a 0 input. 'R'
        // needs only the released latch, so it can extend a running pulse: inputs at 10 and 15
        // with 10 units move the end from 20 to 25.
        if (kind() == 'N' ? end_time == 0 && latch == 0 && in : latch == 0 && in) {
            if (kind() == 'N' || end_time == 0) R(0) = 1;
            latch = 1;
            end_time = d;
        } else if (!in && (kind() == 'R' || end_time == 0)) {
            latch = 0;
        }
        // The end clock itself still counts as on: a pulse from 20 with 10 units drops at 31, and
        // a time of 0 lasts one step.
        if (end_time < time) {
            end_time = 0;
            R(0) = 0;
        }
        break;
    default: break;
    }
    return before.Changed(*this);
}

} // namespace q3v::panel
