// The built-in functions expanded in line: the recognition table's entries.
#pragma once

#include <cstdint>
#include <string_view>

namespace q3v::cg {

// The expander an entry hands the call to.
enum class Handler : std::uint8_t {
    Mem,
    Mulu,
    Divuw,
    Rot,
    RegAcc,
    Bcd,
    Tbljp,
    Opc,
    Bank,
    Rtos,
    Hrom,
    Proc,
    Acc
};

struct Intrinsic {
    std::string_view name;
    Handler handler;
    int number; // the expander's operation number (an opcode for processor control)
};

// The first entry of the table that `name` matches for a callee of attribute word `attr`;
// null when none does. `banks`: the unit's bank count (0 without banks).
const Intrinsic* find_intrinsic(std::string_view name, std::uint32_t attr, bool old_bank_spec,
                                std::uint32_t banks);

} // namespace q3v::cg

namespace q3v::cg {

struct ENode;

// The expanders: each takes the entry, the call node (rewritten into the result), the
// function expression and the first argument element.
void rotinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void muluinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void divuwinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void bcdinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void accinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void opcinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void meminline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void tbljpinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void bankinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void rtosinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
void hrominline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);
// False for an entry not expanded yet (nothing consumed).
bool regaccinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args);

// Conversions of intrinsic arguments take the unsigned reading of floating values.
struct UnsignedConversions {
    std::uint32_t saved;
    UnsignedConversions();
    ~UnsignedConversions();
};
// A byte value into a register out of A's and X's way: C, else B, else E or D (one already
// in one of them stays).
void byte_into_reg(ENode* node);
// The call node becomes the constant, or the value in AX, of a fresh type record of `kind`.
void const_result(ENode* node, std::uint32_t v, std::uint32_t kind);
void ax_result(ENode* node, std::uint32_t kind);
// The call node becomes the value in A, AX or AX:BC (claimed for it).
void reg_result(ENode* node, std::uint32_t reg, std::uint32_t kind);

// The arguments of an intrinsic, evaluated in order: `want` of them, else the internal check
// "no parameter NAME" through the abort path.
struct IntrinsicArgs {
    ENode* a[3] = {};
};
IntrinsicArgs intrinsic_args(const Intrinsic& in, ENode* func, ENode* args, int want);
// The same arguments not evaluated yet, for expanders that evaluate them in their own order.
IntrinsicArgs intrinsic_arg_list(const Intrinsic& in, ENode* func, ENode* args, int want);
// The call node becomes a register value of a fresh type record of `kind`; the argument
// node that holds the register hands it over.
void intrinsic_result(ENode* node, ENode* from, std::uint32_t kind);

} // namespace q3v::cg
