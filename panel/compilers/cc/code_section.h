// The five places of panel.c a macro line is asked to produce text for.
#pragma once

namespace q3v::panel::cc {

enum CodeSection : int {
    SECT_INIT0 = 0,   // initial values in panel_init0
    SECT_INIT = 1,    // start calls at the top of panel
    SECT_PROC = 2,    // process calls of panel
    SECT_DECL = 3,    // file-scope declarations
    SECT_DECLARE = 4, // registration calls at the top of panel_init0
};

// The order in which the generator reads the macro code once per section.
inline constexpr CodeSection kSectionOrder[] = {SECT_DECL, SECT_DECLARE, SECT_INIT0, SECT_INIT,
                                                SECT_PROC};

} // namespace q3v::panel::cc
