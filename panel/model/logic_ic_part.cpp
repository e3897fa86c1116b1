/*
 * Simulates one section of a logic chip by looking up the chip number from token 0 in a table of
 * evaluation functions. Each call of Simulate runs the matching function once; it reads the left
 * signals through In and writes the right ones through Out. Gates depend on the present inputs
 * alone, while latches hold by not writing their outputs, and the clocked chips keep state in the
 * part between calls. A run has to begin with time 0, which resets the clock state before the
 * first evaluation.
 */
#include "panel/model/logic_ic_part.h"

#include "panel/model/part_texts.h"

#include <string_view>

namespace q3v::panel {

namespace {

using Chip = CLogicIcPart;

bool all(const Chip& c, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (!c.In(i)) return false;
    return true;
}

bool any(const Chip& c, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (c.In(i)) return true;
    return false;
}

void c00(Chip& c) { c.Out(0, !(c.In(0) && c.In(1))); }
void c02(Chip& c) { c.Out(0, !c.In(0) && !c.In(1)); }
void c10(Chip& c) { c.Out(0, !all(c, 0, 2)); }
void c11(Chip& c) { c.Out(0, all(c, 0, 2)); }
void c20(Chip& c) { c.Out(0, !all(c, 0, 3)); }
void c21(Chip& c) { c.Out(0, all(c, 0, 3)); }
void c27(Chip& c) { c.Out(0, !any(c, 0, 2)); }
void c30(Chip& c) { c.Out(0, !all(c, 0, 7)); }
void c51(Chip& c) {
    c.Out(0, !(all(c, 0, 2) || all(c, 3, 5)));
    c.Out(1, !(all(c, 6, 7) || all(c, 8, 9)));
}
void c133(Chip& c) { c.Out(0, !all(c, 0, 12)); }
void c138(Chip& c) {
    for (int i = 0; i < 8; ++i) c.Out(i, true);
    // The address picks the one output that goes low: In(4) and In(5) high with In(3) low give 0 +
    // 2 + 4 = 6.
    if (c.In(0) && !c.In(1) && !c.In(2)) c.Out(c.In(3) + 2 * c.In(4) + 4 * c.In(5), false);
}
void c148(Chip& c) {
    if (c.In(0)) {
        for (int i = 0; i <= 4; ++i) c.Out(i, true);
        return;
    }
    for (int i = 0; i <= 3; ++i) c.Out(i, true);
    c.Out(4, false);
    // Scanning from the top gives the highest low input priority. Its number is put out inverted:
    // for i = 5 (binary 101) outputs 2 to 0 become 010. If no input is low, the values set above
    // stand.
    for (int i = 7; i >= 0; --i)
        if (!c.In(i + 1)) {
            c.Out(3, false);
            c.Out(4, true);
            for (int b = 0; b < 3; ++b) c.Out(b, (~i >> b) & 1);
            break;
        }
}
void c153(Chip& c) { c.Out(0, c.In(0) ? false : c.In(3 + c.In(1) + 2 * c.In(2))); }
void c280(Chip& c) {
    int n = 0;
    for (int i = 0; i <= 9; ++i) n += c.In(i);
    c.Out(0, n % 2 == 0);
    c.Out(1, n % 2 == 1);
}
void c283(Chip& c) {
    int a = c.In(0) + 2 * c.In(1) + 4 * c.In(2) + 8 * c.In(3);
    int b = c.In(4) + 2 * c.In(5) + 4 * c.In(6) + 8 * c.In(7);
    int sum = a + b + c.In(8);
    // The fifth bit is the carry: 9 + 8 + 0 = 17 sets outputs 0 and 4.
    for (int i = 0; i <= 4; ++i) c.Out(i, (sum >> i) & 1);
}
void c4002(Chip& c) { c.Out(0, !any(c, 0, 3)); }
void c4072(Chip& c) { c.Out(0, any(c, 0, 3)); }
void c4075(Chip& c) { c.Out(0, any(c, 0, 2)); }
void c4078(Chip& c) {
    // Output 1 has to be written first, because output 0 is formed by reading it back.
    c.Out(1, any(c, 0, 7));
    c.Out(0, !c.OutAt(1));
}
void c7266(Chip& c) { c.Out(0, c.In(0) == c.In(1)); }

void c77(Chip& c) {
    // No write while In(1) is low, so the output holds its last value.
    if (c.In(1)) c.Out(0, c.In(0));
}

// Segments a (bit 0) to g (bit 6) of codes 0 to 9: 6 without a, 9 without d.
constexpr uint8_t k4511[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7C, 0x07, 0x7F, 0x67};

void c4511(Chip& c) {
    // Returning without a write is the latch. Below it, a low In(2) lights all segments even when
    // In(1) asks for blanking, and codes 10 to 15 leave everything dark.
    if (c.In(0)) return;
    uint8_t lit = 0;
    if (!c.In(2)) lit = 0x7F;
    else if (!c.In(1)) lit = 0;
    else if (int code = c.In(3) + 2 * c.In(4) + 4 * c.In(5) + 8 * c.In(6); code <= 9) lit = k4511[code];
    for (int i = 0; i < 7; ++i) c.Out(i, (lit >> i) & 1);
}

void c112(Chip& c) {
    // Preset and clear (both active 0) override the clock and leave the stored bit.
    bool pr = c.In(0), clr = c.In(1);
    if (!pr || !clr) {
        c.Out(0, pr || !clr);
        c.Out(1, !pr || clr);
        return;
    }
    bool clock = c.In(4);
    // clock_state is -1 until a high clock has been seen, 0 after a high clock, 1 once a falling
    // edge has updated stored_bit, and 2 once that bit has been put out. The outputs thus follow
    // one call after the edge, and a low clock right after the start is no edge.
    if (c.clock_state != 0 || clock) {
        if (c.clock_state == 1) {
            c.Out(0, c.stored_bit);
            c.Out(1, !c.stored_bit);
            c.clock_state = 2;
        }
    } else {
        // J and K both high toggle the bit, one alone sets or clears it, and both low keep it.
        bool j = c.In(2), k = c.In(3);
        if (j && k) c.stored_bit = !c.stored_bit;
        else if (j || k) c.stored_bit = j ? 1 : 0;
        c.clock_state = 1;
    }
    if (clock) c.clock_state = 0;
}

void c166(Chip& c) {
    bool clock = c.In(3);
    if (!c.In(0)) {
        // Clearing needs no clock edge and wins over shifting and loading.
        c.shift_register = 0;
    } else if (!c.In(2) && clock && c.clock_state == 0) {
        if (c.In(1)) {
            c.shift_register = static_cast<uint8_t>((c.shift_register >> 1) | (c.In(4) << 7));
        } else {
            uint8_t v = 0;
            // In(5) lands in bit 7 and In(12) in bit 0, the bit put out first. Inputs
            // 1,0,1,1,0,0,1,1 load 0xB3, so the output is 1.
            for (int i = 0; i < 8; ++i) v = static_cast<uint8_t>(v | c.In(5 + i) << (7 - i));
            c.shift_register = v;
        }
    }
    c.Out(0, c.shift_register & 1);
    // Here clock_state is simply the last clock level, stored on every call, so that only a change
    // from low to high counts as an edge. The -1 from the start of a run keeps a clock that is
    // already high from counting.
    c.clock_state = clock ? 1 : 0;
}

struct ChipRow {
    std::string_view chip;
    void (*eval)(Chip&);
};

// Chips are found by exact text, and KnownChips lists these same rows, so a new chip needs a
// function and a row here.
constexpr ChipRow kChips[] = {
    {"00", c00},     {"02", c02},     {"10", c10},     {"11", c11},     {"20", c20},
    {"21", c21},     {"27", c27},     {"30", c30},     {"51", c51},     {"133", c133},
    {"138", c138},   {"148", c148},   {"153", c153},   {"280", c280},   {"283", c283},
    {"4002", c4002}, {"4072", c4072}, {"4075", c4075}, {"4078", c4078}, {"7266", c7266},
    {"77", c77},     {"4511", c4511}, {"112", c112},   {"166", c166},
};

} // namespace

CLogicIcPart::CLogicIcPart(const std::string& text) {
    bitmap_id = 282;
    tokens = {std::string()};
    required_tokens = 0;
    labels_from_tokens = 1;
    comment_label = 1;
    has_properties = 0;
    rotatable = 0;
    area = kAreaProcess;
    SetPropertyText(text);
}

int CLogicIcPart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    layout = TokenAt(*this, 1);
    bitmap_id = layout.find('U') != std::string::npos ? 278 : 282;
    row_span_ = RowsFromLayout(layout);
    size_t tab = text.find('\t', 1);
    // The caption is the text before the first tab, or the whole text if there is none.
    caption = text.substr(0, tab);
    return 1;
}

