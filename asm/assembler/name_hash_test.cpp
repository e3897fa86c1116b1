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

// A name read in place with what follows it in the source: the key is that of the name alone,
// whatever bytes follow (name characters, a line end, bytes from 0x80 on), for every length and
// every name character, upper and lower case.
TEST(NameHash, KeyOfANameInPlaceIgnoresWhatFollows) {
    std::string chars = "?@_";
    for (char c = '0'; c <= '9'; ++c)
        chars += c;
    for (char c = 'A'; c <= 'Z'; ++c)
        chars += {c, static_cast<char>(c + 32)};
    for (const char* after : {"ZZZZZZZZZZZZZZZZ", "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
                              "\xff\x80\xfe\xe0\xff\x80\xfe\xe0\xff\x80\xfe\xe0\xff\x80\xfe\xe0"}) {
        for (size_t n = 0; n <= ShortKey::kMax; ++n) {
            for (size_t shift = 0; shift < chars.size(); ++shift) {
                std::string name;
                for (size_t i = 0; i < n; ++i)
                    name += chars[(i * 7 + shift) % chars.size()];
                const std::string text = name + after;
                ShortKey in_place, alone;
                upper_name_key(text.data(), n, in_place);
                upper_short_key(name, alone);
                ASSERT_TRUE(in_place == alone) << '"' << name << "\" n=" << n;
            }
        }
    }
}

} // namespace
} // namespace q3v::asm_
