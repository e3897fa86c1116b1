/*
 * Finds the texts a plug-in's message box can show by pairing the Japanese and English entries of
 * its string table. BoxTexts sorts the table by id, keeps the complete pairs and asks
 * JapaneseOnlyMessages about the rest. The views it returns point into the spec's texts and must
 * not outlive them.
 */
#include "plugins/help/box_texts.h"

#include "plugins/compiler/plugin_values.h"
#include "plugins/framework/raq3v0p/plugin_values.h"
#include "plugins/librarian/plugin_values.h"
#include "plugins/linker/plugin_values.h"
#include "plugins/linker/res/strings.h"
#include "plugins/listconv/plugin_values.h"
#include "plugins/objconv/plugin_values.h"
#include "plugins/structured/plugin_values.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <map>

namespace q3v::plugin {

std::span<const PluginSpec* const> OptionPlugins() {
    // Static because the returned span points into it. The table writer takes its valid module
    // names from this list.
    static const PluginSpec* const plugins[] = {
        &ccq3v0p::CompilerValues(),        &raq3v0p::AssemblerValues(),
        &stq3v0p::StValues(),              &lkq3v0p::LinkerValues(),
        &ocq3v0p::ObjectConverterValues(), &lbq3v0p::LibrarianValues(),
        &lcnvq3v0p::ListConverterValues(),
    };
    return plugins;
}

std::span<const int> JapaneseOnlyMessages(const PluginSpec& spec) {
    static const int linker[] = {lkq3v0p::kMsgBadFileName};
    // Compared by address, so a copy of the linker's values would get the empty span.
    if (&spec == &lkq3v0p::LinkerValues()) return linker;
    return {};
}

std::vector<BoxText> BoxTexts(const PluginSpec& spec) {
    std::map<int, std::string_view> texts;
    // emplace keeps the first text if an id occurs twice.
    for (const ui::StringEntry& e : spec.strings) texts.emplace(e.id, e.text);
    const std::span<const int> japanese_only = JapaneseOnlyMessages(spec);
    std::vector<BoxText> out;
    for (const auto& [id, ja] : texts) {
        if (id >= ui::kEnglishStringOffset || ja.empty()) continue;
        // Japanese id 1333 looks for its English text at 11333.
        const auto en = texts.find(id + ui::kEnglishStringOffset);
        if (en == texts.end() || en->second.empty()) {
            if (std::ranges::find(japanese_only, id) != japanese_only.end()) out.push_back({id, ja, {}});
            continue;
        }
        out.push_back({id, ja, en->second});
    }
    return out;
}

} // namespace q3v::plugin
