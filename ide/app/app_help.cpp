/*
 * Looks up the help file and the message help folder, preferring the registry's HelpDir to a place
 * near the program, and turns view kinds into numbered topics for the help service; each lookup
 * asks the registry again.
 */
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
        // With a null `exists` HelpDir is passed over, and the path below is returned untested.
        if (exists && exists(file)) return file;
    }
    std::string own = programFolder;
    if (!own.empty() && own.back() != '/') own += '/';
    return own + kHelpFileName;
}

std::string GetMessageHelpDir(const CRegistry& machine, const std::string& programFolder) {
    std::string folder = machine.GetString("Orvex", "HelpDir", "");
    if (!folder.empty()) return folder;
    std::string own = programFolder;
    // The size test keeps "/" from being stripped to nothing.
    while (own.size() > 1 && own.back() == '/')
        own.pop_back();
    const size_t slash = own.rfind('/');
    // "/bin" has its last slash at 0 and gives "/" + "help"; a bare "bin" has none and gives
    // "./help".
    return (slash == std::string::npos ? std::string(".") : own.substr(0, slash == 0 ? 1 : slash)) +
           (slash == 0 ? "help" : "/help");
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
