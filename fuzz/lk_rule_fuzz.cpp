// Users' parameter files and option sections through lkq3v0p's set reader and rule writer:
// whatever the bytes, a set reads, and a rule is either refused or two lines whose first
// names the load module.
#include "plugins/framework/project_text.h"
#include "plugins/linker/lk_option_set.h"
#include "plugins/linker/lk_rule.h"
#include "plugins/linker/res/strings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        char name[] = "/tmp/q3v-fuzz-lk-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::lkq3v0p;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The first half is the linker's option section, the second a user's parameter file.
    const std::string section = bytes.substr(0, size / 2), user = bytes.substr(size / 2);
    const std::string& dir = Folder();
    std::ofstream(dir + "/user.plk", std::ios::binary | std::ios::trunc) << user;
    q3v::plugin::PluginText text{"lkq3v0p", Strings()};
    q3v::plugin::OptionModule module;
    module.schema = &LinkSchema();
    module.text = &text;
    module.project_dir = dir;
    module.facts = kFactOnChipDebug | kFactSecurityId | kFactFlashStart;
    q3v::plugin::ProjectText file;
    file.SetText("[Options.LKQ3V0 0]\r\n" + section);
    CLinkOptionSet set(&module, "Options.LKQ3V0 0", 1);
    set.Load(file);
    set.SetHistoryEntry(kParameterfileList, 0, "user.plk");
    for (bool parameter_file : {true, false}) {
        LinkInput in;
        in.set = &set;
        in.project_dir = dir;
        in.device_path = dir + "/dev/dq3v0c32.q3v";
        in.c_source = true;
        in.startup = dir + "/s0l.rel";
        in.libraries = {"cl0.lib"};
        in.parameter_file = parameter_file;
        std::string failed, rule;
        const auto path = LoadModulePath(in, "main", failed);
        if (!path)
            continue;
        if (ComposeLinkRule(in, "main.rel \"b c.rel\"", *path, rule, failed) != 0)
            continue;
        if (rule.find(" : $(OBJS)\r\n\t$(LK) ") == std::string::npos)
            std::abort();
    }
    q3v::plugin::ProjectText out;
    set.Save(out);
    return 0;
}
