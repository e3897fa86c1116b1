/*
 * Runs the entry and exit plans of both memory models over two tables of hand-built function
 * headers and checks them in three ways. check_records compares the records, written as text, with
 * the expected strings and adds up the stack changes. check_sizes encodes each instruction and
 * compares its length, and check_printed prints the plans, assembles the text and compares the
 * bytes. All three keep the same order: the prologue runs first and fills a FrameState, which is
 * all the epilogue gets. Symbol 77 stands in both tables, so the encoder and printer environments
 * must know it under that number.
 */
#include "compiler/output/frame_plan.h"

#include "compiler/output/asm_frame.h"
#include "compiler/output/lo_test_env.h"
#include "compiler/output/names.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>

namespace q3v::lo {
namespace {

// For an interrupt or software break, params is no byte count but the mask of registers to save:
// 03H gives the pushes 60/1 and 60/1/1, for AX and BC. kmask lands in entry.op3, where low bit n
// stands for the register-variable word at 32 + 2n, so 05H saves 32 and 36. In the static cases
// the high bits of the same field mark common-area bytes.
FuncHeader header(std::uint8_t opt, std::uint32_t autos, std::uint32_t params = 0,
                  std::uint32_t kmask = 0, std::uint32_t regs = 0) {
    FuncHeader h;
    h.begin = {201, opt, 1, autos, params, 0};
    h.entry = {kOpEntryLabel, 0, 1, regs, kmask, 0};
    // Mode 0 adds nothing to the plan, as the "no frame" case shows; with_first and with_param
    // then overwrite slot 0 or slot 1.
    for (auto& r : h.funcinfo)
        r = {kOpPrologue, 0, 0, 0, 0, 0};
    h.pascal = {kOpPascal, 0, 2, 0, 0, 0};
    return h;
}

// The records as "op/mode/op1[/op2[/op3]]", trailing zero operands left off; information
// entries as "info".
std::string records(const std::vector<PlanIns>& v) {
    std::ostringstream os;
    for (const PlanIns& p : v) {
        if (!os.str().empty()) os << ' ';
        if (!p.instruction()) {
            os << "info";
            continue;
        }
        const cg::OpRec& r = p.rec;
        os << int(r.op) << '/' << int(r.mode);
        const std::uint32_t ops[3] = {r.op1, r.op2, r.op3};
        // Zeros between operands are kept because they hold the place of the later ones: op3 = 32
        // alone gives 1/4/0/0/32, while op1 = 3 alone gives 60/1/3. With three zeros last ends at
        // -1 and just op/mode is written.
        int last = 2;
        while (last >= 0 && ops[last] == 0)
            --last;
        for (int i = 0; i <= last; ++i)
            os << '/' << ops[i];
    }
    return os.str();
}

// Information entries are added too, so a stack change noted beside a helper call is part of the
// sum.
int stack_of(const std::vector<PlanIns>& v) {
    int s = 0;
    for (const PlanIns& p : v)
        s += p.stack;
    return s;
}

// entry and exit use the notation of records(); an empty entry means that the prologue plans
// nothing. The options are brace lists in the member order of FrameOptions: {0, 2} sets
// helper_level to 2, and the sixth and seventh values are has_vector and vector_bank. A member
// inserted in the middle of that struct would shift these values.
struct Case {
    const char* what;
    FuncHeader h;
    FrameOptions o;
    const char* entry;
    const char* exit;
};

// Modes 4 and 5 carry a byte and a word parameter, with op1 as the home and op2 as the stack
// offset. With two bytes of locals, the word at offset 2 is read at 4 and 5, since the locals lie
// below it.
FuncHeader with_param(FuncHeader h, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2) {
    h.funcinfo[1] = {kOpPrologue, mode, op1, op2, 0, 0};
    return h;
}

FuncHeader flashf_result(std::uint32_t kind) {
    FuncHeader h = header(0, 0);
    h.funcinfo[1] = {kOpPrologue, 25, kind, 0, 0, 0};
    return h;
}

// The exit has to drop the parameter bytes from under the return address. For 12 bytes it pops the
// return address (61/1/2), pops six words and pushes the address back; for 14 bytes it adjusts the
// stack pointer by 14 instead.
FuncHeader pascal(std::uint32_t bytes, std::uint32_t result) {
    FuncHeader h = header(0, 0);
    h.pascal.op1 = result;
    h.pascal.op2 = bytes;
    return h;
}

// Bit 16 of the entry flags marks a result returned in the carry. An addition in the exit would
// overwrite it, so 12 bytes of locals come off by six pops instead of 3/1/0/12.
FuncHeader carry(std::uint32_t autos) {
    FuncHeader h = header(0, autos);
    h.entry.flags = 1u << 16;
    return h;
}

// The cases pin the limits between methods. Eight bytes of locals are taken by four pushes, twelve
// by a subtraction (4/1/0/12). A word parameter at 255 has its second byte at 256, past a one-byte
// offset, so its address is computed as for the byte at 300. In the block saves 10/2/18/15 holds a
// word count: 24 + 6 = 30 bytes are 15 words, and 24 + 16 = 40 bytes are 20. The restore starts
// from code 32 + 6 = 38 or 32 + 16 = 48.
const Case kCases[] = {
    {"no frame", header(0, 0), {}, "", "140/0"},
    {"di and ei", header(0x03, 0), {}, "153/0", "152/0 140/0"},
    {"8 bytes of locals",
     header(0, 8),
     {},
     "60/1/3 60/1 60/1 60/1 60/1 1/14/0/4 1/30/3",
     "61/1 61/1 61/1 61/1 61/1/3 140/0"},
    {"12 bytes of locals",
     header(0, 12),
     {},
     "60/1/3 1/14/0/4 4/1/0/12 1/13/4 1/30/3",
     "1/29/0/3 3/1/0/12 1/13/4 61/1/3 140/0"},
    {"12 bytes, carry return",
     carry(12),
     {},
     "60/1/3 1/14/0/4 4/1/0/12 1/13/4 1/30/3",
     "61/1 61/1 61/1 61/1 61/1 61/1 61/1/3 140/0"},
    {"8 bytes, option 01H",
     header(0, 8),
     {0x01},
     "60/1/3 1/14/0/4 4/1/0/8 1/13/4 1/30/3",
     "61/1 61/1 61/1 61/1 61/1/3 140/0"},
    {"8 bytes, option 20H",
     header(0, 8),
     {0x20},
     "60/1/3 1/1/0/8 200/0/121 info",
     "1/1/0/8 200/0/122 info 61/1/3 140/0"},
    {"300 bytes, option 20H",
     header(0, 300),
     {0x20},
     "60/1/3 1/1/0/300 200/0/121 info",
     "1/1/0/300 200/0/122 info 61/1/3 140/0"},
    {"register variables 0 and 2",
     header(0, 0, 0, 0x05),
     {},
     "1/4/0/0/32 60/1 1/4/0/0/36 60/1",
     "61/1 1/9/0/0/36 61/1 1/9/0/0/32 140/0"},
    {"register variables through the helpers",
     header(0, 0, 0, 0x07),
     {0, 2},
     "60/1/3 200/0/206 info",
     "200/0/214 info 61/1/3 140/0"},
    {"stack check",
     header(0, 4, 0, 0x01),
     {0, 0, true},
     "1/1/2/6 200/0/120 info 60/1/3 1/4/0/0/32 60/1 60/1 60/1 1/14/0/4 1/30/3",
     "61/1 61/1 61/1 1/9/0/0/32 61/1/3 140/0"},
    {"word parameter at 2",
     with_param(header(0, 2, 2), 5, 64, 2),
     {},
     "60/1/3 60/1 1/14/0/4 1/30/3 10/8/16/4 11/0/17/16 10/8/16/5 1/9/0/0/64",
     "61/1 61/1/3 140/0"},
    {"byte parameter at 300",
     with_param(header(0, 0, 2), 4, 64, 300),
     {},
     "60/1/3 1/14/0/4 1/30/3 60/1/3 2/29/0/3 3/1/0/300 2/29/0/3 10/8/5 61/1/3 10/12/17/0/64",
     "61/1/3 140/0"},
    {"word parameter at 255",
     with_param(header(0, 0, 2), 5, 64, 255),
     {},
     "60/1/3 1/14/0/4 1/30/3 60/1/3 2/29/0/3 3/1/0/255 2/29/0/3 10/8/5 11/0/17/16 10/8/16/1 "
     "61/1/3 1/9/0/0/64",
     "61/1/3 140/0"},
    {"HL parameter at offset 0",
     with_param(header(0, 0, 2), 8, 0, 1),
     {},
     "60/1/3 1/14/0/4 1/30/3 10/8/16 11/0/17/16 10/8/16/1 1/30/3",
     "61/1/3 140/0"},
    {"FLASHF, result kind 28",
     flashf_result(28),
     {0, 0, false, false, true},
     "60/13 153/0 156/0/3",
     "61/13 1/36/0/65250 1/30/1 140/0"},
    {"FLASHF, result kind 27",
     flashf_result(27),
     {0, 0, false, false, true},
     "60/13 153/0 156/0/3",
     "61/13 10/21/17/65250 10/18/18/17 140/0"},
    {"PASCAL, 12 bytes",
     pascal(12, 2),
     {},
     "",
     "61/1/2 61/1 61/1 61/1 61/1 61/1 61/1 60/1/2 140/0"},
    {"PASCAL, 14 bytes, result in DE",
     pascal(14, 6),
     {},
     "",
     "61/1 1/9/0/0/138 1/14/0/4 3/1/0/14 1/13/4 1/4/0/0/138 60/1 140/0"},
    {"interrupt, AX and BC saved", header(0x04, 0, 0x03), {}, "60/1 60/1/1", "61/1/1 61/1 154/0"},
    {"interrupt on vector bank 2, nothing to save",
     header(0x04, 0, 0),
     {0, 0, false, false, false, true, 2},
     "",
     "154/0"},
    {"interrupt on vector bank 2, BC to save",
     header(0x04, 0, 0x02),
     {0, 0, false, false, false, true, 2},
     "156/0/1",
     "154/0"},
    {"full context save with a stack switch",
     header(0x84, 0),
     {0, 0, false, false, false, true, 0, 77, 16},
     "60/1 60/1/1 60/1/2 60/1/3 1/4/0/0/138 60/1 1/4/0/0/139 60/1 1/4/0/0/140 60/1 "
     "1/4/0/0/141 60/1 1/14/0/4 1/19/4/77/16 60/1",
     "61/1 1/13/4 61/1 1/9/0/0/141 61/1 1/9/0/0/140 61/1 1/9/0/0/139 61/1 "
     "1/9/0/0/138 61/1/3 61/1/2 61/1/1 61/1 154/0"},
    {"software break", header(0x08, 0, 0x01), {}, "60/1", "61/1 143/0"},
    // The whole pseudo-register block with the register variables _@KREG00-05 after it:
    // copied up from _@RTARG0, restored down from its end (_@RTARG0 + 24 + 6).
    {"interrupt saving the pseudo-register block",
     header(0x04, 0, 0x103, 0x07),
     {},
     "60/1 60/1/1 60/1/3 1/16/2/0/130 10/2/18/15 10/8/4 22/1/2 11/0/17/16 10/8/4 22/1/2 60/1 "
     "90/4/18/1/250 info",
     "1/16/2/0/38 10/2/18/15 61/1 23/1/2 10/9/4 11/0/17/16 23/1/2 10/9/4 90/4/18/1/250 info "
     "61/1/3 61/1/1 61/1 154/0"},
    {"interrupt saving the block with _@KREG16 as its end",
     header(0x04, 0, 0x100, 0xFF),
     {},
     "60/1 60/1/3 1/16/2/0/130 10/2/18/20 10/8/4 22/1/2 11/0/17/16 10/8/4 22/1/2 60/1 "
     "90/4/18/1/250 info",
     "1/16/2/0/48 10/2/18/20 61/1 23/1/2 10/9/4 11/0/17/16 23/1/2 10/9/4 90/4/18/1/250 info "
     "61/1/3 61/1 154/0"},
};

using Prologue = std::vector<PlanIns> (*)(const FuncHeader&, const FrameOptions&, FrameState&);
using Epilogue = std::vector<PlanIns> (*)(const FrameState&);

void check_records(std::span<const Case> cases, Prologue prologue, Epilogue epilogue) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each case keeps one plan's results out of the next. The epilogue sees
        // the header and options through st alone, so it can't run before the prologue.
        FrameState st;
        const std::vector<PlanIns> in = prologue(c.h, c.o, st);
        const std::vector<PlanIns> out = epilogue(st);
        EXPECT_EQ(records(in), c.entry);
        EXPECT_EQ(records(out), c.exit);
        // What the entry code puts on the stack the exit code takes off again.
        if (!st.noframe && (c.h.begin.mode & 0x80) == 0 && c.h.pascal.op2 == 0) {
            // PASCAL exits are left out because they also remove the parameters: for 12 bytes,
            // seven pops and one push take off 12 bytes that the entry never put on. Plans with
            // noframe and headers with bit 80H are left out as well.
            EXPECT_EQ(stack_of(in) + stack_of(out), 0);
        }
    }
}

