#include "ide/app/app_help.h"

#include "ide/util/registry_keys.h"
#include "ui/core/services.h"

namespace q3v::ide::app {

std::string GetHelpFilePath(const CRegistry& machine, const std::string& programFolder,
                            bool (*exists)(const std::string& path)) {
    std::string folder = machine.GetString("Orvex", "HelpDir", "");
    if (!folder.empty()) {
        if (folder.back() != '/') folder += '/';
        const std::string file = folder + kHelpFileName;
        if (exists && exists(file)) return file;
    }
    std::string own = programFolder;
    if (!own.empty() && own.back() != '/') own += '/';
    return own + kHelpFileName;
}

unsigned CurrentWindowHelpTopic(int viewKind) {
    switch (viewKind) {
    case kOutputViewKind: return kHelpOutputWindow;
    case kProjectViewKind: return kHelpProjectView;
    case kSpecialViewKind: return kHelpSpecialView;
    case kEditorViewKind: return kHelpEditorView;
    default: return kHelpMainWindow;
    }
}

void ShowHelpContext(unsigned topic) { ui::ShowHelp(topic); }

void ShowHelpContents() { ui::ShowHelpTopic(kHelpContentsPage); }

} // namespace q3v::ide::app
