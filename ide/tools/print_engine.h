// The page engine of the editor view: how one page of a document is laid out and drawn
// (fonts, geometry, header and footer with their field codes, line numbers, layer
// indentation and marks, tabs, wrapping, double-byte text, pictures, the level limit and
// closed layers, page breaks) and the page starts that let a preview go back to a page and
// draw it again from its saved state.
//
// All measures are hundredths of an inch with y growing upwards: a row d units below the
// top of the printable area is drawn at y = -d.
#pragma once

#include "ide/editor/line_node.h"
#include "ui/core/print_dc.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace q3v::ide {
class CQuilloDoc;
class CQuilloView;
} // namespace q3v::ide

namespace q3v::ide::tools {

// The most bytes of a line printed, and of an expanded header or footer.
inline constexpr int kPrintLineBytes = 5119;
inline constexpr size_t kPageTextBytes = 5119;
// The message shown when a row's prefix is wider than the page.
inline constexpr int kMsgPrintFontTooLarge = 2153;
// The space kept beside the margins.
inline constexpr int kPrintGap = 40;

// The printing's message texts join the string table (once).
void RegisterPrintStrings();

// A margin in hundredths of a millimetre as hundredths of an inch (2,540 to the inch).
constexpr int MarginToPrintUnits(int hundredthsMm) { return hundredthsMm * 100 / 2540; }

// The local date "YYYY/MM/DD" and time "hh:mm:ss" of a moment; when SOURCE_DATE_EPOCH is
// set its value (in UTC) stands for now, so that printed pages can be reproduced.
std::time_t PrintClockNow(bool* fromEpoch = nullptr);
std::string PrintDateText(std::time_t t, bool utc);
std::string PrintTimeText(std::time_t t, bool utc);

// Cuts a UTF-8 text to at most `bytes` bytes without splitting a character.
std::string CutAtCharBoundary(std::string text, size_t bytes);

// The geometry of the page drawn last.
struct PageGeometry {
    int width = 0, height = 0;  // of the printable area
    int left = 0;               // x of the text
    int charWidth = 0, lineHeight = 0;
    int headerHeight = 0, textTop = 0, footerHeight = 0;
    int rowsPerPage = 0, columnsPerRow = 0;
};

class CPrintEngine : public ui::PrintClient {
  public:
    explicit CPrintEngine(CQuilloView& view);

    // The job's steps: the view's own set-up and clean-up around the engine's pages.
    void OnBeginPrinting(ui::PrintDC& dc, ui::PrintInfo& info) override;
    void OnPrepareDC(ui::PrintDC& dc, ui::PrintInfo& info) override;
    void OnPrint(ui::PrintDC& dc, ui::PrintInfo& info) override;
    void OnEndPrinting(ui::PrintDC& dc, ui::PrintInfo& info) override;

    // The print font (made when missing), and the header and footer fonts while header and
    // footer printing is on.
    const ui::PrintFont* CreatePrintFonts(ui::PrintDC& dc);
    // The fonts made anew and the character width and line height measured.
    void MeasurePrintFont(ui::PrintDC& dc);
    // The header's (or footer's) template with its field codes replaced, as UTF-8.
    std::string ExpandPageText(bool footer, int page);
    std::string GetPrintFileName(bool fullPath) const;
    void SetPrintSourceName(uint16_t fileAtom);

    const PageGeometry& Geometry() const { return m_geo; }
    // The moment the date and time codes show (now by default).
    std::time_t clockTime = 0;
    bool clockUtc = false;
    bool clockSet = false;

  private:
    void PrintPageHeader(ui::PrintDC& dc, int page);
    void PrintPageFooter(ui::PrintDC& dc, int page);
    void ComputeGeometry(ui::PrintDC& dc);
    int HeightOf(ui::PrintDC& dc, const ui::PrintFont* font, bool header);
    // The row prefix of a line's first row (line number, indentation, layer mark).
    void BuildPrefix(LINENODE* line);
    void BuildBlankPrefix(LINENODE* line);
    int IndentColumn(LINENODE* line) const;
    // Copies the line's text from the state's column into the row; true when it ended.
    bool CopyRowText(const std::string& text);
    void DrawRow(ui::PrintDC& dc);
    void LineFromStart(ui::PrintDC& dc);
    void Continuation(ui::PrintDC& dc);
    void ObjectLine(ui::PrintDC& dc);
    void FontTooLarge(ui::PrintDC& dc);
    void EndOfRange(ui::PrintInfo& info);
    const std::string& LineText(LINENODE* line);

    CQuilloView& m_view;
    CQuilloDoc* m_doc = nullptr;
    PageGeometry m_geo;
    // The page being printed.
    LINENODE* m_line = nullptr;
    int m_row = 0;
    bool m_topBegun = false;
    std::string m_rowText; // CP932 bytes of the row
    int m_indent = 4, m_tab = 4;
    std::string m_markTitle, m_markOther;
    int m_margin[4] = {0, 0, 0, 0};
    // The text of the line last read.
    LINENODE* m_textLine = nullptr;
    std::string m_text;
};

} // namespace q3v::ide::tools
