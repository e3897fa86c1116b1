// String ids of the panel model's messages.
#pragma once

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
    kStrConnectionId = 211,
    kStrAvailableRange = 212,
};

// Registers the table once (idempotent).
void RegisterPanelStrings();

} // namespace q3v::panel
