/*
 * Registers the compiled-in pictures with Qt once, however often InitPanelArt is called.
 */
#include "panel/art/art_init.h"

#include <QtGlobal>

// Stays outside the namespace because Q_INIT_RESOURCE declares a function that must be found in
// the global scope.
static void RegisterPanelArt() { Q_INIT_RESOURCE(panel_art); }

namespace q3v::panel::art {

void InitPanelArt() {
    // The comma expression registers first and then yields true; a local static is initialised
    // once, even with several threads calling.
    static const bool done = (RegisterPanelArt(), true);
    (void)done;
}

} // namespace q3v::panel::art
