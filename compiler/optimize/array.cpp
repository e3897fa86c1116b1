#include "compiler/optimize/array.h"

#include "compiler/optimize/state.h"
#include "compiler/optimize/window.h"

namespace q3v::po {

int optary() {
    if ((optflag & kOptNoArray) != 0 || !slot_filled(1)) return 0;
    return 0;
}

} // namespace q3v::po
