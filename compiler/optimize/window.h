// The record window of the peephole rules and the record access of $30 under it.
//
// Rules name the window's slots p1 (mvo[0], the live record before cur) to p12 (mvo[11]),
// the current record cur (op) and the next live record next (nextop). A slot is filled when
// its position is non-zero; a rule that looks at pK needs p1 to pK filled, so an empty slot
// cuts the window off behind it.
#pragma once

#include "compiler/optimize/state.h"

#include <cstdint>

namespace q3v::po {

// ---- $30 and $11 ---------------------------------------------------------------------------

// The symbol or type record at a position of $11; false (and the record zeroed) when the
// position holds none.
bool symbol_at(std::uint32_t p, core::SymRec& s);
bool type_at(std::uint32_t p, core::TypRec& t);
// The text at a position of $11, at most max bytes, into buf (NUL-terminated).
void text_at(std::uint32_t p, char* buf, std::uint32_t max);

// The record at a position; false (and r zeroed) when the position holds no whole record.
bool record_at(std::uint32_t p, cg::OpRec& r);
// Reads the next record sequentially into op, with its position in pos; at the end of the
// file op is zeroed, pos 0 and the result false.
bool readop();
// Sets pos and the sequential read position of $30 to p: the next readop returns the
// record at p again.
void set_read_position(std::uint32_t p);
// Reads on from the sequential read position to the function's end record (or the end of
// $30): the frame of a step that has no rule of its own yet.
void read_to_function_end();

// ---- primitives ---------------------------------------------------------------------------

void mov_buf();        // pushes op into the window; the oldest entry falls out
void remov_buf(int n); // drops the n newest slots; nothing is written
void clrop();          // zeroes op and writes it at pos
void putop();          // writes op at pos
void putm(int k);      // writes window entry k (0-9) at its position
inline void putm0() {
    putm(0);
}
inline void putm1() {
    putm(1);
}
inline void putm2() {
    putm(2);
}
inline void putm3() {
    putm(3);
}
inline void putm4() {
    putm(4);
}
inline void putm5() {
    putm(5);
}
inline void putm6() {
    putm(6);
}
inline void putm7() {
    putm(7);
}
inline void putm8() {
    putm(8);
}
inline void putm9() {
    putm(9);
}
void nextread();                  // nextop = the next live record after pos (zero at the end)
bool isendst();                   // next is a br, block end, label or line outside a ?: expression
bool isrealcode(std::uint32_t p); // the record at p is live

// ---- the words of the rule tables ------------------------------------------------------------

inline cg::OpRec& cur() {
    return op;
}
inline cg::OpRec& next() {
    return nextop;
}
// Slot pK (K from 1 to 12).
cg::OpRec& pk(int k);
// Whether p1 to pK are all filled.
bool slot_filled(int k);
inline void push_cur() {
    mov_buf();
}
inline void write_cur() {
    putop();
}
void write_slot(int k); // pK, K from 1 to 10
inline void delete_cur() {
    clrop();
}
void delete_slot(int k); // opcode and mode of pK set to 0 and written back; K from 1 to 10
inline void drop(int n) {
    remov_buf(n);
}
// No later rule spans back over this point; cur is then not pushed.
inline void break_window() {
    mvp[0] = 0;
}

} // namespace q3v::po
