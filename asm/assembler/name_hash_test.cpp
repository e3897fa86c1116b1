// The lexer hashes a short name from its upper-cased key's words; the symbol table hashes the
// same name from its bytes. Both must give one value, or a name would be entered twice.
#include "asm/assembler/name_hash.h"

#include <gtest/gtest.h>

#include <string>

namespace q3v::asm_ {
namespace {

TEST(NameHash, KeyWordsHashAsTheNameBytes) {
    const std::string letters = "aZ_?@9bQxY0mN1kLpO";
    for (size_t n = 0; n <= ShortKey::kMax; ++n) {
        for (size_t shift = 0; shift < letters.size(); ++shift) {
            std::string name;
            for (size_t i = 0; i < n; ++i)
                name += letters[(i + shift) % letters.size()];
            ShortKey key;
            upper_short_key(name, key);
            std::string upper = name;
            for (char& c : upper)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            ASSERT_EQ(std::string(key.c, n), upper);
            EXPECT_EQ(name_hash(key, n), name_hash(upper.data(), n)) << '"' << name << '"';
        }
    }
}

} // namespace
} // namespace q3v::asm_
