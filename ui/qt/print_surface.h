// Printing: a print job draws its pages on a DrawSurface in logical units of 1/100 inch,
// whatever the printer's resolution; PrintSurface is that surface on a QPrinter (a real
// printer, a PDF file or a preview page).
#pragma once

#include "ui/qt/export.h"
#include "ui/qt/painter_surface.h"

#include <QPainter>

#include <functional>
#include <memory>

class QPrinter;

namespace q3v::ui {

// Logical units per inch of the printing surface.
inline constexpr int kPrintUnitsPerInch = 100;

class Q3V_UI_API PrintSurface : public DrawSurface {
public:
    // Starts the printer's first page; ok() is false when the printer cannot start.
    explicit PrintSurface(QPrinter& printer);
    ~PrintSurface() override; // ends the job
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    bool ok() const { return ok_; }
    // Ends the page and starts the next; false when the printer refuses.
    bool NewPage();
    // Ends the job; false when it failed. Further drawing does nothing.
    bool End();
    // The printable area in logical units, origin at its top-left corner.
    Rect PageRect() const;
    // The painter; fonts set on it take their pixel size in logical units (10 pt is 14).
    QPainter& painter() { return painter_; }

    void SetTextColor(const Color& c) override;
    void SetBackColor(const Color& c) override;
    void DrawText(int x, int y, std::string_view utf8) override;
    void FillRect(const Rect& r, const Color& c) override;
    bool DrawBitmap(int x, int y, int id, int width = 0, int height = 0) override;
    void DrawFocusRect(const Rect& r) override;
    void DrawLine(int x1, int y1, int x2, int y2, const Color& c) override;
    void DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) override;
    bool DrawPicture(const Rect& r, std::string_view png) override;

private:
    void Scale();

    QPrinter& printer_;
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
    bool ok_ = false;
};

// A job of `pages` pages; `draw_page` draws page 1 .. pages.
struct PrintJob {
    int pages = 0;
    std::function<void(DrawSurface& surface, int page)> draw_page;
};

// Prints every page of the job on the printer; false when the printer failed.
Q3V_UI_API bool PrintPages(QPrinter& printer, const PrintJob& job);

} // namespace q3v::ui
