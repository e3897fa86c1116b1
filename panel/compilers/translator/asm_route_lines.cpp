// The macro and init lines of the assembler route: where it differs from the C route.
#include "panel/compilers/translator/macro_writer.h"
#include "panel/compilers/translator/text_format.h"

#include <cmath>
#include <cstdlib>

namespace q3v::panel::translator {
namespace {

// Any code other than 'Y' and 'S', 0 included, gets the one-second flag.
const char* trigger(uint8_t unit) { return unit == 'Y' ? "fTrg10ms" : unit == 'S' ? "fTrg50ms" : "fTrg1s"; }

// Writes the DGIN line and its init line. A property "P7.0,50,PU1" is cut at ",PU1", then split
// into the port P7.0 and 50 / 10 = 5; a number below 10 gives 0.
Result debounced_input(MacroWriter& w, const PanelRecord& p, const std::string& flag) {
    std::string text = p.property;
    if (const auto pu = text.find(",PU1"); pu != std::string::npos) text.resize(pu);
    const auto comma = text.find(',');
    // The designer always writes a number after the port; without one there is no debounce.
    const int tenths = comma == std::string::npos ? 0 : std::atoi(text.c_str() + comma + 1) / 10;
    const std::string port = text.substr(0, comma);
    const int level = p.mode == 'H' ? 1 : 0;
    w.macro += format("DGIN\t\t%d,%d,%s,fTrg10ms,W%02x,%s\n", level, tenths, port.c_str(), w.counters.w, flag.c_str());
    w.init += format("DGIN_INIT\tW%02x,%s,%d\n", w.counters.w, flag.c_str(), level);
    // Raised only after both lines are written, because the macro and its init must name the same
    // W work area.
    ++w.counters.w;
    return kOk;
}

// The first or only row of a group writes the URX head, the later rows a continuation that relies
// on that head standing before it. In mode 'C' the head carries p.value; otherwise only the
// continuations do, with the flag in front of the number.
Result serial_input(MacroWriter& w, const PanelRecord& p, const char* channel, const std::string& flag) {
    const bool first = p.mark == 'F' || p.mark == 'T' || p.mark == 0;
    if (p.mode == 'C')
        w.macro += first ? format("URX%s_C\t\t5,%d,%s\n", channel, p.value, flag.c_str())
                         : format("EQ_STF\t\t%d,%s\n", p.value, flag.c_str());
    else
        w.macro += first ? format("URX%s_B\t\t5,%s\n", channel, flag.c_str())
                         : format("MOVF_B\t\t%s,%d\n", flag.c_str(), p.value);
    return kOk;
}

} // namespace

Result asm_route_input(MacroWriter& w, const PanelRecord& p) {
    const std::string& t = p.tag;
    const std::string flag = input_flag(p.row);
    if (t.starts_with("KEY") || t.starts_with("SW") || t.starts_with("ANI"))
        return c_route_input(w, p);
    // DGIN must be tested before DGI, which is a prefix of it and would take its rows as plain
    // port inputs.
    if (t.starts_with("DGIN")) return debounced_input(w, p, flag);
    if (t.starts_with("DGI")) {
        w.macro += format("%s\t\t%s,%s\n", p.mode == 'H' ? "MOV1_" : "NOT1_", flag.c_str(), p.port.c_str());
        return kOk;
    }
    if (t.starts_with("UARTI6") || (t.starts_with("UARI") && !t.starts_with("UARI0")))
        return serial_input(w, p, "6", flag);
    if (t.starts_with("UARTI0") || t.starts_with("UARI0")) return serial_input(w, p, "0", flag);
    return kWiringError;
}

namespace {

// These tags keep their property out of the macro line; init_cell puts it into the _INIT line
// instead.
bool two_row_flip_flop(const std::string& t) { return t == "RSFF2" || t == "DFF2" || t == "TFF2" || t == "JKFF"; }

// The generic cell's macro pieces: the extra work areas of the last row by exact tag.
std::string work_areas(MacroWriter& w, const std::string& t) {
    // Takes the numbers from the shared counters and moves them on, so no other cell gets the same
    // area. With bt at 4 a DFF2 yields ",BT04,BT05" and leaves bt at 6. Tags not listed take
    // nothing.
    Counters& n = w.counters;
    std::string r;
    if (t == "IC74HC112" || t == "DFF2" || t == "TFF2" || t == "JKFF") {
        r = format(",BT%02x,BT%02x", n.bt, n.bt + 1);
        n.bt += 2;
    } else if (t == "IC74HC77") r = format(",BT%02x", n.bt++);
    else if (t == "IC74HC4511") r = format(",WH%02x", n.wh++);
    else if (t == "IC74HC166") r = format(",BT%02x,WH%02x", n.bt++, n.wh++);
    else if (t == "BCNT") {
        r = format(",W%02x,BT%02x,BT%02x", n.w++, n.bt, n.bt + 1);
        n.bt += 2;
    }
    return r;
}

// Builds one macro line from the rows of a cell. The inputs go straight into w.macro row by row,
// while the outputs wait in w.outputs, because the finished line needs all inputs first, then the
// work areas, then the outputs.
Result generic_cell(MacroWriter& w, const CellRecord& c, const CellSignals& s) {
    if (c.mark == 'F' || c.mark == 'T' || c.mark == 0) {
        std::string head = c.tag + "\t\t";
        if (!two_row_flip_flop(c.tag) && !c.property.empty()) head += c.property + ",";
        // Both signals are joined with a comma; if one is missing the other stands alone, without
        // a stray comma.
        if (!s.up.empty() && !s.left.empty()) head += s.up + "," + s.left;
        else head += s.up.empty() ? s.left : s.up;
        w.macro += head;
        // A single row is a whole line without the counts, which the assembler cannot take.
        if (c.mark != 'F') {
            w.macro += own_outputs(s) + "\n";
            return kOk;
        }
        // Starts the list anew, which also drops what the previous cell left in it. Bit 2 of
        // `sides` decides whether this row adds its own signal.
        w.outputs = s.sides & 2 ? "," + s.own : "";
        return kOk;
    }
    if (c.mark == 'L') {
        if (!s.left.empty()) w.macro += "," + s.left;
        w.outputs += own_outputs(s);
        w.macro += work_areas(w, c.tag) + w.outputs + "\n";
        return kOk;
    }
    // Middle rows, and any mark not handled above, are written the same way as in the C route.
    return c_route_generic_cell(w, c, s);
}

// Matches by prefix, while init_cell compares some tags exactly; a new tag with one of these
// beginnings gets an init line too.
bool has_init(const std::string& t) {
    return t.starts_with("CLK") || t.starts_with("BCNT") || t.starts_with("RSFF2") || t.starts_with("DFF2") ||
           t.starts_with("TFF2") || t.starts_with("JKFF");
}

// Writes the init line that belongs to the macro line just made. It must run after that line,
// since it finds the cell's work areas by counting back from the counters: with bt at 6 the cell's
// areas are BT04 and BT05.
void init_cell(MacroWriter& w, const CellRecord& c, const CellSignals& s) {
    if (!has_init(c.tag)) return;
    // The ";" line is written once, before the first cell that has an init line.
    if (!w.init_cells_opened) {
        w.init += ";\n";
        w.init_cells_opened = true;
    }
    const std::string& t = c.tag;
    const Counters& n = w.counters;
    switch (c.mark) {
    case 'F':
        w.init += t + "_INIT\t" + (two_row_flip_flop(t) ? c.property : "");
        // The outputs are collected separately from w.outputs, which the macro line has its own
        // use for. They are added at the 'L' row, after the work areas.
        w.init_outputs = s.sides & 2 ? "," + s.own : "";
        return;
    case 'N':
        if (s.sides & 2) w.init_outputs += "," + s.own;
        return;
    case 'L':
        w.init_outputs += own_outputs(s);
        if (t == "DFF2" || t == "TFF2" || t == "JKFF") w.init += format(",BT%02x,BT%02x", n.bt - 2, n.bt - 1) + w.init_outputs;
        else if (t == "BCNT") w.init += format("W%02x,BT%02x,BT%02x", n.w - 1, n.bt - 2, n.bt - 1);
        else w.init += w.init_outputs;
        w.init += "\n";
        return;
    default:
        // A cell of one row is a whole line. CLK names the W area its macro line has just taken,
        // hence w - 1.
        w.init += t + "_INIT\t" + (t == "CLK" ? format("W%02x", n.w - 1) : "") + own_outputs(s) + "\n";
        return;
    }
}

// The jumper-in's line: its signal kept for the jumper-outs that run before it. Before the
// first pass the flag holds what the simulation's start step passes on (1 from an ON or a
// NOT).
Result jumper_in(MacroWriter& w, const CellRecord& c) {
    // A jumper that need not be kept writes nothing and is no error.
    if (!jumper_kept(w.board, c)) return kOk;
    KeptJumper k;
    if (const Result r = kept_jumper_source(w, c, k); r != kOk) return r;
    w.macro += format("MOVF\t\t%s,%s\n", jumper_flag(c.number).c_str(), k.src.c_str());
    if (k.starts_set) w.init += format("SET1\t\t%s\n", jumper_flag(c.number).c_str());
    return kOk;
}

} // namespace

// Writes the macro line of one cell and then its init line. A failed check ends the cell with its
// error; a skipped cell writes nothing, except that a JPI may still have to keep its signal.
Result asm_route_cell(MacroWriter& w, const CellRecord& c) {
    CellSignals s;
    if (const Result r = check_cell(w, c, s); r != kOk || s.skip)
        return r == kOk && c.tag.starts_with("JPI") ? jumper_in(w, c) : r;
    const std::string& t = c.tag;
    if (t.starts_with("JPO")) {
        // This jumper-out runs before its jumper-in, so it reads the flag that the jumper-in set
        // in the previous pass. In the other order the C route's handling below is used.
        if (const CellRecord* in = w.jumpers.find_in(c.number); in && runs_before(c, *in)) {
            w.macro += format("MOVF\t\t%s,%s\n", s.own.c_str(), jumper_flag(c.number).c_str());
            return kOk;
        }
    }
    const char* own = s.own.c_str();
    const char* left = s.left.c_str();
    // The order and the kind of the tests matter: TIM1 stands before the prefix TIM, and RSFF is
    // compared as a whole so that RSFF2 gets through to generic_cell.
    Result r = kOk;
    if (t == "TIM1")
        w.macro += format("%s\t\t%d,W%02x,%s,%s,%s\n", c.mode == 'R' ? "TMW1_R" : "TMW1_N", c.value, w.counters.w++,
                          trigger(c.code), own, left);
    else if (t.starts_with("TIM"))
        w.macro += format("%s\t\t%d,W%02x,%s,%s,%s\n", c.mode == 'H' ? "TMW_H" : "TMW_T", c.value, w.counters.w++,
                          trigger(c.code), own, left);
    else if (t.starts_with("CLK"))
        w.macro += format("CLK\t\t\t%d,W%02x,%s,%s\n", c.value, w.counters.w++, trigger(c.code), own);
    else if (t.starts_with("DLY"))
        w.macro += format("DLYW\t\t%d,W%02x,%s,%s,%s\n", c.value, w.counters.w++, trigger(c.code), own, left);
    else if (t.starts_with("JPO") || t.starts_with("AND") || t.starts_with("OR") || t.starts_with("XOR") ||
             t.starts_with("NOT") || t == "RSFF" || t == "D_FF" || t == "T_FF" || t.starts_with("CNT") ||
             t.starts_with("UART") || t.starts_with("7S_") || t.starts_with("7S4_") || t == "SMOT")
        r = c_route_cell(w, c, s);
    else r = generic_cell(w, c, s);
    // Only after success, and after the macro line has taken its work areas, which init_cell looks
    // up by counting back.
    if (r == kOk) init_cell(w, c, s);
    return r;
}

namespace {

// Powers of two: the clock is divided by 1, 4, 16, 64 or 4096. The position in this table is the
// index written into PWM_SET.
constexpr int kPrescaleExponents[] = {0, 2, 4, 6, 12};
constexpr int kPwmEntries = 15;

// Turns a percentage into ticks of the period, rounded to the nearest: 30 of a period of 78 is
// 23.4 and gives "23". From 100 upwards the text is fixed and does not depend on the period.
std::string duty_text(int duty, int period) {
    if (duty == 0) return "0";
    if (duty >= 100) return "0FFH";
    return format("%d", int(std::floor(duty * period * 0.01 + 0.5)));
}

// Writes the PWM_SET and PWM lines of a whole group from its first row, so the later rows return
// without text. Both lines are built in local strings and added at the end; an error on the way
// leaves w.macro as it was.
Result pulse_width(MacroWriter& w, const PanelRecord& p, const std::string& src) {
    if (p.mark != 'F' && p.mark != 'T') return kOk;
    if (p.value <= 0) return kLimitError;
    int index = -1;
    double ticks = 0;
    for (int i = 0; i < 5 && index < 0; ++i) {
        // Takes the smallest divider that brings the period below 256 ticks. With a clock of
        // 20000000 and a value of 2000 the steps are 10000, 2500, 625 and 156.25, so index 3 and
        // period 156 are used. If even 4096 is too small a divider, the result is kLimitError.
        ticks = w.peripheral_clock / std::ldexp(1.0, kPrescaleExponents[i]) / p.value;
        if (ticks < 256) index = i;
    }
    if (index < 0) return kLimitError;
    const int period = int(ticks);
    std::string set = format("PWM_SET\t\t(%d*100H)+%d-1,", index, period) + duty_text(p.second, period);
    std::string flags = "PWM\t\t" + src;
    int entries = 1;
    if (p.mark == 'F') {
        const auto& outputs = w.board.outputs();
        // The first row's duty and flag are already in both texts, so the scan from p.sequence has
        // to add just the rows that follow, up to 'L'. Reaching the end of the outputs without one
        // is a wiring error.
        for (std::size_t i = std::size_t(p.sequence);; ++i) {
            if (i >= outputs.size()) return kWiringError;
            std::string row_src;
            if (const Result r = output_source(w, outputs[i], row_src); r != kOk) return r;
            set += "," + duty_text(outputs[i].second, period);
            flags += "," + row_src;
            ++entries;
            if (outputs[i].mark == 'L') break;
        }
    }
    // Fills both lists to the same fixed length: a group of three rows gets twelve more entries of
    // each, with duty 0 and a flag that is off.
    for (; entries < kPwmEntries; ++entries) {
        set += ",0";
        flags += ",fOFF";
    }
    w.macro += set + "\n" + flags + "\n";
    return kOk;
}

Result stepping_motor(MacroWriter& w, const PanelRecord& p, const std::string& src) {
    // The 'F' row ends with a comma and no line end; this row adds the second signal and closes
    // the line.
    if (p.mark != 'F') {
        w.macro += src + "\n";
        return kOk;
    }
    // The designer's form names its four pins, the excitation and the step time itself.
    if (p.tag == "SMOTOR") {
        w.macro += format("SMOTOR\t\t%s,%s,", p.property.c_str(), src.c_str());
        return kOk;
    }
    // The older form: the fixed pins P6.0-P6.3, the excitation code and the step time.
    w.macro += format("SMOTOR\t\tP6.0,P6.1,P6.2,P6.3,%d,%d,%s,", p.mode, p.value, src.c_str());
    return kOk;
}

// A display text as the assembler reads it (it has no double-quoted strings): its bytes and
// a closing 0, quoted to make one macro argument, "'041H,0B1H,0'".
std::string display_bytes(std::string_view text) {
    std::string r = "'";
    // The unsigned char matters: a byte such as 0B1H held in a signed char would become negative
    // and print with more than two digits.
    for (unsigned char ch : text) r += format("0%02XH,", ch);
    return r + "0'";
}

// The text between the first and the last double quote, without them.
std::string_view unquoted(std::string_view text) {
    if (!text.empty() && text.front() == '"') text.remove_prefix(1);
    // Tested for empty again, because a text of a single quote has nothing left after the first
    // step.
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
}

// Spreads one line over the rows of a group: 'F' opens it with the property, 'N' adds a signal,
// and 'L' adds the last one and ends the line. A row on its own does it all at once.
Result generic_output(MacroWriter& w, const PanelRecord& p, const std::string& src) {
    switch (p.mark) {
    case 'F':
    case 'T':
    case 0:
        w.macro += format("%s\t\t%s,%s", p.tag.c_str(), p.property.c_str(), src.c_str());
        if (p.mark != 'F') w.macro += ",0,0,0,0,0,0,0,0\n";
        return kOk;
    case 'N':
        w.macro += "," + src;
        return kOk;
    case 'L':
        w.macro += "," + src;
        // p.mode sets how many zeros follow: 3 gives five, and 8 or more gives none.
        for (int k = p.mode; k < 8; ++k) w.macro += ",0";
        w.macro += "\n";
        return kOk;
    default:
        return kWiringError;
    }
}

} // namespace

Result asm_route_output(MacroWriter& w, const PanelRecord& p) {
    const std::string& t = p.tag;
    // Later PWM rows write nothing themselves, and their sources are read by the group's first
    // row, so no source is looked up for them here.
    const bool silent_row = t.starts_with("PWM") && p.mark != 'F' && p.mark != 'T';
    std::string src;
    if (!silent_row)
        if (const Result r = output_source(w, p, src); r != kOk) return r;
    if (t == "LAMP" || t == "BUZZ" || t.starts_with("7SEG")) return c_route_output(w, p, src);
    if (t.starts_with("DGO")) {
        // The port is the part before the first comma, or the whole property when there is none.
        const std::string text = p.property.substr(0, p.property.find(','));
        w.macro += format("%s\t\t%s,%s\n", p.mode == 'H' ? "MOV1_" : "NOT1_", text.c_str(), src.c_str());
        return kOk;
    }
    if (t.starts_with("PWM")) return pulse_width(w, p, src);
    // UARO0 must be tested before its prefix UARO, or channel 0 would be written as UTX6.
    if (t.starts_with("UARO0")) w.macro += format("UTX0\t\t5,%s\n", src.c_str());
    else if (t.starts_with("UARO")) w.macro += format("UTX6\t\t5,%s\n", src.c_str());
    else if (t == "PULS") {
        // Pulse outputs come as a group only: the 'F' row writes the common PULS line, then each
        // row, the first included, its own PULS line with p.second as the number.
        if (p.mark == 'T' || p.mark == 0) return kWiringError;
        if (p.mark == 'F') w.macro += "PULS\t1\n";
        w.macro += format("PULS%d\t%s,%s\n", p.second, p.port.c_str(), src.c_str());
    } else if (t.starts_with("SMOTO")) return stepping_motor(w, p, src);
    else if (t.starts_with("LCD") && t != "LCD2") {
        // The message as the C route shows it: without the quotes the reader kept.
        w.macro += p.second ? format("LCD\t\t%s,%d,%s\n", src.c_str(), p.second, display_bytes(unquoted(p.port)).c_str())
                            : format("LCD\t\t%s,0,'0'\n", src.c_str());
    } else if (t == "LCD2" && (p.mark == 'F' || p.mark == 'T')) {
        // Line, column, mode and digits as written, then the text's bytes.
        PanelRecord q = p;
        const std::size_t quote = q.property.find('"');
        // Only the part from the first quote on is changed, and in a copy, so the board's record
        // keeps its text: 1,2,0,4,"A" becomes 1,2,0,4,'041H,0'.
        q.property = q.property.substr(0, quote) + display_bytes(unquoted(std::string_view(q.property).substr(quote)));
        return generic_output(w, q, src);
    } else return generic_output(w, p, src);
    return kOk;
}

} // namespace q3v::panel::translator
