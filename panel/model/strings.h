// String ids of the panel model's messages.
#pragma once

#include <string>

namespace q3v::panel {

enum PanelString : int {
    kStrPropertyTitle = 59394,
    kStrReplacePanel = 59395,
    kStrCannotResize = 59396,
    kStrDeletePanel = 59400,
    kStrPortTwice = 59413,
    kStrErrorFound = 59419,
    kStrNoProperties = 59424,
    kStrConnectionIncomplete = 59425,
    kStrConnectionIncompleteAt = 59426,
    kStrNoPropertiesAt = 59427,
    kStrFontFace = 59429,
    kStrJumperAlone = 59434,
    kStrNoLocFile = 59437,
    kStrCannotShift = 59438,
    kStrNotSaved = 59439,
    kStrProtruded = 59441,
    kStrPasteOver = 59443,
    kStrNotPasted = 59444,
    kStrPasteNoFit = 59446,
    kStrPanelLimit = 59451,
    kStrWebOutNeeded = 59456,
    // digits, displays, ICs, motors, pulses, timer, UART/WEB
    kStrDutyForm = 199,
    kStrUartBitLabel = 205,
    kStrUartBitRange = 206,
    kStrDigitBitLabel = 207,
    kStrDigitBitRange = 208,
    kStrDigitBitRange4 = 210,
    kStrSegmentTypeFirst = 59397,
    kStrOnePhase = 59453,
    kStrTwoPhase = 59454,
    kStrOneTwoPhase = 59455,
    kStrConnectionId = 211,
    kStrAvailableRange = 212,
    // inputs, outputs, timing, counting, flip-flops
    kStrTypeRsff = 189,
    kStrTypeDff = 190,
    kStrTypeTff = 191,
    kStrCaptionPort = 193,
    kStrCaptionActive = 194,
    kStrCaptionType = 195,
    kStrCaptionFreq = 196,
    kStrCaptionTime = 197,
    kStrTypeJkff = 200,
    kStrBinaryModes = 59459,
};

// Registers the table once (idempotent).
void RegisterPanelStrings();

// The text of `id` (the table registered), empty for an unknown id.
std::string PanelText(int id);
// A caption item: the "KEY=%s" text of `id` filled with `value`, then two blanks.
std::string CaptionItem(int id, const std::string& value);
// The title of a property dialog: "Property Settings." and the palette name in brackets.
std::string PropertyTitle(const std::string& palette_name);

} // namespace q3v::panel
