// The environment's execute commands from other programs: open a file, jump to a function
// in an open file, rebuild the function list of a file, write the layer of one function to
// a file. Texts arrive as bus message 0x3E8 from the user's own processes only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
struct LINENODE;
} // namespace q3v::ide

namespace q3v::ide::app {

inline constexpr size_t kDdeMaxText = 259; // a command, and each argument, at most

enum DdeKind { kDdeUnknown = 0, kDdeTaskJump = 1, kDdeInitialize = 2, kDdeOpen = 3,
               kDdeWriteQlw = 4 };

struct DdeCommand {
    int kind = kDdeUnknown;
    std::string a, b, c; // file path, function name, output path
};

// The kind and arguments; unknown for an unknown prefix, a missing closing quote, or a
// command or argument over 259 characters.
DdeCommand ParseDdeCommand(std::string_view text);

// One function of the function list: its name and 1-based line.
struct FunctionEntry {
    std::string name;
    int line = 0;
};

// What the commands need around the application object; the window layer implements it,
// tests fake it.
class DdeServices {
public:
    virtual ~DdeServices() = default;
    virtual void BringMainWindowToFront() = 0;
    virtual void RestoreMainWindowIfMinimised() = 0;
    // The function list as collected from the document.
    virtual std::vector<FunctionEntry> CollectFunctions(CQuilloDoc& doc) = 0;
    // Rebuilds the function list dialog from the document.
    virtual void RebuildFunctionList(CQuilloDoc& doc) = 0;
    // Shows the line as the jump does (layers above it opened, caret on it, view updated).
    virtual void ShowFunctionLine(CQuilloDoc& doc, LINENODE* line) = 0;
    // Opens the line's own layer and refreshes the view's vertical scroll bar.
    virtual void OpenOwnLayer(CQuilloDoc& doc, LINENODE* line) = 0;
};

// The line that holds the function in the document, or null; with `show` the view goes
// there.
LINENODE* GoToFunction(DdeServices& services, CQuilloDoc& doc, const std::string& name,
                       bool show);

} // namespace q3v::ide::app
