#include "asm/assembler/parse_test_support.h"

#include "asm/assembler/device.h"
#include "formats/device_file.h"
#include "formats/instruction_set.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace q3v::asm_ {
namespace {

struct Lexed {
    std::vector<Token> tokens;
    std::vector<std::string> names; // each token's name as it was read
    std::string messages;
};

Lexed lex_all(std::string text, const SfrTable* sfrs = nullptr) {
    test::Core c;
    if (sfrs) c.sfrs = *sfrs;
    c.reader.open("t.asm", std::move(text));
    Lexer lexer(c.reader, c.diag, c.keywords, c.sfrs, c.symbols);
    lexer.set_report_missing_end(false);
    Lexed r;
    for (;;) {
        Token t = lexer.next();
        if (t.code == tok::kEnd) break;
        r.names.emplace_back(t.name());
        r.tokens.push_back(t);
    }
    r.messages = c.messages();
    return r;
}

TEST(LexerNumbers, RadixRules) {
    struct Case {
        const char* text;
        uint16_t value;
        const char* message; // empty: none
    } cases[] = {
        {"0FFFFH", 65535, ""},
        {"10000H", 0, "E2308"},
        {"177777Q", 65535, ""},
        {"200000O", 0, "E2308"},
        {"65535", 65535, ""},
        {"65536D", 0, "E2308"},
        {"1111111111111111B", 65535, ""},
        {"11111111111111111B", 0, "E2308"},
        {"12", 12, ""},
        {"12F", 0, "E2306"},
        {"0CH", 12, ""},
        {"101Y", 5, ""},
        {"99T", 99, ""},
        {"0000000000FFh", 255, ""},
        {"19O", 0, "E2306"},
        {"2B", 0, "E2306"},
        // Four digits at most: the largest of each radix, and a foreign digit among them.
        {"9FFFH", 0x9FFF, ""},
        {"7777O", 07777, ""},
        {"1111B", 15, ""},
        {"9999", 9999, ""},
        {"1789Q", 0, "E2306"},
        {"1012B", 0, "E2306"},
        // Long digit strings: the value must not wrap back into range, and a foreign digit
        // far out is still one.
        {"4294967296", 0, "E2308"},
        {"18446744073709551617", 0, "E2308"},
        {"000000000000000000065535", 65535, ""},
        {"99999999999999999999AD", 0, "E2306"},
        {"1777777777777777777777Q", 0, "E2308"},
    };
    for (const Case& k : cases) {
        Lexed l = lex_all(std::string("DW ") + k.text + "\n");
        ASSERT_GE(l.tokens.size(), 2u) << k.text;
        EXPECT_EQ(l.tokens[1].code, tok::kNumber) << k.text;
        EXPECT_EQ(l.tokens[1].value, k.value) << k.text;
        if (*k.message)
            EXPECT_NE(l.messages.find(k.message), std::string::npos) << k.text << l.messages;
        else
            EXPECT_EQ(l.messages, "") << k.text;
    }
}

// Every one-character token, with and without blanks before it, and at the end of the text.
TEST(LexerText, OneCharacterTokens) {
    const std::vector<uint16_t> want = {tok::kBang,     tok::kHash,    tok::kDollar, tok::kLParen,
                                        tok::kRParen,   tok::kStar,    tok::kPlus,   tok::kComma,
                                        tok::kMinus,    tok::kDot,     tok::kSlash,  tok::kColon,
                                        tok::kLBracket, tok::kRBracket};
    for (const char* text : {"!#$()*+,-./:[]", " ! #\t$ ( ) * + , - . / : [ ]\r"}) {
        for (const char* end : {"\n", ""}) {
            SCOPED_TRACE(std::string(text) + end);
            Lexed l = lex_all(std::string("NOP ") + text + end);
            std::vector<uint16_t> got;
            for (size_t i = 1; i < l.tokens.size(); ++i) {
                got.push_back(l.tokens[i].code);
                EXPECT_EQ(l.tokens[i].text, "");
            }
            std::vector<uint16_t> expect = want;
            expect.push_back(tok::kNewline);
            EXPECT_EQ(got, expect);
            EXPECT_EQ(l.messages, "");
        }
    }
}

TEST(LexerNames, ClassesOfNames) {
    // First name followed by ':' is a label; without it a statement name; keywords by table.
    Lexed l = lex_all("loop: MOV A,X\nFOO EQU 1\nmov a , ax\n");
    ASSERT_EQ(l.tokens.size(), 16u);
    EXPECT_EQ(l.tokens[0].code, tok::kSymbol);
    EXPECT_EQ(l.tokens[1].code, tok::kColon);
    EXPECT_EQ(l.tokens[2].code, tok::kMnemonic2);
    EXPECT_EQ(l.tokens[3].code, tok::kReg);
    EXPECT_EQ(l.tokens[3].value, 129);
    EXPECT_EQ(l.tokens[7].code, tok::kStmtName);
    EXPECT_EQ(l.tokens[8].code, tok::kEqu);
    EXPECT_EQ(l.tokens[11].code, tok::kMnemonic2); // lower case is folded for keywords
    EXPECT_EQ(l.tokens[14].code, tok::kPair);
}

TEST(LexerNames, MnemonicFirstThenReservedWord) {
    // AND is a mnemonic at the start of a statement and the operator after it.
    Lexed l = lex_all("AND A, 1 AND 3\n");
    EXPECT_EQ(l.tokens[0].code, tok::kMnemonic2);
    EXPECT_EQ(l.tokens[4].code, tok::kAnd);
}

TEST(LexerNames, LongNamesAreNeverKeywords) {
    Lexed l = lex_all("X EQU ABCDEFGHIJKL\n");
    EXPECT_EQ(l.tokens[2].code, tok::kSymbol);
}

TEST(LexerText, StringsAndIllegalCharacters) {
    Lexed l = lex_all("DB 'It''s'\nDB 'open\nDB \"\n");
    EXPECT_EQ(l.tokens[1].code, tok::kString);
    EXPECT_EQ(l.tokens[1].text, "It's");
    EXPECT_NE(l.messages.find("t.asm(2) : RAQ3V0 error E2205: Unexpected LF in string"),
              std::string::npos)
        << l.messages;
    EXPECT_NE(l.messages.find("t.asm(3) : RAQ3V0 error E2204: Illegal character"),
              std::string::npos)
        << l.messages;
}

TEST(LexerText, LastLineWithoutLineFeedEndsWithNewline) {
    Lexed l = lex_all("NOP");
    ASSERT_EQ(l.tokens.size(), 2u);
    EXPECT_EQ(l.tokens[1].code, tok::kNewline);
    Lexed e = lex_all("NOP\x1A garbage\n");
    EXPECT_EQ(e.tokens.size(), 2u);
}

TEST(LexerText, TooLongLineIsCut) {
    std::string line = "; " + std::string(2998, 'x') + "\nNOP\n";
    Lexed l = lex_all(line);
    EXPECT_NE(l.messages.find("t.asm(1) : RAQ3V0 warning W2701: Too long source line"),
              std::string::npos)
        << l.messages;
    ASSERT_EQ(l.tokens.size(), 3u);
    EXPECT_EQ(l.tokens[1].code, tok::kMnemonic0);
}

// A name or number that runs into the cut of a long line keeps the characters before it;
// the next line reads as usual. Every column around the cut, and the same at the end of the
// text without a line feed.
TEST(LexerText, TokensAtTheCutAndAtTheEnd) {
    for (size_t col = 2038; col <= 2047; ++col) {
        for (const char* word : {"QRSTUVWXYZ", "1234567890"}) {
            SCOPED_TRACE(std::string(word) + " at column " + std::to_string(col));
            // The word always reaches past column 2046, the last one kept.
            Lexed l = lex_all("NOP" + std::string(col - 4, ' ') + word + "\nNOP\n");
            const size_t kept = col <= 2046 ? 2047 - col : 0;
            std::vector<uint16_t> want = {tok::kMnemonic0};
            if (kept) want.push_back(word[0] == '1' ? tok::kNumber : tok::kSymbol);
            want.insert(want.end(), {tok::kNewline, tok::kMnemonic0, tok::kNewline});
            std::vector<uint16_t> got;
            for (const Token& t : l.tokens)
                got.push_back(t.code);
            EXPECT_EQ(got, want);
            if (kept && word[0] == 'Q') {
                EXPECT_EQ(l.names[1], std::string(word, kept));
            }
            EXPECT_NE(l.messages.find("W2701"), std::string::npos) << l.messages;
        }
    }
    struct EndCase {
        const char* text;
        uint16_t last_code;
        const char* last_text; // a number keeps its value only
        uint16_t last_value;
    } ends[] = {{"NOP ABC", tok::kSymbol, "ABC", 0},
                {"DB 12H", tok::kNumber, "", 0x12},
                {"DB\t0FFH\x1A", tok::kNumber, "", 0xFF},
                {"NOP\tABC  ", tok::kSymbol, "ABC", 0}};
    for (const EndCase& e : ends) {
        Lexed l = lex_all(e.text);
        ASSERT_EQ(l.tokens.size(), 3u) << e.text;
        EXPECT_EQ(l.tokens[1].code, e.last_code) << e.text;
        EXPECT_EQ(l.names[1], e.last_text) << e.text;
        EXPECT_EQ(l.tokens[1].value, e.last_value) << e.text;
        EXPECT_EQ(l.tokens[2].code, tok::kNewline) << e.text;
    }
}

// A stretch of nested input ends when reading comes back to the main source: counted once per
// return however deep the levels went, whether the lexer or a statement (EXITM) pops them, and
// from 0 again when a pass opens the source anew.
TEST(LexerText, ReturnsToTheMainSourceAreCounted) {
    test::Core c;
    c.reader.open("t.asm", "NOP\nNOP\nNOP\n");
    Lexer lexer(c.reader, c.diag, c.keywords, c.sfrs, c.symbols);
    lexer.set_report_missing_end(false);
    auto codes_until_main = [&] {
        std::vector<uint16_t> got;
        do
            got.push_back(lexer.next().code);
        while (c.reader.depth() > 1);
        return got;
    };
    EXPECT_EQ(lexer.next().code, tok::kMnemonic0);
    EXPECT_EQ(lexer.main_returns(), 0u);
    // An include file of one line with a macro expansion inside it.
    ASSERT_TRUE(c.reader.push(InputKind::Include, "i.inc", "NOP\n"));
    ASSERT_TRUE(c.reader.push(InputKind::Macro, "t.asm", "NOP\n"));
    EXPECT_EQ(lexer.next().code, tok::kMnemonic0);
    EXPECT_EQ(lexer.next().code, tok::kNewline);
    EXPECT_EQ(lexer.next().code, tok::kMnemonic0); // the include file's, after the expansion
    EXPECT_EQ(lexer.main_returns(), 0u);
    const std::vector<uint16_t> rest = {tok::kNewline, tok::kNewline}; // the main line's end
    EXPECT_EQ(codes_until_main(), rest);
    EXPECT_EQ(lexer.main_returns(), 1u);
    // Levels ended by a statement rather than by their end.
    ASSERT_TRUE(c.reader.push(InputKind::Macro, "t.asm", "NOP\nNOP\n"));
    ASSERT_TRUE(c.reader.push(InputKind::Macro, "t.asm", "NOP\n"));
    EXPECT_TRUE(c.reader.pop());
    EXPECT_EQ(lexer.main_returns(), 1u);
    EXPECT_TRUE(c.reader.pop());
    EXPECT_EQ(lexer.main_returns(), 2u);
    EXPECT_FALSE(c.reader.pop()); // the main source stays
    EXPECT_EQ(lexer.main_returns(), 2u);
    c.reader.open_view("t.asm", "NOP\n");
    EXPECT_EQ(lexer.main_returns(), 0u);
}

// Registers and keywords of one name: the keyword wins and the register is found only where no
// keyword is; register names longer than any keyword, in any case; a keyword's prefix or a
// register's extension is a symbol.
TEST(LexerSfr, RegistersBesideKeywords) {
    std::vector<Sfr> records(3);
    records[0].name = "MOV"; // a mnemonic's name
    records[0].token = tok::kSfr;
    records[1].name = "TIMERCONTROL15"; // 14 characters
    records[1].token = tok::kSfrp;
    records[1].address = 0xFF12;
    records[2].name = "HL"; // a register pair's name
    records[2].token = tok::kSfr;
    SfrTable sfrs(std::move(records));
    Lexed l = lex_all("MOV timerControl15, hl\nMOV MO, TIMERCONTROL1\nMOV A, TIMERCONTROL150\n",
                      &sfrs);
    ASSERT_EQ(l.tokens.size(), 15u);
    EXPECT_EQ(l.tokens[0].code, tok::kMnemonic2);
    EXPECT_EQ(l.tokens[1].code, tok::kSfrp);
    EXPECT_EQ(l.tokens[1].value, 0xFF12);
    EXPECT_EQ(l.tokens[3].code, tok::kPair);
    EXPECT_EQ(l.tokens[6].code, tok::kSymbol);
    EXPECT_EQ(l.names[6], "MO");
    EXPECT_EQ(l.tokens[8].code, tok::kSymbol);
    EXPECT_EQ(l.names[8], "TIMERCONTROL1");
    EXPECT_EQ(l.tokens[13].code, tok::kSymbol);
    EXPECT_EQ(l.names[13], "TIMERCONTROL150");
    EXPECT_EQ(l.messages, "");
}

// SFR lookup through a device file: records with flags 0x10/0x20 are dropped, 0x40 reports.
TEST(LexerSfr, LookupThroughDeviceFile) {
    namespace fs = std::filesystem;
    std::string made = (fs::temp_directory_path() / "asm1_lexer_XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    fs::path dir = made;
    formats::DeviceFile dev;
    dev.header.chip_code = 0x1234;
    dev.header.device_name = "TESTCHIP";
    auto sfr = [](const char* n, uint16_t kind, uint16_t addr, uint8_t flags) {
        formats::SfrName s;
        s.name = n;
        s.access_kind = kind;
        s.address = addr;
        s.flags = flags;
        return s;
    };
    dev.sfrs = {sfr("P0", 4, 0xFF00, 0), sfr("TMR", 8, 0xFF10, 0), sfr("TF", 1, 0xFF20, 0),
                sfr("HID", 4, 0xFF30, 0x20), sfr("DBG", 4, 0xFF40, 0x40)};
    auto bytes = formats::build_device_file(dev);
    std::ofstream(dir / "dtest.q3v", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    formats::InstructionSet isa;
    auto isab = formats::write_instruction_set_file(isa);
    std::ofstream(dir / "raq3v0.is0", std::ios::binary)
        .write(reinterpret_cast<const char*>(isab.data()),
               static_cast<std::streamsize>(isab.size()));

    std::ostringstream out;
    Diagnostics diag(out);
    DeviceData d;
    load_device("test", {dir.string()}, dir.string() + "/", diag, d);
    EXPECT_EQ(d.chip_code, 0x1234);
    EXPECT_EQ(d.device_name, "TESTCHIP");
    EXPECT_EQ(d.sfrs.size(), 4u);

    Lexed l = lex_all("MOV p0, tmr\nMOV TF, HID\nMOV DBG, A\n", &d.sfrs);
    EXPECT_EQ(l.tokens[1].code, tok::kSfr);
    EXPECT_EQ(l.tokens[1].value, 0xFF00);
    EXPECT_EQ(l.tokens[3].code, tok::kSfrp);
    EXPECT_EQ(l.tokens[6].code, tok::kSfrBit);
    EXPECT_EQ(l.tokens[8].code, tok::kSymbol); // hidden register: an ordinary name
    EXPECT_EQ(l.tokens[11].code, tok::kSfr);   // reserved: reported, still a register
    EXPECT_NE(l.messages.find("E2411: This symbol is reserved 'DBG'"), std::string::npos)
        << l.messages;

    // A bad device file is F2906.
    bytes[1] ^= 0xFF;
    std::ofstream(dir / "dtest.q3v", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    DeviceData bad;
    EXPECT_THROW(load_device("test", {dir.string()}, dir.string() + "/", diag, bad), AbortRun);
    EXPECT_NE(out.str().find("F2906: Illegal overlay file"), std::string::npos) << out.str();
    fs::remove_all(dir);
}

} // namespace
} // namespace q3v::asm_
