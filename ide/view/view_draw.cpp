// The view's text drawing: the rows of the paint band built as display lists from the view's
// state and painted on the surface.
#include "ide/document/quillo_doc.h"
#include "ide/editor/keyword_coloring.h"
#include "ide/editor/line_functions.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/row_paint.h"
#include "ide/editor/visible_rows.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cstring>

namespace q3v::ide {

namespace {

// Paints the band held in m_rcPaint. DrawTextRows describes the band, the selection and the view's
// options in a RowFrame, and BuildVisibleRows turns that into display lists in m_rowLists, asking
// the view about its lines through ViewRowSource. RowPainter then puts the lists on the surface,
// and the items met on the way are drawn last. The settings are read anew for a paint, so a
// changed one shows at the next paint without any notice to the view.
constexpr std::string_view kEnv = "Quillo_Env";
constexpr std::string_view kKeyword = "Keyword";

// The row loop's view of a CQuilloView.
class ViewRowSource : public RowViewSource {
  public:
    ViewRowSource(CQuilloView& view, CQuilloDoc& doc) : view_(view), doc_(doc) {}
    int GetLineIndentX(LINENODE* line) override { return view_.GetLineIndentX(&doc_, line); }
    // Without the service, out is reset, so the delimiters of an earlier line do not stay in it.
    void GetCommentDelimiters(LINENODE* line, CommentDelimiters& out) override {
        if (view_.m_drawServices.commentDelimiters) view_.m_drawServices.commentDelimiters(line, out);
        else out = CommentDelimiters{};
    }
    // Zero tells the row loop that no item stands at this line. Otherwise it gets the line's row
    // count from RowsOfLine; the ItemRowsOf count is only tested.
    int ObjectRows(LINENODE* line) override {
        return view_.ItemRowsOf(line) > 0 ? view_.RowsOfLine(line) : 0;
    }
    bool DelimitersPerMember() override {
        const auto& f = view_.m_drawServices.delimitersPerMember;
        return f && f(doc_);
    }

