// What each mnemonic does. Operands are resolved per operand class (one place), the
// mnemonics work on the resolved operands; the handler table at the end is the only
// place that ties mnemonic names to code.
#include <algorithm>
#include <cstdio>

#include "tools/sim/machine.h"

namespace q3v::sim {

namespace {

// One resolved operand. The kind decides how a is read: the Ctx accessors and the handlers switch
// on it, so a new kind needs a case wherever its value is read or written. The default object,
// kind None, stands for an operand the form does not have.
struct Operand {
    enum Kind { None, Reg8, Pair, Mem, Imm, Cy, Target, Bank, Unknown } kind = None;
    uint16_t a = 0;  // register number, pair number, address, value, target, bank code
    // It stays -1 for whole-byte operands and for CY, so get_bit and put_bit may shift by it only
    // after they have dealt with CY.
    int8_t bit = -1; // bit operands: the bit number
};

// A short address covers two ranges: 10H is below 20H and gives FF10H, while 20H gives FE20H. The
// lowest 20H codes therefore reach the FF00H page, not FE00H-FE1FH.
uint16_t saddr(uint8_t ss) {
    return uint16_t(ss < 0x20 ? 0xFF00 + ss : 0xFE00 + ss);
}

// The field picks both the base and the offset: 05H is DE, 07H and 0FH are plain HL, 0EH and 09H
// add the byte from the code, 0AH adds C and 0BH adds B. Offsets are unsigned and the sum wraps at
// 16 bits; HL=FE80H with B=03H gives FE83H.
uint16_t indirect(const Machine& m, const Decoded& d) {
    uint16_t hl = m.reg16(reg::HL);
    switch (d.field) {
    case 0x05:
        return m.reg16(reg::DE);
    case 0x07:
    case 0x0F:
        return hl;
    case 0x0E:
    case 0x09:
        return uint16_t(hl + d.byte_at(d.form->slots.nn));
    case 0x0A:
        return uint16_t(hl + m.reg8(reg::C));
    case 0x0B:
        return uint16_t(hl + m.reg8(reg::B));
    }
    return hl;
}

// The operand of one class of the decoded form.
Operand resolve(const Machine& m, const Decoded& d, uint16_t cls, uint16_t next) {
    const SimForm& f = *d.form;
    const ByteSlots& s = f.slots;
    // Bit forms keep the bit number in the upper digit of the field: 70H means bit 7. For other
    // forms the value has no meaning and is not passed on.
    const int8_t bit = int8_t(d.field >> 4);
    switch (cls) {
    case 0:
    case 15: // shift count 1
        return {};
    case 1:
    case 2:
    case 3:
        return {Operand::Reg8, d.field};
    case 4:
    case 5:
    case 6:
        // The field counts registers and a pair takes two of them, so field 6 becomes pair number
        // 3.
        return {Operand::Pair, uint16_t(d.field >> 1)};
    case 8: { // CALLF: the area's start + bits 8-10 from the field + the low byte
        // With callf_low at 0800H, field 10H and low byte 34H the target is 0800H + 0100H + 34H =
        // 0934H.
        uint16_t t = uint16_t(m.map().callf_low + ((d.field >> 4) << 8) + d.byte_at(s.aa));
        return {Operand::Target, t};
    }
    case 9:
        return {Operand::Target, d.word_at(s.ll)};
    case 10:
    case 56:
        return {Operand::Mem, d.word_at(s.ll)};
    case 11:
    case 12:
        return {Operand::Mem, uint16_t(0xFF00 | d.byte_at(s.ff))};
    case 13:
    case 14:
        return {Operand::Mem, saddr(d.byte_at(s.ss))};
    case 17:
        return {Operand::Imm, d.byte_at(s.nn)};
    case 18:
        return {Operand::Imm, d.word_at(s.ll)};
    case 20:
        // The displacement is signed and counts from the next instruction, hence the int8_t cast:
        // FEH at next = 0102H leads back to 0100H.
        return {Operand::Target, uint16_t(next + int8_t(d.byte_at(s.dd)))};
    case 28:
    case 29: // CALLT: the table entry
        // This is the address of the entry, not the destination; h_callt reads the destination
        // word from it.
        return {Operand::Target, uint16_t(m.map().callt_low + d.field)};
    case 32:
        return {Operand::Bank, d.field};
    case 33:
        return {Operand::Reg8, reg::A};
    case 34:
        return {Operand::Reg8, reg::X};
    case 53:
        return {Operand::Reg8, reg::B};
    case 54:
        return {Operand::Reg8, reg::C};
    case 35:
        return {Operand::Pair, reg::AX};
    case 37:
    case 55:
        return {Operand::Mem, uint16_t(0xFF00 | d.byte_at(s.ff)), bit};
    case 38:
        return {Operand::Mem, saddr(d.byte_at(s.ss)), bit};
    case 39:
        return {Operand::Reg8, reg::A, bit};
    case 40:
        return {Operand::Reg8, reg::X, bit};
    case 41:
        return {Operand::Cy};
    case 42:
        // SP and PSW are addressed as memory, so the ordinary Mem paths of get16, put16, get8 and
        // put8 serve them with no kind of their own.
        return {Operand::Mem, kSpAddress};
    case 43:
        return {Operand::Mem, kPswAddress};
    case 46:
        return {Operand::Mem, kPswAddress, bit};
    case 256:
    case 272:
    case 288:
    case 512:
    case 528:
    case 544:
        return {Operand::Mem, indirect(m, d)};
    case 768:
        return {Operand::Mem, m.reg16(reg::HL)};
    case 32768:
        return {Operand::Mem, m.reg16(reg::HL), bit};
    }
    // The class number travels in a so that run can name it in the stop message.
    return {Operand::Unknown, cls};
}

// One instruction in execution: the machine and the resolved operands.
struct Ctx {
    Machine& m;
    Operand o1, o2;
    uint16_t next;

