// The instruction lines pass 2 builds from what pass 1 kept: the packed records, and whole
// runs that must give the same messages, object module and lists as runs that parse every
// line in both passes.
#include "asm/assembler/line_replay.h"

#include "asm/assembler/keywords.h"
#include "asm/assembler/run_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace q3v::asm_ {
namespace {

KeptLine sample(size_t start, unsigned n, Symbol* symbols, const KeywordTable& kw,
                const SfrTable& sfrs) {
    KeptLine k;
    k.start = start;
    k.length = static_cast<uint16_t>(n % 2000 + 1);
    k.auto_branch = n % 3 == 0;
    k.directive = n % 5 == 1 && !k.auto_branch;
    k.token = static_cast<uint16_t>(263 + n % 5);
    k.keyword = n % 4 ? &kw.at(n % kw.size()) : nullptr;
    k.label = n % 2 ? &symbols[n % 4] : nullptr;
    k.symbol_count = static_cast<uint8_t>(n % (KeptLine::kMaxSymbols + 1));
    for (size_t i = 0; i < k.symbol_count; ++i)
        k.symbols[i] = &symbols[(n + i) % 8];
    k.call_count = static_cast<uint8_t>(n % (ExprBuilder::kMaxCalls + 1));
    for (size_t i = 0; i < k.call_count; ++i) {
        ExprCall& c = k.calls[i];
        c.kind = static_cast<ExprCall::Kind>(i % 4);
        if (c.kind == ExprCall::SymbolRef && k.symbol_count == 0) c.kind = ExprCall::Constant;
        switch (c.kind) {
        case ExprCall::Constant:
            c.value = static_cast<uint16_t>(n * 977 + i);
            break;
        case ExprCall::SymbolRef:
            c.symbol = k.symbols[i % k.symbol_count];
            break;
        case ExprCall::Unary:
            c.op = static_cast<uint16_t>(300 + i);
            c.a = i ? static_cast<uint8_t>(i - 1) : ExprCall::kNone;
            break;
        case ExprCall::Binary:
            c.op = static_cast<uint16_t>(400 + i);
            c.a = static_cast<uint8_t>(i / 2);
            c.b = static_cast<uint8_t>(i - 1);
            break;
        }
    }
    k.expr =
        k.auto_branch && k.call_count ? static_cast<uint8_t>(k.call_count - 1) : ExprCall::kNone;
    k.operand_count = static_cast<uint8_t>(k.auto_branch ? 0 : n % 3);
    for (size_t i = 0; i < k.operand_count; ++i) {
        KeptOperand& o = k.operands[i];
        o.kind = static_cast<uint16_t>(n % 2 ? kOpIndirectBit : kOpImmediate);
        o.code = static_cast<uint16_t>(n % 7 ? n : 0);
        o.code2 = static_cast<uint16_t>(n % 5 ? 0 : n + 1);
        o.indirect = static_cast<uint16_t>(n % 2 ? kOpIndexed : 0);
        o.expr = k.call_count ? static_cast<uint8_t>(i % k.call_count) : ExprCall::kNone;
        o.expr2 = k.call_count > 1 && n % 2 ? uint8_t{1} : ExprCall::kNone;
        o.keyword = n % 3 ? &kw.at((n + i) % kw.size()) : nullptr;
        o.sfr = n % 5 ? &sfrs.at((n + i) % sfrs.size()) : nullptr;
        // A data line's operands are its items' values alone.
        if (k.directive) o = KeptOperand{.expr = o.expr};
    }
    // The line's one expression a symbol alone, without a label.
    auto symbol_alone = [&](Symbol& s) {
        k.directive = false;
        k.label = nullptr;
        k.symbol_count = 1;
        k.symbols[0] = &s;
        k.call_count = 1;
        k.calls[0] = ExprCall{};
        k.calls[0].kind = ExprCall::SymbolRef;
        k.calls[0].symbol = &s;
    };
    // Every eleventh else an instruction whose one operand is one symbol alone (no keyword in
    // every fourth, a keyword or an SFR in the operand in two of nine).
    if (n % 11 == 0) {
        symbol_alone(symbols[n % 8]);
        k.auto_branch = false;
        k.operand_count = 1;
        k.operands[0] = KeptOperand{static_cast<uint16_t>(kOpAbsolute + n % 3),
                                    static_cast<uint16_t>(n % 5),
                                    static_cast<uint16_t>(n % 13),
                                    static_cast<uint16_t>(n % 17),
                                    0,
                                    ExprCall::kNone,
                                    n % 9 == 0 ? &kw.at(0) : nullptr,
                                    n % 9 == 3 ? &sfrs.at(0) : nullptr};
        k.expr = ExprCall::kNone;
    }
    // Every seventh an automatic branch to one symbol alone (no keyword in every fourth).
    if (n % 7 == 0) {
        symbol_alone(symbols[n % 8]);
        k.auto_branch = true;
        k.operand_count = 0;
        k.expr = 0;
    }
    return k;
}

// The target a record's head gives: a branch to one symbol alone, or an instruction whose one
// operand (no keyword or SFR in it) is one symbol alone, with its mnemonic.
Symbol* branch_target(const KeptLine& k) {
    const KeptOperand& o = k.operands[0];
    const bool alone = k.keyword && !k.label && !k.directive && k.symbol_count == 1 &&
                       k.call_count == 1 && k.calls[0].kind == ExprCall::SymbolRef &&
                       (k.auto_branch ? k.operand_count == 0 && k.expr == 0
                                      : k.operand_count == 1 && o.expr == 0 &&
                                            o.expr2 == ExprCall::kNone && !o.keyword && !o.sfr);
    return alone ? k.symbols[0] : nullptr;
}

// Every field of a line as text, so that two lines compare in one go and a difference shows.
std::string text(const KeptLine& k) {
    std::ostringstream o;
    auto p = [](const void* v) { return reinterpret_cast<uintptr_t>(v); };
    o << k.start << ' ' << k.length << ' ' << k.auto_branch << ' ' << k.directive << ' ' << k.token
      << ' ' << p(k.keyword) << ' ' << p(k.label) << ' ' << +k.expr << " symbols";
    for (size_t i = 0; i < k.symbol_count; ++i)
        o << ' ' << p(k.symbols[i]);
    o << " calls";
    for (size_t i = 0; i < k.call_count; ++i) {
        const ExprCall& c = k.calls[i];
        o << " (" << +c.kind << ' ' << c.value << ' ' << p(c.symbol) << ' ' << c.op << ' ' << +c.a
          << ' ' << +c.b << ')';
    }
    o << " operands";
    for (size_t i = 0; i < k.operand_count; ++i) {
        const KeptOperand& x = k.operands[i];
        o << " (" << x.kind << ' ' << x.code << ' ' << x.code2 << ' ' << x.indirect << ' '
          << +x.expr << ' ' << +x.expr2 << ' ' << p(x.keyword) << ' ' << p(x.sfr) << ')';
    }
    return o.str();
}

// The tables and symbols the sample lines point into, and the records.
class LineReplay : public ::testing::Test {
  protected:
    KeywordTable kw{{{"MOV", 265, 1}, {"BR", 267, 2}}, {{"A", 268, 10}, {"DE", 269, 11}}};
    SfrTable sfrs{{Sfr{"P0", 0, 283, 0xFF00, {}}, Sfr{"P1", 0, 283, 0xFF01, {}}}};
    Symbol symbols[8];
    asm_::LineReplay r{kw, sfrs};
};

// Enough lines of every shape to fill several blocks; pass 2 asks for two lines in three
// (the others were skipped as conditional parts would be) and for offsets never kept.
TEST_F(LineReplay, LinesComeBackAsKeptAndUnaskedOnesArePassedOver) {
    const unsigned lines = 20000;
    for (unsigned n = 0; n < lines; ++n)
        ASSERT_TRUE(r.keep(sample(size_t{n} * 10, n, symbols, kw, sfrs))) << n;
    EXPECT_GT(r.bytes(), size_t{64} * 1024 * 3);
    for (int round = 0; round < 2; ++round) {
        r.rewind();
        for (unsigned n = 0; n < lines; ++n) {
            if (n % 3 == 1) continue;
            KeptLine got;
            ASSERT_TRUE(r.take(size_t{n} * 10, got)) << n;
            EXPECT_EQ(text(sample(size_t{n} * 10, n, symbols, kw, sfrs)), text(got)) << n;
            if (n % 3 == 2) {
                EXPECT_FALSE(r.take(size_t{n} * 10 + 5, got)) << n;
            }
        }
        KeptLine got;
        EXPECT_FALSE(r.take(size_t{lines} * 10, got));
    }
    r.clear();
    EXPECT_EQ(r.bytes(), 0u);
    KeptLine got;
    EXPECT_FALSE(r.take(0, got));
}

// Lines of a text kept before refer to its first record: they come back as that one with
// their own offset, across blocks, and share its origin; lines with a label of their own
// before the text after a first line's label (every fifth copy) come back with that label
// and their own length.
TEST_F(LineReplay, LinesKeptAgainComeBackAsTheirFirstLine) {
    const unsigned firsts = 3000;
    std::vector<const uint8_t*> records;
    struct Copy {
        unsigned first;
        Symbol* label = nullptr; // a label of its own
    };
    std::vector<Copy> of; // per offset step: the first line it repeats
    for (unsigned n = 0; n < firsts; ++n) {
        records.push_back(r.keep(sample(size_t{of.size()} * 10, n, symbols, kw, sfrs)));
        ASSERT_NE(records.back(), nullptr) << n;
        of.push_back({n});
        for (unsigned again = 0; again < n % 4; ++again) {
            const unsigned first = (n * 7 + again) % (n + 1);
            const size_t at = of.size() * 10;
            if (of.size() % 5 == 0) {
                Symbol& label = symbols[of.size() % 8];
                ASSERT_TRUE(r.keep_labelled(records[first], at, label, of.size() % 3000 + 1)) << n;
                of.push_back({first, &label});
            } else {
                ASSERT_TRUE(r.keep_again(records[first], at)) << n;
                of.push_back({first});
            }
        }
    }
    r.rewind();
    for (size_t i = 0; i < of.size(); ++i) {
        const uint8_t* record = r.take(i * 10);
        ASSERT_NE(record, nullptr) << i;
        KeptLine got, want = sample(i * 10, of[i].first, symbols, kw, sfrs);
        if (of[i].label) {
            want.label = of[i].label;
            want.length = static_cast<uint16_t>(i % 3000 + 1);
        }
        r.read(record, got);
        EXPECT_EQ(text(got), text(want)) << i;
        const KeptHead h = r.head(record), first = r.head(records[of[i].first]);
        EXPECT_EQ(h.origin, first.origin) << i;
        EXPECT_EQ(h.length, want.length) << i;
        EXPECT_EQ(h.plain,
                  want.symbol_count == 0 && !want.label && !want.auto_branch && !want.directive)
            << i;
        const bool plain_after_label =
            want.symbol_count == 0 && !want.auto_branch && !want.directive;
        EXPECT_EQ(h.label, plain_after_label ? want.label : nullptr) << i;
        EXPECT_EQ(h.target, branch_target(want)) << i;
        EXPECT_EQ(h.keyword, h.target ? want.keyword : nullptr) << i;
        const bool operand = h.target && !want.auto_branch;
        EXPECT_EQ(h.operand, operand) << i;
        if (operand) {
            const KeptOperand& o = want.operands[0];
            const Operand got_o = r.target_operand(record);
            EXPECT_EQ(std::vector<int>({got_o.kind, got_o.code, got_o.code2, got_o.indirect}),
                      std::vector<int>({o.kind, o.code, o.code2, o.indirect}))
                << i;
        }
    }
    std::set<uint32_t> origins;
    for (const uint8_t* record : records)
        origins.insert(r.head(record).origin);
    EXPECT_EQ(origins.size(), records.size());
}

class Replay : public test::AssemblerRun {
  protected:
    // Both runs of a pair must see one clock, or a list header could straddle a second.
    Replay() : AssemblerRun("asmreplay") { setenv("SOURCE_DATE_EPOCH", "1700000000", 1); }

