// ccq3v0_frontpasses: the driver bound to the real front end and the stand-in later passes,
// for the end-to-end tests of what the front end hands on (which passes run after it).
#include "compiler/driver/driver.h"
#include "compiler/driver/test_passes.h"
#include "compiler/front/front.h"

int main(int argc, char** argv) {
    q3v::driver::PassTable passes = q3v::driver::testing::test_pass_table();
    passes.sa = q3v::front::sa;
    passes.safclose = q3v::front::safclose;
    passes.safileflag = &q3v::front::safileflag;
    return q3v::driver::driver_main(argc, argv, passes);
}
