// A line store without a file behind it, for tests, fuzzers and benches: the hooks the
// program's document implements on its file (the edit lock) and with its views (the
// notifications of changed lines, the caret and the selection) do nothing here.
#pragma once

#include "ide/editor/doc_core.h"

namespace q3v::ide {

class PlainDocCore : public CQuilloDocCore {
  public:
    using CQuilloDocCore::CQuilloDocCore;
    void LockDocFile() override {}
    void UnlockDocFile() override {}
    void UpdateChangedLines() override {}
    void NoteLineChanged(LINENODE*) override {}
    void MarkLinesChanged(LINENODE*, LINENODE*) override {}
    void MakeLineVisible(LINENODE*) override {}
    void HideCaretAll() override {}
};

} // namespace q3v::ide
