// ccq3v0: the C compiler driver. The pass libraries are bound here; until they are built,
// the table stays empty and the driver names what is missing after its option checks.
#include "compiler/driver/driver.h"

int main(int argc, char** argv) {
    q3v::driver::PassTable passes;
    return q3v::driver::driver_main(argc, argv, passes);
}
