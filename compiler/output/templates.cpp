/*
 * Holds the instruction templates as compact rows and turns them, at compile time, into one grid
 * that is read by table and slot. The byte, word and bit groups are written one row per mode with
 * a column per operation, and spread transposes them so that each operation owns a table; the
 * remaining tables are listed slot by slot. At run time tmpl only indexes the finished grid, and
 * mem_bytes serves a small separate array of opcode bytes for the memory forms. The layout depends
 * on the order of the Table enumerators matching the column order of the rows.
 */
#include "compiler/output/templates.h"

#include <array>

namespace q3v::lo {
namespace {

// The empty slot: gen is Er and the length is 0. It fills columns whose operation lacks the mode,
// and tmpl hands out a reference to it for requests outside the grid.
constexpr Template E{};
// g(b0, len, generator, kind): one opcode byte; g2 adds a second opcode byte.
constexpr Template g(std::uint8_t b0, std::uint8_t len, Gen gen, std::uint8_t kind = 0) {
    // The second byte stays 0 here even when len is above 1; the other bytes are left to the
    // generator.
    return Template{b0, 0, kind, 0, len, gen};
}
constexpr Template g2(std::uint8_t b0, std::uint8_t b1, std::uint8_t len, Gen gen,
                      std::uint8_t kind = 0) {
    // A second byte of 0 is legal, as in g2(0x61, 0x00, 2, G1, 19), and is stored just as g would
    // store it. A zero b1 therefore does not show that an instruction has a single opcode byte.
    return Template{b0, b1, kind, 0, len, gen};
}
// Fixed bytes.
constexpr Template f(std::uint8_t b0, std::uint8_t len = 1) {
    // No operand kind is needed, since G0 goes with templates whose bytes are complete as they
    // stand.
    return Template{b0, 0, 0, 0, len, Gen::G0};
}
constexpr Template f2(std::uint8_t b0, std::uint8_t b1) {
    return Template{b0, b1, 0, 0, 2, Gen::G0};
}
// inv is a slot number in opbr, not an opcode. The slots must point at each other: slot 1 (0x8D)
// names 2 and slot 2 (0x9D) names 1, likewise 3 with 4 and 13 with 14, while slot 0 names itself.
constexpr Template br(std::uint8_t b0, std::uint8_t inv) {
    return Template{b0, 0, 0, inv, 2, Gen::G5};
}
// The opcode bytes and the length are 0 in these three, so neither can be taken from the slot. The
// generator is set, which keeps them distinct from E; MEM and STO differ only in kind.
constexpr Template MEM = g(0, 0, Gen::G2, 0);
constexpr Template STO = g(0, 0, Gen::G2, 1);
constexpr Template LOC = g(0, 0, Gen::G4);
// Short names for the table rows only.
constexpr Gen G1 = Gen::G1, G3 = Gen::G3, G7 = Gen::G7;

// Byte operations by mode: mov, xch, add, addc, sub, subc, and, or, xor, cmp.
struct ByteRow {
    // The slot this row fills in each of its ten tables. It must be below kSlots, or the constant
    // evaluation of the grid fails to compile.
    std::uint8_t mode;
    // The column number is the operation's offset from opmov, so an operation without the mode
    // needs an E to keep later columns in place.
    Template t[10];
};
// Modes 1 and 7 have no row and stay empty in all ten tables. For example, the third column of
// mode 2 becomes grid[opadd][2], which opgroup1(12, 2) finds as 0x0D, two bytes, kind 14. The
// opcode alone does not tell modes apart: add has 0x0E in both 5 and 6, and only kind, 2 or 3,
// differs.
constexpr ByteRow kByte[] = {
    {0,
     {g(0x60, 1, G1, 17), g(0x30, 1, G1, 17), g2(0x61, 0x08, 2, G1, 0), g2(0x61, 0x28, 2, G1, 0),
      g2(0x61, 0x18, 2, G1, 0), g2(0x61, 0x38, 2, G1, 0), g2(0x61, 0x58, 2, G1, 0),
      g2(0x61, 0x68, 2, G1, 0), g2(0x61, 0x78, 2, G1, 0), g2(0x61, 0x48, 2, G1, 0)}},
    {2,
     {g(0xA0, 2, G1, 2), E, g(0x0D, 2, G1, 14), g(0x2D, 2, G1, 14), g(0x1D, 2, G1, 14),
      g(0x3D, 2, G1, 14), g(0x5D, 2, G1, 14), g(0x6D, 2, G1, 14), g(0x7D, 2, G1, 14),
      g(0x4D, 2, G1, 14)}},
    {3,
     {g(0x11, 3, G3, 0), E, g(0x88, 3, G3, 0), g(0xA8, 3, G3, 0), g(0x98, 3, G3, 0),
      g(0xB8, 3, G3, 0), g(0xD8, 3, G3, 0), g(0xE8, 3, G3, 0), g(0xF8, 3, G3, 0),
      g(0xC8, 3, G3, 0)}},
    {4,
     {g(0x13, 3, G3, 1), E, g(0x88, 3, G3, 1), g(0xA8, 3, G3, 1), g(0x98, 3, G3, 1),
      g(0xB8, 3, G3, 1), g(0xD8, 3, G3, 1), g(0xE8, 3, G3, 1), g(0xF8, 3, G3, 1),
      g(0xC8, 3, G3, 1)}},
    {5,
     {g(0xF0, 2, G3, 2), g(0x83, 2, G3, 2), g(0x0E, 2, G3, 2), g(0x2E, 2, G3, 2), g(0x1E, 2, G3, 2),
      g(0x3E, 2, G3, 2), g(0x5E, 2, G3, 2), g(0x6E, 2, G3, 2), g(0x7E, 2, G3, 2),
      g(0x4E, 2, G3, 2)}},
    {6,
     {g(0xF4, 2, G3, 3), g(0x93, 2, G3, 3), g(0x0E, 2, G3, 3), g(0x2E, 2, G3, 3), g(0x1E, 2, G3, 3),
      g(0x3E, 2, G3, 3), g(0x5E, 2, G3, 3), g(0x6E, 2, G3, 3), g(0x7E, 2, G3, 3),
      g(0x4E, 2, G3, 3)}},
    {8, {MEM, MEM, MEM, MEM, MEM, MEM, MEM, MEM, MEM, MEM}},
    {9, {STO, E, E, E, E, E, E, E, E, E}},
    {10, {LOC, LOC, LOC, LOC, LOC, LOC, LOC, LOC, LOC, LOC}},
    {11, {LOC, E, E, E, E, E, E, E, E, LOC}},
    {12, {g(0xF2, 2, G3, 2), E, E, E, E, E, E, E, E, E}},
    {13, {g(0xF6, 2, G3, 3), E, E, E, E, E, E, E, E, E}},
    {14, {g(0xA0, 2, G3, 4), E, E, E, E, E, E, g(0x6D, 2, G3, 4), E, g(0x4D, 2, G3, 4)}},
    {15, {g(0x11, 3, G3, 5), E, E, E, E, E, E, g(0xE8, 3, G3, 5), E, g(0xC8, 3, G3, 5)}},
    {16,
     {g(0x8E, 3, G3, 6), g(0xCE, 3, G3, 6), g(0x08, 3, G3, 6), g(0x28, 3, G3, 6), g(0x18, 3, G3, 6),
      g(0x38, 3, G3, 6), g(0x58, 3, G3, 6), g(0x68, 3, G3, 6), g(0x78, 3, G3, 6),
      g(0x48, 3, G3, 6)}},
    {17, {g(0x9E, 3, G3, 6), E, E, E, E, E, E, E, E, E}},
    {18,
     {g(0x70, 1, G1, 18), E, g2(0x61, 0x00, 2, G1, 19), g2(0x61, 0x20, 2, G1, 19),
      g2(0x61, 0x10, 2, G1, 19), g2(0x61, 0x30, 2, G1, 19), g2(0x61, 0x50, 2, G1, 19),
      g2(0x61, 0x60, 2, G1, 19), g2(0x61, 0x70, 2, G1, 19), g2(0x61, 0x40, 2, G1, 19)}},
    {19,
     {g(0x8E, 3, G1, 21), g(0xCE, 3, G1, 21), g(0x08, 3, G1, 21), g(0x28, 3, G1, 21),
      g(0x18, 3, G1, 21), g(0x38, 3, G1, 21), g(0x58, 3, G1, 21), g(0x68, 3, G1, 21),
      g(0x78, 3, G1, 21), g(0x48, 3, G1, 21)}},
    {20, {g(0x9E, 3, G1, 21), E, E, E, E, E, E, E, E, E}},
    {21,
     {g(0xF0, 2, G1, 22), g(0x83, 2, G1, 22), g(0x0E, 2, G1, 22), g(0x2E, 2, G1, 22),
      g(0x1E, 2, G1, 22), g(0x3E, 2, G1, 22), g(0x5E, 2, G1, 22), g(0x6E, 2, G1, 22),
      g(0x7E, 2, G1, 22), g(0x4E, 2, G1, 22)}},
    {22, {g(0xF2, 2, G1, 22), E, E, E, E, E, E, E, E, E}},
    {23,
     {g(0x11, 3, G1, 23), E, g(0x88, 3, G1, 23), g(0xA8, 3, G1, 23), g(0x98, 3, G1, 23),
      g(0xB8, 3, G1, 23), g(0xD8, 3, G1, 23), g(0xE8, 3, G1, 23), g(0xF8, 3, G1, 23),
      g(0xC8, 3, G1, 23)}},
    {24,
     {f(0xAB), f2(0x31, 0x8B), f2(0x31, 0x0B), E, f2(0x31, 0x1B), E, f2(0x31, 0x5B), f2(0x31, 0x6B),
      f2(0x31, 0x7B), f2(0x31, 0x4B)}},
    {25,
     {f(0xAA), f2(0x31, 0x8A), f2(0x31, 0x0A), E, f2(0x31, 0x1A), E, f2(0x31, 0x5A), f2(0x31, 0x6A),
      f2(0x31, 0x7A), f2(0x31, 0x4A)}},
    {26, {f(0xBB), E, E, E, E, E, E, E, E, E}},
    {27, {f(0xBA), E, E, E, E, E, E, E, E, E}},
    {28,
     {g(0xA0, 2, G3, 71), E, g(0x0D, 2, G3, 73), g(0x2D, 2, G3, 73), g(0x1D, 2, G3, 73),
      g(0x3D, 2, G3, 73), g(0x5D, 2, G3, 73), g(0x6D, 2, G3, 73), g(0x7D, 2, G3, 73),
      g(0x4D, 2, G3, 73)}},
    {29,
     {g(0xA0, 2, G3, 72), E, g(0x0D, 2, G3, 74), g(0x2D, 2, G3, 74), g(0x1D, 2, G3, 74),
      g(0x3D, 2, G3, 74), g(0x5D, 2, G3, 74), g(0x6D, 2, G3, 74), g(0x7D, 2, G3, 74),
      g(0x4D, 2, G3, 74)}},
    {30, {E, E, g(0x0D, 2, G1, 30), E, g(0x1D, 2, G1, 30), E, E, E, E, E}},
};

// Word operations by mode: movw, xchw, addw, subw, cmpw.
struct WordRow {
    std::uint8_t mode;
    // Columns count from opmovw. Entries left off the end of a row are default templates, equal to
    // E; only gaps before a used column must be written out.
    Template t[5];
};
// In mode 1 the E holds the place of xchw, so that 0xCA lands in opaddw. A row with a single
// entry, such as mode 4, defines movw alone: opgroup2(1, 4) gives 0x89 with length 2, and the
// other four tables are empty there.
constexpr WordRow kWord[] = {
    {1, {g(0x10, 3, G1, 4), E, g(0xCA, 3, G1, 4), g(0xDA, 3, G1, 4), g(0xEA, 3, G1, 4)}},
    {2, {g(0xEE, 4, G3, 10)}},
    {3, {g(0xFE, 4, G3, 11)}},
    {4, {g(0x89, 2, G3, 12)}},
    {5, {g(0xA9, 2, G3, 13)}},
    {9, {g(0x99, 2, G3, 12)}},
    {10, {g(0xB9, 2, G3, 13)}},
    {11, {g(0x02, 3, G3, 16)}},
    {12, {g(0x03, 3, G3, 16)}},
    {13, {f2(0x99, 0x1C)}},
    {14, {f2(0x89, 0x1C)}},
    {15, {g2(0xEE, 0x1C, 4, G1, 32)}},
    {16, {g(0x10, 3, G3, 17), E, g(0xCA, 3, G3, 17), g(0xDA, 3, G3, 17), g(0xEA, 3, G3, 17)}},
    {17, {g(0xEE, 4, G3, 20)}},
    {18, {g(0xFE, 4, G3, 21)}},
    {19, {g2(0xEE, 0x1C, 4, G3, 18)}},
    {20, {g(0x10, 3, G3, 14), E, E, E, g(0xEA, 3, G3, 14)}},
    {21, {g(0xEE, 4, G3, 15)}},
    {22, {g(0x10, 3, G3, 61), E, g(0xCA, 3, G3, 61), g(0xDA, 3, G3, 61), g(0xEA, 3, G3, 61)}},
    {23, {g(0x10, 3, G3, 62), E, g(0xCA, 3, G3, 62), g(0xDA, 3, G3, 62), g(0xEA, 3, G3, 62)}},
    {24, {g(0xEE, 4, G3, 63)}},
    {25, {g(0xEE, 4, G3, 64)}},
    {26, {g(0xFE, 4, G3, 65)}},
    {27, {g(0xFE, 4, G3, 66)}},
    {28, {g(0xEE, 4, G3, 67)}},
    {29, {g(0xC0, 1, G1, 3), g(0xE0, 1, G1, 3)}},
    {30, {g(0xD0, 1, G1, 16)}},
    {31, {g(0xEE, 4, G3, 70)}},
    {34, {g(0x02, 3, G1, 24)}},
    {35, {g(0x03, 3, G1, 24)}},
    {36, {g(0x89, 2, G1, 25)}},
    {37, {g(0x99, 2, G1, 25)}},
    {38, {g(0xEE, 4, G1, 26)}},
    {39, {g(0x10, 3, G1, 31), E, g(0xCA, 3, G1, 31), g(0xDA, 3, G1, 31), g(0xEA, 3, G1, 31)}},
    {40, {g(0xEE, 4, G3, 22)}},
    {41, {g(0xFE, 4, G3, 23)}},
};

// Bit operations and bit branches by mode: mov1, and1, or1, xor1, set1, clr1, not1, bt, bf.
struct BitRow {
    std::uint8_t mode;
    // Columns count from opmov1, so bt is column 7 and bf column 8.
    Template t[9];
};
// The two branches can differ in length for one mode: in mode 0 bt takes three bytes with one
// opcode byte, bf four bytes with two. not1 exists in mode 4 only.
constexpr BitRow kBit[] = {
    {0,
     {g2(0x71, 0x04, 3, G3, 30), g2(0x71, 0x05, 3, G3, 30), g2(0x71, 0x06, 3, G3, 30),
      g2(0x71, 0x07, 3, G3, 30), g(0x0A, 2, G3, 32), g(0x0B, 2, G3, 32), E, g(0x8C, 3, G7, 0),
      g2(0x31, 0x03, 4, G7, 1)}},
    {1,
     {g2(0x71, 0x0C, 3, G3, 31), g2(0x71, 0x0D, 3, G3, 31), g2(0x71, 0x0E, 3, G3, 31),
      g2(0x71, 0x0F, 3, G3, 31), g2(0x71, 0x0A, 3, G3, 31), g2(0x71, 0x0B, 3, G3, 31), E,
      g2(0x31, 0x06, 4, G7, 2), g2(0x31, 0x07, 4, G7, 2)}},
    {2,
     {g2(0x61, 0x8C, 2, G1, 9), g2(0x61, 0x8D, 2, G1, 9), g2(0x61, 0x8E, 2, G1, 9),
      g2(0x61, 0x8F, 2, G1, 9), g2(0x61, 0x8A, 2, G1, 9), g2(0x61, 0x8B, 2, G1, 9), E,
      g2(0x31, 0x0E, 3, G7, 3), g2(0x31, 0x0F, 3, G7, 3)}},
    {4, {E, E, E, E, f(0x20), f(0x21), f(0x01), E, E}},
    {9, {g2(0x71, 0x01, 3, G3, 30)}},
    {10, {g2(0x71, 0x09, 3, G3, 31)}},
    {11, {g2(0x61, 0x89, 2, G1, 9)}},
    {13,
     {g2(0x71, 0x84, 2, G1, 15), g2(0x71, 0x85, 2, G1, 15), g2(0x71, 0x86, 2, G1, 15),
      g2(0x71, 0x87, 2, G1, 15), g2(0x71, 0x82, 2, G1, 15), g2(0x71, 0x83, 2, G1, 15), E, E, E}},
    {14,
     {g2(0x71, 0x81, 2, G1, 15), E, E, E, E, E, E, g2(0x31, 0x86, 3, G7, 4),
      g2(0x31, 0x87, 3, G7, 4)}},
    {15, {E, E, E, E, f2(0x6A, 0x1E), f2(0x6B, 0x1E), E, E, E}},
};

// The other tables, slot by slot.
struct Slot {
    Table table;
    // Position within the table, independent of the entry's place in this list; a repeated table
    // and index pair would let the later entry win.
    std::uint8_t index;
    Template t;
};
// Indexes may have gaps, such as opincdec 5 or opcall 1 and 2, and these read back as empty. An
// opcode of 0x00 is a real entry in opetc 2, so test gen, not b0, to see whether a slot is filled.
constexpr Slot kOther[] = {
    {opshift, 0, f(0x24)},
    {opshift, 1, f(0x26)},
    {opshift, 2, f(0x25)},
    {opshift, 3, f(0x27)},
    {opincdec, 0, g(0x40, 1, G1, 13)},
    {opincdec, 1, g(0x81, 2, G3, 50)},
    {opincdec, 2, g(0x50, 1, G1, 13)},
    {opincdec, 3, g(0x91, 2, G3, 50)},
    {opincdec, 4, g(0x80, 1, G1, 10)},
    {opincdec, 6, g(0x90, 1, G1, 10)},
    {opincdec, 7, g(0x81, 2, G1, 28)},
    {opincdec, 8, g(0x91, 2, G1, 28)},
    {opmuldiv, 0, f2(0x31, 0x88)},
    {opmuldiv, 1, f2(0x31, 0x82)},
    {oppushpop, 0, g(0xB1, 1, G1, 11)},
    {oppushpop, 1, g(0xB1, 1, G1, 12)},
    {oppushpop, 2, g(0xB0, 1, G1, 20)},
    {oppushpop, 3, g(0xB0, 1, G1, 12)},
    {oppushpop, 4, f(0x22)},
    {oppushpop, 5, f(0x23)},
    {opcall, 0, g(0x9A, 3, G3, 60)},
    {opcall, 3, g(0x9B, 3, G3, 60)},
    {opcall, 4, g2(0x31, 0x98, 2, G1, 6)},
    {opcall, 6, g(0xC1, 1, G3, 68)},
    {opcall, 7, g(0x0C, 2, G3, 69)},
    {opcall, 8, g(0x9A, 3, Gen::G8)},
    {opcall, 9, g(0x9A, 3, G1, 29)},
    {opbr, 0, br(0xFA, 0)},
    {opbr, 1, br(0x8D, 2)},
    {opbr, 2, br(0x9D, 1)},
    {opbr, 3, br(0xAD, 4)},
    {opbr, 4, br(0xBD, 3)},
    {opbr, 13, br(0x00, 14)},
    {opbr, 14, br(0x00, 13)},
    {opdbnz, 0, g(0x8A, 2, G7, 9)},
    {opdbnz, 1, g(0x04, 3, G7, 10)},
    {opetc, 0, f(0xAF)},
    {opetc, 2, f(0x00)},
    {opetc, 3, f(0x9F)},
    {opetc, 4, f(0xBF)},
    {opetc, 12, f2(0x7A, 0x1E)},
    {opetc, 13, f2(0x7B, 0x1E)},
    {opetc, 14, f(0x8F)},
    {opetc, 16, g2(0x61, 0xD0, 2, G1, 27)},
    {opetc, 17, f2(0x31, 0x90)},
    {opetc, 18, f2(0x31, 0x80)},
    {opetc, 23, f2(0x61, 0x80)},
    {opetc, 24, f2(0x61, 0x90)},
    {opetc, 25, f2(0x71, 0x10)},
    {opetc, 26, f2(0x71, 0x00)},
};

using Grid = std::array<std::array<Template, kSlots>, kTableCount>;

// Transposes rows of modes into tables of operations: column i of a row goes to table first + i,
// at the slot given by the row's mode. Two rows with the same mode would overwrite each other
// without a diagnostic.
template <class Row, std::size_t N>
constexpr void spread(Grid& grid, Table first, const Row (&rows)[N]) {
    for (const Row& row : rows)
        for (std::size_t i = 0; i < std::size(row.t); ++i)
            grid[first + i][row.mode] = row.t[i];
}

constexpr Grid build() {
    // Value initialisation leaves every slot with gen Er, so whatever the rows below skip is
    // already marked empty.
    Grid grid{};
    // The three groups cover tables 0-9, 10-14 and 15-23, and kOther covers those from opshift on.
    // They do not overlap, so the order of these steps does not affect the result.
    spread(grid, opmov, kByte);
    spread(grid, opmovw, kWord);
    spread(grid, opmov1, kBit);
    for (const Slot& s : kOther)
        grid[s.table][s.index] = s.t;
    return grid;
}

// Being constexpr, the grid needs no start-up code, and an index out of range in the rows is a
// compile error.
constexpr Grid kGrid = build();

// [HL], [HL+byte] and [HL+C] bytes of mov, xch, add, addc, sub, subc, and, or, xor, cmp.
constexpr MemBytes kMem[10] = {
    {0x87, 0xAE, 0x00}, {0x07, 0xDE, 0x8A}, {0x0F, 0x09, 0x0A}, {0x2F, 0x29, 0x2A},
    {0x1F, 0x19, 0x1A}, {0x3F, 0x39, 0x3A}, {0x5F, 0x59, 0x5A}, {0x6F, 0x69, 0x6A},
    {0x7F, 0x79, 0x7A}, {0x4F, 0x49, 0x4A},
};

} // namespace

const Template& tmpl(Table table, unsigned slot) {
    // The group helpers compute the table from an opcode, so a bad one can arrive here: opcode 9
    // in opgroup1 wraps to table 255 and yields the empty template.
    if (table >= kTableCount || slot >= kSlots) return E;
    return kGrid[table][slot];
}

const MemBytes& mem_bytes(unsigned op) {
    // Opcode 12 takes row 2, the bytes 0x0F, 0x09 and 0x0A. Opcodes outside 10-19 get the row of
    // mov, not a row of zeros.
    return kMem[op >= 10 && op <= 19 ? op - 10 : 0];
}

} // namespace q3v::lo
