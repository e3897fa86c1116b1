// The print options of a document (set by the print options dialog, not saved with it) and
// the application's printing state (margins, printer and preview flags, kept while the
// program runs).
#pragma once

#include <cstdint>
#include <string>

namespace q3v::ide {

// Print ranges.
inline constexpr int kPrintRangeAll = 0;
inline constexpr int kPrintRangeSelection = 1;
inline constexpr int kPrintRangeCaretLayer = 2;

struct DocPrintOptions {
    bool lineNumbers = false;
    bool restartNumbering = false; // at every top-level layer
    int32_t levelLimit = 127;      // lines deeper are skipped
    bool pagePerTopLayer = false;
    bool closedLayers = true;
    bool indentLayers = true;
    bool layerMarks = false;
    int32_t range = kPrintRangeAll;
};

struct AppPrintState {
    // Left, top, right, bottom in hundredths of a millimetre.
    int32_t margins[4] = {0, 0, 0, 0};
    // A printer has been chosen (page setup, print dialog or the default lookup).
    bool hasPrinter = false;
    std::string printerName;
    std::string portName;
    // A preview runs.
    bool printPreview = false;
    // The running preview was started by the print options dialog's preview button.
    bool previewFromDialog = false;
};

} // namespace q3v::ide
