// The list converter lcnvq3v0: an assemble list (".prn") of one relocatable module, its
// object module (".rel") and the linked load module (".lmf") in, the absolute list (".p")
// out. Exit codes: 0 done (warnings allowed), 2 aborted (fatal message, command-line error,
// interrupt).
#pragma once

namespace q3v::listconv {

int run(int argc, char** argv);

} // namespace q3v::listconv
