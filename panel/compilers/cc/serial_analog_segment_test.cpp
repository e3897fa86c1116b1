/*
 * Feeds macro lines through one Generation run per test and compares the C text each line turns
 * into. A run carries state from line to line: a continuation such as EQ_STF or MOVF_B takes its
 * meaning from the last head before it, so the order of the lines in a list is part of the test.
 * The counters are read after the conversions that raise them.
 */
#include "panel/compilers/cc/serial_analog_segment.h"

#include "panel/compilers/cc/line_converter_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::panel::cc {
namespace {

TEST(SerialConverters, ChannelsAndGroups) {
    Generation run;
    // EQ_STF gives URX0_COMPARE after URX0_C and URX6_COMPARE after URX6_C; the ANDF in between
    // leaves the channel as it was.
    EXPECT_EQ(run.Convert(SECT_PROC,
                          {"URX6_B 1,F0000", "MOVF_B F0001,3", "URX0_C 2,0x41,F0002",
                           "EQ_STF 0x42,F3", "URX6_C 2,0x41,F0002", "ANDF F1,F2", "EQ_STF 0x43,F4",
                           "UTX_B KEY1,P1.0", "UTX0_B F1,SW2", "UTX6_BK 96,8,4,F9", "UTX0_BK F9"}),
              (Texts{"\tURX6_GET( 1 );\r\n\tF0000 = URX6_BIT( 7 );", "\tF0001 = URX6_BIT( 3 );",
                     "\tURX0_GET( 2 );\r\n\tF0002 = URX0_COMPARE( 0x41 );",
                     "\tF3 = URX0_COMPARE( 0x42 );",
                     "\tURX6_GET( 2 );\r\n\tF0002 = URX6_COMPARE( 0x41 );", "\tAND_PROC( F2, F1 );",
                     "\tF4 = URX6_COMPARE( 0x43 );", "\tUTX6_SET2( BUTTON1, (UCHAR)P1.0 );",
                     "\tUTX0_SET2( F1, SWITCH2 );", "\tUTX6_PROC2( F9 );", "\tUTX0_PROC2( F9 );"}));
    // One entry per transmit line in the order converted, repeats kept; the receive lines add
    // none.
    EXPECT_EQ(run.converter.UsedKinds(), (Texts{"UTX6", "UTX0", "UTX6", "UTX0"}));
    EXPECT_EQ(run.usage().m_nKeyUses, 1);
    EXPECT_EQ(run.usage().m_nSwitchUses, 1);
    EXPECT_EQ(run.Convert(SECT_INIT0, {"UTX6_BK 96,8,4,F9", "UTX0_BK F9"}),
              (Texts{"\tUTX6_INIT0( 96,8,4 );", "\tUTX0_INIT0(  );"}));
    EXPECT_EQ(run.converter.UsedKinds().size(), 4u);
}

TEST(AnalogConverters, HeadsAndContinuations) {
    Generation run;
    // A head gives ANI_PROC and its own ANI_OUT, a continuation ANI_OUT alone. MOVF_B, a URX6 bit
    // in the test above, is an ANI_OUT here because ANI_B came last.
    EXPECT_EQ(
        run.Convert(SECT_PROC, {"ANI_CW 0,100,F1", "WDH_STF 200,300,F2", "ANI_C 1,512,F3",
                                "GE_STF 600,F4", "ANI_B 2,F5", "MOVF_B F6,1", "MOVF_B F7,2"}),
        (Texts{"\tANI_PROC( 0, 2 );\r\n\tANI_OUT( 256, 100, F1 );", "\tANI_OUT( 200, 300, F2 );",
               "\tANI_PROC( 1, 1 );\r\n\tANI_OUT( 512, 0, F3 );", "\tANI_OUT( 600, 0, F4 );",
               "\tANI_PROC( 2, 3 );\r\n\tANI_OUT( 7, 0, F5 );", "\tANI_OUT( 1, 0, F6 );",
               "\tANI_OUT( 2, 0, F7 );"}));
    EXPECT_EQ(run.usage().m_nAnalogUses, 3); // heads only
}

TEST(SegmentConverters, DigitsSegmentsAndTheSharedInitialValue) {
    Generation run;
    // SEG_INIT0 is written once for the run: SEG_DH brings it, and the later SEG_S and SEG_DL stay
    // empty.
    EXPECT_EQ(run.Convert(SECT_INIT0, {"SEG_D1 5,F", "SEG_DH 5,F", "SEG_S 1,2,F", "SEG_DL 5,F"}),
              (Texts{"", "\tSEG_INIT0;", "", ""}));
    EXPECT_EQ(run.Convert(SECT_INIT, {"SEG_DH 5,F"}), Texts{""});
    // In 10111110 the zeros stand at positions 2 and 8, which name G and A; eight ones leave no
    // segment and give SEG_SEGMENT_0.
    EXPECT_EQ(
        run.Convert(SECT_PROC, {"SEG_D3 7,KEY1", "SEG_DH A,F", "SEG_DL 0,F", "SEG_S2 11111111,F",
                                "SEG_SL 00000000,F", "SEG_S1 10111110,F", "SEG_B4 4,P2.0",
                                "SEG_B 1,F", "SEG4_S F9", "SEG_S P1.0,P1.1,F8"}),
        (Texts{"\tSEG_SETDIGIT( 3, 0x7, BUTTON1 );", "\tSEG_SETDIGIT( 2, 0xA, F );",
               "\tSEG_SETDIGIT( 1, 0x0, F );", "\tSEG_SETSEGMENT( 2, SEG_SEGMENT_0, F );",
               "\tSEG_SETSEGMENT( 1, SEG_SEGMENT_P|SEG_SEGMENT_G|SEG_SEGMENT_F|SEG_SEGMENT_E|"
               "SEG_SEGMENT_D|SEG_SEGMENT_C|SEG_SEGMENT_B|SEG_SEGMENT_A, F );",
               "\tSEG_SETSEGMENT( 1, SEG_SEGMENT_G|SEG_SEGMENT_A, F );",
               "\tSEG_SETBIT( 4, (UCHAR)P2.0 );", "\tSEG_SETBIT( 1, F );", "\tSEG_OUT( F9 );",
               "\tSEG_OUT( F8 );"}));
    // The ten SECT_PROC lines count, the five of the initial sections do not.
    EXPECT_EQ(run.usage().m_nSegUses, 10);
}

// A comma takes up a position too: in "1,0" the 0 is third and names F. A ninth character is
// ignored.
TEST(SegmentExpression, OnlyTheFirstEightCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "SEG_SEGMENT_0"},
        {"1,0", "SEG_SEGMENT_F"},
        {"111111110", "SEG_SEGMENT_0"},
        {"0", "SEG_SEGMENT_P"},
    };
    for (const auto& [text, expression] : cases)
        EXPECT_EQ(SegmentExpression(text), expression);
}

TEST(OperandText, CutsTheMacroNameAndBlanks) {
    EXPECT_EQ(OperandText("  ANDF \t F1,F2", "ANDF"), "F1,F2");
    EXPECT_EQ(OperandText("X", "LONGER"), "");
}

} // namespace
} // namespace q3v::panel::cc
