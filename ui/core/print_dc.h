// What a print routine draws a page on: a device context in hundredths of an inch with y
// growing upwards (a point d units below the top edge of the printable area has y = -d),
// its fonts and their metrics, and the job's page information. The print loop calls a
// PrintClient's four steps for every page until the client clears the continue flag.
// RecordingPrintDC keeps what was drawn, font changes included, for tests.
#pragma once

#include "ui/core/draw_surface.h"
#include "ui/core/export.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ui {

// Metrics of the font selected in a print device context, in its units.
struct PrintTextMetrics {
    int height = 0;          // ascent + descent
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
};

// A font made on a print device context.
class Q3V_UICORE_API PrintFont {
public:
    virtual ~PrintFont();
    virtual std::string Face() const = 0;
    // Tenths of a point.
    virtual int Tenths() const = 0;
};

class Q3V_UICORE_API PrintDC {
public:
    virtual ~PrintDC();
    // The context can draw (a device handle exists).
    virtual bool HasOutput() const = 0;
    // A printer's context, not a preview page.
    virtual bool IsPrinting() const = 0;
    // The printable area's size: left and top 0, right the width, bottom the height.
    virtual Rect PageRect() const = 0;
    // Drawing; coordinates as above.
    virtual DrawSurface& Surface() = 0;
    // A font of `face` at `tenths` of a point; null when it cannot be made.
    virtual std::unique_ptr<PrintFont> CreatePointFont(std::string_view face, int tenths) = 0;
    // Selects a font (null: the context's own font); the context keeps what it needs, so
    // the font may go while selected. Answers the font selected before, which the caller
    // may only hand back while it still exists.
    virtual const PrintFont* SelectFont(const PrintFont* font) = 0;
    // Metrics of the selected font; false when they cannot be read.
    virtual bool GetTextMetrics(PrintTextMetrics& m) const = 0;
    // Advance width of a UTF-8 text in the selected font.
    virtual int TextWidth(std::string_view utf8) const = 0;
};

// The page information of a job.
struct PrintInfo {
    static constexpr int kMaxPageUnknown = 65535;
    int currentPage = 1;
    bool preview = false;
    bool continuePrinting = true;
    // The client's own value (the line that begins the page).
    void* userData = nullptr;
    Rect drawRect{};
    int maxPage = kMaxPageUnknown;
};

class Q3V_UICORE_API PrintClient {
public:
    virtual ~PrintClient();
    virtual void OnBeginPrinting(PrintDC& dc, PrintInfo& info) = 0;
    virtual void OnPrepareDC(PrintDC& dc, PrintInfo& info) = 0;
    virtual void OnPrint(PrintDC& dc, PrintInfo& info) = 0;
    virtual void OnEndPrinting(PrintDC& dc, PrintInfo& info) = 0;
};

// The most pages one job prints: a client that never clears its continue flag stops here.
inline constexpr int kMaxPrintPages = 100000;

// The platform's page preparation: with the maximum page unknown only page 1 is let
// through (the client decides the rest); otherwise pages after the maximum stop the job.
Q3V_UICORE_API void PreparePrintPage(PrintInfo& info);

// The print loop: the client's job begins, then every page is prepared and, while the
// client lets it continue, printed; the client's flag decides the count, which is unknown
// until then. `startPage` runs before every page after the first (false: the device
// refused, the job stops). Answers the pages printed.
Q3V_UICORE_API int RunPrintLoop(PrintClient& client, PrintDC& dc, PrintInfo& info,
                                const std::function<bool(int page)>& startPage);

// A context whose fonts have fixed metrics: a font of t tenths is t / 10 units wide per
// half-width character (at least 1), t / 5 high with a descent of t / 40 and an external
// leading of t / 50; a character outside ASCII is twice as wide. A face listed as missing
// cannot be made. Every call lands in the recording surface, fonts as "font FACE T".
class Q3V_UICORE_API RecordingPrintDC : public PrintDC {
public:
    explicit RecordingPrintDC(Rect page, bool printing = true);

    bool HasOutput() const override { return output; }
    bool IsPrinting() const override { return printing_; }
    Rect PageRect() const override { return page_; }
    DrawSurface& Surface() override { return surface; }
    std::unique_ptr<PrintFont> CreatePointFont(std::string_view face, int tenths) override;
    const PrintFont* SelectFont(const PrintFont* font) override;
    bool GetTextMetrics(PrintTextMetrics& m) const override;
    int TextWidth(std::string_view utf8) const override;

    // The recorded calls, one a line; font selections as "font FACE T" or "font -".
    std::string Dump() const;
    void clear() { surface.clear(); log_.clear(); }

    RecordingSurface surface;
    bool output = true;
    bool metricsFail = false;
    std::vector<std::string> missingFaces;
    // The half-width character is this much narrower than half the wide one (fitting).
    int wideExtra = 0;

private:
    struct Entry {
        size_t call;    // surface calls recorded before it
        std::string text;
    };
    Rect page_;
    bool printing_;
    // The selection is kept by value: a font may go while selected.
    const PrintFont* selected_ = nullptr;
    int selectedTenths_ = 100;
    std::vector<Entry> log_;
};

} // namespace q3v::ui
