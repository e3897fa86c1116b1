/*
 * Writes the C text for macro lines routed to a serial, analog or segment converter.
 * ConvertSerialAnalogSegment cuts off the macro name and passes the operands to Serial, Analog or
 * Segment, which take fields with Next and use what is left in `rest`. ConverterState carries use
 * counts, transmit kinds and the mark for the segment start text from line to line, so the lines
 * of one generation must share it. An empty result means that the line writes nothing.
 */
#include "panel/compilers/cc/serial_analog_segment.h"

#include "panel/compilers/cc/fields.h"

namespace q3v::panel::cc {

namespace {
using Fields = OperandFields;

// "a,b,c" gives "a,b". Without a comma the result is empty, whereas AfterLastComma then returns
// the whole text.
std::string BeforeLastComma(const std::string& text) {
    const auto comma = text.rfind(',');
    return comma == std::string::npos ? std::string() : text.substr(0, comma);
}
std::string AfterLastComma(const std::string& text) {
    const auto comma = text.rfind(',');
    return comma == std::string::npos ? text : text.substr(comma + 1);
}

// The route's channel selects the wording, so one set of cases serves both channels. RxBit and
// RxCompare write the fetch and the first test; their Next forms write only a further test and
// rely on the fetch written before them.
std::string Serial(const Route& route, Fields f, CodeSection section, ConverterState& state) {
    const SerialWords& w = SerialWordsOf(route.channel);
    const std::string kind(w.transmit_kind);
    switch (route.converter) {
    case Converter::RxBit: {
        const std::string f1 = f.Next();
        return std::string(w.get) + f1 + " );\r\n\t" + f.rest + std::string(w.bit7);
    }
    case Converter::RxBitNext: {
        const std::string f1 = f.Next();
        return "\t" + f1 + std::string(w.bit) + f.rest + " );";
    }
    case Converter::RxCompare: {
        // The two initializers run from left to right, so f1 is the first operand and f2 the
        // second; `rest` may be read only after both.
        const std::string f1 = f.Next(), f2 = f.Next();
        return std::string(w.get) + f1 + " );\r\n\t" + f.rest + std::string(w.compare) + f2 + " );";
    }
    case Converter::RxCompareNext: {
        const std::string f1 = f.Next();
        return "\t" + f.rest + std::string(w.compare) + f1 + " );";
    }
    case Converter::TxBit: {
        const std::string f1 = AdjustOperand(f.Next(), state.usage);
        state.usedKinds.push_back(kind);
        return std::string(w.set2) + f1 + ", " + AdjustOperand(f.rest, state.usage) + " );";
    }
    case Converter::TxSettings:
        // The operands are split between two sections: for "a,b,c" the initial value section
        // writes "a,b" and the process section "c". Only the process line records the transmit
        // kind, so a macro seen in both sections is noted once.
        if (section == SECT_INIT0) return std::string(w.init0) + BeforeLastComma(f.rest) + " );";
        if (section != SECT_PROC) return {};
        state.usedKinds.push_back(kind);
        return std::string(w.proc2) + AfterLastComma(f.rest) + " );";
    default:
        break;
    }
    return {};
}

// The three starting forms write ANI_PROC with a first ANI_OUT and count as one analog use. Their
// Next forms add an ANI_OUT to the same group and are not counted.
std::string Analog(Converter converter, Fields f, ConverterState& state) {
    switch (converter) {
    case Converter::AnalogWindow: {
        ++state.usage.m_nAnalogUses;
        const std::string f1 = f.Next(), f2 = f.Next();
        return "\tANI_PROC( " + f1 + ", 2 );\r\n\tANI_OUT( 256, " + f2 + ", " + f.rest + " );";
    }
    case Converter::AnalogWindowNext: {
        // With "50,200,F3" the commas are at 2 and 6, so the parts are "50", the three characters
        // "200" and "F3", giving ANI_OUT( 50, 200, F3 ).
        const auto first = f.rest.find(','), last = f.rest.rfind(',');
        const std::string f1 = first == std::string::npos ? "" : f.rest.substr(0, first);
        const std::string between =
            first == std::string::npos ? "" : f.rest.substr(first + 1, last - first - 1);
        return "\tANI_OUT( " + f1 + ", " + between + ", " + AfterLastComma(f.rest) + " );";
    }
    case Converter::AnalogCompare: {
        ++state.usage.m_nAnalogUses;
        const std::string f1 = f.Next(), f2 = f.Next();
        return "\tANI_PROC( " + f1 + ", 1 );\r\n\tANI_OUT( " + f2 + ", 0, " + f.rest + " );";
    }
    case Converter::AnalogCompareNext: {
        const std::string f1 = f.Next();
        return "\tANI_OUT( " + f1 + ", 0, " + f.rest + " );";
    }
    case Converter::AnalogBit: {
        ++state.usage.m_nAnalogUses;
        const std::string f1 = f.Next();
        return "\tANI_PROC( " + f1 + ", 3 );\r\n\tANI_OUT( 7, 0, " + f.rest + " );";
    }
    case Converter::AnalogBitNext: {
        const std::string f1 = f.Next();
        // The operands change places here: the first one is written last, unlike in
        // AnalogCompareNext.
        return "\tANI_OUT( " + f.rest + ", 0, " + f1 + " );";
    }
    default:
        return {};
    }
}

std::string Segment(Converter converter, const std::string& macro, Fields f, CodeSection section,
                    ConverterState& state) {
    // The sixth character tells the digit: '2' in "SEG_D2", 'H' in "SEG_DH". The length test
    // covers five-letter names such as "SEG_S".
    const char sixth = macro.size() > 5 ? macro[5] : '\0';
    const bool pair = converter == Converter::SegPairDigit ||
                      converter == Converter::SegPairSegments ||
                      converter == Converter::SegPairBit || converter == Converter::SegPairOut;
    const bool four = converter == Converter::SegDigit || converter == Converter::SegSegments ||
                      converter == Converter::SegBit || converter == Converter::SegOut;
    if (!pair && !four) return {};
    // Outside the process section all pair macros together write a single SEG_INIT0, at the first
    // such line of SECT_INIT0; the mark in `state` silences the rest.
    if (pair && section != SECT_PROC) {
        if (section != SECT_INIT0 || state.segInit0Written) return {};
        state.segInit0Written = true;
        return "\tSEG_INIT0;";
    }
    // For the pair macros H means digit 2 and anything else digit 1; the others carry the digit
    // itself in their name.
    const std::string digit = pair ? (sixth == 'H' ? "2" : "1") : std::string(1, sixth);
    ++state.usage.m_nSegUses;
    // Must be worked out before Next takes the first operand off `rest`, because the segment
    // pattern is that operand.
    const std::string expression = SegmentExpression(f.rest);
    switch (converter) {
    case Converter::SegDigit:
    case Converter::SegPairDigit: {
        const std::string f1 = f.Next();
        return "\tSEG_SETDIGIT( " + digit + ", 0x" + f1 + ", " +
               AdjustOperand(f.rest, state.usage) + " );";
    }
    case Converter::SegSegments:
    case Converter::SegPairSegments:
        // The result is dropped on purpose: the pattern is already in `expression`, and the call
        // only moves `rest` on to the operand after it.
        f.Next();
        return "\tSEG_SETSEGMENT( " + digit + ", " + expression + ", " +
               AdjustOperand(f.rest, state.usage) + " );";
    case Converter::SegBit:
    case Converter::SegPairBit: {
        const std::string f1 = f.Next();
        return "\tSEG_SETBIT( " + f1 + ", " + AdjustOperand(f.rest, state.usage) + " );";
    }
    case Converter::SegOut:
        return "\tSEG_OUT( " + AdjustOperand(f.rest, state.usage) + " );";
    case Converter::SegPairOut:
        return "\tSEG_OUT( " + AdjustOperand(AfterLastComma(f.rest), state.usage) + " );";
    default:
        return {};
    }
}
} // namespace

// Cuts by length and does not check that the line starts with `macro`. The min keeps substr from
// throwing when the macro is longer than the line, which then gives an empty text.
std::string OperandText(std::string_view line, std::string_view macro) {
    line = TrimLeading(line);
    return std::string(TrimLeading(line.substr(std::min(macro.size(), line.size()))));
}

// A '0' selects the segment at its position, any other character leaves it out. "11110011" has
// zeros at 4 and 5 and gives "SEG_SEGMENT_D|SEG_SEGMENT_C". Only the first eight characters count,
// so operands behind the pattern do no harm; with no '0' among them the result is SEG_SEGMENT_0.
std::string SegmentExpression(std::string_view operands) {
    static constexpr const char* kNames[] = {"SEG_SEGMENT_P", "SEG_SEGMENT_G", "SEG_SEGMENT_F",
                                             "SEG_SEGMENT_E", "SEG_SEGMENT_D", "SEG_SEGMENT_C",
                                             "SEG_SEGMENT_B", "SEG_SEGMENT_A"};
    std::string expression;
    for (std::size_t i = 0; i < 8 && i < operands.size(); ++i)
        if (operands[i] == '0')
            expression += (expression.empty() ? "" : "|") + std::string(kNames[i]);
    return expression.empty() ? "SEG_SEGMENT_0" : expression;
}

std::string ConvertSerialAnalogSegment(const Route& route, std::string_view line,
                                       CodeSection section, ConverterState& state) {
    const std::string macro = FirstToken(line);
    Fields fields{OperandText(line, macro)};
    switch (route.converter) {
    case Converter::RxBit:
    case Converter::RxBitNext:
    case Converter::RxCompare:
    case Converter::RxCompareNext:
    case Converter::TxBit:
    case Converter::TxSettings:
        return Serial(route, fields, section, state);
    case Converter::AnalogWindow:
    case Converter::AnalogWindowNext:
    case Converter::AnalogCompare:
    case Converter::AnalogCompareNext:
    case Converter::AnalogBit:
    case Converter::AnalogBitNext:
        return Analog(route.converter, fields, state);
    // Converters of other families end up here too; Segment answers them with an empty text.
    default:
        return Segment(route.converter, macro, fields, section, state);
    }
}

} // namespace q3v::panel::cc
