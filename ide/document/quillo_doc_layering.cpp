// The document's uses of automatic layering: an inserted run and the plain-text save check.
#include "ide/document/auto_layer.h"
#include "ide/document/doc_messages.h"
#include "ide/document/document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"

#include <algorithm>

namespace q3v::ide {

int CQuilloDoc::CheckLayersForText(bool showMessage, bool useAutoLayerRule) {
    if (!m_buffer->IsTextDocument()) return 0;
    const bool rulesApply = useAutoLayerRule &&
                            m_settings.GetInt("Quillo_Env", "ReadLayerOn", 0) != 0 &&
                            m_settings.GetInt("Quillo_Env", "LayerAllOn", 0) != 0;
    if (rulesApply) {
        // The text would be layered again when read: the titles must be the ones the rules
        // make, no more and no fewer.
        std::vector<LINENODE*> titles;
        const int32_t column = m_buffer->caretColumn;
        CAutoLayer layer(*this, LayerRules::Read(m_settings));
        layer.LayerByRules(nullptr, false, true, &titles);
        m_buffer->caretColumn = column;
        if (!titles.empty()) {
            size_t next = 0;
            int n = 0;
            for (LINENODE* l = m_buffer->firstLine; l && n < kMaxWalk;
                 l = GetNextLine(l, true), ++n) {
                const bool listed = next < titles.size() && titles[next] == l;
                if (listed) ++next;
                if (listed != IsTitleLine(l)) {
                    if (showMessage)
                        m_messages.ShowMessageBox(kMsgLayersDiffer, 0, {}, kMbIconError);
                    return 1;
                }
            }
            return 0;
        }
    }
    int n = 0;
    for (LINENODE* l = m_buffer->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
        if (l->level != 1) {
            if (showMessage) m_messages.ShowMessageBox(kMsgTextHasLayers, 0, {}, kMbIconError);
            return 1;
        }
    return 0;
}

} // namespace q3v::ide
