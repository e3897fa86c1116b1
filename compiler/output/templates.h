// The encoder's templates: per operation a table indexed by the record's mode, each slot
// giving the fixed opcode bytes, the length and the routine that fills in the operands.
#pragma once

#include <cstdint>

namespace q3v::lo {

// Generator routine of a template; Er marks an empty slot.
enum class Gen : std::uint8_t { Er, G0, G1, G2, G3, G4, G5, G7, G8 };

struct Template {
    std::uint8_t b0 = 0;   // first opcode byte
    std::uint8_t b1 = 0;   // second byte
    std::uint8_t kind = 0; // operand kind of the generator
    std::uint8_t inv = 0;  // relative branches: index in opbr of the inverse condition
    std::uint8_t len = 0;  // length of the instruction as the template encodes it
    Gen gen = Gen::Er;
};

// The template tables by name, in the order of the byte, word and bit groups (so that
// opcode - 10, opcode - 1 and opcode - 100 index them), then the others.
enum Table : std::uint8_t {
    opmov,
    opxch,
    opadd,
    opaddc,
    opsub,
    opsubc,
    opand,
    opor,
    opxor,
    opcmp,
    opmovw,
    opxchw,
    opaddw,
    opsubw,
    opcmpw,
    opmov1,
    opand1,
    opor1,
    opxor1,
    opset1,
    opclr1,
    opnot1,
    opbt,
    opbf,
    opshift,
    opincdec,
    opmuldiv,
    oppushpop,
    opcall,
    opbr,
    opdbnz,
    opetc,
    kTableCount
};

inline constexpr int kSlots = 48; // above every table's length

// The slot of a table; an empty template (Gen::Er) for a slot that holds none.
const Template& tmpl(Table table, unsigned slot);
inline const Template& opgroup1(unsigned op, unsigned mode) {
    return tmpl(Table(opmov + op - 10), mode);
}
inline const Template& opgroup2(unsigned op, unsigned mode) {
    return tmpl(Table(opmovw + op - 1), mode);
}
inline const Template& opgroup3(unsigned op, unsigned mode) {
    return tmpl(Table(opmov1 + op - 100), mode);
}

// The bytes that the memory forms of the byte operations use (opcode 10-19); 0 where the
// operation has no such form.
struct MemBytes {
    std::uint8_t hl, hl_byte, hl_c;
};
const MemBytes& mem_bytes(unsigned op);

} // namespace q3v::lo
