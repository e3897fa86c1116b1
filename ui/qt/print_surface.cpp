/*
 * Runs a painter on a printer, scaled from print units to device pixels, and passes drawing calls
 * on to a PainterSurface. Construction starts the job with its first page open, NewPage adds the
 * others and End finishes it. After End or a failed start, drawing calls do nothing.
 */
#include "ui/qt/print_surface.h"

#include <QPrinter>

namespace q3v::ui {

PrintSurface::PrintSurface(QPrinter& printer) : printer_(printer) {
    ok_ = painter_.begin(&printer_);
    if (!ok_) return;
    Scale();
    QFont font = painter_.font();
    // Ten points of 1/72 inch each, in print units; multiplying before dividing loses only the
    // final fraction.
    font.setPixelSize(10 * kPrintUnitsPerInch / 72);
    painter_.setFont(font);
    surface_ = std::make_unique<PainterSurface>(painter_);
}

PrintSurface::~PrintSurface() {
    End();
}

void PrintSurface::Scale() {
    // Device pixels per logical unit; the painter's origin is the printable area's corner.
    const double x = printer_.logicalDpiX() / double(kPrintUnitsPerInch);
    const double y = printer_.logicalDpiY() / double(kPrintUnitsPerInch);
    // Starts from the identity, since scaling on top of the last page's transform would multiply
    // the factors.
    painter_.resetTransform();
    painter_.scale(x, y);
}

bool PrintSurface::NewPage() {
    if (!ok_ || !printer_.newPage()) return false;
    Scale();
    return true;
}

// ok_ is cleared at once, so a second call, such as the destructor's, returns false without ending
// the painter again.
bool PrintSurface::End() {
    if (!ok_) return false;
    ok_ = false;
    surface_.reset();
    return painter_.end();
}

Rect PrintSurface::PageRect() const {
    const QRectF r = printer_.pageRect(QPrinter::Inch);
    return Rect{0, 0, int(r.width() * kPrintUnitsPerInch + 0.5),
                int(r.height() * kPrintUnitsPerInch + 0.5)};
}

void PrintSurface::SetTextColor(const Color& c) {
    if (surface_) surface_->SetTextColor(c);
}

void PrintSurface::SetBackColor(const Color& c) {
    if (surface_) surface_->SetBackColor(c);
}

void PrintSurface::DrawText(int x, int y, std::string_view utf8) {
    if (surface_) surface_->DrawText(x, y, utf8);
}

void PrintSurface::FillRect(const Rect& r, const Color& c) {
    if (surface_) surface_->FillRect(r, c);
}

bool PrintSurface::DrawBitmap(int x, int y, int id, int width, int height) {
    return surface_ && surface_->DrawBitmap(x, y, id, width, height);
}

bool PrintSurface::DrawPicture(const Rect& r, std::string_view png) {
    return surface_ && surface_->DrawPicture(r, png);
}

void PrintSurface::DrawFocusRect(const Rect& r) {
    if (surface_) surface_->DrawFocusRect(r);
}

void PrintSurface::DrawLine(int x1, int y1, int x2, int y2, const Color& c) {
    if (surface_) surface_->DrawLine(x1, y1, x2, y2, c);
}

void PrintSurface::DrawTextBox(const Rect& r, std::string_view utf8, unsigned flags) {
    if (surface_) surface_->DrawTextBox(r, utf8, flags);
}

bool PrintPages(QPrinter& printer, const PrintJob& job) {
    PrintSurface surface(printer);
    if (!surface.ok()) return false;
    for (int page = 1; page <= job.pages; ++page) {
        // Beginning the painter already opened page 1, so new pages are asked for from page 2 on.
        // On this early return the surface's destructor ends the painter.
        if (page > 1 && !surface.NewPage()) return false;
        if (job.draw_page) job.draw_page(surface, page);
    }
    return surface.End();
}

} // namespace q3v::ui
