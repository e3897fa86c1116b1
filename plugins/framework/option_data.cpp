/*
 * Moves one option set to and from a file of its own by giving a copy of the set the file's
 * section name. Load and Save carry the switch in the module that the sets share, so both
 * functions note its value before the call and put it back afterwards.
 */
#include "plugins/framework/option_data.h"

#include "plugins/framework/option_module.h"
#include "plugins/framework/project_text.h"

#include <unistd.h>

namespace q3v::plugin {

bool ReadOptionData(COptionSet& set, const std::string& path, const std::string& section,
                    int* switch_value) {
    ProjectText file;
    if (!file.Load(path) || !file.HasSection(section))
        return false;
    // The file's switch is the sheet's to take on OK: the module keeps its own.
    auto* module = const_cast<OptionModule*>(set.module());
    const int kept = module ? module->switch_value : 1;
    COptionSet copy(set);
    copy.SetName(section);
    const bool loaded = copy.Load(file);
    if (module) {
        if (loaded && switch_value)
            *switch_value = module->switch_value;
        module->switch_value = kept;
    }
    if (!loaded)
        return false;
    // Without this the set would take on the file's section name.
    copy.SetName(set.name());
    set = copy;
    return true;
}

bool SaveOptionData(const COptionSet& set, const std::string& path, const std::string& section,
                    const int* switch_value) {
    ::unlink(path.c_str());
    COptionSet copy(set);
    copy.SetName(section);
    auto* module = const_cast<OptionModule*>(set.module());
    const int kept = module ? module->switch_value : 1;
    if (module && switch_value)
        module->switch_value = *switch_value;
    // Starts empty, so the file holds nothing but this one set's data.
    ProjectText file;
    const bool saved = copy.Save(file) && file.Save(path);
    if (module)
        module->switch_value = kept;
    return saved;
}

} // namespace q3v::plugin