    struct Outputs {
        std::string out, rel, prn, era;
    };
    static std::string read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    Outputs run_with(bool replay, const std::string& src, const std::vector<std::string>& opts) {
        replay_lines_ = replay;
        const std::string base = dir_ + "/t";
        for (const char* ext : {".rel", ".prn", ".era"})
            std::filesystem::remove(base + ext);
        std::vector<std::string> args = {"raq3v0", src, "-o" + base + ".rel", "-p" + base + ".prn",
                                         "-e" + base + ".era"};
        args.insert(args.end(), opts.begin(), opts.end());
        test::AsmResult r = run_assembler(args);
        return {r.out + "rc=" + std::to_string(r.rc), read(base + ".rel"), read(base + ".prn"),
                read(base + ".era")};
    }
};

// Names whose state changes between the passes (an EQU number defined further on folds in
// pass 2, a bit symbol defined further on, an undefined name that only pass 2 reports),
// labels on the line they are used in, a label defined twice, SET symbols between uses, the
// location counter, string constants, a macro's lines and a comment after the operands.
constexpr const char* kSource = R"(; lines pass 2 builds from pass 1 and lines it parses again
$PROCESSOR(q3v0a12)
	PUBLIC	START
	EXTRN	EXTF
ADDONE	MACRO
	INC	A
	MOV	A, #N
	ENDM
	CSEG
START:	MOV	A, #N
	MOV	A, #N+1
	MOV	A, #(N*3) AND 0FH
	MOV	A, #HIGH LATER
	MOV	A, #LOW 1234H
	MOV	A, #-N
	MOV	A, #UNDEF
	MOV	A, #V
	BR	LATER
L1:	BR	L1
	BR	$+2
	MOV	A, [DE+N]
	MOV	A, 0FE20H
	MOV	0FE20H, A
	CALL	!EXTF
	BT	FLAG, $L1
	SET1	FLAG
	SET1	0FE20H.1
	MOV	A, #'AB'
	MOV	A, #'ABC'
	ADDONE
	MOV	A, #1000H
V	SET	1
	MOV	A, #V
V	SET	2
	MOV	A, #V ; comment
	MOV	A,#N	 
LATER:	NOP
L1:	NOP
N	EQU	5
FLAG	EQU	0FE20H.3
	MOV	A, #N
	BT	FLAG, $L1
	MOV	A, #N)";

// Lines of the same text again and again while their names change state in between (pass 1
// takes such a line from the record of the first one): a forward EQU number, a name that
// becomes a bit symbol or an SFR alias, SET values, a data segment in between, a module name
// set aside by NAME, range errors on every copy, the same line inside a macro, one with a
// label, one with a comment, one past the looked-up length, and lines whose bytes depend on
// their address (relative branches and calls to constant targets).
constexpr const char* kRepeats = R"(; repeated lines
$PROCESSOR(q3v0a12)
	EXTRN	EXTF
TWICE	MACRO
	MOV	A, #N
	MOV	0FE20H, A
	ENDM
	CSEG
	MOV	A, #N
	MOV	A, #N
	MOV	0FE20H, A
	MOV	0FE20H, A
	BT	FLAG, $L1
	MOV	A, ALIAS
N	EQU	5
	MOV	A, #N
	TWICE
	MOV	A, #N
FLAG	EQU	0FE20H.3
ALIAS	EQU	0FE22H
	BT	FLAG, $L1
	MOV	A, ALIAS
	BT	FLAG, $L1
L1:	NOP
	DSEG	SADDR
	MOV	0FE20H, A
	MOV	A, #N
	CSEG
	MOV	0FE20H, A
	MOV	A, #V
V	SET	1
	MOV	A, #V
V	SET	2
	MOV	A, #V
	MOV	A, #LOW T
	NAME	OTHER
	MOV	A, #LOW T
	MOV	A, #LOW T
	MOV	A, #300
	MOV	A, #300
	MOV	A, #1/Z
Z	EQU	0
	MOV	A, #1/Z
	MOV	A, #1/Z
	CALL	!EXTF
	CALL	!EXTF
L2:	MOV	A, #N
	MOV	A, #N ; a comment
	MOV	A, #N ; a comment
	MOV	A, #1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
	MOV	A, #1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1
	MOV	0FE20H, A
	MOV	0FE20H, A
	BC	$0120H
	NOP
	BC	$0120H
	CALLT	[40H]
	CALLT	[40H]
	CALLF	!0820H
	NOP
	CALLF	!0820H
	DBNZ	B, $0100H
	DBNZ	B, $0100H
	BR	$0100H
	BR	$0100H
	BR	!0100H
	BR	!0100H
	END
)";

