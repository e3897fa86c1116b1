// The editor view: the window in which an editor document is shown and edited. A plain C++
// class that keeps the view's state and algorithms; its window (a ui::ViewWindow in
// ide/view/windows, a recording window in tests) forwards events to the On... handlers
// and carries out the requests made through m_pWnd.
//
// The first view of a document is its main view: it shares its top line and visible size
// with the buffer. Every other pane is a sub-view with a top line of its own.
//
// Members are public: the caret, scrolling and drawing code of the view lives in files of
// its own and works on them directly.
#pragma once

#include "ide/editor/clip_text.h"
#include "ide/editor/cntr_item.h"
#include "ide/editor/column_geometry.h"
#include "ide/editor/comment_marks.h"
#include "ide/editor/line_node.h"
#include "ide/editor/object_tracker.h"
#include "ide/editor/quillo_thread.h"
#include "ide/view/quillo_view_env.h"
#include "ide/editor/row_display_list.h"
#include "ide/view/view_font.h"
#include "ide/document/source_rename.h"
#include "ui/core/clipboard.h"
#include "ui/core/command.h"
#include "ui/core/document.h"
#include "ui/core/draw_surface.h"
#include "ui/core/print_dc.h"
#include "ui/core/view_host.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q3v::ide {

class CQuilloBuffer;
class CQuilloDoc;

// The most character columns a view shows.
inline constexpr int kMaxVisibleColumns = 5119;

// Update hints (the hint object is a line).
inline constexpr std::intptr_t kHintWholeView = 0;
inline constexpr std::intptr_t kHintFromLineDown = -1;
inline constexpr std::intptr_t kHintFromRowAboveDown = -2;

// Codes of the print routine's state.
enum PrintPhase : int {
    kPrintContinuation = 0,   // the current line continues on the next row (wrapping)
    kPrintPageFull = 1,       // the page filled up inside a wrapped line
    kPrintObjectPending = 16, // the line's embedded object is printed next
    kPrintObjectCarried = 17, // the object did not fit: it opens the next page
    kPrintLineStart = 32,     // the current line is printed from its beginning
    kPrintTitleBreak = 33,    // the page ended before a top-level title
};

// Where a page of the job begins: its first line, line number, state and column.
struct PrintPageStart {
    LINENODE* line = nullptr;
    int lineNumber = 1;
    int phase = kPrintLineStart;
    int column = 0;
    bool operator==(const PrintPageStart&) const = default;
};

// State of the print routine, kept between its pages.
struct ViewPrintState {
    int phase = 0;
    LINENODE* lastLine = nullptr; // the range's last line; null: to the end
    int lineNumber = 0;           // the number the next printed line gets
    int column = 0;               // byte offset where the current line's next row begins
    const ui::PrintFont* savedFont = nullptr;
    int firstLevel = 0;           // level of the range's first line
    int pageCount = 0;            // the preview's page prepared last
    std::string sourceName;       // the file of the last top-level line met
    std::vector<PrintPageStart> pageStarts;
};

// The layer mark a linked file's reader looks for, by the title's comment style: the C,
// "//", ";" and "#" marks, or the custom template (at most 15 characters) with "~" put in
// front of its first "%s" (else "%S").
std::string LinkedFileMark(uint32_t styleBits, const std::string& customTemplate);

class CQuilloView : public ui::View, public ui::ViewHandler {
  public:
    explicit CQuilloView(QuilloViewEnv& env);
    ~CQuilloView() override;
    CQuilloView(const CQuilloView&) = delete;
    CQuilloView& operator=(const CQuilloView&) = delete;

    // The window; set before OnCreate, cleared when the window goes.
    void SetWindow(ui::ViewHost* wnd) { m_pWnd = wnd; }
    ui::ViewHost* GetWindow() const { return m_pWnd; }
    QuilloViewEnv& Env() const { return m_env; }

    // --- lifecycle (quillo_view_life.cpp) ---
    // Window creation; 0, or -1 when the view cannot open.
    int OnCreate();
    void OnInitialUpdate() override;
    void OnActivateView(bool activate, ui::View* activated, ui::View* deactivated) override;
    void OnUpdate(ui::View* sender, std::intptr_t hint, void* object) override;
    // The window goes: the worker stops and the caret goes to the remaining view.
    void OnDestroy();
    void OnSize(int cx, int cy) override;
    void OnSetFocus() override { OnSetFocusFrom(nullptr); }
    // `previous` is the window that had the focus (null: another program); the view's own
    // window (m_pWnd) stands for focus coming back from the view itself.
    void OnSetFocusFrom(const void* previous);
    // `window` is what gets the focus (null: another program).
    void OnKillFocusTo(const void* window);
    void OnKillFocus() override { OnKillFocusTo(nullptr); }
    void OnImeStartComposition() override;
    void OnImeEndComposition() override;
    // The posted file-change check (message 0x4CE): a file changed on disk is reloaded
    // (asked about or not, by "FileKanshi"), a vanished one offered for closing
    // (view_file_check.cpp).
    void OnCheckFileChanged();
    // Linked source files read again when changed, and the read-only state of the document
    // and its linked layers made to follow the files (view_linked_sources.cpp).
    void ReloadLinkedFiles();
    // Reads one linked file back into its layer; the line from which the walk goes on.
    LINENODE* ReloadLinkedFile(LINENODE* line);
    void UpdateReadOnlyState();
    void ClearSourceRenameLists();
    // What the rename dialog is set up with, and the choice of not splitting it hands back.
    struct SrcRenameSetup {
        int32_t noSplit = 0;
        bool forcedSingle = false;
        bool deleteOld = false;
    };
    // The view's naming lists and choices as the rename dialog keeps them.
    SrcRenameViewState SourceRenameState();
    // Gives every top-level layer a file, runs the rename dialog and keeps or takes back the
    // names it gave; the dialog's end code (1 OK).
    int RenameGeneratedSources();
    // The same as part of a save (the dialog then leaves the document as it is).
    int RenameSourceOnSave();
    void OnRenameSources();
    void OnUpdateRenameSources(ui::CmdUI& cmd);
    // A view of an editor document (not the output window's).
    bool IsEditorView() const;
    void CreateCaretForTypingMode();
    void ChooseCreationFont();
    // Rows a line takes in this view: an object line with its item the item's rows (less
    // those scrolled away above the view on the top line), every other line one.
    int RowsOfLine(const LINENODE* line) const;
    // The next view initialised reads the screen's resolution again.
    static void ForgetScreenDpiForTest();

