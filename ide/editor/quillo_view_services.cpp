// The view's display services: sub-view test, visible size, the top line after deletions.
#include "ide/editor/quillo_view.h"

#include "ide/document/quillo_doc.h"

namespace q3v::ide {

void CQuilloView::StopCommentScan() {
    m_bCommentScanRun.store(false);
    if (m_pCommentThread) {
        m_pCommentThread->ExitQuilloThread(&m_env);
        m_pCommentThread.reset();
    }
}

} // namespace q3v::ide
