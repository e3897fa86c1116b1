#include "panel/compilers/cc/part_emitter.h"

#include "panel/compilers/cc/fields.h"
#include "panel/compilers/cc/part_kinds.h"
#include "panel/compilers/cc/usage.h"
#include "panel/compilers/translator/text_format.h"

namespace q3v::panel::cc {

namespace {
using translator::format;

struct Part {
    const std::string& kind;
    std::string ops;
    int first, second;
    CodeSection section;
    OnceRegisters& once;
    LcdNumbering& lcd;

    bool Once() { return once.MarkOnce(section, kind); }
    std::string Take(int n) { return TakeFields(ops, n); }
    // A count beyond the pairs left writes no further empty calls: a stray huge count would
    // otherwise write billions of lines.
    bool PairsDone(int taken) const { return taken > 0 && ops.empty(); }
};

// The texts a kind writes once in the declaration, registration, initial-value and start
// sections (empty: none) and its process text.
struct OnceTexts {
    std::string_view decl, declare, init0, init;
};

std::string OnceText(Part& p, const OnceTexts& t) {
    std::string_view text;
    switch (p.section) {
    case SECT_DECL:
        text = t.decl;
        break;
    case SECT_DECLARE:
        text = t.declare;
        break;
    case SECT_INIT0:
        text = t.init0;
        break;
    case SECT_INIT:
        text = t.init;
        break;
    case SECT_PROC:
        return {};
    }
    if (text.empty() || !p.Once()) return {};
    return std::string(text);
}

std::string Call(std::string_view kind, std::string_view what, std::string_view args) {
    return "\t" + std::string(kind) + std::string(what) + "( " + std::string(args) + " );";
}

std::string Generic(Part& p) {
    switch (p.section) {
    case SECT_INIT0:
        return "\t" + p.kind + "_INIT0;";
    case SECT_INIT:
        return "\t" + p.kind + "_INIT;";
    case SECT_PROC:
        return Call(p.kind, "_PROC", p.ops);
    default:
        return {};
    }
}

std::string Level(const std::string& field) {
    return field == "0" ? "LOW" : "HIGH";
}

std::string DigitalInput(Part& p) {
    ReplaceAll(p.ops, ",PU1", "");
    switch (p.section) {
    case SECT_INIT0:
        p.Take(2);
        return "\tDGIN_INIT0(" + p.Take(1) + ");";
    case SECT_PROC: {
        const std::string port = p.Take(1), value = p.Take(1), flag = p.Take(1);
        return "\tDGIN_PROC( " + p.ops + "," + PortNumberText(port) + ", " + Level(flag) + "," +
               value + ",fTrg10ms);";
    }
    default:
        return OnceText(
            p, {"\tUCHAR DGIN_DEC1[(DGIN_USED / 8) + 1];\r\n\tUCHAR DGIN_DEC2[ DGIN_USED ];",
                "\tDGIN_DECLARE( DGIN_DEC1,DGIN_DEC2, DGIN_USED );", "", "\tDGIN_INIT;"});
    }
}

std::string DigitalOutput(Part& p) {
    if (p.section != SECT_PROC) return {};
    ReplaceAll(p.ops, ",PU1", "");
    const std::string port = p.Take(1), level = p.Take(1);
    return "\tDGOUT_PROC( " + PortNumberText(port) + ", " + p.ops + ", " + Level(level) + " );";
}

std::string StepMotor(Part& p) {
    if (p.section == SECT_INIT0) {
        std::string text = "\tSMOT_INIT0( ";
        for (int i = 0; i < 4; ++i)
            text += PortNumberText(p.Take(1)) + ",";
        return text + p.Take(2) + " );";
    }
    if (p.section == SECT_PROC) {
        p.Take(6);
        return "\tSMOT_PROC( " + p.ops + " );";
    }
    return OnceText(p, {"\tSMOT_TBL SMOT_DEC[SMOTOR_USED];",
                        "\tSMOT_DECLARE( SMOT_DEC, SMOTOR_USED );", "", "\tSMOT_INIT;"});
}

std::string Lcd(Part& p) {
    if (p.section == SECT_DECL) {
        p.Take(4);
        const auto quote = p.ops.rfind('"');
        std::string q = quote == std::string::npos ? "" : p.ops.substr(0, quote + 1);
        std::string bytes;
        for (std::size_t i = 1; i + 1 < q.size(); ++i)
            bytes += format("0x%02X,", static_cast<unsigned char>(q[i]));
        bytes += "0x00";
        ReplaceAll(q, "/*", "/-");
        ReplaceAll(q, "*/", "-/");
        return format("\tconst char LCD_string%02d[] = { ", p.lcd.declared++) + bytes + " };\t/* " +
               q + " */";
    }
    if (p.section == SECT_PROC) {
        const std::string f = p.Take(4);
        const auto quote = p.ops.rfind('"');
        const std::string after = quote == std::string::npos ? p.ops : p.ops.substr(quote + 1);
        const std::string flags = after.empty() ? after : after.substr(1);
        return "\tLCD2_PROC( " + f + format(",LCD_string%02d,", p.lcd.processed++) + flags + " );";
    }
    return OnceText(p, {"", "", "\tLCD2_INIT0;", ""});
}

std::string Comparator(Part& p) {
    if (p.section == SECT_PROC) {
        const int h = p.first / 2;
        std::string p1 = p.Take(h), p2 = p.Take(h);
        if (p.first == 8) {
            p1 += ",0,0,0,0";
            p2 += ",0,0,0,0";
        }
        return Call(p.kind, "_PARAM", p1) + "\r\n" + Call(p.kind, "_PARAM", p2) + "\r\n" +
               Call(p.kind, "_PROC", p.ops);
    }
    return OnceText(p, {"", "", "\tCOMP_INIT0;", ""});
}

std::string Parity(const std::string& code) {
    switch (DecimalValue(code)) {
    case 2:
        return "PARITY_ZERO";
    case 3:
        return "PARITY_ODD";
    case 4:
        return "PARITY_EVEN";
    default:
        return "PARITY_NONE";
    }
}
std::string StartBit(const std::string& code) {
    return DecimalValue(code) == 2 ? "STARTBIT_MSB" : "STARTBIT_LSB";
}

std::string SerialReceive(Part& p) {
    if (p.section == SECT_INIT0) {
        std::string s = p.Take(4);
        const std::string b = TakeFields(s, 2), parity = TakeFields(s, 1);
        return Call(p.kind, "_INIT0", b + "," + Parity(parity) + "," + StartBit(s));
    }
    if (p.section != SECT_PROC) return {};
    p.Take(4);
    std::string text = Call(p.kind, "_PROC", p.Take(1));
    for (int i = 0; i < p.second && !p.PairsDone(i); ++i)
        text += "\r\n" + Call(p.kind, "_OUT", p.Take(2));
    return text;
}

std::string SerialTransmit(Part& p, bool channel6) {
    if (p.section == SECT_INIT0) {
        std::string s = p.Take(5);
        if (!channel6) return Call(p.kind, "_INIT0", s);
        const std::string b = TakeFields(s, 2), parity = TakeFields(s, 1), h = TakeFields(s, 1);
        return Call(p.kind, "_INIT0", b + "," + Parity(parity) + "," + h + "," + StartBit(s));
    }
    if (p.section != SECT_PROC) return {};
    p.Take(5);
    return Call(p.kind, "_PROC", p.ops);
}

std::string Pwm(Part& p) {
    if (p.section == SECT_INIT0) {
        const std::string port = p.Take(1);
        return Call(p.kind, "_INIT0", PortNumberText(port) + "," + p.Take(1));
    }
    if (p.section == SECT_PROC) {
        p.Take(2);
        std::string text;
        for (int i = 0; i < p.first && !p.PairsDone(i); ++i)
            text += Call(p.kind, "_PARAM", p.Take(2)) + "\r\n";
        return text + "\t" + p.kind + "_PROC;";
    }
    return OnceText(p, {"\tPWM_TBL  PWM_DOC[PWM_USED];",
                        "\tPWM_DECLARE( PWM_DOC, PWM_USED, CLOCK_MODE );", "", "\tPWM_INIT;"});
}

std::string Pulse(Part& p) {
    if (p.section == SECT_INIT0)
        return Call(p.kind, "_INIT0", (p.first == 5 ? "5," : "3,") + PortNumberText(p.Take(1)));
    if (p.section == SECT_PROC) {
        p.Take(1);
        return Call(p.kind, "_PROC", p.ops);
    }
    return OnceText(p, {"\tPULSE_TBL\tPULSE_DEC[PULSE_USED];",
                        "\tPULSE_DECLARE(PULSE_DEC,PULSE_USED);", "", "\tPULSE_INIT;"});
}

std::string Timer(Part& p) {
    if (p.section == SECT_PROC) {
        std::string s = p.Take(3);
        const std::string b = TakeFields(s, 2);
        return "\tTIMER_PROC( " + b + ", " + std::to_string(DecimalValue(s)) + ", " + p.ops + " );";
    }
    return OnceText(p, {"\tUCHAR TIMER_DEC1[(TIM_USED / 8) + 1];\r\n\tUCHAR TIMER_DEC2[(TIM_USED / "
                        "8) + 1];\r\n\tUSHORT TIMER_DEC3[TIM_USED];",
                        "\tTIMER_DECLARE(TIMER_DEC1,TIMER_DEC2,TIMER_DEC3,TIM_USED);",
                        "\tTIMER_INIT0;", "\tTIMER_INIT;"});
}

std::string Delay(Part& p) {
    if (p.section == SECT_PROC) return "\tDELAY_PROC( " + p.ops + " );";
    return OnceText(p, {"\tUCHAR DELAY_DEC1[(DLY_USED / 8) + 1];\r\n\tUCHAR DELAY_DEC2[(DLY_USED / "
                        "8) + 1];\r\n\tUSHORT DELAY_DEC3[DLY_USED];",
                        "\tDELAY_DECLARE( DELAY_DEC1, DELAY_DEC2, DELAY_DEC3, DLY_USED );",
                        "\tDELAY_INIT0;", "\tDELAY_INIT;"});
}

std::string PlainIc(Part& p) {
    return p.section == SECT_PROC ? Call(p.kind, "_PROC", p.ops) : std::string();
}

std::string StatefulIc(Part& p) {
    const std::string& k = p.kind;
    switch (p.section) {
    case SECT_PROC:
        return Call(k, "_PROC", p.ops);
    case SECT_INIT0:
        return p.Once() ? "\t" + k + "_INIT0;" : "";
    case SECT_INIT:
        return p.Once() ? "\t" + k + "_INIT;" : "";
    case SECT_DECLARE: {
        if (!p.Once()) return {};
        const bool two = k == "IC74HC112" || k == "IC74HC166";
        return Call(k, "_DECLARE",
                    two ? k + "_DEC1, " + k + "_DEC2, " + k + "_USED" : k + "_DEC, " + k + "_USED");
    }
    case SECT_DECL: {
        if (!p.Once()) return {};
        const std::string bits = "[(" + k + "_USED / 8) + 1];", bytes = "[" + k + "_USED];";
        if (k == "IC74HC77") return "\tUCHAR " + k + "_DEC" + bits;
        if (k == "IC74HC112")
            return "\tUCHAR " + k + "_DEC1" + bits + "\r\n\tUCHAR " + k + "_DEC2" + bits;
        if (k == "IC74HC166")
            return "\tUCHAR " + k + "_DEC1" + bits + "\r\n\tUCHAR " + k + "_DEC2" + bytes;
        return "\tUCHAR " + k + "_DEC" + bytes;
    }
    }
    return {};
}

std::string FlipFlop(Part& p) {
    const std::string& k = p.kind;
    switch (p.section) {
    case SECT_INIT0:
        return "\t" + k + "_INIT0(" + p.Take(1) + ");";
    case SECT_INIT:
        return p.Once() ? "\t" + k + "_INIT;" : "";
    case SECT_PROC:
        p.Take(1);
        return Call(k, "_PROC", p.ops);
    case SECT_DECL: {
        if (!p.Once()) return {};
        const int arrays = k == "RSFF2" ? 1 : 3;
        std::string text;
        for (int i = 1; i <= arrays; ++i)
            text += format("%s\tUCHAR %s_DEC%d[(%s_USED / 8) + 1];", i > 1 ? "\r\n" : "", k.c_str(),
                           i, k.c_str());
        return text;
    }
    case SECT_DECLARE: {
        if (!p.Once()) return {};
        const std::string arrays =
            k == "RSFF2" ? k + "_DEC1, " : k + "_DEC1, " + k + "_DEC2, " + k + "_DEC3, ";
        return Call(k, "_DECLARE", arrays + k + "_USED");
    }
    }
    return {};
}

std::string BitCounter(Part& p) {
    if (p.section == SECT_PROC) return "\tBCNT_PROC( " + p.ops + " );";
    return OnceText(p, {"\tUCHAR BCNT_DEC1[BCNT_USED];\r\n\tUCHAR BCNT_DEC2[(BCNT_USED / 8) + "
                        "1];\r\n\tUCHAR BCNT_DEC3[(BCNT_USED / 8) + 1];",
                        "\tBCNT_DECLARE( BCNT_DEC1, BCNT_DEC2, BCNT_DEC3, BCNT_USED );",
                        "\tBCNT_INIT0;", "\tBCNT_INIT;"});
}

std::string Clock(Part& p) {
    if (p.section == SECT_PROC) {
        const std::string f1 = p.Take(1);
        const auto point = f1.find('.');
        unsigned a = 0, b = 0;
        if (point != std::string::npos) {
            a = static_cast<std::uint16_t>(DecimalValue(f1.substr(0, point)));
            const auto s = f1.find('S', point + 1);
            const auto len = s == std::string::npos ? std::string::npos : s - point - 1;
            b = static_cast<std::uint16_t>(10LL * DecimalValue(f1.substr(point + 1, len)));
        }
        const char* tick = a < 300 ? "fTrg10ms" : a < 1200 ? "fTrg50ms" : "fTrg1s";
        return "\tCLK_PROC( " + format("%u,%u,%s,%s", a, b, tick, p.ops.c_str()) + "  );";
    }
    return OnceText(p, {"\tUCHAR CLK_DEC1[(CLK_USED / 8) + 1];\r\n\tUSHORT CLK_DEC2[CLK_USED];",
                        "\tCLK_DECLARE( CLK_DEC1, CLK_DEC2, CLK_USED );", "\tCLK_INIT0;",
                        "\tCLK_INIT;"});
}

std::string Emit(Emitter emitter, Part& p) {
    switch (emitter) {
    case Emitter::DigitalInput:
        return DigitalInput(p);
    case Emitter::DigitalOutput:
        return DigitalOutput(p);
    case Emitter::StepMotorPart:
        return StepMotor(p);
    case Emitter::LcdPart:
        return Lcd(p);
    case Emitter::Comparator:
        return Comparator(p);
    case Emitter::SerialReceive:
        return SerialReceive(p);
    case Emitter::SerialTransmit6:
        return SerialTransmit(p, true);
    case Emitter::SerialTransmit0:
        return SerialTransmit(p, false);
    case Emitter::PwmPart:
        return Pwm(p);
    case Emitter::PulsePart:
        return Pulse(p);
    case Emitter::TimerPart:
        return Timer(p);
    case Emitter::DelayPart:
        return Delay(p);
    case Emitter::PlainIc:
        return PlainIc(p);
    case Emitter::StatefulIc:
        return StatefulIc(p);
    case Emitter::Nothing:
        return {};
    case Emitter::FlipFlopPart:
        return FlipFlop(p);
    case Emitter::BitCounter:
        return BitCounter(p);
    case Emitter::ClockPart:
        return Clock(p);
    }
    return {};
}
} // namespace

std::string PartEmitter::EmitPartLine(std::string_view line, CodeSection section) {
    PartLine split = SplitPartLine(line);
    Part part{split.kind, std::move(split.operands), split.first, split.second, section, m_once,
              m_lcd};
    const PartKindRow* row = FindPartKind(split.kind);
    std::string text = row ? Emit(row->emitter, part) : Generic(part);
    if (section == SECT_PROC) m_aUsedKinds.push_back(split.kind);
    return text;
}

} // namespace q3v::panel::cc
