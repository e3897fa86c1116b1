// The size table against the output pass's encoder: for every opcode and mode the table
// names, the size it counts and the length the encoder writes agree, except for the listed
// rows. A size that is too small only costs a long branch (the output pass picks the
// form by the real distance), one that is too large a missed retarget.
#include "compiler/optimize/jump/sizes.h"

#include "compiler/codegen/record/optable.h"
#include "compiler/output/encoder.h"
#include "compiler/output/lo_test_env.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace q3v::jo {
namespace {

using lo::test::FakeEnv;

constexpr std::uint32_t kSym = 10, kSfr = 11, kLabel = 1;

// Operands of each kind that the encoder takes in every form: a short-direct variable (a
// special-function register in the sfr.bit forms), an sfr address above 1FH, a label out
// of short range (the longest form), [HL] as memory form.
cg::OpRec sample(std::uint8_t op, std::uint8_t mode) {
    cg::OpRec r{op, mode, 0, 0, 0, 0};
    const cg::OpInfo* info = cg::op_info(op);
    const cg::ModeForm* form = info != nullptr ? cg::mode_form(*info, mode) : nullptr;
    const bool word = info != nullptr && info->group == cg::Group::Word;
    std::uint32_t* ops[3] = {&r.op1, &r.op2, &r.op3};
    for (int i = 0; i < 3 && form != nullptr; ++i) {
        std::uint32_t& v = *ops[i];
        switch (form->kind[i]) {
        case cg::Kind::Reg:
            // The direct word accesses at a 16-bit address take AX alone.
            v = word ? (op == 1 && (mode == 11 || mode == 12 || mode == 34 || mode == 35) ? 0 : 1)
                : i == 0 ? 17
                         : 19;
            break;
        case cg::Kind::Sym:
            v = op >= 100 && op <= 108 && (mode == 1 || mode == 10) ? kSfr : kSym;
            break;
        case cg::Kind::Lab:
            v = kLabel;
            break;
        case cg::Kind::Mem:
            v = 5;
            break;
        case cg::Kind::Bit:
            v = 0x3003;
            break;
        case cg::Kind::Rt:
            v = 257;
            break;
        case cg::Kind::Disp:
            v = i == 2 && r.op2 != 0 ? 0xFFFFFFFD : kLabel;
            break;
        case cg::Kind::Num:
            v = op == 90 ? 0 : 0x12;
            break; // dbnz: the label form
        case cg::Kind::Addr:
            v = 0xFE30;
            break;
        default:
            v = 0;
            break;
        }
    }
    return r;
}

// The encoder's length of a record, leading instructions included; -1 when it reports the
// form as one it cannot encode.
int encoded_length(const cg::OpRec& r) {
    FakeEnv env;
    env.syms[kSym] = {0x01, 0, 5, "_x"};
    env.syms[kSfr] = {0xC0, 0xFF30, 5, "PM0"};
    env.labels[kLabel] = {300, 0, 0};
    lo::WalkState walk;
    lo::Encoder enc(env, walk);
    enc.gen_op(r, 1);
    if (!env.internal.empty()) return -1;
    return int(env.raw.size()) + enc.oplen();
}

struct Form {
    std::uint8_t op, mode;
    int table, encoder; // -1: the encoder has no form for it
};
struct Difference {
    const char* reason;
    std::vector<Form> forms;
};

// Every form where the two differ, by reason.
const std::vector<Difference> kDifferences = {
    {"the longest branch forms: the table's estimate is one byte short of the encoder's "
     "inverted branch over a br (only a long branch more)",
     {{83, 5, 6, 7}, {84, 5, 6, 7}, {90, 4, 6, 7}, {90, 3, 6, 8}}},
    {"bt and bf on a short-direct bit: the table counts bt 6 and bf 7, the encoder's long "
     "forms are the other way round (bf short 4 + br 3, bt short 3 + br 3)",
     {{107, 0, 6, 7}, {108, 0, 7, 6}}},
    {"br through AX is 2 bytes; the table counts every br as a long one", {{70, 1, 3, 2}}},
    {"arithmetic on an sfr above 1FH, which the encoder writes as an absolute operand in 3 "
     "bytes",
     {{12, 6, 2, 3},
      {13, 6, 2, 3},
      {14, 6, 2, 3},
      {15, 6, 2, 3},
      {16, 6, 2, 3},
      {17, 6, 2, 3},
      {18, 6, 2, 3},
      {19, 6, 2, 3}}},
    {"a run-time call through the callt table is 1 byte; the table counts the call's 3",
     {{200, 1, 3, 1}}},
    {"data in the code is written by the record walk, not by the encoder: the table counts "
     "the data form's bytes (here 0x12 bytes of space, an 0x12-byte string)",
     {{212, 0, 0x12, 0},
      {212, 1, 1, 0},
      {212, 2, 2, 0},
      {212, 3, 4, 0},
      {212, 6, 2, 0},
      {212, 7, 2, 0},
      {212, 8, 0x12, 0},
      {212, 9, 1, 0},
      {212, 12, 2, 0}}},
    {"forms the record table names and the code generator never writes: the encoder has no "
     "template for them",
     {{3, 11, 3, -1},
      {4, 11, 3, -1},
      {5, 11, 3, -1},
      {10, 30, 2, -1},
      {13, 24, 2, -1},
      {13, 25, 2, -1},
      {15, 24, 2, -1},
      {15, 25, 2, -1},
      {13, 30, 2, -1},
      {15, 30, 2, -1},
      {16, 30, 2, -1},
      {17, 30, 2, -1},
      {18, 30, 2, -1},
      {19, 30, 2, -1},
      {106, 0, 1, -1},
      {106, 1, 1, -1},
      {106, 2, 1, -1},
      {106, 13, 1, -1}}},
};

std::string text(const Form& f) {
    return std::to_string(f.op) + "/" + std::to_string(f.mode) + " table " +
           std::to_string(f.table) + " encoder " + std::to_string(f.encoder) + "\n";
}

TEST(JoSizes, EveryNamedFormMatchesTheEncoderOrIsAListedDifference) {
    std::map<std::pair<int, int>, std::string> listed, found;
    for (const Difference& d : kDifferences)
        for (const Form& f : d.forms)
            listed[{f.op, f.mode}] = text(f);
    for (int op = 0; op < 256; ++op)
        for (int mode = 0; mode < 256; ++mode) {
            if (!size_known(std::uint8_t(op), std::uint8_t(mode)) ||
                !cg::has_mode(std::uint8_t(op), std::uint8_t(mode)))
                continue;
            const cg::OpRec r = sample(std::uint8_t(op), std::uint8_t(mode));
            const Form f{std::uint8_t(op), std::uint8_t(mode), int(byte_tbl(r)), encoded_length(r)};
            if (f.table != f.encoder) found[{op, mode}] = text(f);
        }
    std::string want, got;
    for (const auto& [k, v] : listed)
        want += v;
    for (const auto& [k, v] : found)
        got += v;
    EXPECT_EQ(got, want);
}

// The encoder's shortened forms: nothing for adding 0, one byte for [HL+0]. The table
// counts the full form (a retarget missed, never a branch out of range).
TEST(JoSizes, ShortenedEncoderFormsCountFull) {
    const struct {
        const char* name;
        cg::OpRec rec;
        int table, encoder;
    } rows[] = {
        {"add A,#0", {12, 2, 17, 0}, 2, 0},          {"addw AX,#0", {3, 1, 0, 0}, 3, 0},
        {"add saddr,#0", {12, 3, kSym, 0, 0}, 3, 0}, {"add A,[HL+0]", {12, 8, 16, 0}, 2, 1},
        {"add A,[HL+5]", {12, 8, 16, 5}, 2, 2},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(int(byte_tbl(row.rec)), row.table) << row.name;
        EXPECT_EQ(encoded_length(row.rec), row.encoder) << row.name;
    }
}

} // namespace
} // namespace q3v::jo
