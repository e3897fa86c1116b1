/*
 * Finds a plug-in's texts by number in a table and passes them, with the module name, to the
 * prompt layer.
 */
#include "plugins/framework/plugin_text.h"

#include "ui/core/module_prompt.h"
#include "ui/core/prompt.h"

namespace q3v::plugin {

std::string PluginText::Fixed(int id) const {
    for (const auto& e : table_)
        if (e.id == id)
            return std::string(e.text);
    return std::string();
}

int PluginText::Prompt(int id, std::vector<std::string> args, unsigned style) const {
    ui::PromptRequest request;
    request.id = id + offset_;
    request.style = style;
    std::string own = LoadResString(id);
    // With offset 10000, id 500 is sought as 10500 and only then as 500; the request keeps 10500
    // either way, and an empty entry counts as missing.
    if (own.empty()) own = Fixed(id);
    request.text = ui::FormatMessageText(own, args);
    request.args = std::move(args);
    return ui::PromptFromModule(module_, request);
}

int PluginText::PromptText(int id, std::string text, unsigned style) const {
    ui::PromptRequest request;
    request.id = id + offset_;
    request.style = style;
    request.text = std::move(text);
    return ui::PromptFromModule(module_, request);
}

} // namespace q3v::plugin
