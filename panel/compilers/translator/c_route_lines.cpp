// The macro lines of the C route, and the kinds the assembler route writes the same way.
#include "panel/compilers/translator/macro_writer.h"
#include "panel/compilers/translator/text_format.h"

namespace q3v::panel::translator {
namespace {

// The marks place a row in its group: F opens the line, N adds to it, L adds and closes it, and T
// opens and closes it for a group of one row. A mark of 0 is none of these, so a caller that
// accepts it must deal with it before row_piece.
bool first_row(char mark) { return mark == 'F' || mark == 'T'; }
bool ends_line(char mark) { return mark == 'T' || mark == 'L'; }
bool known_mark(char mark) { return mark == 'F' || mark == 'N' || mark == 'L' || mark == 'T'; }

// A panel whose first (or single) row opens the line and whose other rows add to it.
Result row_piece(std::string& out, char mark, const std::string& opening, const std::string& added) {
    // Refused before anything is appended, so out stays as it was on an error.
    if (!known_mark(mark)) return kWiringError;
    out += first_row(mark) ? opening : added;
    if (ends_line(mark)) out += "\n";
    return kOk;
}

const char* level_op(char mode) { return mode == 'H' ? "MOV1_" : "NOT1_"; }

// The mode matters only in the opening row; later rows add their value and flag whatever their
// mode is. With mode C, an F row of value 65 and an L row of value 66 give
// TYPE_COMPARE_VAL,65,flag1,66,flag2 on one line. In the bit form the opening row writes 7 and
// ignores its own value.
Result uart_input(MacroWriter& w, const PanelRecord& p, const char* op, const std::string& flag) {
    const std::string opening =
        p.mode == 'C' ? format("%s\t\t0 %d %s TYPE_COMPARE_VAL,%d,%s", op, p.second, p.property.c_str(), p.value,
                               flag.c_str())
                      : format("%s\t\t0 %d %s TYPE_BIT,7,%s", op, p.second, p.property.c_str(), flag.c_str());
    return row_piece(w.macro, p.mark, opening, format(",%d,%s", p.value, flag.c_str()));
}

Result short_uart_input(MacroWriter& w, const PanelRecord& p, const char* head, const std::string& flag) {
    const std::string opening = p.mode == 'C'
                                    ? format("%s TYPE_COMPARE_VAL%s%d, %s", head, p.tag.starts_with("UARI0") ? ", " : ",",
                                             p.value, flag.c_str())
                                    : format("%s TYPE_BIT%s7, %s", head, p.tag.starts_with("UARI0") ? ", " : ",",
                                             flag.c_str());
    // A mark of 0 is taken as a single row here, because row_piece would return kWiringError for
    // it.
    return row_piece(w.macro, p.mark == 0 ? 'T' : p.mark, opening, format(",%d, %s", p.value, flag.c_str()));
}

Result analog_input(MacroWriter& w, const PanelRecord& p, const std::string& flag) {
    // The channel is the fourth character of the port text, so P2.3 gives 3; a shorter text falls
    // back to channel 0.
    const char channel = p.port.size() > 3 ? p.port[3] : '0';
    // Each row writes a whole line of its own, so nothing has to be closed later. Marks other than
    // F, T and 0 take the follow-on form, and none of them is an error.
    const bool first = first_row(p.mark) || p.mark == 0;
    if (p.mode == 'C')
        w.macro += first ? format("ANI_C\t\t%c,%d,%s\n", channel, p.value, flag.c_str())
                         : format("GE_STF\t\t%d,%s\n", p.value, flag.c_str());
    else if (p.mode == 'W')
        w.macro += first ? format("ANI_CW\t\t%c,%d,%s\n", channel, p.value, flag.c_str())
                         : format("WDH_STF\t\t%d,%d,%s\n", p.value, p.second, flag.c_str());
    else
        w.macro += first ? format("ANI_B\t\t%c,%s\n", channel, flag.c_str())
                         : format("MOVF_B\t\t%s,%d\n", flag.c_str(), p.value);
    return kOk;
}

// The tag itself serves as the macro name. The mode is printed as a number, so a stored 3 gives 3,
// while a letter would come out as its character code. An empty property also drops its comma.
Result generic_input(MacroWriter& w, const PanelRecord& p, const std::string& flag) {
    const std::string opening = format("%s\t\t0 %d %s%s%s", p.tag.c_str(), p.mode, p.property.c_str(),
                                       p.property.empty() ? "" : ",", flag.c_str());
    return row_piece(w.macro, p.mark, opening, "," + flag);
}

} // namespace

Result c_route_input(MacroWriter& w, const PanelRecord& p) {
    const std::string flag = input_flag(p.row);
    const std::string& t = p.tag;
    if (t.starts_with("KEY") || t.starts_with("SW")) {
        w.macro += format("%s\t\t%s,%s\n", level_op(p.mode), flag.c_str(), p.port.c_str());
        return kOk;
    }
    // DGIN also begins with DGI, so it has to be tested first. It writes the property, while the
    // shorter tag writes the port and an extra 0.
    if (t.starts_with("DGIN")) {
        w.macro += format("DGIN\t\t0 1 %s,%d,%s\n", p.property.c_str(), p.mode == 'H' ? 1 : 0, flag.c_str());
        return kOk;
    }
    if (t.starts_with("DGI")) {
        w.macro += format("DGIN\t\t0 1 %s,0,%d,%s\n", p.port.c_str(), p.mode == 'H' ? 1 : 0, flag.c_str());
        return kOk;
    }
    if (t.starts_with("ANI")) return analog_input(w, p, flag);
    if (t.starts_with("UARTI6")) return uart_input(w, p, "URX6", flag);
    if (t.starts_with("UARTI0")) return uart_input(w, p, "URX0", flag);
    // UARI0 must come before UARI, which would match it as well. The pointer to the temporary head
    // text stays valid until the call has returned.
    if (t.starts_with("UARI0"))
        return short_uart_input(w, p, format("URX0\t\t0 %d %s, 8, PARITY_NONE, STARTBIT_LSB,", p.second,
                                             p.mode == 'C' ? "144" : "12").c_str(), flag);
    if (t.starts_with("UARI"))
        return short_uart_input(w, p, format("URX6\t\t0 %d 12, 8, 1, 1,", p.second).c_str(), flag);
    return generic_input(w, p, flag);
}

// Fills s before a line is written. ON, OFF and JPI only set skip and leave the other signals as
// they are, so a caller has to look at skip before using them. A JPO takes its signals from the
// jumper-in of the same number.
Result check_cell(MacroWriter& w, const CellRecord& c, CellSignals& s) {
    const std::string& t = c.tag;
    if (t.starts_with("JPI") && w.jumpers.find_out(c.number) < 0) return kJumperError;
    if (t.starts_with("JPI") || t.starts_with("ON") || t.starts_with("OFF")) {
        s.skip = true;
        return kOk;
    }
    const GridCell* g = &w.board.cell(c.x, c.y);
    // Read before g moves to the jumper-in, so a JPO keeps the sides of its own cell.
    s.sides = g->sides;
    if (t.starts_with("JPO")) {
        const CellRecord* in = w.jumpers.find_in(c.number);
        if (!in) return kJumperError;
        g = &w.board.cell(in->x, in->y);
    }
    const CellInput up = trace_input(w.board, g->up, true);
    // CNT alone may lack its upper input, which then reads as fOFF; a missing left input fails for
    // it too.
    if (up.missing && !t.starts_with("CNT")) return kWiringError;
    s.up = up.missing ? "fOFF" : up.name;
    const CellInput left = trace_input(w.board, g->left, false);
    if (left.missing) return kWiringError;
    s.left = left.name;
    // One empty name is accepted, since a cell may be fed from one side only. Both empty is a
    // wiring error except for JPO and CLK.
    if (s.up.empty() && s.left.empty() && !t.starts_with("JPO") && !t.starts_with("CLK")) return kWiringError;
    s.own = cell_flag(c.x, c.y);
    return kOk;
}

// The upper signal wins over the left one when both are present. The write at the jumper-in and
// the early read at the jumper-out both call this with the jumper-in's record, so they agree on
// whether the flag is inverted.
Result kept_jumper_source(MacroWriter& w, const CellRecord& c, KeptJumper& k) {
    const GridCell& g = w.board.cell(c.x, c.y);
    const CellInput up = trace_input(w.board, g.up, true);
    const CellInput left = trace_input(w.board, g.left, false);
    if (up.missing || left.missing) return kWiringError;
    k.src = up.name.empty() ? left.name : up.name;
    if (k.src.empty()) return kWiringError;
    // Traces the same side that supplied the name. A code of 100 or more stands for column * 100 +
    // row, so 302 is column 3, row 2; a lower code names no cell and leaves starts_set alone.
    const int code = TraceSource(w.board, up.name.empty() ? g.left : g.up, !up.name.empty());
    if (code >= 100) {
        const int rec = w.board.cell(code / 100, code % 100).record;
        const std::string& tag = w.board.cells()[std::size_t(rec - 1)].tag;
        k.starts_set = tag.starts_with("ON") || tag.starts_with("NOT");
    }
    return kOk;
}

// Sides is a bit mask: 3 names the cell's flag twice, 1 or 2 names it once, and other values write
// nothing. The leading comma lets the result be joined directly to the inputs.
std::string own_outputs(const CellSignals& s) {
    if (s.sides == 3) return "," + s.own + "," + s.own;
    if (s.sides == 1 || s.sides == 2) return "," + s.own;
    return {};
}

// A line lists all inputs before all outputs, so the input names go out row by row while the
// output flags wait in w.outputs. An F row with inputs a and b and flag x, then an L row with left
// input c and flag y, both with sides 2, end in a,b,c,x,y. The rows of a block must therefore
// arrive in order, with no other generic cell between them.
Result c_route_generic_cell(MacroWriter& w, const CellRecord& c, const CellSignals& s) {
    const bool right = s.sides & 2;
    auto inputs = [&] {
        if (!s.up.empty() && !s.left.empty()) return s.up + "," + s.left;
        return s.up.empty() ? s.left : s.up;
    };
    auto comma_left = [&] { return s.left.empty() ? std::string() : "," + s.left; };
    switch (c.mark) {
    case 'F':
        w.macro += format("%s\t%d %d %s%s", c.tag.c_str(), c.number, c.mode, c.property.c_str(),
                          c.property.empty() ? "" : ",") + inputs();
        // Assigned rather than appended, which drops whatever an earlier block left behind.
        w.outputs = right ? "," + s.own : "";
        return kOk;
    case 'N':
        w.macro += comma_left();
        if (right) w.outputs += "," + s.own;
        return kOk;
    case 'L':
        w.macro += comma_left();
        w.outputs += own_outputs(s);
        w.macro += w.outputs + "\n";
        return kOk;
    default: {
        // CLK may have no inputs, and own_outputs brings its own comma, so one after the property
        // would be doubled.
        const bool comma = !c.property.empty() && !c.tag.starts_with("CLK");
        w.macro += format("%s\t%d %d %s%s", c.tag.c_str(), c.number, c.mode, c.property.c_str(), comma ? "," : "") +
                   inputs();
        w.outputs = own_outputs(s);
        w.macro += w.outputs + "\n";
        return kOk;
    }
    }
}

namespace {

// Bits 7..0 of a segment code as '1' and '0' and a "B".
std::string segment_text(uint8_t code, bool four_digit) {
    std::string r;
    for (int b = 7; b >= 0; --b) r += (code >> b) & 1 ? '1' : '0';
    // Index 0 is bit 7, so this exchanges bits 6 and 5: code 0x40 gives 00100000B instead of
    // 01000000B.
    if (four_digit) std::swap(r[1], r[2]);
    return r + "B";
}

// Modes 1 to 3 are kept; everything else, 0 included, selects digit 4.
int digit_index(char mode) { return mode >= 1 && mode <= 3 ? mode : 4; }

Result stepping_motor_cell(MacroWriter& w, const CellRecord& c, const CellSignals& s) {
    // The F row writes the complete line, including the flags of the cells after it, so the other
    // rows have nothing left to add.
    if (c.mark != 'F') return kOk;
    std::string line = format("SMOT%d\t\t%d,%s,%s,%s", c.number, c.value / 10, s.up.c_str(), s.left.c_str(),
                              s.own.c_str());
    const auto& cells = w.board.cells();
    // Sequence is 1-based, so used as an index it already points at the next cell. The block must
    // be contiguous in the list and end in an L mark; if the list runs out first, the error
    // returns before w.macro is touched.
    for (std::size_t i = std::size_t(c.sequence);; ++i) {
        if (i >= cells.size()) return kWiringError;
        line += "," + cell_flag(cells[i].x, cells[i].y);
        if (cells[i].mark == 'L') break;
    }
    w.macro += line + "\n";
    return kOk;
}

} // namespace

// Exact and longer tags stand ahead of the prefixes that would swallow them, such as TIM1 before
// TIM and UART0 before UART. A new tag has to respect that order; one that matches nothing goes to
// the generic writer.
Result c_route_cell(MacroWriter& w, const CellRecord& c, const CellSignals& s) {
    const std::string& t = c.tag;
    const char* own = s.own.c_str();
    const char* up = s.up.c_str();
    const char* left = s.left.c_str();
    const char* src = s.src().c_str();
    std::string& m = w.macro;
    if (t.starts_with("JPO")) m += format("MOVF\t\t%s,%s\n", own, src);
    else if (t.starts_with("AND")) m += format("ANDF\t\t%s,%s,%s\n", own, up, left);
    else if (t.starts_with("OR")) m += format("ORF\t\t%s,%s,%s\n", own, up, left);
    else if (t.starts_with("XOR")) m += format("XORF\t\t%s,%s,%s\n", own, up, left);
    else if (t.starts_with("NOT")) m += format("NOTF\t\t%s,%s\n", own, src);
    else if (t == "RSFF") m += format("RSFF\t\t%s,%s,%s\n", own, left, up);
    else if (t == "D_FF" || t == "T_FF") m += format("%s\t\tBT%02x,%s,%s,%s\n", t.c_str(), w.counters.bt++, own, left, up);
    else if (t.starts_with("CNT")) {
        // Only an opening or single row takes a new W number, printed in hex, so number 10 is W0a.
        // Follow-on rows write just their value and flag.
        if (c.mark == 'F' || c.mark == 'T' || c.mark == 0)
            m += format("%s\t\t%d,W%02x,%s,%s,%s\n", c.mode == 'H' ? "CTW_H" : "CTW_C", c.value, w.counters.w++, own,
                        left, up);
        else
            m += format("EQW_STF\t\t%d,%s\n", c.value, own);
    } else if (t == "TIM1") {
        m += format("TIM\t\t1 1 %d,%s0,%s,%s\n", c.mode == 'R' ? 4 : 3, c.property.c_str(), left, own);
        // The timer line names no W word but still uses up a number: with the count at 0 before
        // it, the next counter cell gets W01.
        ++w.counters.w;
    } else if (t.starts_with("TIM")) {
        m += format("TIM\t\t1 1 %d,%s0,%s,%s\n", c.mode == 'H' ? 1 : 2, c.property.c_str(), left, own);
        ++w.counters.w;
    } else if (t.starts_with("DLY")) {
        m += format("DLY\t\t1 1 %s0,%s,%s\n", c.property.c_str(), left, own);
        ++w.counters.w;
    } else if (t.starts_with("UART0")) m += format("UTX0_B\t\t%d,%s\n", c.number, src);
    else if (t.starts_with("UART")) m += format("UTX_B\t\t%d,%s\n", c.number, src);
    else if (t == "7S_B") m += format("SEG_B\t\t%d,%s\n", c.number, src);
    else if (t == "7S_D") m += format("%s\t\t%c,%s\n", c.mode == 'H' ? "SEG_DH" : "SEG_DL", c.code, src);
    else if (t == "7S_S")
        m += format("%s\t\t%s,%s\n", c.mode == 'H' ? "SEG_SH" : "SEG_SL", segment_text(c.code, false).c_str(), src);
    else if (t.starts_with("7S4_B")) m += format("SEG_B4\t\t%d,%s\n", c.number, src);
    else if (t.starts_with("7S4_D")) m += format("SEG_D%d\t\t%c,%s\n", digit_index(c.mode), c.code, src);
    else if (t.starts_with("7S4_S"))
        m += format("SEG_S%d\t\t%s,%s\n", digit_index(c.mode), segment_text(c.code, true).c_str(), src);
    else if (t == "SMOT") return stepping_motor_cell(w, c, s);
    else return c_route_generic_cell(w, c, s);
    return kOk;
}

// The output is fed by the last column at its own row: with 8 columns, row 3 traces code 803. An
// output without a signal is an error.
Result output_source(const MacroWriter& w, const PanelRecord& p, std::string& src) {
    const CellInput in = trace_input(w.board, w.board.columns() * 100 + p.row, false);
    if (in.missing || in.name.empty()) return kWiringError;
    src = in.name;
    return kOk;
}

namespace {

// Three slots follow the port, for 2000, 1000 and 500 in that order, and fOFF fills the unused
// ones. An F row of 2000 and an L row of 500, with no 1000 between them, give port,s1,fOFF,s2.
Result buzzer(MacroWriter& w, const PanelRecord& p, const std::string& src) {
    const char* port = p.port.c_str();
    const char* s = src.c_str();
    switch (p.mark) {
    case 'F':
        w.macro += p.value == 2000 ? format("BUZZ\t\t%s,%s", port, s) : format("BUZZ\t\t%s,fOFF,%s", port, s);
        return kOk;
    case 'N':
        if (p.value != 1000) return kWiringError;
        w.macro += "," + src;
        return kOk;
    case 'L':
        if (p.value == 1000) w.macro += format(",%s,fOFF\n", s);
        else if (p.mode & 2) w.macro += format(",%s\n", s);
        else w.macro += format(",fOFF,%s\n", s);
        return kOk;
    default:
        if (p.value == 500) w.macro += format("BUZZ\t\t%s,fOFF,fOFF,%s\n", port, s);
        else if (p.value == 1000) w.macro += format("BUZZ\t\t%s,fOFF,%s,fOFF\n", port, s);
        else w.macro += format("BUZZ\t\t%s,%s,fOFF,fOFF\n", port, s);
        return kOk;
    }
}

std::string zero_fill(int rows, int upto) {
    std::string r;
    for (int i = rows; i < upto; ++i) r += ",0";
    return r;
}

// The mode comes before the 0 here, the reverse of generic_input. Only LCD2 is padded.
Result generic_output(MacroWriter& w, const PanelRecord& p, const std::string& src) {
    std::string opening = format("%s\t\t%d 0 %s%s%s", p.tag.c_str(), p.mode, p.property.c_str(),
                                 p.property.empty() ? "" : ",", src.c_str());
    if (p.tag == "LCD2") opening += zero_fill(p.mode, 9);
    return row_piece(w.macro, p.mark, opening, "," + src);
}

// The zeros belong to the opening, so they stand between the first signal and those of later rows.
// Mode 3 with three rows gives s1, six zeros, s2, s3, which makes nine in all.
Result serial_output(MacroWriter& w, const PanelRecord& p, const char* op, const std::string& src) {
    const std::string opening = format("%s\t\t%d 0 %s,%s", op, p.mode, p.property.c_str(), src.c_str()) +
                                zero_fill(p.mode, 9);
    return row_piece(w.macro, p.mark, opening, "," + src);
}

// The value is written once, by the opening row; later rows add only their second field and
// signal.
Result pwm_output(MacroWriter& w, const PanelRecord& p, const std::string& port, const std::string& src) {
    const std::string opening = format("PWM\t\t%d 0 %s,%d,%d,%s", p.mode, port.c_str(), p.value, p.second, src.c_str());
    return row_piece(w.macro, p.mark, opening, format(",%d,%s", p.second, src.c_str()));
}

Result pulse_output(MacroWriter& w, const PanelRecord& p, const std::string& src) {
    switch (p.mark) {
    case 'F':
        w.macro += format("PULSE\t\t%d 0 %s,%s", p.mode, p.port.c_str(), src.c_str());
        // Kept for the L row, which pads by the mode of the opening row: mode 3 with three rows
        // ends in ,0,0 to reach five signals, and mode 5 needs no padding.
        w.pulse_rows = p.mode;
        return kOk;
    case 'N':
        w.macro += "," + src;
        return kOk;
    case 'L':
        w.macro += "," + src + (w.pulse_rows == 5 ? "\n" : ",0,0\n");
        return kOk;
    default:
        // A single row is refused too, as this macro has no one-row form.
        return kWiringError;
    }
}

} // namespace

// Order matters here as well: PWMO, UARO0 and 7SEG4 precede their shorter prefixes. LCD2 and
// SMOTOR are kept out of the similar branches so that they reach generic_output.
Result c_route_output(MacroWriter& w, const PanelRecord& p, const std::string& src) {
    const std::string& t = p.tag;
    const char* s = src.c_str();
    std::string& m = w.macro;
    if (t == "LAMP") m += format("%s\t\t%s,%s\n", level_op(p.mode), p.port.c_str(), s);
    else if (t.starts_with("DGO"))
        m += format("DGOUT\t\t1 0 %s,%d,%s\n", p.property.c_str(), p.mode == 'H' ? 1 : 0, s);
    else if (t == "BUZZ") return buzzer(w, p, src);
    else if (t == "PWMO") return pwm_output(w, p, p.port, src);
    else if (t.starts_with("PWM")) return pwm_output(w, p, "P1.6", src);
    else if (t.starts_with("UARO0")) m += format("UTX0_BK\t\t144,8,PARITY_NONE,1,STARTBIT_LSB,%s\n", s);
    else if (t.starts_with("UARO")) m += format("UTX6_BK\t\t12,8,PARITY_NONE,1,STARTBIT_LSB,%s\n", s);
    else if (t.starts_with("UARTO6")) return serial_output(w, p, "UTX6", src);
    else if (t.starts_with("UARTO0")) return serial_output(w, p, "UTX0", src);
    else if (t.starts_with("7SEG4")) m += format("SEG4_S\t\t%s\n", s);
    else if (t.starts_with("7SEG")) m += format("SEG_S\t\tP2.3,P4.5,P2.2,%s\n", s);
    else if (t == "PULS") return pulse_output(w, p, src);
    else if (t.starts_with("LCD") && t != "LCD2")
        m += p.second ? format("LCD\t\t%s,%d,%s\n", s, p.second, p.port.c_str()) : format("LCD\t\t%s,0\n", s);
    else if (t.starts_with("SMOTO") && !t.starts_with("SMOTOR")) {
        // The F row ends in a comma and the next row supplies the last signal and the newline, so
        // the pair must be written back to back.
        if (p.mark == 'F') m += format("SMOTOR\t\t2 0 60,61,62,63,%d,%d,%s,", p.mode, p.value, s);
        else m += src + "\n";
    } else return generic_output(w, p, src);
    return kOk;
}

} // namespace q3v::panel::translator
