// The files of a run: no output may be one of the files the run reads, however it is named
// or linked. The source and the parameter file are checked against the outputs once these
// are named; every later input (the device file, each include file the front end opens) is
// checked as it is opened.
#pragma once

#include "compiler/driver/driver_state.h"

#include <string>

namespace q3v::driver {

// Starts the run's list of files (before the device file is read).
void start_run_files();

// The source, the parameter file and every output in force; a clash with a file noted so far
// ends the run with the "File specification conflicted" message.
void check_run_files(DriverState& d);

// Another file the driver reads, against the outputs.
void check_read_file(DriverState& d, const std::string& path);

// Lets the passes check the files they open (installed for the whole run).
void install_read_check();

} // namespace q3v::driver
