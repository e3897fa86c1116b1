/*
 * Handles a jumper cell whose list holds tag, number and direction. The bitmap id carries the
 * direction in memory: loading and rotating set it, and the layout is then derived from it.
 * Simulation passes the left input to the output side of an out jumper. Images include the signal
 * overlay at the time they are built.
 */
#include "panel/model/jumper_part.h"

#include "panel/model/app_services.h"
#include "panel/model/strings.h"

#include <cstdlib>

namespace q3v::panel {

CJumperPart::CJumperPart(const std::string& text) {
    bitmap_id = 10034;
    jumper_number = -1;
    rotatable = 1;
    area = kAreaProcess;
    labels_from_tokens = 1;
    comment_label = 0;
    memory_size_ = 0;
    layout_from_bitmap();
    if (!text.empty()) SetPropertyText(text);
}

void CJumperPart::layout_from_bitmap() {
    switch (bitmap_id) {
    case 10033: layout = "U"; break;
    case 10034: layout = "L"; break;
    case 10035: layout = "R"; break;
    case 10036: layout = "D"; break;
    default: layout.clear(); break;
    }
}

// A jumper with a side and a positive number needs three tokens. Otherwise the count is 4, one
// more than tag, number and direction, so those three alone do not reach it.
void CJumperPart::required_from_state() {
    if (tokens.size() > 2) required_tokens = !layout.empty() && jumper_number > 0 ? 3 : 4;
}

int CJumperPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    // A jumper without number is written "JPI\t,L": the split drops the empty number, so
    // it is put back before the direction, or a reload would take the direction for it.
    if (tokens.size() == 2 && (tokens[1] == "L" || tokens[1] == "U" || tokens[1] == "R" || tokens[1] == "D"))
        tokens.insert(tokens.begin() + 1, std::string());
    bool in = !tokens.empty() && tokens[0] == "JPI";
    bool out = !tokens.empty() && tokens[0] == "JPO";
    if (in || out) {
        if (tokens.size() < 3) {
            tokens.resize(3);
            tokens[2] = in ? "L" : "R";
            bitmap_id = in ? 10034 : 10035;
            jumper_number = 0;
        } else {
            // A direction that does not fit the tag falls back to the default side: JPI with R
            // gets the left bitmap.
            if (in) bitmap_id = tokens[2] == "U" ? 10033 : 10034;
            else bitmap_id = tokens[2] == "D" ? 10036 : 10035;
            // Empty or non-numeric text gives 0, which counts as no number.
            jumper_number = std::atoi(tokens[1].c_str());
        }
    }
    // The layout comes first because required_from_state reads it along with jumper_number.
    layout_from_bitmap();
    required_from_state();
    UpdateCaption();
    return 1;
}

// The number is shown as written in the list, but only when it is positive.
std::string CJumperPart::GetRightLabel(int) const {
    if (tokens.size() > 1 && std::atoi(tokens[1].c_str()) > 0) return tokens[1];
    return {};
}

// Turns only within a pair, up with left and right with down, so an in jumper never becomes an out
// jumper. Token 2 follows, so a reloaded list gives the same side.
int CJumperPart::Rotate() {
    if (tokens.size() < 3) tokens.resize(3);
    switch (bitmap_id) {
    case 10033: bitmap_id = 10034; tokens[2] = "L"; break;
    case 10034: bitmap_id = 10033; tokens[2] = "U"; break;
    case 10035: bitmap_id = 10036; tokens[2] = "D"; break;
    case 10036: bitmap_id = 10035; tokens[2] = "R"; break;
    default: break;
    }
    layout_from_bitmap();
    return 1;
}

int CJumperPart::BuildImages(ImageList& images) {
    images.clear();
    image_width = image_height = 32;
    CPanelBitmap bmp;
    std::string right = GetRightLabel(0);
    bmp.LoadWithLabels(bitmap_id, nullptr, nullptr, right.c_str(), 0x000000);
    DrawSignals(0, bmp);
    images.push_back(bmp.image());
    return 1;
}

int CJumperPart::DrawSignals(int, CPanelBitmap& bitmap) {
    if (U() == 1 || L(0) == 1) bitmap.Overlay(313, 0, 0);
    return 1;
}

int CJumperPart::EditProperties() {
    PropertyDialogRunner* runner = GetPropertyDialogRunner();
    if (!runner) return 0;
    std::string title = PropertyTitle(palette_name);
    std::vector<std::string> value = {jumper_number > 0 ? std::to_string(jumper_number) : std::string()};
    // Nothing has been changed yet, so a cancelled dialog leaves the jumper as it was.
    if (runner->Run("value 1 99", title, value) != 1) return 0;
    if (tokens.size() < 2) tokens.resize(2);
    tokens[1] = value.empty() ? std::string() : value[0];
    jumper_number = std::atoi(tokens[1].c_str());
    required_from_state();
    UpdateCaption();
    return 1;
}

int CJumperPart::Simulate(int time) {
    // Saved before ClearOutputs, so the result compares with the previous call and not with
    // cleared outputs.
    uint8_t r0 = R(0), d0 = D();
    ClearOutputs();
    if (time == 0) U() = L(0) = D() = R(0) = 0;
    // Only the out bitmaps forward L(0): 10035 to the right, 10036 downwards. At time 0 L(0) was
    // just cleared, so they give 0.
    if (bitmap_id == 10035) R(0) = L(0);
    else if (bitmap_id == 10036) D() = L(0);
    return R(0) != r0 || D() != d0 ? 1 : 0;
}

} // namespace q3v::panel
