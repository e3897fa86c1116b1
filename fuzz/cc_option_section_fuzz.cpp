// Compiler option sections through the set's reader: whatever the bytes, a project set and a
// source's set read without crashing, give a command line, and what they write reads back to
// the same text.
#include "plugins/compiler/options/cc_command_line.h"
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/res/strings.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/framework/project_text.h"

#include <cstdlib>
#include <string>

namespace {

using namespace q3v;

struct Module {
    plugin::PluginText text{"ccq3v0p", ccq3v0p::Strings()};
    plugin::OptionModule module;
    Module() {
        module.schema = &ccq3v0p::CCSchema();
        module.text = &text;
        module.project_dir = "/project";
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Module m;
    // The first byte picks the device facts; the rest is the project file.
    const uint8_t pick = size ? data[0] : 0;
    ccq3v0p::SetCCFacts({.library_folder = (pick & 1) ? "/opt/q3v/lib" : "",
                         .has_sdr0 = (pick & 2) != 0,
                         .banked = (pick & 4) != 0},
                        (pick & 8) ? 0 : 1);
    plugin::ProjectText file;
    file.SetText(std::string(reinterpret_cast<const char*>(data) + (size ? 1 : 0),
                             size ? size - 1 : 0));
    for (const char* key : {"Options.CCQ3V0 0", "Options.CCQ3V0 1 /project/a.c"}) {
        ccq3v0p::CCOptionSet set(&m.module, key, (pick & 16) ? 0 : 1);
        if (!set.Read(file))
            continue;
        std::string words;
        set.MakeCommandLine(words, " ", &set);
        plugin::ProjectText out;
        if (!set.Write(out))
            continue;
        ccq3v0p::CCOptionSet again(&m.module, key, (pick & 16) ? 0 : 1);
        plugin::ProjectText second;
        if (!again.Read(out) || !again.Write(second) || second.Text() != out.Text())
            std::abort();
    }
    return 0;
}
