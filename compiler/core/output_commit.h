// The outputs of a compilation are put in place together. While the driver defers the
// moves, `filemv` leaves each finished output under a temporary name in its own folder
// (".q3v" + six characters + ".tmp", so the final rename cannot cross file systems) and the
// driver renames them all once the last pass is done. An abort removes them instead, so a
// failed or interrupted run leaves every output of an earlier run as it was.
#pragma once

#include "compiler/core/export.h"

namespace q3v::core {

// On: filemv stages; off (the default, for tools that run single passes): filemv moves.
Q3V_CORE_API void defer_output_moves(bool on);

// Whether filemv stages now (past a table of 128 outputs it moves at once).
Q3V_CORE_API bool output_moves_deferred();

// What filemv does while the moves are deferred: moves (or copies) tmp_name to a temporary
// name beside final_name, with the times of the file it will replace when keep_time says
// so. False when that failed; the staged file is then gone and final_name untouched.
Q3V_CORE_API bool stage_output(const char* tmp_name, const char* final_name, bool keep_time);

// Renames every staged output into place in the order they were staged; nullptr, or the
// final name of the first that could not be put in place (the rest are then removed).
Q3V_CORE_API const char* commit_outputs();

// Removes every staged output. Only unlink is called, so an interrupt handler may use it.
Q3V_CORE_API void discard_outputs() noexcept;

} // namespace q3v::core
