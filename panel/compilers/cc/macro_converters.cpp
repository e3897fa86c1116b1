#include "panel/compilers/cc/macro_converters.h"

#include "panel/compilers/cc/fields.h"
#include "panel/compilers/cc/serial_analog_segment.h"
#include "panel/compilers/translator/text_format.h"

namespace q3v::panel::cc {

namespace {
using translator::format;

struct Line {
    std::string macro;
    std::string kind_word;
    OperandFields f;
    CodeSection section;
    ConverterState& state;

    std::string A(const std::string& text) { return AdjustOperand(text, state.usage); }
    // A once text of `flag` for this section, or nothing.
    std::string Once(std::string_view flag, std::string_view text) {
        return state.Once(flag, section) ? std::string(text) : std::string();
    }
};

struct OnceSet {
    std::string_view decl, declare, init0, init;
};

std::string OnceOf(Line& l, std::string_view flag, const OnceSet& t) {
    switch (l.section) {
    case SECT_DECL:
        return l.Once(flag, t.decl);
    case SECT_DECLARE:
        return l.Once(flag, t.declare);
    case SECT_INIT0:
        return l.Once(flag, t.init0);
    case SECT_INIT:
        return l.Once(flag, t.init);
    case SECT_PROC:
        break;
    }
    return {};
}

std::string LogicGate(Line& l) {
    ++l.state.usage.m_nLogicUses;
    const std::string f1 = l.f.Next();
    return l.kind_word + l.f.rest + ", " + f1 + " );";
}

std::string FlagCopy(Line& l) {
    if (l.section == SECT_INIT0) {
        if (l.f.rest.find("KEY") != std::string::npos) return l.Once("KEY", "\tKEY_INIT0;");
        if (l.f.rest.find("SW") != std::string::npos) return l.Once("SWITCH", "\tSWITCH_INIT0;");
        return {};
    }
    if (l.section != SECT_PROC) return {};
    const std::string f1 = l.f.Next();
    return "\t" + f1 + " = " + l.kind_word + "( " + l.A(l.f.rest) + " );";
}

std::string Buzzer(Line& l) {
    if (l.section == SECT_INIT0) return "\tBUZZ_INIT0( " + DigitsOf(l.f.Next()) + " );";
    if (l.section == SECT_PROC) {
        ++l.state.usage.m_nBuzzerUses;
        l.f.Next();
        return "\tBUZZ_PROC( " + l.f.rest + " );";
    }
    return OnceOf(l, "BUZZ",
                  {"\tBUZZ_TBL  BUZZ_DEC[BUZZ_USED];", "\tBUZZ_DECLARE( BUZZ_DEC, BUZZ_USED );", "",
                   "\tBUZZ_INIT;"});
}

std::string TimerWord(Line& l) {
    ++l.state.usage.m_nTimerUses;
    const std::string f1 = l.f.Next(), f2 = l.f.Next(), f3 = l.f.Next(), f4 = l.f.Next();
    const std::string work = f2.size() > 1 ? f2.substr(1, 2) : "";
    return "\t" + f4 + " = " + l.kind_word + "( " + f1 + ", &Count" + work + ", (UCHAR)" + f3 +
           ", " + l.A(l.f.rest) + " );";
}

std::string Counter(Line& l) {
    if (l.section == SECT_PROC) {
        ++l.state.usage.m_nCounterUses;
        const std::string f1 = l.f.Next();
        l.f.Next();
        const std::string f3 = l.f.Next();
        return "\tCNT_PROC( " + l.f.rest + l.kind_word + f1 + " );\r\n\tCNT_OUT( " + f1 + ", " +
               f3 + " );";
    }
    // CTW_H and CTW_C share their once texts.
    return OnceOf(l, "CNT",
                  {"\tUCHAR CNT_DEC1[(CNT_USED / 8) + 1];\r\n\tUSHORT CNT_DEC2[CNT_USED];",
                   "\tCNT_DECLARE( CNT_DEC1, CNT_DEC2, CNT_USED );", "\tCNT_INIT0;",
                   "\tCNT_INIT;"});
}

std::string RsFlipFlop(Line& l) {
    if (l.section == SECT_PROC) {
        l.state.usedKinds.push_back("RS_FF");
        const std::string f1 = l.f.Next();
        return "\tRS_FF_PROC( " + l.f.rest + ", " + f1 + " );";
    }
    return OnceOf(l, "RS_FF",
                  {"\tUCHAR RSFF_DEC[(RS_FF_USED / 8) + 1];",
                   "\tRSFF_DECLARE( RSFF_DEC, RS_FF_USED );", "\tRS_FF_INIT0;", "\tRS_FF_INIT;"});
}

std::string FlipFlop(Line& l) {
    const bool d = l.macro == "D_FF";
    const std::string kind = d ? "D_FF" : "T_FF";
    if (l.section == SECT_PROC) {
        l.state.usedKinds.push_back(kind);
        l.f.Next();
        const std::string f2 = l.f.Next();
        return "\t" + kind + "_PROC( " + l.f.rest + ", " + f2 + " );";
    }
    const std::string s = d ? "DFF" : "TFF";
    const std::string decl = "\tUCHAR " + s + "_DEC1[(" + kind + "_USED / 8) + 1];\r\n\tUCHAR " +
                             s + "_DEC2[" + kind + "_USED];";
    const std::string declare =
        "\t" + s + "_DECLARE( " + s + "_DEC1, " + s + "_DEC2, " + kind + "_USED );";
    return OnceOf(l, kind, {decl, declare, "\t" + kind + "_INIT0;", "\t" + kind + "_INIT;"});
}

std::string StepMotor(Line& l) {
    ++l.state.usage.m_nStepMotorUses;
    const std::string f1 = l.f.Next(), f2 = l.f.Next();
    const auto slash = f1.find('/');
    const std::string steps = slash == std::string::npos ? f1 : f1.substr(slash + 1);
    return "\t" + l.macro + "( " + steps + ", " + l.A(f2) + ", " + l.A(l.f.rest) + " );";
}

std::string Lcd(Line& l) {
    std::string& ops = l.f.rest;
    if (l.section == SECT_DECL) {
        const auto first = ops.find(',');
        const auto second = first == std::string::npos ? first : ops.find(',', first + 1);
        std::string text = second == std::string::npos ? "" : ops.substr(second + 1);
        std::string bytes;
        for (unsigned char c : text)
            bytes += format("0x%02X,", c);
        ReplaceAll(text, "/*", "/-");
        ReplaceAll(text, "*/", "-/");
        return format("\tconst char LCD_string%02d[] = { ", l.state.lcd.declared++) + bytes +
               "0x00 };\t/* \"" + text + "\" */";
    }
    if (l.section == SECT_INIT0) return l.Once("LCD", "\tLCD_INIT0;");
    if (l.section != SECT_PROC) return {};
    ++l.state.usage.m_nLcdUses;
    const std::string f1 = l.f.Next();
    std::string rest = ops;
    if (rest.find(',') == std::string::npos) rest += ',';
    return "\tLCD_OUT( " + rest.substr(0, rest.find(',')) +
           format(", LCD_string%02d, ", l.state.lcd.processed++) + l.A(f1) + " );";
}

std::string WebIn(Line& l) {
    if (l.section == SECT_DECL) return l.Once("WEBIN", "\tsreg USHORT WebInput;");
    if (l.section != SECT_PROC) return {};
    const std::string head = l.state.usage.m_nWebInUses == 0 ? "\tWEBI_PROC;\r\n" : "";
    ++l.state.usage.m_nWebInUses;
    const std::string f1 = l.f.Next();
    return head + "\tWEBI_OUT( (char)" + l.f.rest + ", " + f1 + " );";
}

std::string WebOut(Line& l) {
    switch (l.section) {
    case SECT_DECL:
        return "\tUCHAR WebOutput;";
    case SECT_INIT0:
        return "\tWEBO_INIT0;";
    case SECT_PROC: {
        ++l.state.usage.m_nWebOutUses;
        const std::string f1 = l.f.Next();
        return "\tWEBO_PROC( " + l.f.rest + ", " + f1 + " );";
    }
    default:
        return {};
    }
}
} // namespace

std::string ConvertMacroLine(const Route& route, std::string_view line, CodeSection section,
                             ConverterState& state) {
    const std::string macro = FirstToken(line);
    Line l{macro, std::string(route.kind_word), {OperandText(line, macro)}, section, state};
    switch (route.converter) {
    case Converter::LogicGate:
        return LogicGate(l);
    case Converter::FlagCopy:
        return FlagCopy(l);
    case Converter::Buzzer:
        return Buzzer(l);
    case Converter::PulseSet:
        ++state.usage.m_nPulseUses;
        return "\tPULSE_SET( );";
    case Converter::PulseRate: {
        const std::string f1 = l.f.Next();
        return "\t" + f1 + " = " + l.kind_word + "( " + l.A(l.f.rest) + " );";
    }
    case Converter::TimerWord:
        return TimerWord(l);
    case Converter::Counter:
        return Counter(l);
    case Converter::CounterOut:
        return "\tCNT_OUT( " + l.f.rest + " );";
    case Converter::RsFlipFlop:
        return RsFlipFlop(l);
    case Converter::FlipFlop:
        return FlipFlop(l);
    case Converter::PwmSet:
        return {};
    case Converter::PwmOut: {
        const std::string f1 = l.f.Next();
        return "\tPWM_OUT( " + f1 + ", " + l.A(l.f.rest) + " );";
    }
    case Converter::StepMotor:
        return StepMotor(l);
    case Converter::Lcd:
        return Lcd(l);
    case Converter::WebIn:
        return WebIn(l);
    case Converter::WebOut:
        return WebOut(l);
    default:
        return {};
    }
}

} // namespace q3v::panel::cc
