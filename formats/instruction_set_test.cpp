/*
 * Checks the instruction-set data from the text table to the final bytes. The shipped table is
 * parsed once and split by selector; statements written as text pass through a small operand
 * reader, choose_form and encode_absolute, and the resulting hex text is compared with known
 * encodings. Further tests hold FormCache against the plain search, write the binary files and
 * read them back, damage them on purpose, and feed faulty tables to the parser. The parsed table
 * and the sets for selectors 0 to 2 are function-local statics shared by the tests, which only
 * read them.
 */
#include "formats/instruction_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formats/container.h"

namespace q3v::formats {
namespace {

// Reads in binary mode so that line ends reach the parser unchanged. A file that cannot be opened
// gives an empty string here instead of an error.
std::string table_text() {
    const std::string path = std::string(Q3V_SOURCE_DIR) + "/data/isa/q3v0.isa";
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Parsed on the first call and then shared. Faults in the table file are therefore reported once,
// as failures of whichever test asks first, each with its line in the table.
const InstructionTable& table() {
    static InstructionTable t = [] {
        InstructionTable t;
        std::vector<TableError> errors;
        bool ok = parse_instruction_table(table_text(), t, errors);
        for (const auto& e : errors)
            ADD_FAILURE() << "line " << e.line << ": " << e.message;
        EXPECT_TRUE(ok);
        return t;
    }();
    return t;
}

// The references stay valid for the whole run, so pointers to mnemonics and forms may be kept
// across calls. Any selector other than 1 or 2 yields set 0; tests for higher selectors call
// select_instruction_set themselves.
const InstructionSet& set(uint8_t sel) {
    static InstructionSet s0 = select_instruction_set(table(), 0);
    static InstructionSet s1 = select_instruction_set(table(), 1);
    static InstructionSet s2 = select_instruction_set(table(), 2);
    return sel == 2 ? s2 : sel == 1 ? s1 : s0;
}

// Numbers as the assembler writes them: 12, 0FE20H.
uint16_t num(std::string_view s) {
    // 12 is read as decimal and 0FE20H as hexadecimal. Text without leading digits makes
    // std::stoul throw, so callers pass only what they know to be a number.
    int base = 10;
    if (!s.empty() && (s.back() == 'H' || s.back() == 'h')) {
        base = 16;
        s.remove_suffix(1);
    }
    return uint16_t(std::stoul(std::string(s), nullptr, base));
}

// Only the first character counts. This is why hexadecimal numbers need a leading digit: 0FE20H is
// a number, while FE20H would be looked up as a word.
bool is_number(std::string_view s) {
    return !s.empty() && s[0] >= '0' && s[0] <= '9';
}

// A small operand reader for the tests: registers and words from the set; "sfr:ADDR",
// "sfrp:ADDR" stand for SFR names at that address.
OperandDesc operand(const InstructionSet& is, std::string s) {
    // The descriptor starts with kind 0, which no operand class accepts. Words the reader does not
    // know keep it, so the statement ends as "none" when its mnemonic has operand forms.
    OperandDesc d;
    auto word = [&](std::string_view w) { return is.find_word(w); };
    size_t dot = s.rfind('.');
    // The initialisers follow the field order kind, code, code2, value. These prefixes are tested
    // before the dot, so such an operand never becomes a bit operand.
    if (s[0] == '#') return {opkind::immediate, 0, 0, num(s.substr(1))};
    if (s[0] == '!') return {opkind::absolute, 0, 0, num(s.substr(1))};
    if (s[0] == '$') return {opkind::relative, 0, 0, num(s.substr(1))};
    if (dot != std::string::npos) {
        std::string base = s.substr(0, dot);
        // The text behind the last dot is the bit number: in "sfr:0FF30H.3" the bit is 3 and the
        // base is "sfr:0FF30H".
        d.bit = uint8_t(num(s.substr(dot + 1)));
        if (base.rfind("sfr:", 0) == 0) {
            d.kind = opkind::sfr_bit;
            d.code = num(base.substr(4));
        } else if (base == "[HL]") {
            d.kind = opkind::ind_bit;
            d.code = regcode::HL;
        } else if (is_number(base)) {
            // A plain address goes into value, while an SFR address goes into code. The matcher
            // copies code to value when it turns an SFR bit into an address bit, so both then
            // encode alike.
            d.kind = opkind::addr_bit;
            d.value = num(base);
        } else if (const ReservedWord* w = word(base)) {
            // PSW.6 and A.2 look the same in the text; the token of the word decides between a
            // status bit and a register bit.
            d.kind = w->token == tok::status ? opkind::status_bit : opkind::reg_bit;
            d.code = w->value;
        }
        return d;
    }
    if (s.rfind("sfr:", 0) == 0) return {opkind::sfr, num(s.substr(4))};
    if (s.rfind("sfrp:", 0) == 0) return {opkind::sfrp, num(s.substr(5))};
    if (s[0] == '[') {
        std::string in = s.substr(1, s.size() - 2);
        size_t plus = in.find('+');
        // A bare number in brackets is the table address of CALLT, so it has to be recognised
        // before the text is looked up as a register pair.
        if (is_number(in)) return {opkind::mem_ind, 0, 0, num(in)};
        // The word must exist in the set, because its entry is used without a test. When there is
        // no plus sign, substr takes the whole text between the brackets.
        uint16_t pair = word(in.substr(0, plus))->value;
        if (plus == std::string::npos) return {opkind::ind, pair};
        std::string rest = in.substr(plus + 1);
        // [HL+5] stores 5 in disp, the sixth field; [HL+B] stores the code of B in code2.
        if (is_number(rest)) return {opkind::ind_disp, pair, 0, 0, 0, num(rest)};
        return {opkind::ind_index, pair, word(rest)->value};
    }
    if (is_number(s)) return {opkind::expr, 0, 0, num(s)};
    const ReservedWord* w = word(s);
    if (!w) return d;
    switch (w->token) {
    case tok::reg:
        return {opkind::reg, w->value};
    case tok::reg_pair:
        return {opkind::pair, w->value};
    case tok::stack_ptr:
        return {opkind::stack_ptr, w->value};
    case tok::carry:
        return {opkind::carry, w->value};
    case tok::bank:
        return {opkind::bank, w->value};
    case tok::status:
        return {opkind::status, w->value};
    default:
        return d;
    }
}

// "MOV A,[HL+5]" at `location` → bytes as hex text, or "none" when no form takes it.
std::string assemble(uint8_t sel, const std::string& stmt, uint16_t location = 0x100) {
    // Runs a statement the way the encoder would and turns failures into text, so that one string
    // comparison covers the bytes and the refusals alike. The format is strict: one space behind
    // the mnemonic and no space after the comma.
    const InstructionSet& is = set(sel);
    size_t sp = stmt.find(' ');
    std::string mn = stmt.substr(0, sp);
    const Mnemonic* m = is.find_mnemonic(mn);
    if (!m) return "no mnemonic";
    std::vector<OperandDesc> ops;
    ops.reserve(2);
    if (sp != std::string::npos) {
        std::string rest = stmt.substr(sp + 1);
        size_t comma = rest.find(',');
        ops.push_back(operand(is, rest.substr(0, comma)));
        if (comma != std::string::npos) ops.push_back(operand(is, rest.substr(comma + 1)));
    }
    // The forms of these mnemonics are matched with two descriptors, so a single written operand
    // gets an omitted one beside it. For instance, "MULU X" has token 264 and stays at one
    // operand.
    if ((m->token == tok::mnemonic2 || m->token == tok::testbranch) && ops.size() == 1)
        ops.push_back({opkind::omitted});
    // choose_form may rewrite ops, and encode_absolute has to see the rewritten operands; passing
    // fresh copies to the encoder would give other bytes for SFRs in the short direct area.
    FormChoice c = choose_form(is, *m, ops);
    if (!c.form) return "none";
    auto bytes = encode_absolute(c, ops, EncodeContext{location});
    // Compares the bytes produced with the size the table states for the form, so each statement
    // that finds a form checks that figure too.
    if (bytes.size() != c.form->size) return "size mismatch";
    std::string out;
    // Room for a space, two hex digits and the closing NUL.
    char b[4];
    for (uint8_t v : bytes) {
        std::snprintf(b, sizeof b, "%s%02X", out.empty() ? "" : " ", v);
        out += b;
    }
    return out;
}

TEST(InstructionSetTable, ParsesAndSplitsBySelector) {
    ASSERT_FALSE(table().entries.empty());
    EXPECT_EQ(table().file_version, 0x0100);
    // Set 1 is the chips without multiply and divide; every other set has both.
    for (uint8_t sel : {0, 2}) {
        // The lower-case name also shows that the lookup ignores case.
        ASSERT_NE(set(sel).find_mnemonic("mulu"), nullptr) << int(sel);
        ASSERT_NE(set(sel).find_mnemonic("DIVUW"), nullptr) << int(sel);
        // Exactly two more: an entry lost or gained in one of the sets fails here, even if MULU
        // and DIVUW are both present.
        EXPECT_EQ(set(sel).mnemonics.size(), set(1).mnemonics.size() + 2) << int(sel);
        // The order by name is part of the set's contract; the reader of the binary file refuses
        // word records that are out of order.
        EXPECT_TRUE(std::is_sorted(set(sel).mnemonics.begin(), set(sel).mnemonics.end(),
                                   [](auto& a, auto& b) { return a.name < b.name; }));
    }
    EXPECT_EQ(set(1).find_mnemonic("MULU"), nullptr);
    EXPECT_EQ(set(1).find_mnemonic("DIVUW"), nullptr);
    for (uint8_t sel = 3; sel <= 9; ++sel)
        EXPECT_NE(select_instruction_set(table(), sel).find_mnemonic("MULU"), nullptr) << int(sel);
}

// Every mnemonic the compiler's output and the preprocessor's templates use, with its class.
TEST(InstructionSetTable, MnemonicsOfCompilerAndPreprocessorExist) {
    struct {
        const char* name;
        uint16_t token;
    } used[] = {
        {"MOVW", 265},  {"XCHW", 265},  {"ADDW", 265},  {"SUBW", 265}, {"CMPW", 265},
        {"MOV", 265},   {"XCH", 265},   {"ADD", 265},   {"ADDC", 265}, {"SUB", 265},
        {"SUBC", 265},  {"AND", 265},   {"OR", 265},    {"XOR", 265},  {"CMP", 265},
        {"INC", 264},   {"DEC", 264},   {"INCW", 264},  {"DECW", 264}, {"ROR", 265},
        {"ROL", 265},   {"RORC", 265},  {"ROLC", 265},  {"CALL", 266}, {"PUSH", 264},
        {"POP", 264},   {"BR", 266},    {"BC", 266},    {"BNC", 266},  {"BZ", 266},
        {"BNZ", 266},   {"DBNZ", 267},  {"MOV1", 265},  {"AND1", 265}, {"OR1", 265},
        {"XOR1", 265},  {"SET1", 264},  {"CLR1", 264},  {"NOT1", 264}, {"BT", 267},
        {"BF", 267},    {"RET", 263},   {"NOP", 263},   {"RETB", 263}, {"BRK", 263},
        {"EI", 263},    {"DI", 263},    {"RETI", 263},  {"SEL", 264},  {"ROR4", 264},
        {"ROL4", 264},  {"ADJBA", 263}, {"ADJBS", 263}, {"HALT", 263}, {"STOP", 263},
        {"CALLF", 266}, {"CALLT", 264},
    };
    // The token fixes how a statement is parsed, 263 for no operand up to 267 for an operand with
    // a branch target, so a changed token would break code that still finds its mnemonic.
    for (auto& u : used) {
        const Mnemonic* m = set(0).find_mnemonic(u.name);
        ASSERT_NE(m, nullptr) << u.name;
        EXPECT_EQ(m->token, u.token) << u.name;
    }
    // Taken from set 2 because set 1 lacks both. Token 264 means that a single operand is written,
    // as in "DIVUW C".
    for (const char* n : {"MULU", "DIVUW"})
        EXPECT_EQ(set(2).find_mnemonic(n)->token, 264);
}

TEST(InstructionSetTable, ConditionalBranchesAreTwoBytes) {
    for (const char* n : {"BZ", "BNC", "BC", "BNZ"}) {
        // A single form means that the size does not depend on the operand, which the fixed skip
        // distance below needs.
        auto forms = set(0).forms_of(*set(0).find_mnemonic(n));
        ASSERT_EQ(forms.size(), 1u) << n;
        EXPECT_EQ(forms[0].size, 2) << n;
    }
    // The preprocessor's "BZ $$+4" skips exactly BZ and BNC.
    EXPECT_EQ(assemble(0, "BZ $0104H"), "AD 02");
}

// A statement in the strict format of assemble and the text it must return: hex bytes separated by
// spaces, or "none".
struct Golden {
    const char* stmt;
    const char* bytes;
};

// Bytes of every form the compiler emits (sfr:N is an SFR at N; the short direct area ends at
// FF1FH, so SFRs below it take the saddr forms) and of the preprocessor's statements.
const Golden kGolden[] = {
    // 8-bit transfer
    {"MOV A,X", "60"},
    {"MOV A,B", "63"},
    {"MOV B,A", "73"},
    {"MOV H,A", "77"},
    {"MOV C,#12H", "A2 12"},
    {"MOV A,#0", "A1 00"},
    {"MOV R1,#5", "A1 05"},
    {"MOV 0FE20H,#7", "11 20 07"},
    {"MOV sfr:0FF30H,#5", "13 30 05"},
    {"MOV sfr:0FF10H,#5", "11 10 05"},
    {"MOV A,0FE40H", "F0 40"},
    {"MOV A,sfr:0FF10H", "F0 10"},
    {"MOV A,sfr:0FF30H", "F4 30"},
    {"MOV 0FE40H,A", "F2 40"},
    {"MOV sfr:0FF30H,A", "F6 30"},
    {"MOV sfr:0FF10H,A", "F2 10"},
    {"MOV A,!1234H", "8E 34 12"},
    {"MOV !1234H,A", "9E 34 12"},
    {"MOV A,[DE]", "85"},
    {"MOV A,[HL]", "87"},
    {"MOV A,[HL+5]", "AE 05"},
    {"MOV [DE],A", "95"},
    {"MOV [HL],A", "97"},
    {"MOV [HL+5],A", "BE 05"},
    {"MOV A,[HL+B]", "AB"},
    {"MOV A,[HL+C]", "AA"},
    {"MOV [HL+B],A", "BB"},
    {"MOV [HL+C],A", "BA"},
    {"MOV PSW,#2", "11 1E 02"},
    {"MOV A,PSW", "F0 1E"},
    {"MOV PSW,A", "F2 1E"},
    {"XCH A,C", "32"},
    {"XCH A,0FE40H", "83 40"},
    {"XCH A,sfr:0FF30H", "93 30"},
    {"XCH A,sfr:0FF10H", "83 10"},
    {"XCH A,!1234H", "CE 34 12"},
    {"XCH A,[DE]", "05"},
    {"XCH A,[HL]", "07"},
    {"XCH A,[HL+3]", "DE 03"},
    {"XCH A,[HL+B]", "31 8B"},
    {"XCH A,[HL+C]", "31 8A"},
    // 8-bit operations
    {"ADD A,X", "61 08"},
    {"ADD A,C", "61 0A"},
    {"ADD C,A", "61 02"},
    {"ADD A,A", "61 01"},
    {"ADD A,R1", "61 01"},
    {"CMP A,B", "61 4B"},
    {"XOR L,A", "61 76"},
    {"ADD A,#5", "0D 05"},
    {"ADDC A,#0", "2D 00"},
    {"SUB A,#3", "1D 03"},
    {"SUBC A,#3", "3D 03"},
    {"AND A,#3", "5D 03"},
    {"OR A,#3", "6D 03"},
    {"XOR A,#3", "7D 03"},
    {"CMP A,#1", "4D 01"},
    {"ADD 0FE30H,#1", "88 30 01"},
    {"ADDC 0FE30H,#1", "A8 30 01"},
    {"SUB 0FE30H,#1", "98 30 01"},
    {"SUBC 0FE30H,#1", "B8 30 01"},
    {"AND 0FE30H,#1", "D8 30 01"},
    {"OR 0FE30H,#1", "E8 30 01"},
    {"XOR 0FE30H,#1", "F8 30 01"},
    {"CMP 0FE30H,#1", "C8 30 01"},
    {"ADD A,0FE40H", "0E 40"},
    {"ADD A,sfr:0FF10H", "0E 10"},
    {"CMP A,0FE40H", "4E 40"},
    {"ADD A,!1234H", "08 34 12"},
    {"SUBC A,!1234H", "38 34 12"},
    {"ADD A,[HL]", "0F"},
    {"ADDC A,[HL]", "2F"},
    {"SUB A,[HL]", "1F"},
    {"SUBC A,[HL]", "3F"},
    {"AND A,[HL]", "5F"},
    {"OR A,[HL]", "6F"},
    {"XOR A,[HL]", "7F"},
    {"CMP A,[HL]", "4F"},
    {"ADD A,[HL+4]", "09 04"},
    {"CMP A,[HL+4]", "49 04"},
    {"ADD A,[HL+C]", "31 0A"},
    {"ADD A,[HL+B]", "31 0B"},
    {"CMP A,[HL+C]", "31 4A"},
    {"OR A,[HL+B]", "31 6B"},
    // 16-bit
    {"MOVW AX,#1234H", "10 34 12"},
    {"MOVW HL,#1", "16 01 00"},
    {"MOVW DE,#2", "14 02 00"},
    {"ADDW AX,#2", "CA 02 00"},
    {"SUBW AX,#2", "DA 02 00"},
    {"CMPW AX,#2", "EA 02 00"},
    {"MOVW 0FE20H,#1234H", "EE 20 34 12"},
    {"MOVW sfrp:0FF30H,#1234H", "FE 30 34 12"},
    {"MOVW sfrp:0FF1EH,#1234H", "EE 1E 34 12"},
    {"MOVW AX,0FE20H", "89 20"},
    {"MOVW AX,sfrp:0FF30H", "A9 30"},
    {"MOVW AX,sfrp:0FF1EH", "89 1E"},
    {"MOVW 0FE20H,AX", "99 20"},
    {"MOVW sfrp:0FF30H,AX", "B9 30"},
    {"MOVW AX,!2000H", "02 00 20"},
    {"MOVW !2000H,AX", "03 00 20"},
    {"MOVW SP,AX", "99 1C"},
    {"MOVW AX,SP", "89 1C"},
    {"MOVW SP,#0FE00H", "EE 1C 00 FE"},
    {"MOVW AX,DE", "C4"},
    {"MOVW AX,HL", "C6"},
    {"MOVW HL,AX", "D6"},
    {"MOVW BC,AX", "D2"},
    {"XCHW AX,DE", "E4"},
    {"XCHW AX,BC", "E2"},
    // increment, rotation, CPU control
    {"INC B", "43"},
    {"INC A", "41"},
    {"INC 0FE20H", "81 20"},
    {"DEC C", "52"},
    {"DEC 0FE20H", "91 20"},
    {"INCW HL", "86"},
    {"INCW AX", "80"},
    {"DECW DE", "94"},
    {"ROR A,1", "24"},
    {"ROL A,1", "26"},
    {"RORC A,1", "25"},
    {"ROLC A,1", "27"},
    {"ROR4 [HL]", "31 90"},
    {"ROL4 [HL]", "31 80"},
    {"SEL RB3", "61 F8"},
    {"NOP", "00"},
    {"RET", "AF"},
    {"RETI", "8F"},
    {"RETB", "9F"},
    {"BRK", "BF"},
    {"EI", "7A 1E"},
    {"DI", "7B 1E"},
    {"HALT", "71 10"},
    {"STOP", "71 00"},
    {"ADJBA", "61 80"},
    {"ADJBS", "61 90"},
    // calls, stack, branches (at 0100H)
    {"CALL !1234H", "9A 34 12"},
    {"CALLF !0812H", "0C 12"},
    {"CALLF !0A34H", "2C 34"},
    {"CALLT [0040H]", "C1"},
    {"CALLT [0046H]", "C7"},
    {"PUSH AX", "B1"},
    {"PUSH HL", "B7"},
    {"POP BC", "B2"},
    {"PUSH PSW", "22"},
    {"POP PSW", "23"},
    {"BR AX", "31 98"},
    {"BR !1234H", "9B 34 12"},
    {"BR $0110H", "FA 0E"},
    {"BC $0110H", "8D 0E"},
    {"BNC $0110H", "9D 0E"},
    {"BZ $0110H", "AD 0E"},
    {"BNZ $0110H", "BD 0E"},
    {"BZ $0181H", "AD 7F"},
    {"BNZ $0082H", "BD 80"},
    {"DBNZ B,$0100H", "8B FE"},
    {"DBNZ C,$0100H", "8A FE"},
    {"DBNZ 0FE20H,$0100H", "04 20 FD"},
    // bits
    {"MOV1 CY,0FE20H.3", "71 34 20"},
    {"MOV1 CY,sfr:0FF30H.3", "71 3C 30"},
    {"MOV1 CY,sfr:0FF1EH.3", "71 34 1E"},
    {"MOV1 CY,A.2", "61 AC"},
    {"MOV1 CY,[HL].1", "71 94"},
    {"MOV1 0FE20H.3,CY", "71 31 20"},
    {"MOV1 sfr:0FF30H.3,CY", "71 39 30"},
    {"MOV1 A.2,CY", "61 A9"},
    {"MOV1 [HL].1,CY", "71 91"},
    {"AND1 CY,0FE20H.0", "71 05 20"},
    {"AND1 CY,sfr:0FF30H.1", "71 1D 30"},
    {"OR1 CY,A.7", "61 FE"},
    {"XOR1 CY,[HL].0", "71 87"},
    {"SET1 0FE20H.3", "3A 20"},
    {"SET1 sfr:0FF1EH.3", "3A 1E"},
    {"SET1 sfr:0FF30H.3", "71 3A 30"},
    {"SET1 A.2", "61 AA"},
    {"SET1 [HL].2", "71 A2"},
    {"SET1 CY", "20"},
    {"CLR1 CY", "21"},
    {"NOT1 CY", "01"},
    {"SET1 PSW.6", "6A 1E"},
    {"CLR1 PSW.6", "6B 1E"},
    {"CLR1 0FE21H.0", "0B 21"},
    {"CLR1 sfr:0FF30H.7", "71 7B 30"},
    {"BT 0FE20H.3,$0110H", "BC 20 0D"},
    {"BT sfr:0FF1EH.3,$0110H", "BC 1E 0D"},
    {"BT sfr:0FF30H.3,$0110H", "31 36 30 0C"},
    {"BF 0FE20H.3,$0110H", "31 33 20 0C"},
    {"BF sfr:0FF1EH.3,$0110H", "31 33 1E 0C"},
    {"BF sfr:0FF30H.3,$0110H", "31 37 30 0C"},
    {"BT A.2,$0110H", "31 2E 0D"},
    {"BF A.2,$0110H", "31 2F 0D"},
    {"BT [HL].1,$0110H", "31 96 0D"},
    {"BF [HL].1,$0110H", "31 97 0D"},
    {"BT PSW.6,$0110H", "EC 1E 0D"},
    // no form takes these
    {"MOV A,A", "none"},
    {"MOV B,C", "none"},
    {"MOV A,R1", "none"},
    {"ADD A,sfr:0FF30H", "none"},
    {"MOVW BC,DE", "none"},
};

// Statements are assembled at 0100H, which fixes the displacements. BZ $0181H and BNZ $0082H reach
// the ends of the signed byte, 7FH and 80H, counted from 0102H. BT on an SFR bit has its
// displacement in the fourth byte, so the same target 0110H gives 0CH there and 0DH in the
// three-byte forms.
TEST(InstructionSetEncode, GoldenBytes) {
    for (const auto& g : kGolden)
        EXPECT_EQ(assemble(0, g.stmt), g.bytes) << g.stmt;
}

// Multiply and divide by instruction set: the compiler emits them inline for every chip
// but those of set 1.
TEST(InstructionSetEncode, MultiplyAndDivideBySet) {
    // The two refusals mean different things: "no mnemonic" says that the set lacks the
    // instruction, "none" that it has the instruction but no form for this register. MOV A,X shows
    // that set 1 still holds the ordinary instructions.
    const struct {
        uint8_t sel;
        const char* stmt;
        const char* bytes;
    } cases[] = {
        {0, "MULU X", "31 88"}, {0, "DIVUW C", "31 82"},      {0, "MULU C", "none"},
        {0, "DIVUW X", "none"}, {2, "MULU X", "31 88"},       {2, "DIVUW C", "31 82"},
        {2, "MULU C", "none"},  {1, "MULU X", "no mnemonic"}, {1, "DIVUW C", "no mnemonic"},
        {1, "MOV A,X", "60"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assemble(c.sel, c.stmt), c.bytes) << int(c.sel) << " " << c.stmt;
}

TEST(InstructionSetEncode, SfrAsSaddrLimitMovesWithOption) {
    // With the limit below every SFR (the sad2sfr option), the SFR form is used.
    const InstructionSet& is = set(0);
    std::vector<OperandDesc> ops{{opkind::reg, regcode::A}, {opkind::sfr, 0xFF10}};
    // FF10H is above the limit FEFFH, so the operand stays an SFR and the bytes are F4 10; with
    // the default limit FF1FH the same operand becomes a plain address.
    FormChoice c = choose_form(is, *is.find_mnemonic("MOV"), ops, 0xFEFF);
    ASSERT_NE(c.form, nullptr);
    EXPECT_FALSE(c.sfr_as_saddr);
    EXPECT_EQ(encode_absolute(c, ops, {}), (std::vector<uint8_t>{0xF4, 0x10}));
    // The operands are built anew because choose_form may change them in place, and the second
    // search has to start from the SFR as written.
    ops = {{opkind::reg, regcode::A}, {opkind::sfr, 0xFF10}};
    c = choose_form(is, *is.find_mnemonic("MOV"), ops);
    EXPECT_TRUE(c.sfr_as_saddr);
    // The chosen form's own access value, with 4 in the low byte for the selector and 1 in the
    // high byte for the right.
    EXPECT_EQ(c.form->access, 0x0104);
}

// The remembered choice is the plain choice for every mnemonic and every pair of operand
// kinds and codes, whatever the values, including the SFR operands that are rewritten to
// plain addresses (their value becomes the code) and AX taken alone (its code changes).
TEST(InstructionSetEncode, FormCacheChoosesAsTheFormsDo) {
    const uint16_t kinds[] = {
        opkind::reg,       opkind::pair,      opkind::absolute, opkind::sfr,    opkind::sfrp,
        opkind::expr,      opkind::immediate, opkind::relative, opkind::ind,    opkind::ind_inc,
        opkind::ind_disp,  opkind::ind_index, opkind::mem_ind,  opkind::bank,   opkind::reg_bit,
        opkind::sfr_bit,   opkind::addr_bit,  opkind::carry,    opkind::status, opkind::omitted,
        opkind::special277};
    // The three addresses surround the two limits used below: FE20H lies under both, FF10H only
    // under FF1FH, and FF30H over both. Each kind is paired with each code, even where the pair
    // makes no sense in source text, because the cache must agree on refusals too.
    const uint16_t codes[] = {regcode::A,  regcode::X, regcode::C, regcode::AX, regcode::HL,
                              regcode::DE, 0xFF10,     0xFF30,     0xFE20};
    // 21 kinds times 9 codes give 189 descriptors, so each mnemonic is tried with 35,721 ordered
    // pairs, for two values and two limits.
    std::vector<OperandDesc> descs;
    for (uint16_t k : kinds)
        for (uint16_t c : codes)
            descs.push_back({k, c, regcode::C, 0x1234, 3, 5});
    for (uint8_t sel : {0, 2}) {
        const InstructionSet& is = set(sel);
        // One cache serves the whole set, so the second value finds results remembered from the
        // first, and a result that wrongly depended on the value would show. The pairs of a single
        // mnemonic far outnumber the 1024 slots, so overwritten slots are covered as well.
        FormCache cache;
        size_t chosen = 0;
        for (const Mnemonic& m : is.mnemonics)
            for (size_t n = 0; n <= 2; ++n)
                for (size_t i = 0; i < (n ? descs.size() : 1); ++i)
                    for (size_t j = 0; j < (n == 2 ? descs.size() : 1); ++j)
                        for (uint16_t value : {uint16_t(0x1234), uint16_t(0x0042)}) {
                            OperandDesc a[2] = {descs[i], descs[j]}, b[2] = {descs[i], descs[j]};
                            a[0].value = a[1].value = b[0].value = b[1].value = value;
                            for (uint16_t limit : {uint16_t(0xFF1F), uint16_t(0xFEFF)}) {
                                // Both searches change their operands, so each gets its own copy
                                // for each limit.
                                OperandDesc x[2] = {a[0], a[1]}, y[2] = {b[0], b[1]};
                                // With n = 0 the span is empty, and the loops over i and j run
                                // just once.
                                FormChoice want = choose_form(is, m, {x, n}, limit);
                                FormChoice got = cache.choose(is, m, {y, n}, limit);
                                // The pointers themselves must be equal: both searches return
                                // forms of the same set, and a different form with equal contents
                                // would not do.
                                ASSERT_EQ(got.form, want.form) << m.name << " " << i << " " << j;
                                ASSERT_EQ(got.swapped, want.swapped) << m.name;
                                ASSERT_EQ(got.sfr_as_saddr, want.sfr_as_saddr) << m.name;
                                // The operands left behind matter as much as the form, since the
                                // encoder takes the appended bytes from them.
                                for (size_t k = 0; k < n; ++k) {
                                    ASSERT_EQ(y[k].kind, x[k].kind) << m.name << " " << k;
                                    ASSERT_EQ(y[k].code, x[k].code) << m.name << " " << k;
                                    ASSERT_EQ(y[k].value, x[k].value) << m.name << " " << k;
                                }
                                chosen += want.form != nullptr;
                            }
                        }
        // Guards against a run in which each comparison passed only because no form was ever
        // found.
        EXPECT_GT(chosen, 0u);
    }
}

TEST(InstructionSetEncode, SwappedOperandsSetTheNamedBit) {
    InstructionTable t;
    std::vector<TableError> errors;
    // The small table has one form with A first, so "B,A" can fit only in the exchanged pass. The
    // register field of B is 3, and merged into the template 30H it gives 33H.
    ASSERT_TRUE(parse_instruction_table("insn XCH 265\nform A,rx 30|r swap=04\n", t, errors));
    InstructionSet is = select_instruction_set(t, 0);
    std::vector<OperandDesc> ops{{opkind::reg, regcode::B}, {opkind::reg, regcode::A}};
    FormChoice c = choose_form(is, is.mnemonics[0], ops);
    ASSERT_NE(c.form, nullptr);
    EXPECT_TRUE(c.swapped);
    EXPECT_EQ(encode_absolute(c, ops, {}), (std::vector<uint8_t>{0x33}));
}

TEST(InstructionSetWords, KeywordLookupOrder) {
    const InstructionSet& is = set(0);
    // AND is both an instruction and an operator word. Before the mnemonic has been seen the
    // instruction wins; afterwards the same name yields the operator with token 392.
    KeywordHit h = lookup_keyword(is, "and", false);
    ASSERT_TRUE(h.mnemonic);
    EXPECT_EQ(h.mnemonic->name, "AND");
    h = lookup_keyword(is, "AND", true);
    ASSERT_TRUE(h.word);
    EXPECT_EQ(h.word->token, 392);
    // A word that is no instruction is still found before the mnemonic, so searching the
    // instructions first does not hide the directives.
    EXPECT_TRUE(lookup_keyword(is, "cseg", false).word);
    // Eleven characters is the longest name a keyword may have, so this one is refused for not
    // being in the table, while the next is refused for its length.
    EXPECT_FALSE(lookup_keyword(is, "NOFORMFEEDX", false));  // not a word
    EXPECT_FALSE(lookup_keyword(is, "ABCDEFGHIJKL", false)); // 12 characters
    // The value 40 is 28H, the two bits that the encoder keeps for a bank operand.
    EXPECT_EQ(is.find_word("RB3")->value, 40);
    EXPECT_EQ(is.find_word("PSW")->value, regcode::PSW);
    auto regs = is.registers(tok::reg);
    EXPECT_EQ(regs.size(), 16u);
    for (const char* w : {"CSEG", "EQU", "BANK15", "_IF", "_ELSEIF", "TOL_INF", "SECUR_ID", "LE"})
        EXPECT_NE(is.find_word(w), nullptr) << w;
}

TEST(InstructionSetFile, RoundTrip) {
    for (uint8_t sel : {0, 2}) {
        std::vector<uint8_t> bytes = write_instruction_set_file(set(sel));
        // Writing the same set twice must give the same bytes, so nothing that varies from call to
        // call may enter the file.
        EXPECT_EQ(bytes, write_instruction_set_file(set(sel))); // reproducible
        InstructionSet back;
        std::string err;
        ASSERT_TRUE(read_instruction_set_file(bytes, back, err)) << err;
        EXPECT_EQ(back.selector, sel);
        EXPECT_EQ(back.file_version, set(sel).file_version);
        ASSERT_EQ(back.mnemonics.size(), set(sel).mnemonics.size());
        for (size_t i = 0; i < back.mnemonics.size(); ++i) {
            const auto &a = back.mnemonics[i], &b = set(sel).mnemonics[i];
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.token, b.token);
            // The form range has to survive as well as the name, because it is the only link from
            // a mnemonic to its forms.
            EXPECT_EQ(a.first_form, b.first_form);
            EXPECT_EQ(a.form_count, b.form_count);
        }
        // The ASSERT on the count keeps the loop from indexing past the shorter list. The fields
        // compared are the ones the file carries; template_text, selectors and line belong to the
        // text table.
        ASSERT_EQ(back.forms.size(), set(sel).forms.size());
        for (size_t i = 0; i < back.forms.size(); ++i) {
            const auto &a = back.forms[i], &b = set(sel).forms[i];
            EXPECT_EQ(a.class1, b.class1);
            EXPECT_EQ(a.class2, b.class2);
            EXPECT_EQ(a.tmpl, b.tmpl);
            EXPECT_EQ(a.length, b.length);
            EXPECT_EQ(a.size, b.size);
            EXPECT_EQ(a.swap, b.swap);
            EXPECT_EQ(a.access, b.access);
            EXPECT_EQ(a.access_swapped, b.access_swapped);
        }
        ASSERT_EQ(back.words.size(), set(sel).words.size());
        for (size_t i = 0; i < back.words.size(); ++i) {
            EXPECT_EQ(back.words[i].name, set(sel).words[i].name);
            EXPECT_EQ(back.words[i].token, set(sel).words[i].token);
            EXPECT_EQ(back.words[i].value, set(sel).words[i].value);
        }
        // The header is the shared container's; the selector sits at 32H.
        EXPECT_EQ(bytes[0], 0x1A);
        EXPECT_EQ(bytes[0x32], sel);
        EXPECT_EQ(bytes[0x2A], 3); // three directory entries
    }
    EXPECT_EQ(instruction_set_file_name(3), "raq3v0.is3");
}

TEST(InstructionSetFile, TruncatedAndCorruptedFilesAreRefused) {
    std::vector<uint8_t> good = write_instruction_set_file(set(2));
    InstructionSet out;
    std::string err;
    // Tries each length from 0 to one byte short of the whole file, so a cut inside the header,
    // the directory or any record must be noticed.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + n);
        EXPECT_FALSE(read_instruction_set_file(cut, out, err)) << n;
        EXPECT_FALSE(err.empty());
    }
    // Any single damaged byte is read or refused, never a crash.
    for (size_t i = 0; i < good.size(); ++i) {
        std::vector<uint8_t> bad = good;
        // Inverting all eight bits guarantees that the byte differs from the original.
        bad[i] ^= 0xFF;
        InstructionSet s;
        (void)read_instruction_set_file(bad, s, err);
    }
    // The image is passed by value and the message is searched for a fragment, so the wording
    // around that fragment may change without breaking the test.
    auto expect_error = [&](std::vector<uint8_t> bytes, const std::string& part) {
        InstructionSet s;
        std::string e;
        EXPECT_FALSE(read_instruction_set_file(bytes, s, e));
        EXPECT_NE(e.find(part), std::string::npos) << e;
    };
    Container c;
    // The intact file is opened as a container to learn where the three sections lie. The damage
    // below is then placed relative to them and still hits its target if a section grows. Each
    // case starts again from the good image, so only one fault is present at a time.
    ASSERT_EQ(open_container(good, ContainerKind::InstructionSet, 0, c), ContainerFault::None);
    const DirEntry *in = c.first("IN"), *op = c.first("OP"), *rs = c.first("RS");
    std::vector<uint8_t> bad = good;
    bad[5] ^= 1;
    expect_error(bad, "banner");
    bad = good;
    // Byte 18 starts the last 16-bit field of the first 20-byte mnemonic record.
    bad[in->offset + 18] = 0xFF; // form count past the forms
    expect_error(bad, "forms outside");
    bad = good;
    bad[op->offset + 7] = 4; // template longer than 3
    expect_error(bad, "template length");
    bad = good;
    bad[op->offset] = 99; // unknown class
    expect_error(bad, "operand class");
    bad = good;
    // Exchanges only the 12-byte name fields of the first two word records, which lie 20 bytes
    // apart. Tokens and values stay where they are, so the order of the names is the only thing
    // broken.
    std::swap_ranges(bad.begin() + rs->offset, bad.begin() + rs->offset + 12,
                     bad.begin() + rs->offset + 20);
    expect_error(bad, "not sorted");
    bad = good;
    // A name has at most 11 characters, so its 12-byte field must hold a NUL; here the field is
    // filled to the end.
    std::fill(bad.begin() + in->offset, bad.begin() + in->offset + 12, 'A'); // no NUL
    expect_error(bad, "bad name");
    bad = good;
    // The directory starts at byte 80 with 12 bytes an entry, so 80 + 24 is the tag of the third
    // entry, RS.
    bad[80 + 24] = 'X'; // the RS tag is gone
    expect_error(bad, "no \"RS\"");
    bad = good;
    // The second entry begins at 80 + 12 and its offset field 4 bytes later; the last byte of that
    // field is the highest one, so the offset becomes at least 7F000000H.
    bad[80 + 12 + 4 + 3] = 0x7F; // OP offset far past the end
    expect_error(bad, "past the end");
}

TEST(InstructionSetTable, ErrorsCarryTheirLines) {
    struct {
        const char* text;
        int line;
        const char* part;
    } cases[] = {
        {"form A 00\n", 1, "before the first insn"},
        {"insn NOP 263\nform - 00\ninsn NOP 263\n", 3, "given twice"},
        {"insn MOV 265\nform A,rq 60|r\n", 2, "unknown operand class"},
        {"insn MOV 265\nform A,#byte 0D\n", 2, "append 1"},
        {"insn MOV 265\nform A 0D nn\n", 2, "takes 2 operand"},
        {"insn MOV 270\n", 1, "mnemonic token"},
        {"insn NOP 263\n", 1, "has no form"},
        {"insn NOP 263\nform - 00 11 22 33\n", 2, "at most 3"},
        {"insn INC 264\nform saddr 81 ss acc=RX.byte\n", 2, "access"},
        {"word lower 268 1\n", 1, "upper-case"},
        {"word AX 269 64\nword AX 269 64\n", 2, "given twice"},
        {"word FOO 311\n", 1, "token code"},
        {"insn NOP 263\nform - 00\nbogus\n", 3, "unknown statement"},
        {"insn NOP 263 sets=x\n", 1, "sets="},
        {"insn NOP 263 sets=!\n", 1, "names no selector"},
        {"insn NOP 263 sets=!0123456789\n", 1, "leaves no instruction set"},
        {"insn NOP 263 sets=!x\n", 1, "sets="},
        {"insn NOP 263\nform - 0G\n", 2, "bad template byte"},
    };
    for (const auto& c : cases) {
        InstructionTable t;
        std::vector<TableError> errors;
        EXPECT_FALSE(parse_instruction_table(c.text, t, errors)) << c.text;
        // Has to be an ASSERT, since the next lines read errors[0]. Only the first error is
        // checked; a fault may lead to further ones.
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text;
        EXPECT_NE(errors[0].message.find(c.part), std::string::npos) << errors[0].message;
    }
}

// sets= on a mnemonic and a form: a list, or "!" and the sets left out.
TEST(InstructionSetTable, SetListsAndExclusions) {
    const char* text = "insn NOP 263 sets=!1\nform - 00\n"
                       "insn HALT 263 sets=0,2\nform - 71 10\n"
                       "insn MOV 265\nform A,rx 60|r sets=!3,4\nform A,#byte A1 nn\n";
    InstructionTable t;
    std::vector<TableError> errors;
    ASSERT_TRUE(parse_instruction_table(text, t, errors));
    ASSERT_EQ(t.entries.size(), 3u);
    // Ten selectors are the bits 3FFH; without bit 1 that leaves 3FDH. The list 0,2 gives 1 + 4 =
    // 5, and leaving out 3 and 4 takes away 18H, which gives 3E7H.
    EXPECT_EQ(t.entries[0].selectors, 0x3FD);
    EXPECT_EQ(t.entries[1].selectors & 0x3FF, 0x005);
    EXPECT_EQ(t.entries[2].forms[0].selectors & 0x3FF, 0x3E7);
    // Selector 1 loses NOP but keeps both MOV forms, while 3 and 4 keep NOP and lose the register
    // form, so one MOV form remains. HALT belongs to none of the three.
    for (uint8_t sel : {1, 3, 4}) {
        InstructionSet is = select_instruction_set(t, sel);
        EXPECT_EQ(is.find_mnemonic("NOP") != nullptr, sel != 1) << int(sel);
        EXPECT_EQ(is.find_mnemonic("HALT"), nullptr) << int(sel);
        ASSERT_NE(is.find_mnemonic("MOV"), nullptr);
        EXPECT_EQ(is.forms_of(*is.find_mnemonic("MOV")).size(), sel == 1 ? 2u : 1u) << int(sel);
    }
    std::string md = instruction_set_markdown(t);
    EXPECT_NE(md.find("### NOP (not in .is1)\n"), std::string::npos);
    EXPECT_NE(md.find("### HALT (only in .is0, .is2)\n"), std::string::npos);
    // MOV itself is in all sets and only one of its forms is restricted, so its heading carries no
    // note.
    EXPECT_NE(md.find("### MOV\n"), std::string::npos);
}

TEST(InstructionSetMarkdown, ListsEveryMnemonic) {
    std::string md = instruction_set_markdown(table());
    // The name is searched with its heading mark, so a mention of the mnemonic in running text
    // does not count.
    for (const auto& e : table().entries)
        EXPECT_NE(md.find("### " + e.mnemonic.name), std::string::npos) << e.mnemonic.name;
    EXPECT_NE(md.find("### MULU (not in .is1)"), std::string::npos);
    EXPECT_NE(md.find("### DIVUW (not in .is1)"), std::string::npos);
    EXPECT_NE(md.find("(instruction-meanings.md)"), std::string::npos);
}

} // namespace
} // namespace q3v::formats
