// The setup menu's command list over arbitrary bytes: the reader must come back with at most
// four records, and every record's argument vector must hold the file, when it has one, as
// its last argument inside the program folder.
#include "install/setupmenu/command_list.h"

#include <cstdlib>
#include <string>

using namespace q3v::setupmenu;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CommandList list = ParseCommandList(bytes);
    for (int i = kCheckBoxes; i < kTableSize; ++i)
        if (!list.captions[i].empty() || !list.commands[i].empty() || !list.files[i].empty())
            std::abort();
    for (int i = 0; i < kCheckBoxes; ++i) {
        const auto argv = CommandArguments(list, i, "/nonexistent-medium");
        if (!list.files[i].empty() && (argv.empty() || argv.back() != "/nonexistent-medium/" + list.files[i]))
            std::abort();
    }
    return 0;
}
