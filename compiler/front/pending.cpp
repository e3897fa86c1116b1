// Stubs of the parts of the front end that are not there yet (see pending.h).
#include "compiler/front/pending.h"

#include "compiler/front/symtab.h"

namespace q3v::front {

void parsinit() {
    hashinit();
}
int yyparse() {
    return 0;
}
void initmac() {}
void makeINEXTnode(const char*, int, int, int, int, int, int, int, std::uint32_t) {}
void makeVECTnode() {}
int isbankptr(std::uint32_t) {
    return 0;
}
int constExpCalc(std::uint32_t) {
    return 0;
}
void refSet(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void w505off() {}

} // namespace q3v::front