std::string CLogicIcPart::GetLeftLabel(int row) const {
    return row >= 0 && row < static_cast<int>(left_labels.size()) ? left_labels[static_cast<size_t>(row)] : std::string();
}

std::string CLogicIcPart::GetRightLabel(int row) const {
    return row >= 0 && row < static_cast<int>(right_labels.size()) ? right_labels[static_cast<size_t>(row)] : std::string();
}

std::string CLogicIcPart::Chip() const {
    const std::string& tag = TokenAt(*this, 0);
    // "IC74HC138" gives "138"; a tag of six characters or fewer gives an empty string, which
    // matches no row.
    return tag.size() > 6 ? tag.substr(6) : std::string();
}

std::vector<std::string> CLogicIcPart::KnownChips() {
    std::vector<std::string> out;
    for (const ChipRow& r : kChips) out.emplace_back(r.chip);
    return out;
}

int CLogicIcPart::Simulate(int time) {
    // Taken before the reset below, so that the result is measured against the state before this
    // call.
    const RowOutputs before(*this);
    if (time == 0) {
        ClearRowSignals(*this);
        clock_state = -1;
        stored_bit = 0;
    }
    std::string chip = Chip();
    // A chip without a row falls through, and its outputs are not written.
    for (const ChipRow& row : kChips)
        if (row.chip == chip) {
            row.eval(*this);
            break;
        }
    return before.Changed(*this);
}

} // namespace q3v::panel
