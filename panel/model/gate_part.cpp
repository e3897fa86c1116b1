/*
 * Evaluates one-cell gates from a table that ties each gate name to its bitmap, layout, operation
 * and output side. The first two tokens joined give the name, and the row found is kept as an
 * index that simulation, drawing and rotation all use. Until a list names a known gate the index
 * is -1, and simulation then computes no output.
 */
#include "panel/model/gate_part.h"

#include <string_view>

namespace q3v::panel {

namespace {

enum class Op { not_, and_, or_, xor_, on, off, none };

struct Variant {
    std::string_view name;
    int bitmap;
    std::string_view layout;
    Op op;
    bool down;     // output D (else R)
    // The links run both ways, and by position: ONR at 8 points to OND at 10, which points back to
    // 8. Inserting or moving rows means renumbering them.
    int partner;   // index of the other orientation
};

// Rows pair up: each even row's partner is the next one.
constexpr Variant kVariants[] = {
    {"NOTR", 10010, "LR", Op::not_, false, 1},  {"NOTD", 10011, "UD", Op::not_, true, 0},
    {"ANDR", 10012, "ULR", Op::and_, false, 3}, {"ANDD", 10013, "UDL", Op::and_, true, 2},
    {"ORR", 10014, "ULR", Op::or_, false, 5},   {"ORD", 10015, "UDL", Op::or_, true, 4},
    {"XORR", 10016, "ULR", Op::xor_, false, 7}, {"XORD", 10017, "UDL", Op::xor_, true, 6},
    {"ONR", 10018, "R", Op::on, false, 10},     {"OFFR", 10019, "R", Op::off, false, 11},
    {"OND", 10020, "D", Op::on, true, 8},       {"OFFD", 10021, "D", Op::off, true, 9},
    {"NCL", 290, "L", Op::none, false, 13},     {"NCU", 291, "U", Op::none, false, 12},
};

int find_variant(std::string_view name) {
    for (size_t i = 0; i < std::size(kVariants); ++i)
        if (kVariants[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace

CGatePart::CGatePart(const std::string& text) {
    tokens = {std::string()};
    required_tokens = 2;
    has_properties = 0;
    labels_from_tokens = 0;
    comment_label = 0;
    rotatable = 1;
    area = kAreaProcess;
    SetPropertyText(text);
}

// Keeps index, bitmap and layout in step. The index has to be a valid row, so both callers rule
// out -1 first.
void CGatePart::apply(int v) {
    variant_ = v;
    bitmap_id = kVariants[v].bitmap;
    layout = std::string(kVariants[v].layout);
}

int CGatePart::SetPropertyText(const std::string& text) {
    CPanelPart::SetPropertyText(text);
    if (tokens.size() < 2) return 0;
    // Tokens AND and R join to ANDR, row 2. An unknown name returns 0 and leaves variant_ as it
    // was.
    int v = find_variant(tokens[0] + tokens[1]);
    if (v < 0) return 0;
    apply(v);
    CPanelPart::UpdateCaption();
    return 1;
}

int CGatePart::Simulate(int time) {
    uint8_t r0 = R(0), d0 = D();
    // Inputs start at 0, so at time 0 a NOT gives 1 while AND, OR and XOR give 0.
    if (time == 0) {
        U() = 0;
        for (int r = 0; r < kSideRows; ++r) L(r) = R(r) = 0;
    }
    if (variant_ >= 0) {
        const Variant& v = kVariants[variant_];
        // Only the value 1 counts as high; any other byte reads as 0.
        uint8_t u = U() == 1, l = L(0) == 1;
        uint8_t out = 0;
        bool set = true;
        switch (v.op) {
        case Op::not_: out = (v.down ? u : l) ? 0 : 1; break;
        case Op::and_: out = u && l; break;
        case Op::or_: out = u || l; break;
        case Op::xor_: out = u != l; break;
        case Op::on: out = 1; break;
        case Op::off: out = 0; break;
        case Op::none: set = false; break;
        }
        // The conditional yields a reference, so just the output on the gate's own side is
        // written; the terminator writes neither.
        if (set) (v.down ? D() : R(0)) = out;
    }
    return R(0) != r0 || D() != d0 ? 1 : 0;
}

int CGatePart::Rotate() {
    if (variant_ < 0) {
        layout.clear();
        return 1;
    }
    int p = kVariants[variant_].partner;
    apply(p);
    std::string_view name = kVariants[p].name;
    if (tokens.size() < 2) tokens.resize(2);
    // The last letter of the partner's name becomes token 1, so ANDR turns into AND plus D and the
    // list still loads as the turned gate.
    tokens[1] = std::string(name.substr(name.size() - 1));
    return 1;
}

int CGatePart::DrawSignals(int, CPanelBitmap& bitmap) {
    if (!simulation_display || variant_ < 0) return 1;
    // Places overlays in the rightmost 32 pixels of the image.
    const int x = bitmap.image().width - 32;
    const Variant& v = kVariants[variant_];
    auto on = [&](int id, bool cond) { if (cond) bitmap.Overlay(id, x, 0); };
    bool u = U() == 1, l = L(0) == 1, r = R(0) == 1, d = D() == 1;
    switch (v.op) {
    // Both terminator rows have down false, so the name decides which input lights it.
    case Op::none: on(299, v.name == "NCL" ? l : u); break;
    case Op::not_: on(305, v.down ? u : l); on(304, v.down ? d : r); break;
    case Op::and_: case Op::or_: case Op::xor_:
        on(v.down ? 303 : 302, u); on(v.down ? 301 : 300, l); on(304, v.down ? d : r); break;
    case Op::on: on(304, true); break;
    case Op::off: break;
    }
    return 1;
}

} // namespace q3v::panel
