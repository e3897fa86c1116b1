// The editor view's jump and layer dialogs: go to a line, open or fold down to a level, and
// jump to a line of a member file. Each editor view gets them when it is created.
#pragma once

namespace q3v::ide {
class QuilloViewWindow;
}

namespace q3v::ide::app {

void InstallViewDialogs(QuilloViewWindow& window);

} // namespace q3v::ide::app
