// The routing tables, one per code section.
#include "panel/compilers/cc/routing.h"

namespace q3v::panel::cc {

namespace {
using enum Converter;
using W = When;
constexpr Channel k6 = Channel::Six, k0 = Channel::Zero;

// A row with one choice that holds for any line, so the macro alone decides. It leaves the group
// head as it is.
RouteRow To(std::vector<std::string_view> macros, Converter converter,
            Channel channel = Channel::None) {
    return {std::move(macros), {{W::Always, {}, converter, channel}}, false};
}
// Like To, but the macro also becomes the group head, which the HeadIs choices of later lines are
// tested against.
RouteRow Head(std::vector<std::string_view> macros, Converter converter,
              Channel channel = Channel::None) {
    return {std::move(macros), {{W::Always, {}, converter, channel}}, true};
}

// Macros whose texts belong to the process section only.
const std::vector<std::string_view> kProcessOnly = {
    "NOTF",   "ANDF",   "ORF",    "XORF",   "ANI_CW", "ANI_C",  "ANI_B",   "GE_STF",  "WDH_STF",
    "MOVF_B", "MOVF",   "URX0_B", "URX6_B", "URX0_C", "URX6_C", "EQ_STF",  "UTX0_B",  "UTX_B",
    "SEG_B4", "SEG_D1", "SEG_D2", "SEG_D3", "SEG_D4", "SEG_S1", "SEG_S2",  "SEG_S3",  "SEG_S4",
    "SEG4_S", "DLYW",   "TMW_H",  "TMW_T",  "TMW1_R", "TMW1_N", "EQW_STF", "PWM_OUT", "PULS100",
    "PULS75", "PULS50", "PULS25", "PULS0",  "PULS",   "SMOT1",  "SMOT2",   "SMOTOR1", "SMOTOR2"};

// The converters that write in every section but the process section's routing alike.
std::vector<RouteRow> StateRows() {
    // Built anew on each call, so callers can add to the result or move rows out of it. The
    // registration section uses these rows alone.
    return {To({"CTW_H", "CTW_C"}, Counter), To({"RSFF"}, RsFlipFlop),
            To({"D_FF", "T_FF"}, FlipFlop), To({"BUZZ"}, Buzzer)};
}

std::vector<RouteRow> DeclRows() {
    auto rows = StateRows();
    // There is no Always choice here, so "MOV1_ F1,F2" finds its row but no converter and writes
    // nothing. Without the row it would go to the part-line emitter.
    rows.push_back({{"MOV1_"}, {{W::LineHas, "WebIN", WebIn}, {W::LineHas, "WebOut", WebOut}}});
    rows.push_back(To({"LCD"}, Lcd));
    return rows;
}

// The process-only macros are listed with None on purpose: leaving them out would send them to the
// part-line emitter. In the MOV1_ row the order counts, as the Always choice must come last:
// "MOV1_ WebIN00,F" stops at None, while "MOV1_ F,KEY1" reaches FlagCopy.
std::vector<RouteRow> Init0Rows() {
    std::vector<RouteRow> rows = {
        To(kProcessOnly, None),
        To({"SEG_B"}, SegPairBit),
        To({"SEG_DH", "SEG_DL"}, SegPairDigit),
        To({"SEG_SH", "SEG_SL"}, SegPairSegments),
        To({"SEG_S"}, SegPairOut),
        {{"MOV1_"},
         {{W::LineHas, "WebIN", None}, {W::LineHas, "WebOut", WebOut}, {W::Always, {}, FlagCopy}}},
        To({"NOT1_"}, FlagCopy),
        To({"UTX0_BK"}, TxSettings, k0),
        To({"UTX6_BK"}, TxSettings, k6),
        To({"PWM_SET"}, PwmSet),
        To({"LCD"}, Lcd),
    };
    // The loop keeps the temporary vector alive until it ends, so its rows can be moved out.
    for (auto& row : StateRows())
        rows.push_back(std::move(row));
    return rows;
}

// Only the state macros write in this section. The others are named with None so that "LCD a"
// writes nothing, while a macro without a row, such as "TIM", still goes to the part-line emitter.
std::vector<RouteRow> InitRows() {
    auto rows = StateRows();
    rows.push_back(To(kProcessOnly, None));
    rows.push_back(To({"SEG_B", "SEG_DH", "SEG_DL", "SEG_SH", "SEG_SL", "SEG_S", "MOV1_", "NOT1_",
                       "UTX0_BK", "UTX6_BK", "PWM_SET", "LCD"},
                      None));
    return rows;
}

// Continuation macros have HeadIs choices only, so they write nothing unless a fitting Head row
// came earlier. After "URX6_B" a "MOVF_B" line becomes RxBitNext on channel six, after "ANI_B" it
// becomes AnalogBitNext, and after "ANI_C" it gives None. A new continuation needs its starting
// macro entered with Head, not To. SMOT1, SMOT2 and DLYW have no row here and go to the part-line
// emitter, although the two initial sections silence them.
std::vector<RouteRow> ProcRows() {
    return {
        To({"NOTF", "ANDF", "ORF", "XORF"}, LogicGate),
        To({"MOVF"}, FlagCopy),
        {{"MOV1_"},
         {{W::LineHas, "WebIN", WebIn}, {W::LineHas, "WebOut", WebOut}, {W::Always, {}, FlagCopy}}},
        To({"NOT1_"}, FlagCopy),
        Head({"ANI_CW"}, AnalogWindow),
        {{"WDH_STF"}, {{W::HeadIs, "ANI_CW", AnalogWindowNext}}},
        Head({"ANI_C"}, AnalogCompare),
        {{"GE_STF"}, {{W::HeadIs, "ANI_C", AnalogCompareNext}}},
        Head({"ANI_B"}, AnalogBit),
        {{"MOVF_B"},
         {{W::HeadIs, "URX0_B", RxBitNext, k0},
          {W::HeadIs, "URX6_B", RxBitNext, k6},
          {W::HeadIs, "ANI_B", AnalogBitNext}}},
        Head({"URX0_B"}, RxBit, k0),
        Head({"URX6_B"}, RxBit, k6),
        Head({"URX0_C"}, RxCompare, k0),
        Head({"URX6_C"}, RxCompare, k6),
        {{"EQ_STF"},
         {{W::HeadIs, "URX6_C", RxCompareNext, k6}, {W::HeadIs, "URX0_C", RxCompareNext, k0}}},
        To({"UTX_B"}, TxBit, k6),
        To({"UTX0_B"}, TxBit, k0),
        To({"UTX6_BK"}, TxSettings, k6),
        To({"UTX0_BK"}, TxSettings, k0),
        To({"SEG_D1", "SEG_D2", "SEG_D3", "SEG_D4"}, SegDigit),
        To({"SEG_S1", "SEG_S2", "SEG_S3", "SEG_S4"}, SegSegments),
        To({"SEG_B4"}, SegBit),
        To({"SEG4_S"}, SegOut),
        To({"SEG_B"}, SegPairBit),
        To({"SEG_DH", "SEG_DL"}, SegPairDigit),
        To({"SEG_SH", "SEG_SL"}, SegPairSegments),
        To({"SEG_S"}, SegPairOut),
        To({"RSFF"}, RsFlipFlop),
        To({"D_FF", "T_FF"}, FlipFlop),
        To({"TMW_H", "TMW_T", "TMW1_R", "TMW1_N"}, TimerWord),
        Head({"CTW_H", "CTW_C"}, Counter),
        {{"EQW_STF"}, {{W::HeadIs, "CTW_H", CounterOut}, {W::HeadIs, "CTW_C", CounterOut}}},
        To({"BUZZ"}, Buzzer),
        To({"PWM_SET"}, PwmSet),
        To({"PWM_OUT"}, PwmOut),
        To({"PULS100", "PULS75", "PULS50", "PULS25", "PULS0"}, PulseRate),
        To({"PULS"}, PulseSet),
        To({"SMOTOR1", "SMOTOR2"}, StepMotor),
        To({"LCD"}, Lcd),
    };
}
} // namespace

const std::vector<RouteRow>& RoutingTable(CodeSection section) {
    // Built once, on the first call, so the returned references and the pointers into the rows
    // stay valid. The builders read kProcessOnly, which is itself filled at program start; a call
    // from another file's static initializer could come before that.
    static const std::vector<RouteRow> decl = DeclRows(), declare = StateRows(),
                                       init0 = Init0Rows(), init = InitRows(), proc = ProcRows();
    // A value without a case of its own gets the process table, like SECT_PROC.
    switch (section) {
    case SECT_DECL:
        return decl;
    case SECT_DECLARE:
        return declare;
    case SECT_INIT0:
        return init0;
    case SECT_INIT:
        return init;
    case SECT_PROC:
        break;
    }
    return proc;
}

} // namespace q3v::panel::cc
