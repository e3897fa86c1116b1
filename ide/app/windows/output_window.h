// The output window in orvex's frame: the application's output document in an editor child
// window with the output icon. The frame calls these at start-up and from its View menu.
#pragma once

#include <string_view>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

class CEditorWindows;

inline constexpr int kOutputWindowIcon = 515;
inline constexpr int kEditorWindowIcon = 129;

// Makes the output window when there is none, else brings its window up; the document, or
// null when it could not be made.
CQuilloDoc* ShowOutputWindow(CEditorWindows& editors);
// Appends text to the open output window: CP932 as it stands, else UTF-8 converted; lines
// may arrive in pieces. Nothing happens while the window is closed.
void AppendOutputText(CEditorWindows& editors, std::string_view text, bool cp932);
// Closes the output window without questions; false when there was none.
bool CloseOutputWindow(CEditorWindows& editors);

} // namespace q3v::ide::app
