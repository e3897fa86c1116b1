/*
 * Runs one fixed match through a table of dialog layouts and compares the shift each one gives.
 */
#include "ide/tools/match_visibility.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(MatchVisibility, TheMatchRowMovesUpFirstThenDown) {
    // Rows of 10 pixels from y = 100; the match on row 5 (y 150-160), x 40-80; 12 rows shown.
    const DialogRect match{40, 150, 80, 160};
    // Each entry holds a label, the dialogs and the expected shift. With two dialogs down to y
    // 190, row 9 (y 190-200) only touches the second, so the shift is 5 - 9 = -4.
    const struct {
        const char* what;
        std::vector<DialogRect> dialogs;
        int shift;
    } rows[] = {
        {"nothing open", {}, 0},
        {"a dialog beside the match", {{90, 100, 200, 300}}, 0},
        {"touching edges do not cover", {{80, 150, 120, 160}, {0, 160, 300, 170}}, 0},
        {"covering row 5 only: one row up", {{0, 150, 300, 160}}, 1},
        {"covering rows 3 to 5: three rows up", {{50, 130, 60, 160}}, 3},
        {"covering rows 0 to 5: row 6 below", {{0, 100, 300, 160}}, -1},
        {"two dialogs, rows 0-5 and 6-8: row 9", {{0, 100, 300, 160}, {70, 160, 90, 190}}, -4},
        {"covering every row: stays", {{0, 0, 1000, 1000}}, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(FreeMatchShift(match, 5, 10, 12, r.dialogs), r.shift) << r.what;
}

} // namespace
} // namespace q3v::ide
