#include "compiler/output/asm_data.h"

#include "compiler/core/pass_records.h"
#include "compiler/output/xcoff.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo::test {
namespace {

using cg::OpRec;

class Env : public AsmEnv, public AsmDataEnv {
  public:
    std::map<std::uint32_t, AsmVar> vars;
    std::map<std::uint32_t, std::string> texts;
    std::vector<std::string> messages;
    int internal = 0;

    AsmSymbol symbol(std::uint32_t) const override { return {}; }
    void print(const std::string&) override {}
    void internal_error(const char*, int, const char*) override { ++internal; }
    void abort() override {}

    AsmVar var(std::uint32_t sym) const override {
        auto it = vars.find(sym);
        return it == vars.end() ? AsmVar{} : it->second;
    }
    std::string bytes(std::uint32_t pos, std::uint32_t n) const override {
        auto it = texts.find(pos);
        return it == texts.end() ? std::string() : it->second.substr(0, n);
    }
    void message(int number, std::uint32_t, std::uint32_t line,
                 const std::vector<std::string>& args) override {
        std::string m = std::to_string(number) + "@" + std::to_string(line);
        for (const std::string& a : args)
            m += " " + a;
        messages.push_back(m);
    }
    void internal_error(const char*) override { ++internal; }
};

AsmVar object(const char* name, std::uint8_t kind, std::uint32_t size, std::uint32_t line,
              std::uint16_t storage = 0) {
    AsmVar v;
    v.name = name;
    v.cls = core::kClsObject;
    v.storage = storage;
    v.kind = v.elem_kind = kind;
    v.size = size;
    v.line = line;
    return v;
}

OpRec var(std::uint32_t sym, std::uint32_t inits, std::uint32_t size) {
    return OpRec{206, 0, sym, inits, size, 0};
}
OpRec word(std::uint32_t value) {
    return OpRec{210, 2, value, 0, 0, 0};
}

struct Fixture {
    Env env;
    AsmSettings aset;
    AsmText text{env, aset};
    AsmDataSettings set;
    Fixture(std::uint8_t options, bool report) {
        set.section_options = options;
        set.padding_report = report;
        set.sregmax = 152;
        set.sbitmax = 1216;
        const char* names[] = {"@@CODE",   "@@CALF",   "@@DATA", "@@INIT", "@@DATS", "@@INIS",
                               "@@R_INIT", "@@R_INIS", "@@BITS", "@@CALT", "@@CNST"};
        for (std::size_t k = 0; k < 11; ++k)
            set.default_names[k] = names[k];
    }
    std::string run(const std::vector<OpRec>& recs) {
        AsmData data(text, env, set);
        for (std::size_t i = 0; i < recs.size();) {
            const OpRec r = recs[i++];
            if (r.op == 206) data.put_variable(recs, i);
            if (r.op == 210) data.put_const(r, 0, 1);
        }
        data.end_padding();
        return data.sections();
    }
};

TEST(AsmData, InitialisedAndPlainDataWithTheEvenOption) {
    struct Case {
        std::uint8_t options;
        bool report;
        const char* sections;
        std::vector<std::string> messages;
    } cases[] = {
        {0x04,
         true,
         "\n@@R_INIT\tCSEG\tUNITP\n\tDW\t01H\t; 1\n"
         "\n@@INIT\tDSEG\tUNITP\n_a:\tDS\t(2)\n"
         "\n@@DATA\tDSEG\tUNITP\n_b:\tDS\t(1)\n\tDS\t(1)\n",
         {"871@2 b @@DATA section"}},
        {0x04,
         false,
         "\n@@R_INIT\tCSEG\tUNITP\n\tDW\t01H\t; 1\n"
         "\n@@INIT\tDSEG\tUNITP\n_a:\tDS\t(2)\n"
         "\n@@DATA\tDSEG\tUNITP\n_b:\tDS\t(1)\n\tDS\t(1)\n",
         {}},
        {0x00,
         true,
         "\n@@R_INIT\tCSEG\n\tDW\t01H\t; 1\n"
         "\n@@INIT\tDSEG\n_a:\tDS\t(2)\n"
         "\n@@DATA\tDSEG\n_b:\tDS\t(1)\n",
         {}},
    };
    for (const Case& c : cases) {
        Fixture f(c.options, c.report);
        f.env.vars[10] = object("a", core::kTyInt, 2, 1);
        f.env.vars[11] = object("b", core::kTyChar, 1, 2);
        EXPECT_EQ(f.run({var(10, 1, 2), word(1), var(11, 0, 1)}), c.sections);
        EXPECT_EQ(f.text.buf[kBufPublic], "\tPUBLIC\t_a\n\tPUBLIC\t_b\n");
        EXPECT_EQ(f.env.messages, c.messages);
    }
}

TEST(AsmData, AWordAfterAnOddByteIsPaddedAndReported) {
    Fixture f(0x04, true);
    f.env.vars[10] = object("c", core::kTyChar, 1, 1);
    f.env.vars[11] = object("i", core::kTyInt, 2, 2);
    f.env.vars[12] = object("s", core::kTyInt, 2, 3, core::kStStatic);
    EXPECT_EQ(f.run({var(10, 0, 1), var(11, 0, 2), var(12, 0, 2), var(12, 0, 2)}),
              "\n@@DATA\tDSEG\tUNITP\n_c:\tDS\t(1)\n\tDS\t(1)\n_i:\tDS\t(2)\n_s:\tDS\t(2)\n");
    EXPECT_EQ(f.env.messages, std::vector<std::string>{"870@2 i @@DATA section"});
}

TEST(AsmData, FixedAddressShortDirectAndBitVariables) {
    Fixture f(0x0E, false);
    AsmVar port = object("port", core::kTyChar, 1, 1, core::kStDirectMap);
    port.fixed = 0xFE30;
    f.env.vars[10] = port;
    f.env.vars[11] = object("fast", core::kTyInt, 2, 2, core::kStSreg);
    f.env.vars[12] = object("flag", core::kTyBit, 1, 3);
    f.env.vars[13] = object("ram", core::kTyUchar, 1, 4, core::kStSreg | core::kStStatic);
    EXPECT_EQ(f.run({var(10, 0, 1), var(11, 0, 2), var(12, 0, 1), var(13, 1, 1),
                     OpRec{210, 1, 9, 0, 0, 0}}),
              "\n@@BITS\tBSEG\n_flag\tDBIT\n"
              "\n@@R_INIS\tCSEG\tUNITP\n\tDB\t09H\t; 9\n\tDB\t(1)\n"
              "\n@@INIS\tDSEG\tSADDRP\n_ram:\tDS\t(1)\n\tDS\t(1)\n"
              "\n@@DATS\tDSEG\tSADDRP\n_fast:\tDS\t(2)\n");
    EXPECT_EQ(f.text.buf[kBufEqu], "_port\tEQU\t0FE30H\n");
    EXPECT_EQ(f.text.buf[kBufPublic], "\tPUBLIC\t_port\n\tPUBLIC\t_fast\n\tPUBLIC\t_flag\n");
}

TEST(AsmData, StringsGoIntoTheConstantsInRunsTheLineWidthAllows) {
    Fixture f(0x02, false);
    f.env.texts[40] = std::string(70, 'x') + "'\n" + std::string(1, '\0');
    f.env.texts[44] = std::string("ab\0", 3);
    AsmVar p = object("p", core::kTyPointer, 2, 2);
    p.is_const = true;
    f.env.vars[10] = p;
    // A constant pointer initialised with a string literal: the literal comes first, under
    // its own label, then the pointer.
    EXPECT_EQ(f.run({OpRec{210, 10, 1, 40, 73, 0}, var(10, 1, 2), OpRec{210, 10, 2, 44, 3, 0},
                     OpRec{210, 7, 2, 0, 0, 0}}),
              "\n@@CNST\tCSEG\tUNITP\n"
              "L0001:\tDB\t'" +
                  std::string(60, 'x') +
                  "'\n"
                  "\tDB\t'" +
                  std::string(10, 'x') +
                  "'''\n"
                  "\tDB\t0AH\t; 10\n\tDB\t00H\t; 0\n"
                  "L0002:\tDB\t'ab'\n\tDB\t00H\t; 0\n"
                  "_p:\tDW\tL0002\n");
}

} // namespace
// Sections that SECTION pragmas named after the code and no variable took are listed at the
// end with their word and attribute, whatever their kind (code, callf code and the callt
// table as CSEG too); one that a variable took is not.
TEST(AsmData, SectionsNamedButNeverTakenCloseTheSource) {
    Fixture f(0x04, false);
    using At = AsmDataSettings::SectionAt;
    f.set.section_records = {
        At{kSecData, 1, 5, "TAKEN", false, 0},     At{kSecCode, 1, 6, "MYCODE", false, 0},
        At{kSecCalf, 1, 7, "MYCALF", true, 0x800}, At{kSecCalt, 1, 8, "MYCALT", false, 0},
        At{kSecBits, 1, 9, "MYBITS", false, 0},    At{kSecCnst, 1, 10, "MYCNST", true, 0xA000}};
    f.set.file_order = [](std::uint32_t) { return 1u; };
    f.env.vars[1] = object("late", core::kTyInt, 2, 20);
    AsmData data(f.text, f.env, f.set);
    const std::vector<OpRec> recs{var(1, 0, 2)};
    std::size_t i = 1;
    data.put_variable(recs, i);
    EXPECT_EQ(data.closing_sections(), "\nMYCODE\tCSEG\n\nMYCALF\tCSEG\tAT 800H\n"
                                       "\nMYCALT\tCSEG\n\nMYBITS\tBSEG\n"
                                       "\nMYCNST\tCSEG\tAT 0A000H\n\n");
    EXPECT_NE(f.text.buf[kBufData].find("TAKEN\tDSEG\tUNITP"), std::string::npos);
}

} // namespace q3v::lo::test
