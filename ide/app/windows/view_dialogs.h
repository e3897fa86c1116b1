// The editor view's jump and layer dialogs: go to a line, open or fold down to a level, and
// jump to a line of a member file, and the names of the generated source files. Each editor
// view gets them when it is created.
#pragma once

namespace q3v::ide {
class QuilloViewWindow;
struct SrcRenameSizes;
}

namespace q3v::ide::app {

// `renameSizes` are the rename dialog's sizes, which the application keeps.
void InstallViewDialogs(QuilloViewWindow& window, SrcRenameSizes& renameSizes);

} // namespace q3v::ide::app
