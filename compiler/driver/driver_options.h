// The compiler driver's option table and texts.
#pragma once

#include <vector>

#include "cmdline/comline.h"

namespace q3v::cmdline {

// Record indexes of the driver's table.
enum DriverOption : int {
    DO_F = 0,
    DO_C,
    DO_O,
    DO_NO,
    DO_R,
    DO_NR,
    DO_Q,
    DO_NQ,
    DO_G,
    DO_NG,
    DO_P,
    DO_NP,
    DO_K,
    DO_NK,
    DO_D,
    DO_NU,
    DO_U,
    DO_ND,
    DO_I,
    DO_A,
    DO_NA,
    DO_SA,
    DO_NSA,
    DO_E,
    DO_NE,
    DO_SE,
    DO_NSE,
    DO_X,
    DO_NX,
    DO_LW,
    DO_LL,
    DO_LT,
    DO_LF,
    DO_NLF,
    DO_W,
    DO_V,
    DO_NV,
    DO_T,
    DO_HELP,
    DO_Z,
    DO_NZ,
    DO_Y,
    DO_QUESTION,
    DO_H,
    DO_LI,
    DO_NLI,
    DO_SM,
    DO_MF,
    DO_INPUT,
};

// A fresh copy of the table (options, input record, exclusion groups) with no results set;
// the driver points each record's result at its variable before comline().
Q3V_CMDLINE_API std::vector<Option> driver_table();

Q3V_CMDLINE_API extern const ToolTexts driver_texts;

} // namespace q3v::cmdline