    // --- painting and display services (quillo_view_paint.cpp, quillo_view_services.cpp) ---
    void OnPaint(ui::DrawSurface* surface, const ui::ViewRect& dirty) override;
    // Reads the colours into the application and fills `clip` with the background.
    bool OnEraseBkgnd(ui::DrawSurface& dc, const ui::Rect& clip);
    // Draws the rows shown (DrawViewRows) on a screen surface.
    void OnDraw(ui::DrawSurface& dc);
    void OnEndPrintPreview(bool preview);
    void StopCommentScan();
    bool IsSubView() const;
    int CountVisibleRows() const;
    int CountVisibleColumns() const;
    void RecalcVisibleSize();
    void UpdateVisibleSize(int width, int height);
    void DrawCaretUnderline(ui::DrawSurface* dc);
    // The row whose underline was last drawn or asked for (-1 none): a move of the caret
    // repaints it without the line.
    int m_nUnderlinedRow = -1;
    void RedrawCaretLine(bool updateNow);
    void UpdateInPlaceRects();
    bool AdjustTopAfterDelete(LINENODE* first, LINENODE* last, LINENODE* a, LINENODE* b);
    void SetTopLine(LINENODE* a, LINENODE* b);
    // Position of a line from the first, counted from 1 over the lines shown (closed layers
    // left out), at most kMaxWalk.
    int NumberOfLine(const LINENODE* line) const;
    void FinishMousePress();
    void SetFrameIcon(int id);
    // The top line and visible rows that belong to this view (the buffer's for the main view).
    LINENODE* ViewTopLine() const;
    int ViewVisibleRows() const;
    int ViewVisibleColumns() const;

    // --- the output window (view_output.cpp) ---
    // Appends a piece of tool output (CP932) line by line at the end of the document; a
    // piece without a final line break is continued by the next one. 0.
    int AppendOutputText(std::string_view text);
    // One line; `continued` appends it to the caret line. 0, or 1 when no line record could
    // be had.
    int AppendOutputLine(std::string_view text, bool continued);

    // --- screen font (view_font.cpp) ---
    void CreateEditorFonts(std::string face, int size);

    // --- accessors ---
    void SetFontName(std::string name) { m_strFontName = std::move(name); }
    std::string GetFontName() const { return m_strFontName; }
    void SetFontSize(int size) { m_nFontSize = size; }
    int GetFontSize() const { return m_nFontSize; }
    void SetPrintFontName(std::string name) { m_strPrintFontName = std::move(name); }
    std::string GetPrintFontName() const { return m_strPrintFontName; }
    void SetPrintFontSize(int size) { m_nPrintFontSize = size; }
    int GetPrintFontSize() const { return m_nPrintFontSize; }
    void SetHeaderFontName(std::string name) { m_strHeaderFontName = std::move(name); }
    std::string GetHeaderFontName() const { return m_strHeaderFontName; }
    void SetHeaderFontSize(int size) { m_nHeaderFontSize = size; }
    int GetHeaderFontSize() const { return m_nHeaderFontSize; }
    void SetFooterFontName(std::string name) { m_strFooterFontName = std::move(name); }
    std::string GetFooterFontName() const { return m_strFooterFontName; }
    void SetFooterFontSize(int size) { m_nFooterFontSize = size; }
    int GetFooterFontSize() const { return m_nFooterFontSize; }
    void SetCharWidth(int w) { m_nCharWidth = w; }
    int GetCharWidth() const { return m_nCharWidth; }
    void SetLineHeight(int h) { m_nLineHeight = h; }
    int GetLineHeight() const { return m_nLineHeight; }
    CQuilloDoc* GetDocPtr() const;
    CQuilloBuffer* GetBuffer() const;
    bool IsSelected(const CQuilloCntrItem* item) const { return item && item == m_pSelection; }
    bool UnderlineOn() const;
    // The caret-line underline of a row: one pixel high, the client area's width.
    ui::Rect UnderlineStrip(int row) const;
    // The metrics of the font in use (the fixed fallback when the view has none).
    const ui::FontMetrics* CurrentFontMetrics() const;

    // --- printing (view_print.cpp) ---
    // A job begins: the print state, the colours and the range of lines (the first line in
    // the information's user data).
    void OnBeginPrinting(ui::PrintDC& dc, ui::PrintInfo& info);
    // The job ended: the print fonts go.
    void OnEndPrinting(ui::PrintDC& dc, ui::PrintInfo& info);
    // The document's range mode from the selection: 0 all for none or one within a line,
    // 1 the selected part otherwise.
    void SetPrintRangeFromSelection();
    // The first and last line of the document's range (last null: to the end).
    void GetPrintRange(LINENODE*& first, LINENODE*& last);
    void OnPageSetup();
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The direct print the print options dialog's OK asks for, keeping its range.
    void PostPrintDirect();
    // What the print commands hand to the window layer; an empty function refuses.
    struct PrintServices {
        // The page set-up dialog on the margins (1/100 mm); the printer chosen comes back in
        // name and port. False on Cancel.
        std::function<bool(CQuilloView&, int margins[4], std::string& name, std::string& port)>
            pageSetup;
        // The print options dialog for the view's document, starting on the printer named;
        // the printer chosen comes back. False on Cancel.
        std::function<bool(CQuilloView&, std::string& name, std::string& port)> printDialog;
        // The default printer without showing anything; false when there is none.
        std::function<bool(std::string& name, std::string& port)> defaultPrinter;
        // Prints the view's document on the application's printer.
        std::function<void(CQuilloView&)> print;
        // Starts the preview; false when none started.
        std::function<bool(CQuilloView&)> preview;
        // Posts a command to the view's top-level frame.
        std::function<void(CQuilloView&, unsigned id)> postToFrame;
        // The standard and the environment's tool bars hide for the preview.
        std::function<void(CQuilloView&)> hideBars;
    };
    PrintServices m_printServices;

    // --- commands (quillo_view_commands.cpp) ---
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    static const ui::CommandEntry<CQuilloView> kCommands[];
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<CQuilloView>> CommandTable();
    static const size_t kCommandCount;

