// The declarations made for the target: interrupt functions and their vector records, the
// extension-table functions, section records and compiler-provided functions.
#include "compiler/front/front_test_env.h"
#include "compiler/front/preprocessor.h"
#include "compiler/front/target_decls.h"

#include <cstring>

namespace q3v::front::testing {
namespace {

class TargetDeclTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        target_decls_reset();
        startNode = 0;
        reset_links();
        cppfilename = yyfilename = file_;
        cppline.lineno = 7;
        s_char_int = core::kTyInt;
    }
    void TearDown() override {
        startNode = 0;
        FrontTest::TearDown();
    }
    template <class F> std::string messages(F&& f) {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
    core::TypRec type_of(const char* name) {
        std::uint32_t sym = isdefined(name, core::kSpaceOrdinary);
        EXPECT_NE(sym, 0u) << name;
        return core::typ_load(core::sym_load(sym).type());
    }
    std::vector<core::VectRec> vectors(const char* name) {
        std::vector<core::VectRec> out;
        for (std::uint32_t at = type_of(name).vect(); at != 0;) {
            out.push_back(core::vect_load(at));
            at = out.back().next();
        }
        return out;
    }
    int top_count() {
        int n = 0;
        for (std::uint32_t at = startNode; at != 0; at = core::snode_load(at).next())
            ++n;
        return n;
    }
};

TEST_F(TargetDeclTest, BankCodeGoesToTheVectorRecordByModel) {
    struct Case {
        std::uint8_t model;
        std::uint16_t common;
        std::uint32_t code, bank, high;
    };
    const Case cases[] = {
        {1, 0, 0xFF, 0xFF, 0}, // no change: kept whole
        {1, 0, 0x03, 3, 0},    // register bank 2
        {2, 0, 0x2B, 3, 5},    // leafwork size in the high bits
        {2, 4, 0xE8, 0xE8, 0}, // SAVE_RN with a common area: kept whole
        {2, 4, 0xF1, 0xF1, 0}, // SAVE_R
        {2, 0, 0xF1, 1, 0x1E}, // without a common area the code is split
    };
    for (const Case& c : cases) {
        SetUp();
        commdata.mem_model = c.model;
        commdata.static_size = c.common;
        makeINTnode(0x06, "h", c.code, 0, 0, 0);
        auto v = vectors("h");
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].offset(), 6u);
        EXPECT_EQ(v[0].bank(), c.bank) << c.code;
        EXPECT_EQ(v[0].bank_high(), c.high) << c.code;
        EXPECT_EQ(type_of("h").attr(), core::kFnInterrupt);
        TearDown();
    }
}

TEST_F(TargetDeclTest, SecondVectorOfAFunctionAndTheConflicts) {
    std::string m = messages([] {
        makeINTnode(0x06, "h", 3, 0, 0, 0);
        makeINTnode(0x08, "h", 3, 0, 0, 0);
        makeINTnode(0x0A, "h", 2, 0, 0, 0);  // another bank: 847, still recorded
        makeINTnode(0x20C, "h", 3, 0, 0, 0); // break vector: 774
        makeINTnode(0x0C, "h", 3, 1, 0, 0);  // real-time on class 0: 855, then 774
    });
    auto v = vectors("h");
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].offset(), 8u);
    EXPECT_EQ(v[2].bank(), 2u);
    EXPECT_NE(m.find("0847"), std::string::npos) << m;
    EXPECT_NE(m.find("0774"), std::string::npos) << m;
    EXPECT_NE(m.find("0855"), std::string::npos) << m;
    EXPECT_EQ(top_count(), 1);
    // An interrupt function named as DI, an ordinary object as an interrupt: 713 each.
    addsym(make_sym("obj", core::kClsObject, 0, 0, make_type(core::kTyInt)));
    for (auto f : {+[] { makeDIEInode("h"); }, +[] { makeINTnode(0x0E, "obj", 3, 0, 0, 0); }}) {
        m = messages(f);
        EXPECT_NE(m.find("0713"), std::string::npos) << m;
    }
    EXPECT_EQ(top_count(), 1);
}

TEST_F(TargetDeclTest, ExtensionTableFunctions) {
    commdata.vector_base = 0xFF00;
    std::string m = messages([] {
        makeEXTCALLnode("e1", "3");
        makeEXTCALLnode("e1", "3");   // the same again: nothing
        makeEXTCALLnode("e1", "4");   // 863
        makeEXTCALLnode("e2", "3");   // 864
        makeEXTCALLnode("e3", "256"); // 862
        makeEXTCALLnode("e4", "200"); // past the top of memory: 865, declared all the same
    });
    EXPECT_NE(m.find("0863"), std::string::npos) << m;
    EXPECT_NE(m.find("0864"), std::string::npos) << m;
    EXPECT_NE(m.find("0862"), std::string::npos) << m;
    EXPECT_NE(m.find("0865"), std::string::npos) << m;
    EXPECT_EQ(isdefined("e2", core::kSpaceOrdinary), 0u);
    EXPECT_EQ(isdefined("e3", core::kSpaceOrdinary), 0u);
    core::TypRec t = type_of("e4");
    EXPECT_EQ(t.attr(), core::kFnExtPlaceholder);
    EXPECT_EQ(t.extno(), 200u);
    EXPECT_EQ(t.list(), 0u);
    EXPECT_EQ(core::typ_load(t.ref()).kind(), core::kTyInt);
    EXPECT_EQ(top_count(), 0); // no declaration nodes
}

