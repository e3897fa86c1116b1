/*
 * Writes type and symbol records through the shared accessors and checks that SymbolFile returns
 * the same facts. The fixture makes a fresh $11 current, and its helpers return record positions,
 * so types are built before the symbols that refer to them.
 */
#include "compiler/codegen/record/symbol_file.h"
#include "compiler/core/core_test_env.h"
#include "compiler/core/pass_records.h"

namespace q3v::cg {
namespace {

using namespace q3v::core;

class SymbolFileTest : public core::testing::CoreTest {
  public:
    void SetUp() override {
        CoreTest::SetUp();
        // Lookups return null while no symbol file is current, so this must come before any test
        // body.
        setvmsym(vcreate("$11", 8));
    }
    std::uint32_t type(std::uint32_t kind, std::uint32_t size = 0, std::uint32_t list = 0) {
        TypRec t;
        t.set_kind(kind);
        t.set_size(size);
        t.set_list(list);
        std::uint32_t pos = typget();
        typ_store(pos, t);
        return pos;
    }
    std::uint32_t symbol(std::uint32_t storage, std::uint32_t type_pos, std::uint32_t addr = 0) {
        SymRec s;
        s.set_cls(kClsObject);
        s.set_storage(storage);
        s.set_type(type_pos);
        s.set_level(1);
        s.set_value(6);
        s.set_absaddr(addr);
        std::uint32_t pos = symget();
        sym_store(pos, s);
        return pos;
    }
};

TEST_F(SymbolFileTest, FieldsFromTheFrontEndsRecords) {
    std::uint32_t vchar = type(kTyChar | kTqVolatile);
    // The innermost type is created first; the lengths give 3 * 4 * 1 = 12 bytes, and the element
    // kind skips both array levels.
    std::uint32_t arr = type(kTyArray, 3, type(kTyArray, 4, type(kTyUchar)));
    // Bit 16 lies above the size field, so the expected size is 7.
    std::uint32_t tag = type(kTyStruct, 0x10007);
    std::uint32_t s1 = symbol(0x222, vchar, 0xFE31), s2 = symbol(2, arr), s3 = symbol(4, tag);
    SymbolFile f;
    const SymbolDecl* d = f.symbol_at(s1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->storage, 0x222);
    EXPECT_EQ(d->type_kind, kTyChar);
    // Qualifiers come from the second byte of the kind word, apart from the type kind.
    EXPECT_EQ(d->quals, 1);
    EXPECT_EQ(d->size, 1u);
    EXPECT_EQ(d->address, 0xFE31);
    EXPECT_EQ(d->number, 1);
    EXPECT_EQ(d->offset, 6u);
    d = f.symbol_at(s2);
    EXPECT_EQ(d->type_kind, kTyArray);
    EXPECT_EQ(d->elem_kind, kTyUchar);
    EXPECT_EQ(d->size, 12u);
    EXPECT_EQ(f.symbol_at(s3)->size, 7u);
    EXPECT_EQ(f.type_at(tag)->type_kind, kTyStruct);
    EXPECT_EQ(f.symbol_at(0), nullptr);
    EXPECT_EQ(scalar_type_size(type(kTyArray, kArrayNoSize, vchar)), 0u);
    EXPECT_EQ(scalar_type_size(type(kTyLong)), 4u);
}

} // namespace
} // namespace q3v::cg
