// The parameter-file exports over files.
#pragma once

#include "flash/common/prm_parser.h"
#include "flash/include/flashbridge.h"

namespace q3v::flash {

PrmRecord* read_prm_file(const char* path, PrmGeneration generation);

// The dialect of the library that takes the shared exports in; each library defines it.
PrmGeneration library_prm_generation();
// 1 when the file's checksum equals the reference (of `reference`, else of the last parse).
int checksum_prm_file(const char* path, const PrmRecord* reference);
int support_check_prm(const PrmRecord* record);

} // namespace q3v::flash
