// q3vbus listen and q3vbus debugger: an endpoint that logs what it receives and answers as
// told; the debugger stand-in also publishes its window record, as a debugger does.
#pragma once

#include <string>
#include <vector>

namespace q3v::tools::bus {

int cmd_listen(std::vector<std::string> args, bool debugger);

} // namespace q3v::tools::bus
