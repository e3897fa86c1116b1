// Built-in functions the compiler declares itself, recognised by name at the call and expanded
// in line. The recognition table is searched in order and the first matching name wins; a
// compiler-declared name in no row is called normally.
#include "compiler/codegen/calls.h"

#include "compiler/codegen/gen.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/pass_records.h"

#include <charconv>
#include <initializer_list>

namespace q3v::cg {

using namespace core;

namespace {

// When a row takes part in the search.
enum class When : std::uint8_t { Always, OldBankSpec, Banks };

struct Row {
    std::uint32_t attr; // kFnCompiler or kFnDiEi
    When when;
    std::initializer_list<Intrinsic> names;
};

using H = Handler;

// The processor-control instructions carry their opcode as the number.
const Row kRows[] = {
    {kFnCompiler, When::Always, {{"memcpy", H::Mem, 1}, {"memset", H::Mem, 2}}},
    {kFnCompiler, When::Always, {{"mulu", H::Mulu, 0}}},
    {kFnCompiler, When::Always, {{"divuw", H::Divuw, 1}, {"moduw", H::Divuw, 2}}},
    {kFnCompiler,
     When::Always,
     {{"rorb", H::Rot, 1},
      {"rolb", H::Rot, 2},
      {"rorw", H::Rot, 3},
      {"rolw", H::Rot, 4},
      {"swap4", H::Rot, 5},
      {"swap4m", H::Rot, 6}}},
    {kFnCompiler,
     When::Always,
     {{"__geta", H::RegAcc, 1},   {"__seta", H::RegAcc, 2},   {"__getax", H::RegAcc, 3},
      {"__setax", H::RegAcc, 4},  {"__getcy", H::RegAcc, 6},  {"__setcy", H::RegAcc, 7},
      {"__set1cy", H::RegAcc, 8}, {"__clr1cy", H::RegAcc, 9}, {"__not1cy", H::RegAcc, 10},
      {"__inca", H::RegAcc, 11},  {"__deca", H::RegAcc, 12},  {"__rora", H::RegAcc, 13},
      {"__rorca", H::RegAcc, 14}, {"__rola", H::RegAcc, 15},  {"__rolca", H::RegAcc, 16},
      {"__shla", H::RegAcc, 17},  {"__shra", H::RegAcc, 18},  {"__ashra", H::RegAcc, 19},
      {"__coma", H::RegAcc, 21},  {"__nega", H::RegAcc, 20},  {"__absa", H::RegAcc, 22}}},
    {kFnCompiler,
     When::Always,
     {{"adbcdb", H::Bcd, 1},
      {"sbbcdb", H::Bcd, 2},
      {"adbcdbe", H::Bcd, 3},
      {"sbbcdbe", H::Bcd, 4},
      {"adbcdw", H::Bcd, 5},
      {"sbbcdw", H::Bcd, 6},
      {"adbcdwe", H::Bcd, 7},
      {"sbbcdwe", H::Bcd, 8},
      {"bcdtob", H::Bcd, 9},
      {"btobcde", H::Bcd, 10},
      {"bcdtow", H::Bcd, 11},
      {"wtobcd", H::Bcd, 12},
      {"btobcd", H::Bcd, 13}}},
    {kFnCompiler,
     When::OldBankSpec,
     {{"vtbljp", H::Tbljp, 1},
      {"ctbljp", H::Tbljp, 2},
      {"uctbljp", H::Tbljp, 3},
      {"itbljp", H::Tbljp, 4},
      {"uitbljp", H::Tbljp, 5},
      {"ltbljp", H::Tbljp, 6},
      {"ultbljp", H::Tbljp, 7},
      {"vptbljp", H::Tbljp, 8}}},
    {kFnCompiler, When::Always, {{"__OPC", H::Opc, 0}}},
    // The bank names are made by number; see bank_name.
    {kFnCompiler, When::Banks, {}},
    {kFnCompiler,
     When::Always,
     {{"ret_int", H::Rtos, 1},
      {"ret_wup", H::Rtos, 2},
      {"ext_tsk", H::Rtos, 3},
      {"__hromcall", H::Hrom, 256},
      {"__hromcalla", H::Hrom, 257},
      {"__setsp", H::Hrom, 258}}},
    {kFnDiEi,
     When::Always,
     {{"DI", H::Proc, 153},
      {"__DI", H::Proc, 153},
      {"EI", H::Proc, 152},
      {"__EI", H::Proc, 152},
      {"BRK", H::Proc, 144},
      {"HALT", H::Proc, 165},
      {"STOP", H::Proc, 166},
      {"NOP", H::Proc, 142}}},
    {kFnCompiler,
     When::Always,
     {{"peekb", H::Acc, 10}, {"peekw", H::Acc, 11}, {"pokeb", H::Acc, 12}, {"pokew", H::Acc, 13}}},
};

bool row_active(const Row& r, std::uint32_t attr, bool old_bank_spec, std::uint32_t banks) {
    if (!(attr & r.attr)) return false;
    if (r.when == When::OldBankSpec) return old_bank_spec;
    if (r.when == When::Banks) return banks != 0;
    return true;
}

// "__BANK%d" for a bank number below the count: the bank as the number.
bool bank_name(std::string_view name, std::uint32_t banks, Intrinsic& out) {
    constexpr std::string_view prefix = "__BANK";
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
    const std::string_view digits = name.substr(prefix.size());
    // %d never writes a leading zero or a sign.
    if (digits.size() > 1 && digits[0] == '0') return false;
    std::uint32_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc{} || end != digits.data() + digits.size() || n >= banks) return false;
    out = {"__BANK", Handler::Bank, static_cast<int>(n)};
    return true;
}

// A processor-control instruction: one record, no value.
bool proc_inline(const Intrinsic& in, ENode* node, ENode* func, ENode*) {
    freenode(func);
    cemit2(static_cast<std::uint8_t>(in.number), 0);
    node->w[0] = 0;
    return true;
}

// Expands the call; false when the expander leaves it to be compiled as a normal call.
bool expand(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    switch (in.handler) {
    case Handler::Proc:
        return proc_inline(in, node, func, args);
    case Handler::Rot:
        rotinline(in, node, func, args);
        return true;
    case Handler::Mulu:
        muluinline(in, node, func, args);
        return true;
    case Handler::Divuw:
        divuwinline(in, node, func, args);
        return true;
    case Handler::Bcd:
        bcdinline(in, node, func, args);
        return true;
    case Handler::RegAcc:
        return regaccinline(in, node, func, args);
    case Handler::Opc:
        opcinline(in, node, func, args);
        return true;
    case Handler::Mem:
        meminline(in, node, func, args);
        return true;
    case Handler::Tbljp:
        tbljpinline(in, node, func, args);
        return true;
    case Handler::Bank:
        bankinline(in, node, func, args);
        return true;
    case Handler::Rtos:
        rtosinline(in, node, func, args);
        return true;
    case Handler::Hrom:
        hrominline(in, node, func, args);
        return true;
    case Handler::Acc:
        accinline(in, node, func, args);
        return true;
    }
    return false;
}

} // namespace

const Intrinsic* find_intrinsic(std::string_view name, std::uint32_t attr, bool old_bank_spec,
                                std::uint32_t banks) {
    static thread_local Intrinsic bank;
    for (const Row& r : kRows) {
        if (!row_active(r, attr, old_bank_spec, banks)) continue;
        if (r.when == When::Banks) {
            if (bank_name(name, banks, bank)) return &bank;
            continue;
        }
        for (const Intrinsic& in : r.names)
            if (name == in.name) return &in;
    }
    return nullptr;
}

bool cg_intrinsic(std::string_view name, std::uint32_t attr, ENode* node, ENode* func,
                  ENode* args) {
    const Intrinsic* in = find_intrinsic(name, attr, blk().old_bank_spec != 0, blk().bank_count);
    if (in == nullptr) return false;
    return expand(*in, node, func, args);
}

} // namespace q3v::cg
