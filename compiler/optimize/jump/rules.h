// The seven transformations of the jump optimiser, in the order the pass applies them to
// the lists of one function. Each sets its change bit in js.jump_flg when it changed
// anything.
#pragma once

namespace q3v::jo {

void unit_lb();  // adjacent labels merged
void del_lb();   // unused labels deleted
void no_ef_br(); // branches to the next record deleted
void br_to_lb(); // code between a br and the next label deleted
void br2br();    // branches to a br retargeted within short range
void uncnd_br(); // a conditional branch over a br inverted
void sam_l_br(); // a conditional branch before a br to the same label deleted

// The function's lists and records with every transformation applied until an iteration
// changes nothing.
void optimise_function();

} // namespace q3v::jo