    uint8_t get8(const Operand& o) const {
        switch (o.kind) {
        case Operand::Reg8:
            return m.reg8(o.a);
        case Operand::Mem:
            return m.read(o.a);
        case Operand::Imm:
            return uint8_t(o.a);
        default:
            return 0;
        }
    }
    // Kinds that are neither a register nor memory are ignored without notice, just as get8 reads
    // them as 0; run rejects only Unknown.
    void put8(const Operand& o, uint8_t v) {
        if (o.kind == Operand::Reg8)
            m.set_reg8(o.a, v);
        else if (o.kind == Operand::Mem)
            m.write(o.a, v);
    }
    uint16_t get16(const Operand& o) const {
        switch (o.kind) {
        case Operand::Pair:
            return m.reg16(o.a);
        case Operand::Mem:
            return m.read_word(o.a);
        case Operand::Imm:
        case Operand::Target:
            return o.a;
        default:
            return 0;
        }
    }
    void put16(const Operand& o, uint16_t v) {
        if (o.kind == Operand::Pair)
            m.set_reg16(o.a, v);
        else if (o.kind == Operand::Mem)
            m.write_word(o.a, v);
    }
    bool get_bit(const Operand& o) const {
        if (o.kind == Operand::Cy) return m.flag(psw::CY);
        return (get8(o) >> o.bit) & 1;
    }
    // A bit is written by reading its byte, changing that one bit and writing the whole byte back.
    // Clearing bit 0 of FFH writes FEH; the other seven bits keep what was read.
    void put_bit(const Operand& o, bool v) {
        if (o.kind == Operand::Cy) return m.set_flag(psw::CY, v);
        uint8_t b = uint8_t(1u << o.bit);
        uint8_t old = get8(o);
        put8(o, v ? uint8_t(old | b) : uint8_t(old & ~b));
    }
    // Only the low eight bits count, so add8 can pass its nine-bit sum: F1H + 0FH = 100H sets Z.
    void flags_z(uint32_t r) { m.set_flag(psw::Z, (r & 0xFF) == 0); }
    void push8(uint8_t v) { m.push8(v); }
    void push16(uint16_t v) { m.push16(v); }
    uint8_t pop8() {
        uint8_t v = m.read(m.sp());
        m.set_sp(uint16_t(m.sp() + 1));
        return v;
    }
    uint16_t pop16() {
        uint16_t v = m.read_word(m.sp());
        m.set_sp(uint16_t(m.sp() + 2));
        return v;
    }
    // Nothing is done when the condition fails, because run has already moved pc to the next
    // instruction.
    void branch_if(bool c, const Operand& target) {
        if (c) m.pc = target.a;
    }
};

// --- 8-bit arithmetic and logic -----------------------------------------------------

uint8_t add8(Ctx& c, uint8_t a, uint8_t b, bool carry) {
    unsigned ci = carry ? 1 : 0;
    unsigned r = unsigned(a) + b + ci;
    c.m.set_flag(psw::AC, ((a & 0xF) + (b & 0xF) + ci) > 0xF);
    c.m.set_flag(psw::CY, r > 0xFF);
    c.flags_z(r);
    return uint8_t(r);
}

// The borrow is added to b in unsigned width, so b = FFH with a borrow compares as 100H and does
// not wrap to 0. For 10H - 0FH - 1, AC is set (0 < 16), CY is clear (16 < 16 is false) and the
// result is 00H.
uint8_t sub8(Ctx& c, uint8_t a, uint8_t b, bool borrow) {
    unsigned bi = borrow ? 1 : 0;
    c.m.set_flag(psw::AC, unsigned(a & 0xF) < unsigned(b & 0xF) + bi);
    c.m.set_flag(psw::CY, unsigned(a) < unsigned(b) + bi);
    uint8_t r = uint8_t(a - b - bi);
    c.flags_z(r);
    return r;
}

void h_add(Ctx& c) {
    c.put8(c.o1, add8(c, c.get8(c.o1), c.get8(c.o2), false));
}
void h_addc(Ctx& c) {
    c.put8(c.o1, add8(c, c.get8(c.o1), c.get8(c.o2), c.m.flag(psw::CY)));
}
void h_sub(Ctx& c) {
    c.put8(c.o1, sub8(c, c.get8(c.o1), c.get8(c.o2), false));
}
void h_subc(Ctx& c) {
    c.put8(c.o1, sub8(c, c.get8(c.o1), c.get8(c.o2), c.m.flag(psw::CY)));
}
void h_cmp(Ctx& c) {
    // The difference is dropped; only the flags that sub8 sets remain.
    sub8(c, c.get8(c.o1), c.get8(c.o2), false);
}
// The three logic operations change Z alone; AC and CY keep their values.
void h_and(Ctx& c) {
    uint8_t r = c.get8(c.o1) & c.get8(c.o2);
    c.put8(c.o1, r);
    c.flags_z(r);
}
void h_or(Ctx& c) {
    uint8_t r = c.get8(c.o1) | c.get8(c.o2);
    c.put8(c.o1, r);
    c.flags_z(r);
}
void h_xor(Ctx& c) {
    uint8_t r = c.get8(c.o1) ^ c.get8(c.o2);
    c.put8(c.o1, r);
    c.flags_z(r);
}

// --- transfers --------------------------------------------------------------------

void h_mov(Ctx& c) {
    c.put8(c.o1, c.get8(c.o2));
}
void h_xch(Ctx& c) {
    // Both values are read before either is written, otherwise the second write would put back the
    // first operand's new value.
    uint8_t a = c.get8(c.o1), b = c.get8(c.o2);
    c.put8(c.o1, b);
    c.put8(c.o2, a);
}
void h_movw(Ctx& c) {
    c.put16(c.o1, c.get16(c.o2));
}
void h_xchw(Ctx& c) {
    uint16_t a = c.get16(c.o1), b = c.get16(c.o2);
    c.put16(c.o1, b);
    c.put16(c.o2, a);
}

// --- 16-bit arithmetic: Z and CY of the word, AC from bit 3 of the low byte ----------

void h_addw(Ctx& c) {
    uint16_t a = c.get16(c.o1), b = c.get16(c.o2);
    // The sum is kept in 32 bits so that the carry out is visible: FF00H + 0100H = 10000H gives AX
    // = 0000H with CY and Z.
    uint32_t r = uint32_t(a) + b;
    c.m.set_flag(psw::AC, ((a & 0xF) + (b & 0xF)) > 0xF);
    c.m.set_flag(psw::CY, r > 0xFFFF);
    c.m.set_flag(psw::Z, uint16_t(r) == 0);
    c.put16(c.o1, uint16_t(r));
}
// Sets the flags and returns the difference without storing it, so SUBW and CMPW share it. 0000H -
// 0100H gives FF00H with CY set.
uint16_t subw(Ctx& c) {
    uint16_t a = c.get16(c.o1), b = c.get16(c.o2);
    c.m.set_flag(psw::AC, (a & 0xF) < (b & 0xF));
    c.m.set_flag(psw::CY, a < b);
    uint16_t r = uint16_t(a - b);
    c.m.set_flag(psw::Z, r == 0);
    return r;
}
void h_subw(Ctx& c) {
    c.put16(c.o1, subw(c));
}
void h_cmpw(Ctx& c) {
    subw(c);
}

// --- multiply and divide (no flags) -------------------------------------------------

void h_mulu(Ctx& c) {
    // A is the implied factor, o1 the other one. 12H * 34H = 03A8H, and even FFH * FFH = FE01H
    // fits AX.
    c.m.set_reg16(reg::AX, uint16_t(c.m.reg8(reg::A) * c.get8(c.o1)));
}
// AX / C: quotient in AX, remainder in C. Division by zero gives FFFFH and leaves the
// dividend's low byte as the remainder.
void h_divuw(Ctx& c) {
    uint16_t ax = c.m.reg16(reg::AX);
    uint8_t d = c.get8(c.o1);
    if (d == 0) {
        c.m.set_reg16(reg::AX, 0xFFFF);
        c.put8(c.o1, uint8_t(ax));
        return;
    }
    c.m.set_reg16(reg::AX, uint16_t(ax / d));
    // The remainder overwrites the register that held the divisor, which is why d and ax are taken
    // first. 1234H / 10H leaves 0123H in AX and 04H in C; a remainder is below the divisor, so it
    // fits a byte.
    c.put8(c.o1, uint8_t(ax % d));
}

// --- increment and decrement: Z and AC, CY kept; the word forms touch no flag ---------

void h_inc(Ctx& c) {
    uint8_t a = c.get8(c.o1);
    uint8_t r = uint8_t(a + 1);
    c.m.set_flag(psw::AC, (a & 0xF) == 0xF);
    c.flags_z(r);
    c.put8(c.o1, r);
}
void h_dec(Ctx& c) {
    uint8_t a = c.get8(c.o1);
    uint8_t r = uint8_t(a - 1);
    c.m.set_flag(psw::AC, (a & 0xF) == 0);
    c.flags_z(r);
    c.put8(c.o1, r);
}
void h_incw(Ctx& c) {
    c.put16(c.o1, uint16_t(c.get16(c.o1) + 1));
}
// Wraps at the ends like h_incw: 0000H becomes FFFFH.
void h_decw(Ctx& c) {
    c.put16(c.o1, uint16_t(c.get16(c.o1) - 1));
}

// --- rotations: CY takes the bit shifted out --------------------------------------

void h_ror(Ctx& c) {
    uint8_t a = c.get8(c.o1);
    c.m.set_flag(psw::CY, a & 1);
    // The operands widen to int, so the cast drops what a << 7 pushes above bit 7. 01H becomes 80H
    // with CY set.
    c.put8(c.o1, uint8_t(a >> 1 | a << 7));
}
void h_rol(Ctx& c) {
    uint8_t a = c.get8(c.o1);
    c.m.set_flag(psw::CY, a & 0x80);
    c.put8(c.o1, uint8_t(a << 1 | a >> 7));
}
void h_rorc(Ctx& c) {
    uint8_t a = c.get8(c.o1);
    // The old CY enters at bit 7, so it is saved before the bit shifted out replaces it: 02H with
    // CY set becomes 81H with CY clear. h_rolc does the same at bit 0.
    bool cy = c.m.flag(psw::CY);
    c.m.set_flag(psw::CY, a & 1);
    c.put8(c.o1, uint8_t(a >> 1 | (cy ? 0x80 : 0)));
}
void h_rolc(Ctx& c) {
    uint8_t a = c.get8(c.o1);
    bool cy = c.m.flag(psw::CY);
    c.m.set_flag(psw::CY, a & 0x80);
    c.put8(c.o1, uint8_t(a << 1 | (cy ? 1 : 0)));
}
// Digit rotations through A's low digit and the two digits of [HL].
void h_ror4(Ctx& c) {
    uint8_t a = c.m.reg8(reg::A), mem = c.get8(c.o1);
    c.put8(c.o1, uint8_t((a & 0x0F) << 4 | mem >> 4));
    c.m.set_reg8(reg::A, uint8_t((a & 0xF0) | (mem & 0x0F)));
}
void h_rol4(Ctx& c) {
    uint8_t a = c.m.reg8(reg::A), mem = c.get8(c.o1);
    c.put8(c.o1, uint8_t((mem & 0x0F) << 4 | (a & 0x0F)));
    c.m.set_reg8(reg::A, uint8_t((a & 0xF0) | mem >> 4));
}

// --- decimal adjustment of A after a binary add or subtract of BCD digits ------------

void h_adjba(Ctx& c) {
    uint8_t a = c.m.reg8(reg::A);
    uint8_t adj = 0;
    bool cy = c.m.flag(psw::CY);
    if (c.m.flag(psw::AC) || (a & 0x0F) > 9) adj |= 0x06;
    // The test uses the whole unadjusted byte, so a carry that the low digit's correction will
    // cause is counted too: 9AH passes although its upper digit is 9. A CY already set is kept.
    if (cy || a > 0x99) {
        adj |= 0x60;
        cy = true;
    }
    c.m.set_flag(psw::AC, (a & 0x0F) + (adj & 0x0F) > 0x0F);
    uint8_t r = uint8_t(a + adj);
    c.m.set_reg8(reg::A, r);
    c.m.set_flag(psw::CY, cy);
    c.flags_z(r);
}
// Same choice of correction as h_adjba, but subtracted. 10H - 20H leaves F0H with CY; taking off
// 60H gives 90H and CY stays set as the decimal borrow.
void h_adjbs(Ctx& c) {
    uint8_t a = c.m.reg8(reg::A);
    uint8_t adj = 0;
    bool cy = c.m.flag(psw::CY);
    if (c.m.flag(psw::AC) || (a & 0x0F) > 9) adj |= 0x06;
    if (cy || a > 0x99) {
        adj |= 0x60;
        cy = true;
    }
    c.m.set_flag(psw::AC, (a & 0x0F) < (adj & 0x0F));
    uint8_t r = uint8_t(a - adj);
    c.m.set_reg8(reg::A, r);
    c.m.set_flag(psw::CY, cy);
    c.flags_z(r);
}

// --- bits ----------------------------------------------------------------------------

void h_mov1(Ctx& c) {
    c.put_bit(c.o1, c.get_bit(c.o2));
}
// The && leaves the second bit unread when the first is 0, and the || in h_or1 when the first is
// 1.
void h_and1(Ctx& c) {
    c.put_bit(c.o1, c.get_bit(c.o1) && c.get_bit(c.o2));
}
void h_or1(Ctx& c) {
    c.put_bit(c.o1, c.get_bit(c.o1) || c.get_bit(c.o2));
}
void h_xor1(Ctx& c) {
    c.put_bit(c.o1, c.get_bit(c.o1) != c.get_bit(c.o2));
}
void h_set1(Ctx& c) {
    c.put_bit(c.o1, true);
}
void h_clr1(Ctx& c) {
    c.put_bit(c.o1, false);
}
void h_not1(Ctx& c) {
    c.put_bit(c.o1, !c.get_bit(c.o1));
}

// --- calls, returns, stack -----------------------------------------------------------

void h_call(Ctx& c) {
    c.push16(c.next);
    c.m.pc = c.o1.a;
}
void h_callt(Ctx& c) {
    c.push16(c.next);
    c.m.pc = c.m.read_word(c.o1.a);
}
// Software interrupt through the vector at 003EH.
void h_brk(Ctx& c) {
    c.m.enter_vector(c.next, 0x003E);
}
void h_ret(Ctx& c) {
    c.m.pc = c.pop16();
}
// PC lies below PSW on the stack, so it is popped first: 34H 12H C3H gives PC=1234H and PSW=C3H.
void h_reti(Ctx& c) {
    c.m.pc = c.pop16();
    c.m.set_psw(c.pop8());
}
// A pair moves two bytes; the other operand, PSW seen as memory, moves one. h_pop has to make the
// same distinction or SP would drift.
void h_push(Ctx& c) {
    if (c.o1.kind == Operand::Pair)
        c.push16(c.get16(c.o1));
    else
        c.push8(c.get8(c.o1));
}
void h_pop(Ctx& c) {
    if (c.o1.kind == Operand::Pair)
        c.put16(c.o1, c.pop16());
    else
        c.put8(c.o1, c.pop8());
}

// --- branches ------------------------------------------------------------------------

void h_br(Ctx& c) {
    // A Target holds the destination itself; for BR AX it is the content of the pair.
    c.m.pc = c.o1.kind == Operand::Target ? c.o1.a : c.get16(c.o1);
}
void h_bc(Ctx& c) {
    c.branch_if(c.m.flag(psw::CY), c.o1);
}
void h_bnc(Ctx& c) {
    c.branch_if(!c.m.flag(psw::CY), c.o1);
}
void h_bz(Ctx& c) {
    c.branch_if(c.m.flag(psw::Z), c.o1);
}
void h_bnz(Ctx& c) {
    c.branch_if(!c.m.flag(psw::Z), c.o1);
}
void h_bt(Ctx& c) {
    c.branch_if(c.get_bit(c.o1), c.o2);
}
void h_bf(Ctx& c) {
    c.branch_if(!c.get_bit(c.o1), c.o2);
}
// No flag changes. The count wraps, so starting from 00H it becomes FFH and branches, which makes
// 256 passes.
void h_dbnz(Ctx& c) {
    uint8_t r = uint8_t(c.get8(c.o1) - 1);
    c.put8(c.o1, r);
    c.branch_if(r != 0, c.o2);
}

// --- CPU control ---------------------------------------------------------------------

void h_sel(Ctx& c) {
    // The bank code carries its two bits at their PSW positions, so each is masked and copied: 28H
    // sets both.
    c.m.set_flag(psw::RBS1, c.o1.a & psw::RBS1);
    c.m.set_flag(psw::RBS0, c.o1.a & psw::RBS0);
}
void h_nop(Ctx&) {}
void h_ei(Ctx& c) {
    c.m.set_flag(psw::IE, true);
}
void h_di(Ctx& c) {
    c.m.set_flag(psw::IE, false);
}
// HALT stands until an interrupt request wakes the chip; without one the run ends.
void h_halt(Ctx& c) {
    if (!c.m.wake_from_halt()) c.m.stop(StopReason::Halt, "HALT");
}
void h_stop(Ctx& c) {
    c.m.stop(StopReason::Stop, "STOP");
}

using Semantics = void (*)(Ctx&);

struct Entry {
    std::string_view mnemonic;
    Handler handler;
};

// Turns a handler into a plain function of type Handler, one instantiation per mnemonic function,
// so the table can be constexpr. It resolves both operands, refuses classes that resolve does not
// know, and only then lets the handler act.
template <Semantics S> void run(Machine& m, const Decoded& d, uint16_t next) {
    const auto* f = d.form->form;
    Ctx c{m, resolve(m, d, f->class1, next), resolve(m, d, f->class2, next), next};
    // Checked before pc or any operand is written, so a refused instruction changes nothing here
    // except the stop state.
    if (c.o1.kind == Operand::Unknown || c.o2.kind == Operand::Unknown) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "operand class %u of %s is not simulated",
                      c.o1.kind == Operand::Unknown ? c.o1.a : c.o2.a, d.form->text.c_str());
        m.stop(StopReason::Undefined, buf);
        return;
    }
    // This has to come before S: branches and calls overwrite pc, and setting it afterwards would
    // undo every jump.
    m.pc = next;
    S(c);
}

