// The items of object lines as the line store's own operations touch them: undo and redo of
// a cut bring an item back onto its line or take it off, a freed line lets its item go, and
// a copied line gets a copy of its item.
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"

namespace q3v::ide {

namespace {

constexpr int kDefaultLineHeight = 16;

} // namespace

void CQuilloDoc::ShowObjectItem(LINENODE* line, bool show) {
    // The last item that stood on the line (a cut leaves it detached there).
    for (auto it = objectItems.rbegin(); it != objectItems.rend(); ++it)
        if ((*it)->m_pLine == line) {
            (*it)->m_bAttached = show;
            return;
        }
}

void CQuilloDoc::DropObjectItem(LINENODE* line) {
    for (auto& item : objectItems)
        if (item->m_pLine == line) {
            item->m_bAttached = false;
            item->m_pLine = nullptr;
        }
}

void CQuilloDoc::CloneObjectItem(LINENODE* from, LINENODE* to) {
    CQuilloCntrItem* item = GetObjectItem(from);
    if (!item) {
        RemoveLineFlags(to, LF_OBJECT);
        return;
    }
    CQuilloCntrItem* copy = AdoptObjectItem(item->Clone());
    const int h = s_pViewLinks ? s_pViewLinks->ObjectLineHeight(*this) : kDefaultLineHeight;
    AttachObject(copy, to, h);
}

} // namespace q3v::ide
