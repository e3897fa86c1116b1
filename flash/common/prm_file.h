// The parameter-file exports over files.
#pragma once

#include "flash/include/flashbridge.h"

namespace q3v::flash {

PrmRecord* read_prm_file(const char* path);
// 1 when the file's checksum equals the reference (of `reference`, else of the last parse).
int checksum_prm_file(const char* path, const PrmRecord* reference);
int support_check_prm(const PrmRecord* record);

} // namespace q3v::flash
