// The sending commands of q3vbus: handover, execute, send and post.
#pragma once

#include <string>
#include <vector>

namespace q3v::tools::bus {

int cmd_handover(std::vector<std::string> args);
int cmd_execute(std::vector<std::string> args);
// `wait` true: send (prints the reply), false: post.
int cmd_send(std::vector<std::string> args, bool wait);

} // namespace q3v::tools::bus
