// ccq3v0_testpasses: the driver bound to the stand-in passes, for the end-to-end tests.
#include "compiler/driver/driver.h"
#include "compiler/driver/test_passes.h"

int main(int argc, char** argv) {
    return q3v::driver::driver_main(argc, argv, q3v::driver::testing::test_pass_table());
}
