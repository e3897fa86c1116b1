// Malformed and missing settings of the input, output, timing, counting and flip-flop panels:
// every operation answers (no out-of-range index, no crash), signals stay bits, and a row
// beyond the panel has no label.
#include "panel/model/panel_cell.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace q3v::panel {
namespace {

// Most rows fail in more than one way at once: settings that are absent, empty, negative,
// non-numeric, or too long for an int, such as ANI0 with 99999999999.
TEST(FamilyBadInput, EveryOperationAnswersOnMalformedSettings) {
    const char* texts[] = {
        "DGIN", "DGIN\t", "DGIN\t,,,", "DGIN\tH,,", "KEY\t;x", "SW\tH,P0.0,;a", "DGI\t\t\t;",
        "ANI", "ANI\tB,ANI0,-3", "ANI\tB,ANI0,99999999999", "ANI\tB,ANI0,16", "ANI\tCW,ANI0,;x", "ANI\tCW",
        "ANI\tC,ANI0,;", "ANI\tCW,ANI0,x,y,z", "LAMP\t;x", "DGO\t\t\t;", "BUZZ", "BUZZ\t;", "BUZZ\tP1,-5,x",
        "7SEG\t;", "7SEG4\t;7SEG4_", "7SEG\t;7", "CLK", "CLK\t", "CLK\tR0,abc", "CLK\tR1,-5", "CLK\tR1,99999999999.99S",
        "CLK\tU3D2L0,1", "CLK\tR99999999999,1", "DLY\t-1", "DLY\t;c", "DLY\t99999999999.99S", "CNT", "CNT\tC,-1",
        "CNT\tC,;x", "CNT\t", "CNT\tH,99999999999", "BCNT", "BCNT\tR99,9", "BCNT\tL0R0,x", "BCNT\tUL2R4,-3",
        "BCNT\tUL2R4,99999999999", "COMP\tL0R0", "COMP\tL15R3", "COMP\tR", "COMP\tL16R3,;x", "RSFF2\tx", "JKFF\t-7",
        "TFF2\t;", "RSFFQ\t1", "FF\t1", "D_FF\t;x", "DFF2\t1,2,3,4", "T_FF\t1",
    };
    for (const char* text : texts) {
        CPanelCell cell(text);
        CPanelPart* p = cell.GetPart();
        ASSERT_TRUE(p) << text;
        int span = cell.GetRowSpan();
        EXPECT_GE(span, 1) << text;
        // A text may claim more rows than a cell side holds. That is accepted as long as the cell
        // then reports itself incomplete.
        if (span > kSideRows) {
            EXPECT_EQ(cell.IsIncomplete(), 1) << text;
        }
        (void)cell.GetCaption();
        (void)p->GetKind();
        (void)CPanelCell(cell).GetLocationText();
        // Starts one row before the first and ends one past the side, so both bounds of the label
        // lookups are exercised.
        for (int r = -1; r <= kSideRows + 1; ++r) {
            std::string left = p->GetLeftLabel(r), right = p->GetRightLabel(r);
            if (r < 0 || r >= std::max(span, kSideRows)) {
                EXPECT_EQ(left + right, "") << text << " row " << r;
            }
        }
        cell.SetSimulationMode(1);
        p->Simulate(0);
        unsigned seed = 7;
        for (int t = 1; t <= 60; ++t) {
            // Fixed-seed generator, so a failure repeats exactly; unsigned arithmetic wraps by
            // definition. With 32 bits the first step turns 7 into 3429651764, whose bit 8 sets U
            // to 1 and bit 9 sets left row 0 to 0.
            seed = seed * 1103515245u + 12345u;
            p->SetSignal('U', 0, (seed >> 8) & 1);
            for (int r = 0; r < kSideRows; ++r) p->SetSignal('L', r, (seed >> (r + 9)) & 1);
            int changed = p->Simulate(t);
            EXPECT_TRUE(changed == 0 || changed == 1) << text;
            for (int r = 0; r < kSideRows; ++r) EXPECT_LE(p->Signal('R', r), 1) << text << " t " << t;
            EXPECT_LE(p->Signal('D', 0), 1) << text;
        }
        cell.RefreshImages();
        // One image for each spanned row, but never more than 40, so a huge row count cannot ask
        // for a huge list.
        EXPECT_EQ(cell.images().size(), static_cast<size_t>(std::min(span, 40))) << text;
        p->Simulate(0);
    }
}

} // namespace
} // namespace q3v::panel
