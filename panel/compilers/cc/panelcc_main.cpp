// panelcc: the C route's panel compiler. Exit codes: 0 done, 1 the location file could not
// be scanned or translated, 2 a wrong or incomplete command line, 3 a failed copy or
// generation, 4 an unreadable board description.
#include "panel/compilers/cc/panelcc_app.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return q3v::panel::cc::CompilePanel(std::vector<std::string>(argv, argv + argc));
}
