#include "compiler/codegen/func_address.h"

#include "compiler/codegen/gen.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/pass_records.h"

namespace q3v::cg {

using namespace core;

std::uint32_t check_func_if(std::uint32_t sym) {
    if (blk().old_bank_spec == 1) return 0;
    const SymRec s = sym_load(sym);
    const std::uint32_t attr = typ_load(s.type()).attr();
    std::uint32_t r = 0;
    if ((attr & kFnBanked) &&
        (blk().banked_static != 0 || (s.storage() & kStorageClassMask) != kStStatic))
        r = 1;
    if ((attr & kFnExtTable) && blk().flash_table == 0) r += 2;
    return r;
}

std::uint32_t isflashadr(std::uint32_t sym) {
    const TypRec t = typ_load(sym_load(sym).type());
    if (t.kind_code() != kTyFunc || !(t.attr() & kFnExtTable) || blk().flash_table != 0) return 0;
    const std::uint32_t step = unit_has_banks() ? 8 : 3;
    return blk().vector_base + 96 + step * t.extno();
}

void bank_word(std::uint32_t pair, std::uint32_t sym) {
    constexpr std::uint8_t kMovw = 1;
    // The immediate form takes the whole word; the bank form takes the call kind as the
    // byte that follows the bank number.
    const std::uint32_t kind = check_func_if(sym);
    if (isflashadr(sym) != 0)
        cemitf(kMovw, 1, pair, kind << 8, 0);
    else
        cemitf(kMovw, 20, pair, sym, kind);
}

} // namespace q3v::cg
