// The write generation of a registry store: a counter in the root's lock file that every
// writer raises once it has replaced the store file. Readers see it through a shared mapping,
// so a cached read can tell that nothing was written without a system call.
#pragma once

#include <cstdint>
#include <string>

namespace q3v::platform::regstore {

// The counter of the lock file, mapped on first use; nullptr when the file does not exist
// yet or holds no counter. `recheck` maps the file again when another one has taken its
// place (the folder was removed and made anew).
const volatile uint64_t* generation_counter(const std::string& lock_path, bool recheck);

// Raises the counter of an open lock file that the caller holds locked.
void raise_generation(int lock_fd);

} // namespace q3v::platform::regstore