// Automatic branches to one name alone, repeated while the name changes state: a label
// before and after, externals, EQU numbers and addresses, SET symbols, bit symbols, a macro,
// segment and module names, an undefined name, long branches, absolute segments and no code
// segment; on a banked device, branches across banks.
constexpr const char* kBranches = R"(; automatic branches
$PROCESSOR(q3v0a12)
	EXTRN	EXTF
	EXTBIT	EXB
TWICE	MACRO
	BR	BACK
	BR	BACK
	ENDM
	CSEG
BACK:	NOP
	BR	BACK
	BR	BACK
	BR	FWD
	BR	FWD
	BR	EXTF
	BR	EXTF
	BR	NUM
	BR	NUM
NUM	EQU	20H
	BR	NUM
	BR	ADR
	BR	ADR
ADR	EQU	BACK
	BR	ADR
	BR	SV
SV	SET	1
	BR	SV
SV	SET	2
	BR	SV
	BR	FLAG
FLAG	EQU	0FE20H.3
	BR	FLAG
	BR	EXB
	BR	EXB
	BR	TWICE
	TWICE
	BR	TWICE
	BR	NEVER
	BR	NEVER
	BR	OTHER
	BR	OTHER
FWD:	NOP
	DS	130
	BR	BACK
	BR	BACK
	BR	FWD2
	DS	100
	BR	FWD2
	DS	30
