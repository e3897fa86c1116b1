// ccq3v0m: the file-name services as a library of their own for the compiler passes. The
// functions are those of the command-line library (exported with default visibility); this
// table makes the linker take them all into the shared library.
#include "cmdline/file_names.h"

namespace q3v::cmdline {
namespace {

[[gnu::used]] const void* const kExports[] = {
    reinterpret_cast<const void*>(&set_mode),  reinterpret_cast<const void*>(&f_namchk),
    reinterpret_cast<const void*>(&f_getkind), reinterpret_cast<const void*>(&f_fitchk),
    reinterpret_cast<const void*>(&f_setin),   reinterpret_cast<const void*>(&f_setout),
    reinterpret_cast<const void*>(&f_develop), reinterpret_cast<const void*>(&f_lapchk),
    reinterpret_cast<const void*>(&getpath),   reinterpret_cast<const void*>(&cl_upper),
    reinterpret_cast<const void*>(&filemode),  reinterpret_cast<const void*>(&languagemode),
};

} // namespace
} // namespace q3v::cmdline
