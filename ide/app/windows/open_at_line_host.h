// Opening a file at a line in the running program: the tag jump's search for the document
// (a generated source maps into its layered document), a build log or result list that
// changed on disk read again, the caret put on the line, and a build log's line followed.
#pragma once

#include "ide/app/open_at_line.h"

namespace q3v::ide {
class TagJump;
}

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;

class COrvexOpenAtLine : public OpenAtLineHost {
public:
    COrvexOpenAtLine(CMainFrame& frame, CEditorWindows& editors, TagJump& jumps)
        : frame_(frame), editors_(editors), jumps_(jumps) {}
    // 0 done, 256 when no document was found or opened.
    int Open(const std::string& path, int line) { return OpenAtLine(*this, path, line); }

    CQuilloDoc* TagSource() override;
    void RestoreTagSource(CQuilloDoc* doc) override;
    CQuilloDoc* FindTagJumpDocument(std::string& path, int& line) override;
    bool FileTime(const std::string& path, int64_t& time) override;
    void ReloadFromDisk(CQuilloDoc& doc) override;
    int Ask(int id, const std::vector<std::string>& args) override;
    void ActivateDocWindow(CQuilloDoc& doc) override;
    void JumpToLineNumber(int line, CQuilloDoc& doc) override;
    // A document whose layers come from source files shows the caret line's source file in
    // the status bar.
    bool LinkedSources(CQuilloDoc& doc) override;
    void ShowLineFileName(CQuilloDoc& doc) override;
    void TagJumpFromCaret(CQuilloDoc& doc) override;

private:
    CMainFrame& frame_;
    CEditorWindows& editors_;
    TagJump& jumps_;
};

} // namespace q3v::ide::app
