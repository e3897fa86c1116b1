// Path, number and double-byte helpers of the support library.
#pragma once

#include "compiler/core/export.h"

#include <cstddef>
#include <cstdint>

namespace q3v::core {

// '<tmp_dir><tmp_base>.<nn>' from the running pass's block (out_name is not used). A name
// that does not fit in bufsize is an internal error and aborts the pass.
Q3V_CORE_API char* chgext(const char* out_name, const char* nn, char* buf,
                          std::size_t bufsize = 261);
// Moves a finished temporary file into place (rename, or copy across file systems),
// optionally keeping the replaced file's times. 0, or -1 when it could not be moved; the
// old file stays intact on failure. While the driver defers the moves (output_commit.h) the
// file is staged beside the final name instead and put in place with the run's others.
Q3V_CORE_API int filemv(const char* tmp_name, const char* final_name, const char* unused,
                        int keep_time);
// Copies the n-th (from 1) element of the ':'-separated list in environment variable var;
// returns its length, 0 when there is no such element.
Q3V_CORE_API int get_Path(const char* var, int n, char* buf, std::size_t bufsize = 261);
Q3V_CORE_API char* itoas(int value, char* buf);
Q3V_CORE_API char* ltoas(long value, char* buf);
Q3V_CORE_API void initq3vkanji();
Q3V_CORE_API int isq3vkanji(int byte);
// Splits at the last '/' (stepping over double-byte characters): dir keeps the '/'.
// Returns 0 for a NULL path, else 1.
Q3V_CORE_API int separatePath(const char* path, char* dir, char* name);
Q3V_CORE_API int isPathDelimiterEnd(const char* path);
// Turns every '\' that is not a second byte into '/'; returns path.
Q3V_CORE_API char* changePathDelimiter(char* path);

} // namespace q3v::core
