// Running a package's setup program and waiting for it, in 50 ms slices of the busy pump:
// until it ends or writes [STATUS] INEXEC into the hand-over file; then until it ends; then
// until INEXEC is gone again. Once no process of its group remains, INEXEC is awaited for a
// grace time only (60 s; Q3V_INSTALL_GRACE_MS in milliseconds shortens it), since nothing is
// left that could delete it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace q3v::toolinst {

enum class SetupWait {
    not_started,
    done,        // ended, and INEXEC is gone (or was never written)
    helper_lost, // INEXEC stayed after the whole group ended and the grace time ran out
};

std::chrono::milliseconds InexecGrace();

// `argv[0]` is the program's path; its working folder is `working_folder`. With `said`, what
// the program (and whatever it leaves running) writes to its standard output and error goes
// into a temporary file, whose last kSetupSaidKept bytes end up there, so that a failure
// can be shown with the program's own reason; without, both go to /dev/null.
constexpr size_t kSetupSaidKept = 4096;
SetupWait RunSetupAndWait(const std::vector<std::string>& argv, const std::string& hand_over,
                          const std::string& working_folder, std::string* said = nullptr);

// The end of what a setup program said, for a message: its last non-empty lines (at most
// `lines`, blanks trimmed), joined with line feeds; "" when it said nothing.
std::string SetupSaidLastLines(const std::string& said, size_t lines = 6);

// The first executable file of `names` in `folder` (each matched without case); "" for none.
std::string FindProgram(const std::string& folder, const std::vector<std::string>& names);

} // namespace q3v::toolinst