  private:
    CQuilloView& view_;
    CQuilloDoc& doc_;
};

// Taking the array by reference lets sizeof give 16, so at most 15 bytes are copied and one place
// is left for the ending zero: a text of 20 bytes keeps its first 15, an empty text leaves an
// empty field. The cut counts bytes, not characters.
void KeepDelimiter(char (&field)[16], const std::string& text) {
    const size_t n = std::min(text.size(), sizeof field - 1);
    std::memcpy(field, text.data(), n);
    field[n] = 0;
}

} // namespace

DrawSettings CQuilloView::ReadDrawSettings() {
    SettingsReader& s = m_env.Settings();
    const ViewColors& c = m_env.Colors();
    DrawSettings d;
    d.colors.bkColor = c.bkColor;
    d.colors.charColor = c.charColor;
    d.colors.underlineColor = c.underlineColor;
    d.colors.crlfColor = c.crlfColor;
    d.colors.readOnlyColor = c.readOnlyColor;
    // Callers pass the colour that the DrawSettings member already holds as the fallback, so a
    // missing key leaves the default in place.
    const auto color = [&](std::string_view section, const char* key, ColorRef fallback) {
        return ColorRef(uint32_t(s.GetInt(section, key, int(fallback))));
    };
    d.colors.errColor = color(kEnv, "ErrColor", d.colors.errColor);
    d.colors.warningColor = color(kEnv, "WarningColor", d.colors.warningColor);
    d.crEof = s.GetInt(kEnv, "CrEof", 1) != 0;
    d.dispTabSpac = s.GetInt(kEnv, "DispTabSpac", 0) != 0;
    // The marks are settings texts (UTF-8); the row holds CP932. A mark without a CP932
    // form, or none, is the default one.
    const auto mark = [&](const char* key, const char* fallback) {
        // value_or catches a text that cannot be converted; the test after it catches one that
        // converts to nothing.
        const std::string cp =
            platform::utf8_to_cp932(s.GetString(kEnv, key, fallback)).value_or(fallback);
        return cp.empty() ? std::string(fallback) : cp;
    };
    d.titleMark = mark("TopChainAri", "+");
    d.otherMark = mark("TopChainNai", "-");
    KeywordColoring& k = d.keywords;
    k.c = s.GetInt(kKeyword, "Keyword_C", 1) != 0;
    k.user = s.GetInt(kKeyword, "Keyword_User", 0) != 0;
    k.sfr = s.GetInt(kKeyword, "Keyword_Sfr", 1) != 0;
    k.rtos = s.GetInt(kKeyword, "Keyword_Rtos", 0) != 0;
    k.com = s.GetInt(kKeyword, "Keyword_Com", 1) != 0;
    k.cColor = color(kKeyword, "CKeywordColor", k.cColor);
    k.strColor = color(kKeyword, "StrKeywordColor", k.strColor);
    k.regColor = color(kKeyword, "RegKeywordColor", k.regColor);
    k.rtosColor = color(kKeyword, "RtosKeywordColor", k.rtosColor);
    k.comColor = color(kKeyword, "ComKeywordColor", k.comColor);
    return d;
}

void CQuilloView::SetDrawColors(ui::DrawSurface& dc, int background, uint32_t value,
                                bool literal) {
    const CellColors c = ResolveDrawColors(ReadDrawSettings().colors, background, value, literal);
    dc.SetBackColor(ToColor(c.back));
    dc.SetTextColor(ToColor(c.text));
}

// The arrow goes into the last of count cells starting at x: x 2 and count 5 give cell 6. A
// missing CrEof setting counts as on, as in ReadDrawSettings.
void CQuilloView::DrawLineEndMark(ui::DrawSurface& dc, int x, int count, int row) {
    if (!m_env.Settings().GetInt(kEnv, "CrEof", 1)) return;
    RowPainter(GetCharWidth(), GetLineHeight())
        .PaintArrow(dc, x + count - 1, row, m_env.Colors().crlfColor);
}

void CQuilloView::DrawViewRows(ui::DrawSurface& dc) { DrawTextRows(dc, GetDocPtr()); }

// Takes the band from m_rcPaint, not from a parameter, so that must be set before the call. A null
// document or one without a buffer draws nothing.
void CQuilloView::DrawTextRows(ui::DrawSurface& dc, CQuilloDoc* doc) {
    if (!doc || !doc->GetBuffer()) return;
    CQuilloBuffer& buf = *doc->GetBuffer();
    const int h = GetLineHeight();
    RowFrame frame;
    frame.top = ViewTopLine();
    // Pixels become row numbers by whole division: at height 16 a band from 16 to 32 gives first 1
    // and last 2, and a bottom of 56 gives last 3, the partly visible row. The test of h keeps a
    // height of zero from dividing.
    frame.first = h < 1 ? 1 : m_rcPaint.top / h;
    // Rows and lines part where items stand: the paint then starts from the top line.
    const bool objects = doc->HasObjects();
    if (objects) frame.first = 0;
    frame.last = h < 1 ? 1 : m_rcPaint.bottom / h;
    frame.rows = ViewVisibleRows();
    RowContext& ctx = frame.ctx;
    ctx.columns = ViewVisibleColumns();
    ctx.tabSize = GetTabSize(doc);
    ctx.outputView = m_drawServices.isOutputView && m_drawServices.isOutputView(*this);
    // The application's keyword list unless the view was given other colouring.
    ctx.coloring = m_drawServices.coloring ? m_drawServices.coloring : &AppColoring();

    // The selection shows in the document's active view only.
    if (doc->GetActiveDocView() == this && buf.selectionMode != kSelNone && buf.blockStartLine) {
        frame.blockStart = buf.blockStartLine;
        frame.blockEnd = buf.blockEndLine;
        if (buf.selectionMode == kSelChars) {
            // The in-line selection lies in the caret line.
            frame.selection = RowSelection::InLinePending;
            ctx.selectA = GetColumnX(doc, buf.caretColumn);
            ctx.selectB = GetColumnX(doc, buf.anchorColumn);
        } else if (frame.top) {
            // This state is that of the view's top line, which may lie above the band. Values
            // other than 1 and 2 count as before the block.
            const int where = doc->GetLineBlockState(frame.top);
            frame.selection = where == 1   ? RowSelection::InBlock
                              : where == 2 ? RowSelection::AfterBlockEnd
                                           : RowSelection::BeforeBlock;
        }
    }
    // The state is for the first line of the band: step it over the rows above.
    if (frame.selection != RowSelection::None && frame.selection != RowSelection::InLinePending) {
        // blockStart is not null here, because the block states are set only after blockStartLine
        // was tested. With items in the document first is 0, so the loop below does nothing and
        // the state of the top line stands.
        const int startLevel = frame.blockStart->level;
        LINENODE* l = frame.top;
        for (int r = 0; r < frame.first && l; ++r) {
            frame.selection = AdvanceSelection(frame.selection, l == frame.blockStart,
                                               l == frame.blockEnd, l->level, startLevel);
            // Steps over visible lines only, so that one step matches one row.
            l = GetNextLine(l, false);
        }
    }

    const DrawSettings settings = ReadDrawSettings();
    // The switches belong to the application's shared keyword lists, so they are left alone when
    // the view has its own colouring. They must be set before the rows are built, since the
    // colouring is used there.
    if (!m_drawServices.coloring) {
        const KeywordColoring& k = settings.keywords;
        AppKeywordLists().switches = {k.c, k.user, k.sfr, k.rtos};
    }
    RowBuilder builder(settings); // its row buffers live for this paint
    ViewRowSource source(*this, *doc);
    CommentDelimiters delimiters;
    std::vector<ObjectRow> objectRows;
    BuildVisibleRows(frame, source, builder, delimiters, m_rowLists,
                     objects ? &objectRows : nullptr);
    // Copied only after the build, which is what fills delimiters; before it they would be empty.
    KeepDelimiter(m_szLineComment, delimiters.lineComment);
    KeepDelimiter(m_szBlockOpen, delimiters.blockStart);
    KeepDelimiter(m_szBlockClose, delimiters.blockEnd);

    RowPainter painter(GetCharWidth(), h, CurrentFontMetrics());
    for (const RowDisplayList& row : m_rowLists) painter.Paint(dc, row);
    // Items come after all text rows, so that no row's painting covers them.
    for (const ObjectRow& o : objectRows)
        DrawObject(dc, GetLineIndentX(doc, o.line) - 2, o.line, o.inBlock);
}

} // namespace q3v::ide
