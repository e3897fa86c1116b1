// The files a pass reads against the outputs of the run. The driver knows the outputs and
// owns the check; a pass hands it each file it opens for reading (an include file, the
// device file it finds itself), so an output that names it is refused before anything is
// written.
#pragma once

#include "compiler/core/export.h"

#include <cstdio>

namespace q3v::core {

// The driver's check of an open file (fd -1: by its name): nullptr when no output of the run is
// that file, else the conflict as the message shows it (valid until the next call).
using ReadCheck = const char* (*)(int fd, const char* name);

// Installs the check (nullptr: none, every file passes); returns the one it replaces.
Q3V_CORE_API ReadCheck set_read_check(ReadCheck check);

// The conflict for a file a pass has just opened (f, or by its name when f is nullptr):
// nullptr when no output of the run is that file, else the text of message 8 (valid until
// the next call). The caller closes what it opened and raises message 8, which ends the pass.
Q3V_CORE_API const char* read_conflict(std::FILE* f, const char* name);

} // namespace q3v::core
