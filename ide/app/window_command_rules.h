// When the window, pane and file-group commands and the application's unlocked commands are
// enabled: one rule per command over the state the update pass reads.
#pragma once

#include <optional>
#include "ide/util/command_ids.h"

namespace q3v::ide::app {

inline constexpr unsigned kIdReserved33044 = 33044;

struct WindowCommandState {
    int documentCount = 0;          // open editor documents, the output window's among them
    bool projectWindowOpen = false;
    bool toolLock = false;
    bool workspaceOpen = false;
    bool building = false;
    bool pluginsLoaded = false;
    bool activeSplit = false;       // the active child frame has two panes
    int debuggerLock = 0;
    // The active editor document.
    bool hasDocument = false;
    bool outputDocument = false;
    bool layered = false;
    int documentMode = 0;
    bool untitled = false;
    bool specialView = false;
    bool readOnly = false;
    bool plainText = false;
};

// Empty for a command these rules do not cover.
std::optional<bool> WindowCommandEnabled(unsigned id, const WindowCommandState& s);

} // namespace q3v::ide::app