// Every size the plan gives is the length the encoder writes for the record.
void check_sizes(std::span<const Case> cases, Prologue prologue, Epilogue epilogue,
                 std::uint8_t model, SymbolView sym77) {
    test::FakeEnv env;
    // Set before anything is encoded, because the stack-switch case and the static cases with a
    // home name this symbol.
    env.syms[77] = sym77;
    WalkState walk;
    walk.model = model;
    Encoder enc(env, walk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameState st;
        std::vector<PlanIns> all = prologue(c.h, c.o, st);
        const std::vector<PlanIns> out = epilogue(st);
        all.insert(all.end(), out.begin(), out.end());
        for (const PlanIns& p : all) {
            if (!p.instruction()) continue;
            // The environment gathers raw bytes from call to call; without the clear, the previous
            // instruction's bytes would count towards this length.
            env.clear();
            enc.gen_op(p.rec, 1);
            EXPECT_TRUE(env.internal.empty()) << records({p});
            // Part of an instruction may already have gone to env.raw when gen_op returns, while
            // the rest is still in the encoder, so the length is the sum of both.
            EXPECT_EQ(enc.oplen() + int(env.raw.size()), p.size) << records({p});
        }
    }
}

TEST(FramePlan, EntryAndExitRecords) {
    check_records(kCases, plan_prologue, plan_epilogue);
}

