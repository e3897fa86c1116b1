// panelasm: the assembler route's panel compiler. It prints nothing when it succeeds; a board
// description, location file or output folder it cannot use is named on standard error. The exit code is its
// result (0 done, 1-7 the translator's result or a failed step, 255 a command-line error).
#include "panel/compilers/asm/panelasm_app.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return q3v::panel::asmroute::CompilePanel(std::vector<std::string>(argv, argv + argc));
}
