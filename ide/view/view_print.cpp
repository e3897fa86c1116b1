// The view's print commands and the set-up and clean-up of a print job. The pages
// themselves are the page engine's (ide/tools/print_engine.cpp).
#include "ide/document/quillo_doc.h"
#include "ide/util/command_ids.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"

namespace q3v::ide {

namespace {

constexpr uint16_t kKeywordPrint = 42;

// The last line inside the layer a line heads (through closed layers only when they are
// printed); the line itself when it heads none, or a closed one that is not printed.
LINENODE* LastPrintedInLayer(LINENODE* line, bool closedLayers) {
    if (!line || !IsTitleLine(line)) return line;
    if (IsClosedTitle(line) && !closedLayers) return line;
    return GetLastDescendant(line, closedLayers);
}

} // namespace

void CQuilloView::SetPrintRangeFromSelection() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    const uint16_t mode = doc->GetBuffer()->selectionMode;
    doc->printOptions.range = (mode == kSelNone || mode == kSelChars) ? kPrintRangeAll
                                                                      : kPrintRangeSelection;
}

void CQuilloView::GetPrintRange(LINENODE*& first, LINENODE*& last) {
    first = last = nullptr;
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    const CQuilloBuffer& b = *doc->GetBuffer();
    const bool closed = doc->printOptions.closedLayers;
    switch (doc->printOptions.range) {
    case kPrintRangeSelection:
        first = b.blockStartLine;
        last = LastPrintedInLayer(b.blockEndLine, closed);
        break;
    case kPrintRangeCaretLayer:
        first = b.caretLine;
        last = LastPrintedInLayer(b.caretLine, closed);
        break;
    default:
        first = b.firstLine;
        break;
    }
    // A selection range without its lines prints everything.
    if (!first) {
        first = b.firstLine;
        last = nullptr;
    }
}

void CQuilloView::OnBeginPrinting(ui::PrintDC& dc, ui::PrintInfo& info) {
    if (!dc.HasOutput()) return;
    m_print.phase = kPrintLineStart;
    m_print.lastLine = nullptr;
    m_print.lineNumber = 1;
    m_print.column = 0;
    m_print.savedFont = nullptr;
    m_print.sourceName.clear();
    info.userData = nullptr;
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->GetBuffer()->firstLine) return;
    dc.Surface().SetBackColor(ui::Color::Rgb(0xFF, 0xFF, 0xFF));
    dc.Surface().SetTextColor(ui::Color::Rgb(0, 0, 0));
    m_print.pageCount = 0;
    m_print.pageStarts.clear();
    if (info.preview) {
        if (!m_env.PrintState().previewFromDialog) SetPrintRangeFromSelection();
        if (m_printServices.hideBars) m_printServices.hideBars(*this);
    }
    LINENODE* first = nullptr;
    GetPrintRange(first, m_print.lastLine);
    info.userData = first;
    if (first) m_print.firstLevel = first->level;
}

void CQuilloView::OnEndPrinting(ui::PrintDC& dc, ui::PrintInfo&) {
    m_pPrintFont.reset();
    m_pHeaderFont.reset();
    m_pFooterFont.reset();
    // The context goes back to its own font.
    if (dc.HasOutput()) dc.SelectFont(m_print.savedFont);
    m_print.savedFont = nullptr;
}

void CQuilloView::OnPageSetup() {
    if (!m_printServices.pageSetup) return;
    AppPrintState& app = m_env.PrintState();
    int margins[4] = {app.margins[0], app.margins[1], app.margins[2], app.margins[3]};
    std::string name, port;
    if (!m_printServices.pageSetup(*this, margins, name, port)) return;
    for (int i = 0; i < 4; ++i) app.margins[i] = margins[i];
    m_strPrinterName = app.printerName = name;
    m_strPortName = app.portName = port;
    if (!name.empty()) app.hasPrinter = true;
}

void CQuilloView::OnFilePrint() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !m_printServices.printDialog) return;
    AppPrintState& app = m_env.PrintState();
    std::string name = app.printerName, port = app.portName;
    if (!app.hasPrinter && m_printServices.defaultPrinter) m_printServices.defaultPrinter(name, port);
    if (!app.previewFromDialog) SetPrintRangeFromSelection();
    app.previewFromDialog = false;
    if (!m_printServices.printDialog(*this, name, port)) return;
    m_strPrinterName = app.printerName = name;
    m_strPortName = app.portName = port;
    app.hasPrinter = true;
    // The preview button set the flag and asked for the preview itself.
    if (!app.previewFromDialog) PostPrintDirect();
}

void CQuilloView::PostPrintDirect() {
    m_bPrintRangeFromSelection = false;
    if (m_printServices.postToFrame) m_printServices.postToFrame(*this, kIdFilePrintDirect);
}

void CQuilloView::OnFilePrintDirect() {
    AppPrintState& app = m_env.PrintState();
    if (!app.hasPrinter) {
        std::string name, port;
        if (!m_printServices.defaultPrinter || !m_printServices.defaultPrinter(name, port)) return;
        m_strPrinterName = app.printerName = name;
        m_strPortName = app.portName = port;
        app.hasPrinter = true;
    }
    if (m_bPrintRangeFromSelection) SetPrintRangeFromSelection();
    m_bPrintRangeFromSelection = true;
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordPrint);
    if (m_printServices.print) m_printServices.print(*this);
}

void CQuilloView::OnFilePrintPreview() {
    AppPrintState& app = m_env.PrintState();
    if (!app.hasPrinter) {
        std::string name, port;
        if (!m_printServices.defaultPrinter || !m_printServices.defaultPrinter(name, port)) return;
        m_strPrinterName = app.printerName = name;
        m_strPortName = app.portName = port;
        app.hasPrinter = true;
    }
    // The flag follows a preview that really started: set without one, nothing would ever
    // clear it. The preview's end clears it (also one that ends before the call returns).
    app.printPreview = true;
    if (!m_printServices.preview || !m_printServices.preview(*this)) app.printPreview = false;
}

} // namespace q3v::ide