// The model number has to fit the pair of plan functions: 1 for the normal model here, 2 for the
// static one below.
TEST(FramePlan, SizesAreTheEncodedLengths) {
    check_sizes(kCases, plan_prologue, plan_epilogue, 1, {3, 0, 0, "_istack"});
}

// The static cases put their first parameter in slot 0. Mode 11 moves a word from register pair
// op1 to symbol op2, so 11, 1, 77 becomes 1/29/0/1 and 1/12/0/77.
FuncHeader with_first(FuncHeader h, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                      std::uint32_t op3 = 0) {
    h.funcinfo[0] = {kOpPrologue, mode, op1, op2, op3, 0};
    return h;
}
// The bit marks the first common byte in use, and the save runs from there through slot 15. Slot n
// lies at 32 + n: slot 15 saves the byte at 47, slot 13 the byte at 45 and the word at 46.
FuncHeader common_slot(std::uint32_t slot) {
    FuncHeader h = header(0, 0);
    h.entry.op3 = 1u << slot;
    return h;
}

// Level 1 replaces the inline save by the call 200/0/184. The exit then restores the whole word at
// 46, where the inline form restores the single byte at 47.
FrameOptions common_mode2(std::uint8_t helper) {
    FrameOptions o;
    o.helper_level = helper;
    o.common_mode = 2;
    return o;
}

