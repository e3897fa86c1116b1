// An editor view pane as the open sees it: the requests of the open carried out by the
// pane's CQuilloView and its document.
#pragma once

#include "ide/app/open_services.h"

namespace q3v::ide {
class QuilloViewWindow;
}

namespace q3v::ide::app {

class ViewOpenAdapter : public OpenView {
public:
    explicit ViewOpenAdapter(QuilloViewWindow& pane) : pane_(pane) {}
    void MarkCommentLines() override;
    void CreateEditorFonts() override;
    void UpdateVisibleSize() override;
    void ScrollToLine(LINENODE* line) override;
    void UpdateCaretPos(int reason) override;
    void UpdateVScrollBar() override;
    void CreateInsertCaret() override;
    void CreateOverwriteCaret() override;
    void SetTopLine(LINENODE* line, int number) override;
    void RepaintNow() override;
    ViewFonts GetFonts() override;
    void SetFonts(const ViewFonts& fonts) override;
    void ClearSourceRenameLists() override;

private:
    QuilloViewWindow& pane_;
};

} // namespace q3v::ide::app
