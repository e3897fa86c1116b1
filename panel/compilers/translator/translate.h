// The location-file translator: reads the designer's location file into the board model,
// resolves its wiring and writes the declaration file "var.inc", the macro code file (and on
// the assembler route the init code file) and a log beside them.
#pragma once

#include "panel/compilers/translator/board_model.h"

#include <string>

namespace q3v::panel::translator {

struct TranslateRequest {
    std::string location;    // the location file
    std::string macro_code;  // its folder receives the log and "var.inc"
    std::string init_code;   // assembler route only
    int columns = 0, rows = 0;
    bool japanese = false;
    Route route = Route::C;
    double peripheral_clock = 0;  // Hz; the assembler route's pulse-width settings
};

Result TranslateLocationFile(const TranslateRequest& request);

// The log's path for a location file and a macro code path: the macro code's folder and the
// location file's name cut at its last ".loc" (any case), or "a.log" when it has none.
std::string log_path(const std::string& location, const std::string& macro_code);

// The result message in the log's language; empty above kWiringError.
const char* result_text(Result result, bool japanese);

} // namespace q3v::panel::translator