// A static-model interrupt on a vector: the -ZM mode, the -SM size, the vector's bank byte
// (0xF0 SAVE_R, 0xE0 SAVE_RN) and its own common-area count (LEAFWORK).
FrameOptions vector_options(std::uint16_t mode, std::uint16_t sm, std::uint8_t bank,
                            std::uint8_t count = 0) {
    // A nonzero count takes the place of the default size: with sm 4, count 0 saves the words at
    // 44 and 46, and count 1 just the byte at 47. The function's own common bytes can still raise
    // it, as the case with count 2 and four bytes shows.
    FrameOptions o;
    o.has_vector = true;
    o.vector_bank = bank;
    o.common_mode = mode;
    o.common_default = sm;
    o.vector_common = count;
    return o;
}

// A bank switch is 156/0 with the bank less one, so bank 2 gives 156/0/1. Unlike the normal model,
// the static one switches even when the save mask is empty. The switch doesn't cover the common
// area, which is still pushed after it. Where both areas are saved, the words at 80 to 86 go
// before the function's own common bytes, and the exit restores in the opposite order.
const Case kStaticCases[] = {
    {"nothing to do", header(0, 0), {}, "", "140/0"},
    {"DE preserved", header(0, 0, 0, 0, 4), {}, "60/1/2", "61/1/2 140/0"},
    {"one common byte through the helper", common_slot(15), common_mode2(1), "200/0/184 info",
     "61/1 1/9/0/0/46 140/0"},
    {"one common byte without the helper", common_slot(15), common_mode2(0),
     "1/9/0/0/86 10/5/17/0/47 60/1 1/4/0/0/86", "61/1 10/12/17/0/47 140/0"},
    {"three common bytes, the first parameter stored first",
     with_first(common_slot(13), 19, 0, 77, 80), common_mode2(0),
     "1/9/0/77 10/5/17/0/45 60/1 1/4/0/0/46 60/1", "61/1 1/9/0/0/46 61/1 10/12/17/0/45 140/0"},
    {"FLASHF, result kind 27",
     flashf_result(27),
     {0, 0, false, false, true},
     "60/13 153/0 156/0/3",
     "61/13 10/21/17/65249 140/0"},
    {"FLASHF, result kind 28",
     flashf_result(28),
     {0, 0, false, false, true},
     "60/13 153/0 156/0/3",
     "61/13 1/36/0/65248 140/0"},
    {"interrupt on vector bank 2",
     header(0x04, 0, 0),
     {0, 0, false, false, false, true, 2},
     "156/0/1",
     "154/0"},
    {"interrupt saving AX and HL", header(0x04, 0, 0x09), {}, "60/1 60/1/3", "61/1/3 61/1 154/0"},
    {"interrupt that calls, without -ZM: the -SM size of the common area", header(0x04, 0, 0x1FF),
     vector_options(0, 4, 0), "60/1 60/1/1 60/1/3 1/4/0/0/44 60/1 1/4/0/0/46 60/1",
     "61/1 1/9/0/0/46 61/1 1/9/0/0/44 61/1/3 61/1/1 61/1 154/0"},
    {"interrupt that calls, without -ZM, on bank 2: the common area still saved",
     header(0x04, 0, 0x1FF), vector_options(0, 2, 3), "156/0/2 1/4/0/0/46 60/1",
     "61/1 1/9/0/0/46 154/0"},
    {"interrupt that calls, without -ZM, SAVE_R: registers only", header(0x04, 0, 0x1FF),
     vector_options(0, 4, 0xF0), "60/1 60/1/1 60/1/3", "61/1/3 61/1/1 61/1 154/0"},
    {"interrupt that calls, without -ZM, LEAFWORK 1: its count, not the -SM size",
     header(0x04, 0, 0x1FF), vector_options(0, 4, 0, 1), "60/1 60/1/1 60/1/3 10/5/17/0/47 60/1",
     "61/1 10/12/17/0/47 61/1/3 61/1/1 61/1 154/0"},
    {"interrupt with -ZM2, SAVE_R, its own common word: that word saved",
     header(0x04, 0, 0x3FF, 1u << 14), vector_options(2, 16, 0xF0),
     "60/1 60/1/1 60/1/3 1/4/0/0/46 60/1", "61/1 1/9/0/0/46 61/1/3 61/1/1 61/1 154/0"},
    {"interrupt with -ZM, SAVE_R, a call and no work area of its own: registers only",
     header(0x04, 0, 0x3FF), vector_options(1, 16, 0xF0), "60/1 60/1/1 60/1/3",
     "61/1/3 61/1/1 61/1 154/0"},
    {"interrupt with -ZM, SAVE_R, __temp variables of its own: the work area through AX",
     header(0x04, 0, 0x608), vector_options(1, 16, 0xF0),
     "60/1 60/1/3 1/4/0/0/80 60/1 1/4/0/0/82 60/1 1/4/0/0/84 60/1 1/4/0/0/86 60/1",
     "61/1 1/9/0/0/86 61/1 1/9/0/0/84 61/1 1/9/0/0/82 61/1 1/9/0/0/80 61/1/3 61/1 154/0"},
    {"interrupt with -ZM2, SAVE_RN, its own common word: the work area and that word",
     header(0x04, 0, 0x3FF, 1u << 14), vector_options(2, 16, 0xE0),
     "60/1 60/1/1 60/1/3 1/4/0/0/80 60/1 1/4/0/0/82 60/1 1/4/0/0/84 60/1 1/4/0/0/86 60/1 "
     "1/4/0/0/46 60/1",
     "61/1 1/9/0/0/46 61/1 1/9/0/0/86 61/1 1/9/0/0/84 61/1 1/9/0/0/82 61/1 1/9/0/0/80 61/1/3 "
     "61/1/1 61/1 154/0"},
    {"interrupt with -ZM2, LEAFWORK 2 below its own four common bytes: the four",
     header(0x04, 0, 0x3FF, 1u << 12), vector_options(2, 16, 0, 2),
     "60/1 60/1/1 60/1/3 1/4/0/0/80 60/1 1/4/0/0/82 60/1 1/4/0/0/84 60/1 1/4/0/0/86 60/1 "
     "1/4/0/0/44 60/1 1/4/0/0/46 60/1",
     "61/1 1/9/0/0/46 61/1 1/9/0/0/44 61/1 1/9/0/0/86 61/1 1/9/0/0/84 61/1 1/9/0/0/82 61/1 "
     "1/9/0/0/80 61/1/3 61/1/1 61/1 154/0"},
    {"word parameter from BC to an absolute home",
     with_first(header(0, 0), 11, 1, 77),
     {},
     "1/29/0/1 1/12/0/77",
     "140/0"},
};

