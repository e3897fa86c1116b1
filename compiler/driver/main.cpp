// ccq3v0: the C compiler driver, bound to the pass libraries that exist; a pass that is not
// there yet ends the run with the list of the missing ones when the sequence reaches it.
#include "compiler/driver/driver.h"
#include "compiler/driver/real_passes.h"

int main(int argc, char** argv) {
    return q3v::driver::driver_main(argc, argv, q3v::driver::real_pass_table());
}
