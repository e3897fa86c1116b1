// The texts an option plug-in's message boxes can show, read from its string table as the
// plug-in reads them: a box shows the text at id + the language offset, so every text with
// both a Japanese entry (id) and an English one (id + 10000) is one a box can show; so are
// the few messages the table holds in Japanese only (a box shows them in either language),
// whose English text is empty here.
#pragma once

#include "plugins/framework/option_plugin.h"

#include <span>
#include <string_view>
#include <vector>

namespace q3v::plugin {

struct BoxText {
    int id;
    std::string_view japanese;
    std::string_view english;
};

// Every option plug-in built here, by its values.
std::span<const PluginSpec* const> OptionPlugins();
// The plug-in's box texts by ascending id.
std::vector<BoxText> BoxTexts(const PluginSpec& spec);
// The ids of the plug-in's messages that its table holds in Japanese only.
std::span<const int> JapaneseOnlyMessages(const PluginSpec& spec);

} // namespace q3v::plugin
