// The panel model's texts. Ids above 10000 carry one text; the designer keeps English and
// Japanese under the same number, so the Japanese text stands where one is known.
#include "panel/model/strings.h"

#include "ui/core/string_table.h"

namespace q3v::panel {

namespace {

// Placeholders follow printf: "%s" and "%d" take values, and "%%" stands for one percent sign.
// CaptionItem() replaces only "%s" and would leave "%%" doubled, so the duty text goes through
// CaptionForm() instead. Two texts are entered a second time under their id plus
// kEnglishStringOffset.
const ui::StringEntry kStrings[] = {
    {kStrPropertyTitle, "Property Settings."},
    {kStrReplacePanel, "Property already sets. Replace panel?"},
    {kStrCannotResize, "Unable to change size."},
    {kStrDeletePanel, "Property already sets. Delete panel?"},
    {kStrPortTwice, "The port assigned two or more panels. port=%s"},
    {kStrErrorFound, "Error found."},
    {kStrNoProperties, "The properties of panel [%s%s] is none. "},
    {kStrConnectionIncomplete, "The connection of panel [%s%s] is incomplete. "},
    {kStrConnectionIncompleteAt, "The connection of panel [%s(%d,%d)] is incomplete. "},
    {kStrNoPropertiesAt, "The properties of panel [%s(%d,%d)] is none. "},
    {kStrFontFace, "MS Gothic"},
    {kStrJumperAlone, "The jumper panel[%d] is not connected to the other."},
    {kStrNoLocFile, "It is no LOC file."},
    {kStrCannotShift, "It could not to shift the panels, because there is multi-row panel at the "
                      "circumference the edit area."},
    {kStrNotSaved, "Error occured. It was not saved."},
    {kStrProtruded, "The multi-row panel protruded from selected area.\nThis panel is not copied, OK?"},
    {kStrPasteOver, "There are panels at the paste area. \nif \"YES\", the all panels are "
                    "exchanged.\nif \"NO\", existed panels are not exchanged."},
    {kStrNotPasted, "Some panels was not pasted."},
    {kStrPasteNoFit, "The panels do not fit at the paste position."},
    {kStrPanelLimit, "The number of panels is larger than limit."},
    {kStrWebOutNeeded, "It is necessary to use the WEB-out panel for the WEB-in panel."},
    // digits, displays, ICs, motors, pulses, timer, UART/WEB
    {kStrDutyForm, "DUTY=%s%%"},
    {kStrUartBitLabel, "Bit Number:"},
    {kStrUartBitRange, "(Available 0...7)"},
    {kStrDigitBitLabel, "Bit Number:"},
    {kStrDigitBitRange, "(Available 0 to 7)"},
    {kStrDigitBitRange4, "(Available 0 to 15)"},
    {kStrSegmentTypeFirst, "Please set 7Segment-LED's type."},
    {kStrOnePhase, "1 phase excitation"},
    {kStrTwoPhase, "2 phase excitation"},
    {kStrOneTwoPhase, "1-2 phase excitation"},
    {kStrConnectionId, "Connection ID:"},
    {kStrAvailableRange, "(Available 1 to 99)"},
    {kStrConnectionId + ui::kEnglishStringOffset, "Connection ID:"},
    {kStrAvailableRange + ui::kEnglishStringOffset, "(Available 1 to 99)"},
    // inputs, outputs, timing, counting, flip-flops
    {kStrTypeRsff, "RS-FF"},
    {kStrTypeDff, "D-FF"},
    {kStrTypeTff, "T-FF"},
    {kStrCaptionPort, "PORT=%s"},
    {kStrCaptionActive, "ACTIVE=%s"},
    {kStrCaptionType, "TYPE=%s"},
    {kStrCaptionFreq, "FREQ=%s"},
    {kStrCaptionTime, "TIME=%s"},
    {kStrTypeJkff, "JK-FF"},
    {kStrBinaryModes, "BCD mode,HEX mode"},
};

} // namespace

// The static local makes the lambda run on the first call only, and C++ guarantees this even when
// several threads arrive together. Later calls cost just a check, so any function may call it
// before using an id.
void RegisterPanelStrings() {
    static const bool done = [] {
        ui::RegisterStrings(kStrings);
        return true;
    }();
    (void)done;
}

// Registers the table itself, so callers need no set-up. The result is an own string that stays
// valid whatever happens to the table's text.
std::string PanelText(int id) {
    RegisterPanelStrings();
    return std::string(ui::LoadString(id).value_or(""));
}

std::string CaptionItem(int id, const std::string& value) {
    std::string text = PanelText(id);
    size_t at = text.find("%s");
    // Only the first "%s" is filled, and the value goes in literally, so a percent sign inside it
    // does no harm. "FREQ=%s" with "100" gives "FREQ=100" and two blanks; a text without a
    // placeholder drops the value.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text + "  ";
}

std::string PropertyTitle(const std::string& palette_name) {
    // No blank is put between the two: a palette name "PWM" gives "Property Settings.(PWM)".
    return PanelText(kStrPropertyTitle) + "(" + palette_name + ")";
}

} // namespace q3v::panel
