#include "asm/assembler/parse_test_support.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace q3v::asm_ {
namespace {

TEST(SymbolTable, ManySimilarNamesStayDistinctAcrossGrowth) {
    test::Core c;
    std::vector<Symbol*> made;
    for (int i = 0; i < 20000; ++i)
        made.push_back(c.symbols.find_or_enter("LABEL" + std::to_string(i)).first);
    for (int i = 0; i < 20000; ++i) {
        auto [s, existed] = c.symbols.find_or_enter("label" + std::to_string(i));
        ASSERT_TRUE(existed) << i;
        ASSERT_EQ(s, made[size_t(i)]) << i;
        // Names never entered are not found, whatever their probe sequence meets.
        ASSERT_EQ(c.symbols.find("LABEL" + std::to_string(i) + "X"), nullptr) << i;
    }
    // Creation order is kept whatever the table did meanwhile.
    EXPECT_EQ(c.symbols.first(), made.front());
    EXPECT_EQ(c.symbols.size(), 20000u);
}

TEST(SymbolTable, NameRules) {
    test::Core c;
    EXPECT_EQ(c.symbols.find_or_enter("loop").first, c.symbols.find_or_enter("LOOP").first);
    c.symbols.set_rules(false, true);
    EXPECT_NE(c.symbols.find_or_enter("loop2").first, c.symbols.find_or_enter("LOOP2").first);
    c.symbols.set_rules(true, false);
    EXPECT_EQ(c.symbols.find_or_enter("ABCDEFGHX").first,
              c.symbols.find_or_enter("ABCDEFGHY").first);
}

TEST(SymbolTable, FoldingKeysOfMixedAndLongNames) {
    test::Core c;
    std::string long_name(300, 'a');
    long_name[0] = 'Z';
    Symbol* s = c.symbols.find_or_enter(long_name).first;
    EXPECT_EQ(c.symbols.name(*s), "Z" + std::string(255, 'A'));
    EXPECT_EQ(c.symbols.find("z" + std::string(260, 'A')), s);
    EXPECT_EQ(c.symbols.prepare("MiXeD_1"), "MIXED_1");
    EXPECT_EQ(c.symbols.find("mixed_1"), nullptr);
}

TEST(SymbolTable, SetAsideModuleNameIsWrittenOnceTheSourceUsesIt) {
    test::Core c;
    Symbol* old = c.symbols.find_or_enter("FOO").first;
    c.symbols.set_kind(*old, kModuleName);
    c.symbols.set_aside(*old);
    EXPECT_EQ(old->kind(), kUndefined);
    EXPECT_TRUE(old->flags & kFlagNotWritten);
    Symbol* again = c.symbols.find_or_enter("foo").first;
    EXPECT_EQ(again, old);
    EXPECT_EQ(old->flags, 0);
}

TEST(SymbolTable, LongNamesGoToThePool) {
    test::Core c;
    Symbol* s = c.symbols.find_or_enter("LONGNAME9").first;
    EXPECT_EQ(s->inline_name[0], '\0');
    EXPECT_EQ(s->pool_offset, 4u);
    EXPECT_EQ(c.symbols.name(*s), "LONGNAME9");
    Symbol* t = c.symbols.find_or_enter("ANOTHERLONG").first;
    EXPECT_EQ(t->pool_offset, 14u);
    EXPECT_EQ(c.symbols.find("longname9"), s);
}

TEST(SymbolTable, CreationOrderAndDefinedPerPass) {
    test::Core c;
    Symbol* a = c.symbols.find_or_enter("B1").first;
    Symbol* b = c.symbols.find_or_enter("A1").first;
    EXPECT_EQ(c.symbols.first(), a);
    EXPECT_EQ(SymbolTable::next(a), b);
    EXPECT_EQ(a->sequence, 1u);
    EXPECT_FALSE(c.symbols.defined(*a));
    c.symbols.set_kind(*a, kLabel);
    c.symbols.set_value(*a, 10);
    EXPECT_TRUE(c.symbols.defined(*a));
    c.set_pass(2);
    c.symbols.begin_pass2();
    EXPECT_FALSE(c.symbols.defined(*a));
    c.symbols.set_value(*a, 10); // same value: silent
    EXPECT_TRUE(c.symbols.defined(*a));
    EXPECT_EQ(c.messages(), "");
    c.symbols.set_value(*a, 11);
    EXPECT_NE(c.messages().find("E2410: Phase error"), std::string::npos);
}

TEST(SymbolTable, ObjectValues) {
    test::Core c;
    Symbol* r = c.symbols.find_or_enter("RB").first;
    c.symbols.set_kind(*r, kBitRegister);
    r->value = 129;
    r->value2 = 3;
    EXPECT_EQ(c.symbols.object_value(*r), 0x30001u);
    Symbol* e = c.symbols.find_or_enter("E").first;
    e->attribute |= kAttrExternal;
    EXPECT_EQ(c.symbols.object_value(*e), 0u);
}

// The lexer enters a name by its upper-cased key: the symbol is the one the name's text finds
// under the folding rule, for every length a key holds (inline names up to 8, pooled ones
// beyond), names that differ only in case, prefixes of one another, and the other way round.
TEST(SymbolTable, UpperCasedKeysFindTheSymbolsOfTheirNames) {
    test::Core c;
    auto key_of = [](std::string_view name, ShortKey& key) {
        upper_short_key(name, key);
        return name_hash(key, name.size());
    };
    const std::string letters = "aB_c?D@e9fGhIjKlM";
    std::vector<Symbol*> by_text, by_key;
    for (size_t n = 1; n <= ShortKey::kMax; ++n) {
        const std::string name = letters.substr(0, n);
        by_text.push_back(c.symbols.find_or_enter(name).first);
        // The same letters in the other case make another name of this length.
        std::string other = name;
        for (char& ch : other)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
            else if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
        other += 'Z';
        if (other.size() > ShortKey::kMax) continue;
        ShortKey key;
        const uint32_t h = key_of(other, key);
        auto [s, existed] = c.symbols.find_or_enter_upper(key, other.size(), h);
        EXPECT_FALSE(existed) << other;
        by_key.push_back(s);
    }
    for (size_t n = 1; n <= ShortKey::kMax; ++n) {
        ShortKey key;
        const std::string name = letters.substr(0, n);
        const uint32_t h = key_of(name, key);
        auto [s, existed] = c.symbols.find_or_enter_upper(key, n, h);
        EXPECT_TRUE(existed) << name;
        EXPECT_EQ(s, by_text[n - 1]) << name;
        EXPECT_EQ(c.symbols.name(*s), c.symbols.prepare(name));
    }
    for (Symbol* s : by_key) {
        std::string lower(c.symbols.name(*s));
        for (char& ch : lower)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
        EXPECT_EQ(c.symbols.find(lower), s) << lower;
    }
    EXPECT_EQ(c.symbols.size(), 2 * ShortKey::kMax - 1);
}

// Two names of one hash (found by trying names of the given form): each is its own symbol,
// found by its text and by its key, whether inline (up to 8 characters) or pooled.
TEST(SymbolTable, NamesOfOneHashStayApart) {
    for (const char* stem : {"N", "POOLNAME"}) {
        std::unordered_map<uint32_t, std::string> seen;
        std::string a, b;
        for (uint32_t i = 0; b.empty(); ++i) {
            const std::string name = stem + std::to_string(i);
            auto [it, fresh] = seen.emplace(SymbolTable::hash(name), name);
            if (!fresh) a = it->second, b = name;
        }
        SCOPED_TRACE(a + " " + b);
        test::Core c;
        Symbol* sa = c.symbols.find_or_enter(a).first;
        ShortKey key;
        upper_short_key(b, key);
        auto [sb, existed] = c.symbols.find_or_enter_upper(key, b.size(), name_hash(key, b.size()));
        EXPECT_FALSE(existed);
        EXPECT_NE(sa, sb);
        EXPECT_EQ(c.symbols.find(b), sb);
        upper_short_key(a, key);
        EXPECT_EQ(c.symbols.find_or_enter_upper(key, a.size(), name_hash(key, a.size())).first, sa);
        EXPECT_EQ(c.symbols.name(*sb), b);
    }
}

// A macro is found by its key once it is defined, and only a macro.
TEST(SymbolTable, MacrosByKey) {
    test::Core c;
    Symbol* m = c.symbols.find_or_enter("MAC1").first;
    Symbol* l = c.symbols.find_or_enter("LAB1").first;
    ShortKey key;
    upper_short_key("mac1", key);
    const uint32_t hm = name_hash(key, 4);
    EXPECT_EQ(c.symbols.find_macro_upper(key, 4, hm), nullptr); // not defined yet
    c.symbols.set_kind(*m, kMacroName);
    EXPECT_EQ(c.symbols.find_macro_upper(key, 4, hm), m);
    EXPECT_EQ(c.symbols.find_macro("Mac1"), m);
    c.symbols.set_kind(*l, kLabel);
    upper_short_key("lab1", key);
    EXPECT_EQ(c.symbols.find_macro_upper(key, 4, name_hash(key, 4)), nullptr);
    upper_short_key("mac", key);
    EXPECT_EQ(c.symbols.find_macro_upper(key, 3, name_hash(key, 3)), nullptr);
}

TEST(MemoryPool, LimitsAreObservable) {
    std::ostringstream out;
    Diagnostics diag(out);
    MemoryPool pool(diag);
    void* p = pool.heap_allocate(MemoryPool::kMaxHeapBlock);
    EXPECT_NE(p, nullptr);
    EXPECT_THROW(pool.heap_allocate(MemoryPool::kMaxHeapBlock + 2), AbortRun);
    EXPECT_NE(out.str().find("F2922: Insufficient memory in hostmachine"), std::string::npos);
    void* q = pool.heap_allocate(3);
    EXPECT_EQ(pool.heap_free(q), 4u); // odd sizes are rounded up to even
    EXPECT_EQ(pool.heap_free(q), 0u); // the second free of a block
    pool.set_limit(pool.in_use() + 100);
    EXPECT_THROW(pool.permanent_allocate(200), AbortRun);
}

} // namespace
} // namespace q3v::asm_