FWD2:	NOP
	BR	ABS
	BR	ABS
	DSEG	SADDR
	BR	BACK
	BR	BACK
OTHER	CSEG	AT	1000H
ABS:	BR	ABS
	BR	ABS
	BR	BACK
	BR	BACK
	BR	OTHER
	BR	OTHER
	CSEG
	BR	BACK
	BR	?CSEG
	BR	?CSEG
	BR	BACK2
	NAME	BACK2
	BR	BACK2
	END
)";

// Also calls to a label alone across banks.
constexpr const char* kBankedBranches = R"($PROCESSOR(q3v0b48)
B1	CSEG	BANK1
L1:	NOP
	BR	L2
	BR	L2
	CALL	!L2
	CALL	!L2
B2	CSEG	BANK0
L2:	BR	L1
	BR	L1
	CALL	!L1
	CALL	!L1
	CSEG
	BR	L1
	BR	L1
	BR	L3
	BR	L3
L3:	NOP
	BR	L3
	BR	L3
	CALL	!L3
	CALL	!L3
	END
)";

// Instructions of one operand whose expression is one name alone, repeated while the name
// changes state: externals before any segment and in code, labels before and after, in a
// code, data, bit and absolute segment, a local label, a label defined twice, EQU numbers
// and addresses, SET symbols, bit symbols, an external bit, an undefined name, segment names;
// forms with other fields (CALLF, CALLT, relative branches), forms that need a message,
// lines with a label of their own and lines outside a code segment.
constexpr const char* kOperands = R"(; one operand of a name alone
$PROCESSOR(q3v0a12)
	EXTRN	EXTF, EXTG
	EXTBIT	EXB
	CALL	!EXTF
	CALL	!EXTF
	CSEG