    // The two blocks below belong to the caret/scrolling and the drawing code. Until their
    // files come, view_caret_pending.cpp and view_draw_pending.cpp give the members the view's
    // own code calls empty bodies; each of those files goes when its real file comes.

    // --- caret, columns and scrolling (view_caret.cpp, view_scroll.cpp) ---
    // Caret and column geometry; x values are character cells from the window's left edge.
    void CreateInsertCaret(CQuilloDoc* doc);
    void CreateOverwriteCaret(CQuilloDoc* doc);
    void ShowEditCaret(CQuilloDoc* doc = nullptr);
    void HideCaretAll(CQuilloDoc* doc = nullptr, bool redraw = false);
    // Row of the caret line in the view, or -1.
    int GetCaretRow(CQuilloDoc* doc);
    // Cell x of a column of the caret line.
    int GetColumnX(CQuilloDoc* doc, int column);
    int GetLineIndentX(CQuilloDoc* doc, const LINENODE* line);
    int ColumnFromX(CQuilloDoc* doc, const LINENODE* line, int x);
    // Number of a line counted from the view's top line, or 0.
    int GetLineNumber(CQuilloDoc* doc, LINENODE* line);
    void PlaceCompositionWindow(CQuilloDoc* doc);
    void SetImeWindowPos(CQuilloDoc* doc, int x, int row);
    void ResetImeWindowPos();
    // True when the view scrolled.
    bool EnsureCaretVisible(CQuilloDoc* doc);
    void SetHScrollPos(CQuilloDoc* doc, int column);
    // The document's tab and layer indent widths.
    int GetTabSize(CQuilloDoc* doc) const;
    int GetIndentSize(CQuilloDoc* doc) const;

    // Scrolling.
    void OnVScroll(int code, int pos) override;
    void OnHScroll(int code, int pos) override;
    bool OnMouseWheel(unsigned flags, int delta, ui::ViewPoint pt) override;
    // Page Up and Page Down (commands 30126 and 30127).
    void OnPrevPage();
    void OnNextPage();
    void DoVScroll(int code, int pos);
    void DoHScroll(int code, int pos);
    // Direction kScrollUp (the view shows earlier text) or kScrollDown; rows scrolled.
    static constexpr int kScrollUp = 4;
    static constexpr int kScrollDown = 8;
    int ScrollLines(CQuilloDoc* doc, int direction, int rows, int extra);
    void ScrollRowsDown(int rows);
    // `rows` is minus the rows to go up; 0 does nothing.
    void ScrollRowsUp(int rows);
    // Lines the top moved (signed).
    int ScrollTopBy(CQuilloDoc* doc, int lines);
    // Columns moved, positive when the view moved left.
    int ScrollColumns(CQuilloDoc* doc, bool toLeft, int columns);
    void UpdateVScrollBar();
    void PlaceCaretAfterScroll(CQuilloDoc* doc);
    LINENODE* GetBottomLine(LINENODE* top, int* lines, int* cut);
    void ScrollFromRow(int rows, int row);
    // Invalidates and repaints the band a redraw code names (20 caret row down, 40 top row,
    // 50 last row down, 60 the top `count` rows, 70 the last `count` + 1 rows, else all).
    void RedrawLines(int code, int count);
    // Sets the view's top line and number (the main view's also in the buffer).
    void SetScrollTop(LINENODE* top, int topLineNo);

    // --- drawing and colouring (view_draw.cpp) ---
    void DrawViewRows(ui::DrawSurface& dc);
    // Paints the rows of the view that meet m_rcPaint; nothing for a null document.
    void DrawTextRows(ui::DrawSurface& dc, CQuilloDoc* doc);
    // Background code (0 inverted, else normal), text value and literal flag → the colours.
    void SetDrawColors(ui::DrawSurface& dc, int background, uint32_t value, bool literal);
    // The line-end arrow in cell x + count − 1 of the row, when "CrEof" is on.
    void DrawLineEndMark(ui::DrawSurface& dc, int x, int count, int row);
    // The drawing settings of "Quillo_Env" and "Keyword" with the application's colours.
    DrawSettings ReadDrawSettings();
    // What colouring and the row loop take from later parts of the editor: the keyword
    // finder and literal blanking (null: no keyword or comment colours), the output-window
    // test, a line's comment delimiters (unset: the C ones) and whether every member file
    // has its own.
    struct DrawServices {
        RowColoringServices* coloring = nullptr;
        std::function<bool(const CQuilloView&)> isOutputView;
        std::function<void(LINENODE*, CommentDelimiters&)> commentDelimiters;
        std::function<bool(const CQuilloDoc&)> delimitersPerMember;
    };
    DrawServices m_drawServices;
    std::vector<RowDisplayList> m_rowLists; // the last paint's rows, kept for their buffers

    // The view's fields.
    CQuilloCntrItem* m_pSelection = nullptr;
    std::unique_ptr<ui::PrintFont> m_pPrintFont;
    std::unique_ptr<ui::PrintFont> m_pHeaderFont;
    std::unique_ptr<ui::PrintFont> m_pFooterFont;
    std::unique_ptr<EditorFont> m_pFont;
    ui::Rect m_rcPaint{};
    LogFont m_logFont;
    LINENODE* m_pTopLine = nullptr;
    int32_t m_nVisibleRows = 0;
    int32_t m_nVisibleColumns = 0;
    int32_t m_nLeftColumn = 0;
    int32_t m_nTopLineNo = 0;
    uint32_t m_nDownFlags = 0;
    ui::ViewPoint m_ptDown{};
    bool m_bLButtonDown = false;
    std::string m_strPrinterName;
    std::string m_strPortName;
    bool m_bOutputFirstLine = true;
    // The last piece of output that ended without a line break (the next piece continues it).
    std::string m_strOutputPartLine;
    std::unique_ptr<CQuilloThread> m_pCommentThread;
    std::atomic<bool> m_bCommentScanRun{false};
    std::string m_strPrintFontName;
    int32_t m_nPrintFontSize = 0;
    std::string m_strHeaderFontName;
    int32_t m_nHeaderFontSize = 0;
    std::string m_strFooterFontName;
    int32_t m_nFooterFontSize = 0;
    bool m_bPrintRangeFromSelection = true;
    bool m_bPrintHeaderFooter = false;
    bool m_bPrintWrap = false;
    int32_t m_nTopObjectRow = 0;
    std::string m_strFontName;
    int32_t m_nFontSize = 0;
    int32_t m_nCharWidth = 0;
    int32_t m_nLineHeight = 0;
    std::string m_strKeyWork1;
    std::string m_strKeyWork2;
    ViewPrintState m_print;
    bool m_bLayerToggle = false;
    char m_szLineComment[16] = {};
    char m_szBlockOpen[16] = {};
    char m_szBlockClose[16] = {};
    int32_t m_nVScrollPos = 0;
    int32_t m_bListView = 0;
    LINENODE* m_pJumpBackLine = nullptr;
    int32_t m_nJumpBackColumn = 0;
    // The naming of the generated sources: the paths from before any change, the listed
    // files and the rows as last applied.
    std::vector<std::string> m_listCreatedSources;
    SrcRenameEntryList m_listRenamedLayers;
    SrcRenamePairList m_listRenamePairs;
    bool m_bDeleteOldSources = false;
    int32_t m_bRenameSingleSource = 0;
    bool m_bRenameOnSave = false;
    std::string m_strTagQuote;
    bool m_bMouseTracking = false;
    std::string m_strTagText;
    std::array<char, 10240> m_szFuncName{};
    bool m_bFileCheckState = false;

