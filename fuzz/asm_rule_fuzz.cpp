// Assembler sources through raq3v0p's include scan and users' parameter files through its
// rule writer: whatever the bytes, the scan names only files that exist, and a rule is
// either refused or two lines whose first names the object.
#include "plugins/framework/option_module.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/raq3v0p/asm_include_scan.h"
#include "plugins/framework/raq3v0p/asm_rule.h"
#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        char name[] = "/tmp/q3v-fuzz-asm-XXXXXX";
        const char* made = ::mkdtemp(name);
        if (!made)
            std::abort();
        std::filesystem::create_directories(std::filesystem::path(made) / "inc dir");
        for (const char* f : {"a.inc", "inc dir/b.inc"})
            std::ofstream(std::filesystem::path(made) / f);
        return std::string(made);
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::raq3v0p;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The first half is a source, the second a user's parameter file.
    const std::string source = bytes.substr(0, size / 2), user = bytes.substr(size / 2);
    const std::string& dir = Folder();
    const auto folders = AsmIncludeFolders("x.asm", "inc dir", dir, "INCQ3V0");
    if (const auto found = ScanAsmIncludes(source, folders, dir))
        for (std::string f : *found) {
            if (f.size() >= 2 && f.front() == '"')
                f = f.substr(1, f.size() - 2);
            if (!std::filesystem::exists(std::filesystem::path(dir) / f))
                std::abort();
        }
    std::ofstream(dir + "/user.txt", std::ios::binary | std::ios::trunc) << user;
    q3v::plugin::PluginText text{"raq3v0p", Strings()};
    q3v::plugin::OptionModule module;
    module.schema = &AssemblerSchema();
    module.text = &text;
    module.project_dir = dir;
    q3v::plugin::COptionSet set(&module, "Options.RAQ3V0 0 " + dir + "/x.asm", 1);
    set.SetItem(kItemParameterFile, 0, "user.txt");
    set.SetItem(kItemEtcetera, 0, "-kx");
    for (bool parameter_file : {true, false}) {
        AsmRuleInput in{"x.asm", dir, dir + "/dev/dq3v0a12.q3v", &set, true, parameter_file,
                        dir + "/x.pra"};
        const AsmRule rule = MakeAsmRule(in, "$(DEP)");
        if (rule.fault == RuleFault::none &&
            (rule.object.empty() || rule.text.find(" : ") == std::string::npos ||
             rule.text.find("\r\n\t$(RA) ") == std::string::npos))
            std::abort();
    }
    return 0;
}
