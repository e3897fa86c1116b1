/*
 * Runs one flip-flop cell whose kind is the tag in token 0, looked up in a table that supplies
 * layout, labels and title. Loading a list or accepting the dialog first sets how many tokens the
 * kind needs and later applies the table row. Simulate clears the state at time 0, picks a run
 * function by tag and reports whether an R output changed. The run functions carry counters and
 * latches from one call to the next, so the calls have to come in time order.
 */
#include "panel/model/flipflop_part.h"

#include "panel/model/part_support.h"
#include "panel/model/strings.h"

#include <string_view>

namespace q3v::panel {

namespace {

struct FlipFlopType {
    std::string_view tag;
    const char* layout;
    std::vector<const char*> left; // left labels (the old kinds get theirs with the images)
    const char* title;             // image title
    const char* old_label;         // left label of an old kind's image, else null
};

const FlipFlopType kTypes[] = {
    {"RSFF", "ULR", {}, "  R", "RSFF"},
    {"D_FF", "ULR", {}, "  C", "D-FF"},
    {"T_FF", "ULR", {}, "  R", "T-FF"},
    {"RSFF2", "L2R2", {"S", "R"}, "", nullptr},
    {"DFF2", "L2R2", {"D", "CK"}, "", nullptr},
    {"TFF2", "UL1R2", {"T"}, "  R", nullptr},
    {"JKFF", "L3R2", {"J", "CK", "K"}, "", nullptr},
    {"FF", "ULR", {}, "", nullptr},
};

// The match is exact, so RSFF does not find RSFF2. An empty list or an unknown tag gives null,
// which callers have to test.
const FlipFlopType* find_type(const std::vector<std::string>& tokens) {
    if (tokens.empty()) return nullptr;
    for (const FlipFlopType& t : kTypes)
        if (t.tag == tokens[0]) return &t;
    return nullptr;
}

bool is_old_kind(const std::vector<std::string>& tokens) {
    const FlipFlopType* t = find_type(tokens);
    return t && t->old_label;
}

// Caption type names; the first contained tag wins.
struct CaptionType {
    std::string_view part;
    int string_id;
};
// Matching is by substring, so RSFF also serves RSFF2, while DFF2 and TFF2 need their own rows
// because they lack the underscore.
constexpr CaptionType kCaptionTypes[] = {
    {"RSFF", kStrTypeRsff}, {"D_FF", kStrTypeDff}, {"T_FF", kStrTypeTff},
    {"DFF2", kStrTypeDff},  {"TFF2", kStrTypeTff}, {"JKFF", kStrTypeJkff},
};

// Consecutive set or reset calls beyond two change nothing more; the count stays small.
constexpr int kRepeatBound = 2;

} // namespace

CFlipFlopPart::CFlipFlopPart(const std::string& text) {
    area = kAreaProcess;
    bitmap_id = 282;
    layout = "ULR";
    required_tokens = 2;
    labels_from_tokens = 0;
    comment_label = 0;
    tokens = {"FF"};
    if (!text.empty()) SetPropertyText(text);
}

// An old kind is complete with its tag alone; the others also need the power-on value in token 1.
void CFlipFlopPart::set_required() { required_tokens = is_old_kind(tokens) ? 1 : 2; }

// With only a tag in the list it stops early, so labels, title and power_on_ keep their values.
// Otherwise token 1 becomes the power-on value, and except for the old kinds it has to be exactly
// 0 or 1: a 2 sets bad_setting.
void CFlipFlopPart::configure_type() {
    bad_setting = 0;
    // The rows follow the layout also when a list without settings keeps a copied one.
    row_span_ = RowsFromLayout(layout);
    if (tokens.size() < 2) return;
    image_title.clear();
    SetLeftLabel(-1, {});
    if (const FlipFlopType* t = find_type(tokens)) {
        layout = t->layout;
        for (size_t i = 0; i < t->left.size(); ++i) SetLeftLabel(static_cast<int>(i), t->left[i]);
        image_title = t->title;
    }
    SetRightLabel(-1, {});
    SetRightLabel(0, "Q");
    SetRightLabel(1, "-Q");
    // Computed again because the table row may just have replaced the layout.
    row_span_ = RowsFromLayout(layout);
    power_on_ = LeadingValue(tokens[1]);
    // The power-on value of the two-output kinds is a bit.
    if (!is_old_kind(tokens) && CountWithoutComment(*this) >= 2 && tokens[1] != "0" && tokens[1] != "1") bad_setting = 1;
}

int CFlipFlopPart::SetPropertyText(const std::string& text) {
    int result = CPanelPart::SetPropertyText(text);
    set_required();
    configure_type();
    return result;
}

int CFlipFlopPart::BuildImages(ImageList& images) {
    // configure_type skips a list holding only a tag, which is a complete old kind, so its title
    // and label are set here before drawing.
    if (const FlipFlopType* t = find_type(tokens); t && t->old_label) {
        image_title = t->title;
        SetLeftLabel(0, t->old_label);
    }
    return CPanelPart::BuildImages(images);
}

void CFlipFlopPart::UpdateCaption() {
    caption = palette_name + " : ";
    std::string tag = TokenAt(*this, 0);
    if (tag == "FF") return;
    caption += "Type=";
    for (const CaptionType& c : kCaptionTypes)
        if (tag.find(c.part) != std::string::npos) {
            caption += PanelText(c.string_id);
            break;
        }
}

int CFlipFlopPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(197, *this, GetPortName());
    request.members["bitmap"] = std::to_string(bitmap_id);
    request.members["power_on"] = std::to_string(power_on_);
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    TakeCommentFromTokens(*this);
    if (!request.Member("bitmap").empty()) bitmap_id = LeadingValue(request.Member("bitmap"));
    // This value lasts only when the list has fewer than two tokens; otherwise configure_type
    // below reads token 1 over it.
    if (!request.Member("power_on").empty()) power_on_ = LeadingValue(request.Member("power_on"));
    // A kind changed in the dialog brings its own completeness rule (an old kind is its tag).
    set_required();
    UpdateCaption();
    configure_type();
    return 1;
}

