// The output window's appending: tool output arrives in pieces and is added at the end of
// the output document line by line, the view following the last line.
#include "ide/document/quillo_doc.h"
#include "ide/editor/char_class.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"

namespace q3v::ide {

namespace {

constexpr size_t kOutputLineLimit = 5119;
constexpr int kMaxChainWalk = 0x200000;

// The longest prefix of `text` within the line limit that does not end inside a double-byte
// character.
size_t LimitedLength(std::string_view text) {
    if (text.size() <= kOutputLineLimit) return text.size();
    size_t i = 0;
    while (i < kOutputLineLimit) {
        const size_t w = IsLeadByte(static_cast<uint8_t>(text[i])) && i + 1 < text.size() ? 2 : 1;
        if (i + w > kOutputLineLimit) break;
        i += w;
    }
    return i;
}

} // namespace

int CQuilloView::AppendOutputText(std::string_view text) {
    CQuilloDoc* doc = GetDocPtr();
    CQuilloBuffer* buf = doc ? doc->GetBuffer() : nullptr;
    if (!buf || !buf->caretLine) return 0;
    // The output goes after the last line, wherever the user put the caret.
    LINENODE* last = buf->caretLine;
    for (int i = 0; last->next && i < kMaxChainWalk; ++i) last = last->next;
    buf->SetCaretLine(last, true);

    bool continued = !m_strOutputPartLine.empty();
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            if (line.size() < kOutputLineLimit) line.push_back(c);
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        AppendOutputLine(line, continued);
        m_strOutputPartLine.clear();
        continued = false;
        line.clear();
    }
    if (!line.empty()) {
        AppendOutputLine(line, continued);
        m_strOutputPartLine = line;
    }
    return 0;
}

int CQuilloView::AppendOutputLine(std::string_view text, bool continued) {
    CQuilloDoc* doc = GetDocPtr();
    CQuilloBuffer* buf = doc ? doc->GetBuffer() : nullptr;
    if (!buf || !buf->caretLine) return 0;
    LINENODE* caret = buf->caretLine;
    if (!continued) {
        const std::string own(text.substr(0, LimitedLength(text)));
        if (!caret->back && m_bOutputFirstLine) {
            // A new window's empty first line takes the first line of output.
            doc->SetLineString(caret, 0, own);
            m_bOutputFirstLine = false;
        } else {
            LINENODE* line = doc->AllocLine();
            if (!line) return 1;
            doc->SetLineString(line, 0, own);
            line->level = 1;
            doc->InsertLinesAfter(caret, line);
            if (!caret->back) {
                buf->firstLine = caret;
                if (!IsSubView()) buf->topLine = caret;
                m_pTopLine = caret;
                m_nTopLineNo = 1;
                buf->visibleLineCount = 2;
            } else {
                ++buf->visibleLineCount;
            }
            buf->SetCaretLine(line, true);
        }
    } else {
        std::string joined;
        doc->GetLineString(caret, 0, joined);
        joined.append(text);
        joined.resize(LimitedLength(joined));
        doc->SetLineString(caret, 0, joined);
    }
    caret = buf->caretLine;
    const int number = GetLineNumber(doc, caret);
    buf->SetCaretLineNumber(number);
    buf->SetCaretColumn(ColumnFromX(doc, caret, buf->caretX));
    if (m_env.ActiveFrameView() == this) doc->UpdateCaretPos(20);

    const int rows = IsSubView() ? m_nVisibleRows : buf->rows;
    if (rows < number - m_nTopLineNo + 1) {
        ScrollLines(doc, kScrollDown, 1, 0);
    } else if (m_pWnd) {
        // Only the two last rows change.
        const ui::ViewRect client = m_pWnd->ClientRect();
        const int top = (number - m_nTopLineNo - 1) * m_nLineHeight;
        const ui::ViewRect band{client.left, top, client.right, top + 2 * m_nLineHeight};
        m_pWnd->Invalidate(&band);
    }
    doc->ui::Document::UpdateAllViews(this, 0, nullptr);
    return 0;
}

} // namespace q3v::ide
