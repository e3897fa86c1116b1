/*
 * Runs a print job page by page over a client's four steps, and implements a recording context
 * with invented font metrics. In that context the selected font's size drives both the metrics and
 * the text widths, while font changes go to a log kept apart from the drawing surface. The dump
 * merges the two by call position.
 */
#include "ui/core/print_dc.h"

#include <algorithm>
#include <sstream>

namespace q3v::ui {

PrintFont::~PrintFont() = default;
PrintDC::~PrintDC() = default;
PrintClient::~PrintClient() = default;

// Only updates the continue flag; the loop acts on it. With maxPage 3, page 3 passes and page 4
// clears the flag.
void PreparePrintPage(PrintInfo& info) {
    if (info.maxPage == PrintInfo::kMaxPageUnknown) {
        info.continuePrinting = info.currentPage == 1;
        return;
    }
    info.continuePrinting = info.currentPage <= info.maxPage;
}

int RunPrintLoop(PrintClient& client, PrintDC& dc, PrintInfo& info,
                 const std::function<bool(int page)>& startPage) {
    client.OnBeginPrinting(dc, info);
    int printed = 0;
    for (info.currentPage = 1; info.currentPage <= kMaxPrintPages; ++info.currentPage) {
        client.OnPrepareDC(dc, info);
        // Tested between preparing and printing, so a client can stop at a page it finds it does
        // not need. Stopping at page 1 prints nothing, yet OnEndPrinting still runs and the answer
        // is 0.
        if (!info.continuePrinting) break;
        // Asked after the preparation, so no device page is started for a page the client has
        // declined.
        if (printed > 0 && startPage && !startPage(info.currentPage)) break;
        client.OnPrint(dc, info);
        ++printed;
    }
    client.OnEndPrinting(dc, info);
    return printed;
}

namespace {

class FixedPrintFont : public PrintFont {
public:
    FixedPrintFont(std::string face, int tenths) : face_(std::move(face)), tenths_(tenths) {}
    std::string Face() const override { return face_; }
    int Tenths() const override { return tenths_; }

private:
    std::string face_;
    int tenths_;
};

} // namespace

RecordingPrintDC::RecordingPrintDC(Rect page, bool printing) : page_(page), printing_(printing) {}

std::unique_ptr<PrintFont> RecordingPrintDC::CreatePointFont(std::string_view face, int tenths) {
    if (std::find(missingFaces.begin(), missingFaces.end(), face) != missingFaces.end())
        return nullptr;
    return std::make_unique<FixedPrintFont>(std::string(face), tenths);
}

const PrintFont* RecordingPrintDC::SelectFont(const PrintFont* font) {
    const PrintFont* old = selected_;
    selected_ = font;
    // The size is copied because the metrics are computed later, when the font may be gone; the
    // old pointer is handed back without being dereferenced.
    selectedTenths_ = font ? font->Tenths() : 100;
    log_.push_back({surface.calls().size(),
                    font ? "font " + font->Face() + " " + std::to_string(font->Tenths())
                         : std::string("font -")});
    return old;
}

bool RecordingPrintDC::GetTextMetrics(PrintTextMetrics& m) const {
    if (metricsFail) return false;
    // At 100 tenths: width 10, height 20, descent 2, ascent 18, external leading 2. Ascent is the
    // remainder, so ascent plus descent equals height despite the integer divisions.
    const int t = selectedTenths_;
    m.aveCharWidth = std::max(1, t / 10);
    m.height = t / 5;
    m.descent = t / 40;
    m.ascent = m.height - m.descent;
    m.externalLeading = t / 50;
    return true;
}

int RecordingPrintDC::TextWidth(std::string_view utf8) const {
    const int t = selectedTenths_;
    const int narrow = std::max(1, t / 10);
    int width = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes (10xxxxxx) add nothing, so a multi-byte character counts once, at its
        // lead byte. At 100 tenths "a" followed by one three-byte character gives 10 + 20, plus
        // wideExtra.
        if (c < 0x80) width += narrow;
        else if ((c & 0xC0) != 0x80) width += 2 * narrow + wideExtra;
    }
    return width;
}

std::string RecordingPrintDC::Dump() const {
    // The surface's lines with the font selections put in where they happened.
    std::istringstream calls(surface.Dump());
    std::ostringstream out;
    std::string line;
    size_t index = 0, next = 0;
    // Writes the selections made before surface line `index`: one logged after two surface calls
    // comes out ahead of the third line. This relies on the surface dumping one line per call.
    auto flush = [&] {
        while (next < log_.size() && log_[next].call <= index) out << log_[next++].text << '\n';
    };
    while (std::getline(calls, line)) {
        flush();
        out << line << '\n';
        ++index;
    }
    // Selections made after the last surface call are still waiting here.
    flush();
    return out.str();
}

} // namespace q3v::ui
