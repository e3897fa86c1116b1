// Opening a file at a line for the main frame (tag jumps from the build output, the debugger
// link, macros, the tool-link manager): the document is found or opened, a build log or a
// result list that changed on disk is read again, and the caret goes to the line. A
// modified buffer is never replaced without the user's Yes (message 2058).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

inline constexpr int kOpenAtLineFailed = 256;

class OpenAtLineHost {
public:
    virtual ~OpenAtLineHost() = default;
    virtual CQuilloDoc* TagSource() = 0;
    // Stores the tag source as it was, without emptying any jump list.
    virtual void RestoreTagSource(CQuilloDoc* doc) = 0;
    // The document to show, opened when needed; null when there is none (the search showed
    // its own message) or the user cancelled. May map the line into a layered document.
    virtual CQuilloDoc* FindTagJumpDocument(std::string& path, int& line) = 0;
    // The file's modification time; false when its status cannot be read.
    virtual bool FileTime(const std::string& path, int64_t& time) = 0;
    virtual void ReloadFromDisk(CQuilloDoc& doc) = 0;
    virtual int Ask(int id, const std::vector<std::string>& args) = 0;
    virtual void ActivateDocWindow(CQuilloDoc& doc) = 0;
    virtual void JumpToLineNumber(int line, CQuilloDoc& doc) = 0;
    // The buffer's lines come from several source files.
    virtual bool LinkedSources(CQuilloDoc& doc) = 0;
    virtual void ShowLineFileName(CQuilloDoc& doc) = 0;
    virtual void TagJumpFromCaret(CQuilloDoc& doc) = 0;
};

// The files read again when they changed: ".plg", ".revc", ".rsrt", in any case.
bool ReloadsWhenChanged(const std::string& path);

// 0 done; 256 when no document was found or opened.
int OpenAtLine(OpenAtLineHost& host, const std::string& path, int line);

} // namespace q3v::ide::app