BACK:	NOP
	CALL	!EXTF
	CALL	!EXTF
	CALL	!EXTG
	CALL	!BACK
	CALL	!BACK
	CALL	!FWD
	CALL	!FWD
	CALL	!EXB
	CALL	!EXB
	CALL	!NUM
NUM	EQU	20H
	CALL	!NUM
	CALL	!ADR
ADR	EQU	BACK
	CALL	!ADR
	CALL	!SV
SV	SET	1
	CALL	!SV
	CALL	!FLAG
FLAG	EQU	0FE20H.3
	CALL	!FLAG
	CALL	!NEVER
	CALL	!NEVER
	CALL	!TWICE
	CALL	!?CSEG
	CALL	!ABSEG
	CALL	!ALAB
	CALL	!ALAB
	CALL	!DLAB
	CALL	!DLAB
	CALL	!BLAB
	CALL	!BLAB
	CALL	!?LLOC
	CALL	!?LLOC
	CALL	EXTF
	CALLF	!EXTF
	CALLF	!EXTF
	CALLT	[EXTF]
	CALLT	[EXTF]
	BR	!EXTF
	BR	!EXTF
	BR	!BACK
	BR	!BACK
	BR	$FWD
	BR	$FWD
	BC	$FWD
	BC	$FWD
	PUSH	EXTF
	PUSH	EXTF
	INCW	EXTF
