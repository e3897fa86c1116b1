// Layout of structures, unions and enumerations under the alignment and bit-order switches,
// the member checks, and tags.
#include "compiler/front/decl_test_env.h"

#include <cstdlib>
#include <vector>

namespace q3v::front {
namespace {

using namespace core;
using testing::DeclTest;

class LayoutTest : public DeclTest {
  protected:
    // A member: a plain type, or a bit-field of a width (-1: not a field).
    struct Member {
        std::uint32_t kind;
        int width = -1;
        bool named = true;
    };
    struct Laid {
        std::vector<std::uint32_t> offsets, positions;
        std::uint32_t size;
        std::string messages;
    };
    Laid lay(std::uint32_t cls, const std::vector<Member>& members) {
        Laid out;
        out.messages = captured([&] {
            std::uint32_t tag = act18(cls, "", 0);
            std::uint32_t list = 0;
            int n = 0;
            for (const Member& m : members) {
                std::uint32_t s = 0;
                std::string name = "m" + std::to_string(n++);
                if (m.named) s = dw_symbol(declarator(name.c_str()));
                if (m.width >= 0) s = act19(s, icon(m.width), 0, &pos_);
                list = mem_lnk(list, set_mem(s, 0, make_type(m.kind)));
            }
            std::uint32_t type = set_tag(tag, list);
            out.size = typ(type).size();
            for (std::uint32_t at = list; at != 0; at = mem_load(at).next()) {
                SymRec s = sym(mem_load(at).sym());
                out.offsets.push_back(s.value());
                out.positions.push_back(typ(s.type()).bitpos());
            }
        });
        return out;
    }
    ParseValue pos_{4, 0};
};

TEST_F(LayoutTest, StructureOffsetsAndUnits) {
    using V = std::vector<std::uint32_t>;
    struct Case {
        const char* what;
        std::uint8_t reg_flags;  // bit 0: alignment
        std::uint32_t code_bits; // 0x20000: fields from the top bit
        std::vector<Member> members;
        V offsets, positions;
        std::uint32_t size;
        const char* messages;
    };
    const Case cases[] = {
        {"char int, alignment off", 0, 0, {{kTyChar}, {kTyInt}}, {0, 1}, {0, 0}, 3, ""},
        {"char int, alignment on", 1, 0, {{kTyChar}, {kTyInt}}, {0, 2}, {0, 0}, 4, "851"},
        {"int fields 3 and 14", 0, 0, {{kTyInt, 3}, {kTyInt, 14}}, {0, 2}, {0, 0}, 4, ""},
        {"int fields 3 and 13 share", 0, 0, {{kTyInt, 3}, {kTyInt, 13}}, {0, 0}, {0, 3}, 2, ""},
        {"char field then int field", 0, 0, {{kTyChar, 3}, {kTyInt, 2}}, {0, 1}, {0, 0}, 3, ""},
        {"char field then int field, aligned",
         1,
         0,
         {{kTyChar, 3}, {kTyInt, 2}},
         {0, 2},
         {0, 0},
         4,
         "851"},
        {"zero width closes the unit",
         0,
         0,
         {{kTyInt, 3}, {kTyInt, 0, false}, {kTyInt, 2}},
         {0, 0, 2},
         {0, 3, 0},
         4,
         ""},
        {"from the top bit", 0, 0x20000, {{kTyInt, 3}, {kTyInt, 4}}, {0, 0}, {13, 9}, 2, ""},
        {"byte fields from the top", 0, 0x20000, {{kTyChar, 3}}, {0}, {5}, 1, ""},
        {"a full byte unit closes", 0, 0, {{kTyChar, 8}, {kTyChar, 1}}, {0, 1}, {0, 0}, 2, ""},
        {"odd total made even", 1, 0, {{kTyInt}, {kTyChar}}, {0, 2}, {0, 0}, 4, "851"},
        {"chars need no alignment",
         1,
         0,
         {{kTyChar}, {kTyChar}, {kTyChar}},
         {0, 1, 2},
         {0, 0, 0},
         3,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        commdata.reg_flags = c.reg_flags;
        commdata.code_bits = c.code_bits;
        Laid l = lay(kClsStructTag, c.members);
        EXPECT_EQ(l.offsets, c.offsets);
        EXPECT_EQ(l.positions, c.positions);
        EXPECT_EQ(l.size, c.size);
        EXPECT_EQ(l.messages, c.messages);
    }
}

TEST_F(LayoutTest, UnionSizeIsTheLargestMember) {
    Laid l = lay(kClsUnionTag, {{kTyChar}, {kTyLong}, {kTyInt, 3}});
    EXPECT_EQ(l.size, 4u);
    EXPECT_EQ(l.offsets, (std::vector<std::uint32_t>{0, 0, 0}));
    EXPECT_EQ(lay(kClsUnionTag, {{kTyChar, 3}}).size, 1u);
    EXPECT_EQ(lay(kClsUnionTag, {{kTyInt, 3}}).size, 2u);
}

TEST_F(LayoutTest, MemberChecks) {
    struct Case {
        const char* what;
        std::vector<Member> members;
        const char* messages;
    };
    const Case cases[] = {
        {"a named zero width", {{kTyInt, 0}}, "780"},
        {"an unnamed zero width", {{kTyInt, 0, false}}, ""},
        {"width above 16", {{kTyInt, 17}}, "732"},
        {"char field of 9", {{kTyChar, 9}}, "732"},
        {"long field", {{kTyLong, 3}}, "731"},
        {"bit member", {{kTyBit}}, "712"},
        {"void member", {{kTyVoid}}, "727"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lay(kClsStructTag, c.members).messages, c.messages);
    }
    // Strict mode without the mobile switch keeps a char field in a word unit.
    commdata.portability = 1;
    Laid strict = lay(kClsStructTag, {{kTyChar, 3}, {kTyChar, 3}});
    EXPECT_EQ(strict.messages, "787 787");
    commdata.code_bits = kCodeMobile;
    EXPECT_EQ(lay(kClsStructTag, {{kTyChar, 3}}).messages, "");
}

TEST_F(LayoutTest, TooManyMembers) {
    std::vector<Member> many(257, Member{kTyChar});
    EXPECT_EQ(lay(kClsStructTag, many).messages, "728");
    many.pop_back();
    EXPECT_EQ(lay(kClsStructTag, many).messages, "");
}

TEST_F(LayoutTest, DuplicateMemberNames) {
    std::string msgs = captured([&] {
        std::uint32_t a = set_mem(dw_symbol(declarator("a")), 0, make_type(kTyInt));
        std::uint32_t b = set_mem(dw_symbol(declarator("b")), 0, make_type(kTyInt));
        std::uint32_t a2 = set_mem(dw_symbol(declarator("a")), 0, make_type(kTyInt));
        std::uint32_t list = mem_lnk(mem_lnk(mem_lnk(0, a), b), a2);
        std::uint32_t n = 0;
        for (std::uint32_t at = list; at != 0; at = mem_load(at).next())
            ++n;
        EXPECT_EQ(n, 3u);
    });
    EXPECT_EQ(msgs, "713");
}

class EnumTest : public DeclTest {
  protected:
    TypRec enumeration(std::initializer_list<std::int32_t> values, std::string* msgs = nullptr) {
        std::uint32_t type = 0;
        std::string m = captured([&] {
            std::uint32_t tag = act18(kClsEnumTag, "", 0);
            std::uint32_t list = 0;
            int n = 0;
            for (std::int32_t v : values) {
                std::string name = "e" + std::to_string(counter_++) + "_" + std::to_string(n++);
                list = enum_lnk(list, set_enum(name.c_str(), static_cast<std::uint32_t>(v), 0));
            }
            type = set_tag(tag, list);
        });
        if (msgs != nullptr) *msgs = m;
        return typ(type);
    }
    int counter_ = 0;
};

TEST_F(EnumTest, OneByteRepresentations) {
    struct Case {
        std::initializer_list<std::int32_t> values;
        std::uint32_t kind, size, repr;
    };
    const Case cases[] = {
        {{-1, 100}, kTyChar, 1, kEnumReprChar},
        {{0, 127}, kTyChar, 1, kEnumReprChar},
        {{200}, kTyUchar, 1, kEnumReprUchar},
        {{0, 255}, kTyUchar, 1, kEnumReprUchar},
        {{-1, 200}, kTyEnum, 2, 0},
        {{300}, kTyEnum, 2, 0},
        {{-129}, kTyEnum, 2, 0},
    };
    for (const Case& c : cases) {
        TypRec t = enumeration(c.values);
        EXPECT_EQ(t.kind(), c.kind);
        EXPECT_EQ(t.size(), c.size);
        EXPECT_EQ(t.repr(), c.repr);
    }
    ::setenv("CCQ3V_ENUM_2BYTE", "", 1);
    TypRec two = enumeration({1});
    ::unsetenv("CCQ3V_ENUM_2BYTE");
    EXPECT_EQ(two.kind(), kTyEnum);
    EXPECT_EQ(two.size(), 2u);
}

TEST_F(EnumTest, ConstantChecks) {
    std::string msgs;
    enumeration({32768}, &msgs);
    EXPECT_EQ(msgs, "735");
    EXPECT_EQ(captured([&] { EXPECT_EQ(calc_enum_const(icon(40000)), 0u); }), "735");
    EXPECT_EQ(calc_enum_const(icon(-32768)), static_cast<std::uint32_t>(-32768));
    std::uint32_t fl = make_node(kOpFloat, make_type(kTyFloat), 0);
    EXPECT_EQ(captured([&] { calc_enum_const(fl); }), "735");
    std::vector<std::int32_t> many(255, 0);
    msgs = captured([&] {
        std::uint32_t tag = act18(kClsEnumTag, "", 0);
        std::uint32_t list = 0;
        for (int i = 0; i < 256; ++i)
            list = enum_lnk(list, set_enum(("c" + std::to_string(i)).c_str(), 0, 0));
        set_tag(tag, list);
    });
    EXPECT_EQ(msgs, "736");
    EXPECT_EQ(captured([&] { set_enum("c1", 0, 0); }), "713");
    // A constant is an int with the constant bits, a value node over an integer constant.
    SymRec c = sym(isdefined("c1", kSpaceOrdinary));
    EXPECT_EQ(typ(c.type()).kind(), 0x605u);
    EXPECT_EQ(c.refs(), kRefEnumConst);
    EXPECT_EQ(enode_load(c.init()).op(), kOpValue);
    EXPECT_EQ(enode_load(enode_load(c.init()).left()).op(), kOpInt);
}

class TagTest : public DeclTest {};

TEST_F(TagTest, LookUpReuseAndRedefinition) {
    std::uint32_t ref = 0;
    EXPECT_EQ(captured([&] { ref = act26(kClsStructTag, "S", 0); }), "");
    std::uint32_t s = isdefined("S", kSpaceTag);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(sym(s).type(), ref);
    EXPECT_EQ(typ(ref).list(), 0u);
    // its declaration node at the file level's chain
    EXPECT_EQ(snode_load(dclstk[0]).kind(), kSnDecl);
    EXPECT_EQ(snode_load(dclstk[0]).a(), s);

    yylineno = 9;
    EXPECT_EQ(act18(kClsStructTag, "S", 0), s); // completes the first one silently
    EXPECT_EQ(sym(s).line(), 9u);
    set_tag(s, set_mem(dw_symbol(declarator("a")), 0, make_type(kTyInt)));
    std::uint32_t second = 0;
    EXPECT_EQ(captured([&] { second = act18(kClsStructTag, "S", 0); }), "713");
    EXPECT_NE(second, s);
    EXPECT_EQ(captured([&] { act26(kClsUnionTag, "S", 0); }), "737");
    EXPECT_EQ(captured([&] { act18(kClsUnionTag, "S", 0); }), "713");
    // Another level hides the tag without a message.
    EXPECT_EQ(captured([&] { act18(kClsStructTag, "S", 2); }), "");
}

TEST_F(TagTest, RedefinitionInsideItsOwnBodyAndUnnamedTags) {
    std::uint32_t outer = act18(kClsStructTag, "T", 0);
    st_stk.push_back(outer);
    std::uint32_t inner = 0;
    EXPECT_EQ(captured([&] { inner = act18(kClsStructTag, "T", 0); }), "724");
    st_stk.clear();
    EXPECT_EQ(sym_name(inner), ".0fake");
    EXPECT_EQ(sym_name(act18(kClsUnionTag, "", 0)), ".1fake");
    char buf[kNameMax];
    for (int i = 2; i < 100000; ++i)
        fakeTagName(buf);
    fakeTagName(buf);
    EXPECT_STREQ(buf, ".100000fak"); // cut to 10 characters
}

TEST_F(TagTest, BitFieldWidths) {
    struct Case {
        std::uint32_t width;
        bool named;
        std::uint32_t stored;
        const char* messages;
    };
    ParseValue pos{4, file_};
    const Case cases[] = {
        {icon(3), true, 3, ""},
        {icon(0), true, 0, "780"},
        {icon(0), false, 0, ""},
        {icon(-2), true, 0, "733 780"},
        {icon(17), true, 17, "732"},
        {make_node(kOpString, 0), true, 0, "539 780"},
        {make_node(kOpFloat, 0), false, 0, "731"},
    };
    for (const Case& c : cases) {
        std::uint32_t s = 0;
        std::string msgs = captured(
            [&] { s = act19(c.named ? dw_symbol(declarator("f")) : 0, c.width, 0, &pos); });
        EXPECT_EQ(msgs, c.messages);
        EXPECT_EQ(typ(sym(s).type()).kind(), kTyUfield);
        EXPECT_EQ(typ(sym(s).type()).width(), c.stored);
    }
}

} // namespace
} // namespace q3v::front