    // The window and the surroundings.
    ui::ViewHost* m_pWnd = nullptr;
    QuilloViewEnv& m_env;

    // Pixels per inch of the screen, read by the first view initialised in the process.
    static int s_nDpiX;
    static int s_nDpiY;
    static bool s_bDpiRead;
    // The document the comment-scan worker is handed (null: a worker ends at once).
    static std::atomic<CQuilloDoc*> s_pCommentScanDoc;

    // --- input, editing and caret moves ---
    // Window events (view_input.cpp).
    void OnKeyDown(unsigned vk, unsigned repeat, unsigned mods) override;
    void OnKeyUp(unsigned vk, unsigned repeat, unsigned mods) override;
    void OnChar(unsigned byte, unsigned repeat) override;
    void OnCharUnmappable() override;
    void OnLButtonDblClk(unsigned flags, ui::ViewPoint pt) override;
    void OnRButtonDown(unsigned flags, ui::ViewPoint pt) override;
    // Area code of a client point (0 on text, 1 left margin, 2 right edge, 4 top margin,
    // 8 bottom edge, 32 below the text, 16 / 512 in the indentation).
    int HitTestArea(ui::ViewPoint pt);
    // The line shown at a client y, or null.
    LINENODE* LineFromY(int y);
    // What the input handlers hand to parts of the editor that other issues build; an
    // empty function does nothing.
    struct InputServices {
        std::function<bool(const CQuilloView&)> isOutputView;
        std::function<void(CQuilloView&, const std::string&)> tagJump;
        std::function<void(CQuilloView&)> foldOneLevel;
        std::function<void(CQuilloView&)> openOneLevel;
        std::function<void(CQuilloView&, ui::ViewPoint)> contextMenu;
        // The mouse pointer in client coordinates.
        std::function<ui::ViewPoint()> cursorPos;
        // Posts a command to the view (run after the current message).
        std::function<void(CQuilloView&, unsigned)> postCommand;
    };
    InputServices m_inputServices;
    // Modifier keys (ui::kModCtrl, kModShift, kModAlt) of the last key event.
    unsigned m_nKeyMods = 0;
    // Sounds the default beep while "Beep" is on.
    void BeepIfEnabled();
    // Undo and redo of every document replay through the views' editing operations.
    static void InstallDocEditing();

    // Typed characters and the editing keys (view_keys.cpp).
    void ProcessChar(CQuilloDoc* doc, unsigned ch);
    // 0 accept, 1 refuse with a beep, 2 ignore silently.
    int FilterChar(unsigned ch);
    int DeleteSelectionForInput(CQuilloDoc* doc, int kind, LINENODE** newLine);
    int InsertCharAtCaret(CQuilloDoc* doc, unsigned ch, LINENODE* undoLink);
    int SplitLineAtCaret(CQuilloDoc* doc, int kind, bool redraw, LINENODE* undoLink);
    int DeleteBeforeCaret(CQuilloDoc* doc, bool fromDelete, bool redraw);
    int DeleteAtCaret(CQuilloDoc* doc, bool redraw);
    int GetLineLength(LINENODE* line);
    int GetSelectionWidth(CQuilloDoc* doc);
    // 0 none, 1 within a line, 24 one line that is no title, 8 other line blocks.
    int GetSelectionKind(CQuilloDoc* doc);
    bool SelectionHasReadOnlyLine(CQuilloDoc* doc);
    int GetCharKindAt(CQuilloDoc* doc, LINENODE* line, int col);
    bool IsSecondByteAt(LINENODE* line, int col);
    int GetCharSizeBefore(LINENODE* line, int col);
    int GetCharSizeAt(CQuilloDoc* doc, LINENODE* line, int col);
    bool IsEndOfLineAt(CQuilloDoc* doc, LINENODE* line, int col);
    int MeasureColumnX(CQuilloDoc* doc, int col);
    void MoveCaretColumn(CQuilloDoc* doc, int delta, bool scroll);
    void RedrawEditedLine(CQuilloDoc* doc, const std::string& text, int dx, int x,
                          bool overwrote, int col);
    void NoteLineChanged(CQuilloDoc* doc, LINENODE* line);
    // The pending byte of a double-byte character (0 none, 1 swallow the next byte), shared
    // by every view, and the line that replaced a selection before its first byte.
    static uint8_t s_nPendingByte;
    static LINENODE* s_pPendingLink;
    std::string m_strTypedText;
    std::string m_strDeletedText;