TWICE:	NOP
TWICE:	NOP
L5:	CALL	!EXTF
L6:	CALL	!EXTF
FWD:	NOP
?LLOC:	NOP
	DSEG	SADDR
	CALL	!EXTF
	CALL	!EXTF
DLAB:	DB	1
	BSEG
BLAB	DBIT
	CALL	!EXTF
	CALL	!EXTF
ABSEG	CSEG	AT	2000H
ALAB:	CALL	!EXTF
	CALL	!EXTF
	CALL	!ALAB
	CALL	!ALAB
	CALL	!BACK
	PUBLIC	BACK
	END
)";

// Data and name-list lines, repeated while their names change state: EQU and SET symbols,
// labels before and after, externals, a bit symbol, an undefined name, strings, the count
// form, the location counter, three items, a data segment, a name made public and external;
// constant items before any segment, at the largest values, in a bit segment and past the
// end of the address space; words of a label alone: of a code, data or absolute segment, a
// local label, a label defined twice, from an absolute segment and in a bit segment.
constexpr const char* kData = R"(; data and name lines
$PROCESSOR(q3v0a12)
	DB	3, 4
	DB	3, 4
	PUBLIC	LATER
	PUBLIC	LATER
	EXTRN	EXTA, EXTB
	EXTRN	EXTA, EXTB
	EXTBIT	EXB
	EXTBIT	EXB
	CSEG
TOP:	DB	1, 2
	DB	1, 2
	DB	N
	DB	N
N	EQU	7
	DB	N
	DW	LATER
	DW	LATER
	DW	EXTA+1
	DW	EXTA+1
	DB	'A'
	DB	'A'
	DB	'AB'+1
	DB	'AB'+1
	DB	(2)
	DB	(2)
	DW	$
	DW	$
	DB	300
	DB	300
	DB	V
V	SET	1
	DB	V
V	SET	2
	DB	V
	DB	FLAG
FLAG	EQU	0FE20H.1
	DB	FLAG
	PUBLIC	FLAG
	PUBLIC	FLAG
	DB	UNDEF
	DB	UNDEF
	DB	HIGH LATER, LOW LATER
	DB	HIGH LATER, LOW LATER
	DB	1, 2, 3
	DB	1, 2, 3
LBL:	DW	TOP
	DW	TOP
	PUBLIC	N
	PUBLIC	N
	EXTRN	N
	EXTRN	N
	DSEG	SADDR
	DB	1, 2
	DB	1, 2
DLAB:	DB	3
	CSEG
LATER:	DB	1, 2
ABSEG	CSEG	AT	2000H
ALAB:	DW	ALAB
	DW	ALAB
	DW	DLAB
	DW	DLAB
	CSEG
	DW	ALAB
	DW	ALAB
	DW	?LLOC
	DW	?LLOC
?LLOC:	DW	TWICE
TWICE:	DW	TWICE
TWICE:	DW	TWICE
	DW	TWICE
	DW	N
	DW	N
	DB	TOP
	DB	TOP
	PUBLIC	TOP, LBL
	PUBLIC	TOP, LBL
	DB	0FFH, 0
	DB	0FFH, 0
	DW	0FFFFH, 1
	DW	0FFFFH, 1
	BSEG
	DB	1, 2
	DB	1, 2
	DW	TOP
	DW	TOP
