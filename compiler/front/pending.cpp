// Stubs of the parts of the front end that are not there yet (see pending.h).
#include "compiler/front/pending.h"

#include "compiler/front/declarations.h"
#include "compiler/front/parser.h"

#include "compiler/front/preprocessor.h"
#include "compiler/front/records.h"

namespace q3v::front {

// Routines the grammar actions call: declarations and statements.
using U = std::uint32_t;
U act1(U, U, U) {
    return 0;
}
void act3(U, U) {}
void act4(U) {}
U act5(const char*, U, Pos) {
    return 0;
}
// The parameter declarations of the statement part, as the declarators need them.
std::uint32_t dcl_make(std::uint32_t syms) {
    std::uint32_t first = 0;
    for (std::uint32_t at = syms; at != 0;) {
        core::SymRec s = core::sym_load(at);
        std::uint32_t next = s.next();
        s.set_next(0);
        core::sym_store(at, s);
        std::uint32_t node = decl_node(at);
        isvoid(at);
        chkclass(at);
        first = st_lnk(first, node);
        at = next;
    }
    return first;
}

// The prototype checks: accepted until they exist.
int chkprot(U, U) {
    return 1;
}
int chktyps(U, U) {
    return 1;
}
void chkExpPara(U, U) {}
U act42(U init) {
    return init;
}
U act43(U list, U) {
    return list;
}
U act45(U list, U) {
    return list;
}
U act46(U, U, Pos) {
    return gen_enode();
}
U act47(U expr) {
    return expr;
}
U act48(U, U) {
    return 0;
}
U cs_make(U, U, Pos, Pos) {
    return 0;
}
U ex_make(U, Pos) {
    return 0;
}
U la_make(U, U, Pos) {
    return 0;
}
U ca_make(U, U, Pos) {
    return 0;
}
U de_make(U, Pos) {
    return 0;
}
U if_make(U, U, U, Pos) {
    return 0;
}
U sw_make(U, U, Pos) {
    return 0;
}
U wh_make(U, U, Pos) {
    return 0;
}
U do_make(U, U, Pos) {
    return 0;
}
U fo_make(U, U, Pos) {
    return 0;
}
U for_cond(U, U, U) {
    return 0;
}
U go_make(const char*, Pos) {
    return 0;
}
U br_make(Pos) {
    return 0;
}
U co_make(Pos) {
    return 0;
}
U re_make(U, Pos) {
    return 0;
}
U as_make(const char*, Pos, U) {
    return 0;
}

} // namespace q3v::front
