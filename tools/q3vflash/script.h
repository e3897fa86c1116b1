// The script runner of q3vflash.
#pragma once

#include <string>

namespace q3v::flashtool {

int run_script(const std::string& library, const std::string& script_path);

} // namespace q3v::flashtool
