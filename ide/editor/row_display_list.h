// One text row of the editor view as a display list: what each character cell of the row
// shows (a CP932 byte, its text and background colour), the line-end arrow and "[EOF]".
//
// The builder takes a line's bytes and the drawing settings and needs no window, so layout
// and colouring can be checked as text; row_paint puts a list on a ui::DrawSurface. Drawing
// follows the view's order of requests (plain row, coloured spans, selection, marks), each
// request overwriting the cells it covers, so the list holds what the screen finally shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// A colour as 0x00BBGGRR.
using ColorRef = uint32_t;

// The last cell a row may reach, and the size of a row buffer (5120 cells of up to 8 bytes
// from a tab, and the terminator).
inline constexpr int kMaxRowCell = 5119;
inline constexpr int kRowBufferBytes = 5120 * 8 + 2;

struct DrawColors {
    ColorRef bkColor = 0xFFFFFF;
    ColorRef charColor = 0x000000;
    ColorRef underlineColor = 0xFF0000;
    ColorRef crlfColor = 0xFF0000;
    ColorRef readOnlyColor = 0xBEBEBE;
    ColorRef errColor = 0x0000FF;
    ColorRef warningColor = 0xFF0000;
};

// Keyword kinds as the keyword finder reports them.
enum KeywordKind : int { kKeywordNone = 0, kKeywordUser = 1, kKeywordC = 2, kKeywordSfr = 3,
                         kKeywordRtos = 4 };

struct KeywordColoring {
    bool user = false, c = true, sfr = true, rtos = false, com = true;
    ColorRef cColor = 0xFF0000;    // CKeywordColor
    ColorRef strColor = 0xFF0000;  // StrKeywordColor
    ColorRef regColor = 0xFF0000;  // RegKeywordColor
    ColorRef rtosColor = 0xFF0000; // RtosKeywordColor
    ColorRef comColor = 0x008000;  // ComKeywordColor

    bool AnyKeyword() const { return user || c || sfr || rtos; }
    bool Any() const { return AnyKeyword() || com; }
    ColorRef ColorOf(int kind) const;
};

struct DrawSettings {
    DrawColors colors;
    KeywordColoring keywords;
    bool crEof = true;       // CrEof
    bool dispTabSpac = false; // DispTabSpac
    std::string titleMark = "+"; // TopChainAri in CP932; its first character is drawn
    std::string otherMark = "-"; // TopChainNai
};

struct CellColors {
    ColorRef text = 0;
    ColorRef back = 0xFFFFFF;
    bool operator==(const CellColors&) const = default;
};

// Background codes of a colour request.
inline constexpr int kBackInverted = 0;
inline constexpr int kBackNormal = 0xFFFFFF;

// The colours one request gives: background code, text value and literal flag.
CellColors ResolveDrawColors(const DrawColors& colors, int background, ColorRef value,
                             bool literal);

// Where a line stands relative to the selection, carried from row to row.
enum class RowSelection { None, InLinePending, InLine, BeforeBlock, InBlock, AfterBlockEnd };

// The state for a line, given the state left by the line above it. `isStart` / `isEnd`: the
// line is the block's start / end line (for an in-line selection, its line is the start).
RowSelection AdvanceSelection(RowSelection state, bool isStart, bool isEnd, int level,
                              int startLevel);
inline bool IsBlockSelected(RowSelection s) {
    return s == RowSelection::InBlock || s == RowSelection::AfterBlockEnd;
}

// The three comment delimiters of a line's member file; an empty one is never found.
struct CommentDelimiters {
    std::string lineComment = "//";
    std::string blockStart = "/*";
    std::string blockEnd = "*/";
};

// What colouring needs from the keyword lists and the comment scan.
class RowColoringServices {
  public:
    virtual ~RowColoringServices();
    // The earliest enabled keyword in a zero-terminated text: its kind (0 none), offset and
    // length.
    virtual int FindKeyword(const char* text, int* offset, int* length) = 0;
    // The text with string and character literals blanked, same length.
    virtual std::string BlankStringLiterals(std::string_view text) = 0;
};

// One line as the row builder sees it.
struct RowLine {
    std::string_view text;   // the line's bytes, without the terminator
    bool title = false;      // a title line (IsTitleLine)
    uint32_t flags = 0;      // grouped, read-only and comment flags
    uint32_t prevFlags = 0;  // flags of the line before it in all-lines order (0: none)
    bool prevEndsWithBackslash = false;
    int indentX = 2;         // cell of the line's text (GetLineIndentX)
};

// The view around the row.
struct RowContext {
    int columns = 80;  // visible columns
    int tabSize = 4;
    bool outputView = false;
    RowColoringServices* coloring = nullptr; // null: no keyword or comment colours
    const CommentDelimiters* delimiters = nullptr;
    // The in-line selection's cells (GetColumnX of the caret and of the selection end).
    int selectA = 0, selectB = 0;
};

struct RowCell {
    uint8_t byte = ' ';
    CellColors colors;
    bool operator==(const RowCell&) const = default;
};

struct RowDisplayList {
    int row = 0;
    bool laidOut = false; // false: the layout starts right of the view
    int x0 = 0;           // cell of the layer mark
    int firstBuffer = 0;  // buffer index of the first drawn cell
    int count = 0;        // cells of the row proper, from firstCell
    int firstCell = 0;    // cell of cells[0]
    std::vector<RowCell> cells;
    int arrowCell = -1;   // cell of the line-end arrow, -1 none
    ColorRef arrowColor = 0;
    bool eof = false;     // "[EOF]" drawn over the end cell

    void Clear(int rowNumber);
    // The list as text: "row R x0=.. first=.. count=.." and one line per run of cells with
    // the same colours ("  C-D "text" TTTTTT/BBBBBB", CP932 shown as UTF-8), then
    // "  arrow C" and "  eof".
    std::string Dump() const;
};

// Lays out and draws rows. Keeps its two row buffers between rows, so a paint allocates
// nothing per row.
class RowBuilder {
  public:
    explicit RowBuilder(const DrawSettings& settings);

    // Lays out the line and draws it in selection state `selection`.
    void Build(const RowLine& line, const RowContext& ctx, RowSelection selection, int row,
               RowDisplayList& out);
    // The end of the document after `out`'s line: "[EOF]" over its end cell.
    void AddEndOfFile(RowDisplayList& out) const;

    // The row buffer of the last Build (layer mark, blank, expanded text, end cell, NUL).
    const std::vector<uint8_t>& TextBuffer() const { return text_; }

  private:
    void Layout(const RowLine& line, const RowContext& ctx, RowDisplayList& out);
    void Put(RowDisplayList& out, int cell, int index, int length,
             const CellColors& colors) const;
    void PutMarks(RowDisplayList& out, int fromCell, int toCell, const CellColors& colors) const;
    void ColorizeLine(const RowLine& line, const RowContext& ctx, RowDisplayList& out);
    void ColorizeOutput(RowDisplayList& out, bool* done);
    void ColorizeKeywords(const RowContext& ctx, RowDisplayList& out);
    void ColorizeComments(const RowLine& line, const RowContext& ctx, RowDisplayList& out);
    void Span(RowDisplayList& out, int index, int end, ColorRef value);

    const DrawSettings& settings_;
    std::vector<uint8_t> text_;  // what is drawn
    std::vector<uint8_t> marks_; // the same, with tab cells as tab bytes
    int length_ = 0;             // bytes before the terminator
};

} // namespace q3v::ide
