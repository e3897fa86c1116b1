// Stand-in compiler passes for the driver's tests. Each runs through the real pass entry of
// the support library on its own copy of the block and reports what it received; environment
// variables make a named pass misbehave:
//   CCQ3V_TESTPASS_LOG=FILE     append the reports to FILE (default: standard output)
//   CCQ3V_TESTPASS_BRIEF=1      the front end reports the checked fields on one line
//   CCQ3V_TESTPASS_ABORT=PASS   abort the pass (ccabort)
//   CCQ3V_TESTPASS_THROW=PASS   throw an unexpected exception from the pass
//   CCQ3V_TESTPASS_ERROR=PASS   raise one error message (E0105)
//   CCQ3V_TESTPASS_TEMP=PASS    leave a temporary record file and the object's temporary open
//   CCQ3V_TESTPASS_NOCHIP=1     the front end finds no chip in the source
//   CCQ3V_TESTPASS_WAIT=PASS    report "waiting" and wait (up to 30 s) for a signal
//   CCQ3V_TESTPASS_BUSY=PASS    before waiting, hold the in-file-operation flag for 1.5 s
#pragma once

#include "compiler/driver/passes.h"

namespace q3v::driver::testing {

PassTable test_pass_table();

} // namespace q3v::driver::testing
