// The texts the main frame composes itself: its window title from the title the toolkit
// proposes, the encoding and line-end pane texts of a document, the message-pane text of a
// tag-jump line and the file name a layered line belongs to.
#pragma once

#include <string>
#include <string_view>

namespace q3v::ide {
struct LINENODE;
}

namespace q3v::ide::app {

inline constexpr char kNoWorkspaceName[] = "No Workspace ";

// "Orvex - <workspace file name> [<document>]"; the document part is what follows the first
// "-" and its blank in the proposed title. An empty workspace path gives kNoWorkspaceName.
// No length limit.
std::string ComposeFrameTitle(std::string_view proposed, std::string_view workspacePath);

// A pane's text and the text whose width the pane takes.
struct PaneText {
    std::string text;
    std::string measure;
    friend bool operator==(const PaneText&, const PaneText&) = default;
};
// kind < 0 stands for no document.
PaneText EncodingPaneText(int encoding);
PaneText LineEndPaneText(int lineEnd);

// The rest of a build-output line after its file name and line: leading separators are
// skipped (a colon ends the skipping), tabs become blanks; at most 5119 bytes are looked at.
std::string TagJumpRest(std::string_view text);

// What decides the file name of a caret line.
struct LineFileContext {
    bool layered = false;       // the document is a layered document
    int formatWord = 0;         // nonzero: no file names
    std::string generatedName;  // the generated-source name, when it has one
};
// The name of the file the line belongs to, "" when none (the frame then shows the F1 prompt).
std::string LineFileName(const LINENODE* line, const LineFileContext& context);

} // namespace q3v::ide::app