// The mnemonics, in the table's order.
constexpr Entry kSemantics[] = {
    {"MOV", run<h_mov>},     {"XCH", run<h_xch>},     {"ADD", run<h_add>},
    {"ADDC", run<h_addc>},   {"SUB", run<h_sub>},     {"SUBC", run<h_subc>},
    {"AND", run<h_and>},     {"OR", run<h_or>},       {"XOR", run<h_xor>},
    {"CMP", run<h_cmp>},     {"MOVW", run<h_movw>},   {"XCHW", run<h_xchw>},
    {"ADDW", run<h_addw>},   {"SUBW", run<h_subw>},   {"CMPW", run<h_cmpw>},
    {"MULU", run<h_mulu>},   {"DIVUW", run<h_divuw>}, {"INC", run<h_inc>},
    {"DEC", run<h_dec>},     {"INCW", run<h_incw>},   {"DECW", run<h_decw>},
    {"ROR", run<h_ror>},     {"ROL", run<h_rol>},     {"RORC", run<h_rorc>},
    {"ROLC", run<h_rolc>},   {"ROR4", run<h_ror4>},   {"ROL4", run<h_rol4>},
    {"ADJBA", run<h_adjba>}, {"ADJBS", run<h_adjbs>}, {"MOV1", run<h_mov1>},
    {"AND1", run<h_and1>},   {"OR1", run<h_or1>},     {"XOR1", run<h_xor1>},
    {"SET1", run<h_set1>},   {"CLR1", run<h_clr1>},   {"NOT1", run<h_not1>},
    {"CALL", run<h_call>},   {"CALLF", run<h_call>},  {"CALLT", run<h_callt>},
    {"BRK", run<h_brk>},     {"RET", run<h_ret>},     {"RETI", run<h_reti>},
    {"RETB", run<h_reti>},   {"PUSH", run<h_push>},   {"POP", run<h_pop>},
    {"BR", run<h_br>},       {"BC", run<h_bc>},       {"BNC", run<h_bnc>},
    {"BZ", run<h_bz>},       {"BNZ", run<h_bnz>},     {"BT", run<h_bt>},
    {"BF", run<h_bf>},       {"DBNZ", run<h_dbnz>},   {"SEL", run<h_sel>},
    {"NOP", run<h_nop>},     {"EI", run<h_ei>},       {"DI", run<h_di>},
    {"HALT", run<h_halt>},   {"STOP", run<h_stop>},
};

} // namespace

// Exact match by linear search; a name absent from the table yields nullptr, which the caller has
// to check.
Handler semantics_of(std::string_view mnemonic) {
    for (const auto& e : kSemantics)
        if (e.mnemonic == mnemonic) return e.handler;
    return nullptr;
}

} // namespace q3v::sim
