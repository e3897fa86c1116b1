// Print jobs on Qt: the printers offered (the system's, then "PDF", which writes a PDF
// file), a print device context on a QPainter in hundredths of an inch, the job that prints
// a client's pages until its continue flag clears, and the preview window that shows one or
// two of those pages at a time.
#pragma once

#include "ui/core/print_dc.h"
#include "ui/qt/export.h"
#include "ui/qt/named_dialog_access.h"
#include "ui/qt/painter_surface.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace q3v::ui {

// The printer entry that writes PDF files.
inline constexpr const char* kPdfPrinterName = "PDF";

// The system's printers and "PDF", in that order.
Q3V_UI_API QStringList PrinterNames();
// The system's default printer, "PDF" when it has none.
Q3V_UI_API QString DefaultPrinterName();
// Points the printer at a system printer by name, or at `pdf_path` for "PDF" (and any name
// the system does not know). A PDF page is printable to its edges.
Q3V_UI_API void SetUpPrinter(QPrinter& printer, const QString& name, const QString& pdf_path);
// What the print dialog shows of a printer: state, kind, place, comment.
struct PrinterDescription {
    QString state, kind, place, comment;
};
Q3V_UI_API PrinterDescription DescribePrinter(const QString& name);

// A print context on a painter already scaled to hundredths of an inch with its origin at
// the printable area's corner. y grows upwards for the client (a row d below the top is
// drawn at -d); the context turns it the painter's way.
class Q3V_UI_API PainterPrintDC : public PrintDC {
public:
    PainterPrintDC(QPainter& painter, Rect page, bool printing);
    ~PainterPrintDC() override;

    bool HasOutput() const override;
    bool IsPrinting() const override { return printing_; }
    Rect PageRect() const override { return page_; }
    DrawSurface& Surface() override;
    std::unique_ptr<PrintFont> CreatePointFont(std::string_view face, int tenths) override;
    const PrintFont* SelectFont(const PrintFont* font) override;
    bool GetTextMetrics(PrintTextMetrics& m) const override;
    int TextWidth(std::string_view utf8) const override;
    // The font a context starts with (10 points of the application's font).
    static QFont DefaultFont();
    // A font of `tenths` of a point in the context's units.
    static QFont PointFont(const QString& face, int tenths);

private:
    class Flip;
    QPainter& painter_;
    Rect page_;
    bool printing_;
    std::unique_ptr<PainterSurface> surface_;
    std::unique_ptr<Flip> flip_;
    const PrintFont* selected_ = nullptr;
};

// Prints the client's job on the printer: page after page until the client clears its
// continue flag. `progress` (may be empty) is told each page printed and stops the job by
// answering false. False when the printer could not start or failed.
Q3V_UI_API bool RunPrintJob(QPrinter& printer, PrintClient& client, int* pages = nullptr,
                            const std::function<bool(int page)>& progress = {});
class PrintSurface;
// The same on a surface already started and a context drawing on it (a context that passes
// its calls on to one on the surface's painter, say).
Q3V_UI_API bool RunPrintJobOn(PrintSurface& surface, PrintDC& dc, PrintClient& client,
                              int* pages = nullptr,
                              const std::function<bool(int page)>& progress = {});

// The preview window's template and control ids (scripts press them by id).
enum PrintPreviewIds : int {
    kPrintPreviewTemplate = 1547,
    kIdPreviewClose = 0xE300,
    kIdPreviewNumPage = 0xE301,
    kIdPreviewNext = 0xE302,
    kIdPreviewPrev = 0xE303,
    kIdPreviewPrint = 0xE304,
    kIdPreviewZoomIn = 0xE305,
    kIdPreviewZoomOut = 0xE306,
};

// The preview of a client's job on a printer's page: one or two pages at a time, each page
// drawn once through the client (which goes back to a page from its saved state) and kept
// as a picture, so a repaint draws nothing again.
class Q3V_UI_API PrintPreviewWnd : public QDialog, public NamedDialogAccess {
    Q_OBJECT

public:
    PrintPreviewWnd(QPrinter& printer, PrintClient& client, QWidget* parent = nullptr);
    ~PrintPreviewWnd() override;

    // Runs the preview until Close (or Print, which is then reported by printRequested).
    int DoModal();
    int CurrentPage() const { return page_; }
    bool TwoPages() const { return two_; }
    // A page was drawn (the test of the client's continue flag); false past the last.
    bool HasPage(int page);
    void GoToPage(int page);
    void NextPage();
    void PrevPage();
    void ToggleTwoPages();
    void Zoom(int steps);
    // The picture of a page at the present zoom (null past the last page).
    QImage PagePicture(int page);
    // Pages drawn through the client since the window opened.
    int PagesDrawn() const { return drawn_; }
    bool printRequested = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Refresh();
    QImage Render(int page);
    void Finish();

    QPrinter& printer_;
    PrintClient& client_;
    PrintInfo info_;
    QImage scratch_;
    std::unique_ptr<QPainter> scratch_painter_;
    std::unique_ptr<PainterPrintDC> scratch_dc_;
    int page_ = 1;
    bool two_ = false;
    int zoom_ = 2;
    int last_page_ = 0; // 0: not yet known
    int drawn_ = 0;
    bool finished_ = false;
    std::vector<QImage> cache_; // by page, at the present zoom
    QLabel* pages_[2] = {nullptr, nullptr};
    QLabel* status_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* num_ = nullptr;
    QPushButton* zoom_in_ = nullptr;
    QPushButton* zoom_out_ = nullptr;
};

} // namespace q3v::ui