TEST_F(TargetDeclTest, CompilerProvidedFunctionOnceAndSignatureFromTheTable) {
    std::string m = messages([] {
        declare_group("INLINE");
        declare_group("INLINE");
    });
    EXPECT_EQ(m, "");
    EXPECT_EQ(top_count(), 2);
    core::TypRec t = type_of("memcpy");
    EXPECT_EQ(t.attr(), core::kFnCompiler);
    EXPECT_EQ(core::typ_load(t.ref()).kind(), core::kTyPointer);
    core::ParaRec p1 = core::para_load(t.list());
    core::ParaRec p2 = core::para_load(p1.next());
    core::ParaRec p3 = core::para_load(p2.next());
    EXPECT_EQ(p3.next(), 0u);
    EXPECT_EQ(core::typ_load(core::typ_load(p2.type()).ref()).kind(),
              core::kTyVoid | core::kTqConst);
    EXPECT_EQ(core::typ_load(p3.type()).kind(), core::kTyUint);
    // The static model leaves out the long BCD results.
    commdata.mem_model = kModelStatic;
    declare_group("BCD");
    EXPECT_NE(isdefined("adbcdw", core::kSpaceOrdinary), 0u);
    // The carry-extended byte forms give an int: the static model keeps them.
    EXPECT_NE(isdefined("adbcdbe", core::kSpaceOrdinary), 0u);
    EXPECT_EQ(core::typ_load(type_of("sbbcdbe").ref()).kind(), core::kTyUint);
    EXPECT_EQ(isdefined("adbcdwe", core::kSpaceOrdinary), 0u);
}

TEST_F(TargetDeclTest, SectionBeforeTextReusesAndAfterTextAppends) {
    makeFILEINFOnode(); // a set of file-start records
    SectionDesc d;
    d.kind = 2;
    std::snprintf(d.name, sizeof d.name, "mine");
    makeSECTIONnode(d, 0);
    EXPECT_EQ(top_count(), 11); // reused: no new node
    makeSECTIONnode(d, 1);
    EXPECT_EQ(top_count(), 12);
    // Before text again, with a record after the found one: internal check, nothing recorded.
    std::string m = messages([&] { makeSECTIONnode(d, 0); });
    EXPECT_NE(m.find("[ dcltree<"), std::string::npos) << m;
    EXPECT_NE(m.find("0101"), std::string::npos) << m;
    EXPECT_EQ(top_count(), 12);
}

} // namespace
} // namespace q3v::front::testing

namespace q3v::front::testing {
namespace {

// Patches the u16 at `offset` of the register record named `name`.
void patch_register(std::vector<std::uint8_t>& bytes, const std::string& name, unsigned offset,
                    std::uint16_t value) {
    for (std::size_t i = 0; i + 40 <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, name.c_str(), name.size() + 1) == 0) {
            bytes[i + offset] = static_cast<std::uint8_t>(value & 0xFF);
            bytes[i + offset + 1] = static_cast<std::uint8_t>(value >> 8);
            return;
        }
    ADD_FAILURE() << name;
}

TEST_F(TargetDeclTest, RegisterRecordsByWidthCodeAndTheInternalChecks) {
    std::string path = build_device("chip Q3VS\ncode 0x2A50\nmem rom 0 0x7FFF\n"
                                    "sfr LONGR 0xFF30 word word=rw\n"
                                    "sfr ODDW  0xFF32 byte byte=rw\n"
                                    "sfr NOACC 0xFF34 byte bits=rw\n"
                                    "sfr BYTER 0xFF36 byte byte=r bit0=r\n"
                                    "value INTP0 6 1 0 0\n",
                                    "q3vs");
    std::vector<std::uint8_t> bytes = read_bytes(path);
    patch_register(bytes, "LONGR", 20, 16);    // a 16-bit access code
    patch_register(bytes, "LONGR", 26, 0x300); // read and write at width 16
    patch_register(bytes, "ODDW", 20, 3);      // no such width
    write_bytes(path, bytes);
    ASSERT_NE(chipIdno("q3vs"), 0);
    std::string m = messages([] { makeSFRnode(); });
    // Each faulty record is one internal check; the others are declared.
    std::size_t checks = 0;
    for (std::size_t at = 0; (at = m.find("[ dcltree<", at)) != std::string::npos; ++at)
        ++checks;
    EXPECT_EQ(checks, 2u) << m;
    EXPECT_EQ(isdefined("ODDW", core::kSpaceOrdinary), 0u);
    EXPECT_EQ(isdefined("NOACC", core::kSpaceOrdinary), 0u);
    std::uint32_t wide = isdefined("LONGR", core::kSpaceOrdinary);
    ASSERT_NE(wide, 0u);
    EXPECT_EQ(core::typ_load(core::sym_load(wide).type()).kind(), core::kTyUlong);
    EXPECT_EQ(core::sym_load(wide).storage(), core::kStSfrMask);
    std::uint32_t byte = isdefined("BYTER", core::kSpaceOrdinary);
    ASSERT_NE(byte, 0u);
    EXPECT_EQ(byte_register(0x36), byte);
    core::SymRec b = core::sym_load(byte);
    EXPECT_EQ(b.storage(), core::kStSfrRead);
    core::EnodeRec desc = core::enode_load(b.init());
    EXPECT_EQ(desc.op(), core::kOpValue);
    EXPECT_EQ(desc.value(), 1u); // bit 0 readable
    EXPECT_EQ(desc.type(), b.type());
    EXPECT_EQ(top_count(), 2);
    EXPECT_EQ(core::snode_load(sfr_end_node()).a(), wide); // the first made, last in the list
}

} // namespace
} // namespace q3v::front::testing
