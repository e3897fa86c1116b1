/*
 * Shows workspace messages by their string id and supplies the program's folder; a string
 * containing '%' goes to the prompt with its arguments, while one without gets them appended as
 * lines.
 */
#include "ide/project/workspace_prompt.h"

#include "ide/project/messages.h"
#include "platform/paths.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

namespace q3v::ide {

int ShowWorkspaceMessage(int id, const std::vector<std::string>& args) {
    const auto format = ui::LoadString(id);
    if (args.empty() || !format || format->find('%') != std::string_view::npos)
        return ui::Prompt(id, args, msg::PromptStyleOf(id));
    std::string text(*format);
    // A blank line parts the text from the first argument; later ones follow directly.
    for (size_t i = 0; i < args.size(); ++i)
        text += (i == 0 ? "\r\n\r\n" : "\r\n") + args[i];
    return ui::PromptText(id, std::move(text), msg::PromptStyleOf(id));
}

std::string WorkspaceProgramDir() {
    std::string dir = platform::program_dir();
    // The size test keeps a lone "/".
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

} // namespace q3v::ide
