// Stubs of the parts of the front end that are not there yet (see pending.h).
#include "compiler/front/pending.h"

#include "compiler/front/parser.h"

#include "compiler/front/preprocessor.h"
#include "compiler/front/records.h"

namespace q3v::front {

// Routines the grammar actions call: declarations, statements, expressions. The expression
// makers give a plain node, which the node routines that exist already can take.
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
U act44(U, U, U) {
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
U v_make(U, const char*, Pos) {
    return gen_enode();
}
U c_make(U, const char*, Pos) {
    return gen_enode();
}
U b_make(U, U, U, Pos) {
    return gen_enode();
}
U u_make(U, U, Pos) {
    return gen_enode();
}

} // namespace q3v::front
