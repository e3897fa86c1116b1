/*
 * Turns two settings given as strings into options, where only the first character counts and its
 * case does not, decides whether the phase line is printed, and computes the size of a type.
 * typesize follows an array record to its element through the context's type_at callback, so
 * nested arrays are resolved by recursion.
 */
#include "compiler/output/frame.h"

namespace q3v::lo {

OutInfo outinfo_from(const char* v) {
    OutInfo o;
    if (!v) return o;
    switch (v[0]) {
    case 'A':
    case 'a':
        o.instruction_info = false;
        break;
    case 'F':
    case 'f':
        o.function_info = false;
        break;
    case 'N':
    case 'n':
        o.instruction_info = o.function_info = false;
        break;
    default:
        break;
    }
    return o;
}

std::uint8_t directass_from(const char* v) {
    if (!v) return 1;
    switch (v[0]) {
    case 'A':
    case 'a':
        return 3;
    case 'N':
    case 'n':
        return 0;
    default:
        return 1;
    }
}

bool phase_line_wanted(bool error_list, bool no_errors, bool any_output) {
    return error_list || (no_errors && any_output);
}

std::uint32_t typesize(std::uint32_t pos, const TypeSizeContext& ctx) {
    if (pos == 0 || !ctx.type_at) return 0;
    const core::TypRec t = ctx.type_at(pos);
    if (t.bytes[1] == 6) return 0;
    const std::uint32_t count = t.size();
    switch (t.bytes[0] & 0x7F) {
    case core::kTyChar:
    case core::kTyUchar:
    case core::kTyField:
    case core::kTyUfield:
    case core::kTyBit:
        return 1;
    case core::kTyShort:
    case core::kTyUshort:
    case core::kTyInt:
    case core::kTyUint:
        return 2;
    case core::kTyLong:
    case core::kTyUlong:
    case core::kTyFloat:
    case core::kTyDouble:
    case core::kTyLdouble:
        return 4;
    case core::kTyStruct:
    case core::kTyUnion:
    case core::kTyEnum:
        return count & 0xFFFF;
    case core::kTyArray: {
        const std::uint32_t elem = typesize(t.list(), ctx);
        // A count of 0xFFFFFFFF is taken as one element. Otherwise three 2-byte ints give 6, and
        // an array of two such arrays 12.
        return count == 0xFFFFFFFF ? elem : elem * count;
    }
    case core::kTyPointer: {
        // A pointer takes 4 bytes only when it points to a function and both the normal model and
        // banks are in force; position 0 has no target record to read.
        if (!(ctx.normal_model && ctx.banked)) return 2;
        const std::uint32_t to = t.ref();
        return to != 0 && (ctx.type_at(to).bytes[0] & 0x7F) == core::kTyFunc ? 4 : 2;
    }
    case core::kTyFunc:
        return ctx.normal_model && ctx.banked ? 4 : 2;
    default:
        return 0;
    }
}

} // namespace q3v::lo