    // Text insertion and deletion on the document (view_edit.cpp). The message record of
    // InsertText: id and detail of the message to show on failure.
    struct EditError {
        int id = 0;
        int detail = 0;
    };
    int InsertText(CQuilloDoc* doc, LINENODE* line, int col, const char* text, int length,
                   bool rescan, EditError* error, LINENODE* replaced);
    int DeleteInLine(CQuilloDoc* doc);
    int DeleteLineRange(CQuilloDoc* doc, bool noUndo, bool* wholeRemoved);
    int CanDeleteSelection(CQuilloDoc* doc, bool query, bool ask);
    int DeleteSelection(CQuilloDoc* doc, bool query, bool ask);
    int DeleteCaretLine(CQuilloDoc* doc, bool test);
    void DeleteToLineStart(CQuilloDoc* doc);
    void DeleteToLineEnd(CQuilloDoc* doc);
    // The last line run DeleteLineRange removed: its head, level and back link.
    LINENODE* m_pDeletedHead = nullptr;
    int m_nDeletedLevel = 0;
    LINENODE* m_pDeletedBack = nullptr;
    // The last CanDeleteSelection asked about read-only lines and was told No.
    bool m_bDeleteDeclined = false;

    // Editing, word, caret and selection commands (view_edit_commands.cpp).
    // A document whose buffer, caret line and line selection are writable, no debugger lock.
    bool IsEditable(CQuilloDoc* doc);
    // Editable, without a line block or an embedded object selected.
    bool IsEditableForChars(CQuilloDoc* doc);
    bool CanSelectWords(CQuilloDoc* doc);
    // -1 no read-only concern, 0 a level-1 line block holds a read-only line, 1 a read-only
    // line in a selection inside a file or in a run of characters.
    int CheckSelectionReadOnly(CQuilloDoc* doc);
    void SetJumpBackPoint(LINENODE* line, int column);
    // True when the jump-back line lies from `first` to `last` in document order (true
    // without a document).
    bool IsJumpBackPointInRange(LINENODE* first, LINENODE* last);
    // The jump-back point follows its line from the old run to the same place in the new.
    void MoveJumpBackPoint(LINENODE* firstOld, LINENODE* lastOld, LINENODE* firstNew);
    void DeleteWordCommand(bool fromCaret);
    void MoveOneStep(unsigned vk);
    void OnDeleteWord();
    void OnDeleteWordRight();
    void OnDeleteLine();
    void OnDeleteToLineStart();
    void OnDeleteToLineEnd();
    void OnInsertLineTabs();
    void OnRemoveLineTabs();
    void OnWordRight();
    void OnWordLeft();
    void OnSelectWordRight();
    void OnSelectWordLeft();
    void OnSelectWord();
    void OnSelectAll();
    void OnLineUp();
    void OnLineDown();
    void OnCharRight();
    void OnCharLeft();
    void OnJumpBack();
    void OnUpdateEditableForChars(ui::CmdUI& cmd);
    void OnUpdateDeleteLine(ui::CmdUI& cmd);
    void OnUpdateInsertLineTabs(ui::CmdUI& cmd);
    void OnUpdateRemoveLineTabs(ui::CmdUI& cmd);
    void OnUpdateWordMove(ui::CmdUI& cmd);
    void OnUpdateWordSelect(ui::CmdUI& cmd);
    void OnUpdateSelectAll(ui::CmdUI& cmd);
    void OnUpdateJumpBack(ui::CmdUI& cmd);
    void OnUpdateInsertFile(ui::CmdUI& cmd);
    void OnUpdateSave(ui::CmdUI& cmd);
    void OnUpdateLineEnds(ui::CmdUI& cmd);
    void OnUpdateHeadingLine(ui::CmdUI& cmd);

    // Clipboard, undo and redo commands (view_clipboard.cpp). CopySelection, AppendCopy
    // and Paste answer 1 when done (Paste with `query`: when possible).
    size_t BuildCopyText(CQuilloDoc* doc, bool plain, std::string& text, ClipSideTable& table);
    int CopySelection(CQuilloDoc* doc, bool plain);
    int AppendCopy(CQuilloDoc* doc, bool record);
    int Paste(CQuilloDoc* doc, bool query);
    // 0 inserted, 1 replaced characters, 8 replaced a line block, 24 too long a line,
    // 0x1100 the insertion failed (`error` names the message).
    int PasteIntoLine(CQuilloDoc* doc, const std::string& text, int kind, EditError* error);
    int PasteLines(CQuilloDoc* doc, const ui::ClipboardText& ct, int kind);
    void DeleteLineRangeForPaste(CQuilloDoc* doc, bool* whole);
    void FileInsertedLines(CQuilloDoc* doc, LINENODE* first, LINENODE* last, bool emptied);
    void MarkBlockChanged(CQuilloDoc* doc, LINENODE* first, LINENODE* lastTop);
    bool AppendShapeMatches(CQuilloDoc* doc);
    // Before an edit of a file under source control that is not checked out: asks to check
    // it out (detail names the command); false when the answer was not Yes.
    bool ConfirmCheckOut(CQuilloDoc* doc, int detail);
    void OnEditCopy();
    void OnImageCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnAppendCopy();
    void OnAppendCut();
    void OnEditUndo();
    void OnEditRedo();
    void OnPasteSpecial();
    // The clipboard's picture on a new line at the caret; false when nothing was inserted.
    bool PasteObject(CQuilloDoc* doc, std::string png);
    void OnUpdateEditCopy(ui::CmdUI& cmd);
    void OnUpdateImageCopy(ui::CmdUI& cmd);
    void OnUpdateEditCut(ui::CmdUI& cmd);
    void OnUpdateAppendCut(ui::CmdUI& cmd);
    void OnUpdateAppendCopy(ui::CmdUI& cmd);
    void OnUpdateEditPaste(ui::CmdUI& cmd);
    void OnUpdateEditUndo(ui::CmdUI& cmd);
    void OnUpdateEditRedo(ui::CmdUI& cmd);
    void OnUpdatePasteSpecial(ui::CmdUI& cmd);

