// The input-method bridge of a view window: pre-edit and commit texts (UTF-16, as the
// platform gives them) become the view's composition start/end and its OnChar bytes.
// The first pre-edit starts a composition; a commit or an empty pre-edit ends it. Each
// character goes to OnChar as its CP932 bytes, lead then trail; one without a CP932 form,
// and an unpaired surrogate, goes to OnCharUnmappable (the view beeps) and inserts nothing.
#pragma once

#include "ui/core/export.h"
#include "ui/core/view_host.h"

#include <string_view>

namespace q3v::ui {

class Q3V_UICORE_API Ime {
public:
    // One input-method event.
    void Input(ViewHandler& view, std::u16string_view preedit, std::u16string_view commit);
    // Typed characters (also the commit of an event).
    static void Text(ViewHandler& view, std::u16string_view text);
    bool Composing() const { return composing_; }

private:
    bool composing_ = false;
};

} // namespace q3v::ui