TEST(FramePlan, StaticModelEntryAndExitRecords) {
    check_records(kStaticCases, plan_prologue_static, plan_epilogue_static);
}

TEST(FramePlan, StaticModelSizesAreTheEncodedLengths) {
    check_sizes(kStaticCases, plan_prologue_static, plan_epilogue_static, 2, {0x20, 0, 0, "_home"});
}

TEST(FramePlan, FrameSizeCounters) {
    // One state serves all four calls on purpose: each prologue has to start it afresh, or the
    // counts would add up and intfflag would stay set.
    FrameState st;
    plan_prologue(header(0x84, 0), {0, 0, false, false, false, true, 0, 77, 0}, st);
    EXPECT_TRUE(st.intfflag);
    EXPECT_EQ(st.intx_size, 0u); // the saves went to the stack the function left
    plan_prologue(header(0x84, 0), {}, st);
    // Eight words: AX, BC, DE, HL and the four at 138 to 141.
    EXPECT_EQ(st.intx_size, 16u);
    plan_prologue(header(0x04, 0, 0x13), {}, st); // AX, BC and _@RTARG0
    // 13H has three bits set, so three words are saved.
    EXPECT_EQ(st.intx_size, 6u);
    plan_prologue(header(0, 8, 0, 0x01), {}, st); // push hl and one register variable
    EXPECT_FALSE(st.intfflag);
    // Two bytes for HL and two for the register variable; the 8 bytes of locals are not counted
    // here.
    EXPECT_EQ(st.nonax_size, 4u);
    EXPECT_EQ(st.para_top, 2u);
}

