// What the document asks of its views around changes of its lines that the views did not
// make themselves: the line height item rows are counted at, the selection of a picture read
// onto the caret line, a run inserted from a file, the end of a selection, the repaint of a
// line, the hidden caret, and the swap of the whole line buffer by a reload. Before a swap every view stops its comment worker and notes what it points at by
// line number; afterwards it takes those places back in the new lines (or, when the reload
// failed, keeps the old ones, which are still there).
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/object_tracker.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"

#include <unordered_map>

namespace q3v::ide {

namespace {

constexpr int kDefaultLineHeight = 16;

struct ViewPlaces {
    LINENODE* top = nullptr;
    int topNumber = 0;
    LINENODE* jumpBack = nullptr;
    int jumpBackNumber = 0;
    int jumpBackColumn = 0;
    CQuilloCntrItem* selection = nullptr;
};

std::vector<CQuilloView*> ViewsOf(CQuilloDoc& doc) {
    std::vector<CQuilloView*> out;
    for (ui::View* v : doc.views())
        if (auto* qv = dynamic_cast<CQuilloView*>(v)) out.push_back(qv);
    return out;
}

// The visible line of this number (1-based), or null when the lines are fewer.
LINENODE* VisibleLineAt(CQuilloDoc& doc, int number) {
    if (number < 1) return nullptr;
    LINENODE* l = doc.GetBuffer()->firstLine;
    for (int k = 1; l && k < number; ++k) l = GetNextLine(l, false);
    return l;
}

class ViewDocLinks : public CQuilloDoc::ViewLinks {
  public:
    int ObjectLineHeight(CQuilloDoc& doc) override {
        CQuilloView* view = doc.GetActiveDocView();
        if (!view && !doc.views().empty()) view = dynamic_cast<CQuilloView*>(doc.views().front());
        const int h = view ? view->GetLineHeight() : 0;
        return h > 0 ? h : kDefaultLineHeight;
    }

    void SelectObjectItem(CQuilloDoc& doc, CQuilloCntrItem* item) override {
        if (CQuilloView* view = doc.GetActiveDocView()) view->m_pSelection = item;
    }

    void BeforeBufferSwap(CQuilloDoc& doc) override {
        auto& saved = m_saved[&doc];
        saved.clear();
        for (CQuilloView* v : ViewsOf(doc)) {
            v->StopCommentScan();
            ViewPlaces p;
            p.top = v->m_pTopLine;
            p.topNumber = v->m_nTopLineNo;
            p.jumpBack = v->m_pJumpBackLine;
            p.jumpBackNumber = v->m_pJumpBackLine ? doc.VisibleLineNumber(v->m_pJumpBackLine) : 0;
            p.jumpBackColumn = v->m_nJumpBackColumn;
            p.selection = v->m_pSelection;
            saved.emplace(v, p);
            // Nothing of the old lines stays reachable from the view while they are replaced.
            v->m_pSelection = nullptr;
            v->m_nTrackHandle = kTrackerNothing;
            v->m_print.pageStarts = {};
        }
    }

    void AfterBufferSwap(CQuilloDoc& doc, bool replaced) override {
        auto found = m_saved.find(&doc);
        if (found == m_saved.end()) return;
        const auto saved = std::move(found->second);
        m_saved.erase(found);
        CQuilloBuffer& b = *doc.GetBuffer();
        for (CQuilloView* v : ViewsOf(doc)) {
            const auto it = saved.find(v);
            if (it == saved.end()) continue;
            const ViewPlaces& p = it->second;
            if (v->GetWindow()) v->GetWindow()->Invalidate();
            if (!replaced) {
                // The old lines are back as they were.
                v->SetScrollTop(p.top, p.topNumber);
                v->m_pJumpBackLine = p.jumpBack;
                v->m_nJumpBackColumn = p.jumpBackColumn;
                v->m_pSelection = p.selection;
                continue;
            }
            v->SetScrollTop(b.firstLine, 1);
            v->m_nTopObjectRow = 0;
            v->m_pJumpBackLine = VisibleLineAt(doc, p.jumpBackNumber);
            v->m_nJumpBackColumn = v->m_pJumpBackLine ? p.jumpBackColumn : 0;
        }
        CQuilloView* active = doc.GetActiveDocView();
        if (replaced && active) {
            active->MarkCommentLines();
            if (b.caretLine) doc.ScrollToLine(b.caretLine);
            doc.UpdateCaretPos(10);
            active->UpdateVScrollBar();
        }
        doc.UpdateAllViews();
    }

    void PlaceCaret(CQuilloDoc& doc) override { doc.UpdateCaretPos(10); }

    void EndSelection(CQuilloDoc& doc) override {
        if (CQuilloView* view = doc.GetActiveDocView()) view->UpdateChangedLines(&doc, true, false);
        else doc.GetBuffer()->SetSelectionMode(kSelNone);
    }

    void RepaintLine(CQuilloDoc& doc, LINENODE* line) override {
        if (CQuilloView* view = doc.GetActiveDocView()) view->MakeLineVisible(&doc, line, false);
    }

    void HideCaret(CQuilloDoc& doc) override {
        if (CQuilloView* view = doc.GetActiveDocView()) view->HideCaretAll(&doc, true);
        else doc.GetBuffer()->caretShowCount = 0;
    }

    void LinesInserted(CQuilloDoc& doc, LINENODE* head, bool caretWasTop) override {
        CQuilloView* view = doc.GetActiveDocView();
        if (!view) return;
        CQuilloBuffer& b = *doc.GetBuffer();
        if (caretWasTop && view->IsSubView()) view->SetScrollTop(head, view->m_nTopLineNo);
        if (b.caretLine) doc.ScrollToLine(b.caretLine);
        b.caretColumn = 0;
        view->RemarkCommentLines(head, b.caretLine);
        doc.UpdateAllViews();
        doc.UpdateCaretPos(10);
        view->ResetOtherViews();
        view->UpdateVScrollBar();
    }

  private:
    std::unordered_map<CQuilloDoc*, std::unordered_map<CQuilloView*, ViewPlaces>> m_saved;
};

} // namespace

void InstallViewDocLinks() {
    static ViewDocLinks links;
    CQuilloDoc::s_pViewLinks = &links;
}

} // namespace q3v::ide
