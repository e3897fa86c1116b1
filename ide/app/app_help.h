// The environment's help file and its numbered topics: where "orvex.chm" lies, the topic of
// the active window (Help > Main window, Help > Current window, F1), the contents (57667) and
// the external help files "Help1".."Help3" (31000-31002). Everything is shown through the
// process's help service (ui::ShowHelp / ui::ShowHelpTopic).
#pragma once

#include <string>

class CRegistry;

namespace q3v::ide::app {

inline constexpr char kHelpFileName[] = "orvex.chm";
inline constexpr unsigned kHelpMainWindow = 4100;
inline constexpr unsigned kHelpProjectView = 4200;
inline constexpr unsigned kHelpEditorView = 4300;
inline constexpr unsigned kHelpSpecialView = 4400;
inline constexpr unsigned kHelpOutputWindow = 4500;
inline constexpr char kHelpContentsPage[] = "index.html";

// Kinds of the active view (GetActiveViewKind).
enum ActiveViewKind : int {
    kNoActiveView = 0,
    kEditorViewKind = 1,
    kOutputViewKind = 2,
    kSpecialViewKind = 3,
    kProjectViewKind = 5,
};

// "HelpDir" of HKEY_LOCAL_MACHINE "Software\KAV Tools\Orvex" when it holds "orvex.chm",
// else "orvex.chm" in the program's folder (existing or not). `exists` tells whether a help
// file is there (the window layer's test, which also knows the embedded pages).
std::string GetHelpFilePath(const CRegistry& machine, const std::string& programFolder,
                            bool (*exists)(const std::string& path));
// The folder of the tools' help files (message help): "HelpDir" as above, else the
// installation's "help" folder beside the program's folder.
std::string GetMessageHelpDir(const CRegistry& machine, const std::string& programFolder);
// The page that says a tool message has no help.
inline constexpr char kNoMessageHelpPage[] = "nomessagehelp.html";

// The topic of Help > Current window for a view kind.
unsigned CurrentWindowHelpTopic(int viewKind);

// The help file at a topic / at its contents, through the help service.
void ShowHelpContext(unsigned topic);
void ShowHelpContents();

} // namespace q3v::ide::app
