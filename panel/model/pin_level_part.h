// The base of the one-pin panels with an active level (switch and digital output): token 1
// the level "H" or "L", token 2 the pin, the caption's PORT and ACTIVE items, the dialog that
// edits the list and the name.
#pragma once

#include "panel/model/panel_part.h"

#include <map>
#include <string>

namespace q3v::panel {

class CPinLevelPart : public CPanelPart {
public:
    std::string GetPortName() const override;
    void UpdateCaption() override;
    int EditProperties() override;

protected:
    // The family's dialog id.
    explicit CPinLevelPart(int dialog) : dialog_(dialog) {}
    // The family's own members of the dialog request.
    virtual void AddDialogMembers(std::map<std::string, std::string>&) const {}
    // One use of the pin of token 2; the level is checked.
    void UseMainPort();

private:
    int dialog_;
};

} // namespace q3v::panel
