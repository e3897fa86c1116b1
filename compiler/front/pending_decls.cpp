// Stand-ins for what the declaration part brings (functions.h, "From the declaration part"):
// removed when that part is merged.
#include "compiler/front/functions.h"

namespace q3v::front {

using U = std::uint32_t;
U localMax = 0, Localsize = 0, funcparamtop = 0, funclocaltop = 0;
U dw_params(U) {
    return 0;
}
U class_type_storage(U) {
    return 0xFFFFFFFF;
}
U class_type_specifier(U) {
    return 0xFFFFFFFF;
}
U typ_lst(U) {
    return 0;
}
void dcl_hash(U) {}
void dcl_del(U) {}
U setParamOffset(U) {
    return 0;
}
void label_del() {}
int chkclass(U) {
    return 1;
}
int isvoid(U) {
    return 0;
}
void tagCheck(U) {}

} // namespace q3v::front