void CFlipFlopPart::set_outputs(int q) {
    R(0) = q ? 1 : 0;
    R(1) = q ? 0 : 1;
}

// Only exactly 1 starts with Q set; the initial -1 starts with Q at 0 and -Q at 1.
void CFlipFlopPart::power_on_outputs() { set_outputs(power_on_ == 1); }

// With set held, call 1 moves repeat_ from 0 to 1, call 2 writes Q and moves it to 2, and later
// calls write nothing. A reset then drops 2 to 0 and on to -1, and clears Q one call later.
void CFlipFlopPart::run_set_reset(bool set, bool reset, bool two_outputs) {
    // Each input takes effect in the second consecutive call in which it is 1; reset wins.
    if (reset) {
        if (repeat_ > 0) repeat_ = 0;
        // The cast to void gives both branches of the conditional the same type.
        if (repeat_ == -1) two_outputs ? set_outputs(0) : void(R(0) = 0);
        if (repeat_ > -kRepeatBound) --repeat_;
    } else if (set) {
        if (repeat_ < 0) repeat_ = 0;
        if (repeat_ == 1) two_outputs ? set_outputs(1) : void(R(0) = 1);
        if (repeat_ < kRepeatBound) ++repeat_;
    } else {
        // A call with neither input breaks the run, so single-call pulses with gaps between them
        // never change Q.
        repeat_ = 0;
    }
}

// Example: clock and D are 1 in call 1, so D is latched; call 2 writes Q = 1 even if D has dropped
// meanwhile. Phase 2 then ignores a clock that stays high.
void CFlipFlopPart::run_data(int clock, bool two_outputs) {
    // Q takes D one call after the rising clock edge, once per edge.
    if (phase_ == 0 && clock == 1) {
        phase_ = 1;
        latched_d_ = L(0);
    } else if (phase_ == 1) {
        if (two_outputs) set_outputs(latched_d_ == 1);
        else R(0) = static_cast<uint8_t>(latched_d_);
        phase_ = 2;
    }
    // Tested last, so a clock that falls in the output call still delivers the latched value and
    // the next rise counts as a new edge.
    if (clock == 0) phase_ = 0;
}

// A toggle needs T at 1 after a 0 in the previous call. With T 0 at time 1 and 1 at time 2,
// toggle_ flips at time 2 and Q shows it in the next call.
void CFlipFlopPart::run_toggle(int t, bool reset, bool two_outputs) {
    const int start = two_outputs && power_on_ == 1 ? 1 : 0;
    if (t == 0) {
        toggle_ = start;
        // The -1 means no earlier T is known, so a T already at 1 in the next call is not taken
        // for an edge.
        repeat_ = -1;
    }
    // The outputs show the state before this call.
    if (two_outputs) set_outputs(toggle_);
    else R(0) = static_cast<uint8_t>(toggle_);
    if (reset) {
        repeat_ = -1;
        toggle_ = start;
    } else if (L(0) == 1 && repeat_ == 0) {
        toggle_ = !toggle_;
    }
    if (t != 0) repeat_ = L(0);
}

void CFlipFlopPart::run_jk() {
    if (phase_ == 0 && L(1) == 1) {
        latched_d_ = L(0);
        latched_k_ = L(2);
        phase_ = 1;
    } else if (phase_ == 1) {
        // J alone sets, K alone resets, both together invert the present Q, and with both at 0 no
        // branch runs and Q holds.
        if (latched_d_ == 0 && latched_k_ == 1) set_outputs(0);
        else if (latched_d_ == 1 && latched_k_ == 0) set_outputs(1);
        else if (latched_d_ == 1 && latched_k_ == 1) set_outputs(R(0) != 1);
        phase_ = 2;
    }
    if (L(1) == 0) phase_ = 0;
}

int CFlipFlopPart::Simulate(int t) {
    std::array<uint8_t, kSideRows> before{};
    // Taken before the clearing at time 0, so outputs that the restart itself changes are reported
    // too.
    for (int r = 0; r < kSideRows; ++r) before[static_cast<size_t>(r)] = R(r);
    if (t == 0) {
        U() = 0;
        for (int r = 0; r < kSideRows; ++r) L(r) = R(r) = 0;
        repeat_ = latched_d_ = latched_k_ = phase_ = 0;
    }
    const std::string tag = TokenAt(*this, 0);
    // TFF2 is left out because run_toggle puts the power-on value into toggle_ and writes both
    // outputs itself.
    const bool two = tag == "RSFF2" || tag == "DFF2" || tag == "JKFF";
    if (t == 0 && two) power_on_outputs();
    if (tag == "RSFF") run_set_reset(L(0) == 1, U() == 1, false);
    else if (tag == "RSFF2") run_set_reset(L(0) == 1, L(1) == 1, true);
    else if (tag == "D_FF") run_data(U(), false);
    else if (tag == "DFF2") run_data(L(1), true);
    else if (tag == "T_FF") run_toggle(t, U() == 1, false);
    else if (tag == "TFF2") run_toggle(t, U() == 1, true);
    else if (tag == "JKFF") run_jk();
    for (int r = 0; r < kSideRows; ++r)
        if (before[static_cast<size_t>(r)] != R(r)) return 1;
    return 0;
}

} // namespace q3v::panel
