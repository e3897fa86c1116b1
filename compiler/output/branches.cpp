// Relative branches, bit branches and dbnz: the short form when the target is within 127
// bytes, else a long form that jumps over an absolute branch. The choice goes back into
// $30 as bit 15 of the label operand so that every later reader prints the same form.
#include "compiler/output/encoder.h"

#include <cstdlib>
#include <cstring>

namespace q3v::lo {
namespace {

constexpr const char* kModule = "branches.cpp";
// Label numbers are read with the mask 7FFFH, so they must stay below 8000H or they would be
// mistaken for the long-form mark.
constexpr std::uint32_t kLongForm = 0x8000;
constexpr std::uint8_t kOpBt = 107;
constexpr std::uint8_t kRegB = 19;
// After this many sizing rounds a branch in its long form keeps it, so that a function
// whose labels keep moving between two layouts still settles.
constexpr int kSettleRounds = 4;

// Keeps the low byte in two's complement, so -127 becomes 81H.
inline std::uint8_t lo8(std::int32_t v) {
    return std::uint8_t(v & 0xFF);
}

} // namespace

// Leaves the record alone when the bit is already right, so a settled branch causes no write. The
// operand must be a field of rec_, because rec_ is what gets rewritten; callers then reload their
// own copy of the operand.
void Encoder::set_label_operand(std::uint32_t& operand, bool long_form) {
    const bool is_long = (operand & kLongForm) != 0;
    if (is_long == long_form) return;
    operand = long_form ? operand | kLongForm : operand & ~kLongForm;
    env_.rewrite(rec_);
}

// Asks for a relocation only when emitting, not while sizing. The position is that of the address
// word inside the instruction, and the label's offset is raised by ftopadrs to give the address in
// the section.
void Encoder::long_target(int position, std::uint32_t t, std::uint16_t type) {
    if (emit_)
        env_.gen_reloc(2, position, walk_.sx_code + walk_.seg_index(), t + walk_.ftopadrs, type);
}

// The template's inv decides the shape: 13 and 14 are conditions needing two branches, 0 with
// opcode FAH is the plain br, and otherwise inv is the opbr mode of the opposite condition. The
// bytes are cleared first, so address bytes not filled in below stay zero for the relocation.
void Encoder::gen5(const Template& tp) {
    std::memset(opcode_, 0, sizeof opcode_);
    const LabelView l = env_.label(op1_ & 0x7FFF);
    const bool compound = tp.inv == 13 || tp.inv == 14;
    const bool is_br = tp.inv == 0 && tp.b0 == 0xFA;
    // A label without a place yet gets the long form's length, 2 + 5 = 7 for a compound condition,
    // and the record is not rewritten because no form has been chosen.
    if (l.offset == 0xFFFF) {
        oplen_ = compound ? tp.len + 5 : is_br ? tmpl(opcall, 3).len : tmpl(opbr, tp.inv).len + 3;
        return;
    }
    const std::int32_t t = l.offset;
    const std::int32_t here = std::int32_t(walk_.ladrs);
    // Counted from the end of the short form. With a 2-byte branch at 0, a target at 129 gives 127
    // and stays short; 130 gives 128 and goes long.
    const std::int32_t d = t - (tp.len + here);
    const bool keep_long = walk_.round >= kSettleRounds && (op1_ & kLongForm);
    if (std::abs(d) > 127 || keep_long) {
        set_label_operand(rec_.op1, true);
        op1_ = rec_.op1;
        int r = 0;
        if (tp.inv == 13) { // bnh: bc over the next branch, bnz over br !target
            // 02 is the length of the bnz, so carry lands on the br at byte 4; 03 is the length of
            // that br.
            const std::uint8_t b[] = {0x8D, 0x02, 0xBD, 0x03, 0x9B};
            std::memcpy(opcode_, b, sizeof b);
            oplen_ = 7;
            r = 4;
        } else if (tp.inv == 14) { // bh: bc over everything, bz over br !target
            // 05 covers the 2-byte bz and the 3-byte br, so carry leaves the whole sequence.
            const std::uint8_t b[] = {0x8D, 0x05, 0xAD, 0x03, 0x9B};
            std::memcpy(opcode_, b, sizeof b);
            oplen_ = 7;
            r = 4;
        } else if (is_br) {
            opcode_[0] = 0x9B;
            oplen_ = 3;
            r = 0;
        } else {
            // The opposite condition skips the 3-byte br that follows it.
            opcode_[0] = tmpl(opbr, tp.inv).b0;
            opcode_[1] = 0x03;
            opcode_[2] = 0x9B;
            oplen_ = 5;
            r = 2;
        }
        // r is the index of the 9BH opcode, so the address word starts one byte later.
        long_target(r + 1, std::uint32_t(t), kRelWord);
        return;
    }
    set_label_operand(rec_.op1, false);
    op1_ = rec_.op1;
    oplen_ = tp.len;
    // This tests no emit_ flag, so a sizing pass already removes the record and the code after it
    // moves up.
    if (t == here + 2) {
        // A branch to the next instruction: the record goes for good.
        rec_.op = 0;
        env_.rewrite(rec_);
        oplen_ = 0;
        return;
    }
    if (tp.len != 2) {
        env_.internal_error(kModule, __LINE__, "NOT support branch operation");
        return;
    }
    if (tp.inv == 13) {
        // The second branch starts 2 bytes in, so its displacement counts from here + 4. With here
        // 0 and target 40 the bytes are 8D 26 AD 24.
        const std::uint8_t b[] = {0x8D, lo8(t - (here + 2)), 0xAD, lo8(t - (here + 4))};
        std::memcpy(opcode_, b, sizeof b);
        oplen_ = 4;
    } else if (tp.inv == 14) {
        // Carry skips the bnz, so that branch is taken only when neither carry nor zero is set.
        const std::uint8_t b[] = {0x8D, 0x02, 0xBD, lo8(t - (here + 4))};
        std::memcpy(opcode_, b, sizeof b);
        oplen_ = 4;
    } else {
        opcode_[0] = tp.b0;
        opcode_[1] = lo8(t - (here + 2));
    }
}

// Handles bt, bf and dbnz, whose label is in op3. The template's kind gives the operand layout: 0
// to 4 for bit operands, 9 for dbnz on a register and 10 for dbnz on a short-direct byte. start()
// must run first, because later lines OR register and bit numbers into its opcode bytes.
void Encoder::gen7(const Template& tp) {
    start(tp);
    const unsigned kind = tp.kind;
    // op2 holds a byte offset above its low byte and a bit number in it. 010BH gives byte 1 + 1 =
    // 2 and bit 3.
    const std::uint32_t at = (op2_ >> 8) + ((op2_ & 0xFF) >> 3);
    const unsigned bit = op2_ & 7;
    const std::uint8_t bitfield = std::uint8_t(bit << 4);
    // Here op3 is a displacement from the instruction's own start, not a label. Taking off the 2
    // bytes of the instruction turns -3 into FBH.
    if (kind == 9 && op2_ != 0) {
        if (op1_ == kRegB) opcode_[0] |= 1;
        opcode_[1] = std::uint8_t(op3_ - 2);
        return;
    }
    const LabelView l = env_.label(op3_ & 0x7FFF);
    if (l.offset == 0xFFFF) {
        std::memset(opcode_, 0, sizeof opcode_);
        // Kind 0 gets one byte more than kinds 1 to 4, as its opposite may use a longer encoding.
        if (kind == 0)
            oplen_ = tp.len + 4;
        else if (kind >= 1 && kind <= 4)
            oplen_ = tp.len + 3;
        else if (kind == 9 || kind == 10)
            oplen_ = tp.len + 5;
        else
            env_.internal_error(kModule, __LINE__, "Unknown branch type");
        return;
    }
    if (kind > 4 && kind != 9 && kind != 10) {
        env_.internal_error(kModule, __LINE__, "Unknown branch type");
        return;
    }
    const std::int32_t t = l.offset;
    const std::int32_t here = std::int32_t(walk_.ladrs);
    const std::int32_t d = t - (tp.len + here);
    const bool keep_long = walk_.round >= kSettleRounds && (op3_ & kLongForm);
    const bool is_bt = op_ == kOpBt;
    // Relocations are requested only when emitting, so both helpers do nothing in a sizing pass.
    auto bit_ref = [&](int pos) {
        if (emit_) gen_bitref(pos, op1_, at, bit);
    };
    auto saddr_ref = [&]() {
        if (emit_) gen_saddrref(1, op1_, (op2_ >> 8) & 0xFF, kRelSaddr);
    };
    if (std::abs(d) > 127 || keep_long) {
        set_label_operand(rec_.op3, true);
        op3_ = rec_.op3;
        int r = 0;
        if (kind <= 4) {
            // The opposite test in the same mode replaces the bytes start() left. Its kind can
            // differ from the original's, so the switch below goes by inv.kind.
            const Template& inv = tmpl(is_bt ? opbf : opbt, mode_);
            std::memset(opcode_, 0, sizeof opcode_);
            opcode_[0] = inv.b0;
            opcode_[1] = inv.b1;
            oplen_ = inv.len + 3;
            const bool inv_bt = !is_bt;
            switch (inv.kind) {
            case 0:
                bit_ref(0);
                opcode_[2] = 3;
                r = 3;
                break;
            case 1:
                bit_ref(1);
                opcode_[3] = 3;
                r = 4;
                break;
            case 2:
                // For bt a short_sfr address has a form one byte shorter, with the bit number in
                // the first byte: bit 3 gives BCH. For bf the length stays and the second byte
                // drops by 4.
                if (inv_bt && short_sfr(at)) {
                    opcode_[0] = std::uint8_t(0x8C | bitfield);
                    opcode_[1] = std::uint8_t(at);
                    opcode_[2] = 3;
                    r = 3;
                    oplen_ -= 1;
                } else {
                    opcode_[1] |= bitfield;
                    opcode_[2] = std::uint8_t(at);
                    opcode_[3] = 3;
                    r = 4;
                    if (!inv_bt && short_sfr(at)) opcode_[1] -= 4;
                }
                break;
            default:
                opcode_[1] |= bitfield;
                opcode_[2] = 3;
                r = 3;
                break;
            }
            opcode_[r] = 0x9B;
            opcode_[r + 1] = 0;
            opcode_[r + 2] = 0;
            long_target(r + 1, std::uint32_t(t), kRelAddr16);
            return;
        }
        oplen_ = tp.len + 5;
        if (kind == 9) {
            if (op1_ == kRegB) opcode_[0] |= 1;
            r = 1;
        } else {
            saddr_ref();
            r = 2;
        }
        // dbnz has no opposite, so a taken dbnz skips the 2-byte br onto the absolute branch, and
        // the fall-through path uses that short br to pass it.
        const std::uint8_t tail[] = {0x02, 0xFA, 0x03, 0x9B, 0x00, 0x00};
        std::memcpy(opcode_ + r, tail, sizeof tail);
        long_target(r + 4, std::uint32_t(t), kRelAddr16);
        return;
    }
    set_label_operand(rec_.op3, false);
    op3_ = rec_.op3;
    oplen_ = tp.len;
    auto disp = [&](int len) { return lo8(t - (here + len)); };
    switch (kind) {
    case 0:
        bit_ref(0);
        opcode_[2] = disp(oplen_);
        break;
    case 1:
        bit_ref(1);
        opcode_[3] = disp(oplen_);
        break;
    case 2:
        if (is_bt && short_sfr(at)) {
            // The length must shrink before disp() is called, since the displacement counts from
            // the instruction's end.
            oplen_ -= 1;
            opcode_[0] = std::uint8_t(0x8C | bitfield);
            opcode_[1] = std::uint8_t(at);
            opcode_[2] = disp(oplen_);
            opcode_[3] = 0;
        } else {
            opcode_[1] |= bitfield;
            opcode_[2] = std::uint8_t(at);
            opcode_[3] = disp(oplen_);
            if (!is_bt && short_sfr(at)) opcode_[1] -= 4;
        }
        break;
    case 3:
    case 4:
        opcode_[1] |= bitfield;
        opcode_[2] = disp(oplen_);
        break;
    case 9:
        if (op1_ == kRegB) opcode_[0] |= 1;
        opcode_[1] = disp(oplen_);
        break;
    case 10:
        saddr_ref();
        opcode_[2] = disp(oplen_);
        break;
    }
}

} // namespace q3v::lo
