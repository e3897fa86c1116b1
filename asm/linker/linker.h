// The linker lkq3v0: object modules and libraries in, one load module and a link map out.
#pragma once

namespace q3v::link {

// The whole run: command line, inputs, allocation, output, clean-up. Returns the exit code
// (0 no errors, 1 errors, 2 aborted).
int run_linker(int argc, char** argv);

} // namespace q3v::link
