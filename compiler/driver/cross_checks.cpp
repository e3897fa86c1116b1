#include "compiler/driver/cross_checks.h"

#include "platform/env.h"

#include <string>
#include <string_view>

namespace q3v::driver {
namespace {

constexpr std::uint8_t kKanjiNone = 1;
constexpr std::uint8_t kKanjiSjis = 2;
constexpr std::uint8_t kKanjiEuc = 4;

// The kanji code that LANGQ3V names; Shift-JIS for anything else.
std::uint8_t kanji_from_env() {
    auto v = platform::get_env("LANGQ3V");
    if (!v) return kKanjiSjis;
    std::string_view s = *v;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    if (s == "none" || s == "NONE") return kKanjiNone;
    if (s == "sjis" || s == "SJIS") return kKanjiSjis;
    if (s == "euc" || s == "EUC") return kKanjiEuc;
    return kKanjiSjis;
}

// The static model has no long: without a function-information file (which may yet turn the
// compilation into the normal model) long is taken as int, as -ZL asks.
void static_long_as_int(DriverState& d) {
    core::CommData& b = d.block;
    if (b.mem_model == 2 && !(b.promo_ext & 2) && b.fin_kind == 0) {
        c_abort(d, 39);
        b.promo_ext |= 2;
    }
}

} // namespace

void cross_check_options(DriverState& d) {
    core::CommData& b = d.block;
    GivenLetters& g = d.given;
    const bool is_static = b.mem_model == 2;

    if ((b.promo_ext & 1) && !g.Qc) {
        c_abort(d, 38);
        b.code_bits |= 0x40008;
    }
    static_long_as_int(d);
    if (g.Rk && !is_static) {
        c_abort(d, 40);
        b.code_bits &= ~0xc0000180u;
    }
    if (g.Qr && is_static) {
        c_abort(d, 41);
        b.code_bits &= ~0x10u;
    }
    if ((b.code_bits & 0x2) && is_static) {
        c_abort(d, 45);
        b.code_bits &= ~0x2u;
    }
    if (b.portability && b.warning_level == 2) {
        if (g.Qc) c_abort(d, 29);
        if (g.Qm) c_abort(d, 30);
        if (g.Zp) c_abort(d, 31);
        if (g.Zc) c_abort(d, 32);
        if (g.Zi) c_abort(d, 36);
        if (g.Zl) c_abort(d, 37);
    }
    if (g.kanji_letters > 1) c_abort(d, 33, "-Z", g.Z.c_str());
    b.kanji_code = g.kanji_letters == 1 ? g.kanji : kanji_from_env();
    if (b.flash_table && (b.code_bits & 0x180020)) {
        c_abort(d, 46);
        b.code_bits &= ~0x180021u;
    }
    if (b.flash_table && b.debug_opt) {
        c_abort(d, 54);
        b.debug_opt = 0;
        b.debug_info_lvl = 1;
    }
    if (b.debug_opt && (b.code_bits & 0x100000)) {
        c_abort(d, 52);
        b.code_bits &= ~0x100000u;
    }
    if (b.mem_mode != 0 && !is_static) {
        c_abort(d, 55);
        b.mem_mode = 0;
    }
}

void cross_check_banks(DriverState& d) {
    core::CommData& b = d.block;
    if (b.fin_kind == 0) {
        b.bank_count = 0;
        return;
    }
    if (b.bank_count == 0) {
        c_abort(d, 56);
        b.fin_kind = 0;
        b.fin_name[0] = '\0';
        // The file is dropped and the compilation stays in the static model.
        static_long_as_int(d);
        return;
    }
    if (b.code_bits & 0x2) {
        c_abort(d, 57);
        b.code_bits &= ~0x2u;
    }
    if (b.mem_model == 2) {
        c_abort(d, 58);
        b.mem_model = 1;
        b.static_size = 0;
        // The code bits started as the static model's: give them the normal model's 0x200 (no
        // pseudo-registers, parameters kept out of the automatic register choice), which the
        // normal model's calls and run-time routines rely on. -Qr, the one letter clearing
        // it, was dropped in the static model (W0041).
        b.code_bits |= 0x200;
    }
    if (b.mem_mode != 0) {
        c_abort(d, 59);
        b.mem_mode = 0;
    }
}

std::uint16_t object_option_flags(const core::CommData& b) {
    std::uint32_t cb = b.code_bits;
    std::uint16_t f = 0;
    if ((cb & 0x9000) == 0x9000) {
        f = 0x10;
    } else {
        if (cb & 0x1000) f |= 0x1000;
        if (cb & 0x8000)
            f |= 8;
        else if (cb & 0x4000)
            f |= 4;
        else if (cb & 0x2000)
            f |= 2;
    }
    f |= 0x20;
    if (b.promo_ext & 1) f |= 0x40;
    if (b.promo_ext & 2) f |= 0x80;
    if (cb & 0x2) f |= 0x400;
    if (b.flash_table) f |= 0x200;
    if (b.mem_model == 2) f |= 0x2000;
    if (b.fin_kind != 0) f |= 0x4000;
    return f;
}

} // namespace q3v::driver
