/*
 * Models a stepping motor as two panels: one copies its upper input to four phase rows during
 * simulation, the other claims the four port pins that drive the motor. Both read the excitation
 * method and step time from their tokens and rebuild the caption after a dialog. In the output
 * panel the tag decides where pins, phase code and step time stand, so use_pins(), GetPortName()
 * and UpdateCaption() each branch on it.
 */
#include "panel/model/step_motor_part.h"

#include "panel/model/part_texts.h"
#include "panel/model/strings.h"

namespace q3v::panel {

namespace {

constexpr int kMotorDialog = 250, kMotorPortDialog = 274;
// A "SMOTO" list does not name its pins; these are implied. GetPortName() spells out the same
// four, so the two must change together.
constexpr const char* kOldPins[] = {"P6.0", "P6.1", "P6.2", "P6.3"};

std::string speed(const std::string& ms) { return ms + "ms/step"; }

} // namespace

CStepMotorPart::CStepMotorPart(const std::string& text) {
    bitmap_id = 249;
    layout = "UL1R4";
    required_tokens = 3;
    labels_from_tokens = 0;
    comment_label = 0;
    area = kAreaProcess;
    row_span_ = 4;
    SetPropertyText(text);
}

int CStepMotorPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    row_span_ = 4;
    return 1;
}

int CStepMotorPart::BuildImages(ImageList& images) {
    images.clear();
    image_width = image_height = 32;
    for (int row = 0; row < 4; ++row) {
        CPanelBitmap bmp;
        // Pictures 245 to 248 belong to rows 0 to 3, which is why they must stay consecutive.
        bmp.LoadWithLabels(245 + row, nullptr, nullptr, nullptr, 0);
        if (simulation_display == 1) DrawSignals(row, bmp);
        images.push_back(bmp.image());
    }
    return 1;
}

int CStepMotorPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kMotorDialog, *this, std::string());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    UpdateCaption();
    return 1;
}

void CStepMotorPart::UpdateCaption() {
    caption = palette_name + " : ";
    if (tokens.size() < 2) return;
    // Any other code adds no phase text, and the caption goes straight on to the step time.
    if (tokens[1] == "1") caption += PanelText(kStrOnePhase) + ",";
    else if (tokens[1] == "2") caption += PanelText(kStrTwoPhase) + ",";
    caption += speed(TokenAt(*this, 2));
}

int CStepMotorPart::Simulate(int time) {
    // Taken before the clearing at time 0, so that the result compares with the outputs of the
    // previous step and not with cleared ones.
    const RowOutputs before(*this);
    if (time == 0) {
        ClearRowSignals(*this);
    }
    for (int r = 0; r < 4; ++r) R(r) = U();
    return before.Changed(*this);
}

CStepMotorOutputPart::CStepMotorOutputPart(const std::string& text) {
    bitmap_id = 249;
    layout = "L2";
    required_tokens = 3;
    tokens = {"SMOTO"};
    comment_label = 1;
    labels_from_tokens = 0;
    area = kAreaOutput;
    main_port_token = 1;
    row_span_ = 2;
    SetPropertyText(text);
}

// Claims the pins the current list stands for, after releasing the earlier ones. A bare "SMOTO"
// tag, as the constructor sets it, claims nothing, whereas GetPortName() names the pins even then.
// "SMOTOR" needs six tokens: tag, four pins and the phase code.
void CStepMotorOutputPart::use_pins() {
    ReleasePorts();
    const std::string& tag = TokenAt(*this, 0);
    if (tag == "SMOTO" && tokens.size() >= 2)
        for (const char* pin : kOldPins) UsePort(pin);
    if (tag == "SMOTOR" && tokens.size() > 5)
        for (int i = 1; i <= 4; ++i) UsePort(tokens[static_cast<size_t>(i)]);
}

int CStepMotorOutputPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    row_span_ = 2;
    use_pins();
    UpdateCaption();
    return 1;
}

std::string CStepMotorOutputPart::GetLeftLabel(int row) const {
    return row == 0 ? "Enable" : row == 1 ? "Dir" : std::string();
}

std::string CStepMotorOutputPart::GetPortName() const {
    const std::string& tag = TokenAt(*this, 0);
    if (tag == "SMOTO") return "P6.0,P6.1,P6.2,P6.3";
    if (tag == "SMOTOR" && tokens.size() > 5) return tokens[1] + "," + tokens[2] + "," + tokens[3] + "," + tokens[4];
    return {};
}

int CStepMotorOutputPart::EditProperties() {
    DialogRequest r = OpenDialogRequest(kMotorPortDialog, *this, GetPortName());
    if (!RunDialogRequest(r)) return 0;
    tokens = r.tokens;
    // The dialog may have changed the pins, so they are claimed anew.
    use_pins();
    UpdateCaption();
    return 1;
}

void CStepMotorOutputPart::UpdateCaption() {
    caption = palette_name + " : ";
    const std::string& tag = TokenAt(*this, 0);
    // One token more than the pins need, because the step time is token 6. With code "3" and time
    // "10" the text is "1-2 phase excitation, 10ms/step".
    if (tag == "SMOTOR" && tokens.size() > 6) {
        const std::string& code = tokens[5];
        int id = code == "1" ? kStrOnePhase : code == "2" ? kStrTwoPhase : code == "3" ? kStrOneTwoPhase : 0;
        caption += (id ? PanelText(id) : std::string()) + ", " + speed(tokens[6]);
    } else if (tag == "SMOTO" && tokens.size() > 1) {
        // The older panel's codes: 1 is the 1-2 phase method.
        if (tokens[1] == "1") caption += PanelText(kStrOneTwoPhase) + ", ";
        else if (tokens[1] == "2") caption += PanelText(kStrTwoPhase) + ", ";
        caption += speed(TokenAt(*this, 2));
    }
    std::string pins = GetPortName();
    if (!pins.empty()) caption += ", " + CaptionForm(kStrCaptionPort, pins);
}

} // namespace q3v::panel
