// q3vbus: the messages between our programs from the command line.
//
//   q3vbus handover [TARGET] FILE [-L N]...     hand files over as a second start would
//   q3vbus execute [TARGET] TEXT                a DDE execute text, e.g. '[open("f.c")]'
//   q3vbus send|post [TARGET] [--hex] MSG WPARAM LPARAM [PAYLOAD]
//   q3vbus listen [--name NAME] [OPTIONS]       log what arrives, answer as told
//   q3vbus debugger --record NAME [OPTIONS]     the same, publishing a debugger's record
//
// TARGET is --to NAME (R/NAME.sock), --pid PID (R/bus-PID.sock) or --record NAME (the owner
// of the window record R/NAME); without one, the environment's endpoint R/OrvexV5.0.sock.
// Exit codes: 0 done, 1 failed (no endpoint, no reply in time, refused), 2 wrong usage.
#include "tools/q3vbus/listen_command.h"
#include "tools/q3vbus/send_commands.h"
#include "tools/q3vbus/bus_args.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace q3v::tools::bus;
    if (argc < 2) return usage();
    const std::string verb = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (verb == "handover") return cmd_handover(std::move(args));
    if (verb == "execute") return cmd_execute(std::move(args));
    if (verb == "send") return cmd_send(std::move(args), true);
    if (verb == "post") return cmd_send(std::move(args), false);
    if (verb == "listen") return cmd_listen(std::move(args), false);
    if (verb == "debugger") return cmd_listen(std::move(args), true);
    usage_error("unknown command " + verb);
    return usage();
}
