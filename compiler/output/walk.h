// The sizing loop of one function and its emitting walk, over the records of $30 held in
// memory: labels are placed until no offset moves, then every record is encoded.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/output/encoder.h"
#include "compiler/output/labels.h"

#include <cstdint>
#include <vector>

namespace q3v::lo {

// Function begins: the code section, the callf code section, banks 1 to 15, the unit's bank.
inline constexpr std::uint8_t kOpFuncBegin = 201, kOpFuncBeginCallf = 202,
                              kOpFuncBeginBankFirst = 220, kOpFuncBeginBankLast = 234,
                              kOpFuncBeginBank = 239;
inline constexpr bool function_begin(std::uint8_t op) {
    return op == kOpFuncBegin || op == kOpFuncBeginCallf || op == kOpFuncBeginBank ||
           (op >= kOpFuncBeginBankFirst && op <= kOpFuncBeginBankLast);
}
inline constexpr std::uint8_t kOpFuncEnd = 203;
inline constexpr std::uint8_t kOpLabel = 207;
inline constexpr std::uint8_t kOpCodeData = 212;
// A function that has not settled by then is reported; the rule that long branches stay
// long from the fifth round makes this unreachable for any real function.
inline constexpr int kMaxSizingRounds = 64;

// Size of a 212 record by its data kind.
std::uint32_t code_data_size(const cg::OpRec& r);

// fix_labels over records [first, end of function]: the number of rounds it took.
// The encoder's rewrites must land in `records`: its environment writes them at *cpos,
// which follows the record being sized.
int fix_labels(std::vector<cg::OpRec>& records, std::size_t first, Encoder& enc, WalkState& walk,
               LabelTable& labels, std::size_t* cpos);

} // namespace q3v::lo
