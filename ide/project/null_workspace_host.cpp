#include "ide/project/null_workspace_host.h"

#include "ide/project/messages.h"
#include "platform/paths.h"
#include "ui/core/prompt.h"

namespace q3v::ide {

// The style the message itself asks for; the caller's is a hint the table overrides.
int NullWorkspaceHost::ShowMessageBox(int id, int, const std::vector<std::string>& args, int) {
    return ui::Prompt(id, args, msg::PromptStyleOf(id));
}

std::string NullWorkspaceHost::ProgramDir() {
    std::string dir = platform::program_dir();
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

} // namespace q3v::ide
