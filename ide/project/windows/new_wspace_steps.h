// What every step page of the new-workspace wizard shares: the step list on the left (eight
// labels 1428-1435, the current one marked ">>", and the note on the steps of the other
// family), the read-only guide text 1398 at the top, and the area the page's own controls
// use. A page's template lists only its own controls; NewWSpaceStepTemplate adds the rest.
#pragma once

#include "ui/qt/dialog_template.h"

#include <initializer_list>

#include <string>
#include <vector>

namespace q3v::ui {
class Dialog;
}

namespace q3v::ide {

// Controls every step page carries.
inline constexpr int kIdcStepFirst = 1428; // labels of steps 1 to 8: 1428 to 1435
inline constexpr int kIdcStepLast = 1435;
inline constexpr int kIdcStepGuide = 1398;

// The page size and the area for the page's own controls, in dialog units.
inline constexpr int kStepPageWidth = 340;
inline constexpr int kStepPageHeight = 200;
inline constexpr int kStepContentLeft = 122;
inline constexpr int kStepContentTop = 50;
inline constexpr int kStepContentWidth = kStepPageWidth - kStepContentLeft - 7;

// The label text of step `step` (1 to 8) in the step list; `current` marks it ">>".
// `projectMode`: step 1 reads as the project information step.
std::string StepLabelText(int step, bool current, bool projectMode = false);

// The template of a step page: id `id`, the current step `step` (1 to 8), the page's own
// controls (placed in the content area), and the step list, note and guide edit.
// `projectMode` only changes the text of label 1 of the first steps.
ui::DialogTemplate NewWSpaceStepTemplate(int id, int step,
                                         std::vector<ui::ControlTemplate> controls,
                                         bool projectMode = false);

// Limits the edits `ids` of a created step page to `length` characters.
void LimitStepEdits(ui::Dialog& page, std::initializer_list<int> ids, int length);

} // namespace q3v::ide
