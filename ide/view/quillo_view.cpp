// Construction, destruction and the accessors of the editor view.
#include "ide/view/quillo_view.h"

#include "ide/document/quillo_doc.h"

namespace q3v::ide {

int CQuilloView::s_nDpiX = 0;
int CQuilloView::s_nDpiY = 0;

CQuilloView::CQuilloView(QuilloViewEnv& env) : m_env(env) {
    InstallDocEditing();
    InstallObjectLinks();
    // The screen font's description: fixed pitch, the default editor face.
    m_logFont.height = -10;
    m_logFont.outPrecision = kOutTtPrecis;
    m_logFont.clipPrecision = 0;
    m_logFont.quality = kDraftQuality;
    m_logFont.pitchAndFamily = kFixedPitch | kFfModern;
    m_logFont.faceName = env.Settings().GetString("DefFont", "FaceName", "ＭＳ ゴシック");
}

CQuilloView::~CQuilloView() {
    // A view whose window never went still has to stop its worker before its lines go.
    StopCommentScan();
    m_pFont.reset();
    m_pPrintFont.reset();
    m_pHeaderFont.reset();
    m_pFooterFont.reset();
    m_env.ForgetView(*this);
}

CQuilloDoc* CQuilloView::GetDocPtr() const { return dynamic_cast<CQuilloDoc*>(GetDocument()); }

CQuilloBuffer* CQuilloView::GetBuffer() const {
    CQuilloDoc* doc = GetDocPtr();
    return doc ? doc->GetBuffer() : nullptr;
}

const ui::FontMetrics* CQuilloView::CurrentFontMetrics() const {
    return m_pFont ? m_pFont->Metrics() : m_env.Fonts().FixedFontMetrics();
}

} // namespace q3v::ide
