// Stubs of the parts of the front end that are not there yet (see pending.h).
#include "compiler/front/pending.h"

#include "compiler/front/parser.h"

#include "compiler/front/preprocessor.h"
#include "compiler/front/records.h"

namespace q3v::front {

// Routines the grammar actions call: declarations and statements.
using U = std::uint32_t;
U CheckFuncQual(U word, U qual) {
    return word | qual;
}
U MakeClassType(int, int, int) {
    return 0;
}
U CheckClassType(int, int, int, U rec) {
    return rec;
}
U class_type_type(U) {
    return 0;
}
void free_class_type(U) {}
U dw_symbol(U) {
    return 0;
}
void free_dw(U) {}
U act1(U, U, U) {
    return 0;
}
void act3(U, U) {}
void act4(U) {}
U act5(const char*, U, Pos) {
    return 0;
}
U act18(U, const char*, U) {
    return 0;
}
U act19(U, U, U, Pos) {
    return 0;
}
U act21(U, U dw) {
    return dw;
}
U act22(const char*, U, Pos) {
    return 0;
}
U act23(U, U dw) {
    return dw;
}
U act24(U dw, U) {
    return dw;
}
U act25(U dw, U, U) {
    return dw;
}
U act26(U, const char*, U) {
    return 0;
}
U act29(U, U) {
    return 0;
}
U act30(U list, Pos) {
    return list;
}
U act31(U) {
    return 0;
}
U act32(U, U) {
    return 0;
}
U act33(U, U) {
    return 0;
}
U act34(U, U) {
    return 0;
}
U act35(U) {
    return 0;
}
U act36(U, U) {
    return 0;
}
U act40(U, U) {
    return 0;
}
U act41(const char*, Pos) {
    return 0;
}
U act42(U init) {
    return init;
}
U act43(U list, U) {
    return list;
}
U act44(U, U, U) {
    return 0;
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
U act49(U list, U) {
    return list;
}
U get_typ(const char*, U) {
    return 0;
}
void set_tag(U, U) {}
U set_mem(U, U, U) {
    return 0;
}
U set_enum(const char*, U, U) {
    return 0;
}
U calc_enum_const(U) {
    return 0;
}
U mem_lnk(U list, U) {
    return list;
}
U sym_lnk(U list, U) {
    return list;
}
U typ_lnk(U chain, U) {
    return chain;
}
U enum_lnk(U list, U) {
    return list;
}
U setOffset(U) {
    return 0;
}
// Closing a level lowers the declaration level, so that blocks in sequence reuse it.
void dcl_stack_del() {
    if (dclstkidx > 0) --dclstkidx;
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
