/*
 * Lays out and draws a document page by page, walking its line nodes and turning CP932 text into
 * rows of fixed-width cells. For each page OnPrepareDC remakes and measures the fonts and settles
 * the starting line, then OnPrint draws the header, the rows and the footer. The state that
 * outlives a page (phase, text column, line number) sits in the view's print state, while
 * info.userData carries the next line node. The phase tells OnPrint's loop whether a line is to be
 * started, continued or moved to the next page. OnBeginPrinting must come first, since it fetches
 * the document and the settings used by the rest.
 */
#include "ide/tools/print_engine.h"

#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace q3v::ide::tools {

namespace {

constexpr const char* kEnv = "Quillo_Env";
// The two-byte character whose width decides the half-width cell.
constexpr const char* kWideProbe = "あ";

// The file name with its extension of a path.
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// CP932 text as UTF-8 for drawing; a character without a UTF-8 form is drawn as "?".
std::string DrawableText(const std::string& cp932) {
    // The whole text is converted in one go when possible; the loop below runs only when that
    // fails, so one bad character costs a "?" and not the row.
    if (auto u = platform::cp932_to_utf8(cp932)) return *u;
    std::string out;
    for (size_t i = 0; i < cp932.size();) {
        // A lead byte at the very end has no partner and is taken as a single byte, which keeps i
        // from passing the end.
        const size_t n = platform::is_cp932_lead(uint8_t(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
        auto u = platform::cp932_to_utf8(std::string_view(cp932).substr(i, n));
        out += u ? *u : "?";
        i += n;
    }
    return out;
}

// The first character of a UTF-8 setting as CP932 bytes ("" when none).
std::string MarkOf(const std::string& utf8) {
    if (utf8.empty()) return {};
    size_t n = 1;
    while (n < utf8.size() && (uint8_t(utf8[n]) & 0xC0) == 0x80) ++n;
    // The loop above has gathered the continuation bytes (10xxxxxx), so a whole character is
    // converted; one without a CP932 form becomes "?".
    auto c = platform::utf8_to_cp932(std::string_view(utf8).substr(0, n));
    return c ? *c : std::string("?");
}

} // namespace

std::time_t PrintClockNow(bool* fromEpoch) {
    if (const char* e = std::getenv("SOURCE_DATE_EPOCH"); e && *e) {
        char* end = nullptr;
        const long long v = std::strtoll(e, &end, 10);
        // The whole value must be a number: "12x" leaves end on the "x" and the real clock is used
        // instead.
        if (end && *end == '\0') {
            if (fromEpoch) *fromEpoch = true;
            return std::time_t(v);
        }
    }
    if (fromEpoch) *fromEpoch = false;
    return std::time(nullptr);
}

static std::tm TimeParts(std::time_t t, bool utc) {
    std::tm tm{};
    if (utc) gmtime_r(&t, &tm);
    else localtime_r(&t, &tm);
    return tm;
}

std::string PrintDateText(std::time_t t, bool utc) {
    const std::tm tm = TimeParts(t, utc);
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so the parts 124, 2, 5 print as 2024/03/05.
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

std::string PrintTimeText(std::time_t t, bool utc) {
    const std::tm tm = TimeParts(t, utc);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string CutAtCharBoundary(std::string text, size_t bytes) {
    // text[n] is the first byte to be dropped; while it is a continuation byte the cut lies inside
    // a character and moves back. "aあ" (61 E3 81 82) cut to 3 bytes steps from 82 over 81 to E3
    // and leaves "a".
    if (text.size() <= bytes) return text;
    size_t n = bytes;
    while (n > 0 && (uint8_t(text[n]) & 0xC0) == 0x80) --n;
    text.resize(n);
    return text;
}

CPrintEngine::CPrintEngine(CQuilloView& view) : m_view(view) { RegisterPrintStrings(); }

// --- the job ---

void CPrintEngine::OnBeginPrinting(ui::PrintDC& dc, ui::PrintInfo& info) {
    m_view.OnBeginPrinting(dc, info);
    m_doc = m_view.GetDocPtr();
    SettingsReader& s = m_view.Env().Settings();
    m_indent = std::max(0, s.GetInt(kEnv, "Indent", 4));
    // At least 1, because CopyRowText takes a remainder by the tab size.
    m_tab = std::max(1, m_view.GetTabSize(m_doc));
    m_markTitle = MarkOf(s.GetString(kEnv, "TopChainAri", "+"));
    m_markOther = MarkOf(s.GetString(kEnv, "TopChainNai", "-"));
    const AppPrintState& app = m_view.Env().PrintState();
    // The order is left, top, right, bottom, as ComputeGeometry reads them; a margin of 2540
    // becomes 100 units.
    for (int i = 0; i < 4; ++i) m_margin[i] = MarginToPrintUnits(app.margins[i]);
    // The time is read once per job, so that all its pages show the same moment; a caller that
    // sets clockSet keeps its own time.
    if (!clockSet) {
        bool epoch = false;
        clockTime = PrintClockNow(&epoch);
        clockUtc = epoch;
    }
    // LineText compares only the node's address, so text kept from an earlier job must be
    // forgotten here.
    m_textLine = nullptr;
}

void CPrintEngine::OnEndPrinting(ui::PrintDC& dc, ui::PrintInfo& info) {
    m_view.OnEndPrinting(dc, info);
    m_textLine = nullptr;
}

const ui::PrintFont* CPrintEngine::CreatePrintFonts(ui::PrintDC& dc) {
    CQuilloView& v = m_view;
    // A size below 1 means that no own size is set, and the view's font size is used.
    auto sizeOr = [&](int size) { return size < 1 ? v.GetFontSize() : size; };
    if (!v.m_pPrintFont)
        v.m_pPrintFont = dc.CreatePointFont(v.GetPrintFontName(), sizeOr(v.GetPrintFontSize()));
    if (v.m_bPrintHeaderFooter) {
        if (!v.m_pHeaderFont)
            v.m_pHeaderFont = dc.CreatePointFont(v.GetHeaderFontName(), sizeOr(v.GetHeaderFontSize()));
        if (!v.m_pFooterFont)
            v.m_pFooterFont = dc.CreatePointFont(v.GetFooterFontName(), sizeOr(v.GetFooterFontSize()));
    }
    // The view keeps ownership; the pointer is good only until the print font is reset or
    // replaced.
    return v.m_pPrintFont.get();
}

void CPrintEngine::MeasurePrintFont(ui::PrintDC& dc) {
    CQuilloView& v = m_view;
    // The fonts are made again for every page; the context goes back to its own font first.
    dc.SelectFont(v.m_print.savedFont);
    v.m_pPrintFont.reset();
    if (v.m_bPrintHeaderFooter) {
        v.m_pHeaderFont.reset();
        v.m_pFooterFont.reset();
    }
    dc.SelectFont(CreatePrintFonts(dc));
    ui::PrintTextMetrics tm;
    if (dc.GetTextMetrics(tm)) {
        m_geo.lineHeight = tm.height + tm.externalLeading;
        // The cell grows by one unit when the wide character needs more than two average widths:
        // with an average of 7 and a wide character of 15, the cell is 8. If the metrics can't be
        // read, the former measures stay.
        m_geo.charWidth = tm.aveCharWidth + (dc.TextWidth(kWideProbe) > 2 * tm.aveCharWidth ? 1 : 0);
    }
    dc.SelectFont(v.m_print.savedFont);
}

void CPrintEngine::OnPrepareDC(ui::PrintDC& dc, ui::PrintInfo& info) {
    if (!dc.HasOutput()) return;
    MeasurePrintFont(dc);
    ui::PreparePrintPage(info);
    ViewPrintState& ps = m_view.m_print;
    // OnPrint leaves the next page's first line in userData, and a null there means nothing is
    // left to draw.
    auto* first = static_cast<LINENODE*>(info.userData);
    if (!info.preview && first && m_doc) {
        // Printing is over when this page would begin with the line that follows the last one of
        // the range; without a last line it goes on.
        const LINENODE* after = ps.lastLine ? GetNextLine(ps.lastLine, true) : nullptr;
        info.continuePrinting = !(ps.lastLine && first == after);
    }
    if (info.preview) {
        // Every page laid out has its start in the lists, and so has the page after the last
        // one drawn; a page is drawn from its own entry whatever was drawn before it.
        const int page = info.currentPage;
        if (page == 1 && ps.pageStarts.empty() && first)
            ps.pageStarts.push_back({first, ps.lineNumber, ps.phase, ps.column});
        // Entry page - 1 belongs to this page. Line number, phase and column are restored together
        // with the line, because OnPrint has moved them on; a page without an entry isn't drawn.
        if (page >= 1 && page <= int(ps.pageStarts.size())) {
            const PrintPageStart& s = ps.pageStarts[size_t(page - 1)];
            info.userData = s.line;
            ps.lineNumber = s.lineNumber;
            ps.phase = s.phase;
            ps.column = s.column;
            info.continuePrinting = s.line != nullptr;
        } else {
            info.continuePrinting = false;
        }
        ps.pageCount = page;
        first = static_cast<LINENODE*>(info.userData);
    }
    // The header is drawn before any row, so the source name must be known by now. A page starting
    // on a deeper line keeps the name set last.
    if (first && first->level < 2) SetPrintSourceName(first->fileAtom);
}

// --- geometry, header and footer ---

int CPrintEngine::HeightOf(ui::PrintDC& dc, const ui::PrintFont* font, bool header) {
    const ui::PrintFont* old = dc.SelectFont(font);
    ui::PrintTextMetrics tm;
    int h = 0;
    if (dc.GetTextMetrics(tm)) h = tm.height + (header ? 2 : 1) * tm.descent;
    dc.SelectFont(old);
    return h;
}

void CPrintEngine::ComputeGeometry(ui::PrintDC& dc) {
    CQuilloView& v = m_view;
    const ui::Rect pr = dc.PageRect();
    m_geo.width = std::abs(pr.right - pr.left);
    m_geo.height = std::abs(pr.bottom - pr.top);
    const int mL = m_margin[0], mT = m_margin[1], mR = m_margin[2], mB = m_margin[3];
    m_geo.left = mL + kPrintGap;
    const ui::PrintFont* print = v.m_pPrintFont.get();
    m_geo.headerHeight = HeightOf(dc, v.m_pHeaderFont ? v.m_pHeaderFont.get() : print, true);
    m_geo.textTop = std::max(mT + kPrintGap, m_geo.headerHeight);
    m_geo.footerHeight = HeightOf(dc, v.m_pFooterFont ? v.m_pFooterFont.get() : print, false);
    // Kept at 1 or more, since both are divisors below.
    const int lh = std::max(1, m_geo.lineHeight), cw = std::max(1, m_geo.charWidth);
    m_geo.rowsPerPage =
        m_geo.height / lh -
        ((m_geo.textTop + std::max(kPrintGap, m_geo.footerHeight) + mT + mB) / lh + 1);
    // Whole cells only: width 800, cell 8 and side margins of 50 give 100 - 1 - (140 / 8 + 1) = 81
    // columns.
    m_geo.columnsPerRow = m_geo.width / cw - 1 - ((mL + kPrintGap + mR) / cw + 1);
}

void CPrintEngine::PrintPageHeader(ui::PrintDC& dc, int page) {
    CQuilloView& v = m_view;
    if (!v.m_bPrintHeaderFooter || !m_doc) return;
    const CQuilloBuffer& b = *m_doc->GetBuffer();
    const ui::PrintFont* old =
        dc.SelectFont(v.m_pHeaderFont ? v.m_pHeaderFont.get() : v.m_pPrintFont.get());
    const int W = m_geo.width;
    if (!b.GetHeaderText().empty()) {
        const std::string text = ExpandPageText(false, page);
        const int w = dc.TextWidth(text);
        const int pos = b.GetHeaderAlign();
        // Alignment 1 centres, 2 sets right, and other values start at x 0, measured over the full
        // printable width: for W 800 and w 200, x is 300 or 600.
        dc.Surface().DrawText(pos == 1 ? W / 2 - w / 2 : pos == 2 ? W - w : 0, 0, text);
    }
    if (b.GetHeaderRule()) {
        ui::PrintTextMetrics tm;
        int h = dc.GetTextMetrics(tm) ? tm.height + tm.descent : 0;
        if (h == 0) h = 1;
        dc.Surface().DrawLine(0, -h, W, -h, ui::Color::Rgb(0, 0, 0));
    }
    dc.SelectFont(old);
}

void CPrintEngine::PrintPageFooter(ui::PrintDC& dc, int page) {
    CQuilloView& v = m_view;
    if (!v.m_bPrintHeaderFooter || !m_doc) return;
    const CQuilloBuffer& b = *m_doc->GetBuffer();
    const ui::PrintFont* old =
        dc.SelectFont(v.m_pFooterFont ? v.m_pFooterFont.get() : v.m_pPrintFont.get());
    const int W = m_geo.width, H = m_geo.height;
    ui::PrintTextMetrics tm;
    int h = dc.GetTextMetrics(tm) ? tm.height : 0;
    if (h == 0) h = 1;
    if (!b.GetFooterText().empty()) {
        const std::string text = ExpandPageText(true, page);
        const int w = dc.TextWidth(text);
        const int pos = b.GetFooterAlign();
        // The text's top lies one font height above the bottom edge: with H 1100 and h 16 it is
        // drawn at y = -1084, where the rule goes too.
        dc.Surface().DrawText(pos == 1 ? W / 2 - w / 2 : pos == 2 ? W - w : 0, -(H - h), text);
    }
    if (b.GetFooterRule()) dc.Surface().DrawLine(0, -(H - h), W, -(H - h), ui::Color::Rgb(0, 0, 0));
    dc.SelectFont(old);
}

std::string CPrintEngine::GetPrintFileName(bool fullPath) const {
    const CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return {};
    const CQuilloBuffer& b = *doc->GetBuffer();
    // Tested before the output window, so an untitled document gets its numbered name in either
    // case.
    if (b.IsUntitled()) return "Untitled" + std::to_string(b.untitledNumber);
    if (doc->outputWindow) return "OutPut";
    return fullPath ? b.pathName : FileNameOf(b.pathName);
}

void CPrintEngine::SetPrintSourceName(uint16_t fileAtom) {
    m_view.m_print.sourceName = fileAtom ? LocalAtoms().GetAtomName(fileAtom) : std::string();
}

std::string CPrintEngine::ExpandPageText(bool footer, int page) {
    const CQuilloDoc* doc = m_view.GetDocPtr();
    if (!doc) return {};
    const CQuilloBuffer& b = *doc->GetBuffer();
    const std::string tpl = footer ? b.GetFooterText() : b.GetHeaderText();
    const bool fullPath = footer ? b.GetFooterFullPath() : b.GetHeaderFullPath();
    const bool sourceFull = footer ? b.GetFooterSourceFullPath() : b.GetHeaderSourceFullPath();
    std::string out;
    // Stops once the limit is passed; the last code may overshoot it, which the cut at the end
    // takes back. On page 3, "%p/%%" becomes "3/%".
    for (size_t i = 0; i < tpl.size() && out.size() <= kPageTextBytes; ++i) {
        const char c = tpl[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (++i >= tpl.size()) break; // a final "%" ends the text
        switch (tpl[i]) {
        case '%': out += '%'; break;
        case 'd': case 'D': out += PrintDateText(clockTime, clockUtc); break;
        case 't': case 'T': out += PrintTimeText(clockTime, clockUtc); break;
        case 'p': case 'P': out += std::to_string(page); break;
        case 'f': case 'F': out += GetPrintFileName(fullPath); break;
        case 's': case 'S': {
            // The source code expands to nothing unless the document is a saved one with linked
            // sources and not a single source.
            const bool multiFile = doc->linkedSources && !b.IsUntitled() && !doc->singleSource;
            if (!multiFile) break;
            const std::string& src = m_view.m_print.sourceName;
            out += sourceFull ? src : FileNameOf(src);
            break;
        }
        default:
            // An unknown code drops both bytes; a multi-byte character after the "%" goes
            // whole.
            while (i + 1 < tpl.size() && (uint8_t(tpl[i + 1]) & 0xC0) == 0x80) ++i;
            break;
        }
    }
    // Paths can be long: the text is cut, never a character.
    return CutAtCharBoundary(std::move(out), kPageTextBytes);
}

// --- rows ---

const std::string& CPrintEngine::LineText(LINENODE* line) {
    // A wrapped line asks for its text again on each page, so the last one is kept. The returned
    // reference is to this one buffer, which a call for another line overwrites.
    if (line != m_textLine) {
        m_text.clear();
        if (m_doc && line) m_doc->GetLineString(line, 0, m_text);
        if (m_text.size() > size_t(kPrintLineBytes)) m_text.resize(size_t(kPrintLineBytes));
        m_textLine = line;
    }
    return m_text;
}

int CPrintEngine::IndentColumn(LINENODE* line) const {
    const DocPrintOptions& o = m_doc->printOptions;
    if (!o.indentLayers) return 0;
    // Depth counts from the range's first level and never goes below 0. Level 3 with first level
    // 1, indent 4 and line numbers gives 2 * 4 + 9 = 17; the 9 is the width of "%7d: ".
    const int depth = std::max(0, int(line->level) - m_view.m_print.firstLevel);
    return depth * m_indent + (o.lineNumbers ? 9 : 0);
}

void CPrintEngine::BuildPrefix(LINENODE* line) {
    const DocPrintOptions& o = m_doc->printOptions;
    m_rowText.clear();
    if (o.lineNumbers) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%7d: ", m_view.m_print.lineNumber);
        m_rowText = buf;
    }
    const int indent = IndentColumn(line);
    // Padding only fills up to the indent column and never shortens, so a number longer than seven
    // digits pushes the text right.
    if (int(m_rowText.size()) < indent) m_rowText.append(size_t(indent) - m_rowText.size(), ' ');
    if (o.layerMarks) m_rowText += " " + (IsTitleLine(line) ? m_markTitle : m_markOther) + " ";
}

void CPrintEngine::BuildBlankPrefix(LINENODE* line) {
    const DocPrintOptions& o = m_doc->printOptions;
    // Blanks take the place of the number, and three more that of a one-byte mark, so wrapped text
    // lines up under the first row's text.
    m_rowText.assign(o.lineNumbers ? 9 : 0, ' ');
    const int indent = IndentColumn(line);
    if (int(m_rowText.size()) < indent) m_rowText.append(size_t(indent) - m_rowText.size(), ' ');
    if (o.layerMarks) m_rowText += "   ";
}

bool CPrintEngine::CopyRowText(const std::string& text) {
    ViewPrintState& ps = m_view.m_print;
    const int cols = m_geo.columnsPerRow;
    int n = int(m_rowText.size());
    int col = ps.column;
    int counter = 0;
    bool lead = false;
    const int len = int(text.size());
    // n counts the bytes in the row, prefix included. As n may equal cols on entry, a row can hold
    // cols + 1 bytes.
    while (n <= cols && col < len) {
        const uint8_t b = uint8_t(text[size_t(col)]);
        if (b == 0) {
            col = len;
            break;
        }
        if (!lead && b == '\t') {
            // Tab stops count from the row's text start or the last tab, not from the prefix: with
            // tab size 4, "ab" and a tab gives 2 blanks. Blanks beyond the row's end are dropped,
            // and the tab still counts as read.
            int blanks = m_tab - (counter % m_tab);
            while (blanks-- > 0 && n <= cols) {
                m_rowText += ' ';
                ++n;
            }
            ++col;
            counter = 0;
            continue;
        }
        // The byte after a lead byte is always taken as its trail, even if its value could be a
        // lead too; lead stays true only while a character is half copied.
        if (!lead && platform::is_cp932_lead(b)) lead = true;
        else lead = false;
        m_rowText += char(b);
        ++n, ++col, ++counter;
    }
    const bool ended = col >= len;
    // With cols 3 and no prefix, "abcあ" first copies "abc" and the lead byte; that byte is taken
    // back and column 3 starts the next row.
    if (lead && !ended) {
        // A two-byte character is never split: its first byte goes to the next row.
        m_rowText.pop_back();
        --col;
    }
    ps.column = col;
    return ended;
}

void CPrintEngine::DrawRow(ui::PrintDC& dc) {
    // Row 2 with line height 16 and textTop 90 is drawn at y = -122.
    const int y = -(m_row * m_geo.lineHeight + m_geo.textTop);
    dc.Surface().DrawText(m_geo.left, y, DrawableText(m_rowText));
    m_rowText.clear();
    ++m_row;
}

void CPrintEngine::FontTooLarge(ui::PrintDC& dc) {
    if (dc.IsPrinting())
        m_doc->Messages().ShowMessageBox(kMsgPrintFontTooLarge, 0, {}, 0x30 /* exclamation */);
    // A null line ends OnPrint's loop and is handed on in info.userData, so the following page has
    // nothing to start from.
    m_line = nullptr;
    m_view.m_print.phase = kPrintLineStart;
}

void CPrintEngine::LineFromStart(ui::PrintDC& dc) {
    ViewPrintState& ps = m_view.m_print;
    const DocPrintOptions& o = m_doc->printOptions;
    LINENODE* line = m_line;
    const bool topTitle = line->level < 2 && IsTitleLine(line);
    // Every top-level title restarts the numbering, also the first line of a page.
    if (topTitle && o.restartNumbering) ps.lineNumber = 1;
    // A second top-level title on the page waits for the next one. It returns before the source
    // name changes, so this page's footer still names the old source.
    if (m_topBegun && topTitle && o.pagePerTopLayer) {
        ps.phase = kPrintTitleBreak;
        return;
    }
    if (topTitle) m_topBegun = true;
    if (line->level < 2) SetPrintSourceName(line->fileAtom);
    // A line beyond the level limit takes neither a row nor a number; the phase is still
    // kPrintLineStart, so OnPrint steps to the next line.
    if (line->level > o.levelLimit) return;
    BuildPrefix(line);
    if (m_view.m_bPrintWrap && int(m_rowText.size()) > m_geo.columnsPerRow) {
        m_rowText.clear();
        FontTooLarge(dc);
        return;
    }
    // The prefix stays in m_rowText for ObjectLine, which OnPrint calls on its next pass.
    if (HasLineFlag(line, LF_OBJECT)) {
        ps.phase = kPrintObjectPending;
        return;
    }
    ps.column = 0;
    const bool ended = CopyRowText(LineText(line));
    DrawRow(dc);
    // Counted once per line, not per row. With wrapping off, text that didn't fit is dropped.
    ++ps.lineNumber;
    if (m_view.m_bPrintWrap && !ended) ps.phase = kPrintContinuation;
    else ps.column = 0;
}

void CPrintEngine::Continuation(ui::PrintDC& dc) {
    ViewPrintState& ps = m_view.m_print;
    const std::string& text = LineText(m_line);
    while (ps.column < int(text.size())) {
        m_rowText.clear();
        // Checked before a row is built: ps.column still points at the first byte not drawn, and
        // the next page resumes there.
        if (m_row >= m_geo.rowsPerPage) {
            ps.phase = kPrintPageFull;
            return;
        }
        BuildBlankPrefix(m_line);
        if (int(m_rowText.size()) > m_geo.columnsPerRow) {
            m_rowText.clear();
            FontTooLarge(dc);
            return;
        }
        CopyRowText(text);
        DrawRow(dc);
    }
    ps.phase = kPrintLineStart;
    ps.column = 0;
}

void CPrintEngine::ObjectLine(ui::PrintDC& dc) {
    ViewPrintState& ps = m_view.m_print;
    // OnPrint empties m_rowText at the start of a page, so a carried object needs its prefix
    // again; the number hasn't moved on yet and comes out the same.
    if (ps.phase == kPrintObjectCarried) {
        BuildPrefix(m_line);
        if (int(m_rowText.size()) > m_geo.columnsPerRow) {
            m_rowText.clear();
            FontTooLarge(dc);
            return;
        }
    }
    CQuilloCntrItem* item = m_doc->GetObjectItem(m_line);
    const int lh = std::max(1, m_geo.lineHeight);
    if (item && HasLineFlag(m_line, LF_OBJECT)) {
        const int k = item->GetRowsInView(lh) - 1;
        // With 53 rows to a page, a 4-row picture at row 50 gives 50 + 3 = 53 and is carried over.
        // Only a pending one is carried, so a picture taller than a page is drawn on the next page
        // instead of moving on for ever.
        if (ps.phase == kPrintObjectPending && m_row + k >= m_geo.rowsPerPage) {
            ps.phase = kPrintObjectCarried;
            m_rowText.clear();
            return;
        }
    }
    // The picture stands beside the prefix, from the top of the prefix's row, and takes
    // its rows from there.
    const int prefix = int(m_rowText.size());
    const int top = m_row * m_geo.lineHeight + m_geo.textTop;
    // Prefix length and top are taken before this call, which empties m_rowText and advances
    // m_row.
    DrawRow(dc);
    ++ps.lineNumber;
    const int rows = m_view.PrintObject(dc.Surface(), m_geo.left, top, m_line, prefix,
                                        m_geo.charWidth, lh);
    // DrawRow has already counted the first row.
    if (rows > 1) m_row += rows - 1;
    ps.phase = kPrintLineStart;
}

// Besides ending the job, a preview learns its page count here, if it wasn't known.
void CPrintEngine::EndOfRange(ui::PrintInfo& info) {
    info.continuePrinting = false;
    m_line = nullptr;
    if (info.preview && info.maxPage == ui::PrintInfo::kMaxPageUnknown)
        info.maxPage = info.currentPage;
}

void CPrintEngine::OnPrint(ui::PrintDC& dc, ui::PrintInfo& info) {
    if (!dc.HasOutput() || !info.userData || !m_doc) return;
    CQuilloView& v = m_view;
    ViewPrintState& ps = v.m_print;
    m_rowText.clear();
    // The context's font before the job's first page is the one it gets back at the end.
    const ui::PrintFont* previous = dc.SelectFont(CreatePrintFonts(dc));
    // One of the view's own fonts must not be saved: they are destroyed for every page, and the
    // saved font is selected again afterwards.
    if (previous != v.m_pPrintFont.get() && previous != v.m_pHeaderFont.get() &&
        previous != v.m_pFooterFont.get())
        ps.savedFont = previous;
    // The font is fitted until its half-width cell is half the wide one.
    for (int i = 0; i < 10; ++i) {
        ui::PrintTextMetrics tm;
        if (!dc.GetTextMetrics(tm)) continue;
        if (tm.aveCharWidth == dc.TextWidth(kWideProbe) / 2) break;
        const int size = v.GetPrintFontSize() < 1 ? v.GetFontSize() : v.GetPrintFontSize();
        std::unique_ptr<ui::PrintFont> f = dc.CreatePointFont(v.GetPrintFontName(), size + i);
        if (!f) break;
        // Selected before the move below, which destroys the former print font; the context must
        // not still hold that one.
        dc.SelectFont(f.get());
        v.m_pPrintFont = std::move(f);
    }
    // Follows the font fitting, because header and footer heights fall back on the print font, and
    // the rows need the page's limits.
    ComputeGeometry(dc);
    PrintPageHeader(dc, info.currentPage);

    m_line = static_cast<LINENODE*>(info.userData);
    const int start = ps.phase;
    // A page going on with a wrapped line (or a carried object) is inside a top-level layer.
    m_topBegun = start == kPrintContinuation || start == kPrintPageFull ||
                 start == kPrintObjectCarried || (start == kPrintLineStart && m_line->level > 1);
    m_row = 0;
    const bool closed = m_doc->printOptions.closedLayers;
    int guard = 0;
    // Passes are bounded as well as rows, since lines beyond the level limit use a pass without
    // filling a row.
    while (m_line && m_row < m_geo.rowsPerPage && guard++ < kMaxWalk) {
        switch (ps.phase) {
        case kPrintPageFull:
            ps.phase = kPrintContinuation;
            Continuation(dc);
            break;
        case kPrintContinuation:
            Continuation(dc);
            break;
        case kPrintTitleBreak:
            ps.phase = kPrintLineStart;
            // Without this, LineFromStart would see the layer as begun and ask for the same page
            // break again.
            m_topBegun = false;
            LineFromStart(dc);
            break;
        case kPrintObjectPending:
        case kPrintObjectCarried:
            ObjectLine(dc);
            break;
        default:
            ps.phase = kPrintLineStart;
            LineFromStart(dc);
            break;
        }
        if (!m_line) break;
        if (ps.phase == kPrintPageFull || ps.phase == kPrintObjectCarried ||
            ps.phase == kPrintTitleBreak)
            break;
        // The line isn't finished: a wrapped rest or a pending object needs another pass before
        // moving on.
        if (ps.phase != kPrintLineStart) continue;
        if (m_line == ps.lastLine) {
            EndOfRange(info);
            break;
        }
        m_line = GetNextLine(m_line, closed);
        if (!m_line) {
            EndOfRange(info);
            break;
        }
    }
    // Drawn after the rows, so its source name is that of the last top-level line handled on this
    // page, while the header shows the one from the page's start.
    PrintPageFooter(dc, info.currentPage);
    info.userData = m_line;
    // Only the newest page adds a start. With 3 entries, drawing page 3 stores the start of page
    // 4, while drawing page 2 again adds nothing.
    if (info.preview && m_line && info.currentPage == int(ps.pageStarts.size()))
        ps.pageStarts.push_back({m_line, ps.lineNumber, ps.phase, ps.column});
    if (!info.continuePrinting || !m_line) dc.SelectFont(ps.savedFont);
}

} // namespace q3v::ide::tools
