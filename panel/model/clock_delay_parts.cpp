/*
 * Simulates two timed parts and converts their times between token and dialog text. Property text
 * or the time dialog fills the tokens, and Simulate turns them into pending switch times in
 * off_time_ and on_time_, where 0 means nothing is pending. A run has to begin with a call at t ==
 * 0, which clears the connectors and the pending times. Later calls pass the current time, and the
 * result is 1 when an output differs from its value on entry.
 */
#include "panel/model/clock_delay_parts.h"

#include "panel/model/part_support.h"
#include "panel/model/strings.h"
#include "panel/model/time_token.h"

#include <cstdio>

namespace q3v::panel {

namespace {

constexpr int kTimeDialog = 199;

// Two digits of a dialog result at `at`; a missing or foreign character counts 0.
int two_digits(const std::string& text, size_t at) {
    int v = 0;
    // A missing digit still shifts the one before it, so the text "7" read at 0 gives 70, not 7.
    for (size_t i = at; i < at + 2; ++i)
        v = v * 10 + (i < text.size() && text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0);
    return v;
}

// Runs the time dialog on token `index` of the part; true when the token was set.
bool edit_time(CPanelPart& part, size_t index, bool clock) {
    DialogRequest request = OpenDialogRequest(kTimeDialog, part, std::string());
    if (index < part.tokens.size()) request.members["time"] = TimeDialogText(part.tokens[index]);
    if (clock) request.members["min_hundredths"] = "1";
    if (!RunDialogRequest(request)) return false;
    // Grow before writing: tokens[index], and tokens[1] for the clock, may lie past the end.
    // Nothing in the part changes before this point, so a cancelled dialog leaves it as it was.
    if (part.tokens.size() <= index) part.tokens.resize(index + 1);
    // A clock read without its layout token keeps the layout it showed, so that the line
    // written for it names the layout before the time.
    if (clock && part.tokens[1].empty()) part.tokens[1] = part.layout;
    part.tokens[index] = TimeTokenFromDialog(request.Member("time"), clock);
    part.UpdateCaption();
    return true;
}

} // namespace

std::string TimeDialogText(const std::string& token) {
    size_t point = token.find('.');
    int s = 0, m = 0;
    if (point == std::string::npos || point < 1) {
        s = LeadingValue(token);
    } else {
        s = LeadingValue(token.substr(0, point));
        // The added zeros make a short fraction count by its place: "1.5" gives "5000", of which
        // "50" is read, so m is 500 and the text "000001.500". Digits after the second are
        // dropped.
        std::string f = token.substr(point + 1) + "000";
        m = 10 * LeadingValue(f.substr(0, 2));
    }
    if (s < 0) s = 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d.%03d", s / 3600, s % 3600 / 60, s % 60, m);
    return buf;
}

std::string TimeTokenFromDialog(const std::string& result, bool clock) {
    int h = two_digits(result, 0), mi = two_digits(result, 2), se = two_digits(result, 4);
    int c = two_digits(result, 7);
    // For the clock, "000730.47" becomes 450 seconds and 45 hundredths, while "000430.47" keeps
    // its 47.
    if (!clock || (h == 0 && mi >= 5 && mi <= 19)) c -= c % 5;
    return FormatTimeToken(h * 3600 + mi * 60 + se, c);
}

// ---- clock ----

CClockPart::CClockPart(const std::string&) {
    area = kAreaProcess;
    bitmap_id = 323;
    layout = "R1";
    required_tokens = 3;
    labels_from_tokens = 0;
    comment_label = 0;
}

int CClockPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    layout = tokens.size() < 2 ? "R1" : tokens[1];
    row_span_ = RowsFromLayout(layout);
    return result;
}

void CClockPart::UpdateCaption() {
    caption = palette_name + " : ";
    if (tokens.size() >= 3) caption += CaptionItem(kStrCaptionTime, tokens[2]);
}

int CClockPart::EditProperties() { return edit_time(*this, 2, true) ? 1 : 0; }

int CClockPart::Simulate(int t) {
    uint8_t before[3] = {R(0), R(1), R(2)};
    if (tokens.size() < 3) return 0;
    if (t == 0) {
        U() = 0;
        for (int r = 0; r < kSideRows; ++r) L(r) = R(r) = 0;
        // The clock reads its token only at the start, so a time edited during a run waits for the
        // next one. A period of 0 schedules nothing and the output stays 0.
        period_ = ReadTimeToken(tokens[2]);
        off_time_ = 0;
        on_time_ = period_;
    }
    // Each change is scheduled from the call that made the previous one.
    if (off_time_ > 0 && t >= off_time_) {
        R(0) = 0;
        off_time_ = 0;
        // Counted from t, not from the planned moment: a change due at 50 but made by a call at 57
        // puts the next one a period after 57.
        on_time_ = TimeAfter(t, period_);
    } else if (on_time_ > 0 && t >= on_time_) {
        R(0) = 1;
        on_time_ = 0;
        off_time_ = TimeAfter(t, period_);
    }
    return before[0] != R(0) || before[1] != R(1) || before[2] != R(2) ? 1 : 0;
}

// ---- delay ----

CDelayPart::CDelayPart(const std::string& text) {
    area = kAreaProcess;
    bitmap_id = 278;
    layout = "LR";
    required_tokens = 2;
    fixed_tokens = 2;
    labels_from_tokens = 0;
    comment_label = 0;
    if (!text.empty()) SetPropertyText(text);
}

std::string CDelayPart::GetRightLabel(int) const { return {}; }

void CDelayPart::UpdateCaption() {
    caption = palette_name + " : ";
    if (tokens.size() >= 2) caption += CaptionItem(kStrCaptionTime, tokens[1]);
}

int CDelayPart::EditProperties() { return edit_time(*this, 1, false) ? 1 : 0; }

int CDelayPart::Simulate(int t) {
    std::array<uint8_t, kSideRows> before{};
    for (int r = 0; r < kSideRows; ++r) before[static_cast<size_t>(r)] = R(r);
    if (t == 0) {
        U() = 0;
        for (int r = 0; r < kSideRows; ++r) L(r) = R(r) = 0;
        last_input_ = off_time_ = on_time_ = 0;
    }
    // Read on every call, so an edited time applies from the next edge on, while a pending change
    // keeps its old time. Without a time token the delay is 0.
    int d = tokens.size() < 2 ? 0 : ReadTimeToken(tokens[1]);
    if (L(0) != last_input_) {
        // A later edge of the same direction replaces the pending time.
        (L(0) == 0 ? off_time_ : on_time_) = TimeAfter(t, d);
        last_input_ = L(0);
    }
    // Both times can be pending together. With a delay of 50, an input that is 1 from 100 to 110
    // sets on_time_ to 150 and off_time_ to 160, so a pulse shorter than the delay still comes
    // through.
    if (off_time_ > 0 && t >= off_time_) {
        R(0) = 0;
        off_time_ = 0;
    } else if (on_time_ > 0 && t >= on_time_) {
        R(0) = 1;
        on_time_ = 0;
    }
    for (int r = 0; r < kSideRows; ++r)
        if (before[static_cast<size_t>(r)] != R(r)) return 1;
    return 0;
}

} // namespace q3v::panel
