/*
 * Turns one low-level operation at a time into machine bytes, a length and relocation requests.
 * gen_op copies the record into members and picks a template by operation and mode, and encode
 * hands that template to a handler which fills the operand fields in opcode_ and settles oplen_.
 * With emit_ zero the bytes and length are still worked out but no relocation is requested, so a
 * sizing pass and an emitting pass run the same code. Some handlers rewrite mode_ and the operands
 * as they go, so the order in which members are read matters. The result is left in opcode_ and
 * oplen_; only lists of pushes and pops send their earlier instructions out themselves, through
 * lead.
 */
#include "compiler/output/encoder.h"

#include "compiler/output/names.h"

#include <cstdio>
#include <cstring>

namespace q3v::lo {
namespace {

constexpr const char* kModule = "encoder.cpp";

// Operation numbers as they arrive in the record. gen_op also tests bare numeric ranges, and gen3
// indexes a table by the distance from kAdd, so these values cannot be renumbered on their own.
enum Op : std::uint8_t {
    kMovw = 1,
    kAddw = 3,
    kSubw = 4,
    kMov = 10,
    kXch = 11,
    kAdd = 12,
    kSub = 14,
    kInc = 20,
    kIncw = 22,
    kCall = 50,
    kPush = 60,
    kPop = 61,
    kBr = 70,
    kBh = 83,
    kBnh = 84,
    kDbnz = 90,
    kBt = 107,
    kBf = 108,
    kCallf = 160,
    kCallt = 161,
    kSwitchData = 167,
    kRelease = 168,
    kRtCall = 200,
};

// Byte-register codes run from 16 to 23 and byte_reg subtracts 16, so this one is encoded as 1.
constexpr std::uint8_t kRegA = 17;
constexpr std::uint8_t kRegB = 19;
// Address of the first of two words that push_list and pop_list save and restore: 44 and 46.
constexpr std::uint32_t kPseudoKreg12 = 44;

// The pair number sits one bit up in the opcode, so pairs 0 to 3 give 0, 2, 4 and 6. Higher bits
// of the argument are dropped.
inline std::uint8_t rpcode(std::uint32_t pair) {
    return std::uint8_t(2 * (pair & 3));
}
inline std::uint8_t lo8(std::uint32_t v) {
    return std::uint8_t(v & 0xFF);
}
inline std::uint8_t hi8(std::uint32_t v) {
    return std::uint8_t((v >> 8) & 0xFF);
}
// A bit address holds a byte offset above its low eight bits and a bit offset in them. For 0x0213
// that is 2 + (0x13 >> 3) = 4, and bit_number gives bit 3 of that byte.
inline std::uint32_t bit_byte(std::uint32_t addr) {
    return (addr >> 8) + ((addr & 0xFF) >> 3);
}
inline unsigned bit_number(std::uint32_t addr) {
    return addr & 7;
}
inline bool add_or_sub(std::uint8_t op) {
    return op == kAdd || op == kSub;
}
inline bool addw_or_subw(std::uint8_t op) {
    return op == kAddw || op == kSubw;
}

} // namespace

void Encoder::fail(int line, const char* text) {
    env_.internal_error(kModule, line, text);
}

// Only the first two bytes and the length come from the template. The remaining bytes are cleared,
// so a handler has to fill any operand byte it does not leave at zero for a relocation.
void Encoder::start(const Template& t) {
    std::memset(opcode_, 0, sizeof opcode_);
    opcode_[0] = t.b0;
    opcode_[1] = t.b1;
    oplen_ = t.len;
}

// Reports an operation and mode that have no encoding. The length is zeroed last, so the operation
// contributes no bytes.
void Encoder::gener() {
    char line[80];
    std::snprintf(line, sizeof line, "illegal operation opc = %d opt = %d\n", op_, mode_);
    env_.print(line);
    fail(__LINE__, "");
    oplen_ = 0;
}

// The template names only the handler; the operands reach it through the members gen_op has set,
// so those must be in place first.
void Encoder::encode(const Template& t) {
    switch (t.gen) {
    case Gen::Er:
        gener();
        return;
    case Gen::G0:
        start(t);
        return;
    case Gen::G1:
        gen1(t);
        return;
    case Gen::G2:
        gen2(t);
        return;
    case Gen::G3:
        gen3(t);
        return;
    case Gen::G4:
        gen4(t);
        return;
    case Gen::G5:
        gen5(t);
        return;
    case Gen::G7:
        gen7(t);
        return;
    case Gen::G8:
        gen8(t);
        return;
    }
}

void Encoder::gen_op(const cg::OpRec& rec, int emit) {
    // The handlers work on the separate copies below and may change them, while rec_ keeps the
    // record as it came.
    rec_ = rec;
    op_ = rec.op;
    mode_ = rec.mode;
    op1_ = rec.op1;
    op2_ = rec.op2;
    op3_ = rec.op3;
    emit_ = emit;
    // Paths that return without encoding rely on this: a zero length means the operation produces
    // nothing.
    oplen_ = 0;
    std::memset(opcode_, 0, sizeof opcode_);

    const unsigned op = op_;
    if (op == 0) return;
    // Direct word loads and stores at a 16-bit address exist for AX alone.
    if (op == 1 && (mode_ == 11 || mode_ == 12 || mode_ == 34 || mode_ == 35) && op1_ != 0)
        return gener();
    if (op >= 1 && op <= 5) return encode(opgroup2(op, mode_));
    if (op >= 10 && op <= 19) return encode(opgroup1(op, mode_));
    if (op == 20 || op == 21) {
        const unsigned base = op == 20 ? 0 : 2;
        // Operation 20 uses slots 0, 1 and 7, and operation 21 uses 2, 3 and 8. For example,
        // operation 21 in mode 6 gives 7 + 2 / 2 = 8.
        const unsigned slot = mode_ == 4 ? base : mode_ == 6 ? 7 + base / 2 : base + 1;
        return encode(tmpl(opincdec, slot));
    }
    if (op == 22 || op == 23) {
        if (mode_ != 1 && mode_ != 9) return gener();
        encode(tmpl(opincdec, op == kIncw ? 4 : 6));
        // A step of two is made by repeating the one-byte instruction, so the template's opcode is
        // copied and the length becomes 2.
        if (mode_ == 9 && op2_ == 2) {
            opcode_[1] = opcode_[0];
            oplen_ = 2;
        }
        return;
    }
    if (op >= 30 && op <= 33) return encode(tmpl(opshift, op - 30));
    if (op == 40 || op == 41) return encode(tmpl(opmuldiv, op - 40));
    if (op == kCall) {
        if (mode_ == 0) return encode(tmpl(opcall, 0));
        if (mode_ == 5) return encode(tmpl(opcall, 8));
        if (mode_ == 9) return encode(tmpl(opcall, 9));
        return;
    }
    if (op == kPush || op == kPop) {
        const unsigned base = op == kPush ? 0 : 2;
        if (mode_ == 13) return encode(tmpl(oppushpop, op == kPush ? 4 : 5));
        return encode(tmpl(oppushpop, mode_ == 0 ? base : base + 1));
    }
    if (op == kBr) {
        if (mode_ == 1) return encode(tmpl(opcall, 4));
        if (mode_ == 0) return encode(tmpl(opcall, 3));
        return encode(tmpl(opbr, 0));
    }
    // The branch templates are stored in operation order from 70, so operation 83 takes slot 13.
    if ((op >= 71 && op <= 74) || op == kBh || op == kBnh) return encode(tmpl(opbr, op - 70));
    if (op == kDbnz) return encode(tmpl(opdbnz, mode_ == 4 ? 0 : 1));
    if (op >= 100 && op <= 108) return encode(opgroup3(op, mode_));
    if (op == 140 || (op >= 142 && op <= 144) || (op >= 152 && op <= 154) ||
        (op >= 156 && op <= 158) || (op >= 163 && op <= 166))
        return encode(tmpl(opetc, op - 140));
    if (op == kCallf) return encode(tmpl(opcall, 7));
    if (op == kCallt) return encode(tmpl(opcall, 6));
    // Table data rather than an instruction: the low byte of the first operand is the whole
    // output.
    if (op == kSwitchData) {
        opcode_[0] = lo8(op1_);
        oplen_ = 1;
        return;
    }
    if (op == kRelease) return release();
    if (op == kRtCall) return runtime_call();
    // Numbers from 201 up pass silently with no bytes, while unassigned numbers below that fall
    // through to the error.
    if (op >= 201) return;
    char line[64];
    std::snprintf(line, sizeof line, "Unknown operation code %d.\n", op_);
    env_.print(line);
    fail(__LINE__, "");
}

// The low three bits of an instruction's byte-register field. A pair or any other code
// here means the generator chose a form its operands do not fit: stop rather than encode
// another instruction.
std::uint8_t Encoder::byte_reg(std::uint32_t code) {
    if (code >= 16 && code <= 23) return std::uint8_t(code - 16);
    char line[64];
    std::snprintf(line, sizeof line, "illegal byte register %u opc = %d\n", unsigned(code), op_);
    env_.print(line);
    fail(__LINE__, "");
    oplen_ = 0;
    return 0;
}

// Fills templates whose operands are registers or plain numbers, so no case requests a relocation
// itself. The template's kind says which operand goes into which byte, and register fields are
// ORed into bits the template leaves clear.
void Encoder::gen1(const Template& t) {
    start(t);
    switch (t.kind) {
    case 0:
        // When the second operand is register 17, bit 3 is cleared to select the other operand
        // order. A template byte of 0x08 then ends as 0x01 instead of 0x09.
        if (op2_ == kRegA) opcode_[1] &= std::uint8_t(~0x08);
        opcode_[1] |= byte_reg(op2_);
        break;
    case 2:
        opcode_[0] |= byte_reg(op1_);
        opcode_[1] = lo8(op2_);
        break;
    case 3:
        opcode_[0] |= rpcode(op2_);
        break;
    case 31: // the value in op3, a function whose address it is in op2
        // This runs on every pass, whatever emit_ is, and has to come before op2_ is overwritten
        // with the value that the shared code below encodes.
        if (op2_ != 0) env_.new_label(6, op2_);
        op2_ = op3_;
        [[fallthrough]];
    case 4:
        // Adding or subtracting zero changes no operand, so the instruction is dropped by giving
        // it no length.
        if (addw_or_subw(op_) && op2_ == 0) {
            oplen_ = 0;
            break;
        }
        opcode_[0] |= rpcode(op1_);
        opcode_[1] = lo8(op2_);
        opcode_[2] = hi8(op2_);
        break;
    case 6:
        break;
    case 9:
        opcode_[1] |= std::uint8_t(op2_ << 4);
        break;
    case 10:
    case 12:
    case 16:
        opcode_[0] |= rpcode(op1_);
        break;
    case 11:
        push_list();
        break;
    case 13:
    case 18:
        opcode_[0] |= byte_reg(op1_);
        break;
    case 14:
        if (add_or_sub(op_) && op2_ == 0) {
            oplen_ = 0;
            break;
        }
        opcode_[1] = lo8(op2_);
        break;
    case 15:
        opcode_[1] |= std::uint8_t((op2_ & 7) << 4);
        break;
    case 17:
        opcode_[0] |= byte_reg(op2_);
        break;
    case 19:
        opcode_[1] |= byte_reg(op1_);
        break;
    case 20:
        pop_list();
        break;
    case 21:
    case 24:
        opcode_[1] = lo8(op2_);
        opcode_[2] = hi8(op2_);
        break;
    case 22:
    case 25:
    case 28:
    case 30:
        opcode_[1] = lo8(op2_);
        break;
    case 23:
        opcode_[1] = lo8(op1_);
        opcode_[2] = lo8(op2_);
        break;
    case 26:
        opcode_[1] = lo8(op1_);
        opcode_[2] = lo8(op2_);
        opcode_[3] = hi8(op2_);
        break;
    case 27: { // register bank n: bits 3 and 5 of the second byte; the generator names
               // bank 3 by 40 as well
        const std::uint32_t bank = op1_ == 40 ? 3 : op1_;
        opcode_[1] |= std::uint8_t((bank & 1) << 3 | (bank & 2) << 4);
        break;
    }
    case 29:
        opcode_[1] = lo8(op1_);
        opcode_[2] = hi8(op1_);
        if (op2_ != 0) env_.new_label(6, op2_);
        break;
    case 32:
        opcode_[2] = lo8(op2_);
        opcode_[3] = hi8(op2_);
        break;
    default: {
        char line[64];
        std::snprintf(line, sizeof line, "gen1: internal table error %d\n", t.kind);
        env_.print(line);
        fail(__LINE__, "");
    }
    }
}

// Encodes a byte operation through a pointer register. op1_ is the addressing form and op2_ the
// displacement; the opcode comes from constants or the mem_bytes row for op_, and the template is
// used only for the error message.
void Encoder::gen2(const Template& t) {
    const bool store = mode_ == 9;
    if (store && op_ != kMov) return gener();
    std::uint32_t form = op1_;
    // A zero displacement needs no displacement byte, so forms 16 and 31 become their plain [HL]
    // counterparts and save one byte.
    if (op2_ == 0 && form == 16) form = 5;
    if (op2_ == 0 && form == 31) form = 28;
    const MemBytes& m = mem_bytes(op_);
    std::memset(opcode_, 0, sizeof opcode_);
    switch (form) {
    case 4: // [DE]
        if (store) {
            opcode_[0] = 0x95;
        } else if (op_ == kMov || op_ == kXch) {
            opcode_[0] = op_ == kMov ? 0x85 : 0x05;
        } else {
            return gener();
        }
        oplen_ = 1;
        return;
    case 5:
    case 28:
    case 32: // [HL]
        opcode_[0] = store ? 0x97 : m.hl;
        oplen_ = 1;
        return;
    case 16:
    case 31: // [HL+byte]
        opcode_[0] = store ? 0xBE : m.hl_byte;
        opcode_[1] = lo8(op2_);
        oplen_ = 2;
        return;
    case 11:
    case 29: // [HL+B]
    case 27:
    case 30: { // [HL+C]
        const bool with_b = form == 11 || form == 29;
        if (store || op_ == kMov) {
            opcode_[0] = store ? (with_b ? 0xBB : 0xBA) : (with_b ? 0xAB : 0xAA);
            oplen_ = 1;
        } else {
            // Operations other than a move take a two-byte form here, where the lowest bit of the
            // second byte chooses B over C.
            opcode_[0] = 0x31;
            opcode_[1] = std::uint8_t(m.hl_c | (with_b ? 1 : 0));
            oplen_ = 2;
        }
        return;
    }
    default: {
        char line[64];
        std::snprintf(line, sizeof line, "gen2: internal table error %d\n", t.kind);
        env_.print(line);
        fail(__LINE__, "");
    }
    }
}

// Rewrites a symbol in the stack frame as an [HL] or [HL+byte] operand and passes it to gen2. With
// localtop 2, paramtop 4 and op3_ 3, a symbol of storage class 4 gets offset 9, so a MOV store
// becomes 0xBE 0x09.
void Encoder::gen4(const Template&) {
    // The symbol has to be read before op2_ is reused for the offset.
    const SymbolView s = env_.symbol(op2_);
    std::uint32_t offset = op3_ + walk_.localtop;
    if ((s.storage & 0x0F) == 4) offset += walk_.paramtop;
    op1_ = offset != 0 ? 16 : 5;
    op2_ = offset;
    mode_ = mode_ == 10 ? 8 : 9;
    // The mode has just changed, so the template is looked up again, and it must be one that gen2
    // handles.
    const Template& t = opgroup1(op_, mode_);
    if (t.gen != Gen::G2) return gener();
    gen2(t);
}

void Encoder::gen8(const Template& t) {
    start(t);
    if (emit_) env_.gen_reloc(7, 1, op1_, 0, kRelAddr16);
}

// Requests a word relocation to a label, named by a symbol's value or directly by op3_. The low 15
// bits are the label number. A label in section 0 is resolved here to a section index and offset;
// others are passed on by node.
void Encoder::label_ref(int position, bool by_symbol) {
    if (!emit_) return;
    if (by_symbol && op2_ != 0) {
        // A constant label named through the symbol's value: the constant-label action
        // resolves the label's node to that label's own symbol index.
        const LabelView l = env_.label(env_.symbol(op2_).value & 0x7FFF);
        env_.gen_reloc(3, position, l.node, 0, kRelWord);
        return;
    }
    const LabelView l = env_.label(op3_ & 0x7FFF);
    if (l.section == 0)
        env_.gen_reloc(2, position, walk_.sx_code + walk_.seg_index(),
                       std::uint32_t(l.offset) + walk_.ftopadrs, kRelWord);
    else
        env_.gen_reloc(3, position, l.node, 0, kRelWord);
}

void Encoder::gen_callsym() {
    const SymbolView s = env_.symbol(op1_);
    const unsigned cls = s.storage & 0x0F;
    // Only symbols of storage class 2 or 3 are looked up by name among the library functions; a
    // negative index means the call refers to the symbol itself.
    int found = -1;
    if (cls == 2 || cls == 3) found = std_lib_index(s.name);
    if (found < 0) {
        if (emit_) env_.gen_reloc(0, 1, op1_, op2_, kRelAddr16);
    } else if (emit_) {
        // The top bit sets a library index apart from the plain routine numbers that runtime_call
        // passes with the same action: index 5 goes out as 0x8005.
        env_.gen_reloc(4, 1, std::uint32_t(found) | 0x8000, 0, kRelAddr16);
    }
}

// Fills templates whose operands may refer to symbols, labels, short addresses or the stack frame.
// Known bytes are written to opcode_, and fields that depend on a symbol are left to a relocation
// at the given byte position. Lengths are settled without regard to emit_, so both kinds of pass
// agree.
void Encoder::gen3(const Template& t) {
    start(t);
    const bool e = emit_ != 0;
    auto sym_ref = [&](int pos, std::uint32_t s, std::uint32_t o, std::uint16_t type) {
        if (e) env_.gen_reloc(0, pos, s, o, type);
    };
    auto saddr_ref = [&](int pos, std::uint32_t s, std::uint32_t o, std::uint16_t type) {
        if (e) gen_saddrref(pos, s, o, type);
    };
    auto frame = [&](std::uint32_t v) { return v + walk_.localtop; };
    // A frame offset: parameters (a positive offset) lie past the saved registers.
    auto frame_offset = [&](std::uint32_t v) {
        // The sign is tested on the value before the frame adjustment. With localtop 2 and
        // paramtop 4, an offset of 3 becomes 9, while -2 wraps round to exactly 0 and gets no
        // parameter adjustment.
        return frame(v) + (std::int32_t(v) > 0 ? walk_.paramtop : 0);
    };
    // Adding or subtracting nothing is no instruction at all.
    auto no_bytes_for = [&](std::uint32_t v) {
        // A true result makes the caller leave before it requests a relocation for an instruction
        // that has no bytes.
        if (addw_or_subw(op_) && v == 0) oplen_ = 0;
        return oplen_ == 0;
    };
    switch (t.kind) {
    case 0:
        // The test comes before the relocation so that a dropped instruction leaves none behind.
        if (add_or_sub(op_) && op3_ == 0) {
            oplen_ = 0;
            break;
        }
        opcode_[2] = lo8(op3_);
        saddr_ref(1, op1_, op2_, kRelSaddr);
        break;
    case 1:
        opcode_[1] = lo8(op2_);
        opcode_[2] = lo8(op3_);
        // Low bytes under 0x20 can also be reached by the short direct form, so the move switches
        // to that opcode.
        if (op_ == kMov && lo8(op2_) < 0x20) opcode_[0] = 0x11;
        break;
    case 2:
        saddr_ref(1, op2_, op3_, kRelSaddr);
        break;
    case 3:
        if (lo8(op3_) < 0x20) {
            if (op_ == kMov)
                opcode_[0] -= 4;
            else if (op_ == kXch)
                opcode_[0] -= 0x10;
            opcode_[1] = lo8(op3_);
        } else if (op_ == kMov || op_ == kXch) {
            opcode_[1] = lo8(op3_);
        } else {
            // Operations 12 to 19 go through a full 16-bit address here, with 0xFF as its high
            // byte. Moves and exchanges, 10 and 11, were taken by the branch above, so the index
            // stays within the eight entries. Operation 14 at low byte 0x40 gives 0x18 0x40 0xFF.
            static constexpr std::uint8_t kAbs[] = {0x08, 0x28, 0x18, 0x38, 0x58, 0x68, 0x78, 0x48};
            opcode_[0] = kAbs[op_ - kAdd];
            opcode_[1] = lo8(op3_);
            opcode_[2] = 0xFF;
            oplen_ = 3;
        }
        break;
    case 4:
        opcode_[0] |= byte_reg(op1_);
        sym_ref(1, op2_, 0, kRelBanknum);
        break;
    case 5:
        saddr_ref(1, op1_, op2_, kRelSaddr);
        sym_ref(2, op3_, 0, kRelBanknum);
        break;
    case 6:
        sym_ref(1, op2_, op3_, kRelData16);
        break;
    case 10:
        if (addw_or_subw(op_) && op3_ == 0) {
            oplen_ = 0;
            break;
        }
        opcode_[2] = lo8(op3_);
        opcode_[3] = hi8(op3_);
        saddr_ref(1, op1_, op2_, kRelSaddrp);
        break;
    case 11:
        if (lo8(op2_) < 0x20) opcode_[0] = 0xEE;
        opcode_[1] = lo8(op2_);
        opcode_[2] = lo8(op3_);
        opcode_[3] = hi8(op3_);
        break;
    case 12:
        saddr_ref(1, op2_, op3_, kRelSaddrp);
        break;
    case 13:
        // As in the byte forms, an address whose low byte is under 0x20 uses the short direct
        // opcode, which is 0x20 lower.
        if (lo8(op3_) < 0x20) opcode_[0] -= 0x20;
        opcode_[1] = lo8(op3_);
        break;
    case 14:
        opcode_[0] |= rpcode(op1_);
        opcode_[2] = lo8(op3_);
        sym_ref(1, op2_, 0, kRelBanknum);
        break;
    case 15:
        // op3_ carries two things: its high byte is the last instruction byte, and its low byte is
        // the offset of the short address.
        opcode_[3] = hi8(op3_);
        saddr_ref(1, op1_, op3_ & 0xFF, kRelSaddrp);
        sym_ref(2, op2_, 0, kRelBanknum);
        break;
    case 16:
        opcode_[1] |= rpcode(op1_);
        sym_ref(1, op2_, op3_, kRelMovwAddr16);
        break;
    case 17: {
        opcode_[0] |= rpcode(op1_);
        if (!e) break;
        // With no symbol, op3_ may mark the end of a block; it is then turned into a base and
        // offset by work_address instead of being used as a number.
        if (op2_ == 0 && is_block_end(op3_)) {
            const WorkAddress a = work_address(op3_);
            env_.gen_reloc(10, 1, a.code, a.offset, kRelWord);
            break;
        }
        if (walk_.model == 2 && op2_ != 0) {
            const SymbolView s = env_.symbol(op2_);
            if ((s.storage & 0x30) == 0x30) {
                // The reference is split into the symbol's own value and the distance from it:
                // op3_ 0x104 against a value of 0x100 gives an offset of 4.
                env_.gen_reloc(10, 1, s.value, op3_ - s.value, kRelWord, true);
                break;
            }
        }
        env_.gen_reloc(0, 1, op2_, op3_, kRelWord);
        break;
    }
    case 18:
        sym_ref(2, op2_, op3_, kRelWord);
        break;
    case 20:
        // op3_ packs two offsets. 0x2405 means 0x24 for the short address and 5 for the symbol
        // whose address is stored.
        saddr_ref(1, op1_, (op3_ >> 8) & 0xFF, kRelSaddrp);
        sym_ref(2, op2_, op3_ & 0xFF, kRelWord);
        break;
    case 21: {
        const std::uint32_t s = (op3_ >> 8) & 0xFF;
        if (s < 0x20) opcode_[0] = 0xEE;
        opcode_[1] = std::uint8_t(s);
        sym_ref(2, op2_, op3_ & 0xFF, kRelWord);
        break;
    }
    case 22:
        if (op2_ != 0) env_.new_label(6, op2_);
        opcode_[2] = lo8(op3_);
        opcode_[3] = hi8(op3_);
        // The upper half of op3_ is the short-address offset and the lower half is the immediate
        // word.
        saddr_ref(1, op1_, op3_ >> 16, kRelSaddrp);
        break;
    case 23: {
        if (op2_ != 0) env_.new_label(6, op2_);
        const std::uint32_t s = (op3_ >> 16) & 0xFF;
        if (s < 0x20) opcode_[0] = 0xEE;
        opcode_[1] = std::uint8_t(s);
        opcode_[2] = lo8(op3_);
        opcode_[3] = hi8(op3_);
        break;
    }
    case 30:
        if (e) gen_bitref(1, op1_, bit_byte(op2_), bit_number(op2_));
        break;
    case 31: {
        const std::uint32_t at = bit_byte(op2_);
        // Saved before the bit number is ORed in, because the comparison below is against the
        // template's own byte.
        const std::uint8_t second = opcode_[1];
        opcode_[1] |= std::uint8_t(bit_number(op2_) << 4);
        opcode_[2] = lo8(at);
        if (short_sfr(at)) {
            if (second == 0x0A || second == 0x0B) {
                // These two operations have a two-byte short form: the second byte moves to the
                // front and the prefix is dropped. Bit 3 with 0x0A at low address 0x05 gives 0x3A
                // 0x05.
                opcode_[0] = opcode_[1];
                opcode_[1] = lo8(at);
                opcode_[2] = 0;
                oplen_ = 2;
            } else {
                // The other operations keep their three bytes, and the short form differs only by
                // 8 in the second byte.
                opcode_[1] -= 8;
            }
        }
        break;
    }
    case 32:
        if (e) gen_bitref(0, op1_, bit_byte(op2_), bit_number(op2_));
        break;
    case 50:
        saddr_ref(1, op1_, op2_, kRelSaddr);
        break;
    case 60:
        if (op_ == kCall)
            gen_callsym();
        else
            sym_ref(1, op1_, op2_, kRelAddr16);
        start(t);
        break;
    case 61: {
        std::uint32_t v = frame(op2_);
        // Storage class 4 decides the parameter adjustment here, since the symbol is known, rather
        // than the sign of the offset.
        if ((env_.symbol(op3_).storage & 0x0F) == 4) v += walk_.paramtop;
        if (addw_or_subw(op_) && v == 0) {
            oplen_ = 0;
        } else if (op_ == kAddw && v == 1) {
            // Adding 1 has a one-byte instruction, which replaces the three-byte addition.
            opcode_[0] = 0x80;
            opcode_[1] = 0;
            oplen_ = 1;
        } else {
            opcode_[0] |= rpcode(op1_);
            opcode_[1] = lo8(v);
            opcode_[2] = hi8(v);
        }
        break;
    }
    case 62:
        opcode_[0] |= rpcode(op1_);
        label_ref(1, true);
        break;
    case 63: {
        const std::uint32_t v = frame_offset(op2_);
        if (no_bytes_for(v)) break;
        opcode_[2] = lo8(v);
        opcode_[3] = hi8(v);
        saddr_ref(1, op1_, 0, kRelSaddrp);
        break;
    }
    case 64:
        saddr_ref(1, op1_, op2_, kRelSaddrp);
        label_ref(2, false);
        break;
    case 65: {
        const std::uint32_t v = frame_offset(op3_);
        if (no_bytes_for(v)) break;
        opcode_[1] = lo8(op2_);
        opcode_[2] = lo8(v);
        opcode_[3] = hi8(v);
        if (lo8(op2_) < 0x20) opcode_[0] = 0xEE;
        break;
    }
    case 66: {
        const std::uint32_t v = env_.symbol(op1_).value;
        // The destination address is the symbol's value itself, so its byte is written directly
        // and only the label needs a relocation.
        opcode_[1] = lo8(v);
        if (lo8(v) < 0x20) opcode_[0] = 0xEE;
        label_ref(2, true);
        break;
    }
    case 67:
        saddr_ref(1, 0, op1_ & 0xFFFF, kRelSaddrp);
        if (op2_ != 0)
            label_ref(2, true);
        else if (e)
            env_.gen_reloc(3, 2, env_.label(op3_ & 0x7FFF).node, 0, kRelWord);
        break;
    case 68:
        // This address and the 11-bit one below are part of the opcode bits, hence the relocation
        // at position 0.
        if (e) env_.gen_reloc(5, 0, op1_, 0, kRelAddr5);
        break;
    case 69:
        if (e) env_.gen_reloc(6, 0, op1_, 0, kRelAddr11);
        break;
    case 70:
        saddr_ref(1, 0, op1_ & 0xFFFF, kRelSaddrp);
        sym_ref(2, op2_, op3_, kRelWord);
        break;
    case 71:
    case 72:
    case 73:
    case 74:
        // Kinds 71 and 72 load a register and so need its number; 71 and 73 take the low half of
        // the address, 72 and 74 the high half.
        if (t.kind <= 72) opcode_[0] |= byte_reg(op1_);
        sym_ref(1, op2_, op3_, (t.kind == 71 || t.kind == 73) ? kRelLow : kRelHigh);
        // A second request at the same position follows the symbol's and completes the pair; the
        // two have to stay together in this order.
        if (e) env_.gen_reloc(8, 1, 0, 0, kRelByte);
        break;
    default: {
        char line[64];
        std::snprintf(line, sizeof line, "gen3: internal table error %d\n", t.kind);
        env_.print(line);
        fail(__LINE__, "");
    }
    }
}

// Requests the relocation for a short direct address. Symbols with a fixed place are reduced to a
// plain number under symbol 0; the rest stay symbol plus offset.
void Encoder::gen_saddrref(int position, std::uint32_t s, std::uint32_t o, std::uint16_t type) {
    if (s == 0) {
        env_.gen_reloc(0, position, 0, o, type);
        return;
    }
    const SymbolView sym = env_.symbol(s);
    const unsigned cls = sym.storage & 0x0F;
    auto in = [](std::uint32_t v, std::uint32_t lo, std::uint32_t hi) {
        return v >= lo && v <= hi;
    };
    if (sym.storage & 0x10) {
        // In model 2 with rv_split set, a nonzero offset that leaves the symbol's own range, 80 to
        // 87 or 32 to 47, keeps the symbol and uses action 11. A value of 82 with offset 40 does
        // so; with offset 84 it goes on as plain address 84.
        if (walk_.model == 2 && walk_.rv_split != 0 && o != 0 &&
            ((in(sym.value, 80, 87) && !in(o, 80, 87)) ||
             (in(sym.value, 32, 47) && !in(o, 32, 47)))) {
            env_.gen_reloc(11, position, s, o, type, true);
            return;
        }
        // For these symbols a nonzero offset is already the complete address and replaces the
        // value; it is not added to it.
        env_.gen_reloc(0, position, 0, o != 0 ? o : sym.value, type);
        return;
    }
    if (cls == 2 || cls == 4) {
        env_.gen_reloc(0, position, 0, o != 0 ? o : sym.value, type);
        return;
    }
    env_.gen_reloc(0, position, s, o, type);
}

void Encoder::gen_bitref(int position, std::uint32_t s, std::uint32_t byte_offset, unsigned bit) {
    // For type kind 14 the relocation supplies the bit as well: the opcode byte is passed as its
    // offset and no bit number is ORed in. Otherwise the bit goes into bits 4 to 6 and the address
    // into the next byte.
    if (s != 0 && env_.symbol(s).type_kind == 14) {
        gen_saddrref(position, s, opcode_[position], kRelSaddrBit);
        return;
    }
    opcode_[position] |= std::uint8_t(bit << 4);
    gen_saddrref(position + 1, s, byte_offset, kRelSaddr);
}

// Sends out an instruction that others of the same operation will follow. Without emit_ it only
// advances the address by the length, so oplen_ has to be final before the call.
void Encoder::lead() {
    if (emit_)
        env_.put_raw(bytes());
    else
        walk_.ladrs += std::uint32_t(oplen_);
}

// Saves up to two words, each by a load and a push (0xB1). For op1_ 0xC0 the order is load 44,
// push, load 46, push. The last push is not sent but left in opcode_ as the operation's result.
void Encoder::push_list() {
    std::uint32_t mask = op1_ >> 6;
    const std::uint32_t keep2 = op2_;
    for (int i = 0; i < 2 && (mask & 1); ++i) {
        if (i == 1) {
            opcode_[0] = 0xB1;
            oplen_ = 1;
            lead();
        }
        mode_ = 4;
        op2_ = 0;
        op3_ = kPseudoKreg12 + 2 * std::uint32_t(i);
        gen3(tmpl(opmovw, 4));
        lead();
        std::memset(opcode_, 0, sizeof opcode_);
        opcode_[0] = 0xB1;
        oplen_ = 1;
        mask >>= 1;
    }
    op2_ = keep2;
}

// Undoes push_list in reverse: bit 7 stands for address 46 and bit 6 for 44. For 0xC0 the order is
// pop (0xB0), store 46, pop, store 44, with the last store left in opcode_.
void Encoder::pop_list() {
    std::uint32_t bits = op1_;
    bool first = true;
    for (int i = 1; i >= 0; --i, bits <<= 1) {
        if (!(bits & 0x80)) continue;
        // The store prepared in the previous round is still waiting and must go out before opcode_
        // is cleared.
        if (!first) lead();
        first = false;
        std::memset(opcode_, 0, sizeof opcode_);
        opcode_[0] = 0xB0;
        oplen_ = 1;
        lead();
        mode_ = 9;
        op2_ = 0;
        op3_ = kPseudoKreg12 + 2 * std::uint32_t(i);
        gen3(tmpl(opmovw, 9));
    }
}

// Frees op1_ bytes of stack. A size of 4 gives two 0xB0 pops, and zero gives no bytes. A size of
// 10 takes five pops, still shorter than the six-byte sequence; code option bit 0 lowers that
// limit to 8.
void Encoder::release() {
    const std::uint32_t n = op1_;
    // An odd size cannot be popped away word by word: it takes the SP arithmetic too.
    if (n > 10 || ((walk_.code_option & 0x01) && n > 8) || (n & 1)) {
        const std::uint8_t seq[] = {0xC6, 0xCA, lo8(n), hi8(n), 0x99, 0x1C};
        std::memcpy(opcode_, seq, sizeof seq);
        oplen_ = sizeof seq;
        return;
    }
    for (std::uint32_t i = 0; i < n / 2; ++i)
        opcode_[i] = 0xB0;
    oplen_ = int(n / 2);
}

// Routines 121 and 122, and any in mode 1, are called by a one-byte instruction whose address lies
// inside the opcode. The rest take three bytes with a 16-bit address. The length is set before
// emit_ is looked at, so sizing sees the same choice.
void Encoder::runtime_call() {
    if (op1_ == 121 || op1_ == 122 || mode_ == 1) {
        opcode_[0] = 0xC1;
        oplen_ = 1;
        if (emit_) env_.gen_reloc(9, 0, op1_, 0, kRelAddr5);
        return;
    }
    opcode_[0] = 0x9A;
    oplen_ = 3;
    if (emit_) env_.gen_reloc(4, 1, op1_, 0, kRelAddr16);
}

} // namespace q3v::lo
