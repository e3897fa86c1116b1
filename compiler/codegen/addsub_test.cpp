/*
 * Checks the exact instructions and the final operand state that code generation yields for sums
 * of two unsigned chars.
 */
#include "compiler/codegen/arith_test_env.h"

namespace q3v::cg {
namespace {

using namespace core;
using testing::Opd;

class AddSub : public testing::ArithTest {};

auto add = [](ENode& l, ENode& r) { cg_add(&l, &r); };
auto sub = [](ENode& l, ENode& r) { cg_sub(&l, &r); };

// With this flag in a row the sum stays in A and its carry is dropped: 200 + 100 leaves 44.
constexpr std::uint32_t kQC = 0x08;

// Without the flag, 200 + 100 leaves 44 in A and the carry set; mov and xch preserve that carry,
// so rolc turns the zeroed high byte into 1 and AX holds 300.
TEST_F(AddSub, CharSums) {
    run_rows({
        {"uchar + uchar widened through the carry",
         {},
         "",
         {kStatic, kTyUchar, "uc"},
         {kStatic, kTyUchar, "ud"},
         add,
         {"mov/16(A, uc, 0)", "add/16(A, ud, 0)", "mov/2(X, 0)", "xch/0(A, X)", "rolc/4(A, 1)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"uchar + uchar under -QC stays a byte",
         {kQC},
         "",
         {kStatic, kTyUchar, "uc"},
         {kStatic, kTyUchar, "ud"},
         add,
         {"mov/16(A, uc, 0)", "add/16(A, ud, 0)"},
         "state=1000 reg=A ofs=0 kind=uchar"},
    });
}

} // namespace
} // namespace q3v::cg
