/*
 * Checks the order in which gen_label asks for symbol entries, and the bytes, relocations and
 * label entries that gen_const leaves behind. Recorder answers gen_label's queries from a map and
 * logs its callbacks as strings, so the four walks can be compared as one list. Consts plays both
 * environments of gen_const and mostly returns its arguments, which lets the expected relocations
 * show the record's own operands.
 */
#include "compiler/output/labels.h"
#include "compiler/output/lo_test_env.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo {
namespace {

// Writes "kind:subject" per symbol entry in the order the walks ask for them.
class Recorder : public LabelSymbols {
  public:
    // Storage class by symbol position; a symbol missing here counts as 0, global.
    std::map<std::uint32_t, std::uint8_t> cls;
    std::vector<std::string> out;
    std::uint8_t storage_class(std::uint32_t s) override { return cls.count(s) ? cls[s] : 0; }
    void entries(std::uint32_t s) override { out.push_back("sym:" + std::to_string(s)); }
    std::uint32_t gen_constsym(std::uint32_t l, std::uint32_t, std::uint16_t,
                               std::uint32_t) override {
        out.push_back("const:" + std::to_string(l));
        // Adding 500 keeps the index apart from the label number: label 7 gives 507, which
        // gen_label must store in the node's subject.
        return 500 + l;
    }
    std::uint32_t gen_callt(std::uint32_t s, LabelNode& n) override {
        out.push_back("callt:" + std::to_string(s));
        n.done = 1;
        return 0;
    }
    void referenced_function(std::uint32_t s) override {
        out.push_back("ref:" + std::to_string(s));
    }
    void vector_symbol(const LabelNode& n) override {
        // The node in the test has address 0x0400, so this logs vect:4.
        out.push_back("vect:" + std::to_string(n.address >> 8));
    }
    // The bar marks where static symbols and referenced functions end and global definitions
    // begin.
    void first_global() override { out.push_back("|"); }
    void segment(std::uint16_t) override {}
    void clear_segment() override {}
    void illegal_node() override { out.push_back("illegal"); }
};

// Type 7 is no NodeType value and is reported once in each of the four walks. Symbol 12 appears
// twice: its kNodeFirstWalk node goes out in walk 1 although the symbol is external, while its
// kNodeSymbol8 node waits for walk 4.
TEST(LabelChain, SymbolsComeLocalFirstThenGlobalThenExternal) {
    LabelChain chain;
    Recorder r;
    r.cls = {{10, 0}, {11, 1}, {12, 3}, {13, 0}, {14, 3}};
    chain.new_label(kNodeSymbol, 10);
    chain.new_label(kNodeSymbol, 11);
    chain.new_label(kNodeSymbol8, 12);
    chain.new_label(kNodeString, 7, 2, 0, 3);
    chain.new_label(kNodeCallt, 13);
    chain.new_label(kNodeCallf, 14);
    chain.new_label(kNodeFuncRef, 11);
    chain.new_label(kNodeVector, 13, 12, 0x0400);
    chain.new_label(7, 1);
    chain.new_label(kNodeFirstWalk, 12);
    gen_label(chain, r);
    const std::vector<std::string> want = {
        "sym:11", "const:7",  "illegal", "sym:12",  // walk 1
        "ref:11", "illegal",  "|",                  // walk 2
        "sym:10", "callt:13", "vect:4",  "illegal", // walk 3
        "sym:12", "sym:14",   "illegal",            // walk 4
    };
    EXPECT_EQ(r.out, want);
    // A constant label's node now holds its symbol index.
    EXPECT_EQ(chain.get_labelptr(4).subject, 507u);
}

TEST(LabelChain, ThreeThousandAndOneNodesKeepTheirOrder) {
    LabelChain chain;
    Recorder r;
    for (std::uint32_t i = 0; i < 3001; ++i)
        chain.new_label(i % 2 ? kNodeString : kNodeSymbol, i);
    // Static symbols go out in walk 1 together with the strings, so chain order survives. Left at
    // class 0, the even ones would come after all the strings.
    for (std::uint32_t i = 0; i < 3001; i += 2)
        r.cls[i] = 1;
    gen_label(chain, r);
    // 3001 entries and the bar from first_global.
    ASSERT_EQ(r.out.size(), 3002u);
    for (std::uint32_t i = 0; i < 3001; ++i)
        EXPECT_EQ(r.out[i], (i % 2 ? "const:" : "sym:") + std::to_string(i)) << i;
    // Ids are index + 1, so this is the node made with i = 3000, a symbol node, whose subject must
    // stay as it was.
    EXPECT_EQ(chain.get_labelptr(3001).subject, 3000u);
}

class Consts : public ConstEnv, public RelocEnv {
  public:
    std::string text(std::uint32_t pos, std::uint32_t len) override {
        // Position 1 yields 'b', hence 62 62 62 for the three bytes of the string case.
        return std::string(len, char('a' + pos % 26));
    }
    RelocEnv& reloc() override { return *this; }
    void internal_error(const char*, int, const char*) override {}
    std::uint8_t storage_class(std::uint32_t) const override { return 1; }
    std::uint32_t sym_value(std::uint32_t) const override { return 0; }
    std::uint32_t symindex(std::uint32_t s) override { return s; }
    std::uint32_t symbol_index_as_is(std::uint32_t s) override { return s; }
    std::uint32_t table_label(std::uint32_t, bool, std::uint32_t) override { return 0; }
    std::uint32_t node_symbol(std::uint32_t n) override { return n; }
    std::uint32_t callt_node_symbol(std::uint32_t s) override { return s; }
    std::uint32_t gen_saddrsym(std::uint32_t c) override { return c; }
    std::uint32_t gen_rtlib(std::uint32_t i) override { return i; }
    std::uint32_t gen_calllab(std::uint32_t l, std::uint32_t) override { return l; }
};

// In mode 3 only the low word of op1 counts: 0x12345678 with op2 0x9ABC gives 78 56 BC 9A. In mode
// 7 a zero last operand selects the constant label, whose offset 6 goes into the bytes; a nonzero
// one names a symbol, and the 5 goes into the relocation instead.
TEST(GenConst, DataKinds) {
    struct Case {
        const char* name;
        cg::OpRec rec;
        const char* bytes;
        std::vector<RelEntry> relocs;
    } cases[] = {
        {"zeros", {210, 0, 10}, "00 00 00 00 00 00 00 00 00 00", {}},
        {"byte", {210, 1, 0x1234}, "34", {}},
        {"word", {210, 2, 0x12345678}, "78 56", {}},
        {"long", {210, 3, 0x5678, 0x1234}, "78 56 34 12", {}},
        {"long, high word only in op2", {210, 3, 0x12345678, 0x9ABC}, "78 56 BC 9A", {}},
        {"four bytes", {210, 4, 0x12345678}, "78 56 34 12", {}},
        {"double", {210, 5}, "00 00 00 00 00 00 00 00", {}},
        {"address", {210, 6, 9, 2}, "00 00", {{0x12, kRefSymbol, 4, 9, 2}}},
        {"label", {210, 7, 40, 0, 0}, "06 00", {{0x12, kRefConst, 4, 3, 0}}},
        {"symbol in label form", {210, 7, 40, 5, 9}, "00 00", {{0x12, kRefSymbol, 4, 9, 5}}},
        {"string", {210, 8, 0, 1, 3}, "62 62 62", {}},
        {"bank number", {210, 9, 9}, "00", {{0x141, kRefSymbol, 4, 9, 0}}},
        {"function word", {210, 12, 0x0102, 9}, "02 01", {}},
        {"unknown kind", {210, 13, 1}, "", {}},
    };
    for (const Case& c : cases) {
        Consts env;
        Channel ch;
        // The lead makes the expected offset 4, distinct from the 0 that gen_const can also
        // return.
        ch.put(nullptr, 4); // the section holds 4 bytes before
        RelList16 rel;
        LabelTable labels;
        // Must come before at(40), which is null for a number outside the window.
        labels.reset(40);
        LabelChain chain;
        chain.new_label(kNodeSymbol, 1);
        chain.new_label(kNodeSymbol, 2);
        labels.at(40)->offset = 6;
        // Comes back as the 3 in the label case's relocation.
        labels.at(40)->node = 3;
        const std::uint32_t at = gen_const(ch, rel, c.rec, labels, chain, env, 2);
        ch.flush();
        std::vector<std::uint8_t> tail(ch.contents().begin() + 4, ch.contents().end());
        EXPECT_EQ(test::hex(tail), c.bytes) << c.name;
        EXPECT_EQ(rel.entries, c.relocs) << c.name;
        // The unknown kind writes no bytes, and its return value is not checked.
        if (*c.bytes) {
            EXPECT_EQ(at, 4u) << c.name;
        }
    }
}

// Mode 10 defines label 101 at the current end of the data: offset 3, the section number passed as
// last argument, and a new chain node that keeps the length 5.
TEST(GenConst, StringLabelsAndLongStrings) {
    Consts env;
    Channel ch;
    RelList16 rel;
    LabelTable labels;
    labels.reset(100);
    LabelChain chain;
    ch.put(nullptr, 3);
    EXPECT_EQ(gen_const(ch, rel, {210, 10, 101, 0, 5}, labels, chain, env, 2), 3u);
    ASSERT_EQ(chain.nodes().size(), 1u);
    EXPECT_EQ(chain.nodes()[0].type, kNodeString);
    EXPECT_EQ(chain.nodes()[0].extra, 5u);
    EXPECT_EQ(labels.at(101)->section, 2);
    EXPECT_EQ(labels.at(101)->offset, 3u);
    EXPECT_EQ(labels.at(101)->node, 1u);
    // 65,535 bytes go whole.
    gen_const(ch, rel, {210, 8, 0, 0, 65535}, labels, chain, env, 2);
    // 65,535 is the largest length 16 bits can hold; the total is 65,543.
    EXPECT_EQ(ch.size(), 3u + 5 + 65535);
}

} // namespace
} // namespace q3v::lo
