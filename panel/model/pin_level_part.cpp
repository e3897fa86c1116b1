/*
 * The token list is the source of the pin, the caption and the level check. After an accepted
 * dialog the new list is stored first, because port use and caption are derived from it.
 */
#include "panel/model/pin_level_part.h"

#include "panel/model/part_support.h"
#include "panel/model/strings.h"

namespace q3v::panel {

std::string CPinLevelPart::GetPortName() const { return TokenAt(*this, 2); }

void CPinLevelPart::UpdateCaption() {
    caption = palette_name + " : " + PortCaption(*this, GetPortName());
    if (tokens.size() >= 2) caption += CaptionItem(kStrCaptionActive, tokens[1]);
}

void CPinLevelPart::UseMainPort() {
    ReleasePorts();
    if (tokens.size() > 2) UsePort(tokens[2]);
    // A missing level is not flagged here, but "X" in its place is.
    bad_setting = CountWithoutComment(*this) >= 2 && !IsActiveLevel(tokens[1]);
}

int CPinLevelPart::EditProperties() {
    DialogRequest request = OpenDialogRequest(dialog_, *this, GetPortName());
    AddDialogMembers(request.members);
    if (!RunDialogRequest(request)) return 0;
    tokens = request.tokens;
    ResolveMainPort();
    UseMainPort();
    comment = request.name;
    UpdateCaption();
    return 1;
}

} // namespace q3v::panel