    // --- embedded pictures in the view (view_objects.cpp) ---
    // The items learn their place in a view, their clipboard copy and the text an object
    // line is copied with.
    static void InstallObjectLinks();
    // Rows of the line's item at this view's line height; 0 when the line has none.
    int ItemRowsOf(const LINENODE* line) const;
    // Rows of the top line's item scrolled away above the view (0 for other lines).
    int HiddenRowsOf(const LINENODE* line) const;
    // The row counts the walks take: empty while the document holds no items (every line
    // one row); full rows, or the rows shown (hidden rows taken off the top line).
    ItemRowsFn ItemRowsFull() const;
    ItemRowsFn ItemRowsShown() const;
    // The rows of the document's items on lines at the top level or under an open title
    // (mode 1: less one each).
    int GetObjectExtraRows(int mode) const;
    // The item's rectangle in client pixels, found by walking the rows from the top line;
    // false when its line is not among the rows shown.
    bool FindItemRect(const CQuilloCntrItem* item, ui::Rect& out) const;
    ObjectTracker SetupTracker(const CQuilloCntrItem& item, const ui::Rect& r) const;
    // Draws an object line's layer mark, its item and tracker; the rows it takes (0: no item
    // or not shown).
    int DrawObject(ui::DrawSurface& dc, int markCell, LINENODE* line, bool inBlock);
    static void DrawPictureIcon(ui::DrawSurface& dc, const ui::Rect& r);
    // Prints the line's item after `printedChars` cells of text at (x, y) (y down from the
    // top); the print rows it takes (0 without an item).
    int PrintObject(ui::DrawSurface& dc, int x, int y, LINENODE* line, int printedChars,
                    int printCellWidth, int printLineHeight);
    // Resizing is allowed: a writable buffer and item line, no read-only line selected and
    // "DisableObjectResize" off.
    bool CanResizeObject(CQuilloDoc* doc, const CQuilloCntrItem* item);
    // The cursor over an item; none when it stays as it is (a sizing handle while resizing
    // is off).
    std::optional<ui::ViewCursor> ObjectHoverCursor(CQuilloDoc* doc, ui::ViewPoint pt);
    // A press on an object line with an item: selects it and starts a resize from a handle;
    // false when the line has no item.
    bool ObjectMouseDown(CQuilloDoc* doc, LINENODE* line, ui::ViewPoint pt);
    void TrackObjectResize(ui::ViewPoint pt);
    void EndObjectResize(ui::ViewPoint pt, bool cancel);
    int m_nTrackHandle = kTrackerNothing;
    ui::ViewPoint m_ptTrackStart{};
    ui::Rect m_rcTrackStart{}, m_rcTrack{};
    // An item on a new line at the caret (one undo step, the new caret line, the view's
    // selected item); false (the item dropped) when the line cannot be inserted.
    bool InsertObjectLine(CQuilloDoc* doc, CQuilloCntrItem* item);
    // A picture of PNG bytes on a new line at the caret.
    bool InsertPicture(CQuilloDoc* doc, std::string png);
    // Pasted object lines get their items from the temporary files their texts name; a line
    // whose file has gone stays as text (F0108).
    void BindPastedObjects(CQuilloDoc* doc, LINENODE* first, LINENODE* lastTop);
    // The text an object line is copied with: a temporary file holding its item ("" when
    // the line has no item or the file cannot be written).
    std::string ObjectCopyText(CQuilloDoc* doc, LINENODE* line);
    // The picture of the copy being built (its first object line's).
    std::string m_strCopiedPng;
    // The selected item alone onto the clipboard: its line as a copy of one object line,
    // and the picture as image/png; false when that failed.
    bool CopyObjectItem(CQuilloDoc* doc, CQuilloCntrItem* item);
    // Command 57872: the selected picture handed to the desktop.
    void OnOpenObject();
    void OnUpdateOpenObject(ui::CmdUI& cmd);
    // Command 57856: a picture file chosen and inserted as a new line.
    void OnInsertPictureFile();

    // The embedded item's commands (view_object_commands.cpp). The selected item comes off
    // its line (flag, views, selection, caret, undo record 15); the item stays for undo.
    void RemoveSelectedObject(CQuilloDoc* doc);
    // Cut of the selected item: its clipboard copy, then its removal; false when the copy
    // failed (told with 2045).
    bool CutSelectedObject(CQuilloDoc* doc);
    void OnEditDelete();
    void OnUpdateEditDelete(ui::CmdUI& cmd);
    void OnInsertObject();
    void OnUpdateInsertObject(ui::CmdUI& cmd);

    // Mouse selection and line drag-and-drop (view_mouse.cpp).
    static constexpr int kZoneText = 0;
    static constexpr int kZoneLeft = 1;
    static constexpr int kZoneRight = 2;
    static constexpr int kZoneTop = 4;
    static constexpr int kZoneBottom = 8;
    static constexpr int kZoneLayerMark = 0x10;
    static constexpr int kZoneBelowEnd = 0x20;
    static constexpr int kZoneObject = 0x80;
    static constexpr int kZoneBesideObject = 0x100;
    static constexpr int kZoneIndent = 0x200;
    static constexpr int kDropRefused = 0x212;
    int HitZone(CQuilloDoc* doc, int x, int y);
    // The line is met walking the visible lines from `from` through last's descendants.
    static bool IsLineInRange(LINENODE* from, LINENODE* last, LINENODE* line);
    void AnchorAtCaret(CQuilloDoc* doc);
    void OnLButtonDown(unsigned flags, ui::ViewPoint pt) override;
    void OnMouseMove(unsigned flags, ui::ViewPoint pt) override;
    void OnLButtonUp(unsigned flags, ui::ViewPoint pt) override;
    void OnTimer(int id) override;
    void ExtendSelectionTo(CQuilloDoc* doc, int x, int y, bool shiftClick);
    // 1 dropped (the inserted run in first and last), kDropRefused, or kEditStopped when
    // another program holds the file.
    int DropLines(CQuilloDoc* doc, int x, int y, bool copy, LINENODE** first, LINENODE** last);
    // True when the document became modified just now.
    bool MarkDroppedLines(CQuilloDoc* doc, LINENODE* first, LINENODE* last);
    void StartMouseTracking();
    void StopMouseTracking();
    bool m_bSelecting = false;
    bool m_bLineDrag = false;
    bool m_bDragBlock = false;
    bool m_bBelowEndClick = false;
    ui::ViewPoint m_ptMouse{};

    // --- completion pop-ups: set by the view's window (null: none) ---
    class CompletionHooks {
      public:
        virtual ~CompletionHooks() = default;
        // Before the view handles a key; false when a pop-up consumed it.
        virtual bool BeforeKeyDown(unsigned vk) = 0;
        // Enter before the view handles it; false when it completed a word (dropped).
        virtual bool BeforeEnter() = 0;
        // Backspace before the deletion.
        virtual void BeforeBackspace() = 0;
        // Every character after the view inserted it.
        virtual void AfterChar(unsigned ch) = 0;
        virtual void CloseAll() = 0;
    };
    CompletionHooks* m_pCompletion = nullptr;

