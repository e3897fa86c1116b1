// The editing operations that undo replays call, built on the line store for the undo
// engine's tests: simple forms of the editor's own (text insertion, selection deletion,
// split and join, line-start tabs, layer moves), each recording its undo record while
// recording is on. Editor issues that build the real operations run the same undo scripts
// against them.
#pragma once

#include "ide/editor/doc_core.h"
#include "ide/editor/testing/plain_doc_core.h"

#include <string>

namespace q3v::ide::testing {

class ScriptDoc : public PlainDocCore {
  public:
    using PlainDocCore::PlainDocCore;

    // Script steps; each records one undo record (two for a drag move).
    bool TypeChar(LINENODE* line, int column, uint16_t ch, bool overwrite);
    bool DeleteText(LINENODE* line, int column, int length);
    bool InsertTextAt(LINENODE* line, int column, const std::string& text);
    bool Split(LINENODE* line, int column, bool indent);
    bool Backspace(LINENODE* line, int column);
    bool DeleteKey(LINENODE* line, int column);
    bool RemoveLines(LINENODE* first, LINENODE* last);
    bool InsertLines(LINENODE* anchor, const std::string& fixture, bool under);
    bool AddTabs(LINENODE* first, LINENODE* last);
    bool StripTabs(LINENODE* first, LINENODE* last);
    bool Raise(LINENODE* first, LINENODE* last);
    bool Lower(LINENODE* first, LINENODE* last);
    bool DragMove(LINENODE* first, LINENODE* last, LINENODE* to, bool under);
    bool DragCopy(LINENODE* first, LINENODE* last, LINENODE* to, bool under);
    bool CutObject(LINENODE* line);

    // Make the next n replays fail.
    int failReplays = 0;
    // The next split answers this result (20 document full, 50 refused) and does nothing.
    int splitResult = 0;

    int InsertText(const std::string& text) override;
    bool DeleteSelection() override;
    bool SplitLineAtCaret() override;
    int SplitLineAtCaretResult() override;
    bool DeleteBeforeCaret() override;
    int InsertLineStartTabs(uint8_t test = 0) override;
    int RemoveLineStartTabs(uint8_t test = 0) override;
    bool InsertLineBlock(LINENODE* run) override;
    bool RaiseLineRun(LINENODE* first, LINENODE* last) override;
    bool LowerLineRun(LINENODE* first, LINENODE* last) override;

  private:
    bool failing();
    void Detach(LINENODE* first, LINENODE* last);
    bool SplitAt(bool indent);
    bool JoinIntoPrevious();
    LINENODE* CopyRun(LINENODE* first, LINENODE* last);
    bool LinkDropped(LINENODE* run, LINENODE* last, LINENODE* to, bool under, int kind);
    bool m_deleteKey = false;
};

} // namespace q3v::ide::testing