ENDSEG	CSEG	AT	0FEFEH
	DB	5, 6
	DB	5, 6
	DW	7
	DW	7
	END
)";

// Labelled lines whose text after the colon repeats: plain instructions, names before and
// after their definition, branches, data, blanks before the colon and none after it, a
// label defined twice, labels before any segment, outside a code segment, in a bit segment
// and in an absolute one, texts whose bytes depend on their address or give a message.
constexpr const char* kLabels = R"(; labels before repeated texts
$PROCESSOR(q3v0a12)
	EXTRN	EXTF
LAB0:	NOP
LAB00:	NOP
	CSEG
LAB1:	NOP
LAB2:	NOP
LAB3:	MOV	A, #N
LAB4:	MOV	A, #N
N	EQU	5
LAB5:	MOV	A, #N
LAB6:	BR	LAB1
LAB7:	BR	LAB1
LAB8:	BR	LATER
LAB9:	BR	LATER
LAB10:	DW	LATER
LAB11:	DW	LATER
LAB1:	NOP
LAB12:	CALL	!EXTF
LAB13:	CALL	!EXTF
LAB14:	MOV	A, #V
V	SET	1
LAB15:	MOV	A, #V
LAB16:	MOV	A, #FLAG
FLAG	EQU	0FE20H.1
LAB17:	MOV	A, #FLAG
LAB18 :	NOP
LAB19 :	NOP
LAB20:NOP
LAB21:NOP
LAB22:	NOP	; note
LAB23:	NOP	; note
LATER:	MOV	A, #1
LAB24:	MOV	A, #1
	DSEG	SADDR
LAB25:	NOP
LAB26:	NOP
LAB27:	DB	1
LAB28:	DB	1
	BSEG
LAB29:	NOP
LAB30:	NOP
	CSEG
LAB31:	PUBLIC	LAB1
LAB32:	PUBLIC	LAB1
LAB33:	MOV	A, #1
LAB33:	MOV	A, #1
LAB34:	MOV	A, #HIGH LAB35
LAB35:	MOV	A, #HIGH LAB35
LAB36:	BC	$0120H
LAB37:	BC	$0120H
LAB38:	MOV	A, #300
LAB39:	MOV	A, #300
LAB40:	NOP
ABSEG	CSEG	AT	2000H
LAB41:	NOP
LAB42:	NOP
LAB43:	MOV	A, #1
	END
)";

TEST_F(Replay, RunsGiveTheSameOutputsAsParsingEveryLineTwice) {
    const std::string src = dir_ + "/t.asm";
    const std::vector<std::vector<std::string>> option_sets = {
        {"-j"}, {"-j", "-kx"}, {"-j", "-ks", "-ng", "-w2"}, {"-j", "-nga", "-np"}};
    // With errors, without them (the erroneous lines dropped), and ending without a line end.
    std::string clean;
    std::istringstream lines(kSource);
    for (std::string l; std::getline(lines, l);)
        if (l.find("UNDEF") == std::string::npos && l.find("'ABC'") == std::string::npos &&
            l.find("FLAG") == std::string::npos && l.find("1000H") == std::string::npos &&
            l.rfind("L1:\tNOP", 0) == std::string::npos)
            clean += l + "\n";
    for (const std::string& text :
         {std::string(kSource) + "\n\tEND\n", clean + "\tEND\n", std::string(kSource),
          std::string(kRepeats), std::string(kBranches), std::string(kBankedBranches),
          std::string(kOperands), std::string(kData), std::string(kLabels)}) {
        {
            std::ofstream f(src, std::ios::binary);
            f << text;
        }
        for (const auto& opts : option_sets) {
            Outputs a = run_with(true, src, opts), b = run_with(false, src, opts);
            const std::string what = opts.back() + " " + text.substr(text.size() - 8);
            EXPECT_EQ(a.out, b.out) << what;
            EXPECT_EQ(a.rel, b.rel) << what;
            EXPECT_EQ(a.prn, b.prn) << what;
            EXPECT_EQ(a.era, b.era) << what;
        }
    }
}

} // namespace
} // namespace q3v::asm_