    // --- comment scan (view_comments.cpp) ---
    // Each of these stops the view's worker and waits for it first, then holds the
    // document's line-store lock while it marks.
    // Every line of the document (after a read or a reload).
    void MarkCommentLines();
    void MarkLineComments(LINENODE* line);
    bool NeedsNextLineRescan(LINENODE* line);
    // first through last and on while the next line needs it; repaints from the caret row.
    void RemarkCommentLines(LINENODE* first, LINENODE* last);
    // After typing: the visible rows plus 200 lines at once, the rest on the worker.
    void StartCommentScan(LINENODE* line);
    // The delimiters of the line's member file.
    void GetCommentDelimiters(LINENODE* line, CommentDelimiters& out);
    // Invalidates, without erasing, the band from the top of the caret row down `rows` rows.
    void InvalidateRowsFromCaret(int rows);
    // Lines the last worker marked, and whether one is recorded and still running.
    int CommentWorkerLines() const { return m_nCommentWorkerLines.load(); }
    bool IsCommentScanRunning() const {
        return m_pCommentThread && !m_pCommentThread->HasEnded();
    }
    std::atomic<int> m_nCommentWorkerLines{0};
    // The last worker ended on its own (not stopped); when one was stopped the bits below
    // where it stood are stale, and the next scan goes on to the document's end.
    std::atomic<bool> m_bCommentWorkerFinished{true};
    bool m_bCommentBitsStale = false;
    void StartCommentWorker(LINENODE* after, bool toEnd);
    // The document's side the markings ask about (kept while a worker may use it).
    std::unique_ptr<CommentScanSource> m_pCommentSource;

    // --- layers (view_layers.cpp) ---
    // A run of siblings first..last one level up (it must end its layer) or down (under the
    // sibling before it; `redraw` repaints from that sibling). True when the run moved; undo
    // records 12 and 13.
    bool RaiseLevel(LINENODE* first, LINENODE* last);
    bool LowerLevel(LINENODE* first, LINENODE* last, uint8_t redraw);
    // The one-level open and fold of the range (block start..end siblings, else the caret
    // line), everything below the range's first line, and the layer that holds the caret.
    void OpenOneLevel();
    void FoldOneLevel();
    void OpenAllLower();
    void FoldCaretLayer();
    // Open or fold to level L (1..127), from the document's start or from the caret line.
    void OpenToLevel(bool fromCaret, int level);
    void FoldToLevel(bool fromCaret, int level);
    // Exactly the levels 1..N shown.
    void ShowToLevel(int level);
    void OpenAll();
    void FoldAll();
    void SetEveryTitle(bool open);
    // Moves the run first..last one level down under the sibling before it (the automatic
    // layering's step); nothing when the run cannot move.
    void DemoteLineRun(LINENODE* first, LINENODE* last);
    // Every other view back at the document's first line.
    void ResetOtherViews();
    void RedrawFromLine(LINENODE* line);
    // Rows shown below a line that are deeper than it (object rows counted).
    int CountRowsBelow(LINENODE* line);
    // Lines shown below an open title (0 for any other line).
    int CountNestedLines(LINENODE* line);
    int CountSiblingsTo(LINENODE* first, LINENODE* last);
    // Detaches a run of siblings; 0 when the run cannot be detached.
    int UnlinkLineRun(LINENODE* first, LINENODE* last);
    // The line the layer commands work on: the block start of a line block, else the caret
    // line; and the range first..last of the one-level commands.
    LINENODE* LayerCommandLine(CQuilloDoc* doc);
    void LayerCommandRange(CQuilloDoc* doc, LINENODE** first, LINENODE** last);

    // --- jumps (view_jumps.cpp) ---
    void OnTopLine();
    void OnBottomLine();
    void MoveToLineStart(bool select);
    void MoveToLineEnd(bool select);
    void OnHeadingLine();
    void OnMatchingBracket();
    void OnUpSameLevel();
    void OnDownSameLevel();
    void OnFunctionDefinition();
    void OnUpdateFunctionDefinition(ui::CmdUI& cmd);
    // The line holding the partner of the bracket at the caret column of `start`, or null;
    // with `setCaret` the caret column goes to the partner (0 when `start` holds no bracket
    // at the caret column).
    LINENODE* FindMatchingBracket(LINENODE* start, char partner, char bracket, bool backwards,
                                  bool setCaret);
    // Blanks (in place) what is not code: literals, comments (the line's comment bits tell a
    // comment begun above); false when nothing is left.
    bool BlankNonCode(std::string& text, const LINENODE* line);
    // Caret to the 1-based line n (closed layers counted with `closedLayers`).
    void GoToLine(CQuilloDoc* doc, int n, bool closedLayers);
    // True when a selection existed and was extended to `target`.
    bool ExtendSelectionToLine(CQuilloDoc* doc, LINENODE* target);
    void GoToFirstErrorLine();
    // A tool message line naming an existing file, a line number and an E or F code.
    bool IsErrorMessageLine(const std::string& text);
    LINENODE* NextSameLevelLine(LINENODE* line);
    int GetLineEndX(CQuilloDoc* doc, const LINENODE* line);