// The assembler source prints the same plan: each printed instruction carries the plan's size
// and clocks, the stack change is the plan's, and raq3v0 assembles the text of every case
// to the bytes the encoder writes.
class PlanPrintEnv : public AsmEnv {
  public:
    AsmSymbol symbol(std::uint32_t s) const override { return s == 77 ? sym77 : AsmSymbol{}; }
    AsmSymbol sym77;
    void print(const std::string& t) override { out += t; }
    // Messages are gathered and compared with the empty string after the last case, so one bad
    // record doesn't end the run.
    void internal_error(const char*, int, const char* text) override { internal += text; }
    void abort() override { ADD_FAILURE() << "abort"; }
    std::string out, internal;
};

// Prints every case's plan, assembles the text with raq3v0 and compares each case's bytes
// with the encoder's. sym77 is the symbol both the encoder and the printer see at 77.
void check_printed(std::span<const Case> cases, Prologue prologue, Epilogue epilogue,
                   std::uint8_t model, SymbolView sym77, AsmSymbol printed77) {
    test::FakeEnv eenv;
    eenv.syms[77] = sym77;
    WalkState walk;
    walk.model = model;
    Encoder enc(eenv, walk);
    PlanPrintEnv penv;
    penv.sym77 = printed77;
    AsmSettings set;
    set.model = model;
    AsmText text(penv, set);
    std::string body;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameState st;
        std::vector<PlanIns> all = prologue(c.h, c.o, st);
        const std::vector<PlanIns> out = epilogue(st);
        all.insert(all.end(), out.begin(), out.end());
        std::string bytes;
        for (const PlanIns& p : all) {
            if (!p.instruction()) continue;
            eenv.clear();
            enc.gen_op(p.rec, 1);
            std::vector<std::uint8_t> b = eenv.raw;
            // Bytes already handed to the environment come first in the instruction, before those
            // the encoder still holds.
            b.insert(b.end(), enc.bytes().begin(), enc.bytes().end());
            // External symbols are zero in both until the linker places them; the assembler
            // keeps the stack symbol's offset in the bytes, the encoder in the entry.
            if (p.rec.op == 1 && p.rec.mode == 19 && b.size() == 4) {
                // For offset 16 the bytes become 10H and 00H, low byte first, as the assembler
                // writes them.
                b[2] = std::uint8_t(p.rec.op3);
                b[3] = std::uint8_t(p.rec.op3 >> 8);
            }
            // The end of the pseudo-register block: _@RTARG0 and the block's length, the
            // length in the assembler's bytes and in the encoder's entry.
            if (p.rec.op == 1 && p.rec.mode == 16 && p.rec.op2 == 0 && b.size() == 3) {
                const WorkAddress a = work_address(p.rec.op3);
                EXPECT_EQ(eenv.relocs.size(), 1u) << records({p});
                if (!eenv.relocs.empty()) {
                    // The start through the work-area code, the end as _@RTARG0 + length.
                    const auto& r = eenv.relocs[0];
                    const bool end = is_block_end(p.rec.op3);
                    EXPECT_EQ(r.action, end ? 10 : 0) << records({p});
                    EXPECT_EQ(r.c, end ? a.code : 0u) << records({p});
                    EXPECT_EQ(r.d, end ? a.offset : a.code) << records({p});
                }
                // For the block of 30 bytes the end is _@RTARG0 + 30, so the address bytes become
                // 1EH and 00H.
                b[1] = std::uint8_t(a.offset);
                b[2] = std::uint8_t(a.offset >> 8);
            }
            // The blank goes between instructions but not before the first, so the string has the
            // form test::hex gives for the whole section.
            bytes += (bytes.empty() ? "" : " ") + test::hex(b);
            // The printer's own accounting of the form it prints (the run-time calls are
            // accounted by the plan alone).
            text.buf[kBufCode].clear();
            // Printed alone into an empty buffer, so that instruction_size and instruction_clock
            // belong to this record.
            text.put_op(p.rec);
            if (p.rec.op != 200) {
                EXPECT_EQ(text.instruction_size, p.size) << records({p});
                EXPECT_EQ(text.instruction_clock, p.clocks) << records({p});
            }
        }
        // The single prints above have already moved the text and the counters. Without this reset
        // the code would appear twice and the stack sum would include them.
        text.buf[kBufCode].clear();
        text.stack = text.stack_max = 0;
        text.code_size = 0;
        put_plan(text, all);
        EXPECT_EQ(text.stack, stack_of(all));
        char seg[24];
        // Each case gets its own segment, numbered before its bytes are added to expected: S000
        // holds case 0. This is what lets the sections be matched to the cases by index.
        std::snprintf(seg, sizeof seg, "S%03zu\tCSEG\n", expected.size());
        body += seg + text.buf[kBufCode];
        expected.push_back(bytes);
    }
    EXPECT_EQ(penv.internal, "");
    // The external declarations have been gathered over all cases, as that buffer is never cleared
    // here, and they stand before the code that uses them.
    const std::string src =
        "$PROCESSOR(q3v0b48)\n\tNAME\tT\n" + text.buf[kBufExtrn] + body + "\tEND\n";
    formats::ObjectModule m;
    std::string log;
    ASSERT_TRUE(test::assemble(src, m, log)) << log << src;
    // Stops here on a different count, because the loop uses one index for the sections, the
    // expected bytes and the cases.
    ASSERT_EQ(m.sections.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(test::hex(m.sections[i].data), expected[i]) << cases[i].what << ":\n" << src;
    }
}

TEST(FramePlan, PrintedPlanAssemblesToTheEncodedBytes) {
    check_printed(kCases, plan_prologue, plan_epilogue, 1, {3, 0, 0, "_istack"},
                  AsmSymbol{0x03, 0, 0, 0, 0, 0, 0, 0, "istack"});
}

TEST(FramePlan, StaticModelPrintedPlanAssemblesToTheEncodedBytes) {
    check_printed(kStaticCases, plan_prologue_static, plan_epilogue_static, 2,
                  {0x23, 0, 0, "_home"}, AsmSymbol{0x23, 0, 0, 0, 0, 0, 0, 0, "home"});
}

} // namespace
} // namespace q3v::lo
