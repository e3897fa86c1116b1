// The process-wide clean-up registry: paths removed on every end, normal, fatal or interrupted.
//
// Paths are kept in a preallocated table, so the signal path only reads memory and calls
// unlink. The first registration also arranges for run_cleanup() at exit(). Only the process
// that registered the paths removes them (a forked child that exits leaves them alone).
#pragma once

#include <string_view>

namespace q3v::platform {

// Registers a path for removal; returns its slot, or -1 when the table is full or the path
// is too long (the caller should then not create the file).
int cleanup_register(std::string_view path);
// Forgets a slot (the file was removed or kept on purpose). Ignores -1.
void cleanup_unregister(int slot);
// Removes every registered file and empties the table. Safe to call twice and from a signal
// handler (only unlink is called).
void run_cleanup() noexcept;

} // namespace q3v::platform