    // --- layer, display and dialog commands (view_layer_commands.cpp) ---
    void OnInsertFile();
    void OnOneLevelUp();
    void OnOneLevelDown();
    void OnUpdateOneLevelUp(ui::CmdUI& cmd);
    void OnUpdateOneLevelDown(ui::CmdUI& cmd);
    void OnOpenToLevelCmd();
    void OnFoldToLevelCmd();
    void OnGroupByKeyword();
    void OnMarkJump();
    void OnGoToLineCmd();
    // Jump to a line of a member file (the document itself when it has none).
    void OnJumpToSourceFile();
    void OnLayerList();
    void OnUpdateLayerList(ui::CmdUI& cmd);
    void OnFontCmd();
    void OnToFirstLevel();
    void OnLayerToggle();
    void OnUpdateLayerToggle(ui::CmdUI& cmd);
    void OnOpenOneLevelCmd();
    void OnUpdateOpenOneLevel(ui::CmdUI& cmd);
    void OnFoldOneLevelCmd();
    void OnUpdateFoldOneLevel(ui::CmdUI& cmd);
    void OnOpenAllLowerCmd();
    void OnUpdateOpenAllLower(ui::CmdUI& cmd);
    void OnFoldCaretLayerCmd();
    void OnUpdateFoldCaretLayer(ui::CmdUI& cmd);
    void OnShowLevel(unsigned id);
    void OnOpenAllCmd();
    void OnFoldAllCmd();
    void OnUpdateNotOutput(ui::CmdUI& cmd);
    void OnTopLineCmd() { OnTopLine(); }
    void OnLineStartCmd() { MoveToLineStart(false); }
    void OnLineEndCmd() { MoveToLineEnd(false); }
    void OnSelectToLineStart() { MoveToLineStart(true); }
    void OnSelectToLineEnd() { MoveToLineEnd(true); }
    // Esc: no item here is ever active in place, so Esc brings the changed lines up to date
    // and closes the document's completion list and argument hint.
    void OnEscape();
    // The embedded items' display: the selected one, or all of them.
    void OnToggleObjectAspect();
    void OnUpdateToggleObjectAspect(ui::CmdUI& cmd);
    void OnShowAllObjects();
    void OnIconizeAllObjects();
    void OnUpdateShowAllObjects(ui::CmdUI& cmd);
    void OnUpdateIconizeAllObjects(ui::CmdUI& cmd);
    // What the layer, jump and dialog commands hand to parts of the environment that other
    // issues build; an empty function does nothing (or, where it answers, refuses).
    struct DialogServices {
        // Open and fold to level: the level (1..127) and the from-caret flag, false on
        // Cancel.
        std::function<bool(CQuilloView&, bool fold, int& level, bool& fromCaret)> askLevel;
        std::function<void(CQuilloView&)> keywordGroup;
        std::function<void(CQuilloView&)> markJump;
        std::function<void(CQuilloView&)> goToLine;
        // The source-file jump's dialog over `paths` (UTF-8): `index` comes in preselected
        // (-1 none) and goes out chosen, `line` is the line entered; false on Cancel.
        std::function<bool(CQuilloView&, const std::vector<std::string>& paths, int& index,
                           int& line)>
            sourceJump;
        // The layer list dialog for the document (modal).
        std::function<void(CQuilloView&)> layerList;
        // The font dialog: face, size in tenths and the set-as-default check; false on
        // Cancel.
        std::function<bool(CQuilloView&, std::string& face, int& size, bool& asDefault)>
            chooseFont;
        std::function<void(const std::string& face, int size)> setDefaultFont;
        // The function list: jumps to the definition of a name; false when none was found.
        std::function<bool(CQuilloView&, const std::string& name)> jumpToFunction;
        // The document has no functions (function list and definition jump refused).
        std::function<bool(const CQuilloDoc&)> noFunctions;
        // Whether a name names an existing file (made absolute against the base folder).
        std::function<bool(const std::string& name)> fileExists;
        // The key text of a command's shortcut ("" when it has none).
        std::function<std::string(unsigned id)> shortcutText;
        // The menu text of a command with its "&" marker (after the last line break of
        // its string), and the whole string of a command.
        std::function<std::string(unsigned id)> commandString;
        // The main window is active with an editor view.
        std::function<bool()> isEditViewActive;
        std::function<bool(const CQuilloView&)> isOutputView;
        // The embedded items of the document, in item order.
        std::function<std::vector<CQuilloCntrItem*>(CQuilloDoc&)> items;
        // Insert File: the editor's Open dialog titled for insertion, several files at once,
        // the file type kept in `filterIndex`; the files chosen, the position of the encoding
        // chosen (0 detect, 1 Shift-JIS, 2 EUC, 3 JIS, 4 Unicode) and the layering choice.
        // False on Cancel.
        struct InsertFileChoice {
            std::vector<std::string> paths;
            int encodingPosition = 0;
            bool layered = false;
        };
        std::function<bool(CQuilloView&, int& filterIndex, InsertFileChoice&)> askInsertFiles;
        // The rename dialog of the generated sources, run modally with the view's setup;
        // its end code, with the not-split choice it ended with.
        std::function<int(CQuilloView&, SrcRenameSetup&)> renameSources;
        // The document's file insertion at the caret; false when it failed.
        std::function<bool(CQuilloDoc&, const std::string& path, bool layered)> insertFile;
    };
    DialogServices m_dialogServices;
    // Open and fold to level keep their last level and flag apart.
    struct LevelChoice {
        int level = 1;
        bool fromCaret = false;
    };
    static LevelChoice s_openToLevel;
    static LevelChoice s_foldToLevel;
    // The file type the Insert File dialog offers first (kept while the program runs).
    static int s_insertFilterIndex;
    // Set while ShowToLevel runs: CloseLow is taken as on and open and fold to level
    // record nothing.
    bool m_bForceCloseLow = false;
    bool m_bShowingLevels = false;
    // Set while the go-to-line command (or the layer list played) runs: GoToLine records
    // "jump" then.
    bool m_bGoToLineCommand = false;

    // Caret moves and keyboard selection (view_move.cpp).
    int ProcessKeyDown(unsigned vk);
    int CaretUp(CQuilloDoc* doc, bool placeCaret, bool redraw, bool noFast);
    int CaretDown(CQuilloDoc* doc, bool placeCaret, bool beepAtEnd, bool redraw);
    int CaretLeft(CQuilloDoc* doc, bool placeCaret, bool redraw);
    int CaretRight(CQuilloDoc* doc, bool placeCaret, bool beepAtEnd, bool redraw);
    void ExtendSelection(CQuilloDoc* doc, unsigned vk);
    // Ends the selection (its rows repainted with `repaint`) and shows the caret; while keys
    // are recorded the end is recorded ("endsel") unless `recordEnd` is false: the line
    // store's own commands record themselves whole, and their replay makes the selection.
    void UpdateChangedLines(CQuilloDoc* doc, bool repaint, bool recordEnd = true);
    int SaveCaretState(CQuilloDoc* doc, int mode);
    void MakeLineVisible(CQuilloDoc* doc, LINENODE* line, bool scroll);
    void RedrawLineSpan(CQuilloDoc* doc, LINENODE* line, int col1, int col2);
    bool ScrollToColumn(CQuilloDoc* doc, int col);
};

} // namespace q3v::ide
