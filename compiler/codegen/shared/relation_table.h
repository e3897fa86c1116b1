// The six relations by operator code: the relation with its operands exchanged, the branch
// taken when the relation holds after comparing the first operand with the second, the
// branch after a compare whose operands the emitted code has already ordered (> and <= as
// second below first), and the relation that holds when it does not. Both generators read
// this one table.
#pragma once

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/core/pass_records.h"

#include <cstdint>

namespace q3v::cg {

struct RelationRow {
    std::uint32_t op;
    std::uint8_t branch, ordered;
    std::uint32_t mirror, inverse;
};

inline constexpr RelationRow kRelationRows[] = {
    {core::kOpLt, op::kBc, op::kBc, core::kOpGt, core::kOpGe},
    {core::kOpGt, op::kBh, op::kBc, core::kOpLt, core::kOpLe},
    {core::kOpLe, op::kBnh, op::kBnc, core::kOpGe, core::kOpGt},
    {core::kOpGe, op::kBnc, op::kBnc, core::kOpLe, core::kOpLt},
    {core::kOpEq, op::kBz, op::kBz, core::kOpEq, core::kOpNe},
    {core::kOpNe, op::kBnz, op::kBnz, core::kOpNe, core::kOpEq},
};

constexpr bool is_relation_op(std::uint32_t op) {
    return op >= core::kOpLt && op <= core::kOpNe;
}
// The row of a relation; any other code reads as ==.
constexpr const RelationRow& relation_row(std::uint32_t op) {
    return is_relation_op(op) ? kRelationRows[op - core::kOpLt] : kRelationRows[4];
}

} // namespace q3v::cg
